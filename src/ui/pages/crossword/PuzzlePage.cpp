/*
 * Connects the window's controls to the puzzle page's arithmetic. Place fits the canvas, gathers
 * sizes and text widths through BandMeasures, lets PuzzleBand::Compute work out the band and moves
 * the buttons to the result. The measuring functions share TextFont, so layout and band measure in
 * the same font, and ClearWhite works on the background picture alone.
 */
#include "ui/pages/crossword/PuzzlePage.h"

#include "generate/xwords/XWords.h"
#include "settings/Preferences.h"
#include "ui/layout/ControlGeometry.h"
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

// The result refers to the window's edge arrays instead of copying them, so use it only while the
// window lives; the three counts are copies.
PuzzleLayout::Edges Edges(const WndMain& w)
{
    const ClickEdges& e = w.cw1Edges;
    return PuzzleLayout::Edges{e.colStart, e.rowStart, XWords::ThisGridSize, e.nCols, e.nRows};
}

namespace {

// What the band's layout needs: the canvas, the band, the buttons' sizes
// and the widths of its texts at the text size the paint draws them in
// (the buttons' for the crosswords' box titles, the main one for the word
// search's hint lines).
PuzzleBand::Input BandMeasures(const WndMain& w)
{
    PuzzleBand::Input in;
    in.canvasPos = QPoint(w.cw1Canvas->Left(), w.cw1Canvas->Top());
    in.width = w.cw1Canvas->Width();
    in.top = w.CWTop[4];
    in.height = w.CWHeight[4];
    in.wordSearch = w.WordSearch;
    // The button counts must not exceed the 6 and 9 places of the Input arrays.
    for (int i = 0; i < w.cw1bn.Count; ++i) in.buttons[std::size_t(i)] = SizeOf(w.cw1bn(i));
    for (int i = 0; i < w.cw1bn1.Count; ++i) in.small[std::size_t(i)] = SizeOf(w.cw1bn1(i));
    const int size = w.WordSearch ? Preferences::MainFont : w.cw1bn(2)->TextSize();
    const std::array<QString, 3> texts = PuzzleBand::Texts(w.WordSearch);
    const QFontMetrics metrics(TextFont(size));
    for (std::size_t j = 0; j < 3; ++j) in.textW[j] = metrics.horizontalAdvance(texts[j]);
    in.textH = metrics.height();
    return in;
}

} // namespace

PuzzleBand::Band Place(WndMain& w)
{
    // Comes first because BandMeasures reads the canvas's position and width; the canvas is fitted
    // even when no puzzle is laid out.
    w.cw1Canvas->SetBounds(w.Pages->Left(), w.Pages->Top(), w.Pages->Width(), w.Pages->Height());
    if (!w.CWBackG || w.CWBack.isNull()) return {}; // no puzzle laid out yet
    const PuzzleBand::Band b = PuzzleBand::Compute(BandMeasures(w));
    for (int i : {0, 2, 1, 3}) MoveTo(w.cw1bn(i), b.buttons[std::size_t(i)]);
    // Compute leaves the places of the other puzzle kind at (0, 0), so only the current kind's
    // buttons are moved.
    if (w.WordSearch) {
        for (int i : {4, 5}) MoveTo(w.cw1bn(i), b.buttons[std::size_t(i)]);
    } else {
        for (int i = 0; i < w.cw1bn1.Count; ++i) MoveTo(w.cw1bn1(i), b.small[std::size_t(i)]);
    }
    return b;
}

void ClearWhite(QImage& picture, const QRect& rect)
{
    const qreal dpr = picture.devicePixelRatio();
    // From logical to device pixels, positions cut and sizes rounded up: at a ratio of 1.5, x = 3
    // and width 5 become 4 and 8.
    const QRect scaled(int(rect.x() * dpr), int(rect.y() * dpr), int(std::ceil(rect.width() * dpr)),
                       int(std::ceil(rect.height() * dpr)));
    // Clipping keeps scanLine and the column index inside the picture.
    const QRect r = scaled.intersected(picture.rect());
    if (r.isEmpty()) return;
    const QRgb white = qRgb(255, 255, 255);
    for (int y = r.top(); y <= r.bottom(); ++y) {
        // Reading a line as QRgb needs a 32-bit format, and 0 is transparent only in one with
        // alpha. Just opaque pure white matches; near-white edge pixels of smoothed text stay.
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = r.left(); x <= r.right(); ++x)
            if (line[x] == white) line[x] = 0;
    }
}

} // namespace PuzzlePage
