#pragma once
// Match words: sixteen English prompts, an answer column beside them and the
// same items' Spanish answers shuffled in a third column. A Spanish word is
// selected and placed in an answer cell; placed words move between answer
// cells or go back. A full answer column is checked at once.

#include "ui/pages/wordgames/WordGameRules.h"

namespace MatchWords {

using WordGameRules::Answers;

// Columns of the board.
enum Column {
    English = 0,
    AnswerCol = 1,
    Spanish = 2
};

// Every answer cell holds its item's answer.
bool Solved(const GameBoards& b, const Answers& a, int rows);
// No answer cell is empty: the column is full and marked right or wrong.
bool Full(const GameBoards& b, int rows);
// Some answer cell holds a word: the learner has begun the game.
bool Begun(const GameBoards& b, int rows);

// What a press asks of the page.
struct Outcome {
    bool repaint = false;
    int selectedRow = -1; // a press on an English prompt: its details shown
};

// A press on column `col` (-1 outside) and row `row` (-1 outside).
Outcome Press(GameBoards& b, const Answers& a, int rows, int col, int row);

// The Fill button: every answer in its cell, every Spanish word used.
void Fill(GameBoards& b, const Answers& a, int rows);

} // namespace MatchWords
