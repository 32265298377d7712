// Launch to the window mapped, in fresh processes on a private X server
// without a window manager: the program from a fresh home folder (its
// first run) against the floor window, one after the other in each
// iteration so both see the same machine. The iteration time is the
// program's; the counters give the medians of both and their ratio.

#include "XServer.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

XServer* server = nullptr;

// The program timed: this build's, or another build named by
// QUOREL_LAUNCH_PROGRAM (to compare two builds against the same floor).
QByteArray Program()
{
    const QByteArray other = qgetenv("QUOREL_LAUNCH_PROGRAM");
    return other.isEmpty() ? QByteArray(QUOREL_PROGRAM) : other;
}

// Milliseconds from starting the process to its window mapped; -1 when it
// never mapped one.
double LaunchToMapped(const char* program, const QString& home)
{
    QProcessEnvironment env = server->Environment();
    env.insert(QStringLiteral("HOME"), home);
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProgram(QString::fromUtf8(program));
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    server->Drain();
    QElapsedTimer t;
    t.start();
    p.start();
    const std::optional<qint64> ns = [&]() -> std::optional<qint64> {
        if (!p.waitForStarted(5000) || !server->WaitForMap(t, 10000)) return std::nullopt;
        return t.nsecsElapsed();
    }();
    p.kill();
    p.waitForFinished(5000);
    return ns ? double(*ns) / 1e6 : -1.0;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

void BM_LaunchToWindowMapped(benchmark::State& state)
{
    const QByteArray program = Program();
    std::vector<double> programMs, floor;
    int n = 0;
    for (auto _ : state) {
        QTemporaryDir home;
        // Alternate which one goes first, so neither always meets a cold cache.
        double a = 0, b = 0;
        if (n++ % 2 == 0) {
            a = LaunchToMapped(program.constData(), home.path());
            b = LaunchToMapped(FLOOR_PROGRAM, home.path());
        } else {
            b = LaunchToMapped(FLOOR_PROGRAM, home.path());
            a = LaunchToMapped(program.constData(), home.path());
        }
        if (a < 0 || b < 0) {
            state.SkipWithError("a window was never mapped");
            break;
        }
        programMs.push_back(a);
        floor.push_back(b);
        state.SetIterationTime(a / 1000.0);
    }
    const double pm = Median(programMs), fm = Median(floor);
    state.counters["program_ms"] = pm;
    state.counters["floor_ms"] = fm;
    state.counters["ratio"] = fm > 0 ? pm / fm : 0;
}
BENCHMARK(BM_LaunchToWindowMapped)->UseManualTime()->Iterations(21)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (!XServer::Available()) {
        std::puts("Xvfb is not installed: nothing to time");
        return 0;
    }
    XServer x;
    if (!x.Start()) {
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
