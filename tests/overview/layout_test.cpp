// The overview's layout arithmetic at worked sizes, with made-up metrics
// where a figure needs them and the program's own font where it matters.

#include "OvFixture.h"

#include "ui/pages/options/OverviewLayout.h"
#include "ui/shell/Graphics.h"

#include <QFontMetrics>

namespace {

int RealWidth(int size, const QString& s) { return QFontMetrics(TextFont(size)).horizontalAdvance(s); }
int RealHeight(int size) { return QFontMetrics(TextFont(size)).height(); }

// Every character half the text size wide: a metric under which the longest
// line by characters is the widest, whatever line the real font favours.
int MonoWidth(int size, const QString& s) { return int(s.size()) * size / 2; }

Overview::Step1Input Input(int W, int H, int C)
{
    Overview::Step1Input in;
    in.page = QRect(0, 60, W, H);
    in.th = 17;
    in.headHeight = 22;
    in.stringWidth = [](const QString& s) { return RealWidth(14, s); };
    for (auto& b : in.boxes) b = QSize(150, 19);
    for (auto& r : in.radios) r = QSize(200, 19);
    in.spinCanvas = QSize(120, 30);
    in.spinner = QSize(15, 23);
    in.continueButton = QSize(120, C);
    return in;
}

} // namespace

class LayoutTest : public QObject {
    Q_OBJECT
private slots:
    void panelColumns_data();
    void panelColumns();
    void panelRows();
    void continueSitsTenPixelsAboveTheBottom_data();
    void continueSitsTenPixelsAboveTheBottom();
    void tensePanelBands();
    void controlsOnTheirPanels();
    void overviewAtWorkedSize();
    void overviewInATallWindow();
    void fitFollowsTheWidestLine();
    void fitStopsAtTheFloor();
    void realFontFitsEveryLine_data();
    void realFontFitsEveryLine();
    void texts();
};

void LayoutTest::panelColumns_data()
{
    QTest::addColumn<int>("W");
    QTest::addColumn<int>("d");
    QTest::addColumn<int>("P");
    QTest::addColumn<int>("M");
    QTest::addColumn<int>("X2");
    QTest::newRow("800") << 800 << 30 << 380 << 13 << 406;
    QTest::newRow("1000") << 1000 << 130 << 480 << 13 << 506;
    QTest::newRow("1140 widest panels") << 1140 << 200 << 550 << 13 << 576;
    QTest::newRow("1200 margins grow") << 1200 << 200 << 550 << 33 << 616;
    QTest::newRow("700 narrow") << 700 << 0 << 350 << 0 << 350;
}

void LayoutTest::panelColumns()
{
    QFETCH(int, W);
    QFETCH(int, d);
    QFETCH(int, P);
    QFETCH(int, M);
    QFETCH(int, X2);
    const Overview::Step1Layout l = Overview::LayOutStep1(Input(W, 518, 28));
    QCOMPARE(l.d, d);
    QCOMPARE(l.P, P);
    QCOMPARE(l.M, M);
    QCOMPARE(l.X1, M);
    QCOMPARE(l.X2, X2);
    QCOMPARE(l.panels[0].rect, QRect(M, l.G, P, l.U));
    QCOMPARE(l.panels[4].rect, QRect(X2, l.Y2, P, l.L));
}

void LayoutTest::panelRows()
{
    // Canvas 518 high, Continue 28: the spare 40 pixels give 10 to each gap.
    const Overview::Step1Layout l = Overview::LayOutStep1(Input(800, 518, 28));
    QCOMPARE(l.e, 8);
    QCOMPARE(l.U, 362);
    QCOMPARE(l.L, 88);
    QCOMPARE(l.G, 10);
    QCOMPARE(l.Y2, 382);
    QCOMPARE(l.A, int((362 - 10) * 2 / 3.0));
    QCOMPARE(l.B, 362 - l.A - 10);
    QCOMPARE(l.Yf, 10 + l.A + 10);
    QCOMPARE(l.panels[1].title, QStringLiteral("Click to exclude vosotros/as throughout"));
    QCOMPARE(l.panels[2].rect, QRect(406, 10, 380, l.A));
    QCOMPARE(l.panels[3].rect, QRect(406, l.Yf, 380, l.B));
    // The screen-size and font-size panels fill the upper row with a gap between.
    QCOMPARE(l.panels[3].rect.bottom(), l.panels[0].rect.bottom());
    QCOMPARE(Overview::ContinuePosition(QRect(0, 60, 800, 518), QSize(120, 28), 0), QPoint(340, 60 + 480));

    // Too low for any spare height: the rows keep their least heights.
    const Overview::Step1Layout low = Overview::LayOutStep1(Input(800, 470, 28));
    QCOMPARE(low.U, 330);
    QCOMPARE(low.L, 80);
    QCOMPARE(low.G, int((470 - 330 - 80 - 28) / 4.0));
}

void LayoutTest::continueSitsTenPixelsAboveTheBottom_data()
{
    QTest::addColumn<int>("H");
    QTest::addColumn<int>("C");
    QTest::newRow("518") << 518 << 28;
    QTest::newRow("568") << 568 << 23;
    QTest::newRow("618") << 618 << 25;
    QTest::newRow("900") << 900 << 31;
}

void LayoutTest::continueSitsTenPixelsAboveTheBottom()
{
    QFETCH(int, H);
    QFETCH(int, C);
    const QRect page(0, 60, 900, H);
    const QPoint p = Overview::ContinuePosition(page, QSize(130, C), 0);
    QCOMPARE(p.y() + C, page.top() + H - 10);
    QCOMPARE(p.x(), (900 - 130) / 2);
    // The lower row ends above the button at every height.
    const Overview::Step1Layout l = Overview::LayOutStep1(Input(900, H, C));
    QVERIFY(page.top() + l.Y2 + l.L <= p.y());
}

void LayoutTest::tensePanelBands()
{
    const Overview::Step1Input in = Input(800, 518, 28);
    const Overview::Step1Layout l = Overview::LayOutStep1(in);
    QCOMPARE(int(l.separators.size()), 3);
    // The sixteen tense names in order, one column, one text height plus a
    // unit apart inside a band; the bands end at the panel's bottom.
    QStringList names;
    for (const auto& t : l.texts) names << t.text;
    QCOMPARE(names.mid(0, 3), QStringList({"Present", "Preterite", "Imperfect"}));
    QCOMPARE(names[15], QStringLiteral("Imperative"));
    const int k = int((380 - 150 - RealWidth(14, QStringLiteral("Present perfect subjunctive"))) / 3.0);
    for (int i = 0; i < 16; ++i) QCOMPARE(l.texts[std::size_t(i)].x, 13 + k + 150 + k);
    const float s = float((362 - 22 - 16.0 * 17) / 28.0);
    QCOMPARE(l.texts[0].baseline, int(10 + 22 + 2 * double(s) + 17));
    QVERIFY(std::abs(l.panels[0].rect.bottom() + 1 - (10 + 22 + 16 * 17 + int(28 * s))) <= 1);
    // Each group's box is centred in its band, in the box column.
    int bandTop = 10 + 22;
    for (int g = 0; g < 4; ++g) {
        const int bandBottom = g < 3 ? l.separators[std::size_t(g)].y1() : l.panels[0].rect.bottom() + 1;
        const QPoint b = l.boxes[std::size_t(g)];
        QCOMPARE(b.x(), 13 + k);
        const int mid = b.y() - 60 + 19 / 2;
        QVERIFY2(std::abs(mid - (bandTop + bandBottom) / 2) <= 2, qPrintable(QString::number(g)));
        bandTop = bandBottom;
    }
}

void LayoutTest::controlsOnTheirPanels()
{
    const Overview::Step1Input in = Input(1000, 618, 28);
    const Overview::Step1Layout l = Overview::LayOutStep1(in);
    auto inside = [&](int panel, QPoint windowPos, QSize size) {
        const QRect r(windowPos - in.page.topLeft(), size);
        const QRect body = l.panels[std::size_t(panel)].rect.adjusted(0, in.headHeight, 0, 0);
        return body.contains(r);
    };
    QVERIFY(inside(0, l.boxes[3], in.boxes[3]));
    QVERIFY(inside(1, l.boxes[4], in.boxes[4]));
    QVERIFY(inside(4, l.boxes[5], in.boxes[5]));
    for (int i = 0; i < 3; ++i) QVERIFY(inside(2, l.radios[std::size_t(i)], in.radios[std::size_t(i)]));
    QVERIFY(inside(3, l.spinCanvas, in.spinCanvas));
    // The radios form one left-aligned column, each below the last.
    QCOMPARE(l.radios[1].x(), l.radios[0].x());
    QVERIFY(l.radios[1].y() >= l.radios[0].y() + 19 && l.radios[2].y() >= l.radios[1].y() + 19);
    // The arrows sit 3 pixels inside the box's right edge, 4 below its top.
    QCOMPARE(l.spinner, QPoint(l.spinCanvas.x() + 120 - 15 - 3, l.spinCanvas.y() + 4));
    // The two notes are centred on their panels, below their controls.
    const auto& sizeNote = l.texts[16];
    const auto& fontNote = l.texts[17];
    QCOMPARE(sizeNote.text, QStringLiteral("Or resize the screen as required"));
    QCOMPARE(fontNote.text, QStringLiteral("More font sizes available for larger window sizes"));
    QCOMPARE(sizeNote.x, int(l.X2 + (l.P - RealWidth(14, sizeNote.text)) / 2.0));
    QVERIFY(sizeNote.baseline > l.radios[2].y() - 60 + 19 && sizeNote.baseline < l.panels[2].rect.bottom());
    QVERIFY(fontNote.baseline > l.spinCanvas.y() - 60 + 30 && fontNote.baseline <= l.panels[3].rect.bottom());
}

void LayoutTest::overviewAtWorkedSize()
{
    // Canvas 518 high, Continue 28, text 15 high after fitting.
    const Overview::Step0Layout l = Overview::LayOutStep0(
        800, 518, 28, 14, [](int, const QString& s) { return int(s.size()) * 5; }, [](int) { return 15; });
    QCOMPARE(l.size, 14);
    QCOMPARE(l.gap, 3);
    QCOMPARE(l.top, 6);
    QCOMPARE(l.pitch, 18);
    QCOMPARE(l.lines.front().baseline, 24);
    QCOMPARE(l.lines.back().baseline, 420);
    QCOMPARE(Overview::ContinuePosition(QRect(0, 60, 800, 518), QSize(100, 28), l.top).y(), 60 + 474);
}

void LayoutTest::overviewInATallWindow()
{
    const int H = 900, C = 28;
    const Overview::Step0Layout l = Overview::LayOutStep0(
        1000, H, C, 14, [](int, const QString& s) { return int(s.size()) * 5; }, [](int) { return 15; });
    QCOMPARE(l.gap, 10);
    // From the top: V, 26 pitches, the button, 10 pixels and V again.
    QVERIFY(std::abs(2 * l.top + 26 * l.pitch + C + 10 - H) <= 1);
    // Every line starts at the same left edge, the widest centred.
    for (const auto& line : l.lines) QCOMPARE(line.x, l.left);
    QCOMPARE(l.left, (1000 - l.widest) / 2);
}

void LayoutTest::fitFollowsTheWidestLine()
{
    // Under this metric a line other than "The program remembers ..." is the
    // widest; it must fit too.
    QString widest;
    for (const auto& t : Overview::Lines())
        if (t.text.size() > widest.size()) widest = t.text;
    QVERIFY(!widest.startsWith(QStringLiteral("The program remembers")));

    for (int W : {800, 900, 1000, 1300}) {
        const int size = Overview::FitTextSize(22, W, MonoWidth);
        QVERIFY2(MonoWidth(size, widest + QStringLiteral("xxxxxx")) < W || size == Overview::SmallestTextSize,
                 qPrintable(QString::number(W)));
        if (size < 22) QVERIFY(MonoWidth(size + 1, widest + QStringLiteral("xxxxxx")) >= W);
        const Overview::Step0Layout l = Overview::LayOutStep0(W, 518, 28, 22, MonoWidth, [](int s) { return s; });
        for (const auto& line : l.lines)
            QVERIFY2(line.x + MonoWidth(l.size, line.text) <= W, qPrintable(line.text));
    }
    // Wide enough: the size is never raised above the main text size.
    QCOMPARE(Overview::FitTextSize(14, 5000, MonoWidth), 14);
}

void LayoutTest::fitStopsAtTheFloor()
{
    // Nothing fits a canvas 50 wide: the size stops at the floor.
    QCOMPARE(Overview::FitTextSize(16, 50, RealWidth), Overview::SmallestTextSize);
    QCOMPARE(Overview::FitTextSize(16, 0, [](int, const QString&) { return 1000; }), Overview::SmallestTextSize);
    const Overview::Step0Layout l = Overview::LayOutStep0(50, 518, 28, 16, RealWidth, RealHeight);
    QCOMPARE(l.size, Overview::SmallestTextSize);
}

void LayoutTest::realFontFitsEveryLine_data()
{
    QTest::addColumn<int>("W");
    QTest::addColumn<int>("mainFont");
    QTest::newRow("800 at 14") << 800 << 14;
    QTest::newRow("900 at 16") << 900 << 16;
    QTest::newRow("1000 at 22") << 1000 << 22;
    QTest::newRow("1600 at 16") << 1600 << 16;
}

void LayoutTest::realFontFitsEveryLine()
{
    QFETCH(int, W);
    QFETCH(int, mainFont);
    const Overview::Step0Layout l = Overview::LayOutStep0(W, 618, 28, mainFont, RealWidth, RealHeight);
    QVERIFY(l.size <= mainFont);
    for (const auto& line : l.lines) QVERIFY2(line.x >= 0 && line.x + RealWidth(l.size, line.text) <= W,
                                              qPrintable(line.text));
    // The largest size that fits: one pixel more would not.
    if (l.size < mainFont) {
        int wider = 0;
        for (const auto& t : Overview::Lines())
            wider = std::max(wider, RealWidth(l.size + 1, t.text + QStringLiteral("xxxxxx")));
        QVERIFY(wider >= W);
    }
}

void LayoutTest::texts()
{
    const auto& lines = Overview::Lines();
    QCOMPARE(int(lines.size()), 17);
    QCOMPARE(lines[2].slot, 4);
    QCOMPARE(lines[2].text, QStringLiteral("       Verb tests   - You translate the English text into Spanish with the "
                                           "correct verb ending."));
    // The conjugation screen shows more tenses than the level's, never fewer.
    QCOMPARE(lines[4].slot, 6);
    QCOMPARE(lines[4].text, QStringLiteral("       Conjugation   - Shows the verbs fully conjugated, in more tenses as "
                                           "your level of learning grows."));
    QCOMPARE(lines.back().slot, 23);
    for (const auto& t : lines) QVERIFY(t.slot >= 1 && t.slot <= Overview::SlotCount);
    QCOMPARE(Overview::GroupTenseCodes()[3], std::vector<int>({10, 11, 12, 13, 14, 15}));
    int n = 0;
    for (const auto& g : Overview::GroupTenses()) n += int(g.size());
    QCOMPARE(n, 16);
    QCOMPARE(Overview::PresetSize(2), QSize(1000, 678));
}

OV_TEST_MAIN(LayoutTest)
#include "layout_test.moc"
