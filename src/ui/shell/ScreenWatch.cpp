#include "ui/shell/ScreenWatch.h"

#include "ui/shell/OnceSoon.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

class ScreenWatch : public QObject {
public:
    ScreenWatch(QWidget* window, std::function<void()> changed)
        : QObject(window), window_(window), changed_(std::move(changed)), soon_(this, [this] {
              Follow();
              changed_();
          })
    {
        connect(qGuiApp, &QGuiApplication::screenAdded, this, [this] { Soon(); });
        connect(qGuiApp, &QGuiApplication::screenRemoved, this, [this] { Soon(); });
        connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, [this] { Soon(); });
        Follow();
    }

private:
    // Watches the screen the window stands on now, and its native window's
    // moves to another screen (it has one once shown).
    void Follow()
    {
        if (QWindow* handle = window_->windowHandle(); handle != handle_) {
            handle_ = handle;
            if (handle) connect(handle, &QWindow::screenChanged, this, [this] { Soon(); });
        }
        QScreen* screen = window_->screen();
        if (screen == screen_) return;
        if (screen_) disconnect(screen_, nullptr, this, nullptr);
        screen_ = screen;
        if (!screen) return;
        // At once, before the window manager's answer to the change comes.
        connect(screen, &QScreen::geometryChanged, this, [this] { changed_(); });
        connect(screen, &QScreen::availableGeometryChanged, this, [this] { changed_(); });
    }

    // A screen replaced: once the toolkit has moved its windows to the
    // screens that remain, several such signals together answered once.
    void Soon() { soon_.Request(); }

    QWidget* window_;
    std::function<void()> changed_;
    QPointer<QScreen> screen_;
    QPointer<QWindow> handle_;
    OnceSoon soon_;
};

} // namespace

void WatchScreens(QWidget* window, std::function<void()> changed)
{
    new ScreenWatch(window, std::move(changed));
}
