/*
 * Draws the program's SVG pictures into pixmaps, each the first time it is asked for, and hands
 * out references to the kept copies. Picture() is the way in: it looks in its cache, then in the
 * table of numbers and files, and only then renders. The named functions at the end are fixed
 * numbers passed to it. Pixmaps need the GUI application to exist, so nothing here is drawn before
 * a call.
 */
#include "ui/shell/Pictures.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <map>

namespace {

struct PictureInfo {
    int number;
    const char* file;
    bool whiteTransparent;
};

// Resource number, file under :/pictures/, whether white becomes transparent.
constexpr PictureInfo kPictures[] = {
    {181, "top_verb_tests.svg", true},
    {182, "top_verb_tests_on.svg", false},
    {175, "top_linked_verbs.svg", true},
    {176, "top_linked_verbs_on.svg", false},
    {170, "top_conjugate.svg", true},
    {171, "top_conjugate_on.svg", false},
    {172, "top_crosswords.svg", true},
    {173, "top_crosswords_on.svg", false},
    {183, "top_word_games.svg", true},
    {184, "top_word_games_on.svg", false},
    {195, "top_custom_lists.svg", true},
    {196, "top_custom_lists_on.svg", false},
    {177, "top_options.svg", true},
    {178, "top_options_on.svg", false},
    {174, "top_help.svg", true},
    {186, "page_previous.svg", true},
    {187, "page_next.svg", true},
    {188, "arrow_down.svg", true},
    {189, "arrow_left.svg", true},
    {190, "arrow_right.svg", true},
    {191, "tick.svg", true},
    {192, "tick_small.svg", true},
    {193, "cross.svg", true},
    {194, "cross_small.svg", true},
};

// Null for a number not in the table; with a number entered twice, the first row wins.
const PictureInfo* Find(int number)
{
    for (const PictureInfo& p : kPictures)
        if (p.number == number) return &p;
    return nullptr;
}

// Never below 1, so a picture is not drawn smaller than its SVG's own size; also 1 where no GUI
// application runs.
qreal PixelRatio()
{
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return qMax<qreal>(1.0, app->devicePixelRatio());
    return 1.0;
}

QPixmap Load(const PictureInfo& info)
{
    QSvgRenderer svg(QStringLiteral(":/pictures/") + QString::fromLatin1(info.file));
    if (!svg.isValid()) return QPixmap();
    const QSize size = svg.defaultSize();
    const qreal ratio = PixelRatio();
    // Sized in device pixels: a 24 by 24 SVG at ratio 1.5 gets a 36 by 36 image.
    QImage img((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        // The block ends the painter before the pixels are read and changed below.
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, true);
        svg.render(&p);
    }
    if (info.whiteTransparent) {
        // Pure white shows the surface underneath.
        for (int y = 0; y < img.height(); ++y) {
            // Only opaque white matches: a half-transparent white edge pixel is 0x80808080 in this
            // premultiplied format and stays.
            auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0; x < img.width(); ++x)
                if (line[x] == 0xFFFFFFFFu) line[x] = 0;
        }
    }
    QPixmap pm = QPixmap::fromImage(img);
    // Makes the 36 pixels of the example count as 24 in layouts.
    pm.setDevicePixelRatio(ratio);
    return pm;
}

} // namespace

// References stay valid as the cache grows, since a map never moves its entries and none is
// removed. The ratio of the first load is kept for the run. An unknown number or a failed load
// gives the shared null pixmap and is not cached, so the next call tries again.
const QPixmap& Picture(int resourceNumber)
{
    static std::map<int, QPixmap> cache;
    static const QPixmap none;
    auto it = cache.find(resourceNumber);
    if (it != cache.end()) return it->second;
    const PictureInfo* info = Find(resourceNumber);
    if (!info) return none;
    QPixmap pm = Load(*info);
    if (pm.isNull()) return none;
    return cache.emplace(resourceNumber, pm).first->second;
}

QSize PictureSize(const QPixmap& p)
{
    return p.isNull() ? QSize() : p.deviceIndependentSize().toSize();
}

// In table order; the array is static, so the caller must not free it, and `count` may be null.
const int* PictureNumbers(int* count)
{
    static int numbers[std::size(kPictures)];
    for (std::size_t i = 0; i < std::size(kPictures); ++i) numbers[i] = kPictures[i].number;
    if (count) *count = int(std::size(kPictures));
    return numbers;
}

const QPixmap& TopVT() { return Picture(181); }
const QPixmap& TopVTx() { return Picture(182); }
const QPixmap& TopLV() { return Picture(175); }
const QPixmap& TopLVx() { return Picture(176); }
const QPixmap& TopCJ() { return Picture(170); }
const QPixmap& TopCJx() { return Picture(171); }
const QPixmap& TopCW() { return Picture(172); }
const QPixmap& TopCWx() { return Picture(173); }
const QPixmap& TopWG() { return Picture(183); }
const QPixmap& TopWGx() { return Picture(184); }
const QPixmap& TopCL() { return Picture(195); }
const QPixmap& TopCLx() { return Picture(196); }
const QPixmap& TopOP() { return Picture(177); }
const QPixmap& TopOPx() { return Picture(178); }
const QPixmap& TopHP() { return Picture(174); }
const QPixmap& A1L() { return Picture(186); }
const QPixmap& A1R() { return Picture(187); }
const QPixmap& ArrowDown() { return Picture(188); }
const QPixmap& ArrowLeft() { return Picture(189); }
const QPixmap& ArrowRight() { return Picture(190); }
const QPixmap& VTCorrect() { return Picture(191); }
const QPixmap& VTCorrectSmall() { return Picture(192); }
const QPixmap& VTWrong() { return Picture(193); }
const QPixmap& VTWrongSmall() { return Picture(194); }
