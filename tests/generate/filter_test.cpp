// The verb filter: which verbs each mode admits, and when it notes an omission.
#include "GenFixture.h"

#include <set>

using namespace VerbTestData;
using FakeVerbs::Add;

namespace {

// Each test builds a small verb table by hand, picks a mode, sets the selection boxes and compares
// the infinitives the filter lets through with an expected set. Run drives the filter: Check first
// except for linked verbs, then GetVerbList, whose flags in VerbList::InThis are read back by
// Admitted. The selections, the table and VerbsOmitted are shared state, so a test can change a
// box and call Run again, and whatever it did not change still applies.
class VerbFilter : public GenTest {
protected:
    std::set<QString> Admitted()
    {
        std::set<QString> names;
        // Flags are counted apart from the names because a set would merge two table entries with
        // the same infinitive, and nVerbsInList must agree with the number of flags.
        int count = 0;
        for (int v = 0; v < VerbList::nVerbs; ++v) {
            if (VerbList::InThis[v]) {
                names.insert(VerbList::Infinitive[v]);
                ++count;
            }
        }
        EXPECT_EQ(count, nVerbsInList);
        return names;
    }
    std::set<QString> Run()
    {
        if (!Sel().LinkVerbs)
            Check();
        GetVerbList();
        return Admitted();
    }
};

TEST_F(VerbFilter, CrosswordsUseFrequencyButNotEndingsAndExcludeTheirVerbs)
{
    Add("hablar", "speak");
    Add("comer", "eat", {.ending = 1});
    Add("oír", "hear", {.ending = 3});
    Add("raro", "rare", {.common = 2});
    Add("ir", "go", {.ending = 2});
    Add("ser", "be", {.ending = 1});
    Add("errar", "err", {.stemChange = 3});
    Add("lavarse", "wash", {.reflexive = true});
    CrosswordMode(0);
    // comer (ending 1) and oír (ending 3) get in with no ending box ticked, while raro with common
    // = 2 stays out: frequency is judged, endings are not.
    SetVerbTypes({3, 6});            // common, regular; no ending, no normal
    Sel().CustomListSelected = true; // ignored by crosswords
    Preferences::CustomLists[0].fill(false);
    EXPECT_EQ(Run(), (std::set<QString>{"hablar", "comer", "oír"}));
    EXPECT_TRUE(VerbsOmitted);
}

TEST_F(VerbFilter, HaberIsNeverAdmittedAndCountsAsOmittedInPuzzlesAndGames)
{
    Add("hablar", "speak");
    for (int mode = 0; mode < 3; ++mode) {
        SCOPED_TRACE(mode);
        if (mode == 0)
            VerbTestMode();
        else if (mode == 1)
            WordGameMode(0);
        else
            CrosswordMode(0);
        SetVerbTypes({0, 1, 2, 3, 6, 7, 8, 9, 10});
        EXPECT_EQ(Run(), (std::set<QString>{"hablar"}));
        // The same table gives the same admitted set in all three modes; only the note differs,
        // false for the verb test (mode 0) and true for the word game and the crossword.
        EXPECT_EQ(VerbsOmitted, mode != 0);
    }
}

TEST_F(VerbFilter, RegularityIsJudgedByTheTickedTenses)
{
    const int tener = Add("tener", "have", {.ending = 1});
    FakeVerbs::Mark(tener, 0, 3); // irregular in the present only
    const int romper = Add("romper", "break", {.ending = 1});
    FakeVerbs::Mark(romper, 6, 3); // irregular past participle
    Add("comer", "eat", {.ending = 1});

    VerbTestMode();
    SetVerbTypes({1, 3, 6, 10}); // regular verbs only
    TickTenses({0});
    // The mark on romper sits on tense 6, which is not ticked, so it still passes as regular.
    EXPECT_EQ(Run(), (std::set<QString>{"romper", "comer"}));
    TickTenses({0, 1}); // regular in the preterite: tener comes in
    // One regular tense among the ticked ones is enough: tener is marked in tense 0 but not in
    // tense 1.
    EXPECT_EQ(Run(), (std::set<QString>{"tener", "romper", "comer"}));
    TickTenses({7}); // present perfect: the past participle decides
    // Tense 7 carries no mark of its own here; the mark on tense 6 is looked up for it, which
    // drops romper and leaves tener in.
    EXPECT_EQ(Run(), (std::set<QString>{"tener", "comer"}));
    SetVerbTypes({1, 3, 9, 10}); // irregular verbs only
    EXPECT_EQ(Run(), (std::set<QString>{"romper"}));

    // In crosswords only the past participle box brings its marks in.
    CrosswordMode(0);
    SetVerbTypes({3, 9});
    TickTenses({7, 0});
    // Unlike in the verb test, tense 7 does not bring in the mark on tense 6, so romper stays out
    // and tener enters through tense 0.
    EXPECT_EQ(Run(), (std::set<QString>{"tener"}));
    TickTenses({6});
    EXPECT_EQ(Run(), (std::set<QString>{"romper"}));
}

TEST_F(VerbFilter, InfinitivePassesEveryVerbInPuzzlesAndGames)
{
    const int tener = Add("tener", "have", {.ending = 1});
    FakeVerbs::Mark(tener, 0, 3);
    Add("comer", "eat", {.ending = 1});
    WordGameMode(0);
    SetVerbTypes({1, 3, 9, 10});
    TickTenses({0});
    EXPECT_EQ(Run(), (std::set<QString>{"tener"}));
    TickTenses({0, 16});
    // comer is regular and only the irregular box is ticked, yet ticking tense 16 admits it.
    EXPECT_EQ(Run(), (std::set<QString>{"tener", "comer"}));
}

TEST_F(VerbFilter, ThirdPersonOnlyVerbsInVerbTests)
{
    Add("llover", "rain", {.ending = 1, .third = 1});
    Add("gustar", "please", {.third = 2});
    Add("hablar", "speak");
    VerbTestMode();
    SetVerbTypes({0, 1, 3, 6, 10});
    Sel().vt0rbTest(0).Value = false;
    Sel().vt0rbTest(1).Value = true;
    EXPECT_EQ(Run(), (std::set<QString>{"llover", "gustar", "hablar"}));
    TickPronouns({0, 5});
    // Person 5 suits gustar (third = 2), but llover (third = 1) needs person 2, which is not
    // ticked.
    EXPECT_EQ(Run(), (std::set<QString>{"gustar", "hablar"}));
    TickPronouns({0, 1});
    EXPECT_EQ(Run(), (std::set<QString>{"hablar"}));
    // Two verbs were just left out for want of a pronoun, and that does not count as an omission.
    EXPECT_FALSE(VerbsOmitted);
    // Fill in verb endings never takes them; nor does an imperative-only test.
    TickPronouns({0, 1, 2, 3, 4, 5});
    Sel().vt0rbTest(0).Value = true;
    Sel().vt0rbTest(1).Value = false;
    EXPECT_EQ(Run(), (std::set<QString>{"hablar"}));
    Sel().vt0rbTest(0).Value = false;
    Sel().vt0rbTest(1).Value = true;
    TickTenses({15});
    EXPECT_EQ(Run(), (std::set<QString>{"hablar"}));
}

TEST_F(VerbFilter, LinkedVerbsAdmitSpecialVerbsButNotThirdPersonOnlyOnes)
{
    Add("soler", "tend", {.ending = 1, .special = true});
    Add("llover", "rain", {.ending = 1, .third = 1});
    const int tener = Add("tener", "have", {.ending = 1});
    FakeVerbs::Mark(tener, 0, 3);
    LinkVerbMode();
    // tener is marked irregular in tense 0 and still passes, so regularity is not asked about
    // here.
    SetVerbTypes({1, 3, 10}); // no regularity box at all
    EXPECT_EQ(Run(), (std::set<QString>{"soler", "tener"}));
    EXPECT_FALSE(VerbsOmitted);
}

TEST_F(VerbFilter, CustomListsOutsideCrosswords)
{
    const int soler = Add("soler", "tend", {.ending = 1, .special = true});
    const int comer = Add("comer", "eat", {.ending = 1});
    Add("vivir", "live", {.ending = 2});
    Preferences::CustomLists[3].fill(false);
    Preferences::CustomLists[3][soler] = true;
    Preferences::CustomLists[3][comer] = true;
    // Type boxes are emptied so that the list alone can admit a verb; vivir, which is not on it,
    // shows this by staying out. It is called again after each mode change to set the selection
    // anew.
    auto onList = [this] {
        SetVerbTypes({});
        Sel().CustomListSelected = true;
        Sel().CustomListNo = 3;
    };
    WordGameMode(0);
    onList();
    EXPECT_EQ(Run(), (std::set<QString>{"comer"}));
    EXPECT_TRUE(VerbsOmitted); // soler matched the list but is not fully conjugated
    LinkVerbMode();
    onList();
    EXPECT_EQ(Run(), (std::set<QString>{"soler", "comer"}));
}

} // namespace
