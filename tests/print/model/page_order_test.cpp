// The order of the sheets a job sends: the chosen pages, last first when
// reversed, and each copy the job makes, collated or page by page.

#include "print/PrintJob.h"

#include <gtest/gtest.h>

TEST(PageSequence, ChosenPagesInTheOrderAndCopiesAsked)
{
    struct Case {
        std::vector<bool> chosen; // entry 0 unused
        bool reversed;
        int copies;
        bool collated;
        std::vector<int> sheets;
    };
    const std::vector<bool> all3 = {false, true, true, true};
    const std::vector<bool> last2 = {false, false, true, true};
    const Case cases[] = {
        {all3, false, 1, true, {1, 2, 3}},
        {all3, true, 1, true, {3, 2, 1}},
        {all3, false, 3, true, {1, 2, 3, 1, 2, 3, 1, 2, 3}},
        {all3, false, 3, false, {1, 1, 1, 2, 2, 2, 3, 3, 3}},
        {all3, true, 2, false, {3, 3, 2, 2, 1, 1}},
        {last2, true, 2, true, {3, 2, 3, 2}},
        {{false, true}, false, 0, true, {1}}, // no copy asked is one copy
        {{false, true}, false, -4, false, {1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PrintJobs::PageSequence(c.chosen, c.reversed, c.copies, c.collated), c.sheets)
            << c.chosen.size() - 1 << " pages, reversed " << c.reversed << ", copies " << c.copies << ", collated "
            << c.collated;
}
