// Standard-crossword fill over the stored templates, from real selections.
//
// Before the Google Benchmark runs, prints for every selection:
//   - per template: success rate and mean time per fill attempt;
//   - per grid size: the time of a whole Start (word list plus up to 41
//     attempts on random templates, as the setup page's Start runs them):
//     median, 99th percentile and worst, and how many Starts failed.
// Flags (before the benchmark flags): --xw_seeds=N attempts per template
// (default 40), --xw_starts=N Starts per size (default 200), --xw_table=0
// to skip the tables, --xw_dump=1 to write each selection's candidate words
// to xw_words_<n>.txt (for tools/templates) and stop.

#include "engine/VerbList.h"
#include "generate/SetupSelection.h"
#include "generate/VerbTestData.h"
#include "generate/xwords/XWords.h"
#include "settings/Preferences.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Selection {
    const char* name;
    std::vector<int> tenses;
    std::vector<int> types; // ticked verb-type boxes 0..11
};

// The setup page's default verb groups: all but less common, uncommon, reflexive.
const std::vector<int> DefaultTypes{0, 1, 2, 3, 6, 7, 8, 9, 10};

const std::vector<Selection> Selections{
    // A new learner has only the infinitive ticked; a standard crossword needs
    // one conjugated tense more, so the least accepted choice adds the present.
    {"default+present", {16, 0}, DefaultTypes},
    {"infinitive only", {16}, DefaultTypes},
    {"all simple", {0, 1, 2, 3, 4, 5, 6, 8, 9, 15, 16}, DefaultTypes},
    {"present regular", {0}, {0, 1, 2, 3, 6, 10}},
    {"narrow: irregular present", {0}, {3, 4, 5, 9}},
};

int Flag(int argc, char** argv, const char* name, int def)
{
    const std::string prefix = std::string("--") + name + "=";
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], prefix.c_str(), prefix.size()) == 0)
            return std::atoi(argv[i] + prefix.size());
    return def;
}

// Makes the selection current, filters the verbs and collects the candidates.
int Prepare(const Selection& s)
{
    SetupSelection sel;
    sel.Crosswords = true;
    sel.vt0rbXWord(1).Value = true;
    for (int t : s.tenses)
        sel.vt0cbTense(t).Value = true;
    for (int t : s.types)
        sel.vt0cbVerbTypes(t).Value = true;
    CurrentSelection() = sel;
    VerbTestData::nTensesSelected = static_cast<int>(s.tenses.size());
    VerbTestData::GetVerbList();
    XWords::FillXWordList();
    int verbs = 0;
    for (int v = 0; v < VerbList::nVerbs; ++v)
        verbs += VerbList::InThis[v];
    return verbs;
}

// One Start as the driver runs it: up to 41 attempts on random templates.
bool Start(int sizeIdx)
{
    for (int len = 3; len <= XWords::MaxWordLen; ++len)
        for (int i = 0; i <= XWords::MaxListWords; ++i)
            XWords::XWordList[len][i].UsedStep = -1;
    for (int attempt = 0; attempt < 41; ++attempt) {
        int t = Preferences::RndNum.InRange(0, 14);
        if (t == XWords::LastGridIdx)
            t = (t + 1) % 15;
        XWords::ThisGrid = t;
        XWords::GetGridFromStr(sizeIdx, t);
        if (XWords::FillXWordGrid()) {
            XWords::LastGridIdx = t;
            return true;
        }
    }
    return false;
}

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void PrintTables(int seeds, int starts)
{
    Preferences::RndNum.Seed(2024);
    for (const Selection& s : Selections) {
        const auto t0 = Clock::now();
        const int verbs = Prepare(s);
        const double listMs = Ms(Clock::now() - t0);
        std::printf("\n== %s: %d verbs, list built in %.2f ms; candidates by length 3..11:", s.name,
                    verbs, listMs);
        for (int len = 3; len <= 11; ++len)
            std::printf(" %d", XWords::nInList[len]);
        std::printf("\n");
        int poor = 0;
        for (int size = 0; size < XWords::NumSizes; ++size) {
            std::printf("side %2d  rate/ms per attempt:", XWords::SideOfSize(size));
            for (int t = 0; t < XWords::NumTemplates; ++t) {
                int ok = 0;
                const auto a0 = Clock::now();
                for (int k = 0; k < seeds; ++k) {
                    XWords::GetGridFromStr(size, t);
                    ok += XWords::FillXWordGrid();
                }
                const double per = Ms(Clock::now() - a0) / seeds;
                const double rate = double(ok) / seeds;
                poor += rate < 0.5;
                std::printf(" %d:%.2f/%.2f", t, rate, per);
            }
            std::printf("\n");
        }
        std::printf("templates below 50%%: %d\n", poor);
        for (int size = 0; size < XWords::NumSizes; ++size) {
            std::vector<double> times;
            int failed = 0;
            double failedMax = 0;
            for (int k = 0; k < starts; ++k) {
                const auto a0 = Clock::now();
                XWords::FillXWordList();
                const bool ok = Start(size);
                const double ms = Ms(Clock::now() - a0);
                times.push_back(ms);
                if (!ok) {
                    ++failed;
                    failedMax = std::max(failedMax, ms);
                }
            }
            std::sort(times.begin(), times.end());
            std::printf("Start side %2d: median %.2f ms, p99 %.2f ms, worst %.2f ms, failed %d/%d",
                        XWords::SideOfSize(size), times[times.size() / 2],
                        times[times.size() * 99 / 100], times.back(), failed, starts);
            if (failed)
                std::printf(" (failed Start up to %.2f ms)", failedMax);
            std::printf("\n");
        }
    }
    std::fflush(stdout);
}

void BM_Start(benchmark::State& state)
{
    const Selection& s = Selections[state.range(0)];
    const int size = static_cast<int>(state.range(1));
    Prepare(s);
    Preferences::RndNum.Seed(7);
    int ok = 0, runs = 0;
    for (auto _ : state) {
        XWords::FillXWordList();
        ok += Start(size);
        ++runs;
    }
    state.SetLabel(s.name);
    state.counters["success"] = runs ? double(ok) / runs : 0;
}
BENCHMARK(BM_Start)->ArgsProduct({{0, 2, 3, 4}, {0, 2, 4}})->Unit(benchmark::kMillisecond);

// The infinitive alone (which the setup page refuses for a standard
// crossword): too few words, so all 41 attempts fail.
void BM_StartAllFail(benchmark::State& state)
{
    Prepare(Selections[1]);
    const int size = static_cast<int>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(Start(size));
}
BENCHMARK(BM_StartAllFail)->Arg(0)->Arg(4)->Unit(benchmark::kMillisecond);

// The costliest Start there can be: 3000 candidates of every length, no two
// sharing a letter, so every crossing is a dead end and each of the 41
// attempts runs to its 101st dead end, probing the whole list each time.
void BM_StartWorstCase(benchmark::State& state)
{
    Prepare(Selections[1]);
    for (int len = 3; len <= XWords::MaxWordLen; ++len)
        XWords::nInList[len] = 0;
    for (int len = 3; len <= XWords::MaxWordLen; ++len)
        for (int i = 0; i < XWords::MaxListWords; ++i)
            XWords::AddToXWordList(QString(len, QChar(0x4E00 + i)), 0, 16, 0);
    const int size = static_cast<int>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(Start(size));
}
BENCHMARK(BM_StartWorstCase)->Arg(0)->Arg(4)->Unit(benchmark::kMillisecond);

} // namespace

void DumpWords()
{
    for (std::size_t k = 0; k < Selections.size(); ++k) {
        Prepare(Selections[k]);
        const std::string path = "xw_words_" + std::to_string(k) + ".txt";
        FILE* f = std::fopen(path.c_str(), "w");
        if (!f)
            continue;
        for (int len = 3; len <= XWords::MaxWordLen; ++len)
            for (int i = 0; i < XWords::nInList[len]; ++i)
                std::fprintf(f, "%s\n", XWords::XWordListSpanish[len][i].toUtf8().constData());
        std::fclose(f);
        std::printf("%s: %s\n", path.c_str(), Selections[k].name);
    }
}

int main(int argc, char** argv)
{
    VerbList::BuildTable();
    XWords::Init();
    if (Flag(argc, argv, "xw_dump", 0)) {
        DumpWords();
        return 0;
    }
    if (Flag(argc, argv, "xw_table", 1))
        PrintTables(Flag(argc, argv, "xw_seeds", 40), Flag(argc, argv, "xw_starts", 200));
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i)
        if (std::strncmp(argv[i], "--xw_", 5) != 0)
            rest.push_back(argv[i]);
    int n = static_cast<int>(rest.size());
    benchmark::Initialize(&n, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
