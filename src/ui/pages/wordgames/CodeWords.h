#pragma once
// Code words: every letter of the six answers stands as a number. The learner
// takes a letter from the alphabet grid (Show3) and puts it on a code of the
// legend (Show4); every answer cell then shows the letter on its code. A
// full legend is checked at once; a solved board shows all six clues.

#include "ui/pages/wordgames/WordGameRules.h"

namespace CodeWords {

using WordGameRules::Answers;
using WordGameRules::Outcome;

// The selection's legend column: FromCol 10 with FromRow a code.
constexpr int LegendCol = 10;

// What a press met.
struct Target {
    enum Kind {
        None,
        Alphabet,
        Code
    } kind
        = None;
    int row = -1, col = -1; // alphabet cell
    int code = 0;           // legend code 1..nCodes
};

// The press at (x, y) against the grids' edges of the last paint
// (colStart 0..7 and 10..10 + pairs, rowStart 0..5 and 10..10 + rows).
template <class Cols, class Rows>
Target HitTest(const Cols& colStart, const Rows& rowStart, int nCodes, int x, int y);

// Every answer cell holds its answer's character (a space counting as
// right where the answer has one).
bool Solved(const GameBoards& b, const Answers& a);

// Every code 1..nCodes holds a letter.
bool LegendFull(const GameBoards& b, int nCodes);
// Some code 1..nCodes holds a letter: the learner has begun the game.
bool Begun(const GameBoards& b, int nCodes);

// A press on the page: the selection and the legend change as the target
// asks; after a legend change the answer rows follow it, and a full legend
// turns on the right and wrong colours of every word.
Outcome Press(GameBoards& b, const Answers& a, int nCodes, const Target& t);

// The answer rows rewritten from the legend.
void UpdateAnswers(GameBoards& b, const Answers& a, int nCodes);

// ---- template definition ----

template <class Cols, class Rows>
Target HitTest(const Cols& colStart, const Rows& rowStart, int nCodes, int x, int y)
{
    Target t;
    const int R = WordGameRules::LegendRows(nCodes);
    const int pairs = WordGameRules::LegendPairs(nCodes);
    const double Y = y;
    if (x < colStart[0] || x > colStart[7] || Y < rowStart[0] || Y > rowStart[10 + R]) return t;
    int alphaRow = WordGameRules::LastHit(
        Y, 0, 4, [&](int r) { return double(rowStart[r]); },
        [&](int r) { return double(rowStart[r + 1]); });
    const int legendRow = WordGameRules::LastHit(
        Y, 0, R - 1, [&](int i) { return double(rowStart[10 + i]); },
        [&](int i) { return double(rowStart[10 + i + 1]); });
    if (legendRow >= 0) {
        int code = 0;
        for (int p = 0; p < pairs; ++p)
            if (colStart[10 + p] <= x && x <= colStart[11 + p]) code = legendRow + 1 + p * R;
        if (code > 0 && code <= nCodes) {
            t.kind = Target::Code;
            t.code = code;
        }
        return t;
    }
    if (alphaRow < 0) return t;
    const int col = WordGameRules::LastHit(
        x, 0, 6, [&](int c) { return colStart[c]; },
        [&](int c) { return colStart[c + 1]; });
    if (col < 0) return t;
    t.kind = Target::Alphabet;
    t.row = alphaRow;
    t.col = col;
    return t;
}

} // namespace CodeWords
