#include "ui/pages/crossword/CrosswordPlay.h"

#include "generate/xwords/XWords.h"
#include "ui/shell/KeyFilter.h"
#include "ui/shell/TextRewrite.h"

#include <algorithm>
#include <utility>
#include <vector>

using namespace XWords;

namespace CrosswordPlay {

namespace {

const QString kApostrophe = QStringLiteral("'");
const QString kQuote = QStringLiteral("\"");
const QString kBackspace = KeyFilter::KeyOf(KeyFilter::Code::Backspace);
const QString kTab = KeyFilter::KeyOf(KeyFilter::Code::Tab);
const QString kDelete = KeyFilter::KeyOf(KeyFilter::Code::Delete);

int Side() { return std::clamp(int(ThisGridSize), 0, MaxCrossSide); }

bool IsMark(const QString& s) { return s == kApostrophe || s == kQuote; }

bool Accepted(const QString& key)
{
    if (key.size() != 1) return false;
    const char16_t u = key.at(0).unicode();
    if (u >= 'a' && u <= 'z') return true;
    if (KeyFilter::IsAccentedLetter(u)) return true;
    switch (u) {
    case '\'':
    case '"':
    case KeyFilter::Code::Backspace:
    case KeyFilter::Code::Tab:
    case KeyFilter::Code::Delete:
        return true;
    default:
        return false;
    }
}

// The accented letter a pending mark and a key make, by the text boxes'
// own rule; "" when the key does not complete the mark.
QString Complete(const QString& mark, const QString& key)
{
    const TextRewrite::Edit e = TextRewrite::RewriteOnce(mark + key, 2, false);
    return e.changed && e.text.size() == 1 ? e.text : QString();
}

bool White(int c, int r) { return InGrid(c, r) && GridColor[c][r] == 0; }

// The cells of the word of direction d (0 across, 1 down) through a cell,
// first to last; none when the cell lies in no such word.
std::vector<std::pair<int, int>> WordCells(int d, int col, int row)
{
    std::vector<std::pair<int, int>> cells;
    if (!InGrid(col, row)) return cells;
    const int start = d == 0 ? StartColPosn[col][row] : StartRowPosn[col][row];
    if (start < 0) return cells;
    const int length = d == 0 ? nCharsAns[0][start][row] : nCharsAns[1][col][start];
    for (int k = start; k < start + length && k < Side(); ++k)
        cells.emplace_back(d == 0 ? k : col, d == 0 ? row : k);
    return cells;
}

bool Entered(const QString& s) { return !s.isEmpty() && !IsMark(s); }

void EndCheckMode()
{
    if (CheckModeOn) ClearCheckMode();
}

// The clues of list d: its lines up to the first empty one.
int ListLength(int d)
{
    int n = 0;
    while (n < MaxClueLines && CluesIdx[d][n] != -1) ++n;
    return n;
}

// Ctrl, Alt or Meta held: the key is a command, not a letter.
bool Command(Qt::KeyboardModifiers m)
{
    return m & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

bool SameSelection(const CrosswordSelection& a, const CrosswordSelection& b)
{
    return a.SelectedCol == b.SelectedCol && a.SelectedRow == b.SelectedRow && a.SelectedAcross == b.SelectedAcross
        && a.SelectedClueCol == b.SelectedClueCol && a.SelectedClueRow == b.SelectedClueRow;
}

// The key that last moved the selection on from the cell it wrote, kept
// until anything else reaches the crossword: the cell, what the key left
// there, and the selection before and after it.
struct Written {
    bool set = false;
    int col = -1;
    int row = -1;
    QString entry;
    CrosswordSelection before;
    CrosswordSelection after;
};

Written& LastWritten()
{
    static Written written;
    return written;
}

// Backspace at once after a key that wrote a cell and moved on: the learner
// means that cell, not the one the selection moved to, which may begin a
// word already typed. Only while the selection and the cell are as the key
// left them.
bool TakeBack(const Written& w)
{
    if (!w.set || !SameSelection(w.after, Selection()) || !InGrid(w.col, w.row)) return false;
    if (LetterTyped[w.col][w.row] != w.entry) return false;
    LetterTyped[w.col][w.row].clear();
    Selection() = w.before;
    CheckClueAt(w.col, w.row);
    return true;
}

} // namespace

bool InGrid(int col, int row)
{
    const int n = Side();
    return col >= 0 && row >= 0 && col < n && row < n;
}

std::vector<std::pair<int, int>> SelectedWord()
{
    const CrosswordSelection& s = Selection();
    return WordCells(s.SelectedAcross ? 0 : 1, s.SelectedCol, s.SelectedRow);
}

bool HasSelectedCell() { return InGrid(Selection().SelectedCol, Selection().SelectedRow); }

void CheckClueAt(int col, int row)
{
    for (int d = 0; d < 2; ++d) {
        const auto cells = WordCells(d, col, row);
        if (cells.empty()) continue;
        const bool filled = std::all_of(cells.begin(), cells.end(),
                                        [](const auto& cell) { return Entered(LetterTyped[cell.first][cell.second]); });
        const auto [c0, r0] = cells.front();
        const int line = ClueNoIdx[d][c0][r0];
        if (line >= 0 && line < MaxClueLines) ClueFilled[d][line] = filled;
    }
}

void CheckClue() { CheckClueAt(Selection().SelectedCol, Selection().SelectedRow); }

void CheckCW()
{
    const int n = Side();
    if (!Filled()) return;
    for (int c = 0; c < n; ++c)
        for (int r = 0; r < n; ++r) CheckMode[c][r] = true;
    CheckModeOn = true;
}

void NextClue()
{
    CrosswordSelection& s = Selection();
    const int d = s.SelectedAcross ? 0 : 1;
    int line = s.SelectedClueRow + 1;
    int list = d;
    if (line < 0 || line >= MaxClueLines || CluesIdx[d][line] == -1) {
        line = 0;
        if (CluesIdx[1 - d][0] != -1) {
            list = 1 - d;
            s.SelectedAcross = !s.SelectedAcross;
        }
    }
    s.SelectedClueCol = list;
    s.SelectedClueRow = line;
    s.SelectedCol = ClueToGridCol[list][line];
    s.SelectedRow = ClueToGridRow[list][line];
}

void PreviousClue()
{
    CrosswordSelection& s = Selection();
    const int d = s.SelectedAcross ? 0 : 1;
    int line = s.SelectedClueRow - 1;
    int list = d;
    if (line < 0 || line >= MaxClueLines || CluesIdx[d][line] == -1) {
        if (CluesIdx[1 - d][0] != -1) {
            list = 1 - d;
            s.SelectedAcross = !s.SelectedAcross;
        }
        line = std::max(0, ListLength(list) - 1);
    }
    s.SelectedClueCol = list;
    s.SelectedClueRow = line;
    s.SelectedCol = ClueToGridCol[list][line];
    s.SelectedRow = ClueToGridRow[list][line];
}

void StepOn(bool tab)
{
    CrosswordSelection& s = Selection();
    if (s.SelectedAcross) {
        if (!tab && s.SelectedCol < ThisGridSize - 1 && White(s.SelectedCol + 1, s.SelectedRow)) {
            ++s.SelectedCol;
            return;
        }
    } else if (!tab && s.SelectedRow < ThisGridSize - 1 && White(s.SelectedCol, s.SelectedRow + 1)) {
        ++s.SelectedRow;
        return;
    }
    NextClue();
}

void ForgetLastKey() { LastWritten() = Written{}; }

KeyResult TypeKey(const QString& key, Qt::KeyboardModifiers modifiers)
{
    // Every key ends what the one before it left to take back.
    const Written last = std::exchange(LastWritten(), Written{});
    if (!HasSelectedCell()) return {false, false};
    CrosswordSelection& s = Selection();
    const CrosswordSelection before = s;
    const int col = s.SelectedCol;
    const int row = s.SelectedRow;
    if (GridColor[col][row] == 1) return {false, false};
    if (Command(modifiers) || !Accepted(key)) return {true, false};

    QString& cell = LetterTyped[col][row];
    if (key == kBackspace) {
        if (TakeBack(last)) return {false, true};
        cell.clear();
        if (s.SelectedAcross) {
            if (col > 0 && White(col - 1, row)) --s.SelectedCol;
        } else if (row > 0 && White(col, row - 1)) {
            --s.SelectedRow;
        }
        // Both the words through the emptied cell and those through the
        // cell now selected.
        CheckClueAt(col, row);
        CheckClue();
        return {false, true};
    }

    if (IsMark(cell)) {
        const QString letter = Complete(cell, key);
        if (letter.isEmpty()) return {false, false};
        cell = letter;
    } else if (key == kDelete) {
        cell.clear();
    } else if (key != kTab) {
        cell = key;
    }
    CheckClue();

    // The mark waits in its cell for its letter, shown there at once.
    if (IsMark(key) && IsMark(cell)) {
        EndCheckMode();
        return {false, true};
    }
    if (key == kTab && (modifiers & Qt::ShiftModifier)) PreviousClue();
    else StepOn(key == kTab);
    if (key != kTab && !SameSelection(before, s)) LastWritten() = Written{true, col, row, cell, before, s};
    EndCheckMode();
    CheckCW();
    return {true, true};
}

void Button(int index)
{
    ForgetLastKey();
    const int n = Side();
    const std::vector<std::pair<int, int>> word = SelectedWord();
    const bool cell = HasSelectedCell();
    const int sc = Selection().SelectedCol;
    const int sr = Selection().SelectedRow;
    // Every word a changed cell lies in.
    auto recheckWord = [&] {
        for (const auto& [c, r] : word) CheckClueAt(c, r);
    };

    switch (index) {
    case 0: // Clear letter
        if (!cell) return;
        LetterTyped[sc][sr].clear();
        CheckClue();
        EndCheckMode();
        break;
    case 1: // Clear word
        for (const auto& [c, r] : word) LetterTyped[c][r].clear();
        if (!word.empty()) EndCheckMode();
        recheckWord();
        break;
    case 2: // Clear all
        for (int c = 0; c < n; ++c)
            for (int r = 0; r < n; ++r) LetterTyped[c][r].clear();
        EndCheckMode();
        for (auto& list : ClueFilled) list.fill(false);
        break;
    case 3: // Fill letter
        if (!cell) return;
        LetterTyped[sc][sr] = LetterActual[sc][sr];
        CheckClue();
        StepOn(false);
        EndCheckMode();
        CheckCW();
        break;
    case 4: // Fill word
        if (word.empty()) return;
        for (const auto& [c, r] : word) LetterTyped[c][r] = LetterActual[c][r];
        EndCheckMode();
        recheckWord();
        NextClue();
        CheckCW();
        break;
    case 5: // Fill all
        for (int c = 0; c < n; ++c)
            for (int r = 0; r < n; ++r) {
                LetterTyped[c][r] = LetterActual[c][r];
                CheckMode[c][r] = true;
            }
        CheckModeOn = true;
        for (auto& list : ClueFilled) list.fill(true);
        CheckCW();
        break;
    case 6: // Check letter
        if (!cell) return;
        CheckMode[sc][sr] = true;
        CheckModeOn = true;
        break;
    case 7: // Check word
        for (const auto& [c, r] : word) {
            CheckMode[c][r] = true;
            CheckModeOn = true;
        }
        CheckClue();
        break;
    case 8: // Check all
        for (int c = 0; c < n; ++c)
            for (int r = 0; r < n; ++r) CheckMode[c][r] = true;
        CheckModeOn = true;
        CheckCW();
        break;
    default:
        break;
    }
}

bool Filled()
{
    const int n = Side();
    for (int c = 0; c < n; ++c)
        for (int r = 0; r < n; ++r)
            if (GridColor[c][r] == 0 && LetterTyped[c][r].isEmpty()) return false;
    return true;
}

bool Begun()
{
    const int n = Side();
    for (int c = 0; c < n; ++c)
        for (int r = 0; r < n; ++r)
            if (GridColor[c][r] == 0 && !LetterTyped[c][r].isEmpty() && !IsMark(LetterTyped[c][r])) return true;
    return false;
}

int SelectedWordLine()
{
    const auto cells = SelectedWord();
    if (cells.empty()) return -1;
    return ClueNoIdx[Selection().SelectedAcross ? 0 : 1][cells.front().first][cells.front().second];
}

} // namespace CrosswordPlay
