// The word search: each drawn word hidden in a random direction at a random
// place where it fits, crossing others only where the letters agree; the
// rest of the grid filled with random letters.

#include "FillState.h"
#include "XWords.h"

#include "engine/TableGate.h"
#include "generate/SetupSelection.h"
#include "generate/VerbTestData.h"
#include "settings/Preferences.h"

#include <QList>

namespace XWords {

namespace {

struct Direction {
    int dc, dr;
};
// Codes 1..8: down, right, up-right, down-right, up, left, up-left, down-left.
constexpr std::array<Direction, 9> Directions = {{
    {0, 0},
    {0, 1},
    {1, 0},
    {1, -1},
    {1, 1},
    {0, -1},
    {-1, 0},
    {-1, -1},
    {-1, 1},
}};

constexpr int MaxTries = 51;

// First and last allowed start along one axis for a step of -1, 0 or +1.
void StartRange(int step, int side, int len, int& lo, int& hi)
{
    if (step > 0) {
        lo = 0;
        hi = side - len;
    } else if (step < 0) {
        lo = len - 1;
        hi = side - 1;
    } else {
        lo = 0;
        hi = side - 1;
    }
}

} // namespace

int FillWordSearch()
{
    // The templates may still be being stored and parsed with the verb table.
    VerbList::TableGate::Pass();
    const int s = std::clamp(int(ThisGridSize), 0, MaxSearchSide);
    for (int c = 0; c < MaxSearchSide; ++c) {
        for (int r = 0; r < MaxSearchSide; ++r) {
            LetterActual[c][r].clear();
            GridColor[c][r] = 0;
            TestDataIdx[0][c][r] = -1;
            TestDataIdx[1][c][r] = -1;
        }
    }
    HintIdx = -1;
    for (int i = 0; i < MaxClueLines; ++i) {
        ShowClue[i] = false;
        ShowSpanish[i] = false;
        for (int d = 0; d < 2; ++d) {
            ClueToGridCol[d][i] = -1;
            ClueToGridRow[d][i] = -1;
        }
    }

    auto& rnd = Preferences::RndNum;
    const int wanted = std::min(VerbTestData::nVerbsInTest, MaxClueLines);
    int hidden = 0;
    bool stopped = false;
    for (int j = 0; j < wanted && !stopped; ++j) {
        QList<uint> word;
        for (int tries = 0;;) {
            if (tries % 10 == 0) {
                if (!DrawWord(3, j))
                    return -1;
                word = VerbTestData::Answer[j].toUcs4();
            }
            ++tries;
            const bool forwardOnly = CurrentSelection().vt0rbXWord(2).Value;
            const int d = rnd.InRange(1, forwardOnly ? 4 : 8);
            const int len = static_cast<int>(word.size());
            const Direction dir = Directions[d];
            // A word longer than the side has no start cell at all: the try
            // fails without drawing from an empty range.
            bool fits = len >= 1 && len <= s;
            int col = 0;
            int row = 0;
            if (fits) {
                int cLo, cHi, rLo, rHi;
                StartRange(dir.dc, s, len, cLo, cHi);
                StartRange(dir.dr, s, len, rLo, rHi);
                col = rnd.InRange(cLo, cHi);
                row = rnd.InRange(rLo, rHi);
            }
            for (int k = 0; fits && k < len; ++k) {
                const QString& cell = LetterActual[col + k * dir.dc][row + k * dir.dr];
                if (!cell.isEmpty() && Fill::LetterCode(cell) != word[k])
                    fits = false;
            }
            if (fits) {
                ClueToGridCol[0][j] = col;
                ClueToGridRow[0][j] = row;
                for (int k = 0; k < len; ++k)
                    LetterActual[col + k * dir.dc][row + k * dir.dr] = Fill::LetterString(word[k]);
                const int lastCol = col + (len - 1) * dir.dc;
                const int lastRow = row + (len - 1) * dir.dr;
                TestDataIdx[0][col][row] = j;
                TestDataIdx[0][lastCol][lastRow] = j;
                ClueToGridCol[1][j] = lastCol;
                ClueToGridRow[1][j] = lastRow;
                AnsDir[j] = d;
                ++hidden;
                break;
            }
            if (tries >= MaxTries) {
                stopped = true;
                break;
            }
        }
    }

    for (int c = 0; c < s; ++c)
        for (int r = 0; r < s; ++r)
            if (LetterActual[c][r].isEmpty())
                LetterActual[c][r] = Fill::LetterString(static_cast<char32_t>(rnd.InRange(97, 122)));
    return hidden;
}

} // namespace XWords
