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

#include <QDir>
#include <QImage>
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

// Where a picture goes when SCREENSHOT_DIR is set.
void SaveShot(const XServer::Image& img, const char* name)
{
    const QString dir = qEnvironmentVariable("SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    QImage out(img.width, img.height, QImage::Format_RGB32);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            out.setPixel(x, y, 0xFF000000u | img.pixels[std::size_t(y) * std::size_t(img.width) + std::size_t(x)]);
    out.save(dir + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
}

struct Runs {
    std::vector<double> mapped, idle;
};

void Record(Runs& runs, const LaunchWatch::Result& r)
{
    runs.mapped.push_back(r.mapped);
    runs.idle.push_back(r.idle);
}

void BM_LaunchToMappedAndIdle(benchmark::State& state)
{
    LaunchWatch watch(*server);
    if (!watch.Ok()) {
        state.SkipWithError("the X server lacks DAMAGE or XTEST");
        return;
    }
    const QString program = Program();
    Runs prog, floor;
    int n = 0;
    for (auto _ : state) {
        QTemporaryDir home;
        // Alternate which one goes first, so neither always meets a cold cache.
        LaunchWatch::Result a, b;
        if (n++ % 2 == 0) {
            a = watch.Run(program, home.path(), kPointer.x(), kPointer.y());
            b = watch.Run(kFloor, home.path(), kPointer.x(), kPointer.y());
        } else {
            b = watch.Run(kFloor, home.path(), kPointer.x(), kPointer.y());
            a = watch.Run(program, home.path(), kPointer.x(), kPointer.y());
        }
        if (a.mapped < 0 || b.mapped < 0 || a.idle < 0 || b.idle < 0) {
            state.SkipWithError("a window was never mapped or never fell idle");
            break;
        }
        Record(prog, a);
        Record(floor, b);
        state.SetIterationTime(a.mapped / 1000.0);
    }
    const double pm = Median(prog.mapped), fm = Median(floor.mapped);
    const double pi = Median(prog.idle), fi = Median(floor.idle);
    state.counters["program_ms"] = pm;
    state.counters["floor_ms"] = fm;
    state.counters["ratio"] = fm > 0 ? pm / fm : 0;
    state.counters["program_idle_ms"] = pi;
    state.counters["floor_idle_ms"] = fi;
    state.counters["idle_ratio"] = fi > 0 ? pi / fi : 0;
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
    const QString program = Program();
    QTemporaryDir home;
    WriteSettings(home.path());
    std::vector<double> answered, firstPaint;
    for (auto _ : state) {
        const LaunchWatch::Result r = watch.Run(program, home.path(), kPointer.x(), kPointer.y(),
                                                ConjugateButton(), answered.empty());
        if (r.answer) SaveShot(*r.answer, "launch-click-answer");
        if (r.answered < 0) {
            state.SkipWithError("the click was never answered");
            break;
        }
        answered.push_back(r.answered);
        firstPaint.push_back(r.firstPaint);
        state.SetIterationTime(r.answered / 1000.0);
    }
    state.counters["answer_ms"] = Median(answered);
    state.counters["first_paint_ms"] = Median(firstPaint);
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
