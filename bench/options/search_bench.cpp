// One verb search over the whole verb table (702 verbs): the search alone,
// and a press of a search button, which also fills the result list of the
// real window. Keys: one that matches nothing (every form of every verb
// tested), a short one, and "no", which lists nearly every verb.

#include "engine/VerbList.h"
#include "support/BenchApp.h"
#include "settings/Preferences.h"
#include "ui/layout/WndMain.h"
#include "ui/pages/options/VerbSearch.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const char* const kKeys[] = {"xyz", "com", "no"};

void Table()
{
    static bool built = false;
    if (built) return;
    VerbList::ResetTable();
    VerbList::BuildTable();
    built = true;
}

WndMain& Window()
{
    BenchApp::LazyApp("bench_options");
    static QTemporaryDir home;
    Preferences::SetHomeFolder(home.path());
    Table();
    return *wndMain();
}

void BM_FindSpanish(benchmark::State& state)
{
    Table();
    const QString key = QString::fromUtf8(kKeys[state.range(0)]);
    std::size_t rows = 0;
    for (auto _ : state) {
        rows = VerbSearch::Find(key, true, true).size();
        benchmark::DoNotOptimize(rows);
    }
    state.SetLabel(kKeys[state.range(0)]);
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_FindSpanish)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void BM_FindEnglish(benchmark::State& state)
{
    Table();
    std::size_t rows = 0;
    for (auto _ : state) {
        rows = VerbSearch::Find(QStringLiteral("s"), false, true).size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_FindEnglish)->Unit(benchmark::kMicrosecond);

// The learner's press: the key read from the box, the search, the list
// emptied and filled.
void BM_SearchButton(benchmark::State& state)
{
    WndMain& w = Window();
    const int key = int(state.range(0));
    const int button = int(state.range(1));
    w.vtEdit(TextBox::Search)->SetText(QString::fromUtf8(button == 0 ? kKeys[key] : "s"));
    for (auto _ : state) w.op1bnSearch_Action(button);
    state.SetLabel(button == 0 ? std::string("Spanish ") + kKeys[key] : std::string("English s"));
    state.counters["rows"] = w.op1List->ListCount();
}
BENCHMARK(BM_SearchButton)->Args({0, 0})->Args({1, 0})->Args({2, 0})->Args({0, 1})->Unit(benchmark::kMicrosecond);

} // namespace
