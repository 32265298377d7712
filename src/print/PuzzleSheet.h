#pragma once
// What a printed puzzle holds, without a printer: the widest clue, the
// grid's size on the page, and the clue tables under it or on the pages
// after it.

#include "print/PrintedLines.h"

#include <QString>
#include <functional>
#include <vector>

namespace PuzzleSheet {

// The text of the widest clue of the current puzzle's clue lines (across
// then down on each line; word searches have one list). Empty when no line
// holds a clue.
QString WidestClue(bool wordSearch, int lines, const std::function<int(const QString&)>& width);

struct GridFit {
    float scale = 1; // a cell is scale units
    float unit = 0;  // the page's height unit
    int cell = 0;    // K
    int side = 0;    // G, the grid's side
    int left = 0;    // x of the grid, centred
};
// The grid's scale: 10 for the answers of a word search, 1 for its puzzle,
// 1.5 for a crossword; the unit from the page's height, lowered by tenths
// until the grid is narrower than the page (and never to nothing).
GridFit FitGrid(bool wordSearch, bool answers, int gridSize, int lines, int W, int H, int textHeight10);

// One clue column: a table of one column between two of the five edges.
struct ClueTable {
    int fromEdge = 0, toEdge = 0;
    QString cells; // heading, then one cell per line, each followed by ">"
};
// Crossword: across numbers, across clues, down numbers, down clues.
// Word search: the clues and a column of empty answer boxes. Lines from
// `from` up to `to`.
std::vector<ClueTable> ClueTables(bool wordSearch, int from, int to);
std::vector<ClueTable> ClueTables(bool wordSearch, int lines);

// The paper a puzzle is printed on, and its fonts.
using Paper = PrintedLines::Paper;

// A clue table on a page: white framed cells of one column.
struct PlacedTable {
    QString cells;
    int left = 0, width = 0, top = 0, height = 0, rows = 1;
};

// The pages of a puzzle print. Usually one: the grid at the top and the
// clue tables under it. Where the clue lines cannot be held there at the
// least type size, the grid has the first page to itself, as large as the
// page allows, and the clue tables follow on pages of their own, in rows
// that hold that size, each page's tables under their headings; a page too
// narrow for the two lists side by side prints the across list above the
// down list, each across the page (a word search widens its clue column
// instead, its answer boxes keeping the rest). The answer print of a
// crossword keeps the puzzle print's grid.
struct Pages {
    GridFit grid;
    bool ownPages = false; // the clue tables on pages of their own
    int clueSize = 0;
    std::vector<std::vector<PlacedTable>> clues; // the clue tables of each page, the grid's first
};
Pages Lay(const Paper& paper, bool wordSearch, bool answers, int gridSize, int lines, const QString& widestClue);

} // namespace PuzzleSheet
