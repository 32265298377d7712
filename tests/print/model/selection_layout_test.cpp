// Where the print-selection page puts its boxes and controls, checked
// against worked figures.

#include "print/PrintSelectLayout.h"

#include <gtest/gtest.h>

using namespace PrintSelectLayout;

namespace {
// Fixed sizes go into the layout arithmetic and the results are compared with figures worked by
// hand, without any widget. Input supplies the page and control sizes for Compute, which places
// boxes and controls, and TitledBox picks out the boxes to check; the last test covers
// ComputeSizes, which derives control sizes from captions and page height. Boxes are measured from
// the page's top, whereas controls include the page's own offset of 60, so the expected button
// positions add it.
PaintInput Input(int W, int H)
{
    PaintInput in;
    in.page = QRect(0, 60, W, H);
    in.th = 17;
    in.headHeight = 22;
    in.verbTypes.fill(QSize(120, 19));
    in.lists.fill(QSize(250, 200));
    in.moves.fill(QSize(70, 40));
    in.texts.fill(QSize(180, 19));
    in.tenses.fill(QSize(150, 19));
    in.returnButton = QSize(200, 23);
    in.printButton = QSize(200, 23);
    return in;
}

// Counts from 0 and skips boxes without a title; too few titled boxes throw, which fails the test.
// The result refers into the placement, which must outlive it.
const Box& TitledBox(const Placement& p, int n)
{
    int seen = 0;
    for (const Box& b : p.boxes)
        if (!b.title.isEmpty() && seen++ == n) return b;
    throw std::out_of_range("box");
}
} // namespace

TEST(SelectionLayout, SmallestPageKeepsBaseBoxes)
{
    // The height is used up exactly: gap 7, boxes 340, gap 7, box 110, gap 7, button row 40, gap 7
    // make 518.
    const Placement p = Compute(Input(800, 518));
    const Box& b1 = TitledBox(p, 0);
    const Box& b2 = TitledBox(p, 1);
    const Box& b3 = TitledBox(p, 2);
    EXPECT_EQ(QRect(b1.x, b1.y, b1.w, b1.h), QRect(10, 7, 160, 340));
    EXPECT_EQ(QRect(b2.x, b2.y, b2.w, b2.h), QRect(180, 7, 610, 340));
    EXPECT_EQ(QRect(b3.x, b3.y, b3.w, b3.h), QRect(10, 354, 780, 110));
    EXPECT_EQ(b1.title, QStringLiteral("Select verb types"));
    EXPECT_EQ(b2.title, QStringLiteral("Step 2 - Select the verbs to be included"));
    EXPECT_EQ(b3.title, QStringLiteral("Step 3 - Select the tense(s) to be printed"));
    // The button row spans 471..511, the buttons centred in it.
    EXPECT_EQ(p.returnButton.y(), 60 + 471 + (40 - 23) / 2);
    EXPECT_EQ(p.printButton.y(), p.returnButton.y());
}

TEST(SelectionLayout, TallPageGrowsUpToItsLimit)
{
    // Here the gaps are 10 and the boxes at their limits: 10 + 1240 + 10 + 410 + 10 + 40 + 10 =
    // 1730.
    const Placement p = Compute(Input(1000, 1730));
    EXPECT_EQ(TitledBox(p, 0).y, 10);
    EXPECT_EQ(TitledBox(p, 0).h, 1240);
    EXPECT_EQ(TitledBox(p, 2).y, 1260);
    EXPECT_EQ(TitledBox(p, 2).h, 410);
    EXPECT_EQ(p.returnButton.y(), 60 + 1680 + (40 - 23) / 2);
}

TEST(SelectionLayout, MarginsAndJoints)
{
    for (int W : {640, 800, 1013, 1600}) {
        const Placement p = Compute(Input(W, 600));
        EXPECT_EQ(TitledBox(p, 0).x, 10) << W;
        EXPECT_EQ(TitledBox(p, 1).x + TitledBox(p, 1).w, W - 10) << W;
        EXPECT_EQ(TitledBox(p, 2).x + TitledBox(p, 2).w, W - 10) << W;
        // The move column touches both lists; the pairs overlap by a pixel
        // and the last button ends level with the list.
        EXPECT_EQ(p.moves[0].x(), p.lists[0].x() + 250);
        EXPECT_EQ(p.lists[1].x(), p.moves[0].x() + 70);
        EXPECT_EQ(p.moves[1].y(), p.moves[0].y() + 40 - 1);
        EXPECT_EQ(p.moves[2].y(), p.moves[3].y() - 40 + 1);
        // The lower pair is fixed from the list's bottom: with a list of 200 and buttons of 40,
        // the last starts 160 below the list's top and the one above it 121.
        EXPECT_EQ(p.moves[3].y() + 40, p.lists[0].y() + 200);
        EXPECT_EQ(p.texts[0].y(), p.lists[0].y() + 200);
        EXPECT_EQ(p.texts[1].x(), p.lists[1].x() + (250 - 180) / 2);
        // Radio columns: the second starts one share after the first.
        EXPECT_EQ(p.tenses[1].x(), p.tenses[0].x());
        EXPECT_EQ(p.tenses[3].y(), p.tenses[0].y());
        EXPECT_GT(p.tenses[3].x(), p.tenses[0].x() + 150);
        // Buttons 0, 3 and 6 head the columns, and the free space between neighbouring columns
        // must be equal.
        EXPECT_EQ(p.tenses[6].x() - (p.tenses[3].x() + 150), p.tenses[3].x() - (p.tenses[0].x() + 150));
    }
}

TEST(SelectionLayout, ListRowsFollowThePageHeight)
{
    SizeInput in;
    in.th = 17;
    in.headHeight = 22;
    in.arrowHeight = 16;
    // Eight points a character lets each expected width be worked out by counting letters.
    in.width = [](const QString& s) { return 8.0 * s.size(); };
    in.typeCaptions[3] = QStringLiteral(" Common verbs");
    in.typeCaptions[11] = QStringLiteral(" Reflexive verbs");
    for (auto& c : in.tenseCaptions) c = QStringLiteral(" Present");
    in.returnCaption = QStringLiteral("Return to conjugation");
    in.spanishColumn = 8 * 13;
    in.englishColumn = 8 * 18;

    struct Case {
        int pagesHeight, area;
    };
    // The area stays at 340 on low pages and stops at 1240 on high ones. Of it, 22 + 19 + 20 is
    // not for rows: 340 leaves 279, or 13 rows of 20, 343 leaves 282, or 14, and 1240 leaves 1179,
    // or 58.
    const Case cases[] = {{400, 340}, {520, 340}, {524, 343}, {1720, 1240}, {2400, 1240}};
    for (const Case& c : cases) {
        in.pagesHeight = c.pagesHeight;
        const Sizes s = ComputeSizes(in);
        EXPECT_EQ(s.rowHeight, 20); // the arrow's 16 + 4 beats 17 + 2
        EXPECT_EQ(s.listRows, (c.area - 22 - 19 - 20) / 20) << c.pagesHeight;
        EXPECT_EQ(s.list.height(), 20 * s.listRows + 1);
    }
    in.pagesHeight = 600;
    const Sizes s = ComputeSizes(in);
    EXPECT_EQ(s.verbType.width(), 8 * 16 + 20); // the widest caption, not box 3's
    // The caption has 21 characters, so the button is 168 + 60 = 228 wide.
    EXPECT_EQ(s.button, QSize(8 * 21 + 60, 23));
    EXPECT_EQ(s.list.width(), 8 * 13 + 8 * 18 + 15);
}
