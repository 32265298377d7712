// The pages are placed by their refresh as their paint places them: after a
// resize, before the page is painted again, the canvas, the click edges of a
// page with clickable cells and the controls already stand where the paint
// then draws them, so a click in between lands on the cell or the control
// the learner sees next.

#include "../wordgames/WgFixture.h"

#include "generate/xwords/XWords.h"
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

// Every control that the paint moved or sized since `placed`.
QStringList MovedSince(const QMap<QString, QRect>& placed, WndMain* w)
{
    QStringList moved;
    const QMap<QString, QRect> drawn = Shown(w);
    for (auto it = drawn.cbegin(); it != drawn.cend(); ++it)
        if (placed.value(it.key()) != it.value()) moved << it.key();
    return moved;
}

// How a test opens a page (see open()).
enum class Start {
    Scrambled,
    Match,
    Code,
    Select,
    OneQuestion,
    LinkedOne,
    Grid,
    LinkedGrid,
    Conjugation,
    FreeCrossword,
    StandardCrossword,
    WordSearch,
    PrintSelection,
    Setup,
    CustomLists,
    ListEditor,
    Options,
    VerbSearch
};

struct PageCase {
    const char* name;
    Start start;
    ClickEdges WndMain::*edges;          // the page's own click edges; none without cells
    ControlRef<Canvas> WndMain::*canvas; // the canvas that covers the page panel, if one does
};

// clang-format off
const PageCase kPages[] = {
    {"one question",       Start::OneQuestion,       &WndMain::vt1Edges, &WndMain::vt1Canvas},
    {"linked one",         Start::LinkedOne,         &WndMain::vt1Edges, &WndMain::vt1Canvas},
    {"grid",               Start::Grid,              &WndMain::vt2Edges, &WndMain::vt2Canvas},
    {"linked grid",        Start::LinkedGrid,        &WndMain::vt2Edges, &WndMain::vt2Canvas},
    {"scrambled words",    Start::Scrambled,         &WndMain::wg1Edges, &WndMain::wg1Canvas},
    {"match words",        Start::Match,             &WndMain::wg2Edges, &WndMain::wg2Canvas},
    {"code words",         Start::Code,              &WndMain::wg1Edges, &WndMain::wg1Canvas},
    {"select letters",     Start::Select,            &WndMain::wg1Edges, &WndMain::wg1Canvas},
    {"conjugation",        Start::Conjugation,       &WndMain::cn0Edges, &WndMain::cn0Canvas},
    {"free crossword",     Start::FreeCrossword,     &WndMain::cw1Edges, &WndMain::cw1Canvas},
    {"standard crossword", Start::StandardCrossword, &WndMain::cw1Edges, &WndMain::cw1Canvas},
    {"word search",        Start::WordSearch,        &WndMain::cw1Edges, &WndMain::cw1Canvas},
    {"print selection",    Start::PrintSelection,    nullptr,            &WndMain::cn1Canvas},
    {"setup",              Start::Setup,             nullptr,            &WndMain::vt0Canvas},
    {"custom lists",       Start::CustomLists,       nullptr,            nullptr},
    {"list editor",        Start::ListEditor,        nullptr,            &WndMain::cl1Canvas},
    {"options",            Start::Options,           nullptr,            &WndMain::op0Canvas},
    {"verb search",        Start::VerbSearch,        nullptr,            nullptr},
};
// clang-format on

bool IsPuzzle(Start s) { return s == Start::FreeCrossword || s == Start::StandardCrossword || s == Start::WordSearch; }

// The top bar's button of the area of the pages from the setup page on.
int AreaButton(Start s)
{
    switch (s) {
    case Start::Setup: return 0;
    case Start::CustomLists:
    case Start::ListEditor: return 5;
    default: return 6;
    }
}

} // namespace

class PlacementTest : public QObject {
    Q_OBJECT
    WgFixture f;

    bool open(Start start)
    {
        constexpr quint32 kSeed = 23;
        WndMain* w = f.w;
        Preferences::RndNum.Seed(kSeed);
        const int k = int(start);
        if (start <= Start::Select) {
            f.startGame(k, kSeed);
            return Screen::IsWordGame(w->ThisScreen);
        }
        if (start <= Start::LinkedGrid) {
            const int test = k - int(Start::OneQuestion);
            return f.makeTest(test % 2 == 1, test >= 2, {0, 2});
        }
        if (start == Start::Conjugation || start == Start::PrintSelection) {
            QTest::mouseClick(w->TopBtn(2), Qt::LeftButton);
            WgFixture::paint();
            if (start == Start::Conjugation) return w->ThisScreen == Screen::Conjugation;
            QTest::mouseClick(w->cn0bnPrint, Qt::LeftButton);
            WgFixture::paint();
            return w->ThisScreen == Screen::PrintSelection;
        }
        if (start >= Start::Setup) {
            // The area's page, then a button of it on to the next page.
            QTest::mouseClick(w->TopBtn(AreaButton(start)), Qt::LeftButton);
            WgFixture::paint();
            if (start == Start::ListEditor) QTest::mouseClick(w->cl0bnTop(0), Qt::LeftButton);
            if (start == Start::VerbSearch) QTest::mouseClick(w->op0bnSearch, Qt::LeftButton);
            WgFixture::paint();
            switch (start) {
            case Start::Setup: return w->ThisScreen == Screen::VerbTestSetup;
            case Start::CustomLists: return w->ThisScreen == Screen::CustomLists;
            case Start::ListEditor: return w->ThisScreen == Screen::ListEditor;
            case Start::Options: return w->ThisScreen == Screen::Options;
            default: return w->ThisScreen == Screen::VerbSearch;
            }
        }
        // A puzzle from the crossword area's setup page.
        const int kind = k - int(Start::FreeCrossword);
        QTest::mouseClick(w->TopBtn(3), Qt::LeftButton);
        WgFixture::paint();
        QTest::mouseClick(w->vt0rbXWord(kind), Qt::LeftButton);
        for (int t : {0, 1, 2})
            if (!w->vt0cbTense(t)->Value()) QTest::mouseClick(w->vt0cbTense(t), Qt::LeftButton);
        Preferences::RndNum.Seed(kSeed);
        QTest::mouseClick(w->vt0bnStart, Qt::LeftButton);
        WgFixture::paint();
        return Screen::IsPuzzle(w->ThisScreen) && XWords::nClueLines > 0;
    }

    // A resize runs the page's refresh at once; its paint waits.
    void resize() { f.w->resize(f.w->width() + 200, f.w->height() + 140); }

    // Clicks the window at a point of its own, on whatever stands there, as
    // a learner's click lands; returns what was clicked.
    QWidget* clickWindowAt(QPoint p)
    {
        QWidget* target = f.w->childAt(p);
        if (target) QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(f.w, p));
        return target;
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
        const ClickEdges noEdges;
        const auto edges = [&] { return c.edges ? w->*c.edges : noEdges; };
        const ClickEdges painted = edges();

        resize();
        const ClickEdges refreshed = edges();
        const QMap<QString, QRect> placed = Shown(w);
        if (c.edges) QVERIFY2(!(refreshed == painted), "the resize left the page's edges as they were");
        const QWidget* canvas = c.canvas ? static_cast<QWidget*>(w->*c.canvas) : nullptr;
        const bool canvasFits = !canvas || QRect(canvas->mapTo(w, QPoint(0, 0)), canvas->size()) == w->Pages->geometry();

        w->grab(); // every paint handler runs
        WgFixture::paint();
        QVERIFY(edges() == refreshed);
        QStringList faults = MovedSince(placed, w);
        if (!canvasFits) faults.prepend(QStringLiteral("the canvas did not cover the page panel before the paint;"));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(" ")) + QStringLiteral(" moved by the paint")));
    }

    // After a resize and before the paint, a click on the last clue line of
    // the puzzle's right-hand list, where the learner will see it, chooses
    // that line.
    void aClickBeforeThePaintChoosesTheClueShown_data()
    {
        QTest::addColumn<int>("k");
        for (int k = 0; k < int(std::size(kPages)); ++k)
            if (IsPuzzle(kPages[k].start)) QTest::newRow(kPages[k].name) << k;
    }
    void aClickBeforeThePaintChoosesTheClueShown()
    {
        QFETCH(int, k);
        WndMain* w = f.w;
        QVERIFY(open(kPages[k].start));
        resize();

        const ClickEdges& e = w->cw1Edges;
        const int n = XWords::ThisGridSize;
        const int column = e.nCols - n - 2; // the last clue column
        QVERIFY(column >= 1);
        const int list = w->WordSearch ? 0 : column;
        int line = std::clamp(XWords::nClueLines, 0, XWords::MaxClueLines) - 1;
        while (line > 0 && XWords::CluesIdx[list][line] < 0) --line;
        const QPoint inCanvas(e.colStart[std::size_t(e.nCols)] - 4, int(e.rowStart[std::size_t(n + 1 + line)]) + 3);
        const QPoint inWindow = inCanvas + w->Pages->geometry().topLeft();

        QWidget* clicked = clickWindowAt(inWindow);
        QCOMPARE(clicked, static_cast<QWidget*>(w->cw1Canvas));
        QCOMPARE(w->SelectedClueCol, column);
        QCOMPARE(w->SelectedClueRow, line);
    }

    // The conjugation page's information box shows after a press on the
    // table: its Close button stands on the box before the box is painted,
    // also when the box was last shown at another window size.
    void theInformationBoxClosesWhereItIsShown()
    {
        WndMain* w = f.w;
        QVERIFY(open(Start::Conjugation));
        const auto pressForm = [w] {
            const ClickEdges& e = w->cn0Edges;
            const int colW = (e.colEnd[1] - e.colStart[1]) / 5;
            const int rowH = int((e.rowEnd[1] - e.rowStart[1]) / 7);
            QTest::mouseClick(w->cn0Canvas, Qt::LeftButton, Qt::NoModifier,
                              QPoint(e.colStart[1] + colW / 2, int(e.rowStart[1]) + rowH + rowH / 2));
        };
        pressForm();
        WgFixture::paint();
        QVERIFY(w->ConjMode != 0);
        QTest::mouseClick(w->cn0bnClose, Qt::LeftButton);
        QCOMPARE(w->ConjMode, 0);
        resize();
        WgFixture::paint();

        pressForm();
        QVERIFY(w->ConjMode != 0);
        QVERIFY(w->cn0bnClose->isVisible());
        const QMap<QString, QRect> placed = Shown(w);
        w->grab();
        WgFixture::paint();
        const QStringList moved = MovedSince(placed, w);
        QVERIFY2(moved.isEmpty(), qPrintable(moved.join(QStringLiteral(", ")) + QStringLiteral(" moved by the paint")));
        QWidget* close = w->cn0bnClose;
        QCOMPARE(clickWindowAt(close->mapTo(w, close->rect().center())), close);
        QCOMPARE(w->ConjMode, 0);
    }
};

WINDOW_TEST_MAIN(PlacementTest)
#include "placement_test.moc"
