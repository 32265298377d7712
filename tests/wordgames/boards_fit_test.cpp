// The word-game boards at the extremes a learner meets: the longest words
// (the pluperfect subjunctive of reflexive verbs with vosotros shown) on the
// smallest window, and the largest text on a wide screen. Every board is
// painted through a recording surface: its cells stay on the page, every
// text stays inside the cell or box it is written in, and the buttons stay
// clear of the board.

#include "../support/PaintRecorder.h"
#include "WgFixture.h"

#include "ui/pages/wordgames/WordGamePage.h"

using namespace VerbTestData;

class BoardsFitTest : public QObject {
    Q_OBJECT
    WgFixture f;

    struct Window {
        const char* name;
        int width, height, font;
        int boards;
    };

    // The window at its size and text size, vosotros shown; the setup page
    // left with only the pluperfect subjunctive of reflexive verbs and every
    // person ticked.
    bool open(const Window& win)
    {
        f.setUp();
        f.screen = QRect(0, 0, 1920, 1200);
        f.writeSettings(false, 0, 40, win.width, win.height, [&] {
            Preferences::TenseGroups = {true, true, true, true};
            Preferences::NoShowVOS = false;
            Preferences::MainFont = win.font;
        });
        WindowTestEnv::FreshProcess();
        f.w = WindowTestEnv::OpenWindow();
        if (!f.w) return false;
        f.w->resize(win.width, win.height);
        WgFixture::paint();
        WndMain* w = f.w;
        QTest::mouseClick(w->TopBtn(4), Qt::LeftButton);
        WgFixture::paint();
        for (int t = 0; t < w->vt0cbTense.Count; ++t)
            if (w->vt0cbTense(t)->Visible() && w->vt0cbTense(t)->Value() != (t == 14))
                QTest::mouseClick(w->vt0cbTense(t), Qt::LeftButton);
        for (int p = 0; p < w->vt0cbPronoun.Count; ++p)
            if (!w->vt0cbPronoun(p)->Value()) QTest::mouseClick(w->vt0cbPronoun(p), Qt::LeftButton);
        for (int i = 0; i < w->vt0cbVerbTypes.Count; ++i)
            if (w->vt0cbVerbTypes(i)->Value() != (i != 10)) QTest::mouseClick(w->vt0cbVerbTypes(i), Qt::LeftButton);
        WgFixture::paint();
        return Preferences::MainFont == win.font;
    }

    static QRect Rect(QWidget* c) { return QRect(c->pos(), c->size()); }

    // What a board painted now shows wrong: cells or buttons off the page,
    // texts outside their cells, English clues under their Details button,
    // and in code words a Show English button over the code row.
    static QStringList Faults(WndMain* w)
    {
        const bool match = w->ThisWordGame == 1;
        QWidget* canvas = match ? static_cast<QWidget*>(w->wg2Canvas) : w->wg1Canvas;
        const int W = canvas->width(), H = canvas->height();
        PaintRecorder::Device surface(W, H);
        {
            Graphics g(&surface);
            if (match) w->wg2Canvas_Paint(g);
            else w->wg1Canvas_Paint(g);
        }
        QStringList faults = surface.Overflows();
        const QRect page(canvas->pos(), canvas->size());
        auto onPage = [&](QWidget* c, const QString& name) {
            if (c->isVisible() && !page.contains(Rect(c))) faults << name + QStringLiteral(" off the page");
        };
        if (match) {
            if (w->wg2Edges.colStart[0] < 0 || w->wg2Edges.colEnd[2] > W)
                faults << QStringLiteral("columns %1..%2 on a page %3 wide")
                              .arg(w->wg2Edges.colStart[0])
                              .arg(w->wg2Edges.colEnd[2])
                              .arg(W);
            if (w->wg2Edges.rowStart[0] < 0 || w->wg2Edges.rowStart[std::size_t(w->wg2Edges.nRows)] > H)
                faults << QStringLiteral("rows off the page");
            for (int i = 0; i < w->wg2bn.Count; ++i) onPage(w->wg2bn(i), QStringLiteral("wg2bn(%1)").arg(i));
            return faults;
        }
        const bool code = w->ThisWordGame == 2;
        // In code words the alphabet grid takes over the first edges: the
        // words' columns are read from the six rows' cells as painted.
        if (!code && (w->wg1Edges.colStart[0] < 0 || w->wg1Edges.colStart[std::size_t(w->wg1Edges.nCols)] > W))
            faults << QStringLiteral("letters %1..%2 on a page %3 wide").arg(w->wg1Edges.colStart[0]).arg(w->wg1Edges.colStart[std::size_t(w->wg1Edges.nCols)]).arg(W);
        for (const PaintRecorder::Fill& cell : surface.Fills())
            if (cell.rect.left() < 0 || cell.rect.right() > W || cell.rect.top() < 0 || cell.rect.bottom() > H) {
                faults << QStringLiteral("a cell at %1,%2 %3x%4 off the page").arg(cell.rect.x()).arg(cell.rect.y()).arg(cell.rect.width()).arg(cell.rect.height());
                break;
            }
        for (int i = 0; i < w->wg1bnShowEng.Count; ++i) {
            onPage(w->wg1bnShowEng(i), QStringLiteral("Show English %1").arg(i));
            onPage(w->wg1bnDetails(i), QStringLiteral("Details %1").arg(i));
            if (w->ThisWordGame == 0) {
                onPage(w->wg1bnClue(i), QStringLiteral("Clue %1").arg(i));
                onPage(w->wg1bnCheck(i), QStringLiteral("Check %1").arg(i));
            }
        }
        for (const PaintRecorder::Text& t : surface.Texts()) {
            for (int i = 0; i < w->wg1bnDetails.Count; ++i) {
                if (t.text != EngTrans[std::size_t(i)] || !w->wg1bnDetails(i)->isVisible()) continue;
                const int buttonLeft = w->wg1bnDetails(i)->x() - canvas->x();
                if (t.Box().right() > buttonLeft + 1)
                    faults << QStringLiteral("\"%1\" runs under its Details button").arg(t.text);
            }
        }
        if (code) {
            for (int i = 0; i < w->wg1bnShowEng.Count; ++i) {
                // The code row's bottom line is drawn at the top of the
                // cells plus their height, both whole pixels.
                const QRect button = Rect(w->wg1bnShowEng(i)).translated(-canvas->pos());
                const int top = int(w->wg1Edges.rowEnd[std::size_t(2 * i)]);
                const int line = top + int(w->wg1Edges.rowEnd[std::size_t(2 * i + 1)] - w->wg1Edges.rowEnd[std::size_t(2 * i)]);
                if (w->wg1bnShowEng(i)->isVisible() && button.top() <= line)
                    faults << QStringLiteral("Show English %1 at %2 over the code row's line at %3").arg(i).arg(button.top()).arg(line);
            }
        }
        return faults;
    }

private slots:
    void cleanup() { f.stop(); }

    void everyBoardFitsItsPage_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("game");
        const char* games[] = {"scrambled", "match", "code", "select"};
        for (int win = 0; win < 2; ++win)
            for (int game = 0; game < 4; ++game)
                QTest::newRow(QStringLiteral("%1 %2").arg(win == 0 ? "800x578" : "1920x1080", games[game]).toLatin1())
                    << win << game;
    }

    void everyBoardFitsItsPage()
    {
        static const Window windows[] = {{"800x578", 800, 578, 14, 80}, {"1920x1080", 1920, 1080, 22, 12}};
        QFETCH(int, window);
        QFETCH(int, game);
        const Window& win = windows[window];
        QVERIFY(open(win));
        WndMain* w = f.w;
        QTest::mouseClick(w->vt0rbTest(game), Qt::LeftButton);
        Preferences::RndNum.Seed(31);
        QTest::mouseClick(w->vt0bnStart, Qt::LeftButton);
        WgFixture::paint();
        QCOMPARE(w->ThisScreen, Screen::ScrambledWords + game);
        QStringList faults;
        int longest = 0;
        for (int board = 0; board < win.boards && faults.size() < 12; ++board) {
            if (board > 0) {
                QTest::mouseClick(game == 1 ? static_cast<QWidget*>(w->wg2bn(1)) : w->wg1bn(1), Qt::LeftButton);
                WgFixture::paint();
            }
            for (int k = 0; k < nVerbsInTest; ++k) longest = std::max(longest, int(Answer[std::size_t(k)].size()));
            for (const QString& s : Faults(w)) faults << QStringLiteral("board %1: %2").arg(board).arg(s);
            // Every word's English shown, the last word's details in the row.
            if (game != 1) {
                for (int k = 0; k < 6; ++k) w->wg1bnShowEng_Action(k);
                WgFixture::paint();
                for (const QString& s : Faults(w)) faults << QStringLiteral("board %1: %2").arg(board).arg(s);
            }
            if (board == 0) VtFixture::grab(w, QStringLiteral("fit-%1-%2").arg(win.name).arg(game));
        }
        QVERIFY2(longest >= 20, "long compound forms were drawn");
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }
};

WINDOW_TEST_MAIN(BoardsFitTest)
#include "boards_fit_test.moc"
