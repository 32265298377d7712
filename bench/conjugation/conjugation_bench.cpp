// The conjugation page in the largest window at text size 22, all four
// bands shown: choosing another verb, painting the page, entering the page
// (list rebuilt), a press on the table, and a resize sweep from 800 to
// 2000 pixels wide. Run offscreen, so no desktop is needed.

#include "support/BenchApp.h"

namespace {

const QRect kScreen(0, 0, 2100, 1300);

WndMain* Window()
{
    static WndMain* w = nullptr;
    if (w) return w;
    static QTemporaryDir home;
    Preferences::SetHomeFolder(home.path());
    BenchApp::WriteEarlierRun(kScreen, [] {
        Preferences::TenseGroups = {true, true, true, true};
        Preferences::NoShowVOS = false;
        Preferences::VerbTypes.fill(true); // all 702 verbs listed
        Preferences::MainFont = 22;
        Preferences::FormLeft = 0;
        Preferences::FormTop = 40;
        Preferences::FormWidth = 2000;
        Preferences::FormHeight = 1250;
    });

    w = BenchApp::StartWindow();
    w->ThisScreen = Screen::Conjugation;
    w->Pages->SetValue(w->iPage[Screen::Conjugation]);
    QCoreApplication::processEvents();
    w->cn0cbShow(0)->SetValue(true);
    w->cn0cbShow(1)->SetValue(true);
    w->cn0Canvas->repaint();
    std::fprintf(stderr, "window %dx%d, text size %d, page %dx%d, %d verbs listed\n", w->width(), w->height(),
                 Preferences::MainFont, w->Pages->Width(), w->Pages->Height(), w->cn0lbVerbs->ListCount());
    return w;
}

// Another row chosen: the verb follows, and the page is painted for it.
void BM_ChooseAnotherVerbAndPaint(benchmark::State& state)
{
    WndMain* w = Window();
    int row = 0;
    for (auto _ : state) {
        row = (row + 37) % w->cn0lbVerbs->ListCount();
        w->cn0lbVerbs->SetListIndex(row);
        w->cn0Canvas->repaint();
        benchmark::DoNotOptimize(w->cn0Idx);
    }
}
BENCHMARK(BM_ChooseAnotherVerbAndPaint)->Unit(benchmark::kMillisecond);

void BM_PaintPage(benchmark::State& state)
{
    WndMain* w = Window();
    w->cn0lbVerbs->SetListIndex(5);
    for (auto _ : state) w->cn0Canvas->repaint();
}
BENCHMARK(BM_PaintPage)->Unit(benchmark::kMillisecond);

void BM_PaintListBox(benchmark::State& state)
{
    WndMain* w = Window();
    w->cn0lbVerbs->SetListIndex(5);
    w->cn0Canvas_MouseDown(w->cn0Edges.colStart[1] + 4, int(w->cn0Edges.rowStart[1]) + 3);
    // A right click: the list box in the paint.
    for (auto _ : state) {
        w->ConjMode = 2;
        w->cn0Canvas->repaint();
    }
    w->cn0bnClose_Action();
}
BENCHMARK(BM_PaintListBox)->Unit(benchmark::kMillisecond);

void BM_EnterPage(benchmark::State& state)
{
    WndMain* w = Window();
    for (auto _ : state) w->UpdatePages();
}
BENCHMARK(BM_EnterPage)->Unit(benchmark::kMillisecond);

void BM_PressOnAForm(benchmark::State& state)
{
    WndMain* w = Window();
    const int x = w->cn0Edges.colStart[1] + 4;
    const int y = int(w->cn0Edges.rowStart[1] + (w->cn0Edges.rowEnd[1] - w->cn0Edges.rowStart[1]) / 7 * 1.5);
    w->cn0Canvas->repaint();
    for (auto _ : state) {
        w->cn0Canvas_MouseDown(x, y);
        benchmark::DoNotOptimize(w->ConjMsg[0]);
    }
    if (w->ConjMode != 1) state.SkipWithError("the press opened no box");
    w->cn0bnClose_Action();
}
BENCHMARK(BM_PressOnAForm)->Unit(benchmark::kMicrosecond);

// Every width from 800 to 2000 in steps of 100, each laid out and painted.
void BM_ResizeSweep(benchmark::State& state)
{
    WndMain* w = Window();
    const int height = w->height();
    for (auto _ : state) {
        for (int width = 800; width <= 2000; width += 100) {
            w->resize(width, height);
            QCoreApplication::processEvents();
            w->cn0Canvas->repaint();
        }
    }
    state.counters["sizes"] = 13;
}
BENCHMARK(BM_ResizeSweep)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return BenchApp::Main(argc, argv, {.screen = [] { return kScreen; }});
}
