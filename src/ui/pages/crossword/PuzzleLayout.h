#pragma once
// The puzzle page's geometry as plain arithmetic: the fitted button text
// size, the four bands, the grid square, the clue columns and the hit-test
// edges of cells, clue columns and clue lines. Text widths come from a
// measuring function, so the layout is computed (and tested) without
// widgets. Every fraction becomes a pixel by truncation.

#include <QString>
#include <array>
#include <functional>

namespace PuzzleLayout {

// Width in pixels of a text at a text size.
using Measure = std::function<int(const QString& text, int size)>;
// The least height of a table cell that holds a line of text at a size.
using CellHeight = std::function<int(int size)>;

// The crossword's instruction line, also the sample the button text is
// fitted to.
QString CrosswordInstruction();
QString WordSearchInstruction();

// The button text size: the main text size, lowered by one while the
// instruction sample does not fit in pagesWidth - 10 and the size is 6 or
// more.
int ButtonTextSize(int mainFont, int pagesWidth, const Measure& width);

struct Input {
    int pagesWidth = 0;
    int pagesHeight = 0;
    int headHeight = 20;
    int buttonHeight = 0; // height of the "Change options" button
    int mainFont = 14;
    int gridSize = 1; // cells a side
    int clueLines = 0;
    bool wordSearch = false;
    std::array<QString, 2> maxText;
};

struct Geometry {
    std::array<int, 5> top{}; // bands 1..4
    std::array<int, 5> height{};
    std::array<int, 6> left{}; // columns 1..5
    std::array<int, 6> width{};
    int clueFont = 14;
    std::array<int, 51> colStart{};
    std::array<float, 61> rowStart{};
    int nCols = 0;
    int nRows = 0;
};

// Bands, grid square, clue columns and hit-test edges for one puzzle and
// one page size. The cell is even and at least 2 pixels; the clue font
// stops at 5; a list of no lines gives no line edges past its top. With a
// cellHeight the clue font is also lowered until a clue line holds it.
Geometry Compute(const Input& in, const Measure& width, const CellHeight& cellHeight = {});

// --- Hit tests on the stored edges ----------------------------------------------
struct Edges {
    const std::array<int, 51>& col;
    const std::array<float, 61>& row;
    int n;     // grid side in cells
    int nCols; // last column edge in use
    int nRows; // last row edge in use
};

// A press inside the grid square, its edge lines included.
bool InGrid(const Edges& e, int x, int y);
// The cell column or row under a pixel, limited to 0..n-1 (a press on the
// right or bottom edge line counts for the last cell; a point outside the
// grid for the nearest edge cell).
int CellColumn(const Edges& e, int x);
int CellRow(const Edges& e, int y);

struct ClueHit {
    int column = -1; // 0.. from the first clue column; -1 outside the lists
    int line = -1;   // 0..lines-1; -1 past the last line
};
// A press in the clue lists: the column (a press on the boundary of two
// counts for the right-hand one) and the line.
ClueHit ClueAt(const Edges& e, int lines, int x, int y);

} // namespace PuzzleLayout
