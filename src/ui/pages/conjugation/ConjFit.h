#pragma once
// Text sizes of the conjugation table. The forms of one band share one size:
// the largest, up to the table's, at which the band's widest form fits its
// cell with a blank on either side; the headers of one band share one size
// too. At every size the letters of a line, accents and descenders
// included, stay inside their row, off the grid lines; and nothing is made
// smaller to fit a cell's width than the smallest size a learner reads with
// ease.

#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

namespace ConjFit {

// The smallest text size of the table, and of the "Print options" caption.
constexpr int Floor = 10;

// The width of a text at a text size.
using WidthAt = std::function<int(int size, const QString& text)>;

// A text size's line and letters: the line's height and ascent, and how
// many pixel rows the table's tallest letters (accented ones) reach above
// the baseline and its deepest ones (descenders) reach below it.
struct Ink {
    int height = 0;
    int ascent = 0;
    int above = 0;
    int below = 0;
};
using InkAt = std::function<Ink(int size)>;

// A line is no higher than a row rowHeight high, and its letters, drawn as
// the table's cells draw them (the line centred below the row's top rule),
// cover neither the row's top rule nor the next row's.
bool InkFits(const Ink& ink, int rowHeight);

// The lowest row that keeps such letters off its rules.
int RowHeightFor(const Ink& ink);

// How a band's texts are measured, and the height of its rows.
struct Measure {
    WidthAt width;
    InkAt ink; // empty: every size fits a row
    int rowHeight = 0;
};

// A text and the width of the cell it stands in.
using Cell = std::pair<QString, int>;

// The table's text size: the largest from start down (not below 5) whose
// letters fit a row.
int TableSize(int start, const Measure& m);

// The largest size from start down whose letters fit a row and at which
// every text, trimmed and with one blank on each side, is no wider than
// its cell; below Floor (or start, when smaller) widths no longer count.
int SharedSize(int start, const std::vector<Cell>& cells, const Measure& m);

// The forms of a column string ("header> form> form..."), each in a cell
// `width` wide, added to cells.
void AddColumnForms(std::vector<Cell>& cells, const QString& column, int width);

} // namespace ConjFit
