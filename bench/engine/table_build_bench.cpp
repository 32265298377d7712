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
    state.counters["verbs"] = VerbList::nVerbs;
}
BENCHMARK(BM_TableBuild)->Unit(benchmark::kMillisecond);

// The same build over a full-size list (702 records): the shipped records
// repeated, so the figure holds while the shipped list is still short.
static void BM_TableBuildFullSize(benchmark::State& state)
{
    VerbList::ResetTable();
    VerbList::InitVerbs();
    QStringList shipped;
    for (int v = 0; v < VerbList::nVerbs; ++v) shipped << VerbList::VerbStrs[v];
    QStringList records;
    while (!shipped.isEmpty() && records.size() < VerbList::DefaultVerbs)
        records << shipped[records.size() % shipped.size()];

    for (auto _ : state) {
        VerbList::ResetTable();
        VerbList::InitVerbs(records);
        VerbList::FillVerbs();
        VerbList::Del3rdPerson();
        VerbList::InitRegStrs();
        benchmark::DoNotOptimize(VerbList::nVerbs);
    }
    state.counters["verbs"] = VerbList::nVerbs;
}
BENCHMARK(BM_TableBuildFullSize)->Unit(benchmark::kMillisecond);
