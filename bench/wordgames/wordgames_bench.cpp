// The word-game pages in the largest window: one paint of each game's page,
// and one move (a click on the board, its handler and the repaint that
// follows). Run offscreen, so no desktop is needed.

#include "generate/GameBoards.h"
#include "generate/VerbTestData.h"
#include "support/BenchApp.h"

#include <QImage>
#include <QtTest>

namespace {

const QRect kScreen(0, 0, 1920, 1200);
const char* const kNames[] = {"scrambled", "match", "code", "select"};

void Settle()
{
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// The window at its largest with the largest text, on the game's page.
WndMain* OpenOnGame(int game)
{
    DestroyMainWindow();
    BenchApp::FreshProcess();
    Preferences::Init(kScreen);
    Preferences::ShowOverview = false;
    Preferences::TenseGroups = {true, true, true, true};
    WndMain* w = wndMain();
    w->show();
    w->activateWindow();
    (void)QTest::qWaitForWindowActive(w); // offscreen activates at once
    Settle();
    w->resize(1600, 1150);
    Settle();
    Preferences::MainFont = w->FontMax;
    w->resize(1601, 1150);
    Settle();
    QTest::mouseClick(w->TopBtn(4), Qt::LeftButton);
    if (!w->vt0cbTense(0)->Value()) QTest::mouseClick(w->vt0cbTense(0), Qt::LeftButton);
    QTest::mouseClick(w->vt0rbTest(game), Qt::LeftButton);
    Preferences::RndNum.Seed(17);
    QTest::mouseClick(w->vt0bnStart, Qt::LeftButton);
    Settle();
    return w;
}

QWidget* CanvasOf(WndMain* w) { return w->ThisWordGame == 1 ? w->wg2Canvas : w->wg1Canvas; }

void BM_PaintPage(benchmark::State& state)
{
    WndMain* w = OpenOnGame(int(state.range(0)));
    QWidget* canvas = CanvasOf(w);
    QImage surface(canvas->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        canvas->render(&surface);
        benchmark::DoNotOptimize(surface.bits());
    }
    state.SetLabel(QStringLiteral("%1 %2x%3 text %4")
                       .arg(kNames[state.range(0)])
                       .arg(canvas->width())
                       .arg(canvas->height())
                       .arg(Preferences::MainFont)
                       .toStdString());
}
BENCHMARK(BM_PaintPage)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// A press on the board that changes it, then the repaint. Each game
// alternates two presses that undo each other, so the board stays in play.
void BM_OneMove(benchmark::State& state)
{
    const int game = int(state.range(0));
    WndMain* w = OpenOnGame(game);
    QWidget* canvas = CanvasOf(w);
    QImage surface(canvas->size(), QImage::Format_ARGB32_Premultiplied);
    canvas->render(&surface);
    // The edges the presses read: the match page's own, or the six-word page's.
    const ClickEdges& e = game == 1 ? w->wg2Edges : w->wg1Edges;
    auto mid = [&](int c, int r, bool rowEnds) {
        const int x = rowEnds ? (e.colStart[c] + e.colStart[c + 1]) / 2 : (e.colStart[c] + e.colEnd[c]) / 2;
        const float bottom = rowEnds ? e.rowEnd[r] : e.rowStart[r + 1];
        return QPoint(x, int((e.rowStart[r] + bottom) / 2));
    };
    QPoint presses[2];
    switch (game) {
    case 0: presses[0] = mid(0, 1, true), presses[1] = mid(0, 0, true); break;   // place, send back
    case 1: presses[0] = mid(2, 0, false), presses[1] = mid(0, 3, false); break; // select, English
    case 2:
        presses[0] = QPoint(e.colStart[0] + 3, int(e.rowStart[0]) + 3);
        presses[1] = QPoint(1, 1);
        break;                                                               // select, clear
    default: presses[0] = mid(0, 6, true), presses[1] = QPoint(1, 1); break; // select, clear
    }
    int i = 0;
    for (auto _ : state) {
        QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, presses[i++ % 2]);
        canvas->render(&surface);
        benchmark::DoNotOptimize(surface.bits());
    }
    state.SetLabel(kNames[game]);
}
BENCHMARK(BM_OneMove)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return BenchApp::Main(argc, argv,
                          {.screen = [] { return kScreen; }, .ownHome = true, .closeWindowAtEnd = true});
}
