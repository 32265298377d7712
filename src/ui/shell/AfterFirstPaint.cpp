#include "ui/shell/AfterFirstPaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

// How long a window that is never painted waits before the work runs all
// the same.
constexpr int kUnpaintedDelayMs = 400;

// Runs the work once, after the watched window's first paint or when the
// delay has passed, whichever comes first.
class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QWidget* window, std::function<void()> work) : QObject(window), work_(std::move(work))
    {
        window->installEventFilter(this);
    }

    void RunOnce()
    {
        if (done_) return;
        done_ = true;
        work_();
        deleteLater();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // After this paint is flushed to the screen, not within it.
            QTimer::singleShot(0, this, [this] { RunOnce(); });
        }
        return false;
    }

private:
    std::function<void()> work_;
    bool done_ = false;
};

} // namespace

void RunAfterFirstPaint(QWidget* window, std::function<void()> work)
{
    auto* watch = new FirstPaintWatch(window, std::move(work));
    QTimer::singleShot(kUnpaintedDelayMs, watch, [watch] { watch->RunOnce(); });
}
