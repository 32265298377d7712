/*
 * Computes positions and widths for the information box from text widths measured by the caller;
 * nothing is drawn or remembered here.
 */
#include "ui/pages/conjugation/ConjInfoBox.h"

#include <QStringList>
#include <algorithm>

namespace ConjInfoBox {

Explanation Lay(const QString& title, const QString& text, int n, int top, int left, int height, int width,
                int headHeight, int th, const std::function<int(const QString&)>& widthOf)
{
    n = std::max(1, n);
    Explanation e;
    e.title = {title, int(left + (width - widthOf(title)) / 2.0), top + headHeight + 2};
    // Half the height left over beside n + 2 text heights. With 180 below the title band, n 4 and
    // th 15, u is 45 and the lines stand 22.5 apart.
    double u = ((height - headHeight) - (n + 2) * double(th)) / 2.0;
    if (u < 0) u = 0;
    const double step = ((height - headHeight) - 2 * u) / n;
    double lastRow = top + headHeight + u + th;
    for (const QString& field : text.split(QLatin1Char('*'))) {
        if (field.isEmpty()) continue;
        e.lines.push_back({field, int(left + (width - widthOf(field)) / 2.0), int(lastRow)});
        lastRow = int(lastRow + step);
    }
    return e;
}

int EnglishWidth(int w, int sampleWidth, int widestSpanish)
{
    int e = sampleWidth > w / 2.0 ? sampleWidth : int(w / 2.0);
    const int spanishRoom = std::min(widestSpanish + 10, int(w / 2.0));
    // With w 400, a sample of 300 and a widest Spanish entry of 100, the result is min(300, 400 -
    // 110), so 290.
    return std::min(e, w - spanishRoom);
}

} // namespace ConjInfoBox
