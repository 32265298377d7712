// The table's text sizes: the table's own size, the largest whose letters
// stay off a row's grid lines; a band's forms or headers at the largest
// size, from the table's own down, at which every one fits its cell with a
// blank on either side and its letters fit the row; never below the
// smallest size to fit a width.

#include "ui/pages/conjugation/ConjFit.h"

#include "ui/shell/CellGrid.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Every character, blanks too, is as wide as the size.
int Width(int size, const QString& text) { return size * int(text.size()); }

// Widths only: every size fits a row.
const ConjFit::Measure kWidths{Width, {}, 0};

// DejaVu Sans's lines and letters at the sizes the table uses: line height,
// ascent, and the reach of its accents and descenders.
ConjFit::Ink Dejavu(int size)
{
    static const std::map<int, ConjFit::Ink> ink = {
        {7, {9, 7, 6, 0}},
        {8, {9, 7, 8, 1}},
        {9, {10, 8, 8, 1}},
        {10, {11, 9, 9, 1}},
        {11, {13, 10, 9, 1}},
        {12, {14, 11, 10, 2}},
        {13, {15, 12, 10, 2}},
        {14, {16, 13, 12, 2}},
    };
    const auto it = ink.find(size);
    return it != ink.end() ? it->second : ConjFit::Ink{size, size - 1, size - 1, 0};
}

TEST(ConjFit, SharedSizeIsTheLargestAtWhichEveryTextFits)
{
    struct Case {
        const char* name;
        int start;
        std::vector<ConjFit::Cell> cells;
        int size;
    };
    const Case cases[] = {
        {"all fit at the table's size", 14, {{"abc", 100}, {"abcdef", 200}}, 14},
        // " abcdefghij " is 12 characters: 12 x 11 = 132 fits 140, 12 x 12 does not.
        {"the widest text decides", 14, {{"abc", 100}, {" abcdefghij", 140}}, 11},
        {"each text in its own cell", 20, {{"abcdefgh", 200}, {"ab", 40}}, 10},
        {"never below the smallest size", 14, {{"abcdefghijklmnop", 100}}, ConjFit::Floor},
        {"a smaller table size is kept", 8, {{"abcdefghijklmnop", 100}}, 8},
        {"blank cells take no room", 14, {{" ", 1}, {"", 1}}, 14},
    };
    for (const Case& c : cases) EXPECT_EQ(ConjFit::SharedSize(c.start, c.cells, kWidths), c.size) << c.name;
}

// A band's forms share the size its widest form needs, whichever column
// that form stands in.
TEST(ConjFit, OneSizeForTheFormsOfABand)
{
    std::vector<ConjFit::Cell> forms;
    // "> no nos comprometamos" trimmed and padded is 22 characters.
    ConjFit::AddColumnForms(forms, QStringLiteral("negative> no te comprometas> no nos comprometamos> no se comprometa"), 22 * 12 + 5);
    ConjFit::AddColumnForms(forms, QStringLiteral("Present> me comprometo> te comprometes"), 22 * 14);
    ConjFit::AddColumnForms(forms, QStringLiteral("Imperfect> > > "), 10);
    ASSERT_EQ(forms.size(), 8u);
    EXPECT_EQ(forms[0].first, QStringLiteral(" no te comprometas"));
    EXPECT_EQ(forms[3].second, 22 * 14);
    EXPECT_EQ(ConjFit::SharedSize(14, forms, kWidths), 12);
}

// The letters of a line placed as a cell places it, against the rules
// above (pixel row 0) and below (pixel row h).
TEST(ConjFit, LettersStayOffTheGridLines)
{
    struct Case {
        int size;
        int rowHeight;
        bool fits;
    };
    const Case cases[] = {
        // Size 10: a line 11 high whose accents reach its top; the baseline
        // falls 9 below the rule, so the accents would lie on it in an 11-pixel row.
        {10, 11, false},
        {10, 12, true},
        {9, 11, true},
        {9, 10, false},
        // Size 8 reaches as high as 9 on a lower line: it needs a higher row.
        {8, 11, false},
        {8, 12, true},
        {7, 10, true},
        {14, 15, false},
        {14, 16, true},
        // Letters inside the row, but the line higher than the row.
        {11, 12, false},
    };
    for (const Case& c : cases) {
        const ConjFit::Ink ink = Dejavu(c.size);
        EXPECT_EQ(ConjFit::InkFits(ink, c.rowHeight), c.fits) << c.size << " in " << c.rowHeight;
        // Whatever fits is drawn with its letters inside the row's pixels 1 .. h - 1.
        const int baseline = CellGrid::Baseline(0, float(c.rowHeight), ink.height, ink.ascent);
        if (c.fits) {
            EXPECT_TRUE(baseline - ink.above >= 1 && baseline + ink.below <= c.rowHeight - 1);
        }
    }
    EXPECT_EQ(ConjFit::RowHeightFor(Dejavu(10)), 12);
    EXPECT_EQ(ConjFit::RowHeightFor(Dejavu(9)), 11);
}

TEST(ConjFit, TheTableAndItsBandsKeepTheirLettersInTheRows)
{
    const auto measure = [](int rowHeight) { return ConjFit::Measure{Width, Dejavu, rowHeight}; };
    // Rows 11 high: the table comes down to 9, where text 11 high filled them before.
    EXPECT_EQ(ConjFit::TableSize(14, measure(11)), 9);
    EXPECT_EQ(ConjFit::TableSize(14, measure(12)), 10);
    EXPECT_EQ(ConjFit::TableSize(14, measure(30)), 14);
    EXPECT_EQ(ConjFit::TableSize(14, measure(1)), 5);
    // However wide the cells, no size whose letters reach the rules.
    EXPECT_EQ(ConjFit::SharedSize(14, {{"ab", 1000}}, measure(13)), 11);
    // Below the smallest size for widths the letters still fit the row.
    EXPECT_EQ(ConjFit::SharedSize(14, {{"abcdefghijklmnopqrstuvwxyz", 50}}, measure(11)), 9);
}

} // namespace
