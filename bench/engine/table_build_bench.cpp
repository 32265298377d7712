// The whole verb-table build from the shipped verb list, as start-up runs it:
// load the records, conjugate every verb, blank the third-person-only
// persons, store the explanation texts.
#include "engine/VerbList.h"

#include <benchmark/benchmark.h>

static void BM_TableBuild(benchmark::State& state)
{
    for (auto _ : state) {
        VerbList::ResetTable();
        VerbList::BuildTable();
        benchmark::DoNotOptimize(VerbList::nVerbs);
    }
    state.counters["verbs"] = int(VerbList::nVerbs);
}
BENCHMARK(BM_TableBuild)->Unit(benchmark::kMillisecond);
