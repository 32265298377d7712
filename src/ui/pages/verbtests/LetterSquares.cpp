/*
 * Lays out the letter squares and turns a mouse position into a square. ComputeEdges gives the
 * borders, HitColumn and HitRow find the indexes for Letter, and Insert puts the letter into the
 * answer text.
 */
#include "ui/pages/verbtests/LetterSquares.h"

#include <QtGlobal>

namespace LetterSquares {

QString Letter(int row, int column)
{
    if (row < 0 || row >= Rows || column < 0 || column >= Columns) return QString();
    if (row == 4) {
        static const QString accented = QStringLiteral("áéíóúñü");
        return accented.mid(column, 1);
    }
    if (row == 3 && column >= 5) return QStringLiteral(" ");
    // 97 is the code of 'a': row 2, column 3 gives 97 + 14 + 3 = 114, 'r'.
    return QString(QChar(char16_t(97 + 7 * row + column)));
}

QString Cells()
{
    QString s;
    for (int c = 0; c < Columns; ++c)
        for (int r = 0; r < Rows; ++r) {
            if (!s.isEmpty()) s += QLatin1Char('>');
            s += Letter(r, c);
        }
    return s;
}

Edges ComputeEdges(int left, int width, int top)
{
    Edges e;
    // The grid painter's cell width and its conversion to whole pixels.
    const float w = float(double(width) / Columns);
    for (int i = 0; i < Columns; ++i) e.col[i] = int(left + i * double(w));
    // Set directly, so truncation cannot lose the last pixel. For width 100 the inner edges fall
    // at 14, 28, 42 and so on, and the last at 100.
    e.col[Columns] = left + width;
    e.row[0] = float(top);
    // Each row is 155 / 5 = 31 high.
    for (int j = 1; j <= Rows; ++j) e.row[j] = e.row[j - 1] + float(Height) / Rows;
    return e;
}

int HitColumn(const Edges& e, int x)
{
    int hit = -1;
    for (int i = 0; i < Columns; ++i)
        if (e.col[i] <= x && x <= e.col[i + 1]) hit = i;
    return hit;
}

int HitRow(const Edges& e, float y)
{
    int hit = -1;
    for (int j = 0; j < Rows; ++j)
        if (e.row[j] <= y && y <= e.row[j + 1]) hit = j;
    return hit;
}

Insertion Insert(const QString& text, int selStart, const QString& letter)
{
    // A position past the end appends the letter, a negative one puts it in front.
    const int p = ClampCaret(selStart, text);
    return {text.left(p) + letter + text.mid(p), p + int(letter.size())};
}

int ClampCaret(int caret, const QString& text)
{
    return qBound(0, caret, int(text.size()));
}

} // namespace LetterSquares
