// The table's text sizes: a column's texts or a band's headers at the
// largest size, from the table's own down, at which every one fits its
// cell with a blank on either side; never below the smallest size.

#include "ui/pages/conjugation/ConjFit.h"

#include <gtest/gtest.h>

namespace {

// Every character, blanks too, is as wide as the size.
int Width(int size, const QString& text) { return size * int(text.size()); }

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
    for (const Case& c : cases) EXPECT_EQ(ConjFit::SharedSize(c.start, c.cells, Width), c.size) << c.name;
}

TEST(ConjFit, ColumnSizeTakesEveryCellOfAColumnString)
{
    // "> no nos comprometamos" trimmed and padded is 22 characters.
    const QString column = QStringLiteral("> no te comprometas> no nos comprometamos> no se comprometa");
    EXPECT_EQ(ConjFit::ColumnSize(14, 22 * 14, column, Width), 14);
    EXPECT_EQ(ConjFit::ColumnSize(14, 22 * 12 + 5, column, Width), 12);
    EXPECT_EQ(ConjFit::ColumnSize(14, 22 * 14, QStringLiteral("> > > "), Width), 14);
}

} // namespace
