// Window geometry, text-size fitting and the top bar's layout, checked with
// the figures the window is designed around.

#include "settings/Preferences.h"
#include "ui/shell/TopBarLayout.h"
#include "ui/shell/WindowFit.h"

#include <QtTest>

using WindowFit::Geometry;

Q_DECLARE_METATYPE(Geometry)

class WindowFitTest : public QObject {
    Q_OBJECT
private slots:
    void clampToScreen_data();
    void clampToScreen();
    void backAcrossTheArea_data();
    void backAcrossTheArea();
    void presets();
    void cutPreset_data();
    void cutPreset();
    void fontMax();
    void fitMainFont_data();
    void fitMainFont();
    void newChoiceWhileLowered();
    void headHeight();
    void topBarLayout_data();
    void topBarLayout();
    void topBarButtons();
    void topBarCaptions();
    void pagePlace();
    void scrollToShow_data();
    void scrollToShow();
};

void WindowFitTest::clampToScreen_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<Geometry>("saved");
    QTest::addColumn<Geometry>("placed");
    QTest::addColumn<QMargins>("frame"); // the window manager's frame; none unless given
    const QRect screen(0, 22, 1280, 850);
    QTest::newRow("fits; top below the margin") << screen << Geometry{0, 0, 1000, 678} << Geometry{0, 44, 1000, 678} << QMargins();
    QTest::newRow("too tall") << screen << Geometry{0, 0, 1000, 900} << Geometry{0, 44, 1000, 828} << QMargins();
    QTest::newRow("too narrow") << screen << Geometry{10, 100, 700, 600} << Geometry{10, 100, 800, 600} << QMargins();
    QTest::newRow("too short") << screen << Geometry{10, 100, 900, 300} << Geometry{10, 100, 900, 578} << QMargins();
    QTest::newRow("unchanged") << screen << Geometry{100, 100, 900, 628} << Geometry{100, 100, 900, 628} << QMargins();
    QTest::newRow("bottom off the screen") << screen << Geometry{0, 400, 900, 628} << Geometry{0, 244, 900, 628} << QMargins();
    QTest::newRow("left off the screen") << screen << Geometry{-300, 100, 900, 628} << Geometry{0, 100, 900, 628} << QMargins();
    // A position saved on a second screen that is gone comes back.
    QTest::newRow("right off the screen") << screen << Geometry{3000, 100, 1000, 678} << Geometry{280, 100, 1000, 678} << QMargins();
    QTest::newRow("right edge just fits") << screen << Geometry{280, 100, 1000, 678} << Geometry{280, 100, 1000, 678} << QMargins();
    QTest::newRow("wider than the area") << screen << Geometry{100, 100, 1500, 678} << Geometry{0, 100, 1280, 678} << QMargins();
    // A screen narrower or shorter than the smallest window: the window
    // takes the whole of it, the margin above given up; its page scrolls.
    QTest::newRow("narrow screen") << QRect(0, 22, 700, 850) << Geometry{50, 50, 1000, 678} << Geometry{0, 50, 700, 678} << QMargins();
    QTest::newRow("short screen") << QRect(0, 22, 1280, 560) << Geometry{0, 100, 800, 578} << Geometry{0, 22, 800, 560} << QMargins();
    QTest::newRow("800 x 578 screen") << QRect(0, 0, 800, 578) << Geometry{0, 22, 800, 578} << Geometry{0, 0, 800, 578} << QMargins();
    QTest::newRow("640 x 480 screen") << QRect(0, 0, 640, 480) << Geometry{80, 50, 800, 578} << Geometry{0, 0, 640, 480} << QMargins();
    QTest::newRow("1024 x 400 screen") << QRect(0, 0, 1024, 400) << Geometry{112, 22, 1000, 678} << Geometry{24, 0, 1000, 400} << QMargins();
    QTest::newRow("screen not at the origin") << QRect(1920, 0, 1280, 1024) << Geometry{100, 100, 900, 628} << Geometry{1920, 100, 900, 628} << QMargins();

    // With a window manager's frame (a 20-pixel title bar, borders of 1 and a
    // bottom edge of 5) the whole frame is placed within the available area.
    const QMargins frame(1, 20, 1, 5);
    QTest::newRow("framed: fits below its title bar") << screen << Geometry{0, 0, 1000, 678} << Geometry{1, 42, 1000, 678} << frame;
    QTest::newRow("framed: too tall") << QRect(0, 0, 1280, 700) << Geometry{0, 0, 1000, 900} << Geometry{1, 20, 1000, 675} << frame;
    QTest::newRow("framed: bottom edge on the screen") << QRect(0, 0, 1280, 850) << Geometry{0, 400, 900, 628} << Geometry{1, 217, 900, 628} << frame;
    QTest::newRow("framed: right edge on the screen") << screen << Geometry{3000, 100, 1000, 678} << Geometry{279, 100, 1000, 678} << frame;
    // 1024 x 600: the smallest window and its frame (603) cannot fit; the
    // window is made as short as the frame needs, its bottom edge on the
    // screen, and its page scrolls.
    QTest::newRow("framed: 1024 x 600") << QRect(0, 0, 1024, 600) << Geometry{112, 22, 800, 578} << Geometry{112, 20, 800, 575} << frame;
    QTest::newRow("framed: short screen below a panel") << QRect(0, 22, 1280, 560) << Geometry{0, 100, 800, 578} << Geometry{1, 42, 800, 535} << frame;
    // As wide as the screen: the window on it, its side borders past its edges.
    QTest::newRow("framed: 800 x 578") << QRect(0, 0, 800, 578) << Geometry{0, 22, 800, 578} << Geometry{0, 20, 800, 553} << frame;
    QTest::newRow("framed: 640 x 480") << QRect(0, 0, 640, 480) << Geometry{80, 50, 800, 578} << Geometry{0, 20, 640, 455} << frame;
}

void WindowFitTest::clampToScreen()
{
    QFETCH(QRect, available);
    QFETCH(Geometry, saved);
    QFETCH(Geometry, placed);
    QFETCH(QMargins, frame);
    const Geometry g = WindowFit::ClampToScreen(saved, available, frame);
    QCOMPARE(g.left, placed.left);
    QCOMPARE(g.top, placed.top);
    QCOMPARE(g.width, placed.width);
    QCOMPARE(g.height, placed.height);
    // Clamping what is already clamped changes nothing.
    QVERIFY(WindowFit::ClampToScreen(g, available, frame) == g);
}

void WindowFitTest::backAcrossTheArea_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QRect>("window"); // where the window manager left it
    QTest::addColumn<QRect>("back");   // where it is put
    // The frame one window manager gives (borders of 5, a title bar of 29),
    // which after a screen shrank to 800 x 400 put the frame flush with the
    // left edge and the page 5 pixels past the right one.
    const QMargins frame(5, 29, 5, 5);
    const QRect screen(0, 0, 800, 400);
    QTest::newRow("flush left, the page past the right edge") << screen << frame << QRect(5, 29, 800, 366) << QRect(0, 29, 800, 366);
    QTest::newRow("flush right, the page past the left edge") << screen << frame << QRect(-5, 29, 800, 366) << QRect(0, 29, 800, 366);
    QTest::newRow("a screen narrower than the window's least width") << QRect(0, 0, 640, 480) << frame << QRect(5, 29, 640, 446) << QRect(0, 29, 640, 446);
    // Framed only once shown, at the area's full height: too tall too.
    QTest::newRow("framed after it filled the area") << QRect(0, 0, 800, 578) << QMargins(1, 20, 1, 5) << QRect(1, 20, 800, 578) << QRect(0, 20, 800, 553);
    QTest::newRow("an area right of a panel") << QRect(60, 0, 800, 400) << frame << QRect(65, 29, 800, 366) << QRect(60, 29, 800, 366);
    // Placed by the rule already, or where the learner put it: left.
    QTest::newRow("within, its borders past both edges") << screen << frame << QRect(0, 29, 800, 366) << QRect(0, 29, 800, 366);
    QTest::newRow("dragged partly off the screen") << screen << frame << QRect(300, 29, 800, 366) << QRect(300, 29, 800, 366);
    QTest::newRow("a window the area holds with its frame") << QRect(0, 0, 1024, 600) << frame << QRect(5, 29, 800, 566) << QRect(5, 29, 800, 566);
    QTest::newRow("wider than the area") << screen << frame << QRect(5, 29, 900, 366) << QRect(5, 29, 900, 366);
    QTest::newRow("no frame") << screen << QMargins() << QRect(0, 0, 800, 400) << QRect(0, 0, 800, 400);
}

// A window manager's own fit of the window to a changed screen, which
// keeps the frame on it, gives way to the program's, which keeps the page
// on it; and what the rule puts back stands as ClampToScreen places it.
void WindowFitTest::backAcrossTheArea()
{
    QFETCH(QRect, available);
    QFETCH(QMargins, frame);
    QFETCH(QRect, window);
    QFETCH(QRect, back);
    QCOMPARE(WindowFit::BackAcrossTheArea(window, available, frame), back);
    QCOMPARE(WindowFit::BackAcrossTheArea(back, available, frame), back);
    if (back != window) QCOMPARE(WindowFit::ClampToScreen(window, available, frame), back);
}

void WindowFitTest::presets()
{
    QCOMPARE(WindowFit::PresetIndex(578, 800), 0);
    QCOMPARE(WindowFit::PresetIndex(628, 900), 1);
    QCOMPARE(WindowFit::PresetIndex(678, 1000), 2);
    QCOMPARE(WindowFit::PresetIndex(628, 901), -1);
    QCOMPARE(WindowFit::PresetIndex(900, 628), -1);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(WindowFit::PresetIndex(WindowFit::PresetHeight(i), WindowFit::PresetWidth(i)), i);
}

void WindowFitTest::cutPreset_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<int>("cut");
    const QRect netbook(0, 0, 1024, 600);
    const QRect large(0, 0, 1920, 1080);
    // 1024 x 600 holds a window 578 high below the 22-pixel margin.
    QTest::newRow("1000 x 678 cut to 578") << netbook << 2 << QSize(1000, 578) << QMargins() << 2;
    QTest::newRow("900 x 628 cut to 578") << netbook << 1 << QSize(900, 578) << QMargins() << 1;
    QTest::newRow("800 x 578 fits") << netbook << 0 << QSize(800, 578) << QMargins() << -1;
    // Framed, the smallest window would run 3 pixels past the bottom: 575.
    QTest::newRow("framed: 1000 x 678 cut to 575") << netbook << 2 << QSize(1000, 575) << QMargins(1, 20, 1, 5) << 2;
    QTest::newRow("640 x 480: cut to the screen") << QRect(0, 0, 640, 480) << 0 << QSize(640, 480) << QMargins() << 0;
    // Too narrow as well: the cut size is the smallest preset's.
    QTest::newRow("800 wide screen: cut to the smallest") << QRect(0, 0, 800, 578) << 2 << QSize(800, 578) << QMargins() << 2;
    // A later start, no choice made in this run: the size tells.
    QTest::newRow("no choice, a cut size") << netbook << -1 << QSize(1000, 578) << QMargins() << 2;
    QTest::newRow("no choice, a preset size") << QRect(0, 0, 800, 578) << -1 << QSize(800, 578) << QMargins() << -1;
    // Resized by the learner since the choice.
    QTest::newRow("resized since") << netbook << 2 << QSize(950, 578) << QMargins() << -1;
    QTest::newRow("room for all") << large << 2 << QSize(1000, 678) << QMargins() << -1;
    QTest::newRow("room for all, another size") << large << 2 << QSize(1000, 578) << QMargins() << -1;
}

void WindowFitTest::cutPreset()
{
    QFETCH(QRect, available);
    QFETCH(int, chosen);
    QFETCH(QSize, window);
    QFETCH(QMargins, frame);
    QFETCH(int, cut);
    const Geometry g{available.left() + frame.left(), available.top() + 22, window.width(), window.height()};
    QCOMPARE(WindowFit::CutPreset(chosen, g, available, frame), cut);
}

void WindowFitTest::fontMax()
{
    // Sample 28 pixels wide per point, line height size + 3.
    auto width = [](int s) { return s * 28; };
    auto height = [](int s) { return s + 3; };
    // Half of an 800-wide window: 400; only 14 (392) is narrower.
    QCOMPARE(WindowFit::FontMax(width, height, 400, 518), 14);
    // Half of 1000: 500 allows 17 (476); 23 rows of (20 + 6) + 20 = 618 < 700.
    QCOMPARE(WindowFit::FontMax(width, height, 500, 700), 17);
    // Height limits: (s + 9) * 23 + 20 < 550 allows s <= 14 only.
    QCOMPARE(WindowFit::FontMax(width, height, 1000, 550), 14);
    // Nothing passes at all: still 14.
    QCOMPARE(WindowFit::FontMax(width, height, 100, 100), 14);
    // Every size is tried: a size that fails does not end the search.
    auto bumpy = [](int s) { return s == 15 ? 10000 : s * 10; };
    QCOMPARE(WindowFit::FontMax(bumpy, height, 1000, 10000), 22);
    QCOMPARE(WindowFit::FontMax(width, bumpy, 1000, 10000), 22);
    auto tallAbove16 = [](int s) { return s > 16 ? 1000 : s + 3; };
    QCOMPARE(WindowFit::FontMax(width, tallAbove16, 1000, 10000), 16);
}

// The learner's text size against the window: one resize per entry of
// fontMaxes (the largest size the window holds), MainFont after each. The
// fit lowers the size while the window cannot hold it and never raises it
// past the learner's choice.
void WindowFitTest::fitMainFont_data()
{
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QList<int>>("fontMaxes");
    QTest::addColumn<QList<int>>("fitted");
    QTest::newRow("a chosen 14 stays on a large window") << 14 << QList<int>{20, 22, 16} << QList<int>{14, 14, 14};
    QTest::newRow("a chosen 15 stays") << 15 << QList<int>{16, 22} << QList<int>{15, 15};
    QTest::newRow("large stays while it fits") << 20 << QList<int>{22, 20} << QList<int>{20, 20};
    QTest::newRow("lowered on a small window, back when it grows")
        << 20 << QList<int>{18, 14, 22, 19} << QList<int>{18, 14, 20, 19};
    QTest::newRow("16 on a small window") << 16 << QList<int>{14, 15} << QList<int>{14, 15};
    QTest::newRow("15 follows down, then up to the choice only") << 15 << QList<int>{14, 20} << QList<int>{14, 15};
}

void WindowFitTest::fitMainFont()
{
    QFETCH(int, chosen);
    QFETCH(QList<int>, fontMaxes);
    QFETCH(QList<int>, fitted);
    Preferences::ChooseMainFont(chosen);
    for (int i = 0; i < fontMaxes.size(); ++i) {
        Preferences::FitMainFont(fontMaxes[i]);
        QCOMPARE(Preferences::MainFont, fitted[i]);
        QCOMPARE(Preferences::LearnerFont(), chosen);
    }
}

// A choice made while the fit holds the size down is the new choice; so is
// a size set straight into MainFont (the overview's lowering goes through
// the fit and is not).
void WindowFitTest::newChoiceWhileLowered()
{
    Preferences::ChooseMainFont(20);
    Preferences::FitMainFont(16);
    Preferences::ChooseMainFont(15);
    Preferences::FitMainFont(22);
    QCOMPARE(Preferences::MainFont, 15);

    Preferences::ChooseMainFont(20);
    Preferences::FitMainFont(16);
    Preferences::MainFont = 18;
    Preferences::FitMainFont(22);
    QCOMPARE(Preferences::MainFont, 18);
    Preferences::ChooseMainFont(14);
}

void WindowFitTest::headHeight()
{
    QCOMPARE(WindowFit::HeadHeightFor(14), 20);
    QCOMPARE(WindowFit::HeadHeightFor(15), 20);
    QCOMPARE(WindowFit::HeadHeightFor(16), 21);
    QCOMPARE(WindowFit::HeadHeightFor(17), 22);
}

void WindowFitTest::topBarLayout_data()
{
    QTest::addColumn<int>("W");
    QTest::addColumn<int>("H");
    QTest::addColumn<int>("slot");
    QTest::newRow("800") << 800 << 578 << 88;
    QTest::newRow("900") << 900 << 628 << 100;
    QTest::newRow("1000") << 1000 << 678 << 111;
    QTest::newRow("1234") << 1234 << 700 << 137;
}

void WindowFitTest::topBarLayout()
{
    QFETCH(int, W);
    QFETCH(int, H);
    QFETCH(int, slot);
    const TopBar::Layout l = TopBar::LayoutFor(W, H);
    for (int i = 0; i <= 6; ++i)
        QCOMPARE(l.buttons[i], QRect(i * slot, 0, slot, 60));
    // Help takes what the slots leave, one pixel beyond the right edge.
    QCOMPARE(l.buttons[8], QRect(8 * slot, 0, W - 8 * slot + 1, 60));
    QCOMPARE(l.buttons[8].left() + l.buttons[8].width(), W + 1);
    QCOMPARE(l.pages, QRect(0, 60, W, H - 60));
    // The band overlaps the first row of the pages.
    QCOMPARE(l.titleBand, QRect(0, 0, W, 61));
}

void WindowFitTest::topBarButtons()
{
    using TopBar::Mode;
    const struct {
        int index;
        const char* caption;
        int screen;
        Mode mode;
    } rows[] = {
        {0, "Verb Tests", 0, Mode::VerbTests},
        {1, "Linked Verbs", 3, Mode::LinkVerbs},
        {2, "Conjugate", 6, Mode::Unchanged},
        {3, "Crosswords", 8, Mode::Crosswords},
        {4, "Word Games", 12, Mode::WordGames},
        {5, "Custom Lists", 17, Mode::Unchanged},
        {6, "Options", 19, Mode::Unchanged},
        {8, "Help", -1, Mode::Unchanged},
    };
    for (const auto& r : rows) {
        const TopBar::Button* b = TopBar::ButtonFor(r.index);
        QVERIFY(b);
        QCOMPARE(QString::fromLatin1(b->caption), QString::fromLatin1(r.caption));
        QCOMPARE(b->screen, r.screen);
        QVERIFY(b->mode == r.mode);
    }
    QVERIFY(!TopBar::ButtonFor(7));
    QVERIFY(!TopBar::ButtonFor(9));
    QVERIFY(!TopBar::ButtonFor(-1));
}

// The captions keep their size where they fit (the smallest window's
// buttons are 88 wide) and all get smaller together where they would not,
// down to 8: here the widest caption is 7 pixels a point.
void WindowFitTest::topBarCaptions()
{
    const auto widest = [](int size) { return 7 * size; };
    QCOMPARE(TopBar::CaptionSizeFor(88, widest), 12);
    QCOMPARE(TopBar::CaptionSizeFor(86, widest), 12);
    QCOMPARE(TopBar::CaptionSizeFor(85, widest), 11);
    QCOMPARE(TopBar::CaptionSizeFor(71, widest), 9); // 640 wide
    QCOMPARE(TopBar::CaptionSizeFor(40, widest), 8); // none fits: the smallest
}

// The page panel below the 60-pixel bar: the rest of the window, or, in a
// window shorter than 578, the panel of the 578-high window less the scroll
// bar's width, scrolled within its range under the bar; in a window
// narrower than 800, the panel 800 wide, scrolled sideways above a scroll
// bar along the window's foot.
void WindowFitTest::pagePlace()
{
    for (const int H : {578, 628, 900}) {
        const WindowFit::PagePlace p = WindowFit::PlacePage(800, H, 60, 40, 14, 30);
        QCOMPARE(p.panel, QRect(0, 60, 800, H - 60));
        QCOMPARE(p.view, p.panel);
        QCOMPARE(p.range, 0);
        QCOMPARE(p.scroll, 0);
        QCOMPARE(p.rangeX, 0);
        QCOMPARE(p.scrollX, 0);
        QVERIFY(p.scrollBar.isNull());
        QVERIFY(p.scrollBarX.isNull());
    }
    struct Scrolled {
        int W, H, scroll, scrollX;
        QRect panel, view;
        int range, kept, rangeX, keptX;
        bool down, across; // the scroll bars shown
    };
    // clang-format off
    const Scrolled cases[] = {
        {1000, 415, 0,   0, QRect(0, 60, 986, 518),    QRect(0, 60, 986, 355), 163, 0,   0, 0, true, false},
        {1000, 415, 100, 0, QRect(0, -40, 986, 518),   QRect(0, 60, 986, 355), 163, 100, 0, 0, true, false},
        {1000, 415, 163, 0, QRect(0, -103, 986, 518),  QRect(0, 60, 986, 355), 163, 163, 0, 0, true, false},
        {1000, 415, 500, 0, QRect(0, -103, 986, 518),  QRect(0, 60, 986, 355), 163, 163, 0, 0, true, false}, // beyond the range: its end
        {1000, 415, -20, 0, QRect(0, 60, 986, 518),    QRect(0, 60, 986, 355), 163, 0,   0, 0, true, false},
        {1000, 577, 5,   0, QRect(0, 59, 986, 518),    QRect(0, 60, 986, 517), 1,   1,   0, 0, true, false},
        {1000, 40,  0,   0, QRect(0, 60, 986, 518),    QRect(0, 60, 986, 0),   518, 0,   0, 0, true, false}, // no view at all
        // 640 x 480: both ways; the panel of the smallest window less the
        // scroll bar, shown above the bar along the foot.
        {640,  480, 0,   0,   QRect(0, 60, 786, 518),    QRect(0, 60, 626, 406), 112, 0,   160, 0,   true, true},
        {640,  480, 50,  300, QRect(-160, 10, 786, 518), QRect(0, 60, 626, 406), 112, 50,  160, 160, true, true},
        // Narrower only, tall enough for the panel and the bar along the foot.
        {700,  700, 30,  40,  QRect(-40, 60, 800, 626),  QRect(0, 60, 700, 626), 0,   0,   100, 40,  false, true},
        // 578 high and narrower: the bar along the foot makes it scroll down too.
        {700,  578, 9,   0,   QRect(0, 51, 786, 518),    QRect(0, 60, 686, 504), 14,  9,   100, 0,   true, true},
    };
    // clang-format on
    for (const Scrolled& c : cases) {
        const WindowFit::PagePlace p = WindowFit::PlacePage(c.W, c.H, 60, c.scroll, 14, c.scrollX);
        const QString what = QStringLiteral("%1 x %2, scroll %3, %4").arg(c.W).arg(c.H).arg(c.scroll).arg(c.scrollX);
        QVERIFY2(p.panel == c.panel, qPrintable(what));
        QVERIFY2(p.view == c.view, qPrintable(what));
        QVERIFY2(p.range == c.range && p.scroll == c.kept, qPrintable(what));
        QVERIFY2(p.rangeX == c.rangeX && p.scrollX == c.keptX, qPrintable(what));
        QVERIFY2(p.scrollBar == (c.down ? QRect(c.W - 14, 60, 14, c.view.height()) : QRect()), qPrintable(what));
        QVERIFY2(p.scrollBarX == (c.across ? QRect(0, c.H - 14, c.view.width(), 14) : QRect()), qPrintable(what));
        // Scrolled to both ends, the panel's foot and right edge reach the view's.
        const WindowFit::PagePlace end = WindowFit::PlacePage(c.W, c.H, 60, 10000, 14, 10000);
        QVERIFY2(end.panel.bottom() == end.view.bottom() || c.H < 60, qPrintable(what));
        QVERIFY2(end.panel.right() == end.view.right(), qPrintable(what));
    }
}

void WindowFitTest::scrollToShow_data()
{
    QTest::addColumn<int>("scroll");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<int>("shown"); // the scroll afterwards; view 355, range 163
    QTest::newRow("in view: still") << 50 << 100 << 130 << 50;
    QTest::newRow("below the view: its foot at the view's") << 0 << 470 << 500 << 145;
    QTest::newRow("above the view: its head at the view's") << 150 << 20 << 50 << 20;
    QTest::newRow("partly below") << 0 << 340 << 370 << 15;
    QTest::newRow("the page's foot: the range's end") << 0 << 490 << 518 << 163;
    QTest::newRow("taller than the view, filling it: still") << 80 << 0 << 518 << 80;
    QTest::newRow("taller than the view, below it: its head at the view's") << 0 << 100 << 500 << 100;
    QTest::newRow("taller than the view, above it: its foot at the view's") << 160 << 0 << 400 << 45;
    QTest::newRow("within the range") << 0 << 600 << 640 << 163;
}

void WindowFitTest::scrollToShow()
{
    QFETCH(int, scroll);
    QFETCH(int, top);
    QFETCH(int, bottom);
    QFETCH(int, shown);
    QCOMPARE(WindowFit::ScrollToShow(scroll, 163, 355, top, bottom), shown);
}

QTEST_GUILESS_MAIN(WindowFitTest)
#include "windowfit_test.moc"
