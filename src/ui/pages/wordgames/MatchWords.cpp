#include "ui/pages/wordgames/MatchWords.h"

namespace MatchWords {

using namespace WordGameRules;

namespace {

const QString kEmpty = QStringLiteral(" ");

int Rows(int rows) { return std::clamp(rows, 0, 31); }

void ClearSelection(GameBoards& b) { b.FromRow = b.FromCol = -1; }

// One placed copy of word w goes back to the Spanish column. With the same
// word twice in the column only one copy is freed, so the other stays
// marked while its word still stands in an answer cell.
void Return(GameBoards& b, const QString& w, int rows)
{
    for (int r = Rows(rows) - 1; r >= 0; --r) {
        if (b.Show2[0][r] == Mark(QLatin1Char('-'), w)) {
            b.Show2[0][r] = Mark(QLatin1Char('+'), w);
            return;
        }
    }
}

bool AnyEmpty(const GameBoards& b, int rows)
{
    for (int r = 0; r < Rows(rows); ++r)
        if (b.Show1[0][r] == kEmpty) return true;
    return false;
}

} // namespace

bool Full(const GameBoards& b, int rows) { return !AnyEmpty(b, rows); }

bool Begun(const GameBoards& b, int rows)
{
    for (int r = 0; r < Rows(rows); ++r)
        if (b.Show1[0][r] != kEmpty) return true;
    return false;
}

bool Solved(const GameBoards& b, const Answers& a, int rows)
{
    for (int r = 0; r < Rows(rows); ++r)
        if (b.Show1[0][r] != a[r]) return false;
    return true;
}

namespace {

// The move a click in the answer or Spanish column makes on an unsolved
// board, by the selection state.
Outcome Move(GameBoards& b, int rows, int col, int row)
{
    Outcome o;
    QString& answer = b.Show1[0][row];
    const QString& spanish = b.Show2[0][row];
    const int from = b.FromRow;
    const bool fromValid = from >= 0 && from < Rows(rows);

    if (b.FromCol == -1 || !fromValid) {
        const bool selectable = col == AnswerCol ? answer != kEmpty : Available(spanish);
        if (!selectable) {
            ClearSelection(b);
            return o;
        }
        b.FromRow = row;
        b.FromCol = col;
    } else if (b.FromCol == AnswerCol) {
        if (col == AnswerCol && row == from) {
            ClearSelection(b);
            o.repaint = true;
            return o;
        }
        QString& source = b.Show1[0][from];
        if (col == AnswerCol) {
            if (answer != kEmpty) Return(b, answer, rows);
            answer = source;
        } else {
            Return(b, source, rows);
        }
        source = kEmpty;
        ClearSelection(b);
    } else if (b.FromCol == Spanish) {
        if (col == Spanish) {
            if (!Available(spanish)) return o;
            b.FromRow = row;
        } else {
            QString& chosen = b.Show2[0][from];
            if (answer != kEmpty) Return(b, answer, rows);
            answer = Content(chosen);
            chosen = Mark(QLatin1Char('-'), answer);
            ClearSelection(b);
        }
    }
    o.repaint = true;
    return o;
}

} // namespace

Outcome Press(GameBoards& b, const Answers& a, int rows, int col, int row)
{
    Outcome o;
    if (col < 0 || row < 0 || row >= Rows(rows)) {
        ClearSelection(b);
        o.repaint = true;
        return o;
    }
    if (col == English) {
        o.selectedRow = row;
        ClearSelection(b);
        o.repaint = true;
        return o;
    }
    // A solved board takes no more moves and keeps its colours.
    if (Solved(b, a, rows)) return o;
    o = Move(b, rows, col, row);
    // The colouring is on exactly while no answer cell is empty, also after
    // a click that moves nothing.
    b.CheckIt[0] = !AnyEmpty(b, rows);
    return o;
}

void Fill(GameBoards& b, const Answers& a, int rows)
{
    for (int r = 0; r < Rows(rows); ++r) {
        b.Show1[0][r] = a[r];
        b.Show2[0][r] = Mark(QLatin1Char('-'), Content(b.Show2[0][r]));
    }
    b.CheckIt[0] = true;
}

} // namespace MatchWords
