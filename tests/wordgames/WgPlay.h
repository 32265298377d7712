#pragma once
// Where a learner clicks on the word-game pages, found from the edges each
// page's placement kept, and each game played to its solved board by those
// clicks. `click(QPoint)` presses the canvas of the game shown and lets the
// window repaint.

#include "generate/GameBoards.h"
#include "generate/VerbTestData.h"
#include "ui/layout/WndMain.h"
#include "ui/pages/wordgames/ScrambledWords.h"
#include "ui/pages/wordgames/WordGameRules.h"

#include <QPoint>

namespace WgPlay {

// The middle of click row r and letter column c of the six-word page.
inline QPoint Cell(const WndMain* w, int r, int c)
{
    return {(w->wg1Edges.colStart[std::size_t(c)] + w->wg1Edges.colStart[std::size_t(c) + 1]) / 2,
            int((w->wg1Edges.rowStart[std::size_t(r)] + w->wg1Edges.rowEnd[std::size_t(r)]) / 2)};
}

// Code words: the alphabet cell of a letter, and a legend code.
inline QPoint Alphabet(const WndMain* w, const QString& letter)
{
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 7; ++c)
            if (w->Show3[std::size_t(r)][std::size_t(c)].right(1) == letter)
                return {(w->wg1Edges.colStart[std::size_t(c)] + w->wg1Edges.colStart[std::size_t(c) + 1]) / 2,
                        int((w->wg1Edges.rowStart[std::size_t(r)] + w->wg1Edges.rowStart[std::size_t(r) + 1]) / 2)};
    return {-1, -1};
}
inline QPoint Code(const WndMain* w, int k)
{
    const int R = WordGameRules::LegendRows(VerbTestData::nCodes);
    const int pair = (k - 1) / R, row = (k - 1) % R;
    const int x = (w->wg1Edges.colStart[std::size_t(10 + pair)] + w->wg1Edges.colStart[std::size_t(11 + pair)]) / 2;
    return {x, int((w->wg1Edges.rowStart[std::size_t(10 + row)] + w->wg1Edges.rowStart[std::size_t(11 + row)]) / 2)};
}

// Match words: the middle of a cell of column c (0..2), row r.
inline QPoint MatchCell(const WndMain* w, int c, int r)
{
    return {(w->wg2Edges.colStart[std::size_t(c)] + w->wg2Edges.colEnd[std::size_t(c)]) / 2,
            int((w->wg2Edges.rowStart[std::size_t(r)] + w->wg2Edges.rowStart[std::size_t(r) + 1]) / 2)};
}

// Scrambled words: word k's tiles clicked in the answer's order; false
// when a letter had no tile.
template <class Click>
bool SolveScrambledWord(WndMain* w, int k, Click click)
{
    const GameBoards& b = Boards();
    const QString& ans = VerbTestData::Answer[std::size_t(k)];
    for (int i = 0; i < ans.size(); ++i) {
        if (ScrambledWords::Blank(b, k, i)) continue;
        int tile = -1;
        for (int t = 0; t < ans.size() && tile < 0; ++t)
            if (b.Show2[std::size_t(k)][std::size_t(t)] == "+" + ans.mid(i, 1)) tile = t;
        if (tile < 0) return false;
        click(Cell(w, 2 * k + 1, tile));
    }
    return true;
}

// Code words: every code's letter from the alphabet onto its code.
template <class Click>
void SolveCode(WndMain* w, Click click)
{
    for (int c = 1; c <= VerbTestData::nCodes; ++c) {
        click(Alphabet(w, VerbTestData::Scrambled[std::size_t(c)]));
        click(Code(w, c));
    }
}

// Select letters: every letter from the bottom grid to its top cell.
template <class Click>
bool SolveSelect(WndMain* w, Click click)
{
    const GameBoards& b = Boards();
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < w->MaxLen[0]; ++c) {
            const QString ch = VerbTestData::Answer[std::size_t(r)].mid(c, 1);
            if (ch == "=") continue;
            int k = -1;
            for (int s = 0; s < 6 && k < 0; ++s)
                if (b.Show2[std::size_t(s)][std::size_t(c)] == "+" + ch) k = s;
            if (k < 0) return false;
            click(Cell(w, 6 + k, c));
            click(Cell(w, r, c));
        }
    }
    return true;
}

// Match words: every Spanish word onto its prompt's answer cell.
template <class Click>
bool SolveMatch(WndMain* w, Click click)
{
    const GameBoards& b = Boards();
    for (int r = 0; r < VerbTestData::nVerbsInTest; ++r) {
        int s = -1;
        for (int k = 0; k < VerbTestData::nVerbsInTest && s < 0; ++k)
            if (b.Show2[0][std::size_t(k)] == "+" + VerbTestData::Answer[std::size_t(r)]) s = k;
        if (s < 0) return false;
        click(MatchCell(w, 2, s));
        click(MatchCell(w, 1, r));
    }
    return true;
}

} // namespace WgPlay
