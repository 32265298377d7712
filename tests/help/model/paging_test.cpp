// "Prev" and "Next" walk every page once in each direction: the shared
// crossword page as 9 forwards and as 10 backwards, the accents page 23
// between 20 and 0.

#include "help/HelpModel.h"

#include <gtest/gtest.h>

#include <vector>

using namespace HelpModel;

namespace {
std::vector<int> Walk(int from, int steps, int (*step)(int))
{
    std::vector<int> seen;
    int i = from;
    for (int k = 0; k < steps; ++k) seen.push_back(i = step(i));
    return seen;
}
} // namespace

TEST(Paging, NextRunsThroughEveryPageOnceAndWraps)
{
    const std::vector<int> expected{1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 23, 0};
    EXPECT_EQ(Walk(0, 21, &NextPage), expected);
}

TEST(Paging, PrevRunsThroughEveryPageOnceAndWraps)
{
    const std::vector<int> expected{23, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 8, 7, 6, 5, 4, 3, 2, 1, 0};
    EXPECT_EQ(Walk(0, 21, &PrevPage), expected);
}

TEST(Paging, TheSharedCrosswordPageStepsTheSameFromEitherIndex)
{
    struct Case {
        int from;
        int next;
        int prev;
    };
    for (const Case& c : {Case{9, 11, 8}, Case{10, 11, 8}, Case{8, 9, 7}, Case{11, 12, 10},
                          Case{20, 23, 19}, Case{23, 0, 20}, Case{0, 1, 23}}) {
        EXPECT_EQ(NextPage(c.from), c.next) << "Next from " << c.from;
        EXPECT_EQ(PrevPage(c.from), c.prev) << "Prev from " << c.from;
    }
}

TEST(Paging, EveryStepLandsOnAPage)
{
    for (int i : {0, 5, 8, 9, 10, 11, 19, 20, 23}) {
        for (int j : {NextPage(i), PrevPage(i)}) {
            PageModel m;
            m.ThisHintsIdx = j;
            EXPECT_TRUE(GetHintText(m)) << "page " << j << " from " << i;
        }
    }
}
