/*
 * Watches the toolkit's messages for the moment the X connection breaks. Install puts onMessage in
 * front of the handler already there; each message then prompts a check with Broken, and the first
 * that finds the connection broken on the main thread runs lossCall. The message itself still goes
 * on to the earlier handler.
 */
#include "ui/shell/DisplayLoss.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QThread>

#ifdef QUOREL_X11
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>
#endif

namespace DisplayLoss {

namespace {
std::function<void()> lossCall;
QtMessageHandler earlier = nullptr;
bool handled = false;

void onMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // The toolkit's last word before it ends the program: whatever the
    // message, a broken connection seen on the main thread is the end.
    if (!handled && QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread()
        && Broken()) {
        // Set before the call, so that a message logged by lossCall itself cannot start it again.
        handled = true;
        if (lossCall) lossCall();
    }
    if (earlier) earlier(type, context, text);
}
} // namespace

bool Broken()
{
#ifdef QUOREL_X11
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    return c && xcb_connection_has_error(c) != 0;
#else
    return false;
#endif
}

void Install(std::function<void()> onLoss)
{
#ifdef QUOREL_X11
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    // A second Install would make onMessage its own earlier handler, calling itself without end.
    if (!x11 || !x11->connection() || lossCall) return;
    lossCall = std::move(onLoss);
    earlier = qInstallMessageHandler(onMessage);
#else
    (void)onLoss;
#endif
}

} // namespace DisplayLoss
