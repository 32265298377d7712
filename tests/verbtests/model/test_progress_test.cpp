// Whether a verb test is finished: every question has its mark.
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
