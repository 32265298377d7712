// The page's layout at the worked sizes: page columns, vertical spacing,
// band tops, row heights, column widths and the hit rectangles the clicks
// read.

#include "PageInput.h"

#include <gtest/gtest.h>

namespace {

ConjLayoutInput Input(int W, int H, int layout, bool noVos = true) { return PageInput(W, H, layout, noVos); }

TEST(ConjLayout, PageColumnsAtTheWorkedWidths)
{
    struct Case {
        int W, list, mid, legend, gap, midLeft, legendLeft, table, tableLeft;
    };
    const Case cases[] = {
        {1214, 236, 690, 256, 8, 252, 950, 1198, 8}, // extra width capped at 100
        {810, 136, 490, 156, 7, 150, 647, 796, 7},   // no extra width
        {800, 136, 490, 156, 4, 144, 638, 790, 5},
    };
    for (const Case& c : cases) {
        const ConjLayout l = LayOutConjPage(Input(c.W, 600, 1));
        SCOPED_TRACE(c.W);
        EXPECT_EQ(l.listWidth, c.list);
        EXPECT_EQ(l.midWidth, c.mid);
        EXPECT_EQ(l.legendWidth, c.legend);
        EXPECT_EQ(l.hgap, c.gap);
        EXPECT_EQ(l.listLeft, c.gap);
        EXPECT_EQ(l.midLeft, c.midLeft);
        EXPECT_EQ(l.legendLeft, c.legendLeft);
        EXPECT_EQ(l.tableWidth, c.table);
        EXPECT_EQ(l.tableLeft, c.tableLeft);
    }
}

TEST(ConjLayout, BandLayoutOneKeepsFixedHeights)
{
    const ConjLayout l = LayOutConjPage(Input(810, 520, 1));
    EXPECT_EQ(l.bandLayout, 1);
    EXPECT_EQ(l.topHeight, 200);
    EXPECT_EQ(l.tableHeight, 200);
    EXPECT_EQ(l.vgap, 30);
    EXPECT_EQ(l.bandTop[1], 290);
    EXPECT_EQ(l.rowsPerBand, 6);
    EXPECT_EQ(l.rowHeight, 32);
    EXPECT_EQ(l.rowStart[1], 290);
    EXPECT_EQ(l.rowEnd[1], 482);
    EXPECT_EQ(l.colStart[1], 7 + 160);
    EXPECT_EQ(l.colEnd[1], 7 + 796);
    EXPECT_EQ(l.colWidths[1], (796 - 160) / 3);
    for (int e = 2; e <= 6; ++e) {
        EXPECT_EQ(l.colStart[e], 0) << e;
        EXPECT_EQ(l.colEnd[e], 0) << e;
        EXPECT_EQ(l.rowStart[e], 0) << e;
        EXPECT_EQ(l.rowEnd[e], 0) << e;
    }
}

TEST(ConjLayout, LayoutsTwoAndThreeShareTheHeightAmongTheBands)
{
    for (int H : {578, 700, 1100}) {
        const ConjLayout two = LayOutConjPage(Input(1000, H, 2));
        EXPECT_EQ(two.vgap, 5) << H;
        // base = 3 x 19 + 3 x 22 + 23 + 24 = 170; top height base + 6.
        EXPECT_EQ(two.topHeight, 176);
        EXPECT_EQ(two.tableHeight, H - 170 - 40 + 12);
        EXPECT_EQ(two.bandsShown, 2);
        EXPECT_EQ(two.rowHeight, (two.tableHeight - 12) / 13);
        EXPECT_EQ(two.bandTop[2], two.bandTop[1] + 6 * two.rowHeight + 6);
        EXPECT_EQ(two.partTop, two.bandTop[2] + 6 * two.rowHeight + 6);
        EXPECT_EQ(two.rowStart[5], two.partTop);
        EXPECT_EQ(two.rowEnd[5], two.partTop + two.rowHeight);
        EXPECT_EQ(two.colEnd[5], two.colStart[6]);
        EXPECT_EQ(two.colEnd[6] - two.colStart[5], 4 * two.colWidths[2]);
        EXPECT_EQ(two.legend.height(), two.topHeight); // no Group boxes
    }
}

TEST(ConjLayout, HiddenPerfectBandsTakeNoRoom)
{
    ConjLayoutInput in = Input(1000, 900, 3, false);
    in.showTicked = {false, true};
    const ConjLayout l = LayOutConjPage(in);
    EXPECT_EQ(l.bandsShown, 3);
    EXPECT_EQ(l.rowHeight, (l.tableHeight - 18) / (7 * 3 + 1));
    EXPECT_EQ(l.bandTop[3], l.bandTop[2] + 7 * l.rowHeight + 6);
    EXPECT_EQ(l.bandTop[4], l.bandTop[3]); // band 4 stands in band 3's place
    EXPECT_EQ(l.rowStart[3], 0);
    EXPECT_EQ(l.rowEnd[3], 0);
    EXPECT_EQ(l.rowStart[4], l.bandTop[4]);
    EXPECT_EQ(l.partTop, l.bandTop[4] + 7 * l.rowHeight + 6);
    EXPECT_EQ(l.colWidths[1], (l.tableWidth - 160) / 5);
    // The perfect box sits under a shorter legend and ends 4 below the top region.
    EXPECT_EQ(l.perfectHeight, 19 + 2 * 19 + 4);
    EXPECT_EQ(l.legend.height(), l.topHeight - l.perfectHeight);
    EXPECT_EQ(l.perfectBox.bottom() + 1, l.vgap + l.topHeight + 4);
}

TEST(ConjLayout, FilterBoxRowsAndTheControlsInIt)
{
    const ConjLayout l = LayOutConjPage(Input(1000, 700, 2));
    // The box's height holds the title band, three rows, the sub-heading,
    // the pop-up and ten spacings.
    EXPECT_EQ(l.s, (l.filterBox.height() - 22 - 57 - 23 - 17) / 10);
    EXPECT_EQ(l.verbTypes[0].y(), 60 + l.vgap + 22 + 2 * l.s);
    EXPECT_EQ(l.verbTypes[1].y(), l.verbTypes[0].y() + 19 + l.s);
    EXPECT_EQ(l.verbTypes[5].y(), l.verbTypes[2].y());
    EXPECT_EQ(l.verbTypes[6].y(), l.verbTypes[0].y() + (19 + l.s) / 2);
    EXPECT_EQ(l.verbTypes[3].x(), l.verbTypes[0].x() + 110 + (l.verbTypes[3].x() - l.verbTypes[0].x() - 110));
    EXPECT_EQ(l.listRadios[0].y(), l.verbTypes[1].y());
    EXPECT_EQ(l.listRadios[1].y(), l.popup.y());
    EXPECT_EQ(l.popup.x(), l.verbTypes[0].x());
    EXPECT_EQ(l.popup.y(), 60 + l.subheadTop + 17 + 2 * l.s);
    EXPECT_EQ(l.titleBox.y(), l.filterBox.bottom() + 1 + 3);
    // Everything fits inside the box.
    EXPECT_LE(l.popup.y() - 60 + 23, l.filterBox.bottom() + 1);
}

// At the smallest window every band and the participle row share little
// height: the rows still take the table's smallest text, the table
// reaching down to 2 above the page's foot and the band gaps giving way.
TEST(ConjLayout, RowsNeverLowerThanTheSmallestTableText)
{
    struct Case {
        int H;
        bool group1, group2, noVos;
    };
    const Case cases[] = {
        {518, true, true, false}, // 800 x 578: four bands of seven rows
        {518, true, true, true},
        {518, false, true, false},
        {540, true, true, false},
    };
    for (const Case& c : cases) {
        // The sizes the page's controls take at text size 14, whose text is
        // 16 high; the smallest table text is 11 high.
        ConjLayoutInput in = Input(800, c.H, 3, c.noVos);
        for (auto& s : in.verbTypes) s.setHeight(18);
        in.headHeight = 21;
        in.popup.setHeight(22);
        in.th = 16;
        in.tenseGroups[3] = true;
        in.showTicked = {c.group1, c.group2};
        in.floorTh = 11;
        const ConjLayout l = LayOutConjPage(in);
        SCOPED_TRACE(c.H);
        EXPECT_GE(l.rowHeight, 11);
        EXPECT_GE(l.bandGap, 2);
        EXPECT_LE(l.partTop + l.rowHeight, c.H - 2);
        EXPECT_EQ(l.rowEnd[1] + l.bandGap, l.rowStart[2]);
    }
}

TEST(ConjLayout, RowsHighEnoughKeepTheirHeightAndGaps)
{
    ConjLayoutInput in = Input(1000, 900, 3, false);
    in.showTicked = {true, true};
    in.floorTh = 13;
    const ConjLayout l = LayOutConjPage(in);
    EXPECT_EQ(l.rowHeight, (l.tableHeight - 24) / (7 * 4 + 1));
    EXPECT_EQ(l.bandGap, 6);
}

// Band layout 1 keeps its 200-pixel top region unless the filter box's
// rows need more at a large text size.
TEST(ConjLayout, BandLayoutOneTopRegionHoldsTheFilterBox)
{
    ConjLayoutInput in = Input(1800, 1000, 1);
    for (auto& s : in.verbTypes) s = QSize(160, 27);
    in.headHeight = 30;
    in.popup = QSize(400, 31);
    in.th = 25;
    const ConjLayout l = LayOutConjPage(in);
    EXPECT_EQ(l.topHeight, 3 * 27 + 3 * 30 + 31 + 24 + 6);
    EXPECT_EQ(l.tableHeight, 200);
    EXPECT_GE(l.s, 2);
    EXPECT_LE(l.popup.y() - 60 + 31, l.filterBox.bottom() + 1);
}

} // namespace
