#include "ui/pages/verbtests/RightColumn.h"

#include <gtest/gtest.h>

namespace {

struct TextCase {
    int text; // text height
    int head; // band height
    int page; // page height
};

// Text 14 and 16 in the smallest window, 20 and 22 in large ones.
const TextCase kCases[] = {{17, 22, 518}, {19, 24, 620}, {24, 29, 900}, {26, 31, 940}};

TEST(RightColumn, SmallTextKeepsTheBaseHeights)
{
    const RightColumn::Layout l = RightColumn::For(518, 22, 17, 25, 155);
    EXPECT_EQ(l.scoreHeight, 60);
    EXPECT_EQ(l.legendRows, 135 - 22);
    EXPECT_EQ(l.quitHeight, 85);
    // Blocks 60, 155 + band, 135 and 85 with three equal gaps, centred.
    const int fixed = 60 + 155 + 22 + 135 + 85;
    const int rg = (518 - fixed) / 5;
    EXPECT_EQ(l.scoreTop, (518 - fixed - 3 * rg) / 2);
    EXPECT_EQ(l.quitTop, l.scoreTop + fixed - 85 + 3 * rg);
    const int t = (85 - 50) / 3;
    EXPECT_EQ(l.firstButtonTop, l.quitTop + t);
    EXPECT_EQ(l.secondButtonTop, l.quitTop + 2 * t + 25);
}

TEST(RightColumn, RowsAndButtonsGrowWithTheirText)
{
    for (const TextCase& c : kCases) {
        SCOPED_TRACE(c.text);
        const int button = c.text + 8;
        const RightColumn::Layout l = RightColumn::For(c.page, c.head, c.text, button, 155);
        // Every row at least its text and a margin.
        EXPECT_GE(l.scoreHeight - c.head, c.text + 4);
        EXPECT_GE(l.legendRows / 4, c.text + 4);
        // The two buttons apart from each other and inside their box.
        EXPECT_GE(l.secondButtonTop - (l.firstButtonTop + button), 6);
        EXPECT_GE(l.firstButtonTop - l.quitTop, 6);
        EXPECT_GE(l.quitTop + l.quitHeight - (l.secondButtonTop + button), 6);
        // The blocks follow one another without overlapping, on the page.
        EXPECT_GE(l.scoreTop, 0);
        EXPECT_GE(l.squaresTop, l.scoreTop + l.scoreHeight);
        EXPECT_GE(l.legendTop, l.squaresTop + c.head + 155);
        EXPECT_GE(l.quitTop, l.legendTop + c.head + l.legendRows);
        EXPECT_LE(l.quitTop + l.quitHeight, c.page);
    }
}

} // namespace
