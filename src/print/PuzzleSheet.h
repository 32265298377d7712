#pragma once
// What a printed puzzle holds, without a printer: the widest clue, the
// grid's size on the page, and the clue tables under it or on the pages
// after it.

#include "print/PrintedLines.h"
#include "ui/pages/crossword/GridLettering.h"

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
// The grid of a page with its clues (a crossword's answer print has the
// same grid, a word search's the grid alone, FitAlone): a cell of 1 unit
// for a word search, 1.5 for a crossword; the unit from the page's height,
// lowered by tenths until the grid is narrower than the page (and never to
// nothing).
GridFit FitGrid(bool wordSearch, int gridSize, int lines, int W, int H, int textHeight10);

// A grid on a page of its own: whole-point cells as large as the page
// allows above the notice line.
GridFit FitAlone(int gridSize, int W, int H, int noticeHeight);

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

// The lettering of a grid's cells `cell` points square on the paper, none
// where they cannot hold the least sizes (GridLettering::Fit).
using CellLettering = std::function<std::optional<GridLettering::Lettering>(int cell)>;

// The pages of a puzzle print. Usually one: the grid at the top and the
// clue tables under it. Where the grid's cells there cannot hold its
// letters and numbers at their least sizes, or the clue lines cannot be
// held under it at the least type size, the grid has the first page to
// itself, as large as the page allows, and the clue tables follow on pages
// of their own, in rows that hold that size, each page's tables under
// their headings; a page too narrow for the two lists side by side prints
// the across list above the down list, each across the page (a word search
// widens its clue column instead, its answer boxes keeping the rest). An
// answer print is its grid alone on one page: a crossword's as large as in
// its puzzle print, where it stands at the same place (a paper with no
// puzzle print gives it the page), a word search's as large as the page
// allows. A paper too small for the grid or the clues at their least sizes
// has no page.
struct Pages {
    GridFit grid;
    GridLettering::Lettering lettering;
    bool ownPages = false; // the clue tables on pages of their own
    int clueSize = 0;
    // The clue tables of each page, the grid's first; none where the paper
    // is too small.
    std::vector<std::vector<PlacedTable>> clues;
};
Pages Lay(const Paper& paper, bool wordSearch, bool answers, int gridSize, int lines, const QString& widestClue,
          const CellLettering& lettering);

} // namespace PuzzleSheet
