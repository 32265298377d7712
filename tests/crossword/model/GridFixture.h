#pragma once
// A small hand-made crossword or word search in the puzzle tables: rows of
// letters with '#' for a black cell, numbered and listed the way the
// builders do it (words in reading order, item k on its list's line).

#include "generate/xwords/XWords.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

class GridTest : public ::testing::Test {
protected:
    void TearDown() override { XWords::ClearCheckMode(); }

    // Lays the rows out as the current crossword, every entry empty, the
    // selection on the first across word.
    static void Crossword(const QStringList& rows)
    {
        using namespace XWords;
        const int n = int(rows.size());
        ThisGridSize = n;
        for (int c = 0; c < MaxSearchSide; ++c)
            for (int r = 0; r < MaxSearchSide; ++r) {
                const bool inside = c < n && r < n;
                GridColor[c][r] = inside && rows[r][c] != QLatin1Char('#') ? 0 : 1;
                LetterActual[c][r] = inside && GridColor[c][r] == 0 ? QString(rows[r][c]) : QString();
                LetterTyped[c][r].clear();
            }
        for (auto& d : nCharsAns)
            for (auto& col : d) col.fill(0);
        StartClueNumbering();
        CheckModeOn = false;
        int number = 0;
        int item = 0;
        std::array<int, 2> lines{0, 0};
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < n; ++c) {
                ClueNo[c][r] = 0;
                if (GridColor[c][r] != 0) continue;
                const bool across = StartColPosn[c][r] == c && nCharsAns[0][c][r] >= 2;
                const bool down = StartRowPosn[c][r] == r && nCharsAns[1][c][r] >= 2;
                if (!across && !down) continue;
                ClueNo[c][r] = ++number;
                for (int d = 0; d < 2; ++d) {
                    if (!(d == 0 ? across : down)) continue;
                    const int line = lines[std::size_t(d)]++;
                    ClueNoIdx[d][c][r] = line;
                    CluesIdx[d][line] = item++;
                    ClueToGridCol[d][line] = c;
                    ClueToGridRow[d][line] = r;
                }
            }
        nClueLines = std::max(lines[0], lines[1]);
        Selection().SelectedClueCol = 0;
        Selection().SelectedClueRow = 0;
    }

    static QString Typed(int c, int r) { return XWords::LetterTyped[c][r]; }
    static std::pair<int, int> Sel() { return {XWords::Selection().SelectedCol, XWords::Selection().SelectedRow}; }
};
