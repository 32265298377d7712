/*
 * Turns presses into moves on the code-word board. Press reads the stored selection (FromRow,
 * FromCol), moves a letter between Show3 and Show4, and then calls UpdateAnswers, which derives
 * Show1 from the codes in Show2. Solved compares Show1, so the finished test comes only after that
 * update. Show4 is indexed by the code itself, which is why its loops start at 1.
 */
#include "ui/pages/wordgames/CodeWords.h"

namespace CodeWords {

using namespace WordGameRules;

namespace {

const QString kEmpty = QStringLiteral(" ");

int Cells(const Answers& a, int w) { return int(std::min<qsizetype>(a[w].size(), 31)); }

void ClearSelection(GameBoards& b) { b.FromRow = b.FromCol = -1; }

// The letter's alphabet cell becomes available again.
void SendBack(GameBoards& b, const QString& letter)
{
    if (letter == kEmpty || letter.isEmpty()) return;
    for (auto& row : b.Show3)
        for (QString& cell : row)
            if (cell.size() > 1 && cell.right(1) == letter) cell = Mark(QLatin1Char('+'), letter);
}

// Codes serve as indexes into Show4, so the array's size limits them as well as nCodes; code 0 is
// refused.
bool ValidCode(int code, int nCodes) { return code >= 1 && code <= nCodes && code < int(std::tuple_size_v<decltype(GameBoards::Show4)>); }

} // namespace

bool Solved(const GameBoards& b, const Answers& a)
{
    for (int w = 0; w < 6; ++w)
        for (int i = 0; i < Cells(a, w); ++i)
            if (b.Show1[w][i] != At(a[w], i)) return false;
    return true;
}

bool LegendFull(const GameBoards& b, int nCodes)
{
    for (int c = 1; c <= nCodes && c < int(b.Show4.size()); ++c)
        if (b.Show4[c] == kEmpty) return false;
    return true;
}

bool Begun(const GameBoards& b, int nCodes)
{
    for (int c = 1; c <= nCodes && c < int(b.Show4.size()); ++c)
        if (b.Show4[c] != kEmpty) return true;
    return false;
}

void UpdateAnswers(GameBoards& b, const Answers& a, int nCodes)
{
    for (int w = 0; w < 6; ++w) {
        for (int i = 0; i < Cells(a, w); ++i) {
            const QString rest = Content(b.Show2[w][i]);
            if (rest.trimmed().isEmpty()) {
                b.Show1[w][i] = kEmpty;
                continue;
            }
            bool ok = false;
            const int n = rest.toInt(&ok);
            // A number outside the legend, or text that is no number, leaves the Show1 cell as it
            // was.
            if (ok && ValidCode(n, nCodes)) b.Show1[w][i] = b.Show4[n];
        }
    }
}

Outcome Press(GameBoards& b, const Answers& a, int nCodes, const Target& t)
{
    Outcome o;
    if (t.kind == Target::None) {
        ClearSelection(b);
        o.repaint = true;
        return o;
    }
    if (Solved(b, a)) return o;

    o.repaint = true;
    const bool legendSelected = b.FromCol == LegendCol && ValidCode(b.FromRow, nCodes);
    const bool alphaSelected = b.FromRow >= 0 && b.FromRow <= 4 && b.FromCol >= 0 && b.FromCol <= 6;
    bool changed = false;

    if (t.kind == Target::Alphabet) {
        const QString cell = b.Show3[t.row][t.col];
        if (legendSelected) {
            // The letter returns to its own alphabet cell, whichever one was pressed.
            SendBack(b, b.Show4[b.FromRow]);
            b.Show4[b.FromRow] = kEmpty;
            ClearSelection(b);
            changed = true;
        } else if (Available(cell)) {
            b.FromRow = t.row;
            b.FromCol = t.col;
        } else {
            ClearSelection(b);
        }
    } else {
        const int k = t.code;
        if (alphaSelected) {
            const QString letter = b.Show3[b.FromRow][b.FromCol].right(1);
            // The letter already on code k is freed before it is overwritten. With A selected and
            // B on code 5, B is marked '+', A is marked '-' and Show4[5] becomes A.
            SendBack(b, b.Show4[k]);
            b.Show3[b.FromRow][b.FromCol] = Mark(QLatin1Char('-'), letter);
            b.Show4[k] = letter;
            ClearSelection(b);
            changed = true;
        } else if (legendSelected) {
            const int j = b.FromRow;
            // Pressing the selected code again makes k equal to j: its letter is freed here and
            // the code ends up empty.
            SendBack(b, b.Show4[k]);
            b.Show4[k] = b.Show4[j];
            b.Show4[j] = kEmpty;
            ClearSelection(b);
            changed = true;
        } else if (b.Show4[k] != kEmpty) {
            b.FromRow = k;
            b.FromCol = LegendCol;
        } else {
            ClearSelection(b);
        }
    }
    if (!changed) return o;

    UpdateAnswers(b, a, nCodes);
    const bool full = LegendFull(b, nCodes);
    // A gap in the legend turns the colours off for every word; a full but wrong legend turns them
    // on without allFinished.
    b.CheckIt.fill(full);
    o.allFinished = full && Solved(b, a);
    return o;
}

} // namespace CodeWords
