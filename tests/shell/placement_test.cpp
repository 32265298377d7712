// The pages with clickable cells are placed by their refresh as their paint
// places them: after a resize, before the page is painted again, the click
// edges and the controls already stand where the paint then draws them, so
// a click in between lands on the cell the learner sees next.

#include "../wordgames/WgFixture.h"

#include "ui/layout/ClickEdges.h"
#include "ui/shell/Screen.h"

#include <QMap>

namespace {

// Where every control shown stands, by name.
QMap<QString, QRect> Shown(WndMain* w)
{
    QMap<QString, QRect> at;
    for (QWidget* c : w->findChildren<QWidget*>())
        if (c->isVisible() && !c->objectName().isEmpty()) at.insert(c->objectName(), c->geometry());
    return at;
}

struct PageCase {
    const char* name;
    int start;                  // 0..3 a word game, 4.. a verb test (see open())
    ClickEdges WndMain::*edges; // the page's own click edges
};

// clang-format off
const PageCase kPages[] = {
    {"one question",       4, &WndMain::vt1Edges},
    {"linked one",         5, &WndMain::vt1Edges},
    {"grid",               6, &WndMain::vt2Edges},
    {"linked grid",        7, &WndMain::vt2Edges},
    {"scrambled words",    0, &WndMain::wg1Edges},
    {"match words",        1, &WndMain::wg2Edges},
    {"code words",         2, &WndMain::wg1Edges},
    {"select letters",     3, &WndMain::wg1Edges},
    {"conjugation",        8, &WndMain::cn0Edges},
};
// clang-format on

} // namespace

class PlacementTest : public QObject {
    Q_OBJECT
    WgFixture f;

    bool open(int start)
    {
        constexpr quint32 kSeed = 23;
        Preferences::RndNum.Seed(kSeed);
        if (start < 4) {
            f.startGame(start, kSeed);
            return Screen::IsWordGame(f.w->ThisScreen);
        }
        if (start < 8) return f.makeTest(start == 5 || start == 7, start >= 6, {0, 2});
        QTest::mouseClick(f.w->TopBtn(2), Qt::LeftButton);
        WgFixture::paint();
        return f.w->ThisScreen == Screen::Conjugation;
    }

private slots:
    void init() { QVERIFY(f.start()); }
    void cleanup() { f.stop(); }

    void theRefreshPlacesThePageAsItsPaintDoes_data()
    {
        QTest::addColumn<int>("k");
        for (int k = 0; k < int(std::size(kPages)); ++k) QTest::newRow(kPages[k].name) << k;
    }
    void theRefreshPlacesThePageAsItsPaintDoes()
    {
        QFETCH(int, k);
        const PageCase& c = kPages[k];
        WndMain* w = f.w;
        QVERIFY(open(c.start));
        const ClickEdges painted = w->*c.edges;

        // A resize runs the page's refresh at once; its paint waits.
        w->resize(w->width() + 200, w->height() + 140);
        const ClickEdges refreshed = w->*c.edges;
        const QMap<QString, QRect> placed = Shown(w);
        QVERIFY2(!(refreshed == painted), "the resize left the page's edges as they were");

        w->grab(); // every paint handler runs
        WgFixture::paint();
        QVERIFY(w->*c.edges == refreshed);
        const QMap<QString, QRect> drawn = Shown(w);
        for (auto it = drawn.cbegin(); it != drawn.cend(); ++it)
            QVERIFY2(placed.value(it.key()) == it.value(), qPrintable(it.key() + QStringLiteral(" moved by the paint")));
    }
};

QTEST_MAIN(PlacementTest)
#include "placement_test.moc"
