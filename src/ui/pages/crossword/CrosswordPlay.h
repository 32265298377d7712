#pragma once
// Crossword play on the tables of the current puzzle (XWords) and the
// page's selection: typing with accent marks, the filled flags of the clues,
// the step to the next clue, and the clear, fill and check buttons. No
// widgets: the window's handlers call these and repaint as told.

#include <QString>
#include <Qt>

#include <utility>
#include <vector>

namespace CrosswordPlay {

// A cell lies inside the current grid.
bool InGrid(int col, int row);
// The selected cell lies inside the grid.
bool HasSelectedCell();

// What a key did: consumed is the key handler's answer, repaint asks for a
// repaint of the page.
struct KeyResult {
    bool consumed = false;
    bool repaint = false;
    bool operator==(const KeyResult&) const = default;
};

// One key typed on the crossword: a letter, an accented letter, an
// apostrophe or double quote (a pending accent), Backspace (8), Tab (9) or
// forward delete (127), with the modifier keys held while it was typed.
// Tab with Shift goes to the previous clue; a key with Ctrl, Alt or Meta
// held is no letter and changes nothing. A key with no cell selected is not
// taken.
//
// Backspace right after a letter (or forward delete) that moved the
// selection on, within its word or to the next clue, takes that key back:
// it empties the cell the key wrote and selects it again, as it was before
// the key, and leaves the cell moved to alone. Anything else between the
// two (another key, a click, a button) makes it an ordinary Backspace.
KeyResult TypeKey(const QString& key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// A click or a button came between the keys: the next Backspace is an
// ordinary one.
void ForgetLastKey();

// The filled flags of the across and the down word through a cell.
void CheckClueAt(int col, int row);
// The same for the selected cell.
void CheckClue();
// When every letter cell holds an entry, every cell goes into check mode.
void CheckCW();

// The selection to the first cell of the next clue: across clues in order,
// then down clues, then across again; with one list empty, round the same
// list.
void NextClue();
// The other way round: the first cell of the previous clue, from the first
// across clue to the last down clue.
void PreviousClue();
// After a letter: on to the next cell of the word, or at its last cell
// (or for Tab) to the next clue.
void StepOn(bool tab);

// The nine buttons under a crossword: 0..2 clear, 3..5 fill, 6..8 check,
// each of the letter, the word and the whole grid.
void Button(int index);

// The list line of the word through the selected cell in the typing
// direction; -1 when no cell is selected.
int SelectedWordLine();

// The cells of the word through the selected cell in the typing direction,
// first to last (column, row); none when no cell is selected.
std::vector<std::pair<int, int>> SelectedWord();

// Every letter cell of the grid holds an entry (typed or filled): the grid
// is complete and marked right or wrong.
bool Filled();
// Some letter cell holds a letter: the learner has begun the grid. A
// selected cell or clue, or an accent mark waiting for its letter, is no
// work.
bool Begun();

} // namespace CrosswordPlay
