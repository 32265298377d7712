// The list editor's moves: one verb from one list to the other with both
// lists refilled (the window's own handler on 702 verbs), the rule part of
// it without widgets, and sorting a full table of lists.

#include "engine/VerbList.h"
#include "support/BenchApp.h"
#include "settings/Preferences.h"
#include "ui/messages/Messages.h"
#include "ui/layout/WndMain.h"
#include "ui/pages/customlists/CustomListStore.h"
#include "ui/pages/verblists/VerbListPair.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

QApplication& App() { return BenchApp::LazyApp("bench_customlists"); }

// The window on the list editor with a new list and every verb type ticked.
WndMain* EditorWindow()
{
    static QTemporaryDir home;
    static WndMain* w = nullptr;
    if (w) return w;
    App();
    Preferences::SetHomeFolder(home.path());
    Preferences::SetMessageHook([](const QString&, const QString&, bool) { return true; });
    w = wndMain();
    w->resize(800, 578);
    w->show();
    QCoreApplication::processEvents();
    Preferences::VerbTypes.fill(true);
    w->ThisScreen = Screen::CustomLists;
    w->Pages->SetValue(w->iPage[Screen::CustomLists]);
    w->cl0bnTop_Action(0);
    QCoreApplication::processEvents();
    return w;
}

void BM_MoveOneVerbBothListsRefilled(benchmark::State& state)
{
    WndMain* w = EditorWindow();
    bool in = true;
    for (auto _ : state) {
        // One verb in, the next pass the same verb out again, so the lists
        // stay the same from pass to pass.
        const int list = in ? 0 : 1;
        w->cl1lbVerbs(list)->SetListIndex(0);
        w->cl1bnMove_Action(in ? 0 : 2);
        in = !in;
    }
    state.counters["rows"] = w->cl1lbVerbs(0)->ListCount() + w->cl1lbVerbs(1)->ListCount();
}
BENCHMARK(BM_MoveOneVerbBothListsRefilled)->Unit(benchmark::kMillisecond);

void BM_SplitVerbsWithoutWidgets(benchmark::State& state)
{
    EditorWindow();
    VerbListPair::VerbTypes types{};
    types.fill(true);
    std::vector<char> chosen(VerbList::MaxVerbs, 0);
    for (int v = 0; v < VerbList::nVerbs; v += 3) chosen[std::size_t(v)] = 1;
    for (auto _ : state) {
        const VerbListPair::Rows r = VerbListPair::Split(VerbList::nVerbs, reinterpret_cast<const bool*>(chosen.data()), types);
        benchmark::DoNotOptimize(r.left.data());
    }
}
BENCHMARK(BM_SplitVerbsWithoutWidgets)->Unit(benchmark::kMicrosecond);

void BM_SortAFullTable(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        for (int s = 0; s < Preferences::CustomListSlots; ++s)
            Preferences::CustomListNames[std::size_t(s)] = QStringLiteral("List %1").arg(1000 - s);
        state.ResumeTiming();
        benchmark::DoNotOptimize(CustomListStore::Sort(50));
    }
}
BENCHMARK(BM_SortAFullTable)->Unit(benchmark::kMicrosecond);

} // namespace
