// What the program costs while the learner does nothing, help closed and
// help open, on a real X server: the processor time the whole program
// (all its threads) takes over a stretch of seconds with its window shown
// and untouched, as a share of one core. Each case starts Xvfb (and the
// window manager) and runs this program on it, which opens the real main
// window, lets it settle, measures with help closed, opens help as the Help
// button does (the pane inside the window on this 1366 x 768 screen, or the
// small window on 800 x 400), lets it settle and measures again.
//
//   bench_help_idle [--benchmark_filter=...]   QUOREL_IDLE_SECONDS=N (10 unless set)

#include "XServer.h"

#include "help/HelpWindows.h"
#include "settings/Preferences.h"
#include "ui/layout/WndMain.h"
#include "ui/shell/AppInfo.h"
#include "ui/shell/ControlsReady.h"
#include "ui/shell/HelpHooks.h"
#include "ui/shell/StartupBuild.h"

#include <QApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>

namespace {

const char* const kOnDisplay = "QUOREL_IDLE_ON_X";

int Seconds()
{
    bool ok = false;
    const int s = qEnvironmentVariableIntValue("QUOREL_IDLE_SECONDS", &ok);
    return ok && s > 0 ? s : 10;
}

// The processor time of the whole process so far, in milliseconds.
double CpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

// The event loop left running for `ms` milliseconds, nothing touched.
void Idle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The share of a core the program takes while idle for `seconds`.
double IdlePercent(int seconds)
{
    const double before = CpuMs();
    Idle(seconds * 1000);
    return (CpuMs() - before) / (seconds * 10.0);
}

// On the display: the real window, help closed then open.
int RunOnDisplay(int argc, char** argv)
{
    QApplication app(argc, argv);
    AppInfo::ApplyLook(app);
    app.setQuitOnLastWindowClosed(false);
    HelpWindows::Install();
    ControlsReady::DeferHiddenPages(true);
    WndMain* w = wndMain();
    StartupBuild::BuildOnWorker();
    w->show();
    // Up, its pages all built, and the window manager's answers in.
    Idle(3000);
    StartupBuild::Ensure();
    const int seconds = Seconds();
    const double closed = IdlePercent(seconds);
    HelpHooks::OpenHelp();
    Idle(3000);
    const double open = IdlePercent(seconds);
    std::printf("closed %.4f open %.4f\n", closed, open);
    return 0;
}

struct Case {
    const char* manager; // "" for none
    int width;
    int height;
};
const Case kCases[] = {
    {"", 1366, 768},
    {"openbox", 1366, 768},
    {"icewm", 1366, 768},
    {"fluxbox", 1366, 768},
    {"", 800, 400},
    {"openbox", 800, 400},
};

// One case: the share of a core with help closed and with help open, as
// counters; the time reported is the stretch measured.
void BM_IdleWithHelp(benchmark::State& state)
{
    const Case& c = kCases[state.range(0)];
    const QString manager = QString::fromLatin1(c.manager);
    state.SetLabel(QStringLiteral("%1x%2 %3").arg(c.width).arg(c.height).arg(manager.isEmpty() ? QStringLiteral("bare") : manager).toStdString());
    if (!XServer::Available() || (!manager.isEmpty() && !XServer::WindowManagerAvailable(manager))) {
        state.SkipWithError("the X server or the window manager is not installed");
        for (auto _ : state) { }
        return;
    }
    double closed = 0, open = 0;
    for (auto _ : state) {
        XServer x;
        if (!x.Start(c.width, c.height) || (!manager.isEmpty() && !x.StartWindowManager(manager))) {
            state.SkipWithError("the X server did not start");
            break;
        }
        QTemporaryDir home;
        Preferences::SetHomeFolder(home.path());
        Preferences::Init(QRect(0, 0, c.width, c.height));
        Preferences::ShowOverview = false;
        Preferences::ProgramOK = true;
        Preferences::WritePreferences();
        Preferences::SetHomeFolder(QString());
        QProcessEnvironment env = x.Environment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QString::fromLatin1(kOnDisplay), QStringLiteral("1"));
        QProcess run;
        run.setProcessEnvironment(env);
        run.setProgram(QCoreApplication::applicationFilePath());
        run.setProcessChannelMode(QProcess::SeparateChannels);
        run.start();
        if (!run.waitForFinished((2 * Seconds() + 30) * 1000)) {
            run.kill();
            state.SkipWithError("the program did not finish");
            break;
        }
        const QByteArray said = run.readAllStandardOutput();
        if (std::sscanf(said.constData(), "closed %lf open %lf", &closed, &open) != 2) {
            state.SkipWithError(("no figures: " + said.toStdString()).c_str());
            break;
        }
        state.SetIterationTime(2.0 * Seconds());
    }
    state.counters["closed_pct"] = closed;
    state.counters["open_pct"] = open;
}
BENCHMARK(BM_IdleWithHelp)->DenseRange(0, int(std::size(kCases)) - 1)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet(kOnDisplay)) return RunOnDisplay(argc, argv);
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
