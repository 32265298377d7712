// The application pictures: every one loads, once, at a size that fits its
// place, and the plain forms let the surface show through their white.

#include "ui/shell/Graphics.h"
#include "ui/shell/Pictures.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QtTest>

class PicturesTest : public QObject {
    Q_OBJECT
private slots:
    void everyPictureLoadsWithItsSize_data();
    void everyPictureLoadsWithItsSize();
    void loadedOnceAndShared();
    void unknownNumberGivesNothing();
    void plainFormsLetTheSurfaceThrough();
    void highlightedFormsKeepTheirWhite();
    void saveLargeRenders();
};

void PicturesTest::everyPictureLoadsWithItsSize_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("minSide");
    QTest::addColumn<int>("maxSide");
    // Top bar: above a 12-pixel caption in a 60-pixel button, drawn at y 6.
    for (int n : {181, 182, 175, 176, 170, 171, 172, 173, 183, 184, 195, 196, 177, 178, 174})
        QTest::addRow("top %d", n) << n << 24 << 34;
    // Help window page buttons and the list move buttons.
    for (int n : {186, 187, 189, 190}) QTest::addRow("arrow %d", n) << n << 14 << 26;
    // Inside a title band of the translation grid (at least 20 high).
    QTest::addRow("arrow down") << 188 << 8 << 16;
    // Large marks beside the answer box; small ones beside a digit in a grid row.
    QTest::addRow("tick") << 191 << 24 << 40;
    QTest::addRow("cross") << 193 << 24 << 40;
    QTest::addRow("tick small") << 192 << 10 << 16;
    QTest::addRow("cross small") << 194 << 10 << 16;
}

void PicturesTest::everyPictureLoadsWithItsSize()
{
    QFETCH(int, number);
    QFETCH(int, minSide);
    QFETCH(int, maxSide);
    const QPixmap& p = Picture(number);
    QVERIFY(!p.isNull());
    QVERIFY(PictureWidth(p) >= minSide && PictureWidth(p) <= maxSide);
    QVERIFY(PictureHeight(p) >= minSide && PictureHeight(p) <= maxSide);
    // Something is drawn: not an empty, fully transparent picture.
    const QImage img = p.toImage();
    int opaque = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) > 128) ++opaque;
    QVERIFY(opaque > img.width() * img.height() / 20);
}

void PicturesTest::loadedOnceAndShared()
{
    int count = 0;
    const int* numbers = PictureNumbers(&count);
    QCOMPARE(count, 24);
    QSet<int> seen;
    for (int i = 0; i < count; ++i) seen.insert(numbers[i]);
    QCOMPARE(seen.size(), 24);
    QCOMPARE(&TopCJ(), &TopCJ());
    QCOMPARE(&TopCJ(), &Picture(170));
    QCOMPARE(&VTCorrectSmall(), &Picture(192));
    QCOMPARE(TopCJ().cacheKey(), Picture(170).cacheKey());
    // Each accessor names its own picture.
    QVERIFY(&TopVT() != &TopVTx());
    QVERIFY(&ArrowLeft() != &ArrowRight());
}

void PicturesTest::unknownNumberGivesNothing()
{
    QVERIFY(Picture(0).isNull());
    QVERIFY(Picture(185).isNull());
    QVERIFY(PictureSize(Picture(185)).isEmpty());
}

// Colour at (x, y) of a picture drawn over a filled surface.
static QRgb DrawnOver(const QPixmap& p, Color surface, QPoint at)
{
    const QSize s = PictureSize(p);
    QImage img(s, QImage::Format_RGB32);
    img.fill(ToQColor(surface));
    {
        Graphics g(&img);
        g.DrawPicture(p, 0, 0);
    }
    return img.pixel(at) & 0xFFFFFF;
}

void PicturesTest::plainFormsLetTheSurfaceThrough()
{
    // The gear's hole is white in the drawing: it shows the surface.
    QCOMPARE(DrawnOver(TopOP(), 0x0080FF, QPoint(16, 16)), QRgb(0x0080FF));
    // Outside the tick's stroke the surface shows as well.
    QCOMPARE(DrawnOver(VTCorrect(), 0xD1FDFE, QPoint(2, 2)), QRgb(0xD1FDFE));
}

void PicturesTest::highlightedFormsKeepTheirWhite()
{
    // The highlighted gear is drawn on its own white tile, hole included.
    QCOMPARE(DrawnOver(TopOPx(), 0x0080FF, QPoint(16, 16)), QRgb(0xFFFFFF));
    QCOMPARE(DrawnOver(TopCJx(), 0x0080FF, QPoint(16, 2)), QRgb(0xFFFFFF));
}

// With SCREENSHOT_DIR set, every picture is saved eight times enlarged, on
// the colours it stands on, for looking at.
void PicturesTest::saveLargeRenders()
{
    const QString dir = qEnvironmentVariable("SCREENSHOT_DIR");
    if (dir.isEmpty()) QSKIP("SCREENSHOT_DIR not set");
    QDir().mkpath(dir);
    int count = 0;
    const int* numbers = PictureNumbers(&count);
    const int cell = 40;
    const int perRow = 12;
    // Rows: pictures 0-11 on white, the same on the highlight blue, then 12-23.
    QImage sheet(perRow * cell, 4 * cell, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    {
        Graphics g(&sheet);
        g.SetForeColor(0x0080FF);
        g.FillRect(0, cell, perRow * cell, cell);
        g.FillRect(0, 3 * cell, perRow * cell, cell);
        for (int i = 0; i < count; ++i) {
            const int x = (i % perRow) * cell + 4;
            const int y = (i / perRow) * 2 * cell + 4;
            g.DrawPicture(Picture(numbers[i]), x, y);
            g.DrawPicture(Picture(numbers[i]), x, y + cell);
        }
    }
    sheet.scaled(sheet.size() * 4).save(dir + QStringLiteral("/pictures-sheet.png"));
}

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
