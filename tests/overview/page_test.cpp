// The overview page in the real window: the text-size limit its refresh
// finds, the window-size presets, the font-size box, where the drawing puts
// the controls, and pictures of both steps.

#include "OvFixture.h"

#include "../support/DrawnTexts.h"

#include "ui/pages/options/OverviewLayout.h"
#include "ui/shell/Graphics.h"

#include <QCursor>
#include <QFontMetrics>
#include <QToolButton>

namespace {

// A first run on this screen, on the settings step when asked.
WndMain* Open(OvFixture& f, QRect screen, bool settingsStep)
{
    f.screen = screen;
    WndMain* w = OvFixture::Start();
    if (w && settingsStep) OvFixture::Click(w->ovbnContinue);
    return w;
}

QRect Bounds(const Control* c) { return QRect(c->Left(), c->Top(), c->Width(), c->Height()); }
QRect PageRect(const WndMain* w) { return Bounds(w->Pages); }

} // namespace

class PageTest : public QObject {
    Q_OBJECT
    OvFixture f;
private slots:
    void init() { f.setUp(); }
    void cleanup() { f.tearDown(); }

    void refreshFindsTheLargestTextSize_data();
    void refreshFindsTheLargestTextSize();
    void sizePresetsResizeTheWindow();
    void aSizeCutToTheScreenIsSaid_data();
    void aSizeCutToTheScreenIsSaid();
    void fontSizeBox();
    void arrowsStayUnderThePointerWhileTheTextGrows();
    void overviewAndOptionsOfferTheSameSizes();
    void groupBoxesOnlyAddTenses();
    void settingsStepPlacesEveryControl_data();
    void settingsStepPlacesEveryControl();
    void overviewTextFitsAndLeavesTheTextSize_data();
    void overviewTextFitsAndLeavesTheTextSize();
    void pictures_data();
    void pictures();
};

void PageTest::refreshFindsTheLargestTextSize_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("mainFont");
    QTest::addColumn<int>("fontMax");
    QTest::addColumn<int>("mainFontAfter");
    // Too low for even 14: the largest size is 14 and a larger one comes down.
    QTest::newRow("800 x 578, 22") << 800 << 578 << 22 << 14 << 14;
    // The sample line fits half of 1000 up to 16; the height would allow 20.
    QTest::newRow("1000 x 780, 22") << 1000 << 780 << 22 << 16 << 16;
    QTest::newRow("1000 x 780, 15 stays") << 1000 << 780 << 15 << 16 << 15;
    QTest::newRow("1100 x 800, 22") << 1100 << 800 << 22 << 18 << 18;
}

void PageTest::refreshFindsTheLargestTextSize()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, mainFont);
    QFETCH(int, fontMax);
    QFETCH(int, mainFontAfter);
    WndMain* w = Open(f, QRect(0, 0, 1600, 1000), true);
    QVERIFY(w);
    OvFixture::ResizeTo(w, width, height);
    QCOMPARE(w->size(), QSize(width, height));
    // The page's limit is the window's, as the resize found it.
    QCOMPARE(w->FontMax, fontMax);
    Preferences::MainFont = mainFont;
    w->UpdateOVScreen();
    QCOMPARE(w->FontMax, fontMax);
    QCOMPARE(Preferences::MainFont, mainFontAfter);
    const int th = QFontMetrics(TextFont(mainFontAfter)).height();
    QCOMPARE(w->ovbnContinue->Height(), th + 6);
    QCOMPARE(w->ovcb(3)->Height(), th + 2);
    QCOMPARE(w->ovcb(3)->TextSize(), mainFontAfter);
}

void PageTest::sizePresetsResizeTheWindow()
{
    WndMain* w = Open(f, QRect(0, 0, 1280, 1000), true);
    QVERIFY(w);
    QCOMPARE(w->size(), QSize(1000, 678));
    for (int i : {0, 1, 2}) {
        OvFixture::Click(w->ovrb(i));
        const QSize want = Overview::PresetSize(i);
        QCOMPARE(w->size(), want);
        QCOMPARE(Preferences::FormWidth, want.width());
        QCOMPARE(Preferences::FormHeight, want.height());
        for (int j : {0, 1, 2}) QCOMPARE(w->ovrb(j)->Value(), i == j);
        // The page follows: Continue still 10 pixels above the bottom.
        QCOMPARE(w->ovbnContinue->Top() + w->ovbnContinue->Height(), want.height() - 10);
        QCOMPARE(w->ovCanvas->Width(), want.width());
    }
    // The captions name the sizes the window takes.
    QCOMPARE(w->ovrb(2)->Caption(), QStringLiteral(" Screen size : 1000 x 678"));
    // Any other size leaves none chosen.
    OvFixture::ResizeTo(w, 950, 650);
    for (int j : {0, 1, 2}) QVERIFY(!w->ovrb(j)->Value());
}

void PageTest::aSizeCutToTheScreenIsSaid_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<int>("preset");
    QTest::addColumn<QSize>("window"); // what the window takes
    QTest::addColumn<int>("on");       // the size button on afterwards, -1 none
    QTest::addColumn<QString>("note");
    const QString usual = QStringLiteral("Or resize the screen as required");
    const QRect netbook(0, 0, 1024, 600);
    QTest::newRow("1024 x 600: 1000 x 678 cut") << netbook << 2 << QSize(1000, 578) << -1
                                                << QStringLiteral("Cut to fit the screen: 1000 x 578");
    QTest::newRow("1024 x 600: 900 x 628 cut") << netbook << 1 << QSize(900, 578) << -1
                                               << QStringLiteral("Cut to fit the screen: 900 x 578");
    QTest::newRow("1024 x 600: 800 x 578 fits") << netbook << 0 << QSize(800, 578) << 0 << usual;
    QTest::newRow("800 x 578: 1000 x 678 cut to the smallest")
        << QRect(0, 0, 800, 578) << 2 << QSize(800, 578) << 0 << QStringLiteral("Cut to fit the screen: 800 x 578");
    QTest::newRow("1280 x 1000: 1000 x 678 fits") << QRect(0, 0, 1280, 1000) << 2 << QSize(1000, 678) << 2 << usual;
}

// A size the screen cannot hold is cut to it, and the page says so with
// the size the window has; the next size that fits brings the usual note
// back.
void PageTest::aSizeCutToTheScreenIsSaid()
{
    QFETCH(QRect, screen);
    QFETCH(int, preset);
    QFETCH(QSize, window);
    QFETCH(int, on);
    QFETCH(QString, note);
    WndMain* w = Open(f, screen, true);
    QVERIFY(w);
    OvFixture::Click(w->ovrb(preset));
    QCOMPARE(w->size(), window);
    for (int j : {0, 1, 2}) QCOMPARE(w->ovrb(j)->Value(), j == on);
    {
        DrawnTexts drawn;
        w->ovCanvas->grab();
        QVERIFY2(drawn.texts.contains(note), qPrintable(drawn.texts.join(QLatin1Char('|'))));
    }
    OvFixture::Grab(w, QStringLiteral("overview-cut-%1").arg(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
    if (on == 0) return; // the smallest size is on already
    OvFixture::Click(w->ovrb(0));
    DrawnTexts drawn;
    w->ovCanvas->grab();
    QVERIFY(drawn.texts.contains(QStringLiteral("Or resize the screen as required")));
}

// The learner clicks the text-size arrows again and again at one spot, on
// the settings step and then in Options: every click lands on the arrow and
// steps the size, up to the largest the window holds and back down.
void PageTest::arrowsStayUnderThePointerWhileTheTextGrows()
{
    WndMain* w = Open(f, QRect(0, 0, 1920, 1080), true);
    QVERIFY(w);
    OvFixture::ResizeTo(w, 1880, 1000);
    QCOMPARE(w->FontMax, 22);
    const auto walk = [w](UpDownArrows* arrows) {
        for (QToolButton* arrow : {arrows->UpButton(), arrows->DownButton()}) {
            const bool up = arrow == arrows->UpButton();
            const QPoint spot = arrow->mapToGlobal(arrow->rect().center());
            QCursor::setPos(spot);
            for (int step = 0; step < 8; ++step) {
                const int before = Preferences::MainFont;
                const QRect onScreen(arrow->mapToGlobal(QPoint(0, 0)), arrow->size());
                QVERIFY2(onScreen.contains(spot), qPrintable(QStringLiteral("text size %1: the arrow moved away").arg(before)));
                QTest::mouseClick(arrow, Qt::LeftButton, Qt::NoModifier, arrow->mapFromGlobal(spot));
                OvFixture::Settle();
                QCOMPARE(Preferences::MainFont, before + (up ? 1 : -1));
            }
        }
        QCOMPARE(Preferences::MainFont, 14);
        // The pointer gone, the box is centred again at the next paint.
        QCursor::setPos(0, 0);
    };
    Preferences::MainFont = 14;
    w->UpdateOVScreen();
    walk(w->Spinner(4));
    OvFixture::Click(w->ovcb(0));
    OvFixture::Click(w->ovbnContinue);
    OvFixture::Click(w->TopBtn(6));
    QCOMPARE(w->ThisScreen, Screen::Options);
    walk(w->Spinner(3));
}

void PageTest::fontSizeBox()
{
    WndMain* w = Open(f, QRect(0, 0, 1600, 1000), true);
    QVERIFY(w);
    OvFixture::ResizeTo(w, 1100, 800);
    QCOMPARE(w->FontMax, 18);
    Preferences::MainFont = 14;
    w->UpdateOVScreen();
    // The box's own up arrow.
    QTest::mouseClick(w->Spinner(4)->UpButton(), Qt::LeftButton);
    OvFixture::Settle();
    QCOMPARE(Preferences::MainFont, 15);
    QCOMPARE(w->ovbnContinue->TextSize(), 15);
    for (int i = 0; i < 6; ++i) w->Spinner_Up(4);
    QCOMPARE(Preferences::MainFont, 18); // stops at the limit
    QCOMPARE(w->ovcb(0)->TextSize(), 18);
    QCOMPARE(w->HeadHeight, std::max(20, QFontMetrics(TextFont(18)).height() + 5));
    for (int i = 0; i < 6; ++i) w->Spinner_Down(4);
    QCOMPARE(Preferences::MainFont, 14);
    QCOMPARE(w->ovcb(0)->TextSize(), 14);
    // The box holds its arrows and "Font Size 22".
    const int wanted = w->Spinner(4)->Width()
        + QFontMetrics(TextFont(14)).horizontalAdvance(QStringLiteral("  Font Size 22 "));
    QCOMPARE(w->SpinCanvas(4)->Width(), wanted);
}

// The largest size a font-size box reaches, stepped up from 14 with its
// own arrow, as a learner does.
int LargestOffered(WndMain* w, int box)
{
    Preferences::MainFont = 14;
    w->UpdatePages();
    for (int i = 0; i < 12; ++i) QTest::mouseClick(w->Spinner(box)->UpButton(), Qt::LeftButton);
    OvFixture::Settle();
    return Preferences::MainFont;
}

// At one window size the overview's font-size box and the options page's
// offer the same sizes, the largest the window holds: the overview on a
// first run, the options page on a later run at that size. A size chosen on
// the overview is never taken back by the next resize.
void PageTest::overviewAndOptionsOfferTheSameSizes()
{
    const QSize sizes[] = {{800, 578}, {1000, 678}, {1000, 780}, {1100, 800}, {1280, 900}, {1600, 1000}, {1918, 1055}};
    QString report;
    for (QSize s : sizes) {
        WndMain* w = Open(f, QRect(0, 0, 1920, 1080), true);
        QVERIFY(w);
        OvFixture::ResizeTo(w, s.width(), s.height());
        QCOMPARE(w->size(), s);
        const int overview = LargestOffered(w, 4);
        QCOMPARE(w->ThisScreen, Screen::Overview);
        // The same size again, as the window's next resize finds it.
        w->Event_Resized();
        QCOMPARE(Preferences::MainFont, overview);

        f.writeSettings(false, 0, 24, s.width(), s.height());
        w = OvFixture::Restart();
        QVERIFY(w);
        QCOMPARE(w->size(), s);
        OvFixture::Click(w->TopBtn(6));
        QCOMPARE(w->ThisScreen, Screen::Options);
        const int options = LargestOffered(w, 3);
        report += QStringLiteral(" %1x%2: %3/%4").arg(s.width()).arg(s.height()).arg(overview).arg(options);
        QVERIFY2(overview == options, qPrintable(report));
        f.tearDown();
        f.setUp();
    }
    qInfo("%s", qPrintable(report));
}

void PageTest::groupBoxesOnlyAddTenses()
{
    WndMain* w = Open(f, QRect(0, 0, 1280, 1000), true);
    QVERIFY(w);
    OvFixture::Click(w->ovcb(1));
    QVERIFY(Preferences::TenseGroups[1]);
    OvFixture::Click(w->ovcb(1));
    QVERIFY(!w->ovcb(1)->Value());
    // Clearing the group leaves its tenses chosen.
    QVERIFY(!Preferences::TenseGroups[1]);
    for (int code = 3; code <= 7; ++code) QVERIFY(Preferences::Tenses[std::size_t(code)]);
    QVERIFY(!Preferences::Tenses[2] && !Preferences::Tenses[8]);
    // A cleared group is not a ticked one: Continue still refuses.
    OvFixture::Click(w->ovbnContinue);
    QCOMPARE(f.messages.size(), 1);
    QCOMPARE(w->ThisScreen, Screen::Overview);
    // Vosotros goes back and forth with its box.
    OvFixture::Click(w->ovcb(4));
    QVERIFY(!Preferences::NoShowVOS);
    OvFixture::Click(w->ovcb(4));
    QVERIFY(Preferences::NoShowVOS);
}

void PageTest::settingsStepPlacesEveryControl_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("800 x 578") << 800 << 578;
    QTest::newRow("1000 x 678") << 1000 << 678;
    QTest::newRow("1300 x 900") << 1300 << 900;
}

void PageTest::settingsStepPlacesEveryControl()
{
    QFETCH(int, width);
    QFETCH(int, height);
    WndMain* w = Open(f, QRect(0, 0, 1600, 1000), true);
    QVERIFY(w);
    OvFixture::ResizeTo(w, width, height);
    w->ovCanvas->repaint();
    const QRect page = PageRect(w);
    QCOMPARE(Bounds(w->ovCanvas), page);
    // Every control on the page, none overlapping another, Continue
    // centred 10 pixels above the bottom.
    std::vector<QRect> placed;
    for (int i = 0; i < w->ovcb.Count; ++i) placed.push_back(Bounds(w->ovcb(i)));
    for (int i = 0; i < w->ovrb.Count; ++i) placed.push_back(Bounds(w->ovrb(i)));
    placed.push_back(Bounds(w->SpinCanvas(4)));
    placed.push_back(Bounds(w->ovbnContinue));
    for (std::size_t i = 0; i < placed.size(); ++i) {
        QVERIFY2(page.contains(placed[i]), qPrintable(QString::number(int(i))));
        for (std::size_t j = i + 1; j < placed.size(); ++j)
            QVERIFY2(!placed[i].intersects(placed[j]), qPrintable(QStringLiteral("%1 %2").arg(i).arg(j)));
    }
    const QRect cont = Bounds(w->ovbnContinue);
    QCOMPARE(cont.bottom() + 1, page.bottom() + 1 - 10);
    QVERIFY(std::abs(cont.center().x() - page.center().x()) <= 1);
    // The arrows sit inside the font-size box, 3 pixels from its right edge.
    const QRect spin = Bounds(w->SpinCanvas(4));
    const QRect arrows = Bounds(w->Spinner(4));
    QCOMPARE(arrows.right(), spin.right() - 3);
    QCOMPARE(arrows.top(), spin.top() + 4);
    // Check boxes are as wide as their captions need.
    const QFontMetrics fm(TextFont(Preferences::MainFont));
    QCOMPARE(w->ovcb(3)->Width(), fm.horizontalAdvance(QStringLiteral("Additional tenses")) + 20);
    // Painting again moves nothing.
    w->ovCanvas->repaint();
    QCOMPARE(Bounds(w->ovbnContinue), cont);
}

void PageTest::overviewTextFitsAndLeavesTheTextSize_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("800 x 578") << 800 << 578;
    QTest::newRow("1000 x 678") << 1000 << 678;
}

void PageTest::overviewTextFitsAndLeavesTheTextSize()
{
    QFETCH(int, width);
    QFETCH(int, height);
    WndMain* w = Open(f, QRect(0, 0, 1600, 1000), false);
    QVERIFY(w);
    OvFixture::ResizeTo(w, width, height);
    const int mainFont = Preferences::MainFont;
    const int fontMax = w->FontMax;
    w->ovCanvas->repaint();
    w->ovCanvas->repaint();
    QCOMPARE(Preferences::MainFont, mainFont);
    QCOMPARE(w->FontMax, fontMax);
    QCOMPARE(w->OverviewNo, 0);

    // The drawing's own layout: every line inside the canvas, smaller text
    // than the main size where the window is narrow, Continue below the text.
    const QRect page = PageRect(w);
    auto widthAt = [](int size, const QString& s) { return QFontMetrics(TextFont(size)).horizontalAdvance(s); };
    const Overview::Step0Layout l = Overview::LayOutStep0(
        page.width(), page.height(), w->ovbnContinue->Height(), mainFont, widthAt,
        [](int size) { return QFontMetrics(TextFont(size)).height(); });
    for (const auto& line : l.lines) QVERIFY(line.x + widthAt(l.size, line.text) <= page.width());
    if (width == 800) QVERIFY(l.size < mainFont);
    QCOMPARE(w->ovbnContinue->Top(), page.top() + page.height() - w->ovbnContinue->Height() - l.top - 10);
    QVERIFY(w->ovbnContinue->Top() - page.top() > l.lines.back().baseline);
}

void PageTest::pictures_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("800x578") << 800 << 578;
    QTest::newRow("1000x678") << 1000 << 678;
}

void PageTest::pictures()
{
    QFETCH(int, width);
    QFETCH(int, height);
    WndMain* w = Open(f, QRect(0, 0, 1600, 1000), false);
    QVERIFY(w);
    OvFixture::ResizeTo(w, width, height);
    QCOMPARE(w->size(), QSize(width, height));
    OvFixture::Grab(w, QStringLiteral("overview-step0-%1x%2").arg(width).arg(height));
    OvFixture::Click(w->ovbnContinue);
    OvFixture::Click(w->ovcb(0));
    QCOMPARE(w->OverviewNo, 1);
    OvFixture::Grab(w, QStringLiteral("overview-step1-%1x%2").arg(width).arg(height));
    OvFixture::Click(w->ovbnContinue);
    QCOMPARE(w->ThisScreen, Screen::VerbTestSetup);
    OvFixture::Grab(w, QStringLiteral("overview-end-%1x%2").arg(width).arg(height));
}

OV_TEST_MAIN(PageTest)
#include "page_test.moc"
