#pragma once
// The word-game boards that test generation writes and the word-game pages
// draw and rearrange, with the selection and check state those pages share.
// The main window exposes them as its Show1..Show4, MaxLen, CheckIt and
// FromRow/FromCol.

#include <QString>
#include <array>

struct GameBoards {
    // Answer cells: row = word 0..5, column = character position 0..40.
    std::array<std::array<QString, 41>, 6> Show1;
    // Source cells, indexed like Show1: "+" available / "-" used, then content.
    std::array<std::array<QString, 31>, 6> Show2;
    // Code-words alphabet grid (row 0..4, column 0..6).
    std::array<std::array<QString, 7>, 5> Show3;
    // Code-words legend, code 1..33.
    std::array<QString, 34> Show4;
    // Word-game layout measures; entry 0 the longest answer in characters.
    std::array<int, 2> MaxLen{};
    // Per word row: show the answer cells coloured right or wrong.
    std::array<bool, 6> CheckIt{};
    // Selected cell of the current word-game board, -1 for none.
    int FromRow = -1;
    int FromCol = -1;
    // Scrambled words: the word of the last click on the board, the one
    // being worked; -1 before any.
    int WordWorked = -1;
};

// The one set of boards of the program.
GameBoards& Boards();
