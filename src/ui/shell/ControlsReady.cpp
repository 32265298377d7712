#include "ui/shell/ControlsReady.h"

#include "ui/shell/AfterFirstPaint.h"

namespace ControlsReady {
namespace {

bool deferring = false;
std::function<void()> pending;
bool building = false;

} // namespace

void DeferHiddenPages(bool on)
{
    deferring = on;
}

bool Deferring()
{
    return deferring;
}

void Pending(std::function<void()> finish)
{
    pending = std::move(finish);
}

void CreateAfterFirstPaint(QWidget* window)
{
    if (pending) RunAfterFirstPaint(window, [] { Ensure(); });
}

void Ensure()
{
    if (!pending || building) return;
    building = true;
    const std::function<void()> finish = std::move(pending);
    pending = nullptr;
    try {
        finish();
    } catch (...) {
        building = false;
        throw;
    }
    building = false;
}

bool IsReady()
{
    return !pending;
}

} // namespace ControlsReady
