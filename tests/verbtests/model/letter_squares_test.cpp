#include "ui/pages/verbtests/LetterSquares.h"

#include <gtest/gtest.h>

namespace {

TEST(LetterSquares, LettersAndCellString)
{
    EXPECT_EQ(LetterSquares::Cells(),
              QStringLiteral("a>h>o>v>á>b>i>p>w>é>c>j>q>x>í>d>k>r>y>ó>e>l>s>z>ú>f>m>t> >ñ>g>n>u> >ü"));
    EXPECT_EQ(LetterSquares::Letter(0, 0), QStringLiteral("a"));
    EXPECT_EQ(LetterSquares::Letter(1, 6), QStringLiteral("n"));
    EXPECT_EQ(LetterSquares::Letter(3, 4), QStringLiteral("z"));
    EXPECT_EQ(LetterSquares::Letter(3, 5), QStringLiteral(" "));
    EXPECT_EQ(LetterSquares::Letter(3, 6), QStringLiteral(" "));
    EXPECT_EQ(LetterSquares::Letter(4, 0), QStringLiteral("á"));
    EXPECT_EQ(LetterSquares::Letter(4, 5), QStringLiteral("ñ"));
    EXPECT_EQ(LetterSquares::Letter(4, 6), QStringLiteral("ü"));
    EXPECT_TRUE(LetterSquares::Letter(5, 0).isEmpty());
    EXPECT_TRUE(LetterSquares::Letter(0, 7).isEmpty());
}

// The grid painter draws the vertical line of column i at
// trunc(left + i * float(width / 7)) and the last one at left + width.
int DrawnLine(int left, int width, int i)
{
    if (i == 7) return left + width;
    const float w = float(double(width) / 7);
    return int(left + i * double(w));
}

TEST(LetterSquares, EdgesFallOnTheDrawnLines)
{
    // Right-column widths from the narrowest window to the widest layout,
    // at several left edges: every edge is the drawn line, so no column
    // drifts from its square.
    for (int width = 240; width <= 440; ++width)
        for (int left : {27, 533, 1001}) {
            const auto e = LetterSquares::ComputeEdges(left, width, 100);
            for (int i = 0; i <= 7; ++i) ASSERT_EQ(e.col[i], DrawnLine(left, width, i)) << width << " " << i;
        }
    const auto e = LetterSquares::ComputeEdges(10, 240, 100);
    for (int j = 0; j <= 5; ++j) EXPECT_FLOAT_EQ(e.row[j], 100.0f + 31.0f * j);
}

TEST(LetterSquares, HitTest)
{
    const auto e = LetterSquares::ComputeEdges(500, 240, 200);
    struct Case {
        int x;
        float y;
        int col, row;
    };
    const std::vector<Case> cases = {
        {e.col[0], e.row[0], 0, 0},
        {e.col[3], 210, 3, 0}, // on the line between columns 2 and 3
        {e.col[3] - 1, 210, 2, 0},
        {e.col[7], e.row[5], 6, 4}, // the far corner still counts
        {e.col[0] - 1, 210, -1, 0},
        {e.col[7] + 1, 210, -1, 0},
        {520, e.row[0] - 1, 0, -1}, // the title band above
        {520, e.row[5] + 1, 0, -1}, // the legend below
        {520, e.row[1], 0, 1},      // on a row line: the lower row
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LetterSquares::HitColumn(e, c.x), c.col) << c.x;
        EXPECT_EQ(LetterSquares::HitRow(e, c.y), c.row) << c.y;
    }
}

TEST(LetterSquares, Insertion)
{
    struct Case {
        QString text;
        int sel;
        QString letter;
        QString result;
        int caret;
    };
    const std::vector<Case> cases = {
        {"", 0, "á", "á", 1},
        {"abcde", 2, "n", "abncde", 3},
        {"ab", 1, " ", "a b", 2},
        {"abc", 3, "ü", "abcü", 4},
        {"abc", 9, "x", "abcx", 4}, // a stale caret past the end
        {"abc", -2, "x", "xabc", 1},
    };
    for (const auto& c : cases) {
        const auto r = LetterSquares::Insert(c.text, c.sel, c.letter);
        EXPECT_EQ(r.text, c.result) << c.text.toStdString();
        EXPECT_EQ(r.caret, c.caret) << c.text.toStdString();
        EXPECT_LE(r.caret, r.text.size());
    }
    EXPECT_EQ(LetterSquares::ClampCaret(5, "ab"), 2);
    EXPECT_EQ(LetterSquares::ClampCaret(-1, "ab"), 0);
    EXPECT_EQ(LetterSquares::ClampCaret(1, "ab"), 1);
}

} // namespace
