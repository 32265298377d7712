#include "ui/shell/ControlsReady.h"

#include "ui/shell/AfterFirstPaint.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace ControlsReady {
namespace {

bool deferring = false;
std::vector<int> waiting;
std::function<void(const std::vector<int>&)> creator;
bool building = false;

void Create(const std::vector<int>& pages)
{
    if (pages.empty() || building) return;
    for (int p : pages) waiting.erase(std::remove(waiting.begin(), waiting.end(), p), waiting.end());
    // The creator may be replaced while it runs (a window destroyed); keep
    // this one alive until it returns.
    const std::function<void(const std::vector<int>&)> create = creator;
    if (waiting.empty()) creator = nullptr;
    building = true;
    try {
        create(pages);
    } catch (...) {
        building = false;
        throw;
    }
    building = false;
}

// Creates the waiting pages one per turn of the event loop. A timer, not a
// queued call: the event loop runs its timers only when no input waits, so
// a click that comes in meanwhile is answered before the next page.
void CreatePageByPage(QWidget* window)
{
    auto* timer = new QTimer(window);
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer] {
        if (!waiting.empty()) Create({waiting.front()});
        if (waiting.empty()) timer->deleteLater();
    });
    timer->start();
}

} // namespace

void DeferHiddenPages(bool on)
{
    deferring = on;
}

bool Deferring()
{
    return deferring;
}

bool IsStartPage(int page)
{
    return page == 0 || page == 10 || page == 13;
}

void Pending(std::vector<int> pages, std::function<void(const std::vector<int>& pages)> create)
{
    waiting = create ? std::move(pages) : std::vector<int>();
    creator = waiting.empty() ? nullptr : std::move(create);
}

void CreateAfterFirstPaint(QWidget* window)
{
    if (waiting.empty()) return;
    RunAfterFirstPaint(window, [w = QPointer<QWidget>(window)] {
        if (w) CreatePageByPage(w);
    });
}

void Ensure()
{
    if (building || waiting.empty()) return;
    Create(std::vector<int>(waiting));
}

void EnsurePage(int page)
{
    if (std::find(waiting.begin(), waiting.end(), page) != waiting.end()) Create({page});
}

bool IsReady()
{
    return waiting.empty();
}

} // namespace ControlsReady
