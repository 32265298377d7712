#include "ui/shell/WindowFrame.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <vector>

QMargins WindowFrame(const QWidget* window)
{
    // The offscreen platform, which the window tests run on, gives every
    // window with a title bar margins of 2 pixels on each side that nothing
    // draws and no learner sees; taken for a frame, they would place the
    // windows there otherwise than on a screen with no window manager, the
    // case those tests stand for.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) return {};
    // The platform's window knows the frame as soon as the manager has
    // drawn it; the widget's own record may lag behind.
    if (const QWindow* handle = window->windowHandle()) return handle->frameMargins();
    return {};
}

namespace {

// Watches a window for a frame other than the last one seen. A window
// manager's frame comes with a move of the window, its activation or, where
// it frames a window already shown, with the paint that follows.
class FrameWatch : public QObject {
public:
    FrameWatch(QWidget* window, std::function<void()> place)
        : QObject(window), window_(window), place_(std::move(place))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        const QEvent::Type t = e->type();
        if (watched != window_
            || (t != QEvent::Move && t != QEvent::Resize && t != QEvent::Show && t != QEvent::Paint
                && t != QEvent::ActivationChange))
            return false;
        const QMargins frame = WindowFrame(window_);
        if (frame == seen_) return false;
        seen_ = frame;
        // A resize places the window by itself, with the frame it has.
        if (t != QEvent::Resize) place_();
        return false;
    }

private:
    QWidget* window_;
    std::function<void()> place_;
    QMargins seen_;
};

} // namespace

void PlaceWhenFramed(QWidget* window, std::function<void()> place)
{
    new FrameWatch(window, std::move(place));
}

void StopPlacingWhenFramed(QWidget* window)
{
    std::vector<FrameWatch*> watches;
    for (QObject* child : window->children())
        if (auto* watch = dynamic_cast<FrameWatch*>(child)) watches.push_back(watch);
    for (FrameWatch* watch : watches) delete watch;
}
