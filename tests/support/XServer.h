#pragma once
// A private X server for running the real program as a learner's desktop
// would: Xvfb on a display number it picks itself (so parallel tests and
// other users of X never collide), optionally a window manager on it, and
// what a test needs to watch the program's windows through the X protocol:
// the moment a top-level window is mapped, finding a window by its title,
// knowing when the program has caught up with the X server (a ping),
// reading its pixels, and asking it to close as a window's close box does.
// Header-only; the user links xcb and Qt Core.

#include "TestTime.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <QStandardPaths>
#include <QString>
#include <QThread>

#include <xcb/xcb.h>

#include <poll.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

class XServer {
public:
    // True when the X server program is installed.
    static bool Available() { return !QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty(); }
    // True when the window manager program (openbox unless named) is installed.
    static bool WindowManagerAvailable(const QString& name = QStringLiteral("openbox"))
    {
        return !QStandardPaths::findExecutable(name).isEmpty();
    }
    // True when the nested X server that can change its screen's size is.
    static bool ResizableAvailable() { return !QStandardPaths::findExecutable(QStringLiteral("Xephyr")).isEmpty(); }

    ~XServer() { Stop(); }

    // Starts Xvfb with one screen of the given size and connects to it;
    // false when it does not come up within a few seconds.
    bool Start(int width = 1280, int height = 1024)
    {
        display_ = StartServer(xvfb_, {QStringLiteral("Xvfb"), QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(width).arg(height)});
        return !display_.isEmpty() && Connect();
    }

    // Starts a screen whose size can change as a monitor's does (RandR):
    // a nested X server in a window of a hidden one, its screen following
    // that window's size (ResizeScreen).
    bool StartResizable(int width, int height)
    {
        host_ = StartServer(xvfb_, {QStringLiteral("Xvfb"), QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("2400x1400x24")});
        if (host_.isEmpty()) return false;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), host_);
        nested_.setProcessEnvironment(env);
        display_ = StartServer(nested_, {QStringLiteral("Xephyr"), QStringLiteral("-resizeable"), QStringLiteral("-screen"), QStringLiteral("%1x%2").arg(width).arg(height)});
        return !display_.isEmpty() && Connect();
    }
    // The display the resizable screen's window stands on; empty for a
    // plain screen.
    const QString& HostDisplay() const { return host_; }

    // Gives a resizable screen (StartResizable on `hostDisplay`) a new
    // size, as a monitor joining or leaving does: its window on the hidden
    // server is resized, and the nested server follows with a RandR change.
    static bool ResizeScreen(const QString& hostDisplay, int width, int height)
    {
        xcb_connection_t* c = xcb_connect(hostDisplay.toLatin1().constData(), nullptr);
        if (!c || xcb_connection_has_error(c)) {
            if (c) xcb_disconnect(c);
            return false;
        }
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        auto tree = reply(xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr));
        bool done = false;
        for (int i = 0; tree && i < xcb_query_tree_children_length(tree.get()); ++i) {
            const xcb_window_t w = xcb_query_tree_children(tree.get())[i];
            auto attrs = reply(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr));
            if (!attrs || attrs->map_state != XCB_MAP_STATE_VIEWABLE) continue;
            const uint32_t size[] = {uint32_t(width), uint32_t(height)};
            xcb_configure_window(c, w, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size);
            done = true;
        }
        xcb_flush(c);
        xcb_disconnect(c);
        return done;
    }

    // The size of the resizable screen's window on `hostDisplay` as that
    // server has it; empty where there is none.
    static QSize ScreenWindowSize(const QString& hostDisplay)
    {
        xcb_connection_t* c = xcb_connect(hostDisplay.toLatin1().constData(), nullptr);
        QSize size;
        if (c && !xcb_connection_has_error(c)) {
            const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
            auto tree = reply(xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr));
            for (int i = 0; tree && size.isEmpty() && i < xcb_query_tree_children_length(tree.get()); ++i) {
                const xcb_window_t w = xcb_query_tree_children(tree.get())[i];
                auto attrs = reply(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr));
                if (!attrs || attrs->map_state != XCB_MAP_STATE_VIEWABLE) continue;
                if (auto geo = reply(xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr)))
                    size = QSize(geo->width, geo->height);
            }
        }
        if (c) xcb_disconnect(c);
        return size;
    }

private:
    // Starts an X server (`program` and its arguments) on the first free
    // display; the display, or empty when it does not come up.
    static QString StartServer(QProcess& server, QStringList program)
    {
        server.setProgram(program.takeFirst());
        // -displayfd: the server takes the first free display and writes
        // its number once it accepts connections.
        server.setArguments(program + QStringList{QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        server.setProcessChannelMode(QProcess::SeparateChannels);
        server.setStandardErrorFile(QProcess::nullDevice());
        server.start();
        if (!server.waitForStarted(TestTime::Ms(5000))) return {};
        QByteArray number;
        QElapsedTimer t;
        t.start();
        while (!number.contains('\n') && t.elapsed() < TestTime::Ms(10000)) {
            if (!server.waitForReadyRead(200) && server.state() != QProcess::Running) return {};
            number += server.readAllStandardOutput();
        }
        if (!number.contains('\n')) return {};
        return QStringLiteral(":") + QString::fromLatin1(number.trimmed());
    }

    bool Connect()
    {
        conn_ = xcb_connect(display_.toLatin1().constData(), nullptr);
        if (!conn_ || xcb_connection_has_error(conn_)) return false;
        root_ = xcb_setup_roots_iterator(xcb_get_setup(conn_)).data->root;
        // Top-level windows report their mapping to the root window.
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(conn_, root_, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(conn_);
        return true;
    }

public:
    // Starts the window manager (openbox unless named) on the display and
    // waits until it manages the screen.
    bool StartWindowManager(const QString& name = QStringLiteral("openbox"))
    {
        wm_.setProgram(name);
        wm_.setArguments({});
        wm_.setProcessEnvironment(Environment());
        wm_.setStandardOutputFile(QProcess::nullDevice());
        wm_.setStandardErrorFile(QProcess::nullDevice());
        wm_.start();
        if (!wm_.waitForStarted(TestTime::Ms(5000))) return false;
        // It takes the screen once it has read its configuration, which on
        // a busy machine can take many seconds; one that has quit never will.
        // It is ready once it has also said what its panels leave of the
        // screen: IceWM announces itself before its task bar, and a program
        // started in between would see the whole screen as its work area
        // and then a change of the screen it was not meant to meet.
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < TestTime::Ms(60000) && wm_.state() == QProcess::Running) {
            if (RootRedirected() && WorkAreaSet()) return true;
            QThread::msleep(50);
        }
        return RootRedirected();
    }

    void Stop()
    {
        for (QProcess* p : {&wm_, &nested_, &xvfb_}) {
            if (p->state() == QProcess::NotRunning) continue;
            p->terminate();
            if (!p->waitForFinished(TestTime::Ms(3000))) {
                p->kill();
                p->waitForFinished(TestTime::Ms(3000));
            }
        }
        if (conn_) xcb_disconnect(conn_);
        conn_ = nullptr;
    }

    const QString& Display() const { return display_; }
    // The window manager's process id; 0 where none runs.
    qint64 WindowManagerPid() const { return wm_.state() == QProcess::Running ? wm_.processId() : 0; }
    // The connection the watching is done on, and the screen's root window.
    xcb_connection_t* Connection() const { return conn_; }
    xcb_window_t Root() const { return root_; }

    // The environment a program started on this display gets: the caller's,
    // the display, the X platform of Qt.
    QProcessEnvironment Environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display_);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        return env;
    }

    // Drops the events already queued (windows of earlier runs).
    void Drain()
    {
        xcb_flush(conn_);
        while (xcb_generic_event_t* e = xcb_poll_for_event(conn_)) std::free(e);
    }

    // Waits for a top-level window to be mapped; the elapsed time of the
    // given timer when it was, nothing after timeoutMs.
    std::optional<qint64> WaitForMap(const QElapsedTimer& since, int timeoutMs)
    {
        while (since.elapsed() < TestTime::Ms(timeoutMs)) {
            while (xcb_generic_event_t* e = xcb_poll_for_event(conn_)) {
                const bool mapped = (e->response_type & 0x7F) == XCB_MAP_NOTIFY;
                std::free(e);
                if (mapped) return since.elapsed();
            }
            pollfd p{xcb_get_file_descriptor(conn_), POLLIN, 0};
            ::poll(&p, 1, 20);
        }
        return std::nullopt;
    }

    // The viewable window whose title is `title`, searched through the whole
    // tree (a window manager puts its frame in between); 0 when none.
    xcb_window_t FindWindow(const QString& title) { return find(root_, atom("_NET_WM_NAME"), title.toUtf8()); }

    struct Image {
        int width = 0;
        int height = 0;
        std::vector<uint32_t> pixels; // 0xRRGGBB, row by row
        int Gray(int x, int y) const
        {
            const uint32_t p = pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)];
            return int(((p >> 16) & 0xFF) * 11 + ((p >> 8) & 0xFF) * 16 + (p & 0xFF) * 5) / 32;
        }
        // Keeps the picture as <SCREENSHOT_DIR>/<name>.png when
        // SCREENSHOT_DIR is set.
        void SaveShot(const QString& name) const
        {
            const QString dir = qEnvironmentVariable("SCREENSHOT_DIR");
            if (dir.isEmpty()) return;
            QDir().mkpath(dir);
            QImage out(width, height, QImage::Format_RGB32);
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    out.setPixel(x, y, 0xFF000000u | pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]);
            out.save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
        }
    };

    // Every viewable window whose title is `title` (one a running copy).
    std::vector<xcb_window_t> FindWindows(const QString& title)
    {
        std::vector<xcb_window_t> found;
        findAll(root_, atom("_NET_WM_NAME"), title.toUtf8(), found);
        return found;
    }

    // Waits until the program that owns `w` has handled everything the X
    // server sent it before now (a move of its window, say): a window
    // manager's ping (_NET_WM_PING), which a Qt program answers from its
    // event loop in turn with the events before it. False when no answer
    // came within the limit. The events of this connection read meanwhile
    // are dropped.
    bool Ping(xcb_window_t w, int timeoutMs = 5000)
    {
        const xcb_atom_t protocols = atom("WM_PROTOCOLS");
        const xcb_atom_t ping = atom("_NET_WM_PING");
        const uint32_t serial = ++pings_;
        // The answer goes to the root window's structure listeners.
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(conn_, root_, XCB_CW_EVENT_MASK, &mask);
        xcb_client_message_event_t ev{};
        ev.response_type = XCB_CLIENT_MESSAGE;
        ev.format = 32;
        ev.window = w;
        ev.type = protocols;
        ev.data.data32[0] = ping;
        ev.data.data32[1] = serial; // the answer carries it back
        ev.data.data32[2] = w;
        xcb_send_event(conn_, 0, w, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&ev));
        xcb_flush(conn_);
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < TestTime::Ms(timeoutMs)) {
            while (xcb_generic_event_t* e = xcb_poll_for_event(conn_)) {
                bool answered = false;
                if ((e->response_type & 0x7F) == XCB_CLIENT_MESSAGE) {
                    const auto* m = reinterpret_cast<const xcb_client_message_event_t*>(e);
                    answered = m->window == root_ && m->data.data32[0] == ping && m->data.data32[1] == serial;
                }
                std::free(e);
                if (answered) return true;
            }
            pollfd p{xcb_get_file_descriptor(conn_), POLLIN, 0};
            ::poll(&p, 1, 20);
        }
        return false;
    }

    // The window's pixels as they are on the screen now.
    std::optional<Image> Grab(xcb_window_t w)
    {
        auto geo = reply(xcb_get_geometry_reply(conn_, xcb_get_geometry(conn_, w), nullptr));
        if (!geo) return std::nullopt;
        auto img = reply(xcb_get_image_reply(
            conn_, xcb_get_image(conn_, XCB_IMAGE_FORMAT_Z_PIXMAP, w, 0, 0, geo->width, geo->height, ~0u), nullptr));
        if (!img) return std::nullopt;
        Image out;
        out.width = geo->width;
        out.height = geo->height;
        const int bytes = xcb_get_image_data_length(img.get());
        const uint8_t* data = xcb_get_image_data(img.get());
        // A 24-bit screen sends 32 bits a pixel, rows without padding.
        if (bytes < out.width * out.height * 4) return std::nullopt;
        out.pixels.resize(std::size_t(out.width) * std::size_t(out.height));
        for (std::size_t i = 0; i < out.pixels.size(); ++i) {
            const uint8_t* p = data + i * 4;
            out.pixels[i] = uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
        }
        return out;
    }

    // What a window's close box does: the window manager's delete request.
    void RequestClose(xcb_window_t w)
    {
        xcb_client_message_event_t ev{};
        ev.response_type = XCB_CLIENT_MESSAGE;
        ev.format = 32;
        ev.window = w;
        ev.type = atom("WM_PROTOCOLS");
        ev.data.data32[0] = atom("WM_DELETE_WINDOW");
        ev.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(conn_, 0, w, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&ev));
        xcb_flush(conn_);
    }

    // What a title bar's maximise button asks of the window manager: the
    // window maximised both ways, or restored.
    void SetMaximised(xcb_window_t w, bool on)
    {
        xcb_client_message_event_t ev{};
        ev.response_type = XCB_CLIENT_MESSAGE;
        ev.format = 32;
        ev.window = w;
        ev.type = atom("_NET_WM_STATE");
        ev.data.data32[0] = on ? 1 : 0; // add or remove
        ev.data.data32[1] = atom("_NET_WM_STATE_MAXIMIZED_VERT");
        ev.data.data32[2] = atom("_NET_WM_STATE_MAXIMIZED_HORZ");
        ev.data.data32[3] = 2; // asked for by the learner's pager or title bar
        xcb_send_event(conn_, 0, root_, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&ev));
        xcb_flush(conn_);
    }

    // Whether the window manager has the window maximised both ways.
    bool Maximised(xcb_window_t w)
    {
        const QByteArray states = property(w, atom("_NET_WM_STATE"));
        const auto* held = reinterpret_cast<const xcb_atom_t*>(states.constData());
        int found = 0;
        for (qsizetype i = 0; i < states.size() / qsizetype(sizeof(xcb_atom_t)); ++i)
            found += held[i] == atom("_NET_WM_STATE_MAXIMIZED_VERT") || held[i] == atom("_NET_WM_STATE_MAXIMIZED_HORZ");
        return found == 2;
    }

    // Where a window's content stands on the screen.
    QRect Geometry(xcb_window_t w)
    {
        auto geo = reply(xcb_get_geometry_reply(conn_, xcb_get_geometry(conn_, w), nullptr));
        if (!geo) return {};
        auto at = reply(xcb_translate_coordinates_reply(conn_, xcb_translate_coordinates(conn_, w, root_, 0, 0), nullptr));
        if (!at) return {};
        return QRect(at->dst_x, at->dst_y, geo->width, geo->height);
    }

    // The window's title as the window manager reads it (UTF-8 name).
    QString Title(xcb_window_t w) { return QString::fromUtf8(property(w, atom("_NET_WM_NAME"))); }

    // Moves a window as a drag would where no window manager stands between.
    void Move(xcb_window_t w, int x, int y)
    {
        const uint32_t values[] = {uint32_t(x), uint32_t(y)};
        xcb_configure_window(conn_, w, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, values);
        xcb_flush(conn_);
    }

    // A plain window mapped on top of the others, to cover them.
    xcb_window_t Cover(int x, int y, int width, int height)
    {
        const xcb_window_t w = xcb_generate_id(conn_);
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(conn_)).data;
        const uint32_t background = screen->white_pixel;
        xcb_create_window(conn_, XCB_COPY_FROM_PARENT, w, root_, int16_t(x), int16_t(y), uint16_t(width),
                          uint16_t(height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL,
                          &background);
        xcb_map_window(conn_, w);
        xcb_flush(conn_);
        return w;
    }

    // The child of the root window that holds w (a window manager's frame,
    // or w itself); 0 when w is gone.
    xcb_window_t TopLevel(xcb_window_t w)
    {
        while (w) {
            auto tree = reply(xcb_query_tree_reply(conn_, xcb_query_tree(conn_, w), nullptr));
            if (!tree) return 0;
            if (tree->parent == root_) return w;
            w = tree->parent;
        }
        return 0;
    }

    // Whether top-level a stands above top-level b in the stacking order.
    bool Above(xcb_window_t a, xcb_window_t b)
    {
        auto tree = reply(xcb_query_tree_reply(conn_, xcb_query_tree(conn_, root_), nullptr));
        if (!tree) return false;
        const xcb_window_t* kids = xcb_query_tree_children(tree.get()); // bottom to top
        int ia = -1, ib = -1;
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            if (kids[i] == a) ia = i;
            if (kids[i] == b) ib = i;
        }
        return ia >= 0 && ib >= 0 && ia > ib;
    }

private:
    template <class T>
    static std::unique_ptr<T, decltype(&std::free)> reply(T* r)
    {
        return {r, &std::free};
    }

    xcb_atom_t atom(const char* name)
    {
        auto r = reply(xcb_intern_atom_reply(conn_, xcb_intern_atom(conn_, 0, uint16_t(strlen(name)), name), nullptr));
        return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    QByteArray property(xcb_window_t w, xcb_atom_t prop)
    {
        auto r = reply(xcb_get_property_reply(
            conn_, xcb_get_property(conn_, 0, w, prop, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr));
        if (!r) return {};
        return QByteArray(static_cast<const char*>(xcb_get_property_value(r.get())),
                          xcb_get_property_value_length(r.get()));
    }

    bool RootRedirected()
    {
        // A window manager announces itself on the root window.
        return !property(root_, atom("_NET_SUPPORTING_WM_CHECK")).isEmpty();
    }

    bool WorkAreaSet() { return !property(root_, atom("_NET_WORKAREA")).isEmpty(); }

    // The name atom is looked up once by the caller, not at every window.
    xcb_window_t find(xcb_window_t w, xcb_atom_t name, const QByteArray& title)
    {
        auto attrs = reply(xcb_get_window_attributes_reply(conn_, xcb_get_window_attributes(conn_, w), nullptr));
        if (w != root_ && (!attrs || attrs->map_state != XCB_MAP_STATE_VIEWABLE)) return 0;
        if (w != root_ && property(w, name) == title) return w;
        auto tree = reply(xcb_query_tree_reply(conn_, xcb_query_tree(conn_, w), nullptr));
        if (!tree) return 0;
        const xcb_window_t* kids = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i)
            if (xcb_window_t found = find(kids[i], name, title)) return found;
        return 0;
    }

    void findAll(xcb_window_t w, xcb_atom_t name, const QByteArray& title, std::vector<xcb_window_t>& found)
    {
        auto attrs = reply(xcb_get_window_attributes_reply(conn_, xcb_get_window_attributes(conn_, w), nullptr));
        if (w != root_ && (!attrs || attrs->map_state != XCB_MAP_STATE_VIEWABLE)) return;
        if (w != root_ && property(w, name) == title) {
            found.push_back(w);
            return;
        }
        auto tree = reply(xcb_query_tree_reply(conn_, xcb_query_tree(conn_, w), nullptr));
        if (!tree) return;
        const xcb_window_t* kids = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) findAll(kids[i], name, title, found);
    }

    uint32_t pings_ = 0;
    QProcess xvfb_;
    QProcess nested_;
    QProcess wm_;
    QString display_;
    QString host_;
    xcb_connection_t* conn_ = nullptr;
    xcb_window_t root_ = 0;
};
