// Test set-up: item counts, person counts, its refusals and the verb-count
// messages and questions.
#include "GenFixture.h"

#include "generate/xwords/XWords.h"

using namespace VerbTestData;

namespace {

// Each test fills the verb table, picks an activity mode, adjusts the selection and runs Init,
// then compares the captured messages and the resulting counts. A question is answered by
// replyToQuestions: true lets set-up go on, false makes Init fail. Messages are cleared between
// runs because the tests check exactly how many one set-up produced.
class TestSetup : public GenTest { };

// Set-up separates the lines of its messages with a carriage return, and the expected texts are
// compared whole, so the break has to be this character.
const QChar CR(13);

// Expected wording for a count that is too small: 1 gives "There is only 1 verb which satisfies",
// 3 gives "There are only 3 verbs which satisfy". Zero does not come through here, as set-up has a
// separate sentence for it.
QString CountSentence(int n)
{
    return n == 1 ? QStringLiteral("There is only 1 verb which satisfies the selected options.")
                  : QStringLiteral("There are only %1 verbs which satisfy the selected options.").arg(n);
}

TEST_F(TestSetup, VerbCountBoundariesOfVerbTests)
{
    // The limit is ten verbs for both kinds of test: 9 asks whether to continue, 10 passes
    // silently, and 0 is refused outright with no question to accept.
    struct Case {
        int verbs;
        bool linked;
        bool asks; // the continue question (else silent or refused)
        bool refused;
    } cases[] = {
        {0, false, false, true},
        {1, false, true, false},
        {5, false, true, false},
        {9, false, true, false},
        {10, false, false, false},
        {9, true, true, false},
        {10, true, false, false},
        {0, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.verbs << (c.linked ? " linked" : " test"));
        // Empties the table first, so that nVerbsInList can be compared with this case's count
        // alone.
        FakeVerbs::Reset();
        FakeVerbs::AddMany(c.verbs);
        c.linked ? LinkVerbMode() : VerbTestMode();
        messages.clear();
        replyToQuestions = true;
        const bool ok = Init();
        EXPECT_EQ(nVerbsInList, c.verbs);
        if (c.refused) {
            EXPECT_FALSE(ok);
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].message, "There are no verbs which satisfy the selected options");
            EXPECT_FALSE(messages[0].showCancel);
        } else if (c.asks) {
            EXPECT_TRUE(ok);
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].message, CountSentence(c.verbs) + CR + CR + "Press 'O.K.' to continue" + CR + "Press 'Cancel' to cancel the request:");
            EXPECT_EQ(messages[0].explanation, "");
            EXPECT_TRUE(messages[0].showCancel);
            // Accepting a short list does not shrink the test: even a single verb still gives 20
            // items, or 10 for linked verbs, so verbs repeat.
            EXPECT_EQ(nVerbsInTest, c.linked ? 10 : 20);
            // Cancel refuses.
            messages.clear();
            // The selection is unchanged from the accepted run; only the reply differs, so the
            // failure comes from Cancel.
            replyToQuestions = false;
            EXPECT_FALSE(Init());
        } else {
            EXPECT_TRUE(ok);
            EXPECT_TRUE(messages.empty());
        }
    }
}

TEST_F(TestSetup, VerbCountBoundariesOfPuzzlesAndGames)
{
    // Crosswords and this game need six verbs and match words needs sixteen, hence the pairs 5/6
    // and 15/16. Unlike verb tests, too few is a refusal rather than a question, and a crossword
    // of 9 raises no question although it is below ten.
    struct Case {
        const char* name;
        int verbs;
        int mode; // 0 standard crossword, 1 game of six, 2 match words
        bool refused;
    } cases[] = {
        {"crossword of 5", 5, 0, true},
        {"crossword of 6", 6, 0, false},
        {"crossword of 9", 9, 0, false},
        {"crossword of 1", 1, 0, true},
        {"game of 5", 5, 1, true},
        {"game of 6", 6, 1, false},
        {"match of 15", 15, 2, true},
        {"match of 16", 16, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeVerbs::Reset();
        FakeVerbs::AddMany(c.verbs);
        // The table's mode is not the game number: mode 1 selects game 2, and mode 2 selects game
        // 1, the match game.
        if (c.mode == 0)
            CrosswordMode(1);
        else
            WordGameMode(c.mode == 1 ? 2 : 1);
        messages.clear();
        const bool ok = Init();
        if (c.refused) {
            EXPECT_FALSE(ok);
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].message, CountSentence(c.verbs) + "  Please expand the selection.");
            EXPECT_FALSE(messages[0].showCancel);
        } else {
            EXPECT_TRUE(ok);
            EXPECT_TRUE(messages.empty());
        }
    }
}

TEST_F(TestSetup, OmittedVerbsNoteExplainsEveryCountMessage)
{
    FakeVerbs::AddMany(3);
    // The special verb is left out of the count, so the message says 3 although the table holds 4.
    // Its omission is what brings the explanatory note with the refusal.
    FakeVerbs::Add("soler", "tend", {.ending = 1, .special = true});
    WordGameMode(0);
    EXPECT_FALSE(Init());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].message, CountSentence(3) + "  Please expand the selection.");
    EXPECT_EQ(messages[0].explanation, "Note - some verbs in your selection may have been omitted as they are "
                                       "not fully conjugated verbs e.g. verbs like gustar");
}

TEST_F(TestSetup, FewerWordsThanRequestedIsOffered)
{
    FakeVerbs::AddMany(12);
    // This mode asks for 15 words, three more than the 12 verbs available, so set-up offers the
    // smaller number; accepting it lowers nVerbsInTest to 12.
    CrosswordMode(0);
    messages.clear();
    EXPECT_TRUE(Init());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].message, QStringLiteral("You have requested 15 words in the puzzle.") + CR + "There are only 12 verbs which satisfy the selected options." + CR + CR + "Press 'O.K.' to continue using 12 words" + CR + "Press 'Cancel' to cancel the request:");
    EXPECT_TRUE(messages[0].showCancel);
    EXPECT_EQ(messages[0].explanation, "");
    EXPECT_EQ(nVerbsInTest, 12);

    replyToQuestions = false;
    CrosswordMode(3);
    Sel().nSearchWords = 20;
    EXPECT_FALSE(Init());
    // After Cancel the requested 20 stands; the count is lowered to the available verbs only once
    // the question is accepted.
    EXPECT_EQ(nVerbsInTest, 20);
}

TEST_F(TestSetup, ItemAndPersonCounts)
{
    // Twenty verbs cover the largest item count in the table, so no case runs into a question or
    // refusal about verbs.
    FakeVerbs::AddMany(20);
    // The imperative has no yo, so its person count is one lower wherever yo is included: 6 gives
    // 5, and ticking boxes 0 and 3 gives 2 and 1. Hiding vosotros takes one more from both, giving
    // 5 and 4. The select letters case ticks no pronoun at all and still gets all six persons.
    struct Case {
        const char* name;
        std::function<void()> mode;
        bool noVos;
        int items, persons, imperativePersons;
    } cases[] = {
        {"verb test", [this] { VerbTestMode(); }, false, 20, 6, 5},
        {"verb test without vosotros", [this] { VerbTestMode(); }, true, 20, 5, 4},
        {"linked fill in", [this] { LinkVerbMode(); TickPronouns({ 0, 3 }); }, false, 10, 2, 1},
        {"linked translate", [this] { LinkVerbMode(); Sel().vt0rbTest(0).Value = false; Sel().vt0rbTest(1).Value = true; }, false, 20, 6, 5},
        {"scrambled", [this] { WordGameMode(0); }, false, 6, 6, 5},
        {"match", [this] { WordGameMode(1); }, true, 16, 5, 4},
        {"select letters", [this] { WordGameMode(3); TickPronouns({}); }, false, 6, 6, 5},
        {"word search", [this] { CrosswordMode(2); }, false, 15, 6, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.mode();
        Preferences::NoShowVOS = c.noVos;
        messages.clear();
        EXPECT_TRUE(Init());
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(nVerbsInTest, c.items);
        EXPECT_EQ(nPronouns, c.persons);
        EXPECT_EQ(nPronounsImp, c.imperativePersons);
    }
}

TEST_F(TestSetup, Refusals)
{
    // Enough verbs that the count checks stay quiet, leaving the selection itself as the sole
    // reason for a refusal.
    FakeVerbs::AddMany(20);
    const QString pronoun = "At least one pronoun must be selected";
    const QString imperative = "At least one pronoun other than yo must be selected for Imperative";
    // Tenses 5, 6 and 16, the participles and the infinitive, do not satisfy a standard crossword
    // alone or together. Adding the present to a participle does, and free format accepts a
    // participle by itself.
    const QString standard = "At least one fully conjugated tense must be selected for a standard crossword.";
    struct Case {
        const char* name;
        std::function<void()> setup;
        QString message; // "" accepted
    } cases[] = {
        {"imperative only, yo only", [&] { VerbTestMode(); TickTenses({ 15 }); TickPronouns({ 0 }); }, imperative},
        {"imperative only, tú", [&] { VerbTestMode(); TickTenses({ 15 }); TickPronouns({ 1 }); }, ""},
        // The imperative's person is drawn from tú .. ustedes even among other tenses.
        {"imperative and present, yo only", [&] { VerbTestMode(); TickTenses({ 0, 15 }); TickPronouns({ 0 }); }, imperative},
        // A vosotros box that is never drawn counts for nothing.
        {"vosotros only, never shown", [&] { VerbTestMode(); TickPronouns({ 4 }); Preferences::NoShowVOS = true; }, pronoun},
        {"linked, vosotros only, never shown", [&] { LinkVerbMode(); TickPronouns({ 4 }); Preferences::NoShowVOS = true; }, pronoun},
        {"linked without first verb", [&] { LinkVerbMode(); Sel().vt0cbLV(0).Value = false; }, "There are no 'First' conjugated verbs selected"},
        {"standard, infinitive only", [&] { CrosswordMode(1); TickTenses({ 16 }); }, standard},
        {"standard, one participle", [&] { CrosswordMode(1); TickTenses({ 6 }); }, standard},
        {"standard, both participles", [&] { CrosswordMode(1); TickTenses({ 5, 6, 16 }); }, standard},
        {"standard, participle and present", [&] { CrosswordMode(1); TickTenses({ 5, 0 }); }, ""},
        {"free format, participle only", [&] { CrosswordMode(0); Sel().nFreeWords = 10; TickTenses({ 6 }); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Comes before the case's own setup, because some setups turn the setting on and a later
        // reset would undo that.
        Preferences::NoShowVOS = false;
        c.setup();
        messages.clear();
        const bool ok = Init();
        if (c.message.isEmpty()) {
            EXPECT_TRUE(ok);
            EXPECT_TRUE(messages.empty());
        } else {
            EXPECT_FALSE(ok);
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].message, c.message);
            EXPECT_FALSE(messages[0].showCancel);
        }
    }
}

} // namespace
