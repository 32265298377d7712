#include "ui/pages/crossword/GridLettering.h"

#include "ui/shell/Graphics.h"

#include <QFontMetricsF>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <memory>

namespace GridLettering {

namespace {
// A hair over each white, so that what is drawn at a fraction of a point
// never reads a hair under it on paper.
constexpr double Hair = 0.125;

// Where the numbers stand at size n: their ink half a point from the top
// and left rules, and how far it reaches.
// Every number has the widest number's count of figures or fewer; its ink
// is taken as that of any figure in any place.
void PlaceNumbers(Lettering& l, const QString& widest, int n, const Measure& m)
{
    static const QString digits = QStringLiteral("0123456789");
    double left = 1e9, right = -1e9;
    for (const QChar d : digits) {
        const QRectF ink = m.ink(QString(d), n);
        left = std::min(left, ink.left());
        right = std::max(right, ink.right());
    }
    const QRectF column = m.ink(digits, n);
    l.numberSize = n;
    l.numberLeft = 1 + NumberClearance + Hair - left;
    l.numberBaseline = 1 + NumberClearance + Hair - column.top();
    l.numberRight = l.numberLeft + m.advance(widest.left(widest.size() - 1), n) + right;
    l.numberBottom = l.numberBaseline + column.bottom();
}

// Whether every letter, placed as the painter places it, keeps its white
// from the rules round the cell, and the numbers theirs.
bool Holds(const Lettering& l, const Measure& m)
{
    const int c = l.cell;
    if (l.numberSize > 0 && l.numberRight > c - NumberClearance - Hair) return false;
    const double clear = LetterClearance + Hair;
    for (const QChar ch : Letters()) {
        const QString s(ch);
        const QRectF ink = m.ink(s, l.letterSize);
        for (bool numbered : {false, true}) {
            const double x = LetterLeft(l, m.advance(s, l.letterSize), ink, numbered);
            if (x + ink.left() < 1 + clear || x + ink.right() > c - clear) return false;
        }
        if (l.letterBaseline + ink.top() < 1 + clear || l.letterBaseline + ink.bottom() > c - clear) return false;
    }
    return true;
}
} // namespace

const QString& Letters()
{
    static const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzáéíóúüñ");
    return letters;
}

Measure OnDevice(const QPaintDevice* device)
{
    constexpr int Large = 1000;
    auto outlines = std::make_shared<QHash<QString, QRectF>>();
    Measure m;
    m.advance = [device](const QString& text, int size) {
        return QFontMetricsF(TextFont(size), device).horizontalAdvance(text);
    };
    m.ink = [outlines](const QString& text, int size) {
        auto at = outlines->constFind(text);
        if (at == outlines->constEnd())
            at = outlines->insert(text, QFontMetricsF(TextFont(Large)).tightBoundingRect(text));
        const QRectF& r = *at;
        const double k = double(size) / Large;
        return QRectF(r.left() * k, r.top() * k, r.width() * k, r.height() * k);
    };
    return m;
}

double LetterLeft(const Lettering& l, double advance, const QRectF& ink, bool numbered)
{
    double x = (l.cell + 1 - advance) / 2.0;
    if (numbered && l.numberSize > 0 && l.letterBaseline + ink.top() < l.numberBottom + NumberClearance + Hair)
        x = std::max(x, l.numberRight + NumberClearance + Hair - ink.left());
    return x;
}

std::optional<Lettering> Fit(int c, const QString& widestNumber, const Measure& m)
{
    if (c <= 2) return std::nullopt;
    // The letters as the screen's grid starts them: the first size at which
    // "XXX" is wider than the cell, from the printed grid's 10 up.
    int most = 10;
    while (m.advance(QStringLiteral("XXX"), most) <= c && most < 4 * c + 8) ++most;
    // The numbers: the first size from 10 down at which the widest is
    // narrower than 5/12 of the cell.
    int numbers = 10;
    while (numbers > LeastNumber && m.advance(widestNumber, numbers) >= 5.0 * c / 12.0) --numbers;
    // Large letters first: the numbers give way before the letters do.
    for (int size = most; size >= LeastLetter; --size) {
        double down = 0;
        for (const QChar ch : Letters()) down = std::max(down, m.ink(QString(ch), size).bottom());
        Lettering l;
        l.cell = c;
        l.letterSize = size;
        l.letterBaseline = c - LetterClearance - Hair - down;
        if (widestNumber.isEmpty()) {
            if (Holds(l, m)) return l;
            continue;
        }
        for (int n = numbers; n >= LeastNumber; --n) {
            PlaceNumbers(l, widestNumber, n, m);
            if (Holds(l, m)) return l;
        }
    }
    return std::nullopt;
}

} // namespace GridLettering
