/*
 * Plays sequences of answers through the OneAtATime functions, with no window, and compares the
 * scores, running totals, question numbers, texts and marks they leave. The functions and the
 * tests share the global arrays and counters of VerbTestData, which VerbItems or LinkedItems must
 * fill before the first call. Score and Score2 hold the points of the one or two parts of an item,
 * -1 meaning not yet scored, and TotalScore carries the sum from question to question. ShowTestNo
 * is the question on the page and ThisTest the furthest one reached, so they differ while the user
 * looks back.
 */
#include "ItemsFixture.h"

#include "ui/pages/verbtests/OneAtATime.h"

using namespace VerbTestData;
using OneAtATime::Step;

namespace {

// gtest runs SetUp afresh for each TEST_F, so no state passes between tests. Within one test the
// state persists until VerbItems or LinkedItems is called again.
class OneTest : public ItemsTest { };

enum class Act {
    Check,
    Continue,
    Show
};

struct ScoreCase {
    const char* name;
    bool linked;
    // Played in order on item 0. An act that moves on has to come last, since a later one would
    // fall on item 1 while the scores are read from item 0.
    std::vector<std::pair<Act, QString>> acts;
    // Expected Score[0], Score2[0] and TotalScore[0]. In rows that aren't linked, score2 stays -1
    // because there is no second part.
    int score, score2, total;
    // Expected value of both ThisTest and ShowTestNo: 0 if the question stayed, 1 if it moved on.
    int thisTest;
};

TEST_F(OneTest, ScoringTable)
{
    // The first scoring of a part is final. In "wrong then right", "hable" sets Score[0] to 0;
    // "hablo" then matches and moves on, but the 0 stands and the total remains 0. Linked parts
    // are scored separately, so "necesito comerlo" gives 1 and 0, total 1, and doesn't match well
    // enough to move on.
    const std::vector<ScoreCase> cases = {
        {"exact", false, {{Act::Check, "hablo"}}, 1, -1, 1, 0},
        {"exact with blanks around", false, {{Act::Check, "  hablo "}}, 1, -1, 1, 0},
        {"accent differs", false, {{Act::Check, "habló"}}, 0, -1, 0, 0},
        {"case differs", false, {{Act::Check, "Hablo"}}, 0, -1, 0, 0},
        {"empty check does nothing", false, {{Act::Check, ""}}, -1, -1, 0, 0},
        {"spaces-only check does nothing", false, {{Act::Check, "   "}}, -1, -1, 0, 0},
        // Check and continue takes an empty answer as a wrong one: 0, and
        // the question stays.
        {"empty continue scores 0 and stays", false, {{Act::Continue, ""}}, 0, -1, 0, 0},
        {"spaces-only continue scores 0 and stays", false, {{Act::Continue, "   "}}, 0, -1, 0, 0},
        {"empty continue after a wrong check keeps the 0", false, {{Act::Check, "x"}, {Act::Continue, ""}}, 0, -1, 0, 0},
        {"empty continue after a right check keeps the 1", false, {{Act::Check, "hablo"}, {Act::Continue, ""}}, 1, -1, 1, 0},
        {"empty continue, then right: moves on without the point", false, {{Act::Continue, ""}, {Act::Continue, "hablo"}}, 0, -1, 0, 1},
        {"wrong then right: moves on, keeps 0", false, {{Act::Check, "hable"}, {Act::Continue, "hablo"}}, 0, -1, 0, 1},
        {"right check then continue keeps 1", false, {{Act::Check, "hablo"}, {Act::Continue, "hablo"}}, 1, -1, 1, 1},
        {"later correction earns nothing", false, {{Act::Check, "x"}, {Act::Check, "hablo"}}, 0, -1, 0, 0},
        {"show answer scores 0", false, {{Act::Show, ""}}, 0, -1, 0, 0},
        {"show then continue: no point", false, {{Act::Show, ""}, {Act::Continue, "hablo"}}, 0, -1, 0, 1},
        {"right check then show keeps 1", false, {{Act::Check, "hablo"}, {Act::Show, ""}}, 1, -1, 1, 0},
        // Linked: each part word for word.
        {"linked first verb alone", true, {{Act::Check, "necesito"}}, 1, 0, 1, 0},
        {"linked infinitive inside another word", true, {{Act::Check, "necesito comerlo"}}, 1, 0, 1, 0},
        {"linked continue needs exact", true, {{Act::Continue, "necesito comerlo"}}, 1, 0, 1, 0},
        {"linked first verb inside other words", true, {{Act::Check, "no necesito comer"}}, 0, 1, 1, 0},
        {"linked infinitive only", true, {{Act::Check, "quiero comer"}}, 0, 1, 1, 0},
        {"linked exact continue", true, {{Act::Continue, "necesito comer"}}, 1, 1, 2, 1},
        {"linked empty continue scores 0 and 0", true, {{Act::Continue, ""}}, 0, 0, 0, 0},
        {"linked spaces-only continue scores 0 and 0", true, {{Act::Continue, "  "}}, 0, 0, 0, 0},
        {"linked empty continue after the first verb keeps its point", true, {{Act::Check, "necesito"}, {Act::Continue, " "}}, 1, 0, 1, 0},
        {"linked show", true, {{Act::Show, ""}, {Act::Continue, "necesito comer"}}, 0, 0, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Refilling the items puts scores, totals, shown flags and both counters back to their
        // start, so a row doesn't depend on the rows before it.
        if (c.linked)
            LinkedItems(10);
        else
            VerbItems(20);
        for (const auto& [act, text] : c.acts) {
            if (act == Act::Check) OneAtATime::CheckAnswer(text, c.linked);
            if (act == Act::Continue) OneAtATime::CheckAndContinue(text, c.linked);
            if (act == Act::Show) OneAtATime::ShowAnswer(c.linked);
        }
        EXPECT_EQ(Score[0], c.score);
        EXPECT_EQ(Score2[0], c.score2);
        EXPECT_EQ(TotalScore[0], c.total);
        EXPECT_EQ(ThisTest, c.thisTest);
        EXPECT_EQ(ShowTestNo, c.thisTest);
        // TotalScore is cumulative, not per question: moving on has to carry the sum into the next
        // slot, or points earned so far would drop out of later totals.
        if (c.thisTest == 1) {
            EXPECT_EQ(TotalScore[1], c.total) << "the next total starts as a copy";
        }
    }
}

TEST_F(OneTest, ShowAnswerTextAndFlags)
{
    LinkedItems(10);
    // The linked answer is Answer and Infin joined as they are; the space comes from the stored
    // "necesito ". Row 0 of AnsShow marks the whole answer as shown, rows 1 and 2 its first verb
    // and infinitive.
    EXPECT_EQ(OneAtATime::ShowAnswer(true), QStringLiteral("necesito comer"));
    EXPECT_TRUE(AnsShow[0][0] && AnsShow[1][0] && AnsShow[2][0]);
    VerbItems(20);
    EXPECT_EQ(OneAtATime::ShowAnswer(false), QStringLiteral("hablo"));
}

// Both kinds of test add up to 20 points: 20 items of one point, or 10 linked items of two.
TEST_F(OneTest, PlayThroughGivesFinalMessage)
{
    VerbItems(20);
    for (int q = 0; q < 20; ++q) {
        // 14 right at the first try, 6 wrong first and then corrected.
        if (q >= 14) {
            // The wrong try fixes this question's score at 0, so the right answer below moves on
            // without a point: 14 points from questions 0 to 13 and none from the last six.
            EXPECT_EQ(OneAtATime::CheckAndContinue("nada", false), Step::Stayed);
        }
        const Step s = OneAtATime::CheckAndContinue("hablo", false);
        EXPECT_EQ(s, q == 19 ? Step::Finished : Step::Advanced);
    }
    // Finishing leaves ThisTest on the last item instead of stepping past it, so it is still a
    // valid index for the final total.
    EXPECT_EQ(ThisTest, 19);
    EXPECT_EQ(OneAtATime::FinalMessage(), QStringLiteral("Your score is 14 out of 20"));

    LinkedItems(10);
    for (int q = 0; q < 10; ++q) {
        // "necesito beber" scores 1 and 0, and the exact answer that follows can't raise the 0.
        // The total is 1 + 9 * 2 = 19.
        if (q == 0) OneAtATime::CheckAnswer("necesito beber", true); // 1 of 2
        EXPECT_EQ(OneAtATime::CheckAndContinue("necesito comer", true), q == 9 ? Step::Finished : Step::Advanced);
    }
    EXPECT_EQ(OneAtATime::FinalMessage(), QStringLiteral("Your score is 19 out of 20"));
}

TEST_F(OneTest, ReviewKeepsTypedTextAndScores)
{
    VerbItems(20);
    for (int q = 0; q < 5; ++q) OneAtATime::CheckAndContinue("hablo", false);
    // The numbers below rest on this start: questions 0 to 4 right, five points, question 5 open
    // and unscored.
    ASSERT_EQ(ThisTest, 5);
    QString saved;
    // Going back moves ShowTestNo and leaves ThisTest alone. The half-typed "hab" is handed out
    // through the last argument, so that the page can put it back when the user returns to
    // question 5.
    EXPECT_TRUE(OneAtATime::ReviewLast(false, "hab", saved));
    EXPECT_EQ(ShowTestNo, 4);
    EXPECT_EQ(saved, QStringLiteral("hab"));
    EXPECT_TRUE(OneAtATime::ReviewLast(true, "hablo", saved));
    EXPECT_EQ(ShowTestNo, 3);
    EXPECT_EQ(saved, QStringLiteral("hab")) << "text saved only from the current question";
    // "Show next verb" with the stored answer moves forward and scores nothing.
    EXPECT_EQ(OneAtATime::CheckAndContinue("hablo", false), Step::Advanced);
    // Two steps forward, 3 to 4 and 4 to 5, lead back to the open question. ThisTest is still 5,
    // the total is still the five points earned before, and question 5 hasn't been scored on the
    // way.
    EXPECT_EQ(OneAtATime::CheckAndContinue("hablo", false), Step::Advanced);
    EXPECT_EQ(ShowTestNo, 5);
    EXPECT_EQ(ThisTest, 5);
    EXPECT_EQ(TotalScore[5], 5);
    EXPECT_EQ(Score[5], -1);
    // At question 0 there is nothing earlier.
    VerbItems(20);
    // The false result tells the caller that nothing moved; ShowTestNo must not fall below 0, as
    // it indexes the item arrays.
    EXPECT_FALSE(OneAtATime::ReviewLast(false, "x", saved));
    EXPECT_EQ(ShowTestNo, 0);
}

TEST_F(OneTest, ScoreTexts)
{
    VerbItems(20);
    // The second number counts points that could have been earned up to the given question, and an
    // unscored question adds nothing to it. That is why question 2 below reads "2 out of 2" until
    // it is checked, then "3 out of 3".
    EXPECT_EQ(OneAtATime::ScoreText(0, false), QStringLiteral("0 out of 0"));
    OneAtATime::CheckAndContinue("hablo", false);
    OneAtATime::CheckAndContinue("hablo", false);
    EXPECT_EQ(OneAtATime::ScoreText(2, false), QStringLiteral("2 out of 2"));
    OneAtATime::CheckAnswer("hablo", false);
    EXPECT_EQ(OneAtATime::ScoreText(2, false), QStringLiteral("3 out of 3"));
    EXPECT_EQ(OneAtATime::ScoreText(0, false), QStringLiteral("1 out of 1")) << "reviewing shows the total then";

    // Three questions wrong before right, then "Check and continue" on an
    // empty box: the fourth question counts, scored 0, and stays.
    VerbItems(20);
    for (int q = 0; q < 3; ++q) {
        OneAtATime::CheckAndContinue("nada", false);
        OneAtATime::CheckAndContinue("hablo", false);
    }
    EXPECT_EQ(OneAtATime::ScoreText(3, false), QStringLiteral("0 out of 3"));
    OneAtATime::CheckAndContinue("", false);
    EXPECT_EQ(OneAtATime::ScoreText(3, false), QStringLiteral("0 out of 4"));
    EXPECT_EQ(ShowTestNo, 3);

    LinkedItems(10);
    EXPECT_EQ(OneAtATime::ScoreText(0, true), QStringLiteral("0 out of 0"));
    // One scored part is enough for a linked question to count with both its points, hence "out of
    // 2". The full answer then earns the first verb's point, while the infinitive given away stays
    // at 0.
    OneAtATime::AddInfinitive(""); // only the second part scored (0)
    EXPECT_EQ(OneAtATime::ScoreText(0, true), QStringLiteral("0 out of 2"));
    OneAtATime::CheckAndContinue("necesito comer", true);
    EXPECT_EQ(OneAtATime::ScoreText(1, true), QStringLiteral("1 out of 2"));
    OneAtATime::CheckAnswer("necesito comer", true);
    EXPECT_EQ(OneAtATime::ScoreText(1, true), QStringLiteral("3 out of 4"));
}

// Each button fills in one part of a linked answer, scores that part 0 and marks it as shown; the
// other part stays at -1 and can still earn its point.
TEST_F(OneTest, AddButtons)
{
    struct Case {
        const char* name;
        bool first;
        QString text;
        QString result;
        // 14 is the length of "necesito comer", so typing goes on at the end. With nothing typed
        // before the infinitive the caret is 0, in front of the space, where the first verb
        // belongs.
        int caret;
    };
    const std::vector<Case> cases = {
        {"first verb before the infinitive", true, "comer", "necesito comer", 14},
        {"infinitive after the verb", false, "necesito", "necesito comer", 14},
        {"infinitive after the verb and its space", false, "necesito ", "necesito comer", 14},
        {"infinitive on an empty box", false, "", " comer", 0},
        {"infinitive on spaces only", false, "   ", " comer", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LinkedItems(10);
        const auto e = c.first ? OneAtATime::AddFirstVerb(c.text) : OneAtATime::AddInfinitive(c.text);
        EXPECT_EQ(e.text, c.result);
        EXPECT_EQ(e.caret, c.caret);
        EXPECT_EQ(Score[0], c.first ? 0 : -1);
        EXPECT_EQ(Score2[0], c.first ? -1 : 0);
        EXPECT_TRUE(AnsShow[c.first ? 1 : 2][0]);
        EXPECT_FALSE(AnsShow[0][0]);
    }
    // Adding the first verb forfeits only its point.
    LinkedItems(10);
    const auto e = OneAtATime::AddFirstVerb("comer");
    EXPECT_EQ(OneAtATime::CheckAndContinue(e.text, true), Step::Advanced);
    // The given first verb counts 0 and the infinitive, scored on continuing, counts 1.
    EXPECT_EQ(TotalScore[0], 1);
}

TEST_F(OneTest, QuickAddInsertsAtCaret)
{
    // The piece goes in unchanged, so the space in the box and the one in the piece both remain,
    // unlike AddInfinitive, which avoids a double space. The caret ends behind the piece: 3 + 8 =
    // 11.
    auto e = OneAtATime::QuickAdd("he ", 3, " hablado");
    EXPECT_EQ(e.text, QStringLiteral("he  hablado"));
    EXPECT_EQ(e.caret, 11);
    e = OneAtATime::QuickAdd("ado", 0, "habl");
    EXPECT_EQ(e.text, QStringLiteral("hablado"));
    EXPECT_EQ(e.caret, 4);
    e = OneAtATime::QuickAdd("ab", 9, "c"); // caret past the end is limited
    EXPECT_EQ(e.text, QStringLiteral("abc"));
    EXPECT_EQ(e.caret, 3);
}

TEST_F(OneTest, MarksBesideTheAnswer)
{
    using OneAtATime::Mark;
    VerbItems(20);
    EXPECT_TRUE(OneAtATime::MarksFor(0, "hablo", false).blank);
    OneAtATime::CheckAnswer("hable", false);
    auto m = OneAtATime::MarksFor(0, "hable", false);
    EXPECT_FALSE(m.blank);
    EXPECT_EQ(m.first, Mark::Cross);
    EXPECT_EQ(m.score, QStringLiteral("0"));
    // Marks follow the text now in the box, whereas the number follows the stored score. A
    // corrected answer therefore gets a tick beside a 0.
    m = OneAtATime::MarksFor(0, " hablo", false);
    EXPECT_EQ(m.first, Mark::Tick);
    EXPECT_EQ(m.score, QStringLiteral("0"));
    // An empty box checked and continued: a cross and 0.
    VerbItems(20);
    EXPECT_EQ(OneAtATime::CheckAndContinue(" ", false), OneAtATime::Step::Stayed);
    m = OneAtATime::MarksFor(0, " ", false);
    EXPECT_FALSE(m.blank);
    EXPECT_EQ(m.first, Mark::Cross);
    EXPECT_EQ(m.score, QStringLiteral("0"));

    struct Case {
        const char* name;
        int s1, s2;
        QString text;
        Mark first, second;
        QString score;
    };
    // A part left out beside a right one gets no mark, but an empty box gets two crosses. In the
    // score text a dash stands for a part not yet scored.
    const std::vector<Case> cases = {
        {"unscored", -1, -1, "necesito comer", Mark::None, Mark::None, ""},
        {"exact", 0, 0, "necesito comer", Mark::Tick, Mark::Tick, "0/0"},
        {"first verb alone", 0, 0, "necesito", Mark::Tick, Mark::None, "0/0"},
        {"infinitive alone", 1, 0, "comer", Mark::None, Mark::Tick, "1/0"},
        {"infinitive wrong", 1, 0, "necesito comerlo", Mark::Tick, Mark::Cross, "1/0"},
        {"first verb wrong", 0, 1, "quiero comer", Mark::Cross, Mark::Tick, "0/1"},
        {"first verb inside other words", 0, 1, "no necesito comer", Mark::Cross, Mark::Tick, "0/1"},
        {"neither", 0, 0, "quiero beber", Mark::Cross, Mark::Cross, "0/0"},
        {"nothing typed", 0, 0, "  ", Mark::Cross, Mark::Cross, "0/0"},
        {"only first scored", 0, -1, "necesito", Mark::Tick, Mark::None, "0/-"},
        {"only first scored, wrong", 0, -1, "quiero", Mark::Cross, Mark::None, "0/-"},
        {"only infinitive scored", -1, 0, " comer", Mark::None, Mark::Tick, "-/0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LinkedItems(10);
        // Scores are set directly, without playing answers, so that a row can pair text and score
        // freely, such as an exact answer with "0/0".
        Score[0] = c.s1;
        Score2[0] = c.s2;
        const auto mk = OneAtATime::MarksFor(0, c.text, true);
        // One scored part is enough to show the marks; they are blank just when both are -1, even
        // if the text is right.
        EXPECT_EQ(mk.blank, c.s1 == -1 && c.s2 == -1);
        EXPECT_EQ(mk.first, c.first);
        EXPECT_EQ(mk.second, c.second);
        EXPECT_EQ(mk.score, c.score);
    }
}

} // namespace
