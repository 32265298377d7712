// Cost of the settings file's codec, of one save and load at exit and
// start, and of a save that finds nothing changed, with every list slot
// named and filled.
#include "settings/Preferences.h"
#include "settings/SettingsCodec.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <memory>

using namespace Preferences;

namespace {

std::unique_ptr<SavedSettings> fullSettings()
{
    auto s = std::make_unique<SavedSettings>();
    for (int i = 0; i < CustomListSlots; ++i) {
        s->CustomListNames[i] = QString::fromUtf8("Lista de verbos número %1").arg(i);
        for (int v = 0; v < CustomListWidth; ++v)
            s->CustomLists[i][v] = (v + i) % 4 == 0;
    }
    return s;
}

void BM_Encode(benchmark::State& state)
{
    auto s = fullSettings();
    for (auto _ : state)
        benchmark::DoNotOptimize(Encode(*s));
}
BENCHMARK(BM_Encode);

void BM_Decode(benchmark::State& state)
{
    const QByteArray bytes = Encode(*fullSettings());
    auto out = std::make_unique<SavedSettings>();
    for (auto _ : state)
        benchmark::DoNotOptimize(Decode(bytes, *out));
}
BENCHMARK(BM_Decode);

void BM_WriteThenRead(benchmark::State& state)
{
    QTemporaryDir home;
    SetHomeFolder(home.path());
    Apply(*fullSettings());
    ProgramOK = true;
    for (auto _ : state) {
        // A change: a run that changed nothing writes nothing.
        NoShowVOS = !NoShowVOS;
        WritePreferences();
        ReadPreferences();
    }
    ProgramOK = false;
    SetHomeFolder(QString());
}
BENCHMARK(BM_WriteThenRead);

// What the save a moment after each of the learner's acts costs when the
// act changed no setting: the settings gathered and compared, nothing
// written.
void BM_SaveWithNothingChanged(benchmark::State& state)
{
    QTemporaryDir home;
    SetHomeFolder(home.path());
    Apply(*fullSettings());
    ProgramOK = true;
    WritePreferences();
    for (auto _ : state)
        benchmark::DoNotOptimize(WritePreferences());
    ProgramOK = false;
    SetHomeFolder(QString());
}
BENCHMARK(BM_SaveWithNothingChanged);

} // namespace
