// The two pages' layout arithmetic against worked figures.

#include "ui/pages/customlists/CustomListsLayout.h"

#include <gtest/gtest.h>

using namespace CustomListsLayout;

namespace {

// Text metrics of size 14 as round figures.
EditorTexts Texts(int th)
{
    // The text measures are multiples of the text height, so a case changes the text size with one
    // number. The arrow picture and the frame stay fixed, which lets the picture decide the row
    // height when the text is small.
    EditorTexts t;
    t.th = th;
    t.typeCaption = 7 * th;
    t.cancelCaption = 13 * th;
    t.selected = 5 * th;
    t.countSample = 11 * th;
    t.nameSample = 13 * th;
    t.label = 5 * th;
    t.infinitive = 6 * th;
    t.english = 9 * th;
    t.arrowHeight = 16;
    t.frame = 1;
    return t;
}

} // namespace

// Down the page, three gaps and two box heights fill the page height. At 518 that is 6 + 400 + 6 +
// 100 + 6, and at 630 it is 10 + 480 + 10 + 120 + 10. At 1100 the gaps are 100 / 3 with the
// fraction dropped, so the third box starts at 33 + 800 + 33 = 866.
TEST(EditorLayout, BoxesFollowThePageHeight)
{
    struct Case {
        QRect page;
        // Boxes are measured from the top of the page, not of the window: the first case expects y
        // 6 although its page starts at 60.
        QRect types, step2, step3;
    };
    const std::vector<Case> cases = {
        {{0, 60, 800, 518}, {10, 6, 160, 400}, {180, 6, 610, 400}, {10, 412, 780, 100}},
        {{0, 60, 900, 630}, {10, 10, 180, 480}, {200, 10, 690, 480}, {10, 500, 880, 120}},
        {{0, 60, 1000, 1100}, {10, 33, 200, 800}, {220, 33, 770, 800}, {10, 866, 980, 200}},
        // Under 530 the boxes keep 400 and 100 and the three gaps share what is left.
        {{0, 60, 800, 515}, {10, 5, 160, 400}, {180, 5, 610, 400}, {10, 410, 780, 100}},
    };
    for (const Case& c : cases) {
        const EditorSizes s = EditorSizesFor(Texts(17), c.page.height(), 22);
        const EditorLayout l = LayOutEditor(c.page, 17, 22, s);
        EXPECT_EQ(l.typesBox, c.types) << c.page.height();
        EXPECT_EQ(l.step2Box, c.step2) << c.page.height();
        EXPECT_EQ(l.step3Box, c.step3) << c.page.height();
    }
}

TEST(EditorLayout, ControlsStandWhereTheDrawingExpectsThem)
{
    const QRect page(0, 60, 1000, 678 - 60);
    const int th = 17, D = 22;
    const EditorSizes s = EditorSizesFor(Texts(th), page.height(), D);
    const EditorLayout l = LayOutEditor(page, th, D, s);
    // Check boxes, lists and buttons are placed in window coordinates, but the frames and the step
    // boxes in page coordinates. One side has to be shifted by the page top before the two can be
    // compared.
    const int Y0 = page.top();

    // Four frames, around boxes 0-2, 3-5, 6-9 and 10-11, inside the verb-type box.
    const int groups[4][2] = {{0, 2}, {3, 5}, {6, 9}, {10, 11}};
    for (int k = 0; k < 4; ++k) {
        const QRect f = l.frames[std::size_t(k)];
        EXPECT_TRUE(l.typesBox.contains(f)) << k;
        for (int i = groups[k][0]; i <= groups[k][1]; ++i) {
            const QRect box(l.checkBoxes[std::size_t(i)] - QPoint(0, Y0), s.checkBox);
            EXPECT_TRUE(f.contains(box)) << "frame " << k << " box " << i;
        }
        if (k > 0) {
            // QRect::bottom() is the last pixel row inside the rectangle, one less than top plus
            // height, so the extra 1 makes this the number of free rows between the frames.
            EXPECT_EQ(f.top() - l.frames[std::size_t(k - 1)].bottom() - 1, 8) << "frames 8 apart";
        }
    }

    // The lists and the buttons touch; buttons 0/1 and 2/3 overlap by one pixel;
    // button 3 ends level with the lists; counts sit right under their lists.
    EXPECT_EQ(l.lists[0].y(), l.lists[1].y());
    EXPECT_EQ(l.moves[0].x(), l.lists[0].x() + s.list.width());
    EXPECT_EQ(l.lists[1].x(), l.moves[0].x() + s.move.width());
    // At a height of 30, button 1 would start 29 below button 0, so the two share one pixel row.
    EXPECT_EQ(l.moves[1].y(), l.moves[0].y() + s.move.height() - 1);
    EXPECT_EQ(l.moves[2].y(), l.moves[3].y() - s.move.height() + 1);
    EXPECT_EQ(l.moves[3].y() + s.move.height(), l.lists[0].y() + s.list.height());
    for (int i = 0; i < 2; ++i) EXPECT_EQ(l.counts[std::size_t(i)].y(), l.lists[0].y() + s.list.height());
    const QRect step2InWindow = l.step2Box.translated(0, Y0);
    EXPECT_TRUE(step2InWindow.contains(QRect(l.lists[0], s.list)));
    EXPECT_TRUE(step2InWindow.contains(QRect(l.lists[1], s.list)));

    // The name row is centred across the page, Return above Save.
    const int leftMargin = l.label.x();
    const int rightMargin = page.width() - (l.cancel.x() + s.button.width());
    // Centring halves the spare width, and an odd remainder leaves the margins one pixel apart.
    // The page starts at x 0, so its width is also its right edge.
    EXPECT_LE(std::abs(leftMargin - rightMargin), 1);
    EXPECT_EQ(l.nameBox.x(), l.label.x() + s.label.width());
    EXPECT_EQ(l.save.x(), l.cancel.x());
    EXPECT_GT(l.save.y(), l.cancel.y() + s.button.height());
    const QRect step3InWindow = l.step3Box.translated(0, Y0);
    EXPECT_TRUE(step3InWindow.contains(QRect(l.save, s.button)));
}

TEST(EditorLayout, SizesGrowWithTheText)
{
    const EditorSizes small = EditorSizesFor(Texts(17), 518, 22);
    const EditorSizes large = EditorSizesFor(Texts(26), 518, 31);
    EXPECT_GT(small.button.height(), 20);
    EXPECT_GT(large.button.height(), small.button.height()) << "Return and Save grow with their text";
    EXPECT_EQ(small.rowHeight, 20) << "rows never lower than the arrow picture + 4";
    // Text of height 26 outgrows the picture's 16 + 4 = 20, so here the text sets the row height.
    EXPECT_EQ(large.rowHeight, 28);
    // The list's rows fill the Step 2 box under its band and the count.
    EXPECT_EQ(small.nRows, (400 - 22 - 19 - 20 + 10) / 20);
    // The row count above is 349 / 20 = 17. The 10 in it is half a row, so the 339 free pixels
    // round to the nearest whole row instead of down to 16. The height is then 17 * 20 + 2 = 342,
    // the 2 being the frame's pixel at top and bottom.
    EXPECT_EQ(small.list.height(), 20 * small.nRows + 2);
}

TEST(ManagerLayout, RowsFollowTheNumberOfLists)
{
    // The table shows one row more than there are lists, held between 6 and 15: 6 lists give 7
    // rows, while 0 lists still give 6 and 101 give 15.
    const int cases[][2] = {{0, 6}, {5, 6}, {6, 7}, {14, 15}, {15, 15}, {101, 15}};
    for (const auto& c : cases) EXPECT_EQ(ManagerRows(c[0]), c[1]) << c[0];
}

TEST(ManagerLayout, ButtonsAndListShareTheCentredCanvas)
{
    for (const QRect page : {QRect(0, 60, 800, 518), QRect(0, 60, 1600, 1140)}) {
        const ManagerSizes s = ManagerSizesFor(17, 130, 250, 3, 1);
        const ManagerLayout l = LayOutManager(page, 22, s);
        // The canvas is in window coordinates, as the page is. Both right edges are inclusive, so
        // their difference needs no correction by 1.
        EXPECT_LE(std::abs((l.canvas.left() - page.left()) - (page.right() - l.canvas.right())), 1);
        EXPECT_LE(std::abs((l.canvas.top() - page.top()) - (page.bottom() - l.canvas.bottom())), 1);
        EXPECT_EQ(l.canvas.height(), s.list.height() + 22 + 4 * s.rowHeight);
        EXPECT_LE(l.canvas.width(), page.width() * 3 / 4);
        // Equal margins left of the buttons, between, and right of the list.
        const int a = l.buttons[0].x() - l.canvas.left();
        const int b = l.list.x() - (l.buttons[0].x() + s.button.width());
        // Here an inclusive edge meets an x plus a width, which is exclusive, so right() needs the
        // 1 added.
        const int c = l.canvas.right() + 1 - (l.list.x() + s.list.width());
        EXPECT_LE(std::abs(a - b), 1);
        EXPECT_LE(std::abs(b - c), 2) << "each edge drops its own fraction";
        EXPECT_EQ(l.buttons[0].y(), l.list.y());
        EXPECT_EQ(l.buttons[3].y() + s.button.height(), l.list.y() + s.list.height());
        EXPECT_LT(l.buttons[0].y(), l.buttons[1].y());
        EXPECT_LT(l.buttons[1].y(), l.buttons[2].y());
        // Button 0 is level with the top of the list and button 3 with its bottom. Adding the
        // height here proves that the upper buttons end before the last one starts.
        EXPECT_LT(l.buttons[2].y() + s.button.height(), l.buttons[3].y());
    }
}
