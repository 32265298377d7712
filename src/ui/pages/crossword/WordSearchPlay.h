#pragma once
// Word-search play on the tables of the current puzzle (XWords) and the
// page's drag state: the marks of a drag and of a hint block, the snap of a
// drag to the eight grid directions, the find on release, and marking every
// word found or none. No widgets.

#include <functional>

namespace WordSearchPlay {

struct Cell {
    int col = -1;
    int row = -1;
    bool operator==(const Cell&) const = default;
};

// Every cell of the grid unmarked.
void ClearMarks();

// A press in the grid on cell (col, row): the start of a drag, or the
// click on a word's first letter.
void Press(int col, int row);

// A word is found either by a drag from one end to the other or by two
// clicks, the first on one end and the second on the other. The first
// click marks its letter as a drag's press does and leaves it waiting.
//
// A start letter chosen by a click waits for the click on the other end.
bool StartWaiting();
// The press of that second click: the drag and the release that follow
// end the attempt, whether or not they find a word.
void PressEnd();
// At a release: a press whose run never left its start cell (end -1 or the
// start cell itself) was the click on the first letter; the start stays
// marked and waits, and true is returned. Otherwise false: Release follows.
bool KeepStart(Cell end);
// Drops a waiting start letter and its mark.
void DropStart();

enum class Kind {
    Horizontal,
    Vertical,
    Diagonal
};
// The direction of a drag from the start cell's centre: within 22.5 degrees
// of an axis it runs along that axis, otherwise diagonally.
Kind DragKind(int dx, int dy);

// One drag step over cell (col, row), already limited to the grid: the
// marks of the run from the start cell; returns the drag's end cell, the
// last cell of the marked run (a diagonal run may end beside the pointer's
// cell, and it stops at the grid's edge).
Cell Drag(Kind kind, int col, int row);

// The release of a drag that ends on `end`: the marks cleared, and the first
// word not yet found whose ends are the start cell and `end` (either way
// round) becomes found and shows its Spanish word; the start cell is reset
// and a line selected through the hint column stays selected in the English
// column. Returns the word found, -1 for none.
int Release(Cell end);

// The 3 x 3 hint block around the first letter of word `line`, placed by two
// draws from 0..2 (column first) and kept inside the grid. A waiting start
// letter is dropped.
void ShowHint(int line, const std::function<int(int lo, int hi)>& draw);

// The selected line of the word list is one a refresh keeps: a listed line
// in one of the three columns, or none at all (after Fill or Clear).
bool ClueSelectionKept();

// Every word found (true) or none (false); marks cleared, a waiting start
// letter dropped, no clue selected.
void MarkAll(bool found);

// Every word of the list has been found (or filled).
bool AllFound();
// Some word of the list has been found (or filled): the learner has begun.
// A hint block, a waiting start letter or a selected clue alone is no work.
bool AnyFound();

} // namespace WordSearchPlay
