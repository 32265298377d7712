/*
 * Finds text sizes by trying them: sizes step down from a start until the letters fit the row and,
 * for a band, its texts fit their cells. InkFits is the row test behind all of it, and
 * AddColumnForms gathers the cells SharedSize measures.
 */
#include "ui/pages/conjugation/ConjFit.h"

#include "ui/shell/CellGrid.h"

namespace ConjFit {

namespace {
constexpr int kSmallest = 5;

bool RowFits(const Measure& m, int size)
{
    return !m.ink || InkFits(m.ink(size), m.rowHeight);
}
} // namespace

bool InkFits(const Ink& ink, int rowHeight)
{
    // The row's top rule is pixel row 0, the next row's is rowHeight.
    const int baseline = CellGrid::Baseline(0, float(rowHeight), ink.height, ink.ascent);
    // With a baseline of 15 in a row 20 high, letters may reach 14 above and 4 below.
    return ink.height <= rowHeight && baseline - ink.above >= 1 && baseline + ink.below <= rowHeight - 1;
}

int RowHeightFor(const Ink& ink)
{
    int h = 1;
    while (!InkFits(ink, h) && h < 1000) ++h;
    return h;
}

int TableSize(int start, const Measure& m)
{
    int size = start;
    while (size > kSmallest && !RowFits(m, size)) --size;
    return size;
}

int SharedSize(int start, const std::vector<Cell>& cells, const Measure& m)
{
    const QString blank(QLatin1Char(' '));
    // From a start of 14, widths count at sizes 14 to 11; from 10 down only the row does.
    const int widthFloor = qMin(start, Floor);
    const auto widthsFit = [&](int size) {
        for (const Cell& c : cells) {
            const QString text = c.first.trimmed();
            if (!text.isEmpty() && m.width(size, blank + text + blank) > c.second) return false;
        }
        return true;
    };
    int size = start;
    while (size > kSmallest && !(RowFits(m, size) && (size <= widthFloor || widthsFit(size)))) --size;
    return size;
}

void AddColumnForms(std::vector<Cell>& cells, const QString& column, int width)
{
    const QStringList texts = column.split(QLatin1Char('>'));
    for (qsizetype i = 1; i < texts.size(); ++i) cells.emplace_back(texts[i], width);
}

} // namespace ConjFit
