// A key held as a message opens does not answer it, on a real X server with
// the X server's own key events (typed by xdotool): Return goes down in the
// window the learner types in, the message opens over it, the key's repeats
// are no answer, and once it is released the next press is, wherever the
// release went: to the message, to the window under it (which the message
// blocks, so the toolkit drops the release and only the X server's events
// tell it), or to another program that had the keyboard meanwhile; and
// whether or not the key repeated before. And a press that answers a
// message acts once: held on, its repeats reach nothing of the window the
// keyboard goes back to until the key is let go.
//
// The test runs itself on the display it starts, as the message's program.
// No window manager runs there: the cases give the keyboard to one window
// or another themselves, which a window manager may undo (openbox on a busy
// machine gives it back to the message, or to no window). While an xdotool
// command runs, this program reads no X event, so the events of one command
// come to it together, as a quick hand gives them.

#include "XServer.h"

#include "ui/messages/Messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

constexpr const char* kCaseVariable = "QUOREL_HELDKEYS_ON_X";
constexpr int kSkipped = 77;

// ---- Run on the display: the message's program -------------------------

// Runs xdotool on this program's display; whether it ended well.
bool Xdo(const QStringList& args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start(QStringLiteral("xdotool"), args);
    return p.waitForStarted(TestTime::Ms(5000)) && p.waitForFinished(TestTime::Ms(30000))
        && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

QString Id(QWidget* w) { return QString::number(w->winId()); }

// How long a step may take on a busy machine before the case fails (in
// milliseconds of a plain build).
constexpr int kLimitMs = 60000;

// The presses of Return (or keypad Enter) that reach the window of `in`,
// seen as the toolkit hands them to the window, before any other filter of
// the program's (the guard among them) can keep them from its widgets.
// Only presses made at the X server's time `since` or later are counted:
// the repeats of an earlier step may still be on their way.
class ReturnPresses : public QObject {
public:
    explicit ReturnPresses(QWidget* in) : in_(in) { qApp->installEventFilter(this); }
    int count = 0;
    void watch(QWidget* in, quint64 since = 0) { in_ = in, since_ = since, count = 0; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* e = static_cast<const QKeyEvent*>(event);
            const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
            if (enter && e->timestamp() >= since_ && in_ && watched == in_->window()->windowHandle()) ++count;
        }
        return false;
    }

private:
    QPointer<QWidget> in_;
    quint64 since_ = 0;
};

// The X server's time now (from a change it reports), 0 where unknown.
quint64 ServerTime()
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    quint64 time = 0;
    if (!xcb_connection_has_error(c)) {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        const xcb_window_t w = xcb_generate_id(c);
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(c, 0, w, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, screen->root_visual,
                          XCB_CW_EVENT_MASK, &mask);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, nullptr);
        xcb_flush(c);
        while (xcb_generic_event_t* e = xcb_wait_for_event(c)) {
            const bool changed = (e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY;
            if (changed) time = reinterpret_cast<const xcb_property_notify_event_t*>(e)->time;
            std::free(e);
            if (changed) break;
        }
    }
    xcb_disconnect(c);
    return time;
}

// Turns the keyboard's repeat on or off for the whole X server (while it is
// off, a press of a key down is no event at all); whether it was done.
bool KeysRepeat(bool on)
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    const uint32_t mode = on ? XCB_AUTO_REPEAT_MODE_ON : XCB_AUTO_REPEAT_MODE_OFF;
    xcb_generic_error_t* error = xcb_connection_has_error(c)
        ? nullptr
        : xcb_request_check(c, xcb_change_keyboard_control_checked(c, XCB_KB_AUTO_REPEAT_MODE, &mode));
    const bool done = !xcb_connection_has_error(c) && !error;
    std::free(error);
    xcb_disconnect(c);
    return done;
}

// The window that has the keyboard, as the X server says; 0 where unknown.
xcb_window_t KeyboardFocus()
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    xcb_window_t focus = 0;
    if (!xcb_connection_has_error(c)) {
        if (xcb_get_input_focus_reply_t* r = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)) {
            focus = r->focus;
            std::free(r);
        }
    }
    xcb_disconnect(c);
    return focus;
}

// Runs `act` on the message box once one shows, looked for while the event
// loop runs (the box opens in a call that returns only once it is answered).
void OnTheMessageBox(std::function<void(QMessageBox*)> act)
{
    auto* look = new QTimer;
    look->setInterval(10);
    QObject::connect(look, &QTimer::timeout, [look, act = std::move(act)] {
        QMessageBox* box = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible()) box = b;
        if (!box) return;
        look->stop();
        look->deleteLater();
        act(box);
    });
    look->start();
}

// A window of another program, on a connection of its own, to take the
// keyboard from this one.
class OtherProgram {
public:
    OtherProgram()
    {
        conn_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(conn_)) return;
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(conn_)).data;
        window_ = xcb_generate_id(conn_);
        const uint32_t background = screen->white_pixel;
        xcb_create_window(conn_, XCB_COPY_FROM_PARENT, window_, screen->root, 500, 300, 200, 150, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL, &background);
        xcb_flush(conn_);
    }
    ~OtherProgram() { xcb_disconnect(conn_); }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;
    QString Id() const { return QString::number(window_); }
    xcb_window_t Window() const { return window_; }

private:
    xcb_connection_t* conn_ = nullptr;
    xcb_window_t window_ = 0;
};

class HeldKeysOnX : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // As the program's start does: from now on the keys held are known
        // when a message opens.
        Preferences::SetMessageParent(nullptr);
        // A key repeats only where a case makes it repeat, however slowly
        // a busy machine runs the case.
        QVERIFY2(KeysRepeat(false), "the keyboard's repeat could not be turned off");
    }

    void aKeyHeldAsAMessageOpensAnswersOnlyOnceReleased_data()
    {
        QTest::addColumn<QString>("releasedIn");
        QTest::addColumn<bool>("repeated"); // the key repeated in the message before its release
        for (const bool repeated : {false, true}) {
            const char* how = repeated ? "repeated, " : "";
            QTest::addRow("%sreleased in the message", how) << QStringLiteral("message") << repeated;
            QTest::addRow("%sreleased in the window under the message", how) << QStringLiteral("window") << repeated;
            QTest::addRow("%sreleased in another program", how) << QStringLiteral("other") << repeated;
        }
    }
    void aKeyHeldAsAMessageOpensAnswersOnlyOnceReleased()
    {
        QFETCH(QString, releasedIn);
        QFETCH(bool, repeated);
        QLineEdit field;
        field.setWindowTitle(QStringLiteral("Typing"));
        field.setGeometry(100, 100, 300, 40);
        field.show();
        QVERIFY(QTest::qWaitForWindowExposed(&field, TestTime::Ms(kLimitMs)));
        ReturnPresses presses(&field);
        // Return goes down where the learner types.
        QVERIFY(Xdo({QStringLiteral("windowfocus"), QStringLiteral("--sync"), Id(&field), QStringLiteral("keydown"),
                     QStringLiteral("Return")}));
        QVERIFY2(TestTime::WaitFor([&] { return presses.count > 0; }, kLimitMs), "Return never reached the field");

        QStringList failed;
        bool shown = false;
        auto check = [&](bool ok, const char* what) {
            if (!ok)
                failed << QStringLiteral("%1 (the keyboard's window %2)").arg(QLatin1String(what)).arg(KeyboardFocus());
            return ok;
        };
        OnTheMessageBox([&](QMessageBox* box) {
            shown = true;
            const QPointer<QMessageBox> open(box);
            auto end = [&] {
                if (open && open->isVisible()) open->buttons().first()->click();
            };
            if (!check(QTest::qWaitForWindowExposed(box, TestTime::Ms(kLimitMs)), "the message never showed")) return end();
            // Each press of Return below is waited for until it has reached
            // the message: its answer or its keeping has happened then. The
            // key goes up only after that, as a learner's hand lets it go
            // after the press has done its work.
            auto pressReturn = [&](const char* what) {
                presses.watch(box, ServerTime());
                if (!check(Xdo({QStringLiteral("windowfocus"), QStringLiteral("--sync"), Id(box), QStringLiteral("keydown"),
                                QStringLiteral("Return")}),
                           "xdotool failed"))
                    return false;
                return check(TestTime::WaitFor([&] { return presses.count > 0; }, kLimitMs), what);
            };
            // Down again, still held: the keyboard's repeats, as the X
            // server gives them (each a release and a press at one time),
            // two of them read at once as a busy program reads them. No
            // answer.
            if (repeated) {
                presses.watch(box);
                const QStringList repeat = {QStringLiteral("windowfocus"), QStringLiteral("--sync"), Id(box),
                                            QStringLiteral("keydown"), QStringLiteral("Return")};
                const bool pressed = KeysRepeat(true) && Xdo(repeat) && Xdo(repeat);
                if (!check(KeysRepeat(false) && pressed, "xdotool failed")) return end();
                // Both repeats reach the message, or one answers it: the
                // fault is told as soon as it shows.
                const bool answered = [&] {
                    TestTime::WaitFor([&] { return presses.count > 1 || !open || !open->isVisible(); }, kLimitMs);
                    return !open || !open->isVisible();
                }();
                if (!check(!answered, "a repeat of the key held since the message opened answered it")) return;
                if (!check(presses.count > 1, "the held key's repeats never reached the message")) return end();
            }
            if (releasedIn == QLatin1String("message")) {
                if (!check(Xdo({QStringLiteral("windowfocus"), QStringLiteral("--sync"), Id(box), QStringLiteral("keyup"),
                                QStringLiteral("Return")}),
                           "xdotool failed"))
                    return end();
            } else if (releasedIn == QLatin1String("window")) {
                // The window the message blocks has the keyboard as the key
                // goes up there (as while the message is still opening).
                if (!check(Xdo({QStringLiteral("windowfocus"), QStringLiteral("--sync"), Id(&field), QStringLiteral("keyup"),
                                QStringLiteral("Return")}),
                           "xdotool failed"))
                    return end();
            } else {
                // The learner turns to it.
                OtherProgram other;
                if (!check(Xdo({QStringLiteral("windowmap"), QStringLiteral("--sync"), other.Id(), QStringLiteral("windowfocus"),
                                QStringLiteral("--sync"), other.Id()}),
                           "xdotool failed")
                    || !check(TestTime::WaitFor([] { return QGuiApplication::applicationState() != Qt::ApplicationActive; }, kLimitMs),
                              qPrintable(QStringLiteral("the program never lost the keyboard to the other program's window %1, "
                                                        "the message's %2")
                                             .arg(other.Id(), Id(box))))
                    || !check(Xdo({QStringLiteral("keyup"), QStringLiteral("Return")}), "xdotool failed"))
                    return end();
            }
            if (!pressReturn("the fresh press never reached the message")) return end();
            check(!open || !open->isVisible(), "a fresh press of the released key did not answer the message");
            end();
        });
        // O.K. alone: the press answers whichever button has the keyboard.
        Preferences::OKCancelModal(QStringLiteral("Your score is 17 out of 20"), QString(), false);
        // Nothing stays down for the next row: the key let go in the window
        // the message leaves, as a learner's hand lets it go there (a
        // release no window of the program receives leaves the key down for
        // it while it keeps the keyboard).
        Xdo({QStringLiteral("windowfocus"), QStringLiteral("--sync"), Id(&field), QStringLiteral("keyup"),
             QStringLiteral("Return")});
        QVERIFY2(shown, "the message never showed");
        QVERIFY2(failed.isEmpty(), qPrintable(failed.join(QStringLiteral("; "))));
    }

    // A press that answers a message acts once: held on, the key's repeats
    // reach no control once the message has closed, the button under it
    // that opened it included (a repeat there would open it again), until
    // the key is let go; its next press does.
    void aPressThatAnswersAMessageActsOnce_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("Return") << QStringLiteral("Return");
        QTest::newRow("keypad Enter") << QStringLiteral("KP_Enter");
    }
    void aPressThatAnswersAMessageActsOnce()
    {
        QFETCH(QString, key);
        QPushButton opener(QStringLiteral("Continue"));
        opener.setWindowTitle(QStringLiteral("Opener"));
        opener.setGeometry(100, 100, 300, 40);
        opener.show();
        QVERIFY(QTest::qWaitForWindowExposed(&opener, TestTime::Ms(kLimitMs)));
        // What reaches the button, after every filter of the program's.
        struct Reached : QObject {
            int presses = 0, releases = 0;
            bool eventFilter(QObject*, QEvent* e) override
            {
                presses += e->type() == QEvent::KeyPress;
                releases += e->type() == QEvent::KeyRelease;
                return false;
            }
        } reached;
        opener.installEventFilter(&reached);
        // The presses on their way to it, before any filter can keep them.
        ReturnPresses presses(&opener);
        const auto xdo = [&](const QWidget* in, const char* upOrDown) {
            return Xdo({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(in->winId()),
                        QString::fromLatin1(upOrDown), key});
        };

        bool answered = false;
        OnTheMessageBox([&](QMessageBox* box) {
            const QPointer<QMessageBox> open(box);
            // A fresh press answers it at once.
            answered = QTest::qWaitForWindowExposed(box, TestTime::Ms(kLimitMs)) && xdo(box, "keydown")
                && TestTime::WaitFor([&] { return !open || !open->isVisible(); }, kLimitMs);
            if (open && open->isVisible()) open->buttons().first()->click();
        });
        Preferences::OKCancelModal(QStringLiteral("There are no verb tenses selected"), QString(), false);
        QVERIFY2(answered, "a fresh press did not answer the message");

        // Held on: the keyboard's repeats, where the keyboard goes back to
        // once the message is gone.
        presses.watch(&opener, ServerTime());
        const bool repeated = KeysRepeat(true) && xdo(&opener, "keydown") && xdo(&opener, "keydown");
        QVERIFY2(KeysRepeat(false) && repeated, "xdotool failed");
        QVERIFY2(TestTime::WaitFor([&] { return presses.count > 1; }, kLimitMs), "the held key never repeated");
        QVERIFY2(xdo(&opener, "keyup"), "xdotool failed");
        QVERIFY2(reached.presses == 0 && reached.releases == 0,
                 qPrintable(QStringLiteral("the repeats of the press that answered the message reached the button "
                                           "under it: %1 presses, %2 releases")
                                .arg(reached.presses)
                                .arg(reached.releases)));
        // Let go, and pressed afresh: the learner's.
        QVERIFY2(xdo(&opener, "keydown") && xdo(&opener, "keyup"), "xdotool failed");
        QVERIFY2(TestTime::WaitFor([&] { return reached.presses == 1 && reached.releases == 1; }, kLimitMs),
                 qPrintable(QStringLiteral("a fresh press after the release: %1 presses, %2 releases reached the "
                                           "button")
                                .arg(reached.presses)
                                .arg(reached.releases)));
    }
};

int RunOnDisplay(int argc, char** argv)
{
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    HeldKeysOnX t;
    return QTest::qExec(&t, argc, argv);
}

// ---- Run by CTest: the X server ----------------------------------------

TEST(HeldKeysOnXServer, AKeyHeldAsAMessageOpensAnswersOnlyOnceReleased)
{
    XServer x;
    ASSERT_TRUE(x.Start(1024, 768)) << "the X server did not start";
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcessEnvironment env = x.Environment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QString::fromLatin1(kCaseVariable), QStringLiteral("1"));
    QProcess run;
    run.setProcessEnvironment(env);
    run.setProgram(QCoreApplication::applicationFilePath());
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start();
    ASSERT_TRUE(run.waitForStarted(TestTime::Ms(5000)));
    const bool finished = run.waitForFinished(TestTime::Ms(170000));
    const QByteArray output = run.readAll();
    ASSERT_TRUE(finished) << output.constData();
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit) << output.constData();
    EXPECT_EQ(run.exitCode(), 0) << output.constData();
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet(kCaseVariable)) return RunOnDisplay(argc, argv);
    if (!XServer::Available() || QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) {
        std::puts("Xvfb or xdotool is not installed: skipped");
        return kSkipped;
    }
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#include "heldkeys_xserver_test.moc"
