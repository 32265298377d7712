// The puzzle page's geometry with a fixed-width measure: 7 pixels a
// character at size 14, in proportion at other sizes.

#include "ui/pages/crossword/PuzzleLayout.h"

#include <gtest/gtest.h>

using namespace PuzzleLayout;

namespace {

// The product is taken before the halving, so rounding costs at most half a pixel for the whole
// text: 5 characters at size 5 measure 12, where rounding each character would give 10.
int Fixed(const QString& t, int size) { return int(t.size()) * size / 2; }

// The two clue texts are short, 8 and 6 characters, so that width does not force the clue font
// down from 14; a test about wide or missing clues replaces maxText before calling Compute.
Input Page(int W, int H, int n, int lines, bool wordSearch)
{
    Input in;
    in.pagesWidth = W;
    in.pagesHeight = H;
    in.headHeight = 20;
    in.buttonHeight = 20;
    in.mainFont = 14;
    in.gridSize = n;
    in.clueLines = lines;
    in.wordSearch = wordSearch;
    in.maxText = {QStringLiteral("to speak"), QStringLiteral("to eat")};
    return in;
}

TEST(PuzzleLayoutTest, TallPageKeepsTheCandidateSideMadeEven)
{
    // s = H - 20 - 30 - 60 - 25 = 400; 11 cells of 36.
    const Geometry g = Compute(Page(1400, 535, 11, 10, false), Fixed);
    EXPECT_EQ(g.height[2], 396);
    // 400 / 11 gives 36, already even, and 11 * 36 = 396, so four pixels of the candidate side go
    // back to the spare height.
    EXPECT_EQ(g.width[1], 396);
    EXPECT_EQ(g.clueFont, 14);
    EXPECT_EQ(g.colStart[11] - g.colStart[0], 396);
    EXPECT_FLOAT_EQ(g.rowStart[11] - g.rowStart[0], 396);
    // 29 pixels spare: gaps of a fifth of them, the page's ends alike
    // give or take the truncations.
    EXPECT_EQ(g.top[2] - g.top[1] - g.height[1], 5);
    EXPECT_EQ(g.top[1], 5);
    EXPECT_LE(g.top[4] + g.height[4], 535);
    const Geometry roomy = Compute(Page(1000, 1200, 11, 10, false), Fixed); // side capped at 5/8 of the width
    // Gaps stop growing at 20. The side is capped at 625, which makes cells of 56 and a grid of
    // 616; the other bands take 110, so 474 pixels are spare and a fifth of them would be 94.
    EXPECT_EQ(roomy.top[3] - roomy.top[2] - roomy.height[2], 20);
    // Crossword lines start below the headers.
    EXPECT_FLOAT_EQ(g.rowStart[12], float(g.top[2] + 20));
    EXPECT_FLOAT_EQ(g.rowStart[22], float(g.top[2] + g.height[2]));
    // Grid edges and list edges share one array. Indices 0 to 11 are the grid's 12 edges and the
    // lists start at 12, so two lists end at 12 + 2 = 14 and ten lines at 12 + 10 = 22.
    EXPECT_EQ(g.nCols, 14);
    EXPECT_EQ(g.nRows, 22);
}

TEST(PuzzleLayoutTest, CellsStayEvenAndAtLeastTwoPixels)
{
    // At 120 the page is lower than the 135 pixels a crossword's other bands and gaps need, so the
    // candidate side is negative and the two-pixel minimum has to hold.
    for (int H : {120, 200, 333, 600, 901})
        for (int n : {10, 11, 19, 25}) {
            const Geometry g = Compute(Page(900, H, n, 12, n >= 20), Fixed);
            const int cell = g.width[1] / n;
            EXPECT_EQ(g.width[1], cell * n);
            EXPECT_EQ(cell % 2, 0) << H << " " << n;
            EXPECT_GE(cell, 2) << H << " " << n;
        }
}

TEST(PuzzleLayoutTest, WideCluesOnANarrowPageCapTheSideAndLowerTheFontToFive)
{
    Input in = Page(600, 700, 11, 10, false);
    in.maxText = {QString(60, QLatin1Char('x')), QString(60, QLatin1Char('y'))};
    const Geometry g = Compute(in, Fixed);
    EXPECT_LE(g.width[1], 5 * 600 / 8);
    // Both clues and their padding make 130 characters, 325 pixels even at size 5. With 375 for
    // the grid and 20 more that is 720, over the page's 600, so the font stops at its floor
    // without fitting.
    EXPECT_EQ(g.clueFont, 5);

    in.maxText = {QString(20, QLatin1Char('x')), QString(20, QLatin1Char('y'))};
    const Geometry h = Compute(in, Fixed);
    EXPECT_GT(h.clueFont, 5);
    // Here the line has 50 characters, 25 pixels per point: size 8 needs 200 + 375 + 20 = 595 and
    // fits, size 9 would need 620.
    EXPECT_LT(Fixed(in.maxText[0] + "xx" + in.maxText[1] + "xxx44x44", h.clueFont) + 375 + 20, 600);
}

TEST(PuzzleLayoutTest, ManyClueLinesLowerTheFontUntilALineHoldsIt)
{
    // A line of text at size s needs s + 4 pixels here.
    const CellHeight needs = [](int size) { return size + 4; };
    struct Case {
        const char* what;
        int H, n, lines;
        bool wordSearch;
    };
    const Case cases[] = {
        {"word search of 25 words on a low page", 520, 20, 25, true},
        {"standard crossword of 31 clue lines", 540, 19, 31, false},
        {"a page too low for any size stops at five", 200, 19, 31, false},
    };
    for (const Case& c : cases) {
        const Input in = Page(800, c.H, c.n, c.lines, c.wordSearch);
        const Geometry g = Compute(in, Fixed, needs);
        // A crossword loses 20 pixels of the band to the list headers, a word search none. The
        // standard crossword has a side of 380, so (380 - 20) / 31 = 11.6 pixels a line, which
        // holds size 7 (11 pixels) but not 8.
        const double line = (c.wordSearch ? g.height[2] : g.height[2] - 20) / double(c.lines);
        EXPECT_TRUE(needs(g.clueFont) <= line || g.clueFont == 5) << c.what;
        EXPECT_GE(g.clueFont, 5) << c.what;
        // Guards against lowering too far: one size up must overflow the line, unless the font is
        // still the main size.
        EXPECT_TRUE(needs(g.clueFont + 1) > line || g.clueFont == 14) << c.what << ": the largest that fits";
        EXPECT_EQ(Compute(in, Fixed).height[2], g.height[2]) << c.what << ": the grid keeps its side";
    }
    // Room enough: the main size stays.
    EXPECT_EQ(Compute(Page(800, 900, 11, 10, false), Fixed, needs).clueFont, 14);
}

TEST(PuzzleLayoutTest, WordSearchSharesTheSpareWidthTwoThreeOne)
{
    const Geometry g = Compute(Page(2000, 700, 15, 12, true), Fixed);
    // The columns are their padded texts, 70, 56 and 21 pixels, plus 20, 30 and 10.
    EXPECT_EQ(g.width[2], Fixed("to speakxx", 14) + 20);
    EXPECT_EQ(g.width[3], Fixed("to eatxx", 14) + 30);
    EXPECT_EQ(g.width[4], Fixed("44x", 14) + 10);
    // Lines fill band 2 from its top; the columns abut.
    EXPECT_FLOAT_EQ(g.rowStart[16], float(g.top[2]));
    EXPECT_NEAR(g.rowStart[28], g.top[2] + g.height[2], 0.01);
    EXPECT_EQ(g.colStart[17], g.colStart[16] + g.width[2]);
    EXPECT_EQ(g.colStart[19], g.left[4] + g.width[4]);
    EXPECT_EQ(g.nCols, 19);
}

TEST(PuzzleLayoutTest, ShortOrNoCluesLeaveRoomForTheHeadings)
{
    Input in = Page(1000, 600, 11, 3, false);
    in.maxText = {QStringLiteral("to be"), QString()};
    const Geometry g = Compute(in, Fixed);
    // The clues are narrower than the headings, and one is empty, so the heading text sets the
    // least width of each list.
    EXPECT_GE(g.width[3], Fixed("Across Cluesxx", g.clueFont));
    EXPECT_GE(g.width[5], Fixed("Down Cluesxx", g.clueFont));
}

TEST(PuzzleLayoutTest, NoClueLinesGivesOnlyTheListTop)
{
    const Geometry g = Compute(Page(1000, 600, 19, 0, false), Fixed);
    // With no lines the row edges end at index 19 + 1 = 20, the top of the list, so no pair of
    // edges encloses a line and a press just below it finds none.
    EXPECT_EQ(g.nRows, 20);
    EXPECT_FLOAT_EQ(g.rowStart[20], float(g.top[2] + 20));
    const Edges e{g.colStart, g.rowStart, 19, g.nCols, g.nRows};
    EXPECT_EQ(ClueAt(e, 0, g.left[3] + 5, g.top[2] + 25).column, -1);
}

TEST(PuzzleLayoutTest, ButtonTextShrinksToFitButNeverBelowFive)
{
    EXPECT_EQ(ButtonTextSize(14, 5000, Fixed), 14);
    const int fitted = ButtonTextSize(14, 700, Fixed);
    EXPECT_LT(fitted, 14);
    // Ten pixels of the button's width stay free beside the text.
    EXPECT_LT(Fixed(QString(24, 'x') + CrosswordInstruction(), fitted), 690);
    EXPECT_EQ(ButtonTextSize(14, 50, Fixed), 5);
    // Five ends the lowering but is no minimum for the result, so a smaller starting size comes
    // back unchanged.
    EXPECT_EQ(ButtonTextSize(4, 50, Fixed), 4) << "a size below 6 is never lowered";
}

TEST(PuzzleLayoutTest, HitTestsOnEdgeLines)
{
    const Geometry g = Compute(Page(1400, 535, 11, 10, false), Fixed);
    const Edges e{g.colStart, g.rowStart, 11, g.nCols, g.nRows};
    const int left = g.colStart[0];
    const int top = int(g.rowStart[0]);
    // Edges of the grid: the left and top lines count for cell 0, the right
    // and bottom lines for the last cell.
    EXPECT_TRUE(InGrid(e, left, top));
    EXPECT_TRUE(InGrid(e, g.colStart[11], int(g.rowStart[11])));
    EXPECT_FALSE(InGrid(e, g.colStart[11] + 1, top));
    EXPECT_EQ(CellColumn(e, left), 0);
    EXPECT_EQ(CellColumn(e, left + 35), 0);
    // Cells are 36 wide, so the line at left + 36 belongs to the cell on its right; only the
    // grid's last line counts for the cell before it.
    EXPECT_EQ(CellColumn(e, left + 36), 1);
    EXPECT_EQ(CellColumn(e, g.colStart[11]), 10);
    EXPECT_EQ(CellRow(e, int(g.rowStart[11])), 10);
    // CellColumn and CellRow clamp to the nearest cell, so they cannot tell that a point lies
    // outside; InGrid answers that.
    EXPECT_EQ(CellColumn(e, left - 50), 0);
    EXPECT_EQ(CellRow(e, top + 5000), 10);

    // Clue lists: a press on the boundary of the two lists counts for the
    // down list; the header band and the line past the last are no line.
    const int y = int(g.rowStart[12]) + 3;
    EXPECT_EQ(ClueAt(e, 10, g.colStart[12], y).column, 0);
    EXPECT_EQ(ClueAt(e, 10, g.colStart[13], y).column, 1);
    EXPECT_EQ(ClueAt(e, 10, g.colStart[14], y).column, 1);
    EXPECT_EQ(ClueAt(e, 10, g.colStart[14] + 1, y).column, -1);
    EXPECT_EQ(ClueAt(e, 10, g.colStart[13], int(g.rowStart[12]) - 2).column, -1);
    EXPECT_EQ(ClueAt(e, 10, g.colStart[13], y).line, 0);
    EXPECT_EQ(ClueAt(e, 10, g.colStart[13], int(g.rowStart[21]) - 1).line, 8);
    EXPECT_EQ(ClueAt(e, 10, g.colStart[13], int(g.rowStart[22]) - 1).line, 9);
    // Unlike the grid's bottom line, the lower edge of the last clue line belongs to no line,
    // while the right edge of the down list still counts.
    EXPECT_EQ(ClueAt(e, 10, g.colStart[13], int(g.rowStart[22])).line, -1);
}

} // namespace
