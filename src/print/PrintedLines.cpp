#include "print/PrintedLines.h"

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
} // namespace

Reach LetterReach(int size, bool bold)
{
    static const Reach plain = ReachPerPoint(false), heavy = ReachPerPoint(true);
    const Reach& r = bold ? heavy : plain;
    return {r.up * size, r.down * size};
}

Gaps LineGaps(Graphics& g, int baseline, int ruleAbove, int ruleBelow)
{
    const Reach r = LetterReach(g.TextSize(), g.Bold());
    return {baseline - r.up - (ruleAbove + 1), ruleBelow - (baseline + r.down)};
}

Gaps RowGaps(Graphics& g, int top, int height, int rows)
{
    Gaps least{double(height), double(height)};
    for (int r = 0; r < rows; ++r) {
        const Gaps row = LineGaps(g, CellGrid::TextBaseline(g, top, height, rows, r),
                                  CellGrid::RuleY(top, height, rows, r), CellGrid::RuleY(top, height, rows, r + 1));
        least.above = std::min(least.above, row.above);
        least.below = std::min(least.below, row.below);
    }
    return least;
}

bool RowHolds(const QPaintDevice* printer, int size, int height)
{
    for (bool bold : {false, true}) {
        // The painter's whole-unit line, and the printer's own line that
        // the table painter centres on paper.
        const QFontMetrics m(TextFont(size, bold), printer);
        const QFontMetricsF f(TextFont(size, bold), printer);
        if (m.height() >= height || TextFit::CellHeight(m.height(), m.ascent(), m.descent()) > height) return false;
        const int baseline = CellGrid::Baseline(0, float(height), f.ascent() + f.descent(), f.ascent());
        const Reach r = LetterReach(size, bold);
        if (baseline - r.up - 1 < Clearance || height - (baseline + r.down) < Clearance) return false;
    }
    return true;
}

int LeastRow(const QPaintDevice* printer, int size)
{
    int height = 1;
    while (!RowHolds(printer, size, height) && height < 100 * size) ++height;
    return height;
}

} // namespace PrintedLines
