#include "ui/shell/TextSizes.h"

#include "ui/shell/Graphics.h"
#include "ui/shell/WindowFit.h"

#include <QFontMetrics>
#include <QRawFont>
#include <QString>
#include <QTextLayout>

#include <map>

namespace TextSizes {
namespace {

// The size the engine that is resized comes from: the size the program's
// text starts at, whose engine the pages draw with anyway.
constexpr int kBaseSize = 14;

// The font at a size, resized from the base one; nullptr when the text font
// has no engine of its own to resize. The fonts live as long as the process
// (a font engine may not outlive the application's fonts).
const QRawFont* FontAt(int pixelSize)
{
    static auto* sizes = new std::map<int, QRawFont>;
    const auto it = sizes->find(pixelSize);
    if (it != sizes->end()) return it->second.isValid() ? &it->second : nullptr;
    static const auto* base = new QRawFont(QRawFont::fromFont(TextFont(kBaseSize)));
    QRawFont font = *base;
    if (font.isValid() && pixelSize != kBaseSize) font.setPixelSize(pixelSize);
    return font.isValid() ? &sizes->emplace(pixelSize, font).first->second : nullptr;
}

bool Covers(const QRawFont& font, const QString& text)
{
    for (QChar c : text)
        if (!font.supportsCharacter(c)) return false;
    return true;
}

} // namespace

int Height(int pixelSize)
{
    const QRawFont* font = FontAt(qMax(1, pixelSize));
    if (!font) return QFontMetrics(TextFont(pixelSize)).height();
    return qRound(font->ascent()) + qRound(font->descent());
}

int Width(int pixelSize, const QString& text)
{
    const QRawFont* font = FontAt(qMax(1, pixelSize));
    // Text the font lacks a letter of is drawn with another font: measure it
    // as drawn.
    if (!font || !Covers(*font, text)) return QFontMetrics(TextFont(pixelSize)).horizontalAdvance(text);
    QTextLayout layout;
    layout.setRawFont(*font);
    layout.setText(text);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    return qRound(line.horizontalAdvance());
}

int WindowFontMax(int windowWidth, int pagesHeight)
{
    const QString sample = QString::fromLatin1(WindowFit::SampleLine);
    return WindowFit::FontMax([&](int size) { return Width(size, sample); }, Height, windowWidth / 2, pagesHeight);
}

} // namespace TextSizes
