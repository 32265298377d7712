// Finishing a free-format crossword: crop the working grid to its words,
// black out the empty cells, number the word starts and build the clue lists.

#include "XWords.h"

#include "generate/VerbTestData.h"

namespace XWords {

namespace {

constexpr int Side = 19;
constexpr int Block = 1000;

} // namespace

void FillFreeClues()
{
    // The crop writes into the grids it reads, and a shifted cell could be overwritten before it
    // is read, so it works from copies.
    static Grid<QString, Side> letters;
    static Grid2<int, Side> marks;
    for (int c = 0; c < Side; ++c) {
        for (int r = 0; r < Side; ++r) {
            letters[c][r] = LetterActual[c][r];
            marks[0][c][r] = TestDataIdx[0][c][r];
            marks[1][c][r] = TestDataIdx[1][c][r];
        }
    }

    // maxRow stays -1 when no cell holds a letter; minRow and minCol then keep 999 and must not be
    // used as indexes.
    int minRow = 999, minCol = 999, maxRow = -1, maxCol = -1;
    for (int c = 0; c < Side; ++c) {
        for (int r = 0; r < Side; ++r) {
            if (letters[c][r].trimmed().isEmpty())
                continue;
            minRow = std::min(minRow, r);
            maxRow = std::max(maxRow, r);
            minCol = std::min(minCol, c);
            maxCol = std::max(maxCol, c);
        }
    }

    int side = Side;
    int cx = 0, cy = 0;
    const bool any = maxRow >= 0;
    if (any) {
        // The box is made square and the words are centred in it: 9 columns by 6 rows give side 9,
        // cx 0 and cy 1, so one blank row goes above and two below.
        const int h = maxRow - minRow + 1;
        const int w = maxCol - minCol + 1;
        side = (h < w) ? w : h;
        cx = static_cast<int>((side - w) / 2.0);
        cy = static_cast<int>((side - h) / 2.0);
    }
    // Without any letter there is no box: an empty full-size grid, no clues.
    ThisGridSize = side;

    int number = 0;
    for (int i = 0; i < side; ++i) {
        for (int j = 0; j < side; ++j) {
            LetterTyped[j][i].clear();
            ClueNo[j][i] = 0;
            const int sc = minCol + j - cx;
            const int sr = minRow + i - cy;
            // sc and sr are valid indexes only inside the box, so this test has to come before the
            // copies are read.
            if (any && j >= cx && i >= cy && sc <= maxCol && sr <= maxRow) {
                LetterActual[j][i] = letters[sc][sr];
                for (int d = 0; d < 2; ++d) {
                    const int m = marks[d][sc][sr];
                    // A block mark is a positive number and would pass the >= 0 tests below as a
                    // word start.
                    TestDataIdx[d][j][i] = (m == Block) ? -1 : m;
                }
                // One number serves both words when an across and a down word start in the same
                // cell.
                if (TestDataIdx[0][j][i] >= 0 || TestDataIdx[1][j][i] >= 0)
                    ClueNo[j][i] = ++number;
            } else {
                LetterActual[j][i].clear();
                TestDataIdx[0][j][i] = -1;
                TestDataIdx[1][j][i] = -1;
            }
            GridColor[j][i] = LetterActual[j][i].isEmpty() ? 1 : 0;
        }
    }

    StartClueNumbering();

    int lines[2] = {0, 0};
    for (int i = 0; i < side; ++i) {
        for (int j = 0; j < side; ++j) {
            for (int d = 0; d < 2; ++d) {
                const int t = TestDataIdx[d][j][i];
                if (t < 0 || t >= MaxItems || lines[d] >= MaxClueLines)
                    continue;
                VerbTestData::ClueNo[t] = ClueNo[j][i];
                const int line = lines[d];
                // Both lists share one line count, so it grows only when a direction outruns it: 5
                // across and 7 down clues, counted from zero, give 7.
                if (nClueLines <= line)
                    ++nClueLines;
                CluesIdx[d][line] = t;
                ClueNoIdx[d][j][i] = line;
                if (d == 0) {
                    ClueToGridRow[0][line] = i;
                    ClueToGridCol[0][line] = StartColPosn[j][i];
                } else {
                    ClueToGridRow[1][line] = StartRowPosn[j][i];
                    ClueToGridCol[1][line] = j;
                }
                ++lines[d];
            }
        }
    }
}

} // namespace XWords
