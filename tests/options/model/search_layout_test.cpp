// The verb search page's layout at worked sizes, with made-up metrics (every
// character 8 pixels wide); fractions become whole pixels by truncation.

#include "ui/pages/options/SearchLayout.h"

#include <gtest/gtest.h>

using namespace Search;

namespace {

int Mono(const QString& s) { return int(s.size()) * 8; }

PageLayout At(int W, int H, int th = 17, int headHeight = 22)
{
    PageInput in;
    in.page = QRect(0, 60, W, H);
    in.th = th;
    in.headHeight = headHeight;
    in.stringWidth = Mono;
    return LayOutPage(in);
}

} // namespace

TEST(SearchLayout, SmallestWindow)
{
    const PageLayout l = At(800, 518);
    // (518 - 85 - 69 - 102) / 23 rows fit.
    EXPECT_EQ(l.rowHeight, 23);
    EXPECT_EQ(l.visibleRows, 11);
    EXPECT_DOUBLE_EQ(l.gap, (518 - 85 - 69 - 17 - (11 * 23 + 1 + 22)) / 5.0);
    EXPECT_EQ(l.instructions, QRect(0, 74, 800, 85));
    // The two search buttons one above the other, half a text height apart.
    EXPECT_EQ(l.searchButtons[0], QRect(554, 173, 14 * 8 + 68, 23));
    EXPECT_EQ(l.searchButtons[1], QRect(554, 204, 14 * 8 + 68, 23));
    // Label, box and Clear in one row, centred on the pair of buttons.
    EXPECT_EQ(l.label, QRect(25, 188, 34 * 8, 23));
    EXPECT_EQ(l.box, QRect(25 + 272, 188, 169, 23));
    EXPECT_EQ(l.clear, QRect(25 + 272 + 169, 188, 48, 23));
    EXPECT_DOUBLE_EQ(l.spacing, 40);
    // Header band, the list under it, Return below.
    EXPECT_EQ(l.columnWidth, 4 * 88);
    EXPECT_EQ(l.header, QRect(48, 241, 704, 254 + 22));
    EXPECT_EQ(l.list, QRect(48, 263, 704, 254));
    EXPECT_EQ(l.returnButton, QRect((800 - 260) / 2, 531, 260, 23));
    EXPECT_LE(l.returnButton.bottom(), 60 + 518);
}

TEST(SearchLayout, VisibleRows)
{
    struct Case {
        int H, th, rows;
    };
    const Case cases[] = {
        {518, 17, 11},
        // A tall window shows at most fifteen rows; more scroll.
        {1140, 17, 15},
        // Text too large for the page: one row stays, the list is never shut.
        {518, 40, 1},
        {300, 22, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "page height " << c.H << ", text height " << c.th);
        const PageLayout l = At(800, c.H, c.th, c.th + 5);
        EXPECT_EQ(l.visibleRows, c.rows);
        EXPECT_EQ(l.list.height(), c.rows * (c.th + 6) + 1);
        EXPECT_EQ(l.header.height(), l.list.height() + c.th + 5);
        // Stacked top to bottom without overlap.
        EXPECT_GE(l.gap, 0);
        EXPECT_LE(l.instructions.bottom(), l.searchButtons[0].top());
        EXPECT_LT(l.searchButtons[0].bottom(), l.searchButtons[1].top());
        EXPECT_LT(l.searchButtons[1].bottom(), l.header.top());
        EXPECT_EQ(l.list.top(), l.header.top() + c.th + 5);
        EXPECT_LE(l.list.bottom(), l.returnButton.top());
    }
}

TEST(SearchLayout, ColumnsNarrowOnANarrowPage)
{
    // Wide enough: two columns of four " necesitar " each, centred.
    EXPECT_EQ(At(1000, 618).columnWidth, 352);
    EXPECT_EQ(At(1000, 618).list.left(), (1000 - 704) / 2);
    // Narrower than the two columns less 40: the columns share what is left.
    const PageLayout narrow = At(600, 518);
    EXPECT_EQ(narrow.columnWidth, (600 - 40) / 2);
    EXPECT_EQ(narrow.list, QRect(20, narrow.list.top(), 560, narrow.list.height()));
    EXPECT_EQ(narrow.header.left(), narrow.list.left());
    EXPECT_EQ(narrow.header.width(), narrow.list.width());
}

TEST(SearchLayout, SpacingOfTheSearchRow)
{
    // A wide page: the spacing stops at 40 and the row sits half a spacing
    // left of the centre.
    const PageLayout wide = At(1600, 518);
    EXPECT_DOUBLE_EQ(wide.spacing, 40);
    const int row = wide.searchButtons[0].right() + 1 - wide.label.left();
    EXPECT_EQ(wide.label.left(), (1600 - (row - 40) - 80) / 2);
    // A narrow one: a third of what is left.
    const PageLayout narrow = At(760, 518);
    EXPECT_DOUBLE_EQ(narrow.spacing, (760 - 669) / 3.0);
    EXPECT_EQ(narrow.searchButtons[0].left(), narrow.clear.right() + 1 + int(narrow.spacing));
}

TEST(SearchLayout, InstructionsAndHeader)
{
    const InstructionDrawing d = PlanInstructions(800, 85, 17, Mono);
    const int boxW = Mono(QStringLiteral("xxxxxxxx") + InstructionLines()[2]);
    EXPECT_EQ(d.box, QRect((800 - boxW) / 2, 0, boxW, 85));
    // Three centred lines, 4 pixels of leading, the block centred in the box.
    EXPECT_EQ(d.baseline, (std::array<int, 3>{11 + 17, 11 + 34 + 4, 11 + 51 + 8}));
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(d.x[i], (800 - Mono(InstructionLines()[i])) / 2);
        EXPECT_GT(d.x[i], d.box.left());
    }

    const auto titles = PlanHeaderTitles(352, 704, 17, Mono);
    EXPECT_EQ(titles[0].text, QStringLiteral("English Infinitive"));
    EXPECT_EQ(titles[0].x, (352 - 144) / 2);
    EXPECT_EQ(titles[1].text, QStringLiteral("Spanish Infinitive"));
    EXPECT_EQ(titles[1].x, 352 + (352 - 144) / 2);
    EXPECT_EQ(titles[0].baseline, 17);
}
