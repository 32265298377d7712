// Building the main window: every control created from its property block,
// registered and bound.

#include "support/BenchApp.h"
#include "ui/layout/ControlTable.h"
#include "ui/layout/WndMain.h"
#include "ui/shell/ControlsReady.h"

#include <benchmark/benchmark.h>

namespace {

QApplication& App() { return BenchApp::LazyApp("bench_layout"); }

void BM_BuildWindow(benchmark::State& state)
{
    App();
    for (auto _ : state) {
        auto* w = new WndMain;
        benchmark::DoNotOptimize(w);
        delete w;
    }
}
BENCHMARK(BM_BuildWindow)->Unit(benchmark::kMillisecond);

// The pages a window leaves for after its first paint, created a page at a
// time as the window does then; the window with its start pages is built
// outside the timing.
void BM_CreateTheLaterPagesOneByOne(benchmark::State& state)
{
    App();
    for (auto _ : state) {
        state.PauseTiming();
        ControlsReady::DeferHiddenPages(true);
        auto* w = new WndMain;
        ControlsReady::DeferHiddenPages(false);
        state.ResumeTiming();
        for (int page = 0; page < w->Pages->PanelCount(); ++page) ControlsReady::EnsurePage(page);
        benchmark::DoNotOptimize(w);
        state.PauseTiming();
        delete w;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CreateTheLaterPagesOneByOne)->Unit(benchmark::kMillisecond);

void BM_EncodeAndDecodeEveryBlock(benchmark::State& state)
{
    const std::vector<const ControlRow*> rows = AllRows();
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (const ControlRow* r : rows) {
            const QByteArray block = RowBlock(*r);
            bytes += DecodeBlock(block, r->member.kind)->size();
        }
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_EncodeAndDecodeEveryBlock)->Unit(benchmark::kMicrosecond);

} // namespace
