// A word-game answer spelled another way from its letters: the forms of the
// chosen tenses and persons of any verb that the word may be, and the item
// rebuilt as that form.
#include "GenFixture.h"

#include "generate/SpelledForms.h"

using namespace VerbTestData;

namespace {

// Puts one drawn item in slot 0 and asks TakeFormSpelled whether a given word is an acceptable
// answer for it. SetUp builds a four-verb table and selects word game 0, then Item fills the
// shared item arrays. The call either rewrites those arrays as the matching form or returns false
// and leaves them alone. The ticked tenses and NoShowVOS must be set before the call, as they
// decide which forms count.
class SpelledForms : public GenTest {
protected:
    int contar = -1, cortar = -1, llover = -1, irse = -1;

    void SetUp() override
    {
        GenTest::SetUp();
        contar = FakeVerbs::Add("contar", "count");
        cortar = FakeVerbs::Add("cortar", "cut");
        // Regular endings: "llove", without its stem change.
        llover = FakeVerbs::Add("llover", "rain", {.ending = 1, .third = 1});
        irse = FakeVerbs::Add("irse", "go away", {.ending = 2, .reflexive = true});
        WordGameMode(0);
        Preferences::NoShowVOS = false;
    }
    void TearDown() override
    {
        Preferences::NoShowVOS = false;
        GenTest::TearDown();
    }
    // Item 0 as drawing makes it for a scrambled-words board.
    void Item(int v, int tense, int person)
    {
        Index[0] = v;
        Tense[0] = tense;
        Pronoun[0] = person;
        Positive[0] = true;
        TenseItemCalc(0);
        // Has to follow TenseItemCalc, which makes the answer with plain spaces. Compound forms
        // are matched with "=" for each gap, as in "se=han=ido".
        Answer[0].replace(QLatin1Char(' '), QLatin1Char('='));
    }
};

TEST_F(SpelledForms, AFormOfTheChosenTensesAndPersonsOfAnyVerbIsTaken)
{
    // Persons count from yo = 0, so "cortan" is 5, but the imperative starts at tú, so "corta"
    // under tense 15 is 0. Person -1 marks forms without one, the infinitive and the participle.
    struct Case {
        const char* what;
        std::initializer_list<int> tenses;
        bool noVosotros;
        const char* word;
        int verb, tense, person; // verb -1: refused
        const char* english;
    };
    const Case cases[] = {
        {"another verb, another tense", {0, 16}, false, "cortan", 1, 0, 5, "they cut"},
        {"the item's own answer", {0, 16}, false, "contar", 0, 16, -1, "to count"},
        {"no form at all", {0, 16}, false, "nortac", -1, 0, 0, ""},
        {"a tense not chosen", {16}, false, "cortan", -1, 0, 0, ""},
        {"vosotros while shown", {0}, false, "cortáis", 1, 0, 4, ""},
        {"vosotros never shown", {0}, true, "cortáis", -1, 0, 0, ""},
        {"a compound form, its space a gap", {7}, false, "han=cortado", 1, 7, 5, ""},
        {"a reflexive compound form", {7}, false, "se=han=ido", 3, 7, 5, ""},
        {"the imperative", {15}, false, "corta", 1, 15, 0, ""},
        {"a past participle", {6}, false, "cortado", 1, 6, -1, ""},
        {"a verb of the third person alone", {0}, false, "llove", 2, 0, 2, ""},
        {"another person of such a verb", {0}, false, "lloven", -1, 0, 0, ""},
    };
    const int verbs[] = {contar, cortar, llover, irse};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TickTenses(c.tenses);
        // Written either way, so a tick for 16 cannot carry over into a later case that leaves it
        // out.
        Sel().vt0cbTense(16).Value = std::find(c.tenses.begin(), c.tenses.end(), 16) != c.tenses.end();
        Preferences::NoShowVOS = c.noVosotros;
        Item(contar, 16, -1);
        const QString before = Answer[0] + EngTrans[0] + TenseStr[0];
        const QString word = QString::fromUtf8(c.word);
        // Leaves the loop body early, since -1 must not reach verbs[] below.
        if (c.verb < 0) {
            EXPECT_FALSE(TakeFormSpelled(0, word));
            EXPECT_EQ(Index[0], contar);
            EXPECT_EQ(Tense[0], 16);
            EXPECT_EQ(Answer[0] + EngTrans[0] + TenseStr[0], before) << "the item stays as it was";
            continue;
        }
        ASSERT_TRUE(TakeFormSpelled(0, word));
        EXPECT_EQ(Index[0], verbs[c.verb]);
        EXPECT_EQ(Tense[0], c.tense);
        EXPECT_EQ(Pronoun[0], c.person);
        EXPECT_EQ(Answer[0], word);
        if (*c.english) {
            EXPECT_EQ(EngTrans[0], QString::fromUtf8(c.english));
        }
    }
}

TEST_F(SpelledForms, TheItemsOwnVerbComesFirst)
{
    // Two verbs with the same forms: the item keeps its own.
    const int other = FakeVerbs::Add("cortar", "shorten");
    // With the present alone ticked, "corta" can only be the él form; the imperative would spell
    // the same word.
    TickTenses({0});
    // Both verbs take a turn, so a search that simply went through the table in one direction
    // would fail for one of them.
    for (int v : {cortar, other}) {
        Item(v, 0, 5);
        ASSERT_TRUE(TakeFormSpelled(0, QStringLiteral("corta")));
        EXPECT_EQ(Index[0], v);
        EXPECT_EQ(Pronoun[0], 2);
        EXPECT_EQ(TenseStr[0], QStringLiteral("Present"));
        EXPECT_EQ(PronounStr[0], QStringLiteral("él"));
    }
}

} // namespace
