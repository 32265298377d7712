/*
 * Moves letters between the answer grid Show1 and the source grid Show2, one column at a time.
 * Press either sets the selection (FromRow, FromCol) or, when one already stands in the pressed
 * column, carries out the move. A source cell stays in place and only changes its mark, '+' for
 * free and '-' for used, so SendBack can find it again by its letter. After a move, Full and
 * Solved decide the colours and the end of the game.
 */
#include "ui/pages/wordgames/SelectLetters.h"

namespace SelectLetters {

using namespace WordGameRules;

namespace {

const QString kEmpty = QStringLiteral(" ");

// MaxLen[0] gives the width of all six rows.
int Columns(const GameBoards& b) { return std::clamp(b.MaxLen[0], 0, 31); }

void ClearSelection(GameBoards& b) { b.FromRow = b.FromCol = -1; }

// Letter x goes back to the lowest used source cell of its column holding
// it. A column without one has nothing to free.
void SendBack(GameBoards& b, const QString& x, int c)
{
    for (int k = 5; k >= 0; --k) {
        if (b.Show2[k][c] == Mark(QLatin1Char('-'), x)) {
            b.Show2[k][c] = Mark(QLatin1Char('+'), x);
            return;
        }
    }
}

} // namespace

bool Blank(const Answers& a, int r, int c)
{
    const QString ch = At(a[r], c);
    return ch.isEmpty() || ch == QLatin1String("=");
}

bool Solved(const GameBoards& b, const Answers& a)
{
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < Columns(b); ++c)
            if (!Blank(a, r, c) && b.Show1[r][c] != At(a[r], c)) return false;
    return true;
}

bool Full(const GameBoards& b, const Answers& a)
{
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < Columns(b); ++c)
            if (!Blank(a, r, c) && b.Show1[r][c] == kEmpty) return false;
    return true;
}

bool Begun(const GameBoards& b, const Answers& a)
{
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < Columns(b); ++c)
            if (!Blank(a, r, c) && b.Show1[r][c] != kEmpty) return true;
    return false;
}

Outcome Press(GameBoards& b, const Answers& a, int row, int col)
{
    Outcome o;
    // The range tests come before Blank, which uses the row as an index into the answers.
    if (row < 0 || col < 0 || row > 11 || col >= Columns(b) || (row < 6 && Blank(a, row, col))) {
        ClearSelection(b);
        o.repaint = true;
        return o;
    }
    if (Solved(b, a)) return o;
    o.repaint = true;

    const bool top = row < 6;
    // Rows 6 to 11 map to Show2 rows 0 to 5, so click row 8 is Show2[2].
    QString& cell = top ? b.Show1[row][col] : b.Show2[row - 6][col];
    // A selection in another column counts as none: the press starts afresh, which keeps letters
    // in their column.
    if (b.FromRow < 0 || b.FromCol < 0 || b.FromRow > 11 || b.FromCol != col) {
        const bool selectable = top ? cell != kEmpty : Available(cell);
        if (selectable) {
            b.FromRow = row;
            b.FromCol = col;
        } else {
            ClearSelection(b);
        }
        return o;
    }

    if (b.FromRow < 6) {
        QString& from = b.Show1[b.FromRow][col];
        if (top) {
            // The occupant goes back first; on the selected cell itself the
            // letter thus leaves the grid.
            const QString moving = from;
            if (cell != kEmpty) SendBack(b, cell, col);
            cell = moving;
            from = kEmpty;
        } else {
            // The letter goes back to a used source cell that shows it, whichever bottom cell was
            // pressed.
            SendBack(b, from, col);
            from = kEmpty;
        }
    } else {
        QString& from = b.Show2[b.FromRow - 6][col];
        if (!top) {
            if (Available(cell)) {
                b.FromRow = row;
            } else {
                ClearSelection(b);
            }
            return o;
        }
        // The occupant is looked up by its letter, so it goes back before the cell is overwritten.
        // Placing A over B marks B's source cell '+' and A's '-'.
        if (cell != kEmpty) SendBack(b, cell, col);
        cell = Content(from);
        from = Mark(QLatin1Char('-'), cell);
    }
    ClearSelection(b);

    const bool full = Full(b, a);
    // Reached only after a move, so taking a letter out of a full grid turns the colours off
    // again.
    b.CheckIt.fill(full);
    o.allFinished = full && Solved(b, a);
    return o;
}

} // namespace SelectLetters
