#pragma once
// Word-search play on the tables of the current puzzle (XWords) and the
// page's drag state: the marks of a drag and of a hint block, the snap of a
// drag to the eight grid directions, the find on release, and marking every
// word found or none. No widgets.

#include <functional>

namespace WordSearchPlay {

// Every cell of the grid unmarked.
void ClearMarks();

// A press in the grid on cell (col, row): the start of a drag.
void Press(int col, int row);

enum class Kind { Horizontal, Vertical, Diagonal };
// The direction of a drag from the start cell's centre: within 22.5 degrees
// of an axis it runs along that axis, otherwise diagonally.
Kind DragKind(int dx, int dy);

struct Cell {
    int col = -1;
    int row = -1;
    bool operator==(const Cell&) const = default;
};

// One drag step over cell (col, row), already limited to the grid: the
// marks of the run from the start cell; returns the drag's end cell. A
// diagonal run stops at the grid's edge.
Cell Drag(Kind kind, int col, int row);

// The release of a drag that ends on `end`: the marks cleared, and the first
// word not yet found whose ends are the start cell and `end` (either way
// round) becomes found and shows its Spanish word; the start cell is reset
// and a line selected through the hint column stays selected in the English
// column. Returns the word found, -1 for none.
int Release(Cell end);

// The 3 x 3 hint block around the first letter of word `line`, placed by two
// draws from 0..2 (column first) and kept inside the grid.
void ShowHint(int line, const std::function<int(int lo, int hi)>& draw);

// Every word found (true) or none (false); marks cleared, no clue selected.
void MarkAll(bool found);

} // namespace WordSearchPlay
