#pragma once
// How long a test waits for something, at most. A test never sleeps a fixed
// time: it waits for the thing it needs (WaitFor) and fails once a limit has
// passed. Each limit is written as it holds on a plain build and multiplied
// by QUOREL_TEST_TIME_SCALE from the environment, as CTest's limits are by
// the CMake setting of that name: scripts/asan-check sets both to 5, since
// the instrumented tests run several times slower.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QObject>
#include <QThread>
#include <QtGlobal>

namespace TestTime {

// The factor on every limit: QUOREL_TEST_TIME_SCALE, 1 when unset.
inline int Scale()
{
    static const int scale = [] {
        bool ok = false;
        const int s = qEnvironmentVariableIntValue("QUOREL_TEST_TIME_SCALE", &ok);
        return ok && s > 1 ? s : 1;
    }();
    return scale;
}

// A limit of `ms` milliseconds on a plain build.
inline int Ms(int ms) { return ms * Scale(); }

// Runs this thread's events until `done` holds or the limit (of a plain
// build, scaled) has passed, looking again every few milliseconds; whether
// `done` held. Also for a process with no event loop, where it only looks.
template <class Done>
bool WaitFor(Done done, int limitMs = 5000)
{
    const QDeadlineTimer deadline(Ms(limitMs));
    while (!done()) {
        if (deadline.hasExpired()) return done();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!done()) QThread::msleep(5);
    }
    return true;
}

// Lets the program catch up after a test's act: runs the events until a
// pass over them delivers none, so that everything the act set going
// without a delay (repaints, queued calls, zero-time timers, and what those
// set going in turn) has run. Timers with a delay of their own (the
// settings' save, the cursor's blink) are not waited for. A program that
// keeps itself busy for the whole limit is reported.
inline void Settle(int limitMs = 2000)
{
    struct Counter : QObject {
        int delivered = 0;
        bool eventFilter(QObject*, QEvent*) override
        {
            ++delivered;
            return false;
        }
    } counter;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return;
    app->installEventFilter(&counter);
    const QDeadlineTimer deadline(Ms(limitMs));
    int before = -1;
    while (counter.delivered != before && !deadline.hasExpired()) {
        before = counter.delivered;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    app->removeEventFilter(&counter);
    if (counter.delivered != before) qWarning("Settle: events still came after %d ms", Ms(limitMs));
}

} // namespace TestTime
