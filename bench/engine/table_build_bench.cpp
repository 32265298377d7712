// The whole verb-table build from the shipped verb list, as start-up runs it:
// load the records, conjugate every verb, blank the third-person-only
// persons, store the explanation texts; the verbs one after another, and
// spread over as many threads as start-up uses on this machine.
#include "engine/VerbList.h"

#include <benchmark/benchmark.h>

static void BM_TableBuild(benchmark::State& state)
{
    const int threads = int(state.range(0));
    for (auto _ : state) {
        VerbList::ResetTable();
        VerbList::BuildTable(threads);
        benchmark::DoNotOptimize(VerbList::nVerbs);
    }
    state.counters["verbs"] = int(VerbList::nVerbs);
}
BENCHMARK(BM_TableBuild)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(VerbList::TableGate::Threads())
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
