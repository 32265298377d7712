// The selection check: which missing choice each mode refuses, and with
// which message.
#include "GenFixture.h"

using namespace VerbTestData;

namespace {

// Checks which selections are refused before a test, puzzle or game is made. The main test is a
// table: a case gives a mode, whether a custom list is chosen, a change to the ticked boxes and
// the expected message. Its loop sets up the mode, applies the change, calls Check and compares
// what landed in the shared messages list. The mode setup must come first, because it has to put
// back the boxes that the case before unticked.
class SelectionCheck : public GenTest { };

enum Mode {
    Tests,
    Linked,
    Puzzles,
    Games
};

// These are compared as whole strings, so a change of wording in the check has to be made here
// too.
const char* const kTense = "At least one tense must be selected";
// Expected when the infinitive, box 16, is the single ticked tense while regular verbs, box 6, are
// unticked.
const char* const kInfinitive = "Please expand your selection.";
const char* const kPronoun = "At least one pronoun must be selected";
const char* const kEnding = "At least one ending AR / ER / IR must be selected";
const char* const kFrequency = "At least one item Common / Less Common / Uncommon must be selected";
const char* const kRegularity = "At least one item Regular / Stem change / Rule change / Irregular must be selected";
const char* const kNormal = "At least one item Normal / Reflexive must be selected";

TEST_F(SelectionCheck, ModeByMissingChoice)
{
    struct Case {
        const char* name;
        Mode mode;
        bool customList;
        std::function<void(GenTest&, SetupSelection&)> change;
        const char* message; // nullptr: accepted
    };
    auto untickTenses = [](GenTest&, SetupSelection& s) {
        for (int k = 0; k < s.vt0cbTense.Count; ++k)
            s.vt0cbTense(k).Value = false;
    };
    auto noPronoun = [](GenTest&, SetupSelection& s) {
        for (int b = 0; b < s.vt0cbPronoun.Count; ++b)
            s.vt0cbPronoun(b).Value = false;
    };
    // Builds a change that unticks the given verb type boxes. The list is captured by value
    // because the returned lambda runs long after the argument is gone.
    auto untick = [](std::vector<int> boxes) {
        return [boxes](GenTest&, SetupSelection& s) {
            for (int k : boxes)
                s.vt0cbVerbTypes(k).Value = false;
        };
    };
    auto only = [](std::vector<int> tenses) {
        return [tenses](GenTest&, SetupSelection& s) {
            for (int k = 0; k < s.vt0cbTense.Count; ++k)
                s.vt0cbTense(k).Value = false;
            for (int k : tenses)
                s.vt0cbTense(k).Value = true;
        };
    };
    // A real function that does nothing, since calling an empty std::function would throw.
    auto nothing = [](GenTest&, SetupSelection&) {};
    // Joins two changes, the first one running first. It can be nested, as the custom list cases
    // do to empty four groups.
    auto both = [](auto a, auto b) {
        return [a, b](GenTest& t, SetupSelection& s) {
            a(t, s);
            b(t, s);
        };
    };
    // The verb type boxes form four groups: 0 to 2 endings, 3 to 5 frequency, 6 to 9 regularity,
    // 10 and 11 normal or reflexive. Each of these four changes empties one whole group.
    const auto endings = untick({0, 1, 2});
    const auto frequencies = untick({3, 4, 5});
    const auto regularities = untick({6, 7, 8, 9});
    const auto normals = untick({10, 11});

    // A custom list excuses empty verb groups for tests, linked verbs and games, but puzzles still
    // need a frequency and a regularity. Unticking box 6 does not empty the regularity group, as
    // tenses 16 and 0 together are accepted; so with 16 alone the refusal comes from the
    // infinitive. With both pronoun and ending absent, the pronoun is reported.
    const Case cases[] = {
        {"tests accept the default", Tests, false, nothing, nullptr},
        {"tests need a tense", Tests, false, untickTenses, kTense},
        {"tests need a pronoun", Tests, false, noPronoun, kPronoun},
        {"participle needs a pronoun", Tests, false, both(only({5}), noPronoun), kPronoun},
        {"subjunctives need a pronoun too", Tests, false, both(only({8, 9}), noPronoun), kPronoun},
        {"tests need an ending", Tests, false, endings, kEnding},
        {"tests need a frequency", Tests, false, frequencies, kFrequency},
        {"tests need a regularity", Tests, false, regularities, kRegularity},
        {"tests need normal or reflexive", Tests, false, normals, kNormal},
        {"a list replaces the verb groups", Tests, true, both(both(endings, frequencies), both(regularities, normals)), nullptr},
        {"earlier test wins", Tests, false, both(noPronoun, endings), kPronoun},
        {"linked verbs need a pronoun", Linked, false, noPronoun, kPronoun},
        {"linked verbs ignore the tenses", Linked, false, untickTenses, nullptr},
        {"linked verbs ignore regularity", Linked, false, regularities, nullptr},
        {"linked verbs need an ending", Linked, false, endings, kEnding},
        {"linked verbs need a frequency", Linked, false, frequencies, kFrequency},
        {"linked verbs need normal or reflexive", Linked, false, normals, kNormal},
        {"linked verbs on a list", Linked, true, both(endings, normals), nullptr},
        {"puzzles need a tense", Puzzles, false, untickTenses, kTense},
        {"puzzle infinitive alone", Puzzles, false, both(only({16}), untick({6})), kInfinitive},
        {"puzzle regular infinitive", Puzzles, false, only({16}), nullptr},
        {"puzzle infinitive and another", Puzzles, false, both(only({16, 0}), untick({6})), nullptr},
        {"puzzles ignore pronouns", Puzzles, false, noPronoun, nullptr},
        {"puzzles ignore endings", Puzzles, false, both(endings, normals), nullptr},
        {"puzzles need a frequency even on a list", Puzzles, true, frequencies, kFrequency},
        {"puzzles need a regularity even on a list", Puzzles, true, regularities, kRegularity},
        {"games need a tense", Games, false, untickTenses, kTense},
        {"games infinitive alone", Games, false, both(only({16}), untick({6})), kInfinitive},
        {"games need an ending", Games, false, endings, kEnding},
        {"games need a frequency", Games, false, frequencies, kFrequency},
        {"games need a regularity", Games, false, regularities, kRegularity},
        {"games need normal or reflexive", Games, false, normals, kNormal},
        {"games on a list", Games, true, both(both(endings, frequencies), both(regularities, normals)), nullptr},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        switch (c.mode) {
        case Tests: VerbTestMode(); break;
        case Linked: LinkVerbMode(); break;
        case Puzzles: CrosswordMode(0); break;
        case Games: WordGameMode(0); break;
        }
        Sel().CustomListSelected = c.customList;
        c.change(*this, Sel());
        // Drops the messages of the case before, since a refusal must leave exactly one.
        messages.clear();
        const bool ok = Check();
        if (!c.message) {
            EXPECT_TRUE(ok);
            EXPECT_TRUE(messages.empty());
            continue;
        }
        EXPECT_FALSE(ok);
        // ASSERT, as the next lines read messages[0]; a failure here ends the whole table.
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].message, QString::fromUtf8(c.message));
        EXPECT_FALSE(messages[0].showCancel);
    }
}

TEST_F(SelectionCheck, ExplanationsWordForWord)
{
    // The messages are not cleared between the four refusals, so indexes 0 to 3 follow the order
    // of the Check calls.
    VerbTestMode();
    TickTenses({});
    Check();
    VerbTestMode();
    TickPronouns({});
    Check();
    VerbTestMode();
    SetVerbTypes({1, 3, 6, 10});
    Sel().vt0cbVerbTypes(1).Value = false;
    Check();
    CrosswordMode(0);
    TickTenses({16});
    // A frequency and a regularity are ticked, but box 7 is not the regular one, so the infinitive
    // alone is refused. A puzzle needs no ending.
    SetVerbTypes({3, 7});
    Check();
    ASSERT_EQ(messages.size(), 4u);
    EXPECT_EQ(messages[0].explanation, "Please select a tense by checking one of the boxes on the left of the screen");
    EXPECT_EQ(messages[1].explanation,
              "Please select a pronoun by checking one of the boxes at the bottom left of the screen");
    EXPECT_EQ(messages[2].explanation, "Please check one of the boxes on the right of the screen");
    EXPECT_EQ(messages[3].explanation,
              "The only tense currently selected is the infinitive and this must be regular.");
}

TEST_F(SelectionCheck, HiddenTensesDoNotCount)
{
    VerbTestMode();
    TickTenses({3});
    Sel().vt0cbTense(3).Visible = false;
    EXPECT_FALSE(Check());
    EXPECT_EQ(nTensesSelected, 0);

    WordGameMode(0);
    TickTenses({0, 1, 16});
    Sel().vt0cbTense(1).Visible = false;
    // Tenses 0 and 16 count, the hidden 1 does not.
    EXPECT_TRUE(Check());
    EXPECT_EQ(nTensesSelected, 2);
}

TEST_F(SelectionCheck, LinkedVerbsLeaveTheTenseCountAlone)
{
    // An arbitrary mark: the check for linked verbs ignores the tenses and must not write their
    // count.
    nTensesSelected = 7;
    LinkVerbMode();
    EXPECT_TRUE(Check());
    EXPECT_EQ(nTensesSelected, 7);
}

} // namespace
