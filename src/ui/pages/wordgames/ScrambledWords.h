#pragma once
// Scrambled words: each word's letters shuffled in its source row; a click on
// a letter places it in the first free answer cell, a click on a placed
// letter sends it back, and the per-word Clue, Fill and Check buttons help.
// Blank cells (a space of a compound form, "+=" in the source row) take no
// letter from clicks.

#include "ui/pages/wordgames/WordGameRules.h"

#include <functional>

namespace ScrambledWords {

using WordGameRules::Answers;
using WordGameRules::Outcome;

// Cells of word w: its answer's length, as far as the board holds it.
int Cells(const Answers& a, int w);
// Position i of word w is a blank cell while its source cell is "+=".
bool Blank(const GameBoards& b, int w, int i);
// Every non-blank cell holds its answer character.
bool Solved(const GameBoards& b, const Answers& a, int w);
// No non-blank cell is empty.
bool Full(const GameBoards& b, const Answers& a, int w);
// Some answer cell of words 0..words - 1 holds a letter: the learner has
// begun the game.
bool Begun(const GameBoards& b, const Answers& a, int words);

// A click on click row `row` (2w answer row, 2w + 1 source row of word w)
// and letter column `col`; -1 for a click outside them.
Outcome Click(GameBoards& b, const Answers& a, int row, int col);

// The word as word w's answer row holds it, a blank cell as "=".
QString Placed(const GameBoards& b, const Answers& a, int w);

// A full answer row of word w that is not its answer is offered to
// `takeForm` as the word it spells (Placed): when takeForm makes that word
// the answer and says True, the word is finished as if solved (o tells the
// page so) and the result is True.
bool FinishAsSpelled(GameBoards& b, const Answers& a, int w, Outcome& o,
                     const std::function<bool(const QString&)>& takeForm);

// The Clue button of word w: marks the wrong letters when there are any,
// otherwise places the next letter; a blank cell before it is filled with
// it, as a blank shows nothing of its own.
Outcome Clue(GameBoards& b, const Answers& a, int w);
// The Fill button of word w: the whole answer in place, every tile used.
Outcome Fill(GameBoards& b, const Answers& a, int w);

} // namespace ScrambledWords
