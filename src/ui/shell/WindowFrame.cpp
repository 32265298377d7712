#include "ui/shell/WindowFrame.h"

#include "ui/shell/WindowOnScreen.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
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
// manager's frame comes with a move of the window or its activation where
// the manager frames the window as it is shown. One that takes over a
// window already on the screen wraps it where it stands: the window is
// unmapped and mapped again inside the frame, which only exposes the
// platform's window (its content is shown again from what was drawn, so the
// widget is neither moved nor painted), and no other event says so. One
// that gives a restored window its borders back may do so after the
// window has its place and size: only the frame's property on the window
// system says so.
class FrameWatch : public QObject, public QAbstractNativeEventFilter {
public:
    FrameWatch(QWidget* window, std::function<void()> place)
        : QObject(window), window_(window), place_(std::move(place))
    {
        window->installEventFilter(this);
        WatchHandle();
        if (QCoreApplication* app = QCoreApplication::instance()) app->installNativeEventFilter(this);
    }
    ~FrameWatch() override
    {
        if (QCoreApplication* app = QCoreApplication::instance()) app->removeNativeEventFilter(this);
    }
    FrameWatch(const FrameWatch&) = delete;
    FrameWatch& operator=(const FrameWatch&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        // Judged once the toolkit has handled the event and reads the new
        // frame.
        if (FrameChanged(window_, eventType, message))
            QMetaObject::invokeMethod(
                this, [this] { Judge(); }, Qt::QueuedConnection);
        return false;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        const QEvent::Type t = e->type();
        if (watched == window_) {
            // The platform's window comes with the first show, and anew
            // where the widget's is made again.
            if (t == QEvent::Show || t == QEvent::WinIdChange) WatchHandle();
            if (t != QEvent::Move && t != QEvent::Resize && t != QEvent::Show && t != QEvent::Paint
                && t != QEvent::ActivationChange)
                return false;
        } else if (watched != handle_ || t != QEvent::Expose) {
            return false;
        }
        // A resize places the window by itself, with the frame it has.
        if (t == QEvent::Resize) seen_ = WindowFrame(window_);
        else Judge();
        return false;
    }

private:
    void Judge()
    {
        const QMargins frame = WindowFrame(window_);
        if (frame == seen_) return;
        seen_ = frame;
        place_();
    }

    void WatchHandle()
    {
        QWindow* handle = window_->windowHandle();
        if (handle == handle_) return;
        if (handle_) handle_->removeEventFilter(this);
        handle_ = handle;
        if (handle_) handle_->installEventFilter(this);
    }

    QWidget* window_;
    std::function<void()> place_;
    QMargins seen_;
    QPointer<QWindow> handle_;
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
