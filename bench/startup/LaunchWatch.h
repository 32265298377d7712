#pragma once
// One launch of a program on the private X server, watched from outside the
// program: when its window is mapped, when that window is first painted (X
// DAMAGE on the root window, which sees drawing into every window), when the
// program falls idle (the CPU time of all its threads stops growing), every
// drawing in the window after its first paint, and how a click is answered:
// sent at that first paint or once the program has been quiet for a while,
// timed to the first drawing below the top bar after it and to the last
// drawing in the window before the window stays unchanged for a second (the
// page finished). Drawings 4 pixels wide or high or less (a text cursor's
// blink, a one-pixel rule) are left out. Header-only; the user links xcb,
// xcb-damage and xcb-xtest.

#include "XServer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRect>

#include <xcb/damage.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

class LaunchWatch {
public:
    // Where a click goes, in the window's coordinates, the top of the area
    // whose drawing answers it, and when it is sent: at the window's first
    // paint (0), or once the program's threads have been quiet for this
    // many milliseconds after it.
    struct Click {
        int x = 0;
        int y = 0;
        int answerTop = 0;
        double afterQuietMs = 0;
    };

    // One drawing in the window: when, in milliseconds from the window's
    // first paint, and where, in the window's coordinates.
    struct Damage {
        double ms = 0;
        QRect area;
    };

    // Milliseconds from starting the process; -1 for what never happened.
    struct Result {
        double mapped = -1;
        double firstPaint = -1;
        // When the click was sent, from the window's first paint.
        double clickSent = -1;
        double idle = -1;
        // The click's answer, from the click: its first drawing below the
        // top bar, and the last drawing in the window before it stayed
        // unchanged for kPaintedMs.
        double firstRepaint = -1;
        double lastRepaint = -1;
        // Every drawing in the window from its first paint on (that paint
        // included), in the order they came.
        std::vector<Damage> damages;
        // The window as the click's answer left it, when asked for.
        std::optional<XServer::Image> answer;
    };

    explicit LaunchWatch(XServer& x) : x_(x), conn_(x.Connection())
    {
        const xcb_query_extension_reply_t* ext = xcb_get_extension_data(conn_, &xcb_damage_id);
        auto* version = xcb_damage_query_version_reply(
            conn_, xcb_damage_query_version(conn_, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION), nullptr);
        std::free(version);
        const xcb_query_extension_reply_t* test = xcb_get_extension_data(conn_, &xcb_test_id);
        if (!ext || !ext->present || !test || !test->present) return;
        damageEvent_ = ext->first_event + XCB_DAMAGE_NOTIFY;
        damage_ = xcb_generate_id(conn_);
        xcb_damage_create(conn_, damage_, x.Root(), XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        xcb_flush(conn_);
        ok_ = true;
    }

    ~LaunchWatch()
    {
        if (ok_) xcb_damage_destroy(conn_, damage_);
        xcb_flush(conn_);
    }

    // Whether the server has both extensions.
    bool Ok() const { return ok_; }

    // Starts the program with HOME set to home and the pointer resting at
    // (pointerX, pointerY) on the screen, watches it until it is idle (or
    // timeoutMs has passed), then ends it; with untilPainted, until it is idle
    // and its window has also not changed for kPaintedMs. With a click, it
    // watches until the click's answer has finished painting instead.
    Result Run(const QString& program, const QString& home, int pointerX, int pointerY,
               const std::optional<Click>& click = std::nullopt, bool grabAnswer = false, int timeoutMs = 6000,
               bool untilPainted = false)
    {
        Result r;
        Move(pointerX, pointerY);
        QProcessEnvironment env = x_.Environment();
        env.insert(QStringLiteral("HOME"), home);
        QProcess p;
        p.setProcessEnvironment(env);
        p.setProgram(program);
        p.setStandardOutputFile(QProcess::nullDevice());
        p.setStandardErrorFile(QProcess::nullDevice());
        x_.Drain();
        QElapsedTimer t;
        t.start();
        p.start();
        if (!p.waitForStarted(5000)) return r;
        const qint64 pid = p.processId();

        xcb_window_t window = 0;
        QRect frame;
        double clickAt = -1;
        double lastDamage = -1;
        double lastBusy = 0;
        double lastCpu = Cpu(pid);
        double lastSample = Ms(t);
        while (Ms(t) < timeoutMs) {
            while (xcb_generic_event_t* e = xcb_poll_for_event(conn_)) {
                const int type = e->response_type & 0x7F;
                const double now = Ms(t);
                if (type == XCB_MAP_NOTIFY && !window) {
                    window = reinterpret_cast<xcb_map_notify_event_t*>(e)->window;
                    frame = Geometry(window);
                    r.mapped = now;
                } else if (type == damageEvent_ && window) {
                    const auto* d = reinterpret_cast<xcb_damage_notify_event_t*>(e);
                    const QRect area(d->area.x, d->area.y, d->area.width, d->area.height);
                    if (area.intersects(frame) && area.width() > 4 && area.height() > 4) {
                        if (r.firstPaint < 0) r.firstPaint = now;
                        r.damages.push_back({now - r.firstPaint, area.translated(-frame.topLeft())});
                        lastDamage = now;
                        if (clickAt >= 0) {
                            if (r.firstRepaint < 0 && area.top() >= frame.y() + click->answerTop)
                                r.firstRepaint = now - clickAt;
                        }
                    }
                }
                std::free(e);
            }
            const double now = Ms(t);
            const double cpu = Cpu(pid);
            // Busy: more than a tenth of a core since the last look.
            if (cpu - lastCpu > 0.1 * (now - lastSample) + 0.05) lastBusy = now;
            lastCpu = cpu;
            lastSample = now;
            if (click && clickAt < 0 && r.firstPaint >= 0
                && (click->afterQuietMs <= 0 || now - std::max(lastBusy, r.firstPaint) > click->afterQuietMs)) {
                Press(frame.x() + click->x, frame.y() + click->y);
                clickAt = Ms(t);
                r.clickSent = clickAt - r.firstPaint;
            }
            if (click) {
                // The answer has finished painting once the window has not
                // changed for a while.
                if (r.firstRepaint >= 0 && now - lastDamage > kPaintedMs) {
                    r.lastRepaint = lastDamage - clickAt;
                    if (grabAnswer) r.answer = x_.Grab(window);
                    break;
                }
            } else if (r.firstPaint >= 0 && now - lastBusy > kQuietMs
                       && (!untilPainted || now - lastDamage > kPaintedMs)) {
                r.idle = lastBusy;
                break;
            }
            pollfd fd{xcb_get_file_descriptor(conn_), POLLIN, 0};
            ::poll(&fd, 1, 1);
        }
        p.kill();
        p.waitForFinished(5000);
        return r;
    }

private:
    // Quiet for this long after its last busy moment: the program is idle.
    static constexpr double kQuietMs = 300;
    // No drawing in the window for this long after a click's answer: the
    // page has finished painting. Long enough to see work that repaints a
    // while after start-up; the text cursor's blink is too small to count.
    static constexpr double kPaintedMs = 1000;

    static double Ms(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

    // CPU time of every thread of the process so far, in milliseconds.
    static double Cpu(qint64 pid)
    {
        double ns = 0;
        const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
        for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile f(tasks + QLatin1Char('/') + task + QStringLiteral("/schedstat"));
            if (f.open(QIODevice::ReadOnly)) ns += f.readAll().split(' ').value(0).toDouble();
        }
        return ns / 1e6;
    }

    QRect Geometry(xcb_window_t w)
    {
        auto* g = xcb_get_geometry_reply(conn_, xcb_get_geometry(conn_, w), nullptr);
        if (!g) return {};
        const QRect r(g->x, g->y, g->width, g->height);
        std::free(g);
        return r;
    }

    void Move(int x, int y)
    {
        xcb_test_fake_input(conn_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, x_.Root(), int16_t(x), int16_t(y), 0);
        xcb_flush(conn_);
    }

    void Press(int x, int y)
    {
        Move(x, y);
        xcb_test_fake_input(conn_, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(conn_, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(conn_);
    }

    XServer& x_;
    xcb_connection_t* conn_;
    xcb_damage_damage_t damage_ = 0;
    int damageEvent_ = -1;
    bool ok_ = false;
};
