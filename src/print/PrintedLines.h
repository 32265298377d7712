#pragma once
// Printed lines of text and the rules round them: the least type size a
// print uses, the white every line keeps between its letters and the rules
// above and below it, and the rows that hold such a line, measured in the
// printer's own fonts.

#include "ui/shell/Graphics.h"

#include <algorithm>

class QPaintDevice;

namespace PrintedLines {

// No printed text is smaller than 6.5 points. The surface draws whole
// sizes, so 7 is the least size a fitting step settles on; a paper that
// cannot hold it holds fewer verbs or lines a page instead.
constexpr double LeastType = 6.5;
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

// The white above a line's letters and below them.
struct Gaps {
    double above = 0, below = 0;
    double Least() const { return std::min(above, below); }
};
// The least of each, in the surface's size and weight, over the lines the
// table painter writes in `rows` rows over (top, height).
Gaps RowGaps(Graphics& g, int top, int height, int rows);
// The same for a line whose baseline is at y between a rule at ruleAbove
// (a point thick, below that y) and one at ruleBelow.
Gaps LineGaps(Graphics& g, int baseline, int ruleAbove, int ruleBelow);

// Whether a table row `height` high holds a line at `size`, plain and bold,
// on a printer: the table painter's line fits in it and keeps the
// clearance to both rules.
bool RowHolds(const QPaintDevice* printer, int size, int height);
// The least row height that does (every taller row does too).
int LeastRow(const QPaintDevice* printer, int size);

} // namespace PrintedLines
