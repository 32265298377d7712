// The cell-grid and box painters, drawn on images and checked by pixels.

#include "ui/shell/CellGrid.h"
#include "ui/shell/Graphics.h"
#include "ui/shell/GraphicsTrace.h"
#include "ui/shell/Pictures.h"
#include "ui/shell/TextFit.h"

#include <QImage>
#include <QtTest>

namespace {

constexpr Color Paper = 0xF2F2F2;

QImage Blank(int w = 200, int h = 200)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(ToQColor(Paper));
    return img;
}

Color At(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFF; }

// Pixels in a rectangle darker than mid-grey: the ink of a text.
int Ink(const QImage& img, const QRect& r)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(img.pixel(x, y)) < 128) ++n;
    return n;
}

// Darkest grey level in a rectangle.
int Darkest(const QImage& img, const QRect& r)
{
    int d = 255;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) d = qMin(d, qGray(img.pixel(x, y)));
    return d;
}

// Leftmost column with ink in a rectangle, or -1.
int FirstInkColumn(const QImage& img, const QRect& r)
{
    for (int x = r.left(); x <= r.right(); ++x)
        for (int y = r.top(); y <= r.bottom(); ++y)
            if (qGray(img.pixel(x, y)) < 128) return x;
    return -1;
}

struct Drawn {
    QImage img;
    QList<int> ticks;
};

Drawn DrawGrid(const QString& cells, Color colour, int cols, int rows, int top, int left, int height,
               int width, CellGrid::Context ctx = {}, int leftAlign = 0, int size = 14)
{
    Drawn d{Blank(), {}};
    ctx.onTick = [&d](int i) { d.ticks << i; };
    Graphics g(&d.img);
    g.SetTextSize(size);
    CellGrid::Draw(g, ctx, leftAlign, 0, cells, colour, cols, rows, top, left, height, width);
    return d;
}

} // namespace

class CellGridTest : public QObject {
    Q_OBJECT
private slots:
    void cellsGoDownColumnsFirst();
    void emptyCellsAreFramedNotFilled();
    void stripes();
    void gridLinesEndExactly();
    void boldMarker();
    void wordGamePrefixes();
    void tickAndCross();
    void leftAlignedTexts();
    void textCentredAndOverflowing();
    void boxFrameOnly();
    void boxWithTitle();
    void textLinesStayBelowTheRules_data();
    void textLinesStayBelowTheRules();
};

void CellGridTest::cellsGoDownColumnsFirst()
{
    CellGrid::Context ctx;
    const Color colours[4] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00};
    ctx.cellColor = [&](int i) { return colours[i]; };
    const Drawn d = DrawGrid(QStringLiteral(" > > > "), 0, 2, 2, 10, 10, 100, 100, ctx);
    QCOMPARE(At(d.img, 30, 30), colours[0]); // column 0, row 0
    QCOMPARE(At(d.img, 30, 80), colours[1]); // column 0, row 1
    QCOMPARE(At(d.img, 80, 30), colours[2]); // column 1, row 0
    QCOMPARE(At(d.img, 80, 80), colours[3]); // column 1, row 1
}

void CellGridTest::emptyCellsAreFramedNotFilled()
{
    const Drawn d = DrawGrid(QStringLiteral(" >> "), 0xFF0000, 1, 3, 0, 0, 90, 60);
    QCOMPARE(At(d.img, 30, 15), Color(0xFF0000));
    QCOMPARE(At(d.img, 30, 45), Paper); // the empty middle cell
    QCOMPARE(At(d.img, 30, 75), Color(0xFF0000));
    // ... but ruled all round.
    QCOMPARE(At(d.img, 30, 30), Color(0));
    QCOMPARE(At(d.img, 30, 60), Color(0));
    QCOMPARE(At(d.img, 0, 45), Color(0));
    QCOMPARE(At(d.img, 60, 45), Color(0));
    // An empty string leaves the grid ruled and empty.
    const Drawn e = DrawGrid(QString(), 0xFF0000, 2, 2, 0, 0, 100, 100);
    QCOMPARE(At(e.img, 25, 25), Paper);
    QCOMPARE(At(e.img, 50, 25), Color(0));
    QCOMPARE(At(e.img, 100, 100), Color(0));
}

void CellGridTest::stripes()
{
    CellGrid::Context ctx;
    ctx.stripe = 0xD1FDFE;
    QStringList cells;
    for (int i = 0; i < 20; ++i) cells << QStringLiteral(" ");
    const Drawn d = DrawGrid(cells.join(QLatin1Char('>')), CellGrid::Striped, 1, 20, 0, 0, 200, 100, ctx);
    for (int r = 0; r < 20; ++r)
        QCOMPARE(At(d.img, 50, r * 10 + 5), r % 2 == 0 ? Color(0xFFFFFF) : Color(0xD1FDFE));
}

void CellGridTest::gridLinesEndExactly()
{
    // 100 / 3 does not divide: inner lines at 33 and 66, the last exactly at 100.
    const Drawn d = DrawGrid(QStringLiteral(" > > "), 0x00FF00, 3, 1, 0, 0, 30, 100);
    for (int x : {0, 33, 66, 100}) QCOMPARE(At(d.img, x, 15), Color(0));
    QCOMPARE(At(d.img, 101, 15), Paper);
    // Each fill is the whole-pixel cell width: 66 + 33 leaves the last column.
    QCOMPARE(At(d.img, 98, 15), Color(0x00FF00));
    QCOMPARE(At(d.img, 50, 30), Color(0));
    QCOMPARE(At(d.img, 50, 31), Paper);
}

void CellGridTest::boldMarker()
{
    const QRect cell(1, 1, 98, 38);
    const int plain = Ink(DrawGrid(QStringLiteral("WWW"), 0xFFFFFF, 1, 1, 0, 0, 40, 100).img, cell);
    const int bold = Ink(DrawGrid(QStringLiteral("++WWW"), 0xFFFFFF, 1, 1, 0, 0, 40, 100).img, cell);
    const int twice = Ink(DrawGrid(QStringLiteral("++++WWW"), 0xFFFFFF, 1, 1, 0, 0, 40, 100).img, cell);
    QVERIFY(plain > 0);
    QVERIFY(bold > plain * 6 / 5);
    QCOMPARE(twice, bold); // every leading pair goes, none is drawn
    // Outside a word game a single "+" is text and never bolds.
    const int plus = Ink(DrawGrid(QStringLiteral("+WWW"), 0xFFFFFF, 1, 1, 0, 0, 40, 100).img, cell);
    QVERIFY(plus > plain && plus < bold);
}

void CellGridTest::wordGamePrefixes()
{
    CellGrid::Context game;
    game.gamePrefixes = true;
    const QRect cell(1, 1, 38, 38);
    const Drawn used = DrawGrid(QStringLiteral("-W"), 0xFFFFFF, 1, 1, 0, 0, 40, 40, game);
    const Drawn free = DrawGrid(QStringLiteral("+W"), 0xFFFFFF, 1, 1, 0, 0, 40, 40, game);
    const Drawn plain = DrawGrid(QStringLiteral("W"), 0xFFFFFF, 1, 1, 0, 0, 40, 40);
    // "-" draws the letter grey, "+" black; the prefix itself is not drawn.
    QVERIFY(Darkest(used.img, cell) >= 0x90 && Darkest(used.img, cell) <= 0xA0);
    QVERIFY(Darkest(free.img, cell) < 0x40);
    QCOMPARE(free.img, plain.img);
    // A cell holding only a prefix is filled and shows nothing.
    const Drawn only = DrawGrid(QStringLiteral("-"), 0xFFCC66, 1, 1, 0, 0, 40, 40, game);
    QCOMPARE(Ink(only.img, cell), 0);
    QCOMPARE(At(only.img, 20, 20), Color(0xFFCC66));
    // In a game the first "+" is the prefix: "++" is not read as bold.
    const Drawn gamePlus = DrawGrid(QStringLiteral("++W"), 0xFFFFFF, 1, 1, 0, 0, 40, 40, game);
    const Drawn plus = DrawGrid(QStringLiteral("+W"), 0xFFFFFF, 1, 1, 0, 0, 40, 40);
    QCOMPARE(gamePlus.img, plus.img);
}

void CellGridTest::tickAndCross()
{
    // A one-column score grid: row 0 right, row 1 wrong, row 2 unscored.
    const Drawn d = DrawGrid(QStringLiteral("1**>0##> "), 0xFFFFFF, 1, 3, 0, 0, 90, 60);
    QCOMPARE(d.ticks, QList<int>{0});
    auto count = [&](int row, auto pred) {
        int n = 0;
        for (int y = row * 30 + 1; y < row * 30 + 30; ++y)
            for (int x = 1; x < 60; ++x)
                if (pred(QColor(d.img.pixel(x, y)))) ++n;
        return n;
    };
    auto green = [](const QColor& c) { return c.green() > 120 && c.red() < 100 && c.blue() < 120; };
    auto red = [](const QColor& c) { return c.red() > 160 && c.green() < 100 && c.blue() < 100; };
    QVERIFY(count(0, green) > 10);
    QCOMPARE(count(0, red), 0);
    QVERIFY(count(1, red) > 10);
    QCOMPARE(count(1, green), 0);
    QCOMPARE(count(2, green) + count(2, red), 0);
    // Only the digit is written: gap, digit, gap, picture.
    Graphics probe(const_cast<QImage*>(&d.img));
    probe.SetTextSize(14);
    const int gap = int((60 - probe.StringWidth(QStringLiteral("0")) - PictureWidth(VTCorrectSmall())) / 3.0);
    const int firstInk = FirstInkColumn(d.img, QRect(1, 1, 58, 28));
    QVERIFY(firstInk >= gap && firstInk <= gap + 3);
}

void CellGridTest::leftAlignedTexts()
{
    // Both columns' texts start at one x: the width of "X" from the left.
    const Drawn d = DrawGrid(QStringLiteral("I>I"), 0xFFFFFF, 2, 1, 0, 0, 40, 160, {}, 1);
    QCOMPARE(Ink(d.img, QRect(81, 1, 78, 38)), 0); // nothing in the right-hand cell
    Graphics probe(const_cast<QImage*>(&d.img));
    probe.SetTextSize(14);
    const int x = probe.StringWidth(QStringLiteral("X"));
    const int firstInk = FirstInkColumn(d.img, QRect(1, 1, 78, 38));
    QVERIFY(firstInk >= x && firstInk <= x + 3);
}

void CellGridTest::textCentredAndOverflowing()
{
    const Drawn d = DrawGrid(QStringLiteral("WW"), 0xFFFFFF, 1, 1, 0, 50, 40, 100);
    const int first = FirstInkColumn(d.img, QRect(51, 1, 98, 38));
    int last = -1;
    for (int x = 149; x > 51 && last < 0; --x)
        for (int y = 1; y < 39; ++y)
            if (qGray(d.img.pixel(x, y)) < 128) {
                last = x;
                break;
            }
    QVERIFY(qAbs((first - 50) - (150 - last)) <= 3);
    // A text wider than its cell runs over both edges.
    const Drawn wide = DrawGrid(QStringLiteral("WWWWWWWW"), 0xFFFFFF, 1, 1, 0, 80, 40, 40);
    QVERIFY(Ink(wide.img, QRect(40, 1, 39, 38)) > 0);
    QVERIFY(Ink(wide.img, QRect(121, 1, 40, 38)) > 0);
}

void CellGridTest::boxFrameOnly()
{
    QImage img = Blank();
    {
        Graphics g(&img);
        CellGrid::Box(g, 10, 10, 150, 100, 0x4C4C4C, 0, QString(), 20);
        QCOMPARE(g.ForeColor(), Color(0x4C4C4C));
    }
    QCOMPARE(At(img, 80, 60), Paper);            // no fill inside
    QCOMPARE(At(img, 80, 10), Color(0x4C4C4C));  // top edge
    QCOMPARE(At(img, 80, 109), Color(0x4C4C4C)); // bottom edge
    QCOMPARE(At(img, 10, 60), Color(0x4C4C4C));  // left edge
    QCOMPARE(At(img, 159, 60), Color(0x4C4C4C)); // right edge
    QCOMPARE(At(img, 11, 11), Paper);            // rounded corner
    // A black border is black: 0 is not a default for the frame.
    QImage black = Blank();
    {
        Graphics g(&black);
        CellGrid::Box(g, 10, 10, 150, 100, 0, 0, QString(), 20);
    }
    QCOMPARE(At(black, 80, 10), Color(0));
}

void CellGridTest::boxWithTitle()
{
    QImage img = Blank();
    {
        Graphics g(&img);
        g.SetTextSize(14);
        CellGrid::Box(g, 10, 10, 150, 100, 0x000000, 0x66CCFF, QStringLiteral("Step"), 24);
    }
    QCOMPARE(At(img, 80, 80), Color(0x66CCFF));     // the fill
    QCOMPARE(At(img, 16, 14 + 4), Color(0xFFFBBA)); // band near its top-left
    QCOMPARE(At(img, 12, 32), Color(0xFFFBBA));     // squared lower corner
    QCOMPARE(At(img, 157, 32), Color(0xFFFBBA));
    QCOMPARE(At(img, 12, 34), Color(0)); // separator, full width
    QCOMPARE(At(img, 158, 34), Color(0));
    QCOMPARE(At(img, 12, 35), Color(0x66CCFF));
    QVERIFY(Ink(img, QRect(60, 12, 50, 20)) > 10); // the title, centred
    QCOMPARE(Ink(img, QRect(25, 14, 30, 16)), 0);
}

// Every text line drawn while installed, with the rows of the rules.
struct LineTrace : GraphicsTrace {
    QList<TracedText> texts;
    QList<QRect> rules;
    LineTrace() { GraphicsTraces::Install(this); }
    ~LineTrace() override { GraphicsTraces::Install(nullptr); }
    void Opened(const Graphics*, const QPaintDevice*, QSize) override { }
    void Closed(const Graphics*) override { }
    void NewPage(const Graphics*) override { }
    void Rule(const Graphics*, const QRect& r, int) override { rules << r; }
    void Text(const Graphics*, const TracedText& t) override { texts << t; }
    void Picture(const Graphics*, const QPaintDevice*, const QRect&) override { }
};

void CellGridTest::textLinesStayBelowTheRules_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<double>("extra");
    for (int size : {8, 10, 14, 18, 22})
        for (double extra : {0.0, 0.5, 0.9})
            QTest::addRow("%d px, rows %.1f higher", size, extra) << size << extra;
}

// Rows as high as the fitted cell height says a text needs, or a fraction
// higher (the rules then fall on truncated edges): each line, ascent to
// descent, stands between its cell's top rule and the next.
void CellGridTest::textLinesStayBelowTheRules()
{
    QFETCH(int, size);
    QFETCH(double, extra);
    QImage img = Blank(200, 400);
    LineTrace trace;
    Graphics g(&img);
    g.SetTextSize(size);
    const int rows = 6;
    const int height = int((TextFit::CellHeight(g) + extra) * rows);
    CellGrid::Draw(g, {}, 0, 0, QStringLiteral("Ágp>Éjq>Ñgy>Ágp>Éjq>Ñgy"), 0xFFFFFF, 1, rows, 10, 10, height, 150);
    QCOMPARE(trace.texts.size(), rows);
    const double pitch = float(double(height) / rows);
    for (int r = 0; r < rows; ++r) {
        const TracedText& t = trace.texts[r];
        const int rule = int(10 + r * pitch);
        const int next = r + 1 == rows ? 10 + height : int(10 + (r + 1) * pitch);
        QVERIFY2(t.origin.y() - t.ascent >= rule + 1, qPrintable(QStringLiteral("row %1 above its rule").arg(r)));
        QVERIFY2(t.origin.y() + t.descent <= next, qPrintable(QStringLiteral("row %1 below the next").arg(r)));
    }
}

QTEST_MAIN(CellGridTest)
#include "cellgrid_test.moc"
