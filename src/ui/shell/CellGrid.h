#pragma once
// Drawing a table of equal cells from one cell string, and titled boxes.
// The main window's DrawAll and DrawBox hand their window state to these.

#include "ui/shell/Graphics.h"

#include <QString>
#include <functional>

namespace CellGrid {

// The colour argument that asks for striped rows: white on even cell
// indexes, the stripe colour on odd ones. This colour itself is never drawn.
constexpr Color Striped = 0xFF30D9;
// The stripe colour: the odd rows of a striped grid, and the odd answer boxes
// of the translation grid, which the grid's rows line up with.
constexpr Color StripeColor = 0xD1FDFE;

struct Context {
    // The word-game "+" (available, black) and "-" (used, grey) prefixes are
    // read; otherwise a leading "+" or "-" is ordinary text and "++" bolds.
    bool gamePrefixes = false;
    // Fill of cell i when the colour argument is 0.
    std::function<Color(int cell)> cellColor;
    // Fill of the odd cells of a striped grid: a constant, not read from an
    // answer box, so that a grid on a page of its own never waits for the
    // translation grid's boxes.
    Color stripe = StripeColor;
    // Called for each cell marked with a tick ("**").
    std::function<void(int cell)> onTick;
};

// Draws the cells of `cells` (texts joined by ">", column by column) in a
// grid of cols x rows equal cells at (left, top), width x height: fills the
// cells that have a text, rules the grid, then writes each text centred (or,
// with leftAlign non-zero, from one x for the whole grid), moved right by
// offset, on the baseline TextBaseline gives its row. Markup: "++" bold,
// "**" digit and small tick, "##" digit and small cross, and the word-game
// prefixes (see Context). The font and text size are the caller's.
void Draw(Graphics& g, const Context& ctx, int leftAlign, int offset, const QString& cells,
          Color colour, int cols, int rows, int top, int left, int height, int width);

// The baseline of a text line in a cell `height` high whose top rule lies
// at cellTop: the line (ascent and descent) centred in the cell below its
// top rule.
int Baseline(double cellTop, float height, double textHeight, double ascent);

// Where Draw puts a grid's rows, for callers that fit a text size to the
// grid: the y of the rule above row r of `rows` rows over (top, height)
// (r = rows gives the bottom rule), and the baseline of the text Draw
// writes in row r at the surface's current size and weight.
int RuleY(int top, int height, int rows, int r);
int TextBaseline(Graphics& g, int top, int height, int rows, int r);
// The same for a line of this height and ascent (a printer's own, on
// paper).
int TextBaseline(double line, double ascent, int top, int height, int rows, int r);

// A rounded box (corners 20) at (x, y), w x h: filled with `fill` unless it
// is 0; with a title, a pale band titleHeight high with the title centred
// and a separator line below; then the frame in `border`, which stays the
// drawing colour.
void Box(Graphics& g, int x, int y, int w, int h, Color border, Color fill, const QString& title,
         int titleHeight);

} // namespace CellGrid
