// Launches timed in fresh processes on a private X server without a window
// manager, the program against the floor window (one label, one line edit),
// interleaved in each iteration so both see the same machine:
// - launch to the window mapped and to its first paint, from a fresh home
//   folder (the first run);
// - launch to idle: the window up and every piece of start-up work done,
//   the process's threads quiet for a while;
// - a click on the top bar's Linked Verbs or Conjugate button, from a home
//   folder with saved settings (an 800 x 578 window, the setup page with the
//   top bar, no overview), sent at the window's first paint and after a
//   second of quiet: the time until the page below the bar is first drawn
//   again and until the window has finished painting (the last X DAMAGE
//   before a second without any);
// - from the same saved settings without a click: every drawing in the
//   window after its first paint, until it has been unchanged for a second
//   (printed launch by launch: when, and which rectangle).
// The iteration time is the program's; the counters give the medians of
// both and their ratios.
//
// To run it (Xvfb installed; the server is private, no window manager):
//   cmake --build build --target bench_startup
//   build/bench/startup/bench_startup
//   build/bench/startup/bench_startup --benchmark_filter=Click
// QUOREL_LAUNCH_WM=1 runs a window manager (openbox) on the server, for the
// repaints after the first paint with a manager that frames and activates
// the window (the clicks then land a title bar too high: time them without).
// QUOREL_LAUNCH_BASELINE=<another build's quorel> adds that build to the
// same interleaved launches; SCREENSHOT_DIR=<folder> keeps a picture of each
// click's finished page. Time it on a quiet machine: other work's load moves
// every figure.

#include "LaunchWatch.h"

#include "settings/Preferences.h"

#include <QRect>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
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
    std::vector<double> mapped, painted, idle;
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
            runs[which].painted.push_back(r.firstPaint);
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
        state.counters[std::string(names[k]) + "_painted_ms"] = Median(runs[k].painted);
        if (k == 1) continue;
        const std::string ratio = k == 0 ? "" : std::string(names[k]) + "_";
        state.counters[ratio + "ratio"] = fm > 0 ? m / fm : 0;
        state.counters[ratio + "idle_ratio"] = fi > 0 ? i / fi : 0;
    }
}
BENCHMARK(BM_LaunchToMappedAndIdle)->UseManualTime()->Iterations(21)->Unit(benchmark::kMillisecond);

// The top bar's buttons are a ninth of the window's width each, from the
// left; the bar is 60 pixels high.
LaunchWatch::Click TopBarButton(int slot, double afterQuietMs)
{
    const int w = kWindow.width() / 9;
    return {slot * w + w / 2, 30, 60, afterQuietMs};
}

// A rectangle as "w x h at (x, y)".
std::string Describe(const QRect& r)
{
    return QStringLiteral("%1 x %2 at (%3, %4)").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y()).toStdString();
}

// One launch's drawings after its first paint on one line: when (from the
// first paint) and where; the click's moment among them, if there was one.
// The first paint's own drawings (within 2 ms of it) are left out.
void PrintDamages(const std::string& label, const LaunchWatch::Result& r)
{
    std::string line = label;
    bool clicked = r.clickSent < 0;
    for (const LaunchWatch::Damage& d : r.damages) {
        if (!clicked && d.ms >= r.clickSent) {
            line += QStringLiteral(" | click at +%1 ms").arg(r.clickSent, 0, 'f', 0).toStdString();
            clicked = true;
        }
        if (d.ms <= 2) continue;
        line += QStringLiteral(" | +%1 ms ").arg(d.ms, 0, 'f', 0).toStdString() + Describe(d.area);
    }
    std::fprintf(stderr, "%s\n", line.c_str());
}

// A click on a top-bar button (Linked Verbs 1, Conjugate 2), sent at the
// window's first paint ("early") and, in another launch, after a second in
// which the program did nothing ("idle"): the time from the click to its
// first drawing below the bar and to the last drawing of the page. Launches
// alternate between the two (and the baseline build, if any), so both meet
// the same machine.
void BM_ClickAnswered(benchmark::State& state)
{
    LaunchWatch watch(*server);
    if (!watch.Ok()) {
        state.SkipWithError("the X server lacks DAMAGE or XTEST");
        return;
    }
    const int slot = int(state.range(0));
    // This build and the baseline, if any: the floor window has no button.
    std::vector<QString> programs = Programs();
    programs.erase(programs.begin() + 1);
    const double kWaits[] = {0, 1000};
    const char* const kWaitNames[] = {"early", "idle"};
    // Launch k of an iteration: program k / 2, wait k % 2.
    const std::size_t launches = programs.size() * 2;
    QTemporaryDir home;
    WriteSettings(home.path());
    std::vector<std::vector<double>> first(launches), last(launches), firstPaint(launches);
    std::size_t n = 0;
    for (auto _ : state) {
        double mine = 0;
        for (std::size_t k = 0; k < launches; ++k) {
            const std::size_t which = (n + k) % launches;
            const bool shot = which == 0 && last[0].empty();
            const LaunchWatch::Result r = watch.Run(programs[which / 2], home.path(), kPointer.x(), kPointer.y(),
                                                    TopBarButton(slot, kWaits[which % 2]), shot);
            if (r.answer) r.answer->SaveShot(QStringLiteral("launch-click-%1-answer").arg(slot));
            PrintDamages(std::string(which / 2 ? "baseline " : "program ") + kWaitNames[which % 2], r);
            if (r.lastRepaint < 0) {
                state.SkipWithError("the click was never answered");
                return;
            }
            first[which].push_back(r.firstRepaint);
            last[which].push_back(r.lastRepaint);
            firstPaint[which].push_back(r.firstPaint);
            if (which == 0) mine = r.lastRepaint;
        }
        ++n;
        state.SetIterationTime(mine / 1000.0);
    }
    for (std::size_t k = 0; k < launches; ++k) {
        const std::string name = std::string(k / 2 ? "baseline_" : "") + kWaitNames[k % 2];
        state.counters[name + "_first_ms"] = Median(first[k]);
        state.counters[name + "_last_ms"] = Median(last[k]);
        if (k % 2 == 1) {
            const double idle = Median(last[k]);
            state.counters[std::string(k / 2 ? "baseline_" : "") + "last_ratio"] = idle > 0 ? Median(last[k - 1]) / idle : 0;
        }
    }
    state.counters["first_paint_ms"] = Median(firstPaint[0]);
}
BENCHMARK(BM_ClickAnswered)
    ->ArgName("button")
    ->Arg(1)
    ->Arg(2)
    ->UseManualTime()
    ->Iterations(9)
    ->Unit(benchmark::kMillisecond);

// The window left alone after its first paint: what is drawn again, and
// when, until the window has been unchanged for a second. A finished first
// page needs nothing more; each drawing after the first paint (more than
// 2 ms after it, which the first paint's own drawings never are) is printed.
// The counters give the median number of them, how many covered the whole
// window, and the time of the last.
void BM_RepaintsAfterFirstPaint(benchmark::State& state)
{
    LaunchWatch watch(*server);
    if (!watch.Ok()) {
        state.SkipWithError("the X server lacks DAMAGE or XTEST");
        return;
    }
    std::vector<QString> programs = Programs();
    programs.erase(programs.begin() + 1);
    QTemporaryDir home;
    WriteSettings(home.path());
    std::vector<std::vector<double>> count(programs.size()), whole(programs.size()), lastAt(programs.size());
    std::size_t n = 0;
    for (auto _ : state) {
        double mine = 0;
        for (std::size_t k = 0; k < programs.size(); ++k) {
            const std::size_t which = (n + k) % programs.size();
            const LaunchWatch::Result r = watch.Run(programs[which], home.path(), kPointer.x(), kPointer.y(), std::nullopt, false, 8000, true);
            if (r.firstPaint < 0 || r.idle < 0) {
                state.SkipWithError("a window was never painted or never fell idle");
                return;
            }
            PrintDamages(which ? "baseline" : "program", r);
            double c = 0, w = 0, last = 0;
            for (const LaunchWatch::Damage& d : r.damages) {
                if (d.ms <= 2) continue;
                ++c;
                if (d.area.contains(QRect(QPoint(0, 0), kWindow.size()))) ++w;
                last = d.ms;
            }
            count[which].push_back(c);
            whole[which].push_back(w);
            lastAt[which].push_back(last);
            if (which == 0) mine = r.firstPaint;
        }
        ++n;
        state.SetIterationTime(mine / 1000.0);
    }
    for (std::size_t k = 0; k < programs.size(); ++k) {
        const std::string name = k ? "baseline_" : "";
        state.counters[name + "repaints"] = Median(count[k]);
        state.counters[name + "whole_window"] = Median(whole[k]);
        state.counters[name + "last_ms"] = Median(lastAt[k]);
    }
}
BENCHMARK(BM_RepaintsAfterFirstPaint)->UseManualTime()->Iterations(9)->Unit(benchmark::kMillisecond);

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
    if (qEnvironmentVariableIntValue("QUOREL_LAUNCH_WM") == 1 && !x.StartWindowManager()) {
        std::puts("the window manager did not start");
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
