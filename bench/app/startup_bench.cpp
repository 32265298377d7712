// Start-up to the first shown page, as the program starts: the settings
// file read from a home folder of its own, the window built with every
// control, the verb table built, the first activation choosing the page,
// and that page painted. Run offscreen, so no desktop is needed.

#include "support/BenchApp.h"
#include "ui/shell/StartupBuild.h"

#include <QDir>
#include <QImage>
#include <QPixmap>

namespace {

// A desktop of common size, whatever the offscreen screen says.
const QRect kScreen(0, 0, 1280, 800);

// A settings file as an earlier run leaves it, with the major and minor
// tenses chosen; without the overview the program opens on the practice
// setup page.
void WriteSettings()
{
    BenchApp::WriteEarlierRun(kScreen, [] { Preferences::TenseGroups = {true, true, false, false}; });
}

// Where a picture of the first page goes when SCREENSHOT_DIR is set.
void SaveShot(const QPixmap& shot, const char* name)
{
    const QString dir = qEnvironmentVariable("SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    shot.save(dir + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
}

// One whole start, up to the first page painted; returns the window.
WndMain* StartOnce(QPixmap& shot)
{
    BenchApp::FreshProcess();
    WndMain* w = BenchApp::StartWindow();
    // Ready for the learner's first act: the verb table built too.
    StartupBuild::Ensure();
    shot = w->grab();
    return w;
}

// Times starts; closing each window again is left out of the figure.
void TimeStarts(benchmark::State& state, const char* name)
{
    bool saved = false;
    for (auto _ : state) {
        QPixmap shot;
        benchmark::DoNotOptimize(StartOnce(shot));
        state.PauseTiming();
        if (!saved) SaveShot(shot, name);
        saved = true;
        DestroyMainWindow();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

void BM_StartToSetupPage(benchmark::State& state)
{
    QTemporaryDir home;
    Preferences::SetHomeFolder(home.path());
    WriteSettings();
    TimeStarts(state, "bench-start-setup");
    Preferences::SetHomeFolder(QString());
}
BENCHMARK(BM_StartToSetupPage)->Unit(benchmark::kMillisecond);

// The first run: no settings file, the overview page.
void BM_FirstRunToOverview(benchmark::State& state)
{
    QTemporaryDir home;
    Preferences::SetHomeFolder(home.path());
    TimeStarts(state, "bench-start-overview");
    Preferences::SetHomeFolder(QString());
}
BENCHMARK(BM_FirstRunToOverview)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // A start shows no message; any that came would be answered at once.
    return BenchApp::Main(argc, argv, {.screen = [] { return kScreen; }});
}
