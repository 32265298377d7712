// Launches timed in fresh processes on a private X server without a window
// manager, the program against the floor window (one label, one line edit),
// interleaved in each iteration so both see the same machine:
// - launch to the window mapped, from a fresh home folder (the first run);
// - launch to idle: the window up and every piece of start-up work done,
//   the process's threads quiet for a while;
// - a click sent on the top bar's Conjugate button at the window's first
//   paint, from a home folder with saved settings (the setup page, the
//   top bar shown): the time until the page below the bar is drawn again.
// The iteration time is the program's; the counters give the medians of
// both and their ratios.

#include "LaunchWatch.h"

#include "settings/Preferences.h"

#include <QRect>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

XServer* server = nullptr;

// The screen, and the window of the saved settings on it.
const QRect kScreen(0, 0, 1280, 1024);
const QRect kWindow(60, 60, 800, 578);
// Where the pointer rests at each launch: inside the window, as when a
// learner starts the program from where its window opens.
const QPoint kPointer(460, 400);

// The program timed: this build's, or another build named by
// QUOREL_LAUNCH_PROGRAM (to compare two builds against the same floor).
QString Program()
{
    const QByteArray other = qgetenv("QUOREL_LAUNCH_PROGRAM");
    return QString::fromUtf8(other.isEmpty() ? QByteArray(QUOREL_PROGRAM) : other);
}

const QString kFloor = QStringLiteral(FLOOR_PROGRAM);

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// Settings as a finished earlier run leaves them: the setup page with the
// top bar, the window at kWindow.
void WriteSettings(const QString& home)
{
    Preferences::SetHomeFolder(home);
    Preferences::Init(kScreen);
    Preferences::ShowOverview = false;
    Preferences::FormLeft = kWindow.left();
    Preferences::FormTop = kWindow.top();
    Preferences::FormWidth = kWindow.width();
    Preferences::FormHeight = kWindow.height();
    Preferences::SetWindowGeometrySource({});
    Preferences::ProgramOK = true;
    Preferences::WritePreferences();
    Preferences::ProgramOK = false;
    Preferences::SetHomeFolder(QString());
}

struct Runs {
    std::vector<double> mapped, idle;
};

// The programs each iteration launches, in an order that turns round from
// one iteration to the next, so that none always meets a cold or a warm
// cache: this build (or the one QUOREL_LAUNCH_PROGRAM names), the floor
// window, and the build QUOREL_LAUNCH_BASELINE names, if any (to compare
// two builds on the same machine at the same time).
std::vector<QString> Programs()
{
    std::vector<QString> out = {Program(), kFloor};
    const QByteArray baseline = qgetenv("QUOREL_LAUNCH_BASELINE");
    if (!baseline.isEmpty()) out.push_back(QString::fromUtf8(baseline));
    return out;
}

void BM_LaunchToMappedAndIdle(benchmark::State& state)
{
    LaunchWatch watch(*server);
    if (!watch.Ok()) {
        state.SkipWithError("the X server lacks DAMAGE or XTEST");
        return;
    }
    const std::vector<QString> programs = Programs();
    std::vector<Runs> runs(programs.size());
    std::size_t n = 0;
    for (auto _ : state) {
        LaunchWatch::Result mine;
        for (std::size_t k = 0; k < programs.size(); ++k) {
            const std::size_t which = (n + k) % programs.size();
            // A fresh home folder each time: every launch is a first run.
            QTemporaryDir fresh;
            const LaunchWatch::Result r = watch.Run(programs[which], fresh.path(), kPointer.x(), kPointer.y());
            if (r.mapped < 0 || r.idle < 0) {
                state.SkipWithError("a window was never mapped or never fell idle");
                return;
            }
            runs[which].mapped.push_back(r.mapped);
            runs[which].idle.push_back(r.idle);
            if (which == 0) mine = r;
        }
        ++n;
        state.SetIterationTime(mine.mapped / 1000.0);
    }
    const double fm = Median(runs[1].mapped), fi = Median(runs[1].idle);
    const char* names[] = {"program", "floor", "baseline"};
    for (std::size_t k = 0; k < programs.size(); ++k) {
        const double m = Median(runs[k].mapped), i = Median(runs[k].idle);
        state.counters[std::string(names[k]) + "_ms"] = m;
        state.counters[std::string(names[k]) + "_idle_ms"] = i;
        if (k == 1) continue;
        const std::string ratio = k == 0 ? "" : std::string(names[k]) + "_";
        state.counters[ratio + "ratio"] = fm > 0 ? m / fm : 0;
        state.counters[ratio + "idle_ratio"] = fi > 0 ? i / fi : 0;
    }
}
BENCHMARK(BM_LaunchToMappedAndIdle)->UseManualTime()->Iterations(21)->Unit(benchmark::kMillisecond);

// The Conjugate button of the top bar: its slot is a ninth of the window's
// width, the third from the left; the bar is 60 pixels high.
LaunchWatch::Click ConjugateButton()
{
    const int slot = kWindow.width() / 9;
    return {2 * slot + slot / 2, 30, 60};
}

void BM_ClickAtFirstPaintAnswered(benchmark::State& state)
{
    LaunchWatch watch(*server);
    if (!watch.Ok()) {
        state.SkipWithError("the X server lacks DAMAGE or XTEST");
        return;
    }
    // This build and the baseline, if any: the floor window has no button.
    std::vector<QString> programs = Programs();
    programs.erase(programs.begin() + 1);
    QTemporaryDir home;
    WriteSettings(home.path());
    std::vector<std::vector<double>> answered(programs.size()), firstPaint(programs.size());
    std::size_t n = 0;
    for (auto _ : state) {
        double mine = 0;
        for (std::size_t k = 0; k < programs.size(); ++k) {
            const std::size_t which = (n + k) % programs.size();
            const bool shot = which == 0 && answered[0].empty();
            const LaunchWatch::Result r = watch.Run(programs[which], home.path(), kPointer.x(), kPointer.y(), ConjugateButton(), shot);
            if (r.answer) r.answer->SaveShot(QStringLiteral("launch-click-answer"));
            if (r.answered < 0) {
                state.SkipWithError("the click was never answered");
                return;
            }
            answered[which].push_back(r.answered);
            firstPaint[which].push_back(r.firstPaint);
            if (which == 0) mine = r.answered;
        }
        ++n;
        state.SetIterationTime(mine / 1000.0);
    }
    state.counters["answer_ms"] = Median(answered[0]);
    state.counters["first_paint_ms"] = Median(firstPaint[0]);
    if (programs.size() > 1) {
        state.counters["baseline_answer_ms"] = Median(answered[1]);
        state.counters["baseline_first_paint_ms"] = Median(firstPaint[1]);
    }
}
BENCHMARK(BM_ClickAtFirstPaintAnswered)->UseManualTime()->Iterations(21)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (!XServer::Available()) {
        std::puts("Xvfb is not installed: nothing to time");
        return 0;
    }
    XServer x;
    if (!x.Start(kScreen.width(), kScreen.height())) {
        std::puts("the X server did not start");
        return 1;
    }
    server = &x;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    server = nullptr;
    return 0;
}
