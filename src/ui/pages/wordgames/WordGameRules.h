#pragma once
// What the four word games share: the boards' cell code, the hit tests on
// the edges the page's placement kept, and what a move asks of the page.
// Letters are compared exactly, one code point with another: "a" never
// matches "á".

#include "generate/GameBoards.h"
#include "generate/VerbTestData.h"

#include <QString>

#include <algorithm>
#include <array>

namespace WordGameRules {

using Answers = VerbTestData::PerItem<QString>;

// Source-cell code: "+" and the content while available, "-" once used.
inline bool Available(const QString& cell) { return cell.startsWith(QLatin1Char('+')); }
inline bool Used(const QString& cell) { return cell.startsWith(QLatin1Char('-')); }
inline QString Mark(QChar prefix, const QString& content) { return QString(prefix) + content; }
// The content after the prefix.
inline QString Content(const QString& cell) { return cell.mid(1); }
// Character i of an answer as a one-character string ("" past its end).
inline QString At(const QString& answer, int i) { return answer.mid(i, 1); }

// The last index k in first..last with lo(k) <= v <= hi(k); -1 for none.
// Edges count on both sides, so a press on a shared edge belongs to the
// later row or column.
template <class Lo, class Hi>
int LastHit(double v, int first, int last, Lo lo, Hi hi)
{
    int hit = -1;
    for (int k = first; k <= last; ++k)
        if (lo(k) <= v && v <= hi(k)) hit = k;
    return hit;
}

// The letter columns of the six-word page: column c spans colStart[c] to
// colStart[c + 1].
template <class Cols>
int HitColumn(const Cols& colStart, int nCols, int x)
{
    const int last = std::min(nCols, int(colStart.size()) - 1) - 1;
    return LastHit(
        x, 0, last, [&](int c) { return colStart[c]; }, [&](int c) { return colStart[c + 1]; });
}

// The click rows: row r spans rowStart[r] to rowEnd[r].
template <class Starts, class Ends>
int HitRow(const Starts& rowStart, const Ends& rowEnd, int first, int last, int y)
{
    return LastHit(
        double(y), first, last, [&](int r) { return double(rowStart[r]); },
        [&](int r) { return double(rowEnd[r]); });
}

// The code-words legend: pairs of columns (code, letter) side by side, two
// pairs, or three once more than 30 codes would make two pairs too tall to
// read; codes run down the first pair, then the next.
inline int LegendPairs(int nCodes) { return nCodes > 30 ? 3 : 2; }
inline int LegendRows(int nCodes)
{
    const int pairs = LegendPairs(nCodes);
    return nCodes > 0 ? (nCodes + pairs - 1) / pairs : 0;
}

// What a move asks of the page after it changed the board.
struct Outcome {
    bool repaint = false;
    // Word w was finished by this move: its English and details appear.
    int finishedWord = -1;
    // Every word finished at once: all six English clues appear.
    bool allFinished = false;
};

} // namespace WordGameRules
