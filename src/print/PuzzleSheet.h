#pragma once
// What a printed puzzle holds, without a printer: the widest clue, the
// grid's size on the page, and the clue tables under it.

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
// Word search: the clues and a column of empty answer boxes.
std::vector<ClueTable> ClueTables(bool wordSearch, int lines);

} // namespace PuzzleSheet
