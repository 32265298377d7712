// The free-format crossword grid: drawn words laid into a 19 x 19 working
// grid, each crossing the words already there, alternately down and across.

#include "FillState.h"
#include "XWords.h"

#include "engine/TableGate.h"
#include "generate/VerbTestData.h"

#include <QList>

namespace XWords {

namespace {

constexpr int Side = 19;
constexpr int Block = 1000; // no word of that direction may use the cell
constexpr int FailureLimit = 100;

// Half of a length as the grid's centre lines use it (truncated).
int Half(double x) { return static_cast<int>(x); }

QList<uint> Letters(int item) { return VerbTestData::Answer[item].toUcs4(); }

bool Empty(int c, int r) { return LetterActual[c][r].isEmpty(); }

bool Holds(int c, int r, uint code)
{
    const QString& s = LetterActual[c][r];
    return !s.isEmpty() && Fill::LetterCode(s) == code;
}

// Position test of a word with the given letters starting at (col, row).
bool Fits(const QList<uint>& word, bool across, int col, int row)
{
    const int d = across ? 0 : 1;
    const int dc = across ? 1 : 0;
    const int dr = across ? 0 : 1;
    const int len = static_cast<int>(word.size());
    bool crosses = false;
    for (int s = 0; s < len; ++s) {
        const int c = col + s * dc;
        const int r = row + s * dr;
        // Anything but -1 rules the cell out: either Block or the item number of a word that
        // starts here in the same direction.
        if (TestDataIdx[d][c][r] != -1)
            return false;
        if (Empty(c, r))
            continue;
        if (!Holds(c, r, word[s]))
            return false;
        crosses = true;
    }
    // A word must share at least one letter with the grid, which keeps the crossword in one piece.
    if (!crosses)
        return false;
    // A letter directly before the first cell or after the last would join this word and make a
    // longer one.
    const int bc = col - dc, br = row - dr;
    if (bc >= 0 && br >= 0 && !Empty(bc, br))
        return false;
    const int ac = col + len * dc, ar = row + len * dr;
    if (ac < Side && ar < Side && !Empty(ac, ar))
        return false;
    return true;
}

} // namespace

// Writes the word without testing it: the caller makes sure that it lies inside the grid and,
// after the first word, that Fits accepted it.
void AddWordToGrid(int item, bool across, int column, int row, int side)
{
    const QList<uint> word = Letters(item);
    const int len = static_cast<int>(word.size());
    const int dc = across ? 1 : 0;
    const int dr = across ? 0 : 1;
    for (int s = 0; s < len; ++s) {
        const int c = column + s * dc;
        const int r = row + s * dr;
        LetterActual[c][r] = Fill::LetterString(word[s]);
        // The rows beside an across word are closed to across words only, so down words can still
        // cross it.
        if (across) {
            if (r > 0)
                TestDataIdx[0][c][r - 1] = Block;
            if (r < side - 1)
                TestDataIdx[0][c][r + 1] = Block;
        } else {
            if (c > 0)
                TestDataIdx[1][c - 1][r] = Block;
            if (c < side - 1)
                TestDataIdx[1][c + 1][r] = Block;
        }
    }
    // The cells at both ends are closed in both directions, so that no later word touches this one
    // there.
    const int bc = column - dc, br = row - dr;
    if (bc >= 0 && br >= 0) {
        TestDataIdx[0][bc][br] = Block;
        TestDataIdx[1][bc][br] = Block;
    }
    const int ac = column + len * dc, ar = row + len * dr;
    if (ac < side && ar < side) {
        TestDataIdx[0][ac][ar] = Block;
        TestDataIdx[1][ac][ar] = Block;
    }
    TestDataIdx[across ? 0 : 1][column][row] = item;
}

// Returns how many words were laid; they are items 0 up to that count less one. A drawn word that
// fits nowhere is replaced by a new draw into the same item.
int FillFreeGrid()
{
    // The templates may still be being stored and parsed with the verb table.
    VerbList::TableGate::Pass();
    ThisGridSize = Side;
    for (int c = 0; c < Side; ++c) {
        for (int r = 0; r < Side; ++r) {
            LetterActual[c][r].clear();
            GridColor[c][r] = 0;
            ClueNo[c][r] = 0;
            TestDataIdx[0][c][r] = -1;
            TestDataIdx[1][c][r] = -1;
        }
    }

    if (!DrawWord(8, 0))
        return 0;
    const int firstLen = static_cast<int>(Letters(0).size());
    // A first word wider than the grid cannot be laid: a failed draw.
    if (firstLen > Side || firstLen < 1)
        return 0;
    const int centre = Half(Side / 2.0);
    // An 8-letter word gives 9.5 - 4 = 5.5, cut to 5, and fills columns 5 to 12 of row 9.
    const int start = Half(Side / 2.0 - firstLen / 2.0);
    AddWordToGrid(0, true, start, centre, Side);

    bool across = false;
    int failures = 0;
    const int wanted = std::min(VerbTestData::nVerbsInTest, MaxItems);
    int j = 1;
    while (j < wanted) {
        if (!DrawWord(5, j))
            return j;
        const QList<uint> word = Letters(j);
        const int len = static_cast<int>(word.size());
        const int offset = Half((Side - len) / 2.0);
        bool placed = false;
        if (len >= 1 && len <= Side) {
            for (int i = 0; i < Side - len + 1 && !placed; ++i) {
                // Starts run from the middle to the end and then wrap: a 6-letter word can start
                // at 0 to 13 and tries 6 to 13, then 0 to 5.
                const int a = (offset + i <= Side - len) ? offset + i : offset + i - (Side - len + 1);
                for (int t = 0; t < Side && !placed; ++t) {
                    // The lines are tried from the centre in the same way: 9 to 18, then 0 to 8.
                    const int b = (centre + t < Side) ? centre + t : centre + t - Side;
                    const int col = across ? a : b;
                    const int row = across ? b : a;
                    if (Fits(word, across, col, row)) {
                        AddWordToGrid(j, across, col, row, Side);
                        placed = true;
                    }
                }
            }
        }
        if (placed) {
            // The direction turns only after a word is laid; a refused word is redrawn for the
            // same direction.
            across = !across;
            ++j;
            continue;
        }
        // Failures add up over the whole grid, not per word; the 101st ends it with the words laid
        // so far, item j not among them.
        if (++failures > FailureLimit)
            return j;
    }
    return j;
}

} // namespace XWords
