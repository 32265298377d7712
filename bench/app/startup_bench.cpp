// Start-up to the first shown page, as the program starts: the settings
// file read from a home folder of its own, the window built with every
// control, the verb table built, the first activation choosing the page,
// and that page painted. Run offscreen, so no desktop is needed.

#include "engine/VerbList.h"
#include "settings/Preferences.h"
#include "ui/AppInfo.h"
#include "ui/layout/WndMain.h"
#include "ui/shell/TableReady.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// A desktop of common size, whatever the offscreen screen says.
const QRect kScreen(0, 0, 1280, 800);

// Module state as a fresh process has it.
void FreshProcess()
{
    Preferences::ProgramOK = false;
    Preferences::EnterOptions = false;
    Preferences::CustomChanges = false;
    Preferences::MainFont = 14;
    VerbList::ResetTable();
}

// A settings file as an earlier run leaves it, with the major and minor
// tenses chosen; without the overview the program opens on the practice
// setup page.
void WriteSettings(bool showOverview)
{
    FreshProcess();
    Preferences::Init(kScreen);
    Preferences::ShowOverview = showOverview;
    Preferences::TenseGroups = {true, true, false, false};
    Preferences::SetWindowGeometrySource({});
    Preferences::ProgramOK = true;
    Preferences::WritePreferences();
    Preferences::ProgramOK = false;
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
    FreshProcess();
    WndMain* w = wndMain();
    w->show();
    w->activateWindow();
    // The first activation picks and refreshes the first page.
    QElapsedTimer guard;
    guard.start();
    while (w->FirstTime && guard.elapsed() < 5000) QCoreApplication::processEvents();
    if (w->FirstTime) {
        std::fprintf(stderr, "the window was never activated\n");
        std::abort();
    }
    // Ready for the learner's first act: the verb table built too.
    TableReady::Ensure();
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
    WriteSettings(false);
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
    // No desktop needed: the platform is chosen before the application.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AppInfo::ApplyLook(app);
    app.setQuitOnLastWindowClosed(false);
    Preferences::SetScreenAreaSource([] { return kScreen; });
    // Messages would wait for a click; a start shows none, and any that
    // came would be answered at once.
    Preferences::SetMessageHook([](const QString&, const QString&, bool) { return true; });

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
