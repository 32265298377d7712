#include "ui/shell/ControlsReady.h"

#include "ui/shell/AfterFirstPaint.h"
#include "ui/shell/PagePanels.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace ControlsReady {
namespace {

bool deferring = false;
std::vector<int> waiting;
std::function<void(const std::vector<int>&)> creator;
std::function<bool(int, Clock::time_point)> someCreator;
bool building = false;
std::chrono::microseconds sliceTime = std::chrono::milliseconds(3);

// Holds the building flag up while it lives, so that nothing a creation
// reaches starts another meanwhile.
struct BuildingNow {
    BuildingNow() { building = true; }
    ~BuildingNow() { building = false; }
    BuildingNow(const BuildingNow&) = delete;
    BuildingNow& operator=(const BuildingNow&) = delete;
};

void Create(const std::vector<int>& pages)
{
    if (pages.empty() || building) return;
    for (int p : pages) waiting.erase(std::remove(waiting.begin(), waiting.end(), p), waiting.end());
    // The creator may be replaced while it runs (a window destroyed); keep
    // this one alive until it returns.
    const std::function<void(const std::vector<int>&)> create = creator;
    if (waiting.empty()) {
        creator = nullptr;
        someCreator = nullptr;
    }
    const BuildingNow guard;
    create(pages);
}

// One slice of the first waiting page: some of its controls, or, once it
// has them all, its finishing.
void CreateSlice()
{
    if (waiting.empty() || building) return;
    const int page = waiting.front();
    // Kept alive while it runs, as in Create.
    const std::function<bool(int, Clock::time_point)> createSome = someCreator;
    if (createSome) {
        const BuildingNow guard;
        if (!createSome(page, Clock::now() + sliceTime)) return;
    }
    Create({page});
}

// Creates the waiting pages a slice per turn of the event loop. A timer, not
// a queued call: the event loop runs its timers only when no input waits, so
// a click that comes in meanwhile is answered before the next slice.
void CreateSliceBySlice(QWidget* window)
{
    auto* timer = new QTimer(window);
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer] {
        CreateSlice();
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
    return page == Panel::Setup || page == Panel::Options || page == Panel::Overview;
}

void Pending(std::vector<int> pages, std::function<void(const std::vector<int>& pages)> create,
             std::function<bool(int page, Clock::time_point until)> createSome)
{
    waiting = create ? std::move(pages) : std::vector<int>();
    creator = waiting.empty() ? nullptr : std::move(create);
    someCreator = waiting.empty() ? nullptr : std::move(createSome);
}

void CreateAfterFirstPaint(QWidget* window)
{
    if (waiting.empty()) return;
    RunAfterFirstPaint(window, [w = QPointer<QWidget>(window)] {
        if (w) CreateSliceBySlice(w);
    });
}

void SetSliceTime(std::chrono::microseconds time)
{
    sliceTime = time;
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
