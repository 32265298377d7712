// The setup page as the learner sees it: in all four modes, at the smallest
// window and at the largest text size, every shown control stands inside the
// page and apart from the others. With SCREENSHOT_DIR set, each page is
// saved as a picture.

#include "SetupWnd.h"

#include "settings/Preferences.h"
#include "ui/pages/setup/SetupPage.h"
#include "ui/shell/Graphics.h"

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QStyleOptionButton>
#include <QtTest>

using namespace SetupTestSupport;

class SetupLooksTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void geometryOfTheFrame_data();
    void geometryOfTheFrame();
    void controlsStandApart_data();
    void controlsStandApart();
    void tenseLabelsStartInOneColumn_data() { controlsStandApart_data(); }
    void tenseLabelsStartInOneColumn();

private:
    // The setup page in a mode, at a window size and text size.
    void ShowPage(int mode, int width, int height, int font);

    QTemporaryDir home;
    QStringList messages;
    SetupWnd* w = nullptr;
};

void SetupLooksTest::initTestCase()
{
    QVERIFY(home.isValid());
    w = OpenWindow(home, messages);
    QVERIFY(w);
    UsableSelection();
}

void SetupLooksTest::cleanupTestCase()
{
    CloseWindow();
}

void SetupLooksTest::geometryOfTheFrame_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("h1");
    QTest::addColumn<int>("h2");
    // Verb tests: base heights 390 and 110 on a page up to 520 high, then
    // three quarters of the spare height to the top row, one to the bottom,
    // 300 each at most.
    QTest::newRow("800 x 578") << 578 << 390 << 110;
    QTest::newRow("800 x 700") << 700 << -1 << -1;
    QTest::newRow("tall") << 1900 << 1290 << 410;
}

void SetupLooksTest::geometryOfTheFrame()
{
    QFETCH(int, height);
    QFETCH(int, h1);
    QFETCH(int, h2);
    Preferences::MainFont = 14;
    ResizeTo(w, 800, height);
    Enter(w, Mode::VerbTests);
    QCOMPARE(w->height(), height);
    const SetupLayout l = SetupPage::Compute(*w);
    const SetupFrame& f = l.frame;
    QCOMPARE(f.W, 800);
    QCOMPARE(f.w1, 405);
    QCOMPARE(f.w2, 365);
    QCOMPARE(f.x2, 425);
    const int pageHeight = w->Pages->Height();
    if (h1 < 0) {
        const float q = (pageHeight - 520) / 4.0f;
        h1 = int(std::lround(390 + 3 * q));
        h2 = int(std::lround(110 + q));
    }
    QCOMPARE(f.h1, h1);
    QCOMPARE(f.h2, h2);
    // Equal margins above, between and below the rows.
    QVERIFY(std::abs(f.y1 - (pageHeight - f.y2 - f.h2)) <= 1);
    QVERIFY(std::abs((f.y2 - f.y1 - f.h1) - f.y1) <= 1);
    // The controls stand where the layout puts them.
    const SetupPlacement* start = l.Find(SetupCtl::Start);
    QVERIFY(start);
    QCOMPARE(w->vt0bnStart->Left(), start->left);
    QCOMPARE(w->vt0bnStart->Top(), start->top);
    ResizeTo(w, 800, 578);
}

void SetupLooksTest::ShowPage(int mode, int width, int height, int font)
{
    Preferences::MainFont = font;
    Preferences::TenseGroups.fill(true);
    ResizeTo(w, width, height);
    Enter(w, Mode(mode));
    QApplication::processEvents();
}

void SetupLooksTest::controlsStandApart_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("font");
    const char* names[4] = {"verbtests", "linkedverbs", "crosswords", "wordgames"};
    for (int m = 0; m < 4; ++m) {
        QTest::newRow(QByteArray(names[m]) + "-800x578-14") << m << 800 << 578 << 14;
        QTest::newRow(QByteArray(names[m]) + "-1680x850-22") << m << 1680 << 850 << 22;
    }
}

void SetupLooksTest::controlsStandApart()
{
    QFETCH(int, mode);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, font);
    ShowPage(mode, width, height, font);
    QCOMPARE(Preferences::MainFont, font);

    QWidget* page = w->Pages->Page(0);
    const QRect pageRect = page->rect();
    std::vector<std::pair<QWidget*, QRect>> shown;
    for (Control* c : w->AllControls()) {
        QWidget* wd = c->Widget();
        if (c->TabPanelIndex != 1 || wd == w->vt0Canvas || wd == w->vt0gbTest || !wd->isVisibleTo(page))
            continue;
        if (qobject_cast<UpDownArrows*>(wd)) // inside its spinner canvas
            continue;
        shown.emplace_back(wd, QRect(wd->mapTo(page, QPoint(0, 0)), wd->size()));
    }
    QVERIFY(shown.size() > 20);
    for (const auto& [wd, r] : shown)
        QVERIFY2(pageRect.contains(r), qPrintable(wd->objectName()));
    for (std::size_t a = 0; a < shown.size(); ++a)
        for (std::size_t b = a + 1; b < shown.size(); ++b)
            QVERIFY2(!shown[a].second.intersects(shown[b].second),
                     qPrintable(QStringLiteral("%1 (%2) and %3 (%4)")
                                    .arg(static_cast<Control*>(dynamic_cast<Control*>(shown[a].first))->Name)
                                    .arg(dynamic_cast<Control*>(shown[a].first)->Index)
                                    .arg(dynamic_cast<Control*>(shown[b].first)->Name)
                                    .arg(dynamic_cast<Control*>(shown[b].first)->Index)));

    const QString dir = qEnvironmentVariable("SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        QDir().mkpath(dir);
        const QString file = QStringLiteral("%1/setup-%2.png").arg(dir, QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(w->grab().save(file));
    }
    Preferences::MainFont = 14;
    ResizeTo(w, 800, 578);
}

// The first ink of every shown tense label stands in one column, the
// Infinitive's with the others.
void SetupLooksTest::tenseLabelsStartInOneColumn()
{
    QFETCH(int, mode);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, font);
    ShowPage(mode, width, height, font);

    QWidget* page = w->Pages->Page(0);
    // The Infinitive shows on the crossword and word-game pages only.
    if (!w->vt0cbTense(16)->isVisibleTo(page)) return;
    // The page x of the first dark pixel of a box's label.
    auto labelInk = [&](CheckBox* box) {
        QStyleOptionButton opt;
        opt.initFrom(box);
        const int from = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, box).left();
        const QImage img = box->grab().toImage();
        for (int x = from; x < img.width(); ++x)
            for (int y = 0; y < img.height(); ++y)
                if (qGray(img.pixel(x * img.width() / box->width(), y)) < 128)
                    return box->mapTo(page, QPoint(x, 0)).x();
        return -1;
    };
    const int infinitive = labelInk(w->vt0cbTense(16));
    int others = 0;
    for (int t = 0; t < 16; ++t) {
        if (!w->vt0cbTense(t)->isVisibleTo(page)) continue;
        ++others;
        const int x = labelInk(w->vt0cbTense(t));
        QVERIFY2(std::abs(x - infinitive) <= 1,
                 qPrintable(QStringLiteral("tense %1 at %2, Infinitive at %3").arg(t).arg(x).arg(infinitive)));
    }
    QVERIFY(others > 3);
}

WINDOW_TEST_MAIN(SetupLooksTest)
#include "looks_test.moc"
