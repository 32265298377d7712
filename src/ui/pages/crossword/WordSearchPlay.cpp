/*
 * Turns presses, drags and clicks on a word search grid into marks on its letters and found flags
 * on its clue lines. A try at a word starts with Press, or with PressEnd for the second of two
 * clicks. Drag then redraws the run, and on letting go KeepStart decides whether the start stays
 * for another click or Release looks the run up. The start cell, marks and flags live in the
 * shared XWords tables; only the phase is kept here.
 */
#include "ui/pages/crossword/WordSearchPlay.h"

#include "generate/xwords/XWords.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace XWords;

namespace WordSearchPlay {

namespace {
int Side() { return std::clamp(int(ThisGridSize), 0, MaxSearchSide); }
bool Inside(int c, int r) { return c >= 0 && r >= 0 && c < Side() && r < Side(); }
const QString kRun = QStringLiteral("+");
const QString kHint = QStringLiteral("*");

// Where an attempt to find a word stands: a first press held, a start
// letter chosen by a click and waiting, or the second click held. Only
// meaningful while a start cell is set (SelectedRow >= 0).
enum class Phase {
    Pressed,
    Waiting,
    Ending
};
Phase phase = Phase::Pressed;

bool StartSet() { return Selection().SelectedRow >= 0; }
} // namespace

// Runs and hints share LetterTyped, so clearing one clears the other.
void ClearMarks()
{
    const int n = Side();
    for (int c = 0; c < n; ++c)
        for (int r = 0; r < n; ++r) LetterTyped[c][r].clear();
}

void Press(int col, int row)
{
    CrosswordSelection& s = Selection();
    s.SelectedCol = col;
    s.SelectedRow = row;
    phase = Phase::Pressed;
    ClearMarks();
    if (Inside(col, row)) LetterTyped[col][row] = kRun;
}

bool StartWaiting() { return StartSet() && phase == Phase::Waiting; }

void PressEnd()
{
    if (StartWaiting()) phase = Phase::Ending;
}

// A negative end.col means no drag took place, so it counts as a click on the start. In the Ending
// phase this returns false, so a second click on the same letter goes on to Release and ends the
// try.
bool KeepStart(Cell end)
{
    if (!StartSet() || phase != Phase::Pressed) return false;
    const Cell start{Selection().SelectedCol, Selection().SelectedRow};
    if (end.col >= 0 && !(end == start)) return false;
    phase = Phase::Waiting;
    return true;
}

void DropStart()
{
    if (!StartWaiting()) return;
    Selection().SelectedCol = -1;
    Selection().SelectedRow = -1;
    ClearMarks();
}

// The sectors meet at about 22.5 degrees. With dx 100, dy 40 is horizontal (40 < 60 / 1.414 =
// 42.4) and dy 45 is diagonal (45 > 38.9). No movement at all gives Diagonal, which Drag turns
// into the start cell alone.
Kind DragKind(int dx, int dy)
{
    const double root2 = std::sqrt(2.0);
    if (dy <= dx) return dy < (dx - dy) / root2 ? Kind::Horizontal : Kind::Diagonal;
    return dx < (dy - dx) / root2 ? Kind::Vertical : Kind::Diagonal;
}

Cell Drag(Kind kind, int col, int row)
{
    const CrosswordSelection& s = Selection();
    ClearMarks();
    const int sc = s.SelectedCol;
    const int sr = s.SelectedRow;
    if (kind == Kind::Horizontal) {
        for (int c = std::min(sc, col); c <= std::max(sc, col); ++c)
            if (Inside(c, sr)) LetterTyped[c][sr] = kRun;
        return {col, sr};
    }
    if (kind == Kind::Vertical) {
        for (int r = std::min(sr, row); r <= std::max(sr, row); ++r)
            if (Inside(sc, r)) LetterTyped[sc][r] = kRun;
        return {sc, row};
    }
    const int sx = col >= sc ? 1 : -1;
    const int sy = row >= sr ? 1 : -1;
    // The mean of the two distances, halves rounded up: 4 columns and 1 row give int(6 / 2.0) = 3
    // steps.
    const int len = int((std::abs(col - sc) + std::abs(row - sr) + 1) / 2.0);
    Cell last{sc, sr};
    for (int k = 0; k <= len; ++k) {
        const int c = sc + k * sx;
        const int r = sr + k * sy;
        if (!Inside(c, r)) break;
        LetterTyped[c][r] = kRun;
        last = {c, r};
    }
    // The end is the run the learner sees highlighted, not the pointer's
    // cell, which lies beside the run when the distances differ.
    return last;
}

int Release(Cell end)
{
    CrosswordSelection& s = Selection();
    ClearMarks();
    const Cell start{s.SelectedCol, s.SelectedRow};
    // In a word search, index 0 of these tables holds a word's first cell and index 1 its last.
    auto first = [](int i) { return Cell{ClueToGridCol[0][i], ClueToGridRow[0][i]}; };
    auto last = [](int i) { return Cell{ClueToGridCol[1][i], ClueToGridRow[1][i]}; };
    int found = -1;
    if (start.col >= 0 && end.col >= 0) {
        // Of two equal words over the same cells, the one not found yet.
        int again = -1;
        for (int i = 0; i < nClueLines && i < MaxClueLines; ++i) {
            // A run matches whichever end it was started from.
            const bool match = (first(i) == start && last(i) == end) || (last(i) == start && first(i) == end);
            if (!match) continue;
            if (!ShowClue[i]) {
                found = i;
                break;
            }
            if (again < 0) again = i;
        }
        if (found < 0) found = again;
        if (found >= 0) {
            ShowClue[found] = true;
            ShowSpanish[found] = true;
        }
    }
    // The start goes even when no word matched, so the next press begins afresh.
    s.SelectedCol = -1;
    s.SelectedRow = -1;
    if (s.SelectedClueCol == 2) s.SelectedClueCol = 1;
    return found;
}

void ShowHint(int line, const std::function<int(int, int)>& draw)
{
    // Clearing the marks alone would leave a waiting start that no longer shows.
    DropStart();
    ClearMarks();
    if (line < 0 || line >= MaxClueLines) return;
    const int n = Side();
    const int c0 = ClueToGridCol[0][line];
    const int r0 = ClueToGridRow[0][line];
    if (!Inside(c0, r0)) return;
    // Shifts the drawn offset until the three cells from a + start - 2 to a + start fit the grid.
    // For start 0 and a draw of 0, a rises to 2 and the block covers cells 0 to 2.
    auto place = [&](int start) {
        int a = draw(0, 2);
        for (int k = 0; k < 2; ++k)
            if (a + start - 2 < 0) ++a;
        for (int k = 0; k < 2; ++k)
            if (a + start > n - 1) --a;
        return a;
    };
    const int a = place(c0);
    const int b = place(r0);
    for (int c = a + c0 - 2; c <= a + c0; ++c)
        for (int r = b + r0 - 2; r <= b + r0; ++r)
            if (Inside(c, r)) LetterTyped[c][r] = kHint;
}

bool ClueSelectionKept()
{
    const CrosswordSelection& s = Selection();
    if (s.SelectedClueCol == -1 && s.SelectedClueRow == -1) return true;
    const int lines = std::clamp(nClueLines, 0, MaxClueLines);
    return s.SelectedClueCol >= 0 && s.SelectedClueCol <= 2 && s.SelectedClueRow >= 0 && s.SelectedClueRow < lines
        && CluesIdx[0][s.SelectedClueRow] >= 0;
}

// True when there are no clue lines.
bool AllFound()
{
    const int lines = std::clamp(nClueLines, 0, MaxClueLines);
    for (int i = 0; i < lines; ++i)
        if (!ShowClue[i]) return false;
    return true;
}

bool AnyFound()
{
    const int lines = std::clamp(nClueLines, 0, MaxClueLines);
    for (int i = 0; i < lines; ++i)
        if (ShowClue[i]) return true;
    return false;
}

void MarkAll(bool found)
{
    for (int i = 0; i < nClueLines && i < MaxClueLines; ++i) {
        ShowClue[i] = found;
        ShowSpanish[i] = found;
    }
    DropStart();
    ClearMarks();
    Selection().SelectedClueRow = -1;
    Selection().SelectedClueCol = -1;
}

} // namespace WordSearchPlay
