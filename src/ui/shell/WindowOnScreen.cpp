#include "ui/shell/WindowOnScreen.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#ifdef QUOREL_X11
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#endif

#ifdef QUOREL_X11
namespace {

xcb_connection_t* Connection()
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

template <class T>
std::unique_ptr<T, decltype(&std::free)> Reply(T* r)
{
    return {r, &std::free};
}

// The window system's window of a shown top-level window; 0 where none.
xcb_window_t Native(const QWidget* window)
{
    const QWindow* handle = window->windowHandle();
    return handle && window->isVisible() ? xcb_window_t(handle->winId()) : 0;
}

} // namespace
#endif

#ifdef QUOREL_X11
namespace {

// The window manager's state property and the states in it that make a
// window maximised, and the property that holds its frame, asked of the X
// server once per connection.
struct WindowAtoms {
    xcb_connection_t* connection = nullptr;
    xcb_atom_t state = XCB_ATOM_NONE;
    xcb_atom_t kinds[3] = {XCB_ATOM_NONE, XCB_ATOM_NONE, XCB_ATOM_NONE};
    xcb_atom_t frame = XCB_ATOM_NONE;
};

const WindowAtoms& Atoms(xcb_connection_t* c)
{
    static WindowAtoms atoms;
    if (atoms.connection == c) return atoms;
    const char* const names[] = {"_NET_WM_STATE", "_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ",
                                 "_NET_WM_STATE_FULLSCREEN", "_NET_FRAME_EXTENTS"};
    constexpr int count = int(std::size(names));
    // Asked together, one round trip for all; made where no window manager
    // has named them yet, so that the answer holds for good.
    xcb_intern_atom_cookie_t cookies[count];
    for (int i = 0; i < count; ++i) cookies[i] = xcb_intern_atom(c, 0, uint16_t(std::strlen(names[i])), names[i]);
    xcb_atom_t got[count];
    for (int i = 0; i < count; ++i) {
        auto r = Reply(xcb_intern_atom_reply(c, cookies[i], nullptr));
        got[i] = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    }
    // Asked again next time where the server could not answer.
    if (got[0] == XCB_ATOM_NONE) {
        atoms = WindowAtoms{};
        return atoms;
    }
    atoms = WindowAtoms{c, got[0], {got[1], got[2], got[3]}, got[4]};
    return atoms;
}

} // namespace
#endif

bool Maximised(const QWidget* window)
{
#ifdef QUOREL_X11
    xcb_connection_t* c = Connection();
    const xcb_window_t id = Native(window);
    if (c && id) {
        if (const WindowAtoms& atoms = Atoms(c); atoms.state != XCB_ATOM_NONE) {
            auto r = Reply(xcb_get_property_reply(
                c, xcb_get_property(c, 0, id, atoms.state, XCB_ATOM_ATOM, 0, 32), nullptr));
            // No property (a window manager takes it away whole with the
            // last state) is no state.
            if (r) {
                if (r->format != 32) return false;
                const auto* held = static_cast<const xcb_atom_t*>(xcb_get_property_value(r.get()));
                const int n = xcb_get_property_value_length(r.get()) / int(sizeof(xcb_atom_t));
                for (int i = 0; i < n; ++i)
                    for (const xcb_atom_t k : atoms.kinds)
                        if (k != XCB_ATOM_NONE && held[i] == k) return true;
                return false;
            }
        }
    }
#endif
    return window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
}

QRect StandsAt(const QWidget* window)
{
#ifdef QUOREL_X11
    xcb_connection_t* c = Connection();
    const xcb_window_t id = Native(window);
    if (c && id) {
        auto geo = Reply(xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr));
        if (geo) {
            auto at = Reply(xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, geo->root, 0, 0),
                                                            nullptr));
            if (at) {
                const qreal ratio = window->devicePixelRatioF();
                return QRect(int(at->dst_x / ratio), int(at->dst_y / ratio), int(geo->width / ratio),
                             int(geo->height / ratio));
            }
        }
    }
#endif
    // Elsewhere the platform's own window holds the answer as soon as it
    // gives one (the offscreen platform keeps a frame it pretends to on the
    // screen); the widget learns of it only from a later event.
    if (const QWindow* handle = window->windowHandle(); handle && window->isVisible()) return handle->geometry();
    return window->geometry();
}

void PutAt(QWidget* window, const QRect& g, PutAgain again)
{
    if (window->geometry() != g) {
        window->setGeometry(g);
        if (again == PutAgain::WhereItStandsElsewhere) return;
    }
#ifdef QUOREL_X11
    xcb_connection_t* c = Connection();
    const xcb_window_t id = Native(window);
    if (!c || !id || (again == PutAgain::WhereItStandsElsewhere && StandsAt(window) == g)) return;
    const qreal ratio = window->devicePixelRatioF();
    const uint32_t values[] = {uint32_t(int(g.left() * ratio)), uint32_t(int(g.top() * ratio)),
                               uint32_t(int(g.width() * ratio)), uint32_t(int(g.height() * ratio))};
    xcb_configure_window(c, id,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH
                             | XCB_CONFIG_WINDOW_HEIGHT,
                         values);
    xcb_flush(c);
#endif
}

bool FrameChanged(const QWidget* window, const QByteArray& eventType, const void* message)
{
#ifdef QUOREL_X11
    if (eventType != "xcb_generic_event_t" || !message) return false;
    const auto* ev = static_cast<const xcb_generic_event_t*>(message);
    if ((ev->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
    const auto* p = static_cast<const xcb_property_notify_event_t*>(message);
    xcb_connection_t* c = Connection();
    const xcb_window_t id = Native(window);
    return c && id && p->window == id && p->atom != XCB_ATOM_NONE && p->atom == Atoms(c).frame;
#else
    Q_UNUSED(window);
    Q_UNUSED(eventType);
    Q_UNUSED(message);
    return false;
#endif
}
