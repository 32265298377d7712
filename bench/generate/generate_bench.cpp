// One Start of each activity on the shipped verb list, as the setup page runs
// it: test set-up (selection check, filter, counts) and generation.
#include "engine/VerbList.h"
#include "generate/SetupSelection.h"
#include "generate/VerbTestData.h"
#include "generate/xwords/XWords.h"
#include "settings/Preferences.h"

#include <benchmark/benchmark.h>

namespace {

void Prepare()
{
    static bool built = false;
    if (!built) {
        VerbList::ResetTable();
        VerbList::BuildTable();
        XWords::Init();
        built = true;
    }
    Preferences::RndNum.Seed(1);
    Preferences::NoShowVOS = true;
}

SetupSelection Selection(int mode, int choice)
{
    SetupSelection s;
    s.VerbTests = mode == 0;
    s.LinkVerbs = mode == 1;
    s.WordGames = mode == 2;
    s.Crosswords = mode == 3;
    s.WordSearch = mode == 3 && choice >= 2;
    for (int k : {0, 1, 2, 3, 7})
        s.vt0cbTense(k).Value = mode != 1;
    for (int b = 0; b < s.vt0cbPronoun.Count; ++b)
        s.vt0cbPronoun(b).Value = true;
    for (int k : {0, 1, 2, 3, 6, 7, 8, 9, 10})
        s.vt0cbVerbTypes(k).Value = true;
    s.vt0cbLV(0).Value = s.vt0cbLV(5).Value = true;
    if (mode == 3)
        s.vt0rbXWord(choice).Value = true;
    else
        s.vt0rbTest(choice).Value = true;
    return s;
}

void BM_Start(benchmark::State& state)
{
    Prepare();
    CurrentSelection() = Selection(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    int done = 0, runs = 0;
    for (auto _ : state) {
        ++runs;
        // Every question answered with O.K., as a learner who goes on would.
        const auto goOn = [](const VerbTestData::Status&) { return true; };
        if (VerbTestData::SetUpAsking(goOn).Ready() && VerbTestData::GetTestDataMain().Ready())
            ++done;
    }
    state.counters["success"] = runs ? static_cast<double>(done) / runs : 0.0;
}

} // namespace

// mode 0 verb test, 1 linked verbs, 2 word game (0 scrambled .. 3 select
// letters), 3 puzzle (0 free format, 1 standard, 2 and 3 word search).
BENCHMARK(BM_Start)
    ->ArgNames({"mode", "choice"})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Args({2, 0})
    ->Args({2, 1})
    ->Args({2, 2})
    ->Args({2, 3})
    ->Args({3, 0})
    ->Args({3, 1})
    ->Args({3, 2})
    ->Args({3, 3})
    ->Unit(benchmark::kMicrosecond);
