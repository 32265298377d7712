#pragma once
// Select letters: the six words stand in a top grid of equal rows; the
// bottom grid holds each column's letters in random order. A letter is
// selected in either grid and placed by a click in the same column; letters
// never leave their column. A full top grid is checked at once.

#include "ui/pages/wordgames/WordGameRules.h"

namespace SelectLetters {

using WordGameRules::Answers;
using WordGameRules::Outcome;

// Top-grid cell (r, c) takes no letter: its answer character is "=" or it
// lies past the answer's end.
bool Blank(const Answers& a, int r, int c);
// Every non-blank top-grid cell holds its answer character.
bool Solved(const GameBoards& b, const Answers& a);
// No non-blank top-grid cell is empty.
bool Full(const GameBoards& b, const Answers& a);
// Some top-grid cell holds a letter: the learner has begun the game.
// Letters only ever move within their column, so a bottom grid with every
// letter still in it has lost nothing.
bool Begun(const GameBoards& b, const Answers& a);

// A press on click row `row` (0..5 top grid, 6..11 bottom grid) and column
// `col`; -1 for a press that met no row or column.
Outcome Press(GameBoards& b, const Answers& a, int row, int col);

} // namespace SelectLetters
