#include "print/PrintedLines.h"

#include "ui/shell/Graphics.h"

#include "ui/shell/CellGrid.h"
#include "ui/shell/TextFit.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QRectF>

namespace PrintedLines {

namespace {
// Every letter, digit and mark the prints hold: Spanish forms, English
// cues and clues, labels, numbers and the pronoun column.
const QString& PrintedLetters()
{
    static const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                                  "áéíóúüñ0123456789()/,.;:'-?!");
    return letters;
}

// The letters' reach per point of size, measured on their outlines at a
// large size: small sizes' glyph bounds come rounded to whole units.
Reach ReachPerPoint(bool bold)
{
    constexpr int Large = 1000;
    const QRectF ink = QFontMetricsF(TextFont(Large, bold)).tightBoundingRect(PrintedLetters());
    return {-ink.top() / Large, ink.bottom() / Large};
}

// The least row height from `from` up for which holds(height) is true,
// looked for up to 100 times the size.
int LeastHeight(int from, int size, const std::function<bool(int height)>& holds)
{
    int height = from;
    while (!holds(height) && height < 100 * size) ++height;
    return height;
}
} // namespace

Reach LetterReach(int size, bool bold)
{
    static const Reach plain = ReachPerPoint(false), heavy = ReachPerPoint(true);
    const Reach& r = bold ? heavy : plain;
    return {r.up * size, r.down * size};
}

bool RowsHold(const QPaintDevice* printer, int size, int top, int height, int rows)
{
    if (rows < 1) return false;
    for (bool bold : {false, true}) {
        // The painter's whole-unit line, and the printer's own line that
        // the table painter centres on paper.
        const QFontMetrics m(TextFont(size, bold), printer);
        const QFontMetricsF f(TextFont(size, bold), printer);
        const double row = double(height) / rows;
        if (m.height() >= row || TextFit::CellHeight(m.height(), m.ascent(), m.descent()) > row) return false;
        const Reach reach = LetterReach(size, bold);
        for (int r = 0; r < rows; ++r) {
            const int baseline = CellGrid::TextBaseline(f.ascent() + f.descent(), f.ascent(), top, height, rows, r);
            const int above = CellGrid::RuleY(top, height, rows, r) + 1, below = CellGrid::RuleY(top, height, rows, r + 1);
            if (baseline - reach.up - above < Clearance || below - (baseline + reach.down) < Clearance) return false;
        }
    }
    return true;
}

bool RowHolds(const QPaintDevice* printer, int size, int height) { return RowsHold(printer, size, 0, height, 1); }

int LeastRow(const QPaintDevice* printer, int size)
{
    // No row as short as the plain line holds it.
    const int from = QFontMetrics(TextFont(size), printer).height() + 1;
    return LeastHeight(from, size, [&](int height) { return RowHolds(printer, size, height); });
}

int LeastRow(const Paper& paper, int size, int from)
{
    return LeastHeight(from, size, [&](int height) { return paper.holds(size, 0, height, 1); });
}

} // namespace PrintedLines
