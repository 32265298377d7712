// Word starts and lengths of the current crossword grid.

#include "XWords.h"

#include <algorithm>

namespace XWords {

// Scans the white cells of the current grid, first by rows and then by columns, to find where
// words start and how long they are. A run is counted until a black cell or the edge, and its
// length goes only into the entry of nCharsAns for the run's first cell; a white cell without a
// white neighbour in that direction gets start -1 and length 0. StartClueNumbering empties the
// clue lines before this scan, so GridColor and ThisGridSize must already describe the grid.
void FillStartPosns()
{
    const int n = std::clamp(int(ThisGridSize), 0, MaxCrossSide);
    CrosswordSelection& sel = Selection();
    sel.SelectedCol = -1;
    sel.SelectedRow = -1;

    auto white = [](int c, int r) { return GridColor[c][r] != 1; };

    for (int r = 0; r < n; ++r) {
        int s = 0;
        int len = 0;
        for (int c = 0; c < n; ++c) {
            StartColPosn[c][r] = -1;
            CheckMode[c][r] = false;
            if (!white(c, r)) {
                len = 0;
                // The next run can begin no earlier than the cell after this one: in a row white,
                // white, black, white, white the starts are 0, 0, -1, 3, 3.
                s = c + 1;
                continue;
            }
            if ((c >= 1 && white(c - 1, r)) || (c <= n - 2 && white(c + 1, r))) {
                StartColPosn[c][r] = s;
                if (sel.SelectedCol == -1) {
                    sel.SelectedAcross = true;
                    sel.SelectedCol = c;
                    sel.SelectedRow = r;
                    sel.SelectedClueCol = 0;
                    sel.SelectedClueRow = 0;
                }
                ++len;
            }
            if (c == n - 1 || !white(c + 1, r))
                nCharsAns[0][s][r] = len;
        }
    }

    for (int c = 0; c < n; ++c) {
        int s = 0;
        int len = 0;
        for (int r = 0; r < n; ++r) {
            StartRowPosn[c][r] = -1;
            if (!white(c, r)) {
                len = 0;
                s = r + 1;
                continue;
            }
            if ((r >= 1 && white(c, r - 1)) || (r <= n - 2 && white(c, r + 1))) {
                StartRowPosn[c][r] = s;
                ++len;
            }
            if (r == n - 1 || !white(c, r + 1))
                nCharsAns[1][c][s] = len;
        }
    }
}

void StartClueNumbering()
{
    for (int d = 0; d < 2; ++d) {
        for (int line = 0; line < MaxClueLines; ++line) {
            CluesIdx[d][line] = -1;
            ClueFilled[d][line] = false;
        }
    }
    FillStartPosns();
    nClueLines = 0;
}

} // namespace XWords
