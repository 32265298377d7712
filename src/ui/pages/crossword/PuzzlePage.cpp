#include "ui/pages/crossword/PuzzlePage.h"

#include "generate/xwords/XWords.h"
#include "ui/layout/WndMain.h"
#include "ui/shell/Graphics.h"

#include <QFontMetrics>

#include <cmath>

namespace PuzzlePage {

int TextWidth(const QString& text, int size) { return QFontMetrics(TextFont(size)).horizontalAdvance(text); }
int TextHeight(int size) { return QFontMetrics(TextFont(size)).height(); }

PuzzleLayout::Measure Measurer()
{
    return [](const QString& t, int size) { return TextWidth(t, size); };
}

PuzzleLayout::Edges Edges(const WndMain& w)
{
    const ClickEdges& e = w.cw1Edges;
    return PuzzleLayout::Edges{e.colStart, e.rowStart, XWords::ThisGridSize, e.nCols, e.nRows};
}

void ClearWhite(QImage& picture, const QRect& rect)
{
    const qreal dpr = picture.devicePixelRatio();
    const QRect scaled(int(rect.x() * dpr), int(rect.y() * dpr), int(std::ceil(rect.width() * dpr)),
                       int(std::ceil(rect.height() * dpr)));
    const QRect r = scaled.intersected(picture.rect());
    if (r.isEmpty()) return;
    const QRgb white = qRgb(255, 255, 255);
    for (int y = r.top(); y <= r.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = r.left(); x <= r.right(); ++x)
            if (line[x] == white) line[x] = 0;
    }
}

} // namespace PuzzlePage
