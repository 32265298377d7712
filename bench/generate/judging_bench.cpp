// Judging one typed answer, as the test pages do at every repaint of a mark
// or a score cell: a translation-grid answer and a linked-verb phrase, for
// verbs with many verbs of the same meaning and for one with none.
#include "engine/VerbList.h"
#include "generate/AcceptedAnswers.h"
#include "generate/LinkedPhrase.h"
#include "generate/VerbTestData.h"

#include <benchmark/benchmark.h>

namespace {

int Verb(const char* infinitive)
{
    static bool built = false;
    if (!built) {
        VerbList::ResetTable();
        VerbList::BuildTable();
        built = true;
    }
    for (int v = 0; v < VerbList::nVerbs; ++v)
        if (VerbList::Infinitive[v] == QString::fromUtf8(infinitive)) return v;
    return 0;
}

const char* const kVerbs[] = {"ser", "dejar", "comer"};

void BM_TranslationAnswer(benchmark::State& state)
{
    using namespace VerbTestData;
    Index[0] = Verb(kVerbs[state.range(0)]);
    Tense[0] = 0;
    Pronoun[0] = 5;
    AllTenseCalc(0);
    const QString typed = QStringLiteral("zz");
    for (auto _ : state) benchmark::DoNotOptimize(IsAcceptedAnswer(0, typed, true));
}

void BM_LinkedPhrase(benchmark::State& state)
{
    using namespace VerbTestData;
    Index[0] = Verb(kVerbs[state.range(0)]);
    LinkVerb[0] = 1;
    Pronoun[0] = 0;
    LinkVerbsCalc(0);
    const QString typed = QStringLiteral("me quiero ir");
    for (auto _ : state) benchmark::DoNotOptimize(JudgePhrase(0, typed));
}

} // namespace

// verb 0 ser, 1 dejar, 2 comer.
BENCHMARK(BM_TranslationAnswer)->ArgName("verb")->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LinkedPhrase)->ArgName("verb")->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
