#pragma once
// The 7 x 5 letter squares of the one-question page: their letters, the
// edges that the mouse handler hit-tests and the insertion of a letter into
// the answer box's text.

#include <QString>
#include <array>

namespace LetterSquares {

constexpr int Columns = 7;
constexpr int Rows = 5;
constexpr int Height = 155; // all five rows

// The letter of the square in row 0..4 and column 0..6: a..z row by row,
// two blank squares at the end of row 3, then á é í ó ú ñ ü.
QString Letter(int row, int column);

// The squares' cell string for DrawAll (column by column).
QString Cells();

// The edges of the squares in canvas coordinates: the left edge of every
// column and the right edge of the last one, the top edge of every row and
// the bottom edge of the last one. Each column edge is computed from the
// grid's left edge exactly as the grid lines are drawn, so a click on a
// drawn line and the line itself always agree.
struct Edges {
    std::array<int, Columns + 1> col{};
    std::array<float, Rows + 1> row{};
};
Edges ComputeEdges(int left, int width, int top);

// The column (or row) a coordinate falls in, -1 outside. Every edge is
// tested in turn and the last match wins, so a click on the line between two
// squares belongs to the later one.
int HitColumn(const Edges& e, int x);
int HitRow(const Edges& e, float y);

// A text and the caret to give the box.
struct Insertion {
    QString text;
    int caret = 0;
};
// The letter goes in at selStart (a selection is not replaced); the caret
// stands after it.
Insertion Insert(const QString& text, int selStart, const QString& letter);

// A caret position limited to the text (0 .. length).
int ClampCaret(int caret, const QString& text);

} // namespace LetterSquares
