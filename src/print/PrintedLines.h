#pragma once
// Printed lines of text and the rules round them: the least type size a
// print uses, the white every line keeps between its letters and the rules
// above and below it, and the rows that hold such a line, measured in the
// printer's own fonts.

#include <QString>
#include <functional>

class QPaintDevice;

namespace PrintedLines {

// No printed text is smaller than 6.5 points. The surface draws whole
// sizes, so 7 is the least size a fitting step settles on; a paper that
// cannot hold it holds fewer verbs or lines a page instead.
constexpr int LeastSize = 7;

// The white, in points, between a printed line's letters (the tops of its
// capitals, ascenders and accents, the feet of its tails) and the rules
// above and below it.
constexpr double Clearance = 1.0;

// How far the letters of the printed texts reach above and below their
// baseline at a size, in points: the accented small letters, capitals,
// ascenders and brackets up, the tails down.
struct Reach {
    double up = 0, down = 0;
};
Reach LetterReach(int size, bool bold);

// Whether `rows` table rows over (top, height) hold a line at `size`,
// plain and bold, on a printer: in every row the table painter's line fits
// and its letters keep the clearance to the rules above and below.
bool RowsHold(const QPaintDevice* printer, int size, int top, int height, int rows);
// The same for one row `height` high, and the least such height (every
// taller row holds the line too).
bool RowHolds(const QPaintDevice* printer, int size, int height);
int LeastRow(const QPaintDevice* printer, int size);

// The page a worksheet or a puzzle is laid out on, and its fonts: the
// printable width and height, the notice line's text height (size 10),
// whether `rows` table rows over (top, height) hold a line at `size` with
// its clearance, and the width of a text at a size.
struct Paper {
    int W = 0, H = 0;
    int noticeHeight = 0;
    std::function<bool(int size, int top, int height, int rows)> holds;
    std::function<int(const QString& text, int size)> width;
};
// The least one-row height, from `from` up, that holds a line at `size` on
// the paper.
int LeastRow(const Paper& paper, int size, int from = 1);

} // namespace PrintedLines
