// Where the word-game pages put their cells, buttons and edges.

#include "ui/pages/wordgames/CodeWords.h"
#include "ui/pages/wordgames/WordGameLayout.h"

#include <gtest/gtest.h>

namespace L = WordGameLayout;

namespace {

// Builds the page measurements shared by the six-word tests, with stand-alone numbers so that no
// real font or widget affects the result. The expected values below are worked out from these
// fields: a changed width here, such as checkW 84 or detailsW 94, must be carried into the
// literals in the cases.
L::SixWordInput Input(int game, int w, int h, int letters = 10)
{
    L::SixWordInput in;
    in.game = game;
    in.pageW = w;
    in.pageH = h;
    in.maxLen0 = letters;
    in.maxLen1 = 200;
    in.checkW = 84, in.checkH = 20, in.clueW = 84;
    in.detailsW = 94, in.detailsH = 22;
    in.showEngW = 150, in.showEngH = 22;
    in.bn0W = 150, in.bn0H = 22, in.bn2W = 84;
    in.textH = 16;
    in.instrW = 480;
    in.nCodes = 20;
    return in;
}

} // namespace

// Three page widths pin the stretch: none, part of it, and the full 20 pixels for each of the 10
// letters.
TEST(SixWordLayout, LetterCellsStretchBy20AtMost)
{
    struct Case {
        const char* what;
        int pageW;
        int cellW;
    };
    // Ten letters start at 150 pixels, and stretching begins once the page is wider than 150 + 4 *
    // 84 + 20 = 506. The 576-pixel page is 70 over, so a cell gets (220 - 10) / 10 = 21; at 3000
    // the growth stops at 200 and a cell gets 34.
    const Case cases[] = {
        {"no room: 15 pixels a letter less the margin", 400, (150 - 10) / 10},
        {"some room", 15 * 10 + 4 * 84 + 20 + 10 * 7, (150 + 70 - 10) / 10},
        {"a very wide page", 3000, (150 + 200 - 10) / 10},
    };
    for (const Case& c : cases) {
        const L::SixWord s = L::LayOutSixWord(Input(L::Scrambled, c.pageW, 600));
        EXPECT_EQ(s.cellW, c.cellW) << c.what;
        // The edges must add up to whole cells, with no rounding remainder in the last column.
        EXPECT_EQ(s.edges.colStart[10] - s.edges.colStart[0], 10 * c.cellW) << c.what;
        EXPECT_EQ(s.sideLeft, s.boardLeft + s.letterW) << c.what;
    }
}

TEST(SixWordLayout, ATallPageGrowsTheBoardBy120AndTheGapsTo40)
{
    const L::SixWord small = L::LayOutSixWord(Input(L::Scrambled, 900, 400));
    const L::SixWord tall = L::LayOutSixWord(Input(L::Scrambled, 900, 2000));
    // A word takes two rows of checkH 20 plus 12 pixels, so six words need 312; the tall page
    // raises that to 432, or 72 a word.
    EXPECT_EQ(small.boardH, 6 * (2 * 20 + 12));
    EXPECT_EQ(tall.boardH, 6 * (2 * 20 + 12) + 120);
    EXPECT_EQ(tall.boardTop - (tall.infoTop + 25), 40);
    EXPECT_EQ(tall.bandTop - (tall.boardTop + tall.boardH), 40);
    // The rest is shared above and below.
    EXPECT_NEAR(tall.infoTop, 2000 - (tall.bandTop + tall.bandH), 2);
}

// Each game divides the height of one word, its pitch, in its own way, so the three are checked
// separately.
TEST(SixWordLayout, RowsOfEachGame)
{
    const L::SixWord sw = L::LayOutSixWord(Input(L::Scrambled, 900, 600));
    for (int i = 0; i < 6; ++i) {
        // A word's answer row (even) and source row (odd) share an edge. The 5-pixel margins lie
        // only at the top and foot of the pair, so neighbouring words stand 10 pixels apart.
        EXPECT_FLOAT_EQ(sw.edges.rowStart[2 * i + 1], sw.edges.rowEnd[2 * i]);
        EXPECT_NEAR(sw.edges.rowStart[2 * i], sw.boardTop + i * sw.pitch + 5, 0.01);
        EXPECT_NEAR(sw.edges.rowEnd[2 * i + 1], sw.boardTop + (i + 1) * sw.pitch - 5, 0.01);
    }

    const L::SixWord sl = L::LayOutSixWord(Input(L::Select, 900, 600, 7));
    // Select letters needs a whole-pixel pitch and a letter width that, less 2 pixels, divides
    // evenly among its columns. The 6 pixels between rows 5 and 6 separate the two grids.
    EXPECT_EQ(sl.pitch, double(int(sl.pitch)));
    EXPECT_FLOAT_EQ(sl.edges.rowStart[6] - sl.edges.rowEnd[5], 6.0f);
    EXPECT_EQ((sl.letterW - 2) % 7, 0);
    EXPECT_EQ(sl.edges.colStart[0], sl.boardLeft);

    const L::SixWord cw = L::LayOutSixWord(Input(L::Code, 900, 600));
    // What is left of the pitch after 22 and 5 pixels is cut into five units: three for the first
    // row, two for the second.
    const double unit = (cw.pitch - 22 - 5) / 5;
    EXPECT_NEAR(cw.wordEdges.rowEnd[0] - cw.wordEdges.rowStart[0], 3 * unit, 0.01);
    EXPECT_NEAR(cw.wordEdges.rowEnd[1] - cw.wordEdges.rowStart[1], 2 * unit, 0.01);
    // The row edge is fractional and the box position whole, so one pixel is added after
    // truncation to keep the two from overlapping.
    EXPECT_EQ(cw.showEng[0].y(), int(cw.wordEdges.rowEnd[1]) + 1) << "clear of the code row's foot";
}

TEST(SixWordLayout, ABoardWiderThanThePageGivesWay)
{
    // The side column gives way first, down to what its buttons need; then
    // the letters, down to the widest letter; five pixels stay free at each
    // side (and between the letters and the grids of code words).
    struct Case {
        const char* what;
        int game, pageW, letters, clue;
        int sideW; // expected, -1: not checked
        int cellW; // expected, -1: not checked
    };
    // At 15 pixels a letter, 27 letters ask for 405. On the 790 page the side column gets the
    // remaining 375, above its least of 262. On the 640 page only 225 would remain, so the side
    // stays at 262 and the letters share 368 - 10, giving 13 each. On the 300 page the cells stop
    // at cellMin, 12.
    const Case cases[] = {
        {"scrambled: the clue column narrows", L::Scrambled, 790, 27, 363, 790 - 10 - 405, 14},
        {"scrambled: the buttons' least, then the letters", L::Scrambled, 640, 27, 363, 3 * 84 + 10, (640 - 10 - 262 - 10) / 27},
        {"scrambled: letters never below the widest letter", L::Scrambled, 300, 27, 363, 262, 12},
        {"select: the clue column narrows", L::Select, 790, 27, 363, 790 - 10 - 407, 15},
        {"select: then the letters", L::Select, 580, 27, 363, 2 * 94 + 10, (580 - 10 - 198 - 2) / 27},
        {"code: the letters' clue area narrows", L::Code, 700, 20, 500, 3 * 84, -1},
        {"a page with room keeps the widths", L::Scrambled, 1200, 27, 363, 363 + 94, -1},
    };
    for (const Case& c : cases) {
        L::SixWordInput in = Input(c.game, c.pageW, 600, c.letters);
        in.maxLen1 = c.clue;
        in.cellMin = 12;
        const L::SixWord s = L::LayOutSixWord(in);
        if (c.sideW >= 0) {
            EXPECT_EQ(s.sideW, c.sideW) << c.what;
        }
        if (c.cellW >= 0) {
            EXPECT_EQ(s.cellW, c.cellW) << c.what;
        }
        // Code words leave a gap before the side column, so its right edge is counted from
        // sideLeft and not from the end of the letters.
        const int right = c.game == L::Code ? s.sideLeft + s.sideW : s.boardLeft + s.letterW + s.sideW;
        // The 300-pixel page is left out: 27 cells of 12 pixels already take 324, so that board
        // can't fit.
        if (c.pageW >= 420) {
            EXPECT_GE(s.boardLeft, 5) << c.what;
            EXPECT_LE(right, c.pageW - 5) << c.what;
            EXPECT_GE(s.edges.colStart[0], 0) << c.what;
            // The entry after the last column is that column's right edge. It is read from
            // wordEdges because for code words edges describes the alphabet.
            EXPECT_LE(s.wordEdges.colStart[c.letters], s.boardLeft + s.letterW) << c.what;
            EXPECT_LE(s.details[0].x() + 94, right) << c.what;
        }
    }
}

// Columns use one entry more than their count, for the last right edge, so 8 letters fill entries
// 0 to 8. Rows have a separate rowEnd, so 12 rows fill only 0 to 11.
TEST(SixWordLayout, UnusedEdgesAreMinusOne)
{
    const L::SixWord s = L::LayOutSixWord(Input(L::Scrambled, 900, 600, 8));
    for (int k = 9; k <= 30; ++k) EXPECT_EQ(s.edges.colStart[k], -1) << k;
    for (int k = 12; k <= 30; ++k) EXPECT_EQ(s.edges.rowStart[k], -1.0f) << k;
    EXPECT_EQ(s.edges.nCols, 8);
    EXPECT_EQ(s.edges.nRows, 12);
}

// Four letters would need little room, so here the clue's 500 pixels plus the 94 of the details
// button set the width of the letter area.
TEST(SixWordLayout, ALongClueWidensTheCodeWordsLetterArea)
{
    L::SixWordInput in = Input(L::Code, 900, 600, 4);
    in.maxLen1 = 500;
    const L::SixWord s = L::LayOutSixWord(in);
    EXPECT_EQ(s.letterW, 500 + 94);
    EXPECT_EQ(s.engBox[0].width(), 500 + 94 - 10);
    EXPECT_EQ(s.details[0].x() + 94, s.wordEdges.colStart[0] + s.letterW - 10);
    EXPECT_EQ(s.edges.colStart[0], s.sideLeft) << "the alphabet's edges replace the words'";
}

TEST(SixWordLayout, TheLegendFitsEveryCodeCount)
{
    for (int codes : {1, 2, 9, 30, 31, 33}) {
        L::SixWordInput in = Input(L::Code, 1000, 700);
        in.nCodes = codes;
        const L::SixWord s = L::LayOutSixWord(in);
        // Rows are rounded up: 9 codes in two pairs take 5 rows, 31 codes in three pairs take 11.
        const int R = codes <= 30 ? (codes + 1) / 2 : (codes + 2) / 3;
        // These stop the test on failure because R and the pair count serve as indexes into the
        // edges below.
        ASSERT_EQ(s.legend.rows, R);
        ASSERT_EQ(s.legend.pairs, codes <= 30 ? 2 : 3);
        // The legend's edges share the arrays with the alphabet's, starting at entry 10. Its last
        // column edge must meet the alphabet's right edge, entry 6.
        EXPECT_EQ(s.edges.colStart[10 + s.legend.pairs], s.edges.colStart[6]) << codes;
        EXPECT_NEAR(s.edges.rowStart[10 + R], s.legend.legendTop + s.legend.legendH, 0.01) << codes;
        for (int i = 1; i <= R; ++i) EXPECT_GT(s.edges.rowStart[10 + i], s.edges.rowStart[9 + i]) << codes;
        EXPECT_LT(s.edges.rowStart[5], s.legend.legendTop) << "the alphabet stands above the legend";
        if (codes <= 30) {
            EXPECT_EQ(s.edges.colStart[11], int(s.edges.colStart[1] + 4 + (s.edges.colStart[6] - s.edges.colStart[1]) / 2.0));
        }
    }
}

// The boards others read (help keeps them in view) hold every cell the
// page's own click tests find, each on its own board: select letters' two
// grids, code words' alphabet and legend for any count of codes, and the
// rows of match words.
TEST(Boards, HoldEveryCellThePagesClickTestsFind)
{
    using WordGameRules::HitColumn;
    using WordGameRules::HitRow;
    const auto middle = [](double a, double b) { return int((a + b) / 2); };

    const L::Edges sl = L::LayOutSixWord(Input(L::Select, 900, 600, 7)).edges;
    ASSERT_EQ(L::LetterColumns(sl), 7);
    EXPECT_FALSE(L::SelectAnswerGrid(sl).intersects(L::SelectLetterGrid(sl)));
    // The loops run one step past the grid on each side, so the cells just outside must be refused
    // too.
    for (int r = -1; r <= 12; ++r)
        for (int c = -1; c <= 7; ++c) {
            const bool cell = r >= 0 && r < 12 && c >= 0 && c < 7;
            ASSERT_EQ(L::IsSelectCell(sl, r, c), cell) << r << "," << c;
            if (!cell) continue;
            // The middle of each cell is sent back through the page's hit tests, which must return
            // the same row and column.
            const QPoint p(middle(sl.colStart[c], sl.colStart[c + 1]), middle(sl.rowStart[r], sl.rowEnd[r]));
            EXPECT_EQ(HitRow(sl.rowStart, sl.rowEnd, 0, 11, p.y()), r);
            EXPECT_EQ(HitColumn(sl.colStart, sl.nCols, p.x()), c);
            const QRect grid = r < L::SelectGridRows ? L::SelectAnswerGrid(sl) : L::SelectLetterGrid(sl);
            EXPECT_TRUE(grid.contains(p)) << r << "," << c;
        }

    // 9 leaves the last legend row half used, 30 is the largest count in two pairs and 31 the
    // smallest in three.
    for (int codes : {9, 30, 31}) {
        L::SixWordInput in = Input(L::Code, 1000, 700);
        in.nCodes = codes;
        const L::Edges cw = L::LayOutSixWord(in).edges;
        const QRect alphabet = L::CodeAlphabet(cw), legend = L::CodeLegend(cw, codes);
        ASSERT_FALSE(legend.isNull()) << codes;
        EXPECT_FALSE(alphabet.intersects(legend)) << codes;
        // The sweep starts 5 pixels outside and crosses the alphabet, the gap and the legend. Only
        // one direction is checked: a hit must lie inside its board, but a point inside a board
        // need not be a hit.
        for (int y = int(alphabet.top()) - 5; y <= legend.bottom() + 5; y += 3)
            for (int x = alphabet.left() - 5; x <= alphabet.right() + 5; x += 3) {
                const CodeWords::Target t = CodeWords::HitTest(cw.colStart, cw.rowStart, codes, x, y);
                if (t.kind == CodeWords::Target::Alphabet) {
                    EXPECT_TRUE(L::IsAlphabetCell(t.row, t.col)) << t.row << "," << t.col;
                    EXPECT_TRUE(alphabet.contains(x, y)) << codes << " codes, " << x << "," << y;
                }
                if (t.kind == CodeWords::Target::Code) {
                    EXPECT_TRUE(legend.contains(x, y)) << codes << " codes";
                }
            }
    }
    EXPECT_TRUE(L::CodeLegend(L::LayOutSixWord(Input(L::Code, 1000, 700)).edges, 0).isNull()) << "no codes";

    L::MatchInput in;
    in.pageW = 900, in.pageH = 600, in.englishW = 200, in.wordW = 150, in.rows = 16;
    const L::Edges mw = L::LayOutMatch(in).edges;
    ASSERT_EQ(L::MatchRows(mw), 16);
    for (int r = -1; r <= 16; ++r)
        for (int c = -1; c <= 3; ++c) {
            const bool cell = r >= 0 && r < 16 && c >= 0 && c <= 2;
            ASSERT_EQ(L::IsMatchCell(mw, r, c), cell) << r << "," << c;
            if (cell) {
                // Match columns have their own right edges, while a row ends where the next
                // begins; row 15 therefore needs entry 16.
                EXPECT_TRUE(L::MatchBoard(mw).contains(middle(mw.colStart[c], mw.colEnd[c]),
                                                       middle(mw.rowStart[r], mw.rowStart[r + 1])));
            }
        }
}

TEST(SixWordLayout, ButtonsAndTheInstructionsAreCentredTogether)
{
    for (int h : {22, 40}) {
        const L::Band b = L::ButtonBand(1000, 500, 480, 150, h, 84, true, 16);
        // QRect::right() is the last pixel inside the box, so 1 is added before the 12-pixel gap.
        EXPECT_EQ(b.button[0].x(), b.box.right() + 1 + 12);
        EXPECT_EQ(b.button[2].x(), b.button[0].x() + 150 + 12);
        const int left = b.box.left(), right = 1000 - (b.button[2].x() + 84);
        EXPECT_NEAR(left, right, 1);
        // The box is as high as both stacked buttons with their gap: 40 + 12 + 40 = 92 for the
        // higher ones.
        EXPECT_EQ(b.box.height(), b.button[1].y() + h - b.button[0].y());
        if (h > 36) {
            EXPECT_EQ(b.button[1].y() - (b.button[0].y() + h), 12);
        }
    }
    // Without the third button the right margin is counted from the first, so the group is centred
    // on what is shown.
    const L::Band one = L::ButtonBand(1000, 500, 480, 150, 22, 84, false, 16);
    EXPECT_NEAR(one.box.left(), 1000 - (one.button[0].x() + 150), 1);
}

TEST(DetailsRow, BoxesFillThePageAndGrowBy200AtMost)
{
    const L::InfoBoxes wide = L::DetailsRow(3000, {100, 100, 100});
    for (int w : wide.width) EXPECT_EQ(w, 300);
    // Three boxes of 100 fill this page exactly, so nothing grows and the row starts at the left
    // edge.
    const L::InfoBoxes tight = L::DetailsRow(300, {100, 100, 100});
    EXPECT_EQ(tight.width[0], 100);
    EXPECT_EQ(tight.left[0], 0);
}

TEST(MatchLayout, ColumnsAndRowsGrowIntoSpareRoom)
{
    L::MatchInput in;
    in.pageW = 1200, in.pageH = 1000, in.englishW = 200, in.wordW = 150;
    in.bn0H = 22, in.instrW = 450;
    const L::MatchPage m = L::LayOutMatch(in);
    EXPECT_EQ(m.englishW, 300);
    EXPECT_EQ(m.answerW, 250);
    // The English and answer columns touch; the gap lies between the answers and the Spanish
    // words.
    EXPECT_EQ(m.edges.colStart[2] - m.edges.colEnd[1], 20);
    EXPECT_EQ(m.edges.colEnd[0], m.edges.colStart[1]);
    EXPECT_NEAR(m.edges.colStart[0], 1200 - m.edges.colEnd[2], 1);
    EXPECT_DOUBLE_EQ(m.rowH, 30);
    EXPECT_FLOAT_EQ(m.edges.rowStart[16], float(m.boardTop + m.boardH));
    EXPECT_EQ(m.edges.rowStart[17], -1.0f);
    EXPECT_EQ(m.edges.colStart[3], -1);

    // The words need 200 + 2 * 150 = 500 of 520 pixels, so the columns keep their widths and the
    // gap shrinks instead.
    in.pageW = 520, in.pageH = 300;
    const L::MatchPage small = L::LayOutMatch(in);
    EXPECT_EQ(small.englishW, 200);
    EXPECT_DOUBLE_EQ(small.rowH, 20);
    EXPECT_LT(small.edges.colStart[2] - small.edges.colEnd[1], 10);
}

TEST(MatchLayout, ColumnsWiderThanThePageGiveWay)
{
    // The answer and Spanish columns down to their words, then the English
    // column; the block stays on the page, five pixels from each side.
    struct Case {
        const char* what;
        int pageW, wordMinW;
        int englishW, answerW;
    };
    // The three columns share 790 - 16 = 774 pixels. With English at 364 the others get 205, still
    // above their least of 200. With a least of 215 they need 430, which leaves English 344.
    const Case cases[] = {
        {"the answers lose their margins", 790, 200, 364, (790 - 16 - 364) / 2},
        {"then the English column narrows", 790, 215, 790 - 16 - 2 * 215, 215},
    };
    for (const Case& c : cases) {
        L::MatchInput in;
        in.pageW = c.pageW, in.pageH = 578, in.englishW = 364, in.wordW = 240, in.wordMinW = c.wordMinW;
        in.bn0H = 22, in.instrW = 450;
        const L::MatchPage m = L::LayOutMatch(in);
        EXPECT_EQ(m.englishW, c.englishW) << c.what;
        EXPECT_EQ(m.answerW, c.answerW) << c.what;
        EXPECT_EQ(m.spanishW, m.answerW) << c.what;
        EXPECT_GE(m.edges.colStart[0], 5) << c.what;
        EXPECT_LE(m.edges.colEnd[2], c.pageW - 5) << c.what;
        EXPECT_GT(m.edges.colStart[2], m.edges.colEnd[1]) << c.what;
    }
}

// Text higher than usual must raise the rows and the details row, and the board must start below
// that row's full 33 pixels.
TEST(MatchLayout, RowsAndDetailsRowAreAsHighAsTheirText)
{
    L::MatchInput in;
    in.pageW = 1900, in.pageH = 1080, in.englishW = 300, in.wordW = 200, in.bn0H = 31, in.instrW = 600;
    in.rowMin = 31, in.infoH = 33;
    const L::MatchPage m = L::LayOutMatch(in);
    EXPECT_GE(m.rowH, 31);
    EXPECT_EQ(m.infoH, 33);
    EXPECT_GE(m.boardTop - m.infoTop, 33);
}
