// How far a verb test has come: finished when every question has its
// mark, begun once the learner did something in it.
#include "ItemsFixture.h"

#include "ui/pages/verbtests/TestProgress.h"

#include <functional>

namespace {

class TestProgressTest : public ItemsTest { };

} // namespace

TEST_F(TestProgressTest, FinishedWhenEveryQuestionHasItsMark)
{
    using namespace VerbTestData;
    struct Case {
        const char* what;
        std::function<void()> marks; // on twenty unscored questions
        bool bothParts;
        bool finished;
    };
    const Case cases[] = {
        {"nothing answered", [] {}, false, false},
        {"all but the last", [] { for (int q = 0; q < 19; ++q) Score[q] = 1; }, false, false},
        {"all right", [] { for (int q = 0; q < 20; ++q) Score[q] = 1; }, false, true},
        {"all marked, some wrong", [] { for (int q = 0; q < 20; ++q) Score[q] = q % 2; }, false, true},
        {"linked, the infinitives unmarked", [] { for (int q = 0; q < 20; ++q) Score[q] = 1; }, true, false},
        {"linked, both parts marked", [] { for (int q = 0; q < 20; ++q) Score[q] = Score2[q] = 0; }, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VerbItems(20);
        c.marks();
        EXPECT_EQ(TestProgress::AllMarked(20, c.bothParts), c.finished);
    }
    // Questions past the test's count do not matter.
    VerbItems(10);
    for (int q = 0; q < 10; ++q) Score[q] = 1;
    Score[15] = -1;
    EXPECT_TRUE(TestProgress::AllMarked(10, false));
}

// Begun, for the questions before a test goes: something the learner did
// that a new start would lose. Blanks typed, or the infinitives a one-at-a-
// time test or a linked grid keeps in the grid's Spanish cells, are none.
TEST_F(TestProgressTest, BegunOnceTheLearnerDidSomething)
{
    using namespace VerbTestData;
    using TestProgress::Page;
    const Page one{false, false}, grid{true, false}, linkedOne{false, true}, linkedGrid{true, true};
    struct Case {
        const char* what;
        Page page;
        std::function<void()> acts; // on twenty unscored questions
        std::vector<QString> typed;
        WorkStage stage;
    };
    const std::vector<QString> none(20);
    std::vector<QString> blanks(20, QStringLiteral("  ")), oneRow(20);
    oneRow[7] = QStringLiteral("hab");
    // The Spanish cells as a one-at-a-time test or an earlier test left them.
    const auto infinitives = [] {
        for (int q = 0; q < 20; ++q) Boards().Show1[0][q] = QStringLiteral("hablar");
    };
    const Case cases[] = {
        {"one at a time, as started", one, [] {}, {QString()}, WorkStage::NotBegun},
        {"one at a time, the infinitives in the Spanish cells", one, infinitives, {QString()}, WorkStage::NotBegun},
        {"one at a time, blanks typed", one, [] {}, {QStringLiteral("   ")}, WorkStage::NotBegun},
        {"one at a time, a letter typed", one, [] {}, {QStringLiteral("h")}, WorkStage::Begun},
        {"one at a time, the first question checked", one, [] { Score[0] = 0; }, {QString()}, WorkStage::Begun},
        {"one at a time, every question right", one, [] { for (int q = 0; q < 20; ++q) Score[q] = 1; }, {QString()}, WorkStage::Finished},
        {"linked, as started", linkedOne, [] {}, {QString()}, WorkStage::NotBegun},
        {"linked, the infinitive added", linkedOne, [] { Score2[0] = 0; }, {QStringLiteral(" comer")}, WorkStage::Begun},
        {"linked, only the infinitive scored", linkedOne, [] { Score2[0] = 0; }, {QString()}, WorkStage::Begun},
        {"linked, first verbs all right, infinitives not", linkedOne, [] { for (int q = 0; q < 20; ++q) Score[q] = 1; }, {QString()}, WorkStage::Begun},
        {"grid, as started", grid, [] {}, none, WorkStage::NotBegun},
        {"grid, blanks in every row", grid, [] {}, blanks, WorkStage::NotBegun},
        {"grid, one row typed", grid, [] {}, oneRow, WorkStage::Begun},
        {"grid, one verb shown", grid, [] { Boards().Show1[0][4] = QStringLiteral("hablar"); }, none, WorkStage::Begun},
        {"grid, a row scored", grid, [] { Score[19] = 0; }, none, WorkStage::Begun},
        {"grid, rows past the test", grid, [] { Score[25] = 1; }, none, WorkStage::NotBegun},
        {"grid, Fill all", grid, [] { for (int q = 0; q < 20; ++q) Score[q] = 0; }, none, WorkStage::Finished},
        {"linked grid, as an earlier test left the Spanish cells", linkedGrid, infinitives, none, WorkStage::NotBegun},
        {"linked grid, one row typed", linkedGrid, [] {}, oneRow, WorkStage::Begun},
        {"linked grid, every row scored", linkedGrid, [] { for (int q = 0; q < 20; ++q) Score[q] = 1; }, none, WorkStage::Finished},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VerbItems(20);
        c.acts();
        EXPECT_EQ(TestProgress::Stage(c.page, 20, c.typed), c.stage);
    }
}
