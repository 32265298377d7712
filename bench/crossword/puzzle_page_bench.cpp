// The puzzle page at the largest window: a paint of a 19 x 19 standard
// crossword with both clue lists, one key from the handler to the repaint,
// one word-search drag step from the move to the repaint, and the rebuild
// of the background after a resize. Run offscreen.

#include "generate/xwords/XWords.h"
#include "support/BenchApp.h"
#include "ui/shell/Graphics.h"

#include <QImage>

namespace {

const QRect kScreen(0, 0, 1600, 1200);

// The window open on the setup page at the largest size, every tense
// chosen, then Start for the puzzle kind (0 free, 1 standard, 2 and 3 word
// search).
WndMain* OpenOn(int kind)
{
    DestroyMainWindow();
    BenchApp::WriteEarlierRun(kScreen, [] {
        Preferences::TenseGroups = {true, true, true, true};
        Preferences::GridSizeIdx = 5;
    });
    WndMain* w = BenchApp::StartWindow();
    w->resize(1600, 1150);
    QCoreApplication::processEvents();
    w->VerbTests = w->LinkVerbs = w->WordGames = false;
    w->Crosswords = true;
    w->ThisScreen = Screen::CrosswordSetup;
    w->Pages->SetValue(w->iPage[Screen::CrosswordSetup]);
    for (int t = 0; t < w->vt0cbTense.Count; ++t)
        if (w->vt0cbTense(t)->Visible()) w->vt0cbTense(t)->SetValue(true);
    w->vt0rbXWord(kind)->SetValue(true);
    Preferences::RndNum.Seed(5);
    w->vt0bnStart_Action();
    QCoreApplication::processEvents();
    if (w->ThisScreen < Screen::FreeCrossword) {
        std::fprintf(stderr, "no puzzle was built\n");
        std::abort();
    }
    return w;
}

void Paint(WndMain* w, QImage& surface)
{
    Graphics g(&surface);
    w->cw1Canvas_Paint(g);
}

QImage Surface(WndMain* w)
{
    QImage img(w->Pages->Width(), w->Pages->Height(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    return img;
}

void BM_PaintCrossword19(benchmark::State& state)
{
    WndMain* w = OpenOn(1);
    w->cw1bn1_Action(5); // every letter in, every cell checked
    QImage img = Surface(w);
    for (auto _ : state) Paint(w, img);
    state.counters["side"] = int(XWords::ThisGridSize);
    state.counters["lines"] = XWords::nClueLines;
}
BENCHMARK(BM_PaintCrossword19)->Unit(benchmark::kMillisecond);

void BM_KeyToRepaint(benchmark::State& state)
{
    WndMain* w = OpenOn(1);
    QImage img = Surface(w);
    const QString back(QChar(8));
    bool forward = true;
    for (auto _ : state) {
        w->cw1Canvas_KeyDown(forward ? QStringLiteral("a") : back);
        forward = !forward;
        Paint(w, img);
    }
}
BENCHMARK(BM_KeyToRepaint)->Unit(benchmark::kMillisecond);

void BM_WordSearchDragStep(benchmark::State& state)
{
    WndMain* w = OpenOn(3);
    QImage img = Surface(w);
    const int n = XWords::ThisGridSize;
    const int c = w->cw1Edges.colStart[1] - w->cw1Edges.colStart[0];
    const int x0 = w->cw1Edges.colStart[0] + c / 2;
    const int y0 = int(w->cw1Edges.rowStart[0]) + c / 2;
    w->cw1Canvas_MouseDown(x0, y0);
    int k = 1;
    for (auto _ : state) {
        // Along the row, down the column and down the diagonal in turn.
        const int d = (k % (n - 1)) + 1;
        const int kind = k % 3;
        w->cw1Canvas_MouseDrag(x0 + (kind != 1 ? d * c : 0), y0 + (kind != 0 ? d * c : 0));
        Paint(w, img);
        ++k;
    }
    state.counters["side"] = n;
}
BENCHMARK(BM_WordSearchDragStep)->Unit(benchmark::kMillisecond);

void BM_BackgroundRebuild(benchmark::State& state)
{
    WndMain* w = OpenOn(1);
    for (auto _ : state) {
        w->UpdateCWScreen();
        w->CreateCWBack();
    }
}
BENCHMARK(BM_BackgroundRebuild)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // A message here means no puzzle could be built: it is printed.
    return BenchApp::Main(argc, argv,
                          {.screen = [] { return kScreen; },
                           .messages = BenchApp::Messages::AnswerAndPrint,
                           .ownHome = true,
                           .closeWindowAtEnd = true});
}
