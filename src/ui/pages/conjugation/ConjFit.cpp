#include "ui/pages/conjugation/ConjFit.h"

#include "ui/pages/conjugation/ConjLayout.h"

namespace ConjFit {

int SharedSize(int start, const std::vector<Cell>& cells, const WidthAt& widthAt)
{
    const QString blank(QLatin1Char(' '));
    return FitTextSize(
        start,
        [&](int size) {
            for (const Cell& c : cells) {
                const QString text = c.first.trimmed();
                if (!text.isEmpty() && widthAt(size, blank + text + blank) > c.second) return false;
            }
            return true;
        },
        qMin(start, Floor));
}

int ColumnSize(int start, int width, const QString& cells, const WidthAt& widthAt)
{
    std::vector<Cell> column;
    for (const QString& c : cells.split(QLatin1Char('>'))) column.emplace_back(c, width);
    return SharedSize(start, column, widthAt);
}

} // namespace ConjFit
