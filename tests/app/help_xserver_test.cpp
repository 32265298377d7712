// Help on a real X server, as a learner meets it, on the screens learners
// have: 640 x 480 (smaller than the smallest window, which takes the whole
// screen and whose page scrolls both ways), 800 x 578 (no larger than the
// smallest window: the pane of 130 at the window's foot, the page scrolling
// above it), 1024 x 600 and 1280 x 720 (the window as tall as the screen
// holds, the pane at its foot), 1366 x 768, 1920 x 1080 and 1600 x 1200
// (the window grown by the pane), each with a window manager and without
// one; 800 x 400, too short for a pane, has the small window over the page.
// The window manager draws title bars and borders, sizes a maximised
// window and decides where the keyboard goes, which the offscreen tests
// cannot show. On every page help covers nothing of the page's view: the
// pane lies along the main window's foot, inside it, and what the learner
// needs of the page lies in the view above it or within the page's scroll.
//
// The program is one binary in two roles: run by CTest it starts an X server
// (and the window manager) for each case and runs itself on that display;
// run on the display it opens the real main window and checks help there.

#include "WindowTestEnv.h"
#include "XServerRun.h"

#include "generate/VerbTestData.h"
#include "help/HelpModel.h"
#include "help/HelpPageView.h"
#include "help/HelpPlacement.h"
#include "help/HelpWindows.h"
#include "help/WndHints.h"
#include "help/WndHintsSmall.h"
#include "ui/pages/verbtests/OneAtATime.h"
#include "ui/window/KeptWork.h"
#include "ui/messages/Messages.h"
#include "ui/shell/AppInfo.h"
#include "ui/shell/LearnersWindow.h"
#include "ui/shell/WindowFit.h"
#include "ui/shell/WindowFrame.h"
#include "ui/shell/WindowOnScreen.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <QtGui/qguiapplication_platform.h>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <ostream>
#include <vector>

namespace {

const char* const kScreenVariable = "QUOREL_HELP_ON_X";
const char* const kManagerVariable = "QUOREL_HELP_ON_X_WM";
// The display whose window holds a resizable screen (XServer::StartResizable).
const char* const kHostVariable = "QUOREL_HELP_ON_X_HOST";
// The exit code of a run on a display that stopped short (the nested X
// server kept its old size), and of the test program whose every case was
// skipped: CTest reports it as skipped (SKIP_RETURN_CODE).
constexpr int kSkipped = 77;

// ---- On the display: the real window and help --------------------------

class HelpOnX : public QObject {
    Q_OBJECT
public:
    // Set where a check stopped short because the nested X server kept its
    // old size: the run checked only part, and says so (kSkipped).
    static inline bool stoppedShort = false;

private:
    WindowTestEnv env;
    QSize screen = [] {
        const QStringList wh = qEnvironmentVariable(kScreenVariable).split(QLatin1Char('x'));
        return QSize(wh.value(0).toInt(), wh.value(1).toInt());
    }();
    // The window manager by name (openbox, icewm, fluxbox), or none.
    QString manager = qEnvironmentVariable(kManagerVariable);
    bool managed = !manager.isEmpty();
    // The display whose window holds this resizable screen; empty for a
    // screen of fixed size.
    QString host = qEnvironmentVariable(kHostVariable);
    // True after a learner's move or resize with help open: the window
    // stands where the learner put it, on the screen or not.
    bool learnersPlace = false;
    // Whether the window a restore gives back stands where the learner put
    // it: the window manager restores the window as it was before the
    // maximise, and help places nothing then.
    bool learnersPlaceRestored = false;
    WndMain* w = nullptr;

    bool smallScreen() const { return screen.width() <= 800; }
    bool tallScreen() const { return screen.height() >= 1200; }

    static QRect Area() { return QGuiApplication::primaryScreen()->availableGeometry(); }
    // How long a check waits for the windows to come where they should.
    static int Limit() { return TestTime::Ms(20000); }

    // Whether the main window stands as `was`, read from the X server
    // earlier, or a pixel or two off it: fluxbox maps a window a pixel
    // above where it was asked and puts it right later, and either may have
    // been read.
    bool StandsAsItStood(const QRect& was) const { return LearnersWindow::APixelOrTwoOff(was, StandsAt(w)); }
    static QString Was(const QString& what, const QRect& r)
    {
        return QStringLiteral("%1 %2,%3 %4x%5").arg(what).arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height());
    }

    // What the learner sees of the windows: the main window's place, frame
    // and state, and where each help window stands.
    static QString Look(const QWidget* m)
    {
        const auto rect = [](const QRect& r) {
            return QStringLiteral("%1,%2 %3x%4").arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height());
        };
        const QMargins f = WindowFrame(m);
        QString look = QStringLiteral("%1 [%2 %3 %4 %5] %6")
                           .arg(rect(StandsAt(m)))
                           .arg(f.left())
                           .arg(f.top())
                           .arg(f.right())
                           .arg(f.bottom())
                           .arg(int(m->windowState()));
        if (HintsExist() && wndHints()->isVisible()) look += QStringLiteral(" pane ") + rect(wndHints()->geometry());
        if (SmallHintsShown()) look += QStringLiteral(" small ") + rect(StandsAt(wndHintsSmall()));
        return look;
    }

    // Waits for the window manager and the program to finish answering each
    // other: until help has no placement pending and nothing the learner
    // sees has moved for a while (a window manager's answers come
    // unannounced, so standing still is the only sign that they are all
    // in). Whether it came within the limit.
    bool StandStill(int limitMs = 10000)
    {
        QString last;
        QElapsedTimer still;
        still.start();
        return TestTime::WaitFor(
            [&] {
                const QString now = w ? Look(w) : QString();
                if (now != last) {
                    last = now;
                    still.restart();
                    return false;
                }
                return still.elapsed() >= TestTime::Ms(400);
            },
            limitMs);
    }

    // Gives the resizable screen a new size; false where the nested X
    // server would not take it. It takes the new size from its window on
    // the hidden server when a client next asks for the screen's outputs
    // (as xrandr does), and tells its clients then. Where the asking comes
    // before it has seen its window's new size, it sets the window back to
    // the old size; so it is asked only once the hidden server has the
    // window at the new size, and the change is made again where it got
    // lost. On a busy machine it sets the window back again and again: the
    // change is made anew each second, which lands it where a long wait on
    // one change mostly does not.
    bool changeScreen(const QSize& size) const
    {
        const QByteArray current = QStringLiteral("current %1 x %2,").arg(size.width()).arg(size.height()).toLatin1();
        for (int attempt = 0; attempt < 20; ++attempt) {
            if (!XServer::ResizeScreen(host, size.width(), size.height())) return false;
            if (!TestTime::WaitFor([&] { return XServer::ScreenWindowSize(host) == size; }, 1000)) {
                qInfo("%s: the screen's window not yet %dx%d", qPrintable(caseName()), size.width(), size.height());
                continue;
            }
            QProcess query;
            query.start(QStringLiteral("xrandr"), {QStringLiteral("-q")});
            query.waitForFinished(TestTime::Ms(10000));
            const QByteArray said = query.readAll();
            if (!said.contains(current)) {
                qInfo("%s: the screen not yet %dx%d: %s", qPrintable(caseName()), size.width(), size.height(),
                      said.left(said.indexOf('\n')).constData());
                continue;
            }
            return true;
        }
        return false;
    }

    // The nested X server's outputs as xrandr lists them; asking for them
    // is also what has that server take in a change and tell its clients.
    // The program answers the X server meanwhile, as it would any client's
    // change: the nested server may turn the output on again as it answers.
    static QByteArray Outputs()
    {
        QProcess query;
        query.start(QStringLiteral("xrandr"), {QStringLiteral("-q")});
        TestTime::WaitFor([&] { return query.state() == QProcess::NotRunning; }, 10000);
        return query.readAll();
    }

    // Turns the nested X server's output off, as a monitor unplugged, which
    // the program sees as its screen replaced by another; the next
    // changeScreen turns it on again at the new size.
    static bool monitorOff()
    {
        QByteArray output;
        for (const QByteArray& line : Outputs().split('\n'))
            if (line.contains(" connected")) {
                output = line.left(line.indexOf(' '));
                break;
            }
        if (output.isEmpty()) return false;
        QProcess off;
        off.start(QStringLiteral("xrandr"), {QStringLiteral("--output"), QString::fromLatin1(output), QStringLiteral("--off")});
        const bool done = off.waitForFinished(TestTime::Ms(10000)) && off.exitStatus() == QProcess::NormalExit && off.exitCode() == 0;
        Outputs();
        return done;
    }

    // The program started with its window saved at the given place and
    // size, as a fresh process starts it; `more` sets other settings.
    WndMain* start(int left, int top, int width, int height, const std::function<void()>& more = {})
    {
        env.setUp();
        Preferences::SetScreenAreaSource({}); // the X server's own screen
        env.screen = Area();
        env.writeSettings(false, left, top, width, height, [&] {
            Preferences::TenseGroups = {true, false, false, false};
            for (int t : {0, 1, 2}) Preferences::Tenses[std::size_t(t)] = true;
            if (more) more();
        });
        DestroyMainWindow();
        WindowTestEnv::FreshProcess();
        ControlsReady::DeferHiddenPages(true);
        w = wndMain();
        ControlsReady::DeferHiddenPages(false);
        w->show();
        if (!QTest::qWaitForWindowExposed(w, Limit())) return nullptr;
        ControlsReady::Ensure();
        StartupBuild::Ensure();
        StandStill();
        return w;
    }

    // The window a first run gives this screen, centred: the largest of the
    // three sizes the screen holds.
    WndMain* startAsAFirstRun(const std::function<void()>& more = {})
    {
        const QSize size = screen.height() >= 700 && screen.width() >= 1000 ? QSize(1000, 678)
            : screen.height() >= 650 && screen.width() >= 900               ? QSize(900, 628)
                                                                            : QSize(800, 578);
        return start((screen.width() - size.width()) / 2, (screen.height() - size.height()) / 2, size.width(),
                     size.height(), more);
    }

    // The changing screen given `size`, the program told of it and the
    // windows standing still; false where the nested X server kept its old
    // size (`shortened`) or the program never saw the new one (`broken`).
    bool screenChangedTo(const QSize& size, bool& shortened, QStringList& broken)
    {
        if (!changeScreen(size)) {
            shortened = true;
            return false;
        }
        if (!TestTime::WaitFor([&] { return QGuiApplication::primaryScreen()->geometry().size() == size; }, Limit())) {
            broken << QStringLiteral("%1x%2: the program never saw the new size").arg(size.width()).arg(size.height());
            return false;
        }
        StandStill();
        return true;
    }

    // The message box that opened, once it shows (framed where a window
    // manager runs); one never shown whole is closed, so that the question
    // returns, and null.
    QWidget* TheBoxShown() const
    {
        QWidget* box = nullptr;
        TestTime::WaitFor(
            [&] {
                box = QApplication::activeModalWidget();
                return box && box->isVisible() && !WindowFrame(box).isNull() == managed;
            },
            Limit());
        if (box && box->isVisible()) return box;
        if (box) box->close();
        return nullptr;
    }

    void click(QWidget* c)
    {
        QTest::mouseClick(c, Qt::LeftButton, Qt::NoModifier, QPoint(c->width() / 2, c->height() / 2));
        StandStill();
    }

    static bool Shows(HintsWindow* h, int index)
    {
        HelpModel::PageModel m;
        m.ThisHintsIdx = index;
        HelpModel::GetHintText(m);
        return h->edHead->text() == m.ThisCaption && h->edHints->toPlainText() == HelpModel::HintsText(m);
    }

    static HintsWindow* Shown()
    {
        if (SmallHintsShown()) return wndHintsSmall();
        return HintsExist() && wndHints()->isVisible() ? wndHints() : nullptr;
    }

    QString caseName() const
    {
        return QStringLiteral("%1x%2-%3%4")
            .arg(screen.width())
            .arg(screen.height())
            .arg(managed ? manager : QStringLiteral("bare"))
            .arg(host.isEmpty() ? QString() : QStringLiteral("-resizable"));
    }

    // The whole screen as the learner sees it, frames included.
    void shot(const QString& name)
    {
        StandStill();
        WindowTestEnv::SaveShot(QGuiApplication::primaryScreen()->grabWindow(0),
                                QStringLiteral("help-x-%1-%2").arg(caseName(), name));
    }

    // A window's outer rectangle as the X server has it, frame included
    // (the widget's own record of its frame may lag behind).
    static QRect Outer(const QWidget* window) { return StandsAt(window).marginsAdded(WindowFrame(window)); }
    // The docked pane within the main window (the window's own
    // coordinates); null where it is not shown.
    static QRect PaneIn()
    {
        return HintsExist() && wndHints()->isVisible() ? wndHints()->geometry() : QRect();
    }
    // A part of the main window (in its own coordinates) where the X server
    // has the window.
    QRect OnX(const QRect& inWindow) const { return inWindow.translated(StandsAt(w).topLeft()); }
    // A control of the page in the main window's own coordinates.
    QRect InWindow(const QWidget* c) const { return QRect(c->mapTo(w, QPoint(0, 0)), c->size()); }
    // A rectangle on the screen as the program's widgets place it, in the
    // main window's own coordinates.
    QRect FromScreen(const QRect& r) const { return r.translated(-w->mapToGlobal(QPoint(0, 0))); }
    // The page's view above the pane in the main window's own coordinates:
    // below the top bar, above the pane, clear of the page's scroll bars.
    QRect ViewAbove() const
    {
        int bottom = PaneIn().isNull() ? w->height() : PaneIn().top();
        int right = w->width();
        const auto* down = w->findChild<QScrollBar*>(QStringLiteral("PageScrollBar"));
        const auto* across = w->findChild<QScrollBar*>(QStringLiteral("PageScrollBarX"));
        if (down && down->isVisible()) right = std::min(right, down->x());
        if (across && across->isVisible()) bottom = std::min(bottom, across->y());
        return QRect(QPoint(0, 60), QPoint(right - 1, bottom - 1));
    }

    // Moves the main window's frame to `at`, as the learner drags it: its
    // content put below the frame the X server has. (QWidget::move goes by
    // the widget's own record of the frame, which stays empty where the
    // window manager framed the window without moving its content: the
    // window would land a title bar higher.)
    void moveFrame(const QPoint& at)
    {
        const QMargins f = WindowFrame(w);
        PutAt(w, QRect(at + QPoint(f.left(), f.top()), w->size()));
    }

    // A window within the available area, frame and all; one as wide as
    // the area may have its side borders past its edges, and a maximised one
    // its frame (the window manager's to place: IceWM keeps its borders
    // past the edges), so its page alone is judged.
    static QString OffTheScreen(const QWidget* window)
    {
        const QRect area = Area();
        QRect frame = Outer(window);
        if (frame.width() > area.width() && window->width() <= area.width()) {
            frame.setLeft(StandsAt(window).left());
            frame.setRight(StandsAt(window).right());
        }
        if (window->windowState() & Qt::WindowMaximized)
            frame = StandsAt(window);
        const QString where = QStringLiteral("%1: frame %2,%3 %4x%5, page %6..%7 on %8x%9")
                                  .arg(window->windowTitle())
                                  .arg(frame.left())
                                  .arg(frame.top())
                                  .arg(frame.width())
                                  .arg(frame.height())
                                  .arg(StandsAt(window).top())
                                  .arg(StandsAt(window).bottom())
                                  .arg(area.width())
                                  .arg(area.height());
        if (!area.contains(frame)) return where;
        return QString();
    }

    // What help hides that the learner needs, on the page shown: where the
    // pane is docked, a pane elsewhere than along the main window's foot, a
    // view above it shorter than 200 pixels, the learner's work (the box
    // with the keyboard, a selected word) out of that view where it fits
    // in it, and a main button of the page neither in it nor within the
    // page's scroll; a main button where the small window is open. Empty
    // when nothing.
    QString hidden() const
    {
        const auto where = [](const QRect& r) {
            return QStringLiteral("%1,%2 %3x%4").arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height());
        };
        if (SmallHintsShown()) {
            WndHintsSmall* small = wndHintsSmall();
            if (HelpPlacement::CoversAMainButton(StandsAt(small), WindowFrame(small), HelpPageView::Of(*w)))
                return QStringLiteral("screen %1: the small window at %2 covers a main button")
                    .arg(w->ThisScreen)
                    .arg(where(Outer(small)));
            return QString();
        }
        const QRect pane = PaneIn();
        if (pane != QRect(0, w->height() - pane.height(), w->width(), pane.height()))
            return QStringLiteral("screen %1: the pane at %2 is not along the foot of the window, %3x%4")
                .arg(w->ThisScreen)
                .arg(where(pane))
                .arg(w->width())
                .arg(w->height());
        const QRect view = ViewAbove();
        if (view.height() < 200 && !learnersPlace)
            return QStringLiteral("screen %1: a view of %2 above the pane").arg(w->ThisScreen).arg(where(view));
        // Up and down only: a page narrower than the window scrolls across.
        const auto* down = w->findChild<QScrollBar*>(QStringLiteral("PageScrollBar"));
        const int up = down && down->isVisible() ? down->value() : 0;
        const int on = down && down->isVisible() ? down->maximum() - down->value() : 0;
        const HelpPlacement::PageView page = HelpPageView::Of(*w);
        for (const QRect& g : page.work) {
            const QRect k = FromScreen(g);
            if (k.height() <= view.height() && (k.top() < view.top() || k.bottom() > view.bottom()))
                return QStringLiteral("screen %1: the work at %2 out of the view %3 above the pane")
                    .arg(w->ThisScreen)
                    .arg(where(k), where(view));
        }
        for (const QRect& g : page.keep) {
            const QRect k = FromScreen(g);
            if (k.top() < view.top() - up || k.bottom() > view.bottom() + on)
                return QStringLiteral("screen %1: the main button at %2 beyond the view %3 and its scroll (%4 up, %5 on)")
                    .arg(w->ThisScreen)
                    .arg(where(k), where(view))
                    .arg(up)
                    .arg(on);
        }
        return QString();
    }

    // A practice started from the setup page of an area (top-bar button)
    // with its test, puzzle or game `kind`.
    void startPractice(int area, int kind)
    {
        click(w->TopBtn(area));
        if (area == 1 && !w->vt0cbLV(0)->Value()) click(w->vt0cbLV(0));
        click(area == 3 ? w->vt0rbXWord(kind) : w->vt0rbTest(kind));
        click(w->vt0bnStart);
    }

    // Every screen that has a help page, reached as a learner reaches it,
    // with help open: the screen each step should show and the step.
    void walkEveryPage(const std::function<void(int screen)>& atEach)
    {
        struct Step {
            int screen;
            std::function<void()> go;
        };
        const Step steps[] = {
            {Screen::VerbTestSetup, [&] { click(w->TopBtn(0)); }},
            {Screen::VerbTestOne, [&] { startPractice(0, 0); }},
            {Screen::VerbTestGrid, [&] { startPractice(0, 1); }},
            {Screen::LinkedSetup, [&] { click(w->TopBtn(1)); }},
            {Screen::LinkedOne, [&] { startPractice(1, 0); }},
            {Screen::LinkedGrid, [&] { startPractice(1, 1); }},
            {Screen::Conjugation, [&] { click(w->TopBtn(2)); }},
            {Screen::PrintSelection, [&] { click(w->cn0bnPrint); }},
            {Screen::CrosswordSetup, [&] { click(w->TopBtn(3)); }},
            {Screen::FreeCrossword, [&] { startPractice(3, 0); }},
            {Screen::StandardCrossword, [&] { startPractice(3, 1); }},
            {Screen::WordSearch, [&] { startPractice(3, 2); }},
            {Screen::WordGameSetup, [&] { click(w->TopBtn(4)); }},
            {Screen::ScrambledWords, [&] { startPractice(4, 0); }},
            {Screen::MatchWords, [&] { startPractice(4, 1); }},
            {Screen::CodeWords, [&] { startPractice(4, 2); }},
            {Screen::SelectLetters, [&] { startPractice(4, 3); }},
            {Screen::CustomLists, [&] { click(w->TopBtn(5)); }},
            {Screen::ListEditor, [&] { click(w->cl0bnTop(0)); }},
            {Screen::Options, [&] { click(w->TopBtn(6)); }},
            {Screen::VerbSearch, [&] { click(w->op0bnSearch); }},
        };
        for (const Step& s : steps) {
            s.go();
            QVERIFY2(w->ThisScreen == s.screen, qPrintable(QStringLiteral("screen %1 for %2: %3").arg(w->ThisScreen).arg(s.screen).arg(env.messages.join(QLatin1Char('|')))));
            atEach(s.screen);
        }
    }

    // What breaks the placement rule once the windows stand still, with help
    // open; empty when nothing. The pane covers nothing of the main window (frame
    // included) and both lie on the screen; the small window covers none of
    // the page's main buttons, nor the box being typed into on a test page,
    // nor what the learner works on (the question and the answer's row, a
    // puzzle's selected word), which the page shows whole; a window smaller
    // than the smallest shows the scroll bar that reaches the rest of its
    // page.
    QString ruleBroken() const
    {
        // With help closed the learner may drag the window where they like.
        if (!Shown()) return QString();
        QString broken = learnersPlace ? QString() : OffTheScreen(w);
        if (broken.isEmpty()) broken = hidden();
        if (broken.isEmpty() && SmallHintsShown()) {
            // The box with the keyboard, on a test page or the grid.
            const QWidget* box = w->focusWidget();
            const bool typed = w->ThisScreen == Screen::VerbTestOne || w->ThisScreen == Screen::LinkedOne
                || w->ThisScreen == Screen::VerbTestGrid || w->ThisScreen == Screen::LinkedGrid;
            if (typed && box && qobject_cast<const QLineEdit*>(box)
                && Outer(wndHintsSmall()).intersects(QRect(box->mapToGlobal(QPoint(0, 0)), box->size())))
                broken = QStringLiteral("the small window covers the answer box");
        }
        if (broken.isEmpty() && SmallHintsShown()) {
            const HelpPlacement::PageView page = HelpPageView::Of(*w);
            for (const QRect& k : page.work) {
                if (Outer(wndHintsSmall()).intersects(k))
                    broken = QStringLiteral("the small window covers the work at %1,%2").arg(k.left()).arg(k.top());
                else if (!page.view.contains(k))
                    broken = QStringLiteral("the work at %1,%2 lies out of the page's view").arg(k.left()).arg(k.top());
            }
        }
        // The small window's frame all within the work area.
        if (broken.isEmpty() && SmallHintsShown() && !Area().contains(Outer(wndHintsSmall())))
            broken = QStringLiteral("the small window's frame runs off the screen");
        const bool shorter = w->height() < 578;
        const bool narrower = w->width() < 800;
        const auto* down = w->findChild<QScrollBar*>(QStringLiteral("PageScrollBar"));
        const auto* across = w->findChild<QScrollBar*>(QStringLiteral("PageScrollBarX"));
        if (broken.isEmpty() && shorter && !(down && down->isVisible())) broken = QStringLiteral("no scroll bar down");
        if (broken.isEmpty() && narrower && !(across && across->isVisible()))
            broken = QStringLiteral("no scroll bar across");
        return broken.isEmpty() ? broken : broken + QStringLiteral(" (") + Look(w) + QLatin1Char(')');
    }

    // The window manager's own maximise and restore, as its title bar's
    // button asks for them: the program hears of them only from the window
    // manager.
    static void WindowManagerMaximises(const QWidget* m, bool on)
    {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t* c = x11->connection();
        const auto atom = [c](const char* name) {
            xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
            const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
            std::free(r);
            return a;
        };
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        xcb_client_message_event_t ev{};
        ev.response_type = XCB_CLIENT_MESSAGE;
        ev.format = 32;
        ev.window = xcb_window_t(m->windowHandle()->winId());
        ev.type = atom("_NET_WM_STATE");
        ev.data.data32[0] = on ? 1u : 0u; // add, remove
        ev.data.data32[1] = atom("_NET_WM_STATE_MAXIMIZED_VERT");
        ev.data.data32[2] = atom("_NET_WM_STATE_MAXIMIZED_HORZ");
        ev.data.data32[3] = 2; // the user's, through the window manager
        xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&ev));
        xcb_flush(c);
    }

    // A learner's act; `x` and `y` are where a move puts the window's frame
    // or the size a resize gives it, the top-bar button a page change
    // presses, or up (1) or down (0) for the text size.
    enum class Act {
        Help,
        Close,
        Maximise,
        Unmaximise,
        Move,
        Resize,
        Page,
        TextSize
    };
    struct Step {
        Act act;
        int x = 0;
        int y = 0;
    };

    static QString Name(const Step& s)
    {
        const char* names[] = {"help", "close", "maximise", "unmaximise", "move", "resize", "page", "text size"};
        return QStringLiteral("%1 %2 %3").arg(QLatin1String(names[int(s.act)])).arg(s.x).arg(s.y);
    }

    // Does a step, waiting only as far as it says: `still` waits for the
    // windows to stand still afterwards; without it the next step follows
    // at once, as a learner's quick drag does.
    void act(const Step& s, bool still = true)
    {
        if (s.act == Act::Move || s.act == Act::Resize) learnersPlace = Shown() != nullptr;
        if (s.act == Act::Maximise && !Maximised(w)) learnersPlaceRestored = learnersPlace;
        if (s.act == Act::Unmaximise && Maximised(w)) learnersPlace = learnersPlaceRestored && Shown();
        if (s.act == Act::Help || s.act == Act::Close || s.act == Act::Maximise) learnersPlace = false;
        switch (s.act) {
        case Act::Help: click(w->TopBtn(8)); break;
        case Act::Close:
            if (HintsWindow* h = Shown()) click(h->bnClose);
            break;
        // Maximised as the program asks for it, which knows the state at
        // once; restored as the title bar's button asks the window manager,
        // which gives back the window from before the maximise.
        case Act::Maximise: w->showMaximized(); break;
        case Act::Unmaximise: WindowManagerMaximises(w, false); break;
        case Act::Move: moveFrame({s.x, s.y}); break;
        case Act::Resize: w->resize(s.x, s.y); break;
        case Act::Page: click(w->TopBtn(s.x)); break;
        case Act::TextSize:
            if (w->ThisScreen != Screen::CustomLists) click(w->TopBtn(5));
            click(s.x ? w->Spinner(3)->UpButton() : w->Spinner(3)->DownButton());
            break;
        }
        if (still) QVERIFY2(StandStill(), qPrintable(QStringLiteral("still moving after %1: %2").arg(Name(s), Look(w))));
        else QCoreApplication::processEvents();
    }

    // Does the steps, checking the rule once the windows stand still after
    // each; `trace` names the sequence in a failure.
    void run(const std::vector<Step>& steps, const QString& trace)
    {
        QString done;
        for (const Step& s : steps) {
            done += Name(s) + QStringLiteral("; ");
            const bool helpWasOpen = Shown() != nullptr;
            act(s);
            if (QTest::currentTestFailed()) return;
            // Closing help keeps the window on the screen, whatever the
            // learner did. A window manager's answer may come after the
            // windows have stood still a while: the rule holds once it has.
            QString broken;
            TestTime::WaitFor([&] {
                broken = ruleBroken();
                if (broken.isEmpty() && s.act == Act::Close && helpWasOpen && !(w->windowState() & Qt::WindowMaximized))
                    broken = OffTheScreen(w);
                return broken.isEmpty();
            },
                              Limit());
            QVERIFY2(broken.isEmpty(), qPrintable(QStringLiteral("%1 after %2: %3").arg(trace, done, broken)));
        }
    }

    // Where the X server stacks a shown window among the screen's
    // top-level windows (its window manager's frame where it has one),
    // counted from the bottom; -1 where the window is not on the screen.
    static int Stacked(const QWidget* window)
    {
        if (!window || !window->isVisible() || !window->windowHandle()) return -1;
        xcb_connection_t* c = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
        const auto reply = [](auto* r) { return std::unique_ptr<std::remove_pointer_t<decltype(r)>, decltype(&std::free)>(r, &std::free); };
        xcb_window_t id = xcb_window_t(window->windowHandle()->winId());
        auto attrs = reply(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr));
        if (!attrs || attrs->map_state != XCB_MAP_STATE_VIEWABLE) return -1;
        // Up to the root's child that holds it.
        for (;;) {
            auto tree = reply(xcb_query_tree_reply(c, xcb_query_tree(c, id), nullptr));
            if (!tree) return -1;
            if (tree->parent == tree->root) {
                auto top = reply(xcb_query_tree_reply(c, xcb_query_tree(c, tree->root), nullptr));
                const xcb_window_t* children = xcb_query_tree_children(top.get());
                for (int i = 0; i < xcb_query_tree_children_length(top.get()); ++i)
                    if (children[i] == id) return i;
                return -1;
            }
            id = tree->parent;
        }
    }

    // The one-at-a-time test's buttons and its answer box that lie outside
    // the view above the pane, or off the screen, judged by where the X
    // server has the window. Empty when none.
    QString testControlsOutOfView() const
    {
        const QRect view = OnX(ViewAbove());
        QStringList out;
        const auto judge = [&](const QWidget* c, const QString& name) {
            const QRect r = OnX(InWindow(c));
            if (!c->isVisible() || !view.contains(r) || !Area().contains(r))
                out << QStringLiteral("%1 at %2,%3 %4x%5").arg(name).arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height());
        };
        for (int i = 2; i <= 7; ++i) judge(w->vt1bn(i), w->vt1bn(i)->text());
        judge(w->vtEdit(TextBox::Answer), QStringLiteral("the answer box"));
        if (out.isEmpty()) return QString();
        return QStringLiteral("out of the view %1,%2 %3x%4: %5 (%6)")
            .arg(view.left())
            .arg(view.top())
            .arg(view.width())
            .arg(view.height())
            .arg(out.join(QStringLiteral(", ")), Look(w));
    }

private slots:
    void init()
    {
        learnersPlace = false;
        learnersPlaceRestored = false;
        const QByteArray test(QTest::currentTestFunction());
        // The resizable screen shows only its changes, which need it.
        const bool changing = test == "helpFollowsAChangingScreen" || test == "helpFollowsAReplacedMonitor"
            || test == "closingAfterAScreenChangeGivesBackTheLearnersWindow"
            || test == "aMessageBoxStaysOnAChangingScreen" || test == "theSmallWindowStandsUnderAnOpenMessageBox"
            || test == "aWindowOnTheScreenStaysThroughAScreenChange";
        if (!host.isEmpty() && !changing) QSKIP("the screens of fixed size show it");
        if (host.isEmpty() && changing) QSKIP("a resizable screen shows it");
        // Each check on the changing screen starts at 1920 x 1080, where the
        // last may have left it smaller (a nested X server that kept a size).
        const QSize full(1920, 1080);
        if (changing && QGuiApplication::primaryScreen()->geometry().size() != full
            && (!changeScreen(full)
                || !TestTime::WaitFor([&] { return QGuiApplication::primaryScreen()->geometry().size() == full; },
                                      Limit()))) {
            stoppedShort = true;
            QSKIP("the nested X server kept its old size for 1920x1080");
        }
        // The screen too short for the pane has tests of its own.
        if (screen == QSize(800, 400) && test != "theSmallWindowLeavesTheWorkVisible"
            && test != "theSmallWindowFollowsTheLearnersScroll")
            QSKIP("the small window's screen shows only what the small window does");
    }
    void cleanup()
    {
        if (!host.isEmpty()) XServer::ResizeScreen(host, 1920, 1080);
        env.tearDown();
    }

    // Every page with help open: help shows the page and covers nothing the
    // learner needs; closing gives the window back its size and place. At
    // 800 x 578 with text 14 and vosotros shown; at 1920 x 1080 with the
    // largest text in a window that holds it.
    void helpCoversNothingOnEveryPage()
    {
        const bool largest = screen == QSize(1920, 1080);
        const auto settings = [largest] {
            Preferences::NoShowVOS = false;
            Preferences::MainFont = largest ? 22 : 14;
        };
        QVERIFY(largest ? start(40, 40, 1800, 850, settings) : startAsAFirstRun(settings));
        if (managed) QTRY_VERIFY_WITH_TIMEOUT(!WindowFrame(w).isNull(), Limit());
        // The window as the start leaves it: kept on the screen, however
        // late the window manager's frame comes on a busy machine.
        QTRY_VERIFY2_WITH_TIMEOUT(OffTheScreen(w).isEmpty(), qPrintable(OffTheScreen(w)), Limit());
        StandStill();
        const QRect before = StandsAt(w);
        click(w->TopBtn(8));
        HintsWindow* h = Shown();
        QVERIFY(h);
        QVERIFY(QTest::qWaitForWindowExposed(h, Limit()));
        QVERIFY(h == wndHints());
        if (largest) QCOMPARE(Preferences::MainFont, 22);
        QTRY_VERIFY2_WITH_TIMEOUT(hidden().isEmpty(), qPrintable(hidden()), Limit());
        QTRY_VERIFY2_WITH_TIMEOUT(OffTheScreen(w).isEmpty(), qPrintable(OffTheScreen(w)), Limit());
        walkEveryPage([&](int page) {
            QTRY_VERIFY2_WITH_TIMEOUT(hidden().isEmpty(), qPrintable(hidden()), Limit());
            QVERIFY(Shown() == h);
            h->Event_Activate(); // the page of the screen, also in the small window
            QVERIFY2(Shows(h, page == Screen::StandardCrossword ? Screen::FreeCrossword : page),
                     qPrintable(h->edHead->text()));
            shot(QStringLiteral("page%1").arg(page, 2, 10, QLatin1Char('0')));
        });
        click(h->bnClose);
        QVERIFY(!Shown());
        QTRY_COMPARE_WITH_TIMEOUT(StandsAt(w).size(), before.size(), Limit());
        // Where it stood, or a pixel or two off: fluxbox maps a window a
        // pixel above where it was asked and puts it right later, and the
        // window may have been read before that.
        QTRY_VERIFY2_WITH_TIMEOUT(StandsAsItStood(before), qPrintable(Was(QStringLiteral("before"), before) + QStringLiteral("; ") + Look(w)),
                                  Limit());
    }

    void windowsStayOnTheScreen()
    {
        if (screen != QSize(1024, 600) && screen != QSize(640, 480) && !tallScreen())
            QSKIP("the short, small and tall screens show it");
        // Saved taller than the screen holds with a title bar.
        QVERIFY(start(100, 0, tallScreen() ? 1000 : 800, tallScreen() ? 1190 : 600));
        if (managed) QTRY_VERIFY_WITH_TIMEOUT(!WindowFrame(w).isNull(), Limit());
        QTRY_VERIFY2_WITH_TIMEOUT(OffTheScreen(w).isEmpty(), qPrintable(OffTheScreen(w)), Limit());
        // As tall as the screen holds with the frame, or the smallest window
        // where the screen holds it; across, no wider than the screen.
        const QMargins frame = WindowFrame(w);
        const int margins = managed ? frame.top() + frame.bottom() : 22;
        const int least = std::min(578, Area().height() - frame.top() - frame.bottom());
        QTRY_COMPARE_WITH_TIMEOUT(w->height(), std::max(least, std::min(tallScreen() ? 1190 : 600, Area().height() - margins)), Limit());
        QCOMPARE(w->width(), std::min(w->width(), Area().width()));
        shot(QStringLiteral("start"));

        click(w->TopBtn(8));
        HintsWindow* h = Shown();
        QVERIFY(h);
        QVERIFY(h == wndHints());
        QTRY_VERIFY_WITH_TIMEOUT(h->isVisible(), Limit());
        QTRY_VERIFY2_WITH_TIMEOUT(OffTheScreen(w).isEmpty(), qPrintable(OffTheScreen(w)), Limit());
        // The text field ends inside the help window: its last line shows.
        QVERIFY(h->edHints->geometry().bottom() < h->height());
        QTRY_VERIFY2_WITH_TIMEOUT(hidden().isEmpty(), qPrintable(hidden()), Limit());
        shot(QStringLiteral("help"));
    }

    // On a screen no larger than the window the page scrolls under the top
    // bar, the pane under the window made shorter: "Start the test" scrolled
    // to is what the pointer finds at its middle, and a click there starts
    // the test, whose answer box shows with the keyboard in it.
    void scrolledPageLeavesStartTheTestReachable()
    {
        if (!smallScreen()) QSKIP("the window keeps its page whole where the screen has room");
        QVERIFY(startAsAFirstRun([] { Preferences::NoShowVOS = false; }));
        if (managed) QTRY_VERIFY_WITH_TIMEOUT(!WindowFrame(w).isNull(), Limit());
        const QRect before = StandsAt(w);
        for (int t : {0, 1, 2})
            if (!w->vt0cbTense(t)->Value()) click(w->vt0cbTense(t));
        click(w->vt0rbTest(0));
        click(w->TopBtn(8));
        WndHints* pane = wndHints();
        QTRY_VERIFY_WITH_TIMEOUT(pane->isVisible(), Limit());
        QTRY_VERIFY2_WITH_TIMEOUT(hidden().isEmpty(), qPrintable(hidden()), Limit());
        QVERIFY(w->height() - PaneIn().height() < 578);
        auto* bar = w->findChild<QScrollBar*>(QStringLiteral("PageScrollBar"));
        QVERIFY(bar && bar->isVisible());
        bar->setValue(bar->maximum());
        // Narrower than the smallest window, the page scrolls sideways too.
        auto* across = w->findChild<QScrollBar*>(QStringLiteral("PageScrollBarX"));
        QCOMPARE(across && across->isVisible(), screen.width() < 800);
        if (across && across->isVisible()) across->setValue(across->maximum());
        StandStill();
        const QPoint middle = w->vt0bnStart->mapToGlobal(w->vt0bnStart->rect().center());
        QVERIFY(!OnX(PaneIn()).contains(StandsAt(w).topLeft() + w->mapFromGlobal(middle)));
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::widgetAt(middle), static_cast<QWidget*>(w->vt0bnStart), Limit());
        shot(QStringLiteral("start-scrolled-to"));
        click(w->vt0bnStart);
        QCOMPARE(w->ThisScreen, Screen::VerbTestOne);
        QWidget* answer = w->vtEdit(20);
        QTRY_COMPARE_WITH_TIMEOUT(w->focusWidget(), answer, Limit()); // the window's own, active or not
        const QRect box(answer->mapToGlobal(QPoint(0, 0)), answer->size());
        QVERIFY2(ViewAbove().contains(FromScreen(box)), qPrintable(Look(w)));
        shot(QStringLiteral("question"));
        click(pane->bnClose);
        QTRY_VERIFY2_WITH_TIMEOUT(StandsAsItStood(before), qPrintable(Was(QStringLiteral("before"), before) + QStringLiteral("; ") + Look(w)),
                                  Limit());
        // Still scrolled where the screen is smaller than the smallest window.
        QCOMPARE(bar->isVisible(), w->height() < 578);
    }

    // A window manager started when the window is already on the screen
    // frames it where it stands; the window is placed again, frame and all,
    // once it stands still: made shorter where the screen holds it with the
    // frame only so (the netbook screen, and the screens the window fills),
    // its page scrolling to "Start the test"; left as it was where the
    // screen has room for the frame.
    void windowManagerTakingOverKeepsTheWindowOnTheScreen()
    {
        if (managed) QSKIP("a window manager runs from the start");
        const bool room = screen == QSize(1280, 720);
        if (screen != QSize(1024, 600) && !smallScreen() && !room)
            QSKIP("the netbook screen, the small screens and one with room show it");
        if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty()) QSKIP("no window manager installed");
        // 800 x 578 fits the netbook screen below the margin, and not below a
        // title bar; the small screens give the window all of themselves.
        QVERIFY(smallScreen() ? startAsAFirstRun() : start(112, room ? 60 : 22, 800, 578));
        QVERIFY(WindowFrame(w).isNull());
        const QRect before = StandsAt(w);
        if (smallScreen()) QCOMPARE(before, Area());
        else QCOMPARE(before, QRect(112, room ? 60 : 22, 800, 578));
        shot(QStringLiteral("before-takeover"));
        QProcess manager;
        manager.setStandardOutputFile(QProcess::nullDevice());
        manager.setStandardErrorFile(QProcess::nullDevice());
        manager.start(QStringLiteral("openbox"), {});
        QVERIFY(manager.waitForStarted(TestTime::Ms(5000)));
        const auto stop = qScopeGuard([&] {
            manager.terminate();
            manager.waitForFinished(TestTime::Ms(3000));
        });
        QTRY_VERIFY_WITH_TIMEOUT(!WindowFrame(w).isNull(), TestTime::Ms(10000));
        // The frame the X server reports, once the window stands still.
        QVERIFY(StandStill());
        shot(QStringLiteral("taken-over"));
        QVERIFY2(OffTheScreen(w).isEmpty(), qPrintable(OffTheScreen(w)));
        if (room) {
            QVERIFY2(StandsAsItStood(before), qPrintable(Was(QStringLiteral("before"), before) + QStringLiteral("; ") + Look(w)));
            return;
        }
        QVERIFY2(w->height() < 578, qPrintable(Look(w)));
        // The rest of the page is reached by scrolling, down and, narrower
        // than the smallest window, across.
        auto* down = w->findChild<QScrollBar*>(QStringLiteral("PageScrollBar"));
        auto* across = w->findChild<QScrollBar*>(QStringLiteral("PageScrollBarX"));
        QVERIFY(down && down->isVisible());
        QCOMPARE(across && across->isVisible(), w->width() < 800);
        QCOMPARE(w->ThisScreen, Screen::VerbTestSetup);
        down->setValue(down->maximum());
        if (across && across->isVisible()) across->setValue(across->maximum());
        StandStill();
        const QRect view(w->mapToGlobal(QPoint(0, 0)),
                         QSize(down->x(), across && across->isVisible() ? across->y() : w->height()));
        const QRect startButton(w->vt0bnStart->mapToGlobal(QPoint(0, 0)), w->vt0bnStart->size());
        QVERIFY2(view.contains(startButton), qPrintable(Look(w)));
        shot(QStringLiteral("taken-over-scrolled"));
    }

    // Whatever the order of the learner's acts and of the window manager's
    // answers, once the windows stand still the pane lies along the main
    // window's foot, the work in the view above it and the main buttons
    // within the page's scroll, the window on the screen where help put it;
    // closing help gives back the learner's window (the one help opened on
    // where the window stands as help made it, the window less the pane
    // where the learner resized it), maximised or not, and the smallest
    // size the window had before.
    void anySequenceKeepsTheRule()
    {
        if (screen == QSize(1600, 1200) || screen == QSize(1280, 720)) QSKIP("the other screens show it");
        QVERIFY(startAsAFirstRun([] { Preferences::NoShowVOS = false; }));
        if (managed) QTRY_VERIFY_WITH_TIMEOUT(!WindowFrame(w).isNull(), Limit());
        QVERIFY(StandStill());
        const QRect area = Area();
        const QSize least = w->minimumSize();

        // Maximised with help open: it stays maximised, the pane at its
        // foot; the learner's restore gives back the window from before the
        // maximise, three times over. Closing then gives back the learner's
        // window.
        if (managed) {
            const QRect before = StandsAt(w);
            run({{Act::Help}}, QStringLiteral("opened"));
            if (QTest::currentTestFailed()) return;
            const QRect helps = StandsAt(w);
            for (int round = 0; round < 3; ++round) {
                run({{Act::Maximise}}, QStringLiteral("maximised, round %1").arg(round));
                if (QTest::currentTestFailed()) return;
                QTRY_VERIFY_WITH_TIMEOUT(wndHints()->isVisible() && Maximised(w), Limit());
                run({{Act::Unmaximise}}, QStringLiteral("restored, round %1").arg(round));
                if (QTest::currentTestFailed()) return;
                QTRY_VERIFY_WITH_TIMEOUT(HintsExist() && wndHints()->isVisible(), Limit());
                QTRY_VERIFY2_WITH_TIMEOUT(StandsAsItStood(helps), qPrintable(Was(QStringLiteral("help made it"), helps) + QStringLiteral("; ") + Look(w)),
                                          Limit());
            }
            act({Act::Close});
            QTRY_VERIFY2_WITH_TIMEOUT(StandsAsItStood(before), qPrintable(Was(QStringLiteral("before"), before) + QStringLiteral("; ") + Look(w)),
                                      Limit());
            QTRY_COMPARE_WITH_TIMEOUT(w->minimumSize(), least, Limit());
            // Maximised with help open, then help closed: still maximised;
            // restored, the window manager gives back the window from before
            // the maximise, on the screen.
            run({{Act::Help}, {Act::Maximise}}, QStringLiteral("maximised, closed"));
            if (QTest::currentTestFailed()) return;
            act({Act::Close});
            QTRY_VERIFY_WITH_TIMEOUT(Maximised(w), Limit());
            act({Act::Unmaximise});
            QTRY_VERIFY_WITH_TIMEOUT(!Maximised(w), Limit());
            QTRY_VERIFY2_WITH_TIMEOUT(OffTheScreen(w).isEmpty(), qPrintable(OffTheScreen(w)), Limit());
            // Help opened and closed on it: the window on the screen.
            act({Act::Help});
            act({Act::Close});
            QTRY_VERIFY2_WITH_TIMEOUT(OffTheScreen(w).isEmpty(), qPrintable(OffTheScreen(w)), Limit());
            // Maximised and restored, then resized and moved by the learner:
            // closing gives that window back less the pane, where the move
            // left it (the program pulls nothing back; a window manager
            // may keep a window a program moves on the work area, IceWM).
            const QSize asked(std::min(1100, area.width() - 100), std::min(740, area.height() - 40));
            run({{Act::Help}, {Act::Maximise}, {Act::Unmaximise}, {Act::Resize, asked.width(), asked.height()}, {Act::Move, area.left() + 40, area.top() + 30}},
                QStringLiteral("maximised, restored, resized, moved"));
            if (QTest::currentTestFailed()) return;
            const QRect resized = StandsAt(w);
            const int pane = PaneIn().height();
            const QMargins f = WindowFrame(w);
            const QPoint moved = resized.topLeft();
            act({Act::Close});
            QTRY_VERIFY_WITH_TIMEOUT(!Maximised(w), Limit());
            // As the learner left it, less the pane, kept on the screen.
            const QSize size = QSize(resized.width(), resized.height() - pane).expandedTo(least);
            const WindowFit::Geometry kept = WindowFit::ClampToScreen(
                WindowFit::Geometry{moved.x(), moved.y(), size.width(), size.height()}, area, f);
            QTRY_VERIFY2_WITH_TIMEOUT(StandsAt(w) == QRect(kept.left, kept.top, kept.width, kept.height),
                                      qPrintable(QStringLiteral("resized to %1,%2 %3x%4 with a pane of %5; %6").arg(resized.left()).arg(resized.top()).arg(resized.width()).arg(resized.height()).arg(pane).arg(Look(w))),
                                      Limit());
            // Opened on a maximised window: the pane at its foot; closing
            // leaves it maximised.
            run({{Act::Maximise}, {Act::Help}, {Act::Page, 1}}, QStringLiteral("opened maximised"));
            if (QTest::currentTestFailed()) return;
            QTRY_VERIFY_WITH_TIMEOUT(wndHints()->isVisible(), Limit());
            act({Act::Close});
            QTRY_VERIFY_WITH_TIMEOUT(w->windowState() & Qt::WindowMaximized, Limit());
            act({Act::Unmaximise});
        }

        // Resized step after step and moved with help open: closing leaves
        // the smallest size as it was.
        run({{Act::Help}}, QStringLiteral("resized step by step"));
        if (QTest::currentTestFailed()) return;
        for (int i = 0; i <= 8; ++i) act({Act::Resize, 540 - 20 * i / 8, 330 - 10 * i / 8}, false);
        run({{Act::Move, area.left() + 50, area.top() + 30}}, QStringLiteral("resized step by step, moved"));
        if (QTest::currentTestFailed()) return;
        act({Act::Close});
        QTRY_COMPARE_WITH_TIMEOUT(w->minimumSize(), least, Limit());
        QTRY_VERIFY2_WITH_TIMEOUT(ruleBroken().isEmpty(), qPrintable(ruleBroken()), Limit());

        // Random sequences, from a seed printed for a rerun
        // (QUOREL_HELP_SEED sets it).
        bool fixed = false;
        const quint32 seed = quint32(qEnvironmentVariableIntValue("QUOREL_HELP_SEED", &fixed));
        QRandomGenerator random(fixed ? seed : QRandomGenerator::global()->generate());
        const quint32 used = fixed ? seed : random.generate();
        random.seed(used);
        qInfo("%s: random acts from seed %u", qPrintable(caseName()), used);
        std::vector<Step> steps = {{Act::Help}};
        for (int i = 0; i < 14; ++i) {
            const int kind = random.bounded(managed ? 8 : 6);
            const Act acts[] = {Act::Move, Act::Resize, Act::Page, Act::TextSize, Act::Help, Act::Close, Act::Maximise, Act::Unmaximise};
            Step s{acts[kind]};
            if (s.act == Act::Move) {
                s.x = area.left() + random.bounded(std::max(1, area.width() - 200));
                s.y = area.top() + random.bounded(std::max(1, area.height() - 200));
            } else if (s.act == Act::Resize) {
                s.x = 500 + random.bounded(std::max(1, area.width() - 450));
                s.y = 300 + random.bounded(std::max(1, area.height() - 250));
            } else if (s.act == Act::Page) {
                s.x = int(random.bounded(7));
            } else if (s.act == Act::TextSize) {
                s.x = int(random.bounded(2));
            }
            steps.push_back(s);
        }
        steps.push_back({Act::Help});
        run(steps, QStringLiteral("seed %1").arg(used));
        if (QTest::currentTestFailed()) return;
        act({Act::Close});
        if (!(w->windowState() & Qt::WindowMaximized)) QCOMPARE(w->minimumSize(), least);
    }

    // On a screen too short for the pane, the small window over the page
    // leaves visible what the learner works with: the question and the
    // answer's row on a test page, with the page as it opens and scrolled to
    // its end before help opens; the selected word on a crossword and the
    // chosen line of a word search; the box with the keyboard and the list
    // it drives, and the lists a verb is clicked in; and the page's main
    // buttons. The page scrolls for them where nothing else leaves them
    // visible.
    void theSmallWindowLeavesTheWorkVisible()
    {
        if (screen != QSize(800, 400)) QSKIP("the short screen shows it");
        QVERIFY(startAsAFirstRun([] { Preferences::NoShowVOS = false; }));
        if (managed) QTRY_VERIFY_WITH_TIMEOUT(!WindowFrame(w).isNull(), Limit());
        const auto helpShowsTheWork = [&](const QString& name) {
            QVERIFY(SmallHintsShown());
            QVERIFY(StandStill());
            QVERIFY2(!HelpPageView::Of(*w).work.empty(), qPrintable(name));
            const QString broken = ruleBroken();
            QVERIFY2(broken.isEmpty(), qPrintable(name + QStringLiteral(": ") + broken));
            shot(name);
        };
        auto* bar = w->findChild<QScrollBar*>(QStringLiteral("PageScrollBar"));
        QVERIFY(bar);
        startPractice(0, 0);
        QCOMPARE(w->ThisScreen, Screen::VerbTestOne);
        click(w->TopBtn(8));
        helpShowsTheWork(QStringLiteral("test-page"));
        if (QTest::currentTestFailed()) return;
        // The next questions, their answers typed: help follows each one's
        // answer row.
        for (int q = 0; q < 4; ++q) {
            const int before = VerbTestData::ShowTestNo;
            w->vtEdit(TextBox::Answer)->SetText(OneAtATime::FullAnswer(before, false));
            click(w->vt1bn(7));
            QCOMPARE(VerbTestData::ShowTestNo, before + 1);
            helpShowsTheWork(QStringLiteral("question-%1").arg(q + 2));
            if (QTest::currentTestFailed()) return;
        }
        // Scrolled to its end, the question behind the top bar: the page
        // comes back down for it.
        click(wndHintsSmall()->bnClose);
        QVERIFY(bar->isVisible());
        bar->setValue(bar->maximum());
        QVERIFY(StandStill());
        click(w->TopBtn(8));
        helpShowsTheWork(QStringLiteral("test-page-scrolled"));
        if (QTest::currentTestFailed()) return;
        // A linked-verb question: its definition and English, and the box.
        startPractice(1, 0);
        QCOMPARE(w->ThisScreen, Screen::LinkedOne);
        helpShowsTheWork(QStringLiteral("linked"));
        if (QTest::currentTestFailed()) return;
        // The translation grid: the box of its second row, clicked into.
        startPractice(0, 1);
        QCOMPARE(w->ThisScreen, Screen::VerbTestGrid);
        click(w->vtEdit(1));
        QCOMPARE(w->focusWidget(), static_cast<QWidget*>(w->vtEdit(1)));
        helpShowsTheWork(QStringLiteral("grid"));
        if (QTest::currentTestFailed()) return;
        // The puzzles, help open as they start: a crossword's first word is
        // selected, a word search's first line chosen; then the next words
        // of the crossword, Tab after Tab.
        for (const int kind : {0, 2}) {
            startPractice(3, kind);
            QCOMPARE(w->ThisScreen, kind == 0 ? Screen::FreeCrossword : Screen::WordSearch);
            helpShowsTheWork(kind == 0 ? QStringLiteral("crossword") : QStringLiteral("word-search"));
            if (QTest::currentTestFailed()) return;
            for (int k = 0; kind == 0 && k < 3; ++k) {
                const int clue = w->SelectedClueRow;
                QTest::keyClick(w->cw1Canvas, Qt::Key_Tab);
                QVERIFY(w->SelectedClueRow != clue);
                helpShowsTheWork(QStringLiteral("crossword-word-%1").arg(k + 2));
                if (QTest::currentTestFailed()) return;
            }
        }
        // The pages worked through a box and a list, help open as they
        // open: "ab" typed into the conjugation page's verb list, which
        // its go-to box takes; a verb of the print selection's first list
        // clicked; "ab" searched for in the options' verb search; a verb
        // of the list editor's first list clicked.
        const auto clickThirdRow = [&](QTableWidget* list) {
            const QRect row = list->visualItemRect(list->item(2, 0));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
            QVERIFY(StandStill());
            QCOMPARE(list->currentRow(), 2);
        };
        click(w->TopBtn(2));
        QCOMPARE(w->ThisScreen, Screen::Conjugation);
        QTest::keyClicks(w->cn0lbVerbs, QStringLiteral("ab"));
        QCOMPARE(w->focusWidget(), static_cast<QWidget*>(w->vtEdit(TextBox::GoTo)));
        helpShowsTheWork(QStringLiteral("conjugation"));
        if (QTest::currentTestFailed()) return;
        click(w->cn0bnPrint);
        QCOMPARE(w->ThisScreen, Screen::PrintSelection);
        clickThirdRow(w->cn1lbVerbs(0));
        helpShowsTheWork(QStringLiteral("print"));
        if (QTest::currentTestFailed()) return;
        click(w->TopBtn(6));
        click(w->op0bnSearch);
        QCOMPARE(w->ThisScreen, Screen::VerbSearch);
        QTest::keyClicks(w->vtEdit(TextBox::Search), QStringLiteral("ab"));
        QTest::keyClick(w->vtEdit(TextBox::Search), Qt::Key_Return);
        QVERIFY(w->op1List->rowCount() > 0);
        helpShowsTheWork(QStringLiteral("verb-search"));
        if (QTest::currentTestFailed()) return;
        click(w->TopBtn(5));
        click(w->cl0bnTop(0));
        QCOMPARE(w->ThisScreen, Screen::ListEditor);
        clickThirdRow(w->cl1lbVerbs(0));
        helpShowsTheWork(QStringLiteral("list-editor"));
        if (QTest::currentTestFailed()) return;
        click(wndHintsSmall()->bnClose);
    }

    // Help turns with the screen and shows the current screen's page on a
    // second Help, while the keyboard is in another window.
    void helpFollowsTheScreen()
    {
        if (!smallScreen() && screen != QSize(1024, 600)) QSKIP("the scrolled page and the pane beside show it");
        QVERIFY(startAsAFirstRun());
        click(w->TopBtn(8));
        HintsWindow* h = Shown();
        QVERIFY(h);
        QVERIFY(QTest::qWaitForWindowExposed(h, Limit()));
        QVERIFY(Shows(h, Screen::VerbTestSetup));

        QWidget elsewhere;
        elsewhere.setWindowTitle(QStringLiteral("another window"));
        elsewhere.setGeometry(Area().left() + 40, Area().top() + 40, 200, 100);
        elsewhere.show();
        elsewhere.activateWindow();
        StandStill();
        QVERIFY(w->HintsShowing);

        struct Act {
            int button;
            int next;
            int page;
        };
        // button: a top-bar button (8 is Help), -1 none; then "Next" pressed that often.
        const Act acts[] = {{2, 0, 6}, {5, 0, 17}, {-1, 1, 18}, {6, 0, 19}, {-1, 1, 20}, {8, 0, 19}};
        for (const Act& a : acts) {
            if (a.button >= 0) click(w->TopBtn(a.button));
            for (int k = 0; k < a.next; ++k) click(h->bnPrevNext[1]);
            if (h == wndHintsSmall() && a.next == 0) h->Event_Activate();
            QVERIFY2(Shows(h, a.page), qPrintable(h->edHead->text()));
        }
        shot(QStringLiteral("options"));
        click(h->bnClose);
        QVERIFY(!Shown());
        QVERIFY(!w->HintsShowing);
    }

    // The learner stretches the window to fill the screen with help open on
    // a verb test, as a drag of its bottom-right corner to the screen's
    // gives it: the pane stays along the window's foot and every button of
    // the test and its answer box show above it; closing help gives back the
    // window the learner made, less the pane.
    void aWindowStretchedToFillTheScreenKeepsTheTestInView()
    {
        if (screen != QSize(1366, 768)) QSKIP("the laptop screen shows it");
        QVERIFY(startAsAFirstRun());
        if (managed) QTRY_VERIFY_WITH_TIMEOUT(!WindowFrame(w).isNull(), Limit());
        startPractice(0, 0);
        QCOMPARE(w->ThisScreen, Screen::VerbTestOne);
        click(w->TopBtn(8));
        QTRY_VERIFY_WITH_TIMEOUT(wndHints()->isVisible(), Limit());
        QVERIFY(StandStill());
        QTRY_VERIFY2_WITH_TIMEOUT(testControlsOutOfView().isEmpty(), qPrintable(testControlsOutOfView()), Limit());
        const int pane = PaneIn().height();
        const QRect area = Area();
        const QMargins f = WindowFrame(w);
        // Without a window manager the program keeps the 22 pixels a title
        // bar would take above the window.
        const QRect filling = managed ? area.marginsRemoved(f) : area.adjusted(0, 22, 0, 0);
        learnersPlace = true;
        PutAt(w, filling);
        QTRY_VERIFY2_WITH_TIMEOUT(StandsAt(w) == filling, qPrintable(Look(w)), Limit());
        QVERIFY(StandStill());
        QTRY_VERIFY2_WITH_TIMEOUT(hidden().isEmpty(), qPrintable(hidden()), Limit());
        QTRY_VERIFY2_WITH_TIMEOUT(testControlsOutOfView().isEmpty(), qPrintable(testControlsOutOfView()), Limit());
        QCOMPARE(PaneIn().height(), pane);
        shot(QStringLiteral("stretched-to-fill"));
        // The keyboard still in the answer box, which takes what is typed.
        QTRY_COMPARE_WITH_TIMEOUT(w->focusWidget(), static_cast<QWidget*>(w->vtEdit(TextBox::Answer)), Limit());
        click(wndHints()->bnClose);
        QVERIFY(!Shown());
        const QRect lessThePane(filling.topLeft(), QSize(filling.width(), filling.height() - pane));
        QTRY_VERIFY2_WITH_TIMEOUT(StandsAt(w) == lessThePane, qPrintable(Look(w)), Limit());
        QVERIFY2(OffTheScreen(w).isEmpty(), qPrintable(OffTheScreen(w)));
    }

    // Maximised by the window manager's title-bar button with help open on
    // a verb test: the window stays maximised, the pane takes its foot and
    // the test shows above it (on the laptop screen every button and the
    // answer box); the restore gives back the window help made, the pane at
    // its foot; closing help then gives back the learner's window. Opened
    // on a maximised window, the pane takes its foot; closing leaves it
    // maximised, and a restore then leaves it on the screen.
    void maximiseAndRestoreWithHelpOpen()
    {
        if (!managed) QSKIP("a window manager maximises");
        if (screen != QSize(1366, 768) && screen != QSize(1024, 600)) QSKIP("the laptop and netbook screens show it");
        const bool laptop = screen == QSize(1366, 768);
        QVERIFY(startAsAFirstRun());
        QTRY_VERIFY_WITH_TIMEOUT(!WindowFrame(w).isNull(), Limit());
        startPractice(0, 0);
        QCOMPARE(w->ThisScreen, Screen::VerbTestOne);
        QVERIFY(StandStill());
        const QRect learners = StandsAt(w);
        click(w->TopBtn(8));
        QTRY_VERIFY_WITH_TIMEOUT(wndHints()->isVisible(), Limit());
        QVERIFY(StandStill());
        QTRY_VERIFY2_WITH_TIMEOUT(hidden().isEmpty(), qPrintable(hidden()), Limit());
        const QRect helps = StandsAt(w);
        WindowManagerMaximises(w, true);
        QTRY_VERIFY2_WITH_TIMEOUT(Maximised(w) && wndHints()->isVisible() && hidden().isEmpty(),
                                  qPrintable(Look(w) + QStringLiteral("; ") + hidden()), Limit());
        QVERIFY(StandStill());
        QVERIFY(!SmallHintsShown());
        QTRY_VERIFY2_WITH_TIMEOUT(hidden().isEmpty(), qPrintable(hidden()), Limit());
        if (laptop)
            QTRY_VERIFY2_WITH_TIMEOUT(testControlsOutOfView().isEmpty(), qPrintable(testControlsOutOfView()), Limit());
        shot(QStringLiteral("maximised"));
        WindowManagerMaximises(w, false);
        QTRY_VERIFY2_WITH_TIMEOUT(!Maximised(w) && StandsAsItStood(helps),
                                  qPrintable(Was(QStringLiteral("help made it"), helps) + QStringLiteral("; ") + Look(w)),
                                  Limit());
        QVERIFY(StandStill());
        QVERIFY(wndHints()->isVisible());
        QTRY_VERIFY2_WITH_TIMEOUT(hidden().isEmpty(), qPrintable(hidden()), Limit());
        if (laptop)
            QTRY_VERIFY2_WITH_TIMEOUT(testControlsOutOfView().isEmpty(), qPrintable(testControlsOutOfView()), Limit());
        shot(QStringLiteral("restored"));
        click(wndHints()->bnClose);
        QTRY_VERIFY2_WITH_TIMEOUT(StandsAsItStood(learners),
                                  qPrintable(Was(QStringLiteral("the learner's window was"), learners) + QStringLiteral("; ") + Look(w)),
                                  Limit());
        // Opened on a maximised window.
        WindowManagerMaximises(w, true);
        QTRY_VERIFY_WITH_TIMEOUT(Maximised(w), Limit());
        QVERIFY(StandStill());
        const QRect maximised = StandsAt(w);
        const int fontMax = w->FontMax;
        click(w->TopBtn(8));
        QTRY_VERIFY_WITH_TIMEOUT(wndHints()->isVisible(), Limit());
        QVERIFY(StandStill());
        QCOMPARE(StandsAt(w), maximised);
        QTRY_VERIFY2_WITH_TIMEOUT(hidden().isEmpty(), qPrintable(hidden()), Limit());
        // On the laptop's screen the page above the pane takes a smaller text.
        if (laptop) QVERIFY(w->FontMax < fontMax);
        click(wndHints()->bnClose);
        QVERIFY(StandStill());
        QVERIFY(Maximised(w));
        QCOMPARE(StandsAt(w), maximised);
        // The page's room given back, and the text size it holds.
        QCOMPARE(w->FontMax, fontMax);
        // Restored then, on the screen.
        WindowManagerMaximises(w, false);
        QTRY_VERIFY2_WITH_TIMEOUT(!Maximised(w) && OffTheScreen(w).isEmpty(), qPrintable(Look(w)), Limit());
    }

    // Help opened, the window maximised, Help pressed again or not, help
    // closed, the window restored: the window manager restores the window
    // help made taller for the pane, reporting the maximised size for a
    // while (openbox); the restore is judged once it has finished, and the
    // learner's window comes back, in the settings too.
    void aRestoreAfterHelpClosedGivesBackTheLearnersWindow()
    {
        if (!managed) QSKIP("a window manager maximises");
        if (screen != QSize(1920, 1080)) QSKIP("the large screen shows it");
        for (const bool again : {false, true}) {
            const QString name = again ? QStringLiteral("Help pressed again") : QStringLiteral("Help once");
            QVERIFY(start(100, 100, 1000, 678));
            QTRY_VERIFY_WITH_TIMEOUT(!WindowFrame(w).isNull(), Limit());
            QVERIFY(StandStill());
            const QRect learners = StandsAt(w);
            QCOMPARE(learners.size(), QSize(1000, 678));
            click(w->TopBtn(8));
            QTRY_VERIFY_WITH_TIMEOUT(wndHints()->isVisible(), Limit());
            QVERIFY(StandStill());
            WindowManagerMaximises(w, true);
            QTRY_VERIFY_WITH_TIMEOUT(Maximised(w) && MaximisedOnX(w), Limit());
            QVERIFY(StandStill());
            if (again) {
                click(w->TopBtn(8));
                QVERIFY(wndHints()->isVisible());
            }
            click(wndHints()->bnClose);
            QVERIFY(!wndHints()->isVisible() && !SmallHintsShown());
            QVERIFY(Maximised(w));
            WindowManagerMaximises(w, false);
            QTRY_VERIFY2_WITH_TIMEOUT(
                !Maximised(w) && StandsAsItStood(learners),
                qPrintable(name + QStringLiteral(": ") + Was(QStringLiteral("the learner's window was"), learners) + QStringLiteral("; ") + Look(w)),
                Limit());
            QVERIFY(StandStill());
            QVERIFY2(StandsAsItStood(learners), qPrintable(name + QStringLiteral(": ") + Look(w)));
            QVERIFY(Preferences::WritePreferences());
            QCOMPARE(QSize(Preferences::FormWidth, Preferences::FormHeight), learners.size());
            shot(QStringLiteral("restored-after-help-") + (again ? QStringLiteral("again") : QStringLiteral("once")));
        }
    }

    // The screen changes size with help open, as when a laptop joins or
    // leaves a monitor (RandR), down and up again: help is placed again as
    // the Help button places it on each screen, the small window where the
    // pane no longer fits and the pane again where it does; both stay on
    // the screen and cover nothing. Closed, the window stays on the screen;
    // with help closed, a smaller screen brings the window onto it too.
    void helpFollowsAChangingScreen()
    {
        QVERIFY(start(40, 40, 1800, 850));
        if (managed) QTRY_VERIFY_WITH_TIMEOUT(!WindowFrame(w).isNull(), Limit());
        QVERIFY(StandStill());
        click(w->TopBtn(8));
        QVERIFY(wndHints()->isVisible());
        QTRY_VERIFY2_WITH_TIMEOUT(ruleBroken().isEmpty(), qPrintable(ruleBroken()), Limit());
        const QSize sizes[] = {{1366, 768}, {1024, 600}, {800, 578}, {800, 400}, {1366, 768}, {1920, 1080}};
        for (const QSize& size : sizes) {
            const QString name = QStringLiteral("screen-%1x%2").arg(size.width()).arg(size.height());
            if (!changeScreen(size)) {
                stoppedShort = true;
                QSKIP(qPrintable(QStringLiteral("the nested X server kept its old size for %1").arg(name)));
            }
            QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::primaryScreen()->geometry().size(), size, Limit());
            QVERIFY(StandStill());
            // The small window only where no pane fits.
            const bool small = size.height() < 420;
            QTRY_VERIFY2_WITH_TIMEOUT(SmallHintsShown() == small && (small || wndHints()->isVisible()),
                                      qPrintable(name + QStringLiteral(": ") + Look(w)), Limit());
            QTRY_VERIFY2_WITH_TIMEOUT(ruleBroken().isEmpty(), qPrintable(name + QStringLiteral(": ") + ruleBroken()),
                                      Limit());
            QVERIFY(OffTheScreen(Shown()).isEmpty());
            shot(name);
        }
        click(Shown()->bnClose);
        QVERIFY(!Shown());
        QVERIFY2(OffTheScreen(w).isEmpty(), qPrintable(OffTheScreen(w)));
        // Help closed: the window is brought onto a smaller screen.
        if (!changeScreen({800, 578})) {
            stoppedShort = true;
            QSKIP("the nested X server kept its old size for 800 x 578");
        }
        QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::primaryScreen()->geometry().size(), QSize(800, 578), Limit());
        QVERIFY(StandStill());
        QTRY_VERIFY2_WITH_TIMEOUT(OffTheScreen(w).isEmpty(), qPrintable(OffTheScreen(w)), Limit());
        shot(QStringLiteral("screen-800x578-closed"));
    }

    // A monitor replaced, with help open and then closed: the output turned
    // off and on again at a new size (one monitor unplugged and another
    // joining), for which the toolkit reports a new screen. Followed as a
    // change of the resolution is: help placed again for the new screen
    // (the small window where no pane fits), the window brought onto it; and
    // a window a short screen made shorter gets the smallest window's size
    // back once a screen holds it again.
    void helpFollowsAReplacedMonitor()
    {
        QVERIFY(start(40, 40, 1800, 850));
        if (managed) QTRY_VERIFY_WITH_TIMEOUT(!WindowFrame(w).isNull(), Limit());
        QVERIFY(StandStill());
        click(w->TopBtn(8));
        QVERIFY(wndHints()->isVisible());
        const auto replace = [&](const QSize& size) {
            const QString name = QStringLiteral("monitor-%1x%2%3")
                                     .arg(size.width())
                                     .arg(size.height())
                                     .arg(Shown() ? QString() : QStringLiteral("-closed"));
            // Turned off until the program has given up its screen for
            // another (the nested server may turn the output on again
            // before the program has asked for it; then once more).
            const QPointer<QScreen> before = QGuiApplication::primaryScreen();
            for (int attempt = 0; attempt < 5 && before; ++attempt) {
                if (!monitorOff()) return name + QStringLiteral(": the output would not turn off");
                TestTime::WaitFor([&] { return before.isNull(); }, 2000);
            }
            if (before) return name + QStringLiteral(": the program kept its screen");
            if (!changeScreen(size)) return name + QStringLiteral(": the nested X server kept its old size");
            if (!TestTime::WaitFor([&] { return QGuiApplication::primaryScreen()->geometry().size() == size; }, Limit()))
                return name + QStringLiteral(": the program never saw the new size");
            return QString();
        };
        const QSize sizes[] = {{1024, 600}, {800, 578}, {800, 400}, {1366, 768}};
        for (const QSize& size : sizes) {
            const QString failed = replace(size);
            if (failed.endsWith(QStringLiteral("kept its old size")) || failed.endsWith(QStringLiteral("kept its screen")))
                QSKIP(qPrintable(failed));
            QVERIFY2(failed.isEmpty(), qPrintable(failed));
            QVERIFY(StandStill());
            const QString name = QStringLiteral("monitor %1x%2").arg(size.width()).arg(size.height());
            const bool small = size.height() < 420;
            QTRY_VERIFY2_WITH_TIMEOUT(SmallHintsShown() == small && (small || wndHints()->isVisible()),
                                      qPrintable(name + QStringLiteral(": ") + Look(w)), Limit());
            QTRY_VERIFY2_WITH_TIMEOUT(ruleBroken().isEmpty(), qPrintable(name + QStringLiteral(": ") + ruleBroken()),
                                      Limit());
            QTRY_VERIFY2_WITH_TIMEOUT(OffTheScreen(w).isEmpty(), qPrintable(name + QStringLiteral(": ") + OffTheScreen(w)), Limit());
            shot(QStringLiteral("monitor-%1x%2").arg(size.width()).arg(size.height()));
        }
        click(Shown()->bnClose);
        QVERIFY(!Shown());
        QTRY_VERIFY2_WITH_TIMEOUT(OffTheScreen(w).isEmpty(), qPrintable(OffTheScreen(w)), Limit());
        // Help closed: a short monitor makes the window shorter; a taller
        // one gives it the smallest window's height back, on the screen.
        for (const QSize& size : {QSize(800, 400), QSize(800, 578), QSize(1920, 1080)}) {
            const QString failed = replace(size);
            if (failed.endsWith(QStringLiteral("kept its old size")) || failed.endsWith(QStringLiteral("kept its screen")))
                QSKIP(qPrintable(failed));
            QVERIFY2(failed.isEmpty(), qPrintable(failed));
            QVERIFY(StandStill());
            const QString name = QStringLiteral("monitor %1x%2, help closed").arg(size.width()).arg(size.height());
            QTRY_VERIFY2_WITH_TIMEOUT(OffTheScreen(w).isEmpty(), qPrintable(name + QStringLiteral(": ") + OffTheScreen(w)), Limit());
            const QSize least = WindowFit::Smallest(Area(), WindowFrame(w));
            QTRY_VERIFY2_WITH_TIMEOUT(w->width() >= least.width() && w->height() >= least.height(),
                                      qPrintable(name + QStringLiteral(": ") + Look(w)), Limit());
            QCOMPARE(StandsAt(w).size(), w->size());
            shot(QStringLiteral("monitor-%1x%2-closed").arg(size.width()).arg(size.height()));
        }
    }

    // Help open beside a window it had to make narrower, the screen grown
    // and shrunk back: the window manager's answers to each change and
    // help's new places are none of them the learner's, so closing help on
    // either screen gives back the window the learner had.
    void closingAfterAScreenChangeGivesBackTheLearnersWindow()
    {
        if (!changeScreen({1366, 768})) {
            stoppedShort = true;
            QSKIP("the nested X server kept its old size for 1366x768");
        }
        QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::primaryScreen()->geometry().size(), QSize(1366, 768), Limit());
        QVERIFY(start(361, 59, 1000, 640));
        if (managed) QTRY_VERIFY_WITH_TIMEOUT(!WindowFrame(w).isNull(), Limit());
        QVERIFY(StandStill());
        const QRect learners = StandsAt(w);
        for (const QSize& size : {QSize(1920, 1080), QSize(1366, 768)}) {
            const QString name = QStringLiteral("closed at %1x%2").arg(size.width()).arg(size.height());
            click(w->TopBtn(8));
            QVERIFY(wndHints()->isVisible());
            QTRY_VERIFY2_WITH_TIMEOUT(ruleBroken().isEmpty(), qPrintable(ruleBroken()), Limit());
            QVERIFY(StandStill());
            if (!changeScreen(size)) {
                stoppedShort = true;
                QSKIP(qPrintable(QStringLiteral("the nested X server kept its old size for %1").arg(name)));
            }
            QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::primaryScreen()->geometry().size(), size, Limit());
            QVERIFY(StandStill());
            QTRY_VERIFY2_WITH_TIMEOUT(ruleBroken().isEmpty(), qPrintable(name + QStringLiteral(": ") + ruleBroken()),
                                      Limit());
            click(wndHints()->bnClose);
            QVERIFY(!Shown());
            QVERIFY(StandStill());
            QTRY_VERIFY2_WITH_TIMEOUT(StandsAsItStood(learners),
                                      qPrintable(name + QStringLiteral(": ") + Was(QStringLiteral("the learner's window was"), learners) + QStringLiteral("; ") + Look(w)),
                                      Limit());
            shot(QStringLiteral("given-back-") + name.mid(10));
        }
    }

    // On the short screen the small window covers none of the one-at-a-time
    // test's buttons wherever the learner scrolls the page, down to its end
    // and back: "Show the answer", which the help page tells a stuck
    // learner to press, and the others can be reached with help open; nor
    // the answer box, also where it touches the view's edge.
    void theSmallWindowFollowsTheLearnersScroll()
    {
        if (screen != QSize(800, 400)) QSKIP("the short screen shows it");
        QVERIFY(startAsAFirstRun([] { Preferences::NoShowVOS = false; }));
        if (managed) QTRY_VERIFY_WITH_TIMEOUT(!WindowFrame(w).isNull(), Limit());
        startPractice(0, 0);
        QCOMPARE(w->ThisScreen, Screen::VerbTestOne);
        click(w->TopBtn(8));
        QVERIFY(SmallHintsShown());
        auto* bar = w->findChild<QScrollBar*>(QStringLiteral("PageScrollBar"));
        QVERIFY(bar && bar->isVisible());
        // The buttons the view shows that the small window covers.
        const auto covered = [&] {
            const QRect view = HelpPageView::Of(*w).view;
            QStringList under;
            for (int i = 2; i <= 7; ++i) {
                const QWidget* b = w->vt1bn(i);
                const QRect r(b->mapToGlobal(QPoint(0, 0)), b->size());
                if (b->isVisible() && view.intersects(r) && Outer(wndHintsSmall()).intersects(r))
                    under << QStringLiteral("button %1 at %2,%3").arg(i).arg(r.left()).arg(r.top());
            }
            // The answer box, as much of it as shows, a row at the view's edge too.
            const QWidget* box = w->vtEdit(TextBox::Answer);
            const QRect shown = QRect(box->mapToGlobal(QPoint(0, 0)), box->size()).intersected(view);
            if (!shown.isEmpty() && Outer(wndHintsSmall()).intersects(shown))
                under << QStringLiteral("the answer box at %1,%2").arg(shown.left()).arg(shown.top());
            return under.join(QStringLiteral(", "));
        };
        std::vector<int> values;
        for (int v = bar->value(); v < bar->maximum(); v += std::max(1, bar->pageStep() / 2)) values.push_back(v);
        values.push_back(bar->maximum());
        for (int v = bar->maximum(); v > 0; v -= std::max(1, bar->pageStep() / 2)) values.push_back(v);
        values.push_back(0);
        for (const int v : values) {
            bar->setValue(v);
            // Waited for: a busy window manager may take longer than the
            // windows' standing still to carry out the small window's move.
            QTRY_VERIFY2_WITH_TIMEOUT(covered().isEmpty(),
                                      qPrintable(QStringLiteral("scrolled to %1 of %2: %3 (%4)").arg(v).arg(bar->maximum()).arg(covered(), Look(w))),
                                      Limit());
            QVERIFY(StandStill());
            if (v == bar->maximum()) {
                // At the end every button shows, clear of the small window.
                const QRect view = HelpPageView::Of(*w).view;
                for (int i = 2; i <= 7; ++i) {
                    const QWidget* b = w->vt1bn(i);
                    if (b->isVisible())
                        QVERIFY2(view.contains(QRect(b->mapToGlobal(QPoint(0, 0)), b->size())), qPrintable(QString::number(i)));
                }
                shot(QStringLiteral("test-page-scrolled-to-its-end"));
            }
        }
        click(wndHintsSmall()->bnClose);
    }

    // ---- The window manager owns the window ----------------------------

    // fluxbox's maximise button on the main window's title bar, pressed as
    // the learner presses it (xdotool, where the X server has the button):
    // of the square buttons at the title bar's right end (minimise,
    // maximise, close), the middle one. Waits until the X server has the
    // window maximised, or not, as the press makes it; whether it came.
    bool pressTheTitleBarsMaximiseButton(bool maximised)
    {
        xcb_connection_t* c = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
        const auto reply = [](auto* r) { return std::unique_ptr<std::remove_pointer_t<decltype(r)>, decltype(&std::free)>(r, &std::free); };
        // The frame: the root's child that holds the window.
        xcb_window_t frame = xcb_window_t(w->windowHandle()->winId());
        for (;;) {
            auto tree = reply(xcb_query_tree_reply(c, xcb_query_tree(c, frame), nullptr));
            if (!tree) return false;
            if (tree->parent == tree->root) break;
            frame = tree->parent;
        }
        // The title bar's buttons: small squares among the grandchildren
        // of the frame, their centres on the screen.
        std::vector<QPoint> buttons;
        auto kids = reply(xcb_query_tree_reply(c, xcb_query_tree(c, frame), nullptr));
        for (int i = 0; kids && i < xcb_query_tree_children_length(kids.get()); ++i) {
            const xcb_window_t bar = xcb_query_tree_children(kids.get())[i];
            auto inBar = reply(xcb_query_tree_reply(c, xcb_query_tree(c, bar), nullptr));
            for (int j = 0; inBar && j < xcb_query_tree_children_length(inBar.get()); ++j) {
                const xcb_window_t b = xcb_query_tree_children(inBar.get())[j];
                auto geo = reply(xcb_get_geometry_reply(c, xcb_get_geometry(c, b), nullptr));
                if (!geo || geo->width != geo->height || geo->width > 40) continue;
                auto at = reply(xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, b, geo->root, 0, 0), nullptr));
                if (at) buttons.emplace_back(at->dst_x + geo->width / 2, at->dst_y + geo->height / 2);
            }
        }
        if (buttons.size() < 3) return false;
        std::sort(buttons.begin(), buttons.end(), [](const QPoint& a, const QPoint& b) { return a.x() < b.x(); });
        const QPoint press = buttons[buttons.size() - 2];
        QProcess xdotool;
        xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(press.x()), QString::number(press.y()), QStringLiteral("click"), QStringLiteral("1")});
        if (!xdotool.waitForFinished(TestTime::Ms(10000)) || xdotool.exitCode() != 0) return false;
        return TestTime::WaitFor([&] { return MaximisedOnX(w) == maximised; }, Limit()) && StandStill();
    }

    // Whether the window manager has the window maximised, as the X server
    // holds its state (a property the window manager may take away whole).
    static bool MaximisedOnX(const QWidget* m)
    {
        xcb_connection_t* c = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
        const auto atom = [c](const char* name) {
            xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
            const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
            std::free(r);
            return a;
        };
        const xcb_atom_t vert = atom("_NET_WM_STATE_MAXIMIZED_VERT");
        xcb_get_property_reply_t* r = xcb_get_property_reply(
            c, xcb_get_property(c, 0, xcb_window_t(m->windowHandle()->winId()), atom("_NET_WM_STATE"), XCB_ATOM_ATOM, 0, 32), nullptr);
        bool on = false;
        if (r && r->format == 32) {
            const auto* held = static_cast<const xcb_atom_t*>(xcb_get_property_value(r));
            for (int i = 0; i < xcb_get_property_value_length(r) / int(sizeof(xcb_atom_t)); ++i) on = on || held[i] == vert;
        }
        std::free(r);
        return on;
    }

    // fluxbox's maximise button, pressed to maximise and again to restore:
    // the restore takes the state off the window on the X server without
    // the toolkit hearing of it, and the program goes by the X server. The
    // window comes back as the learner's, with help closed while
    // maximised too; a move and a resize after it are the learner's, in the
    // settings; help opened after it grows the window by the pane.
    void theTitleBarsMaximiseButtonAndRestore()
    {
        if (manager != QStringLiteral("fluxbox")) QSKIP("fluxbox's title bar shows it");
        if (screen != QSize(1920, 1080)) QSKIP("the large screen shows it");
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) QSKIP("xdotool is not installed");
        QVERIFY(start(100, 100, 1000, 678));
        QTRY_VERIFY_WITH_TIMEOUT(!WindowFrame(w).isNull(), Limit());
        QVERIFY(StandStill());
        const QRect learners = StandsAt(w);
        QCOMPARE(learners.size(), QSize(1000, 678));
        // Help, the button, Close help, the button again.
        click(w->TopBtn(8));
        QTRY_VERIFY_WITH_TIMEOUT(wndHints()->isVisible(), Limit());
        QVERIFY(StandStill());
        QVERIFY2(pressTheTitleBarsMaximiseButton(true), qPrintable(Look(w)));
        click(wndHints()->bnClose);
        QVERIFY2(pressTheTitleBarsMaximiseButton(false), qPrintable(Look(w)));
        QTRY_VERIFY2_WITH_TIMEOUT(StandsAsItStood(learners),
                                  qPrintable(Was(QStringLiteral("the learner's window was"), learners) + QStringLiteral("; ") + Look(w)),
                                  Limit());
        shot(QStringLiteral("button-restored-after-help"));
        // Help opened now grows the window by the pane.
        click(w->TopBtn(8));
        QTRY_VERIFY_WITH_TIMEOUT(wndHints()->isVisible(), Limit());
        QVERIFY(StandStill());
        QTRY_VERIFY2_WITH_TIMEOUT(StandsAt(w).height() == learners.height() + PaneIn().height() && PaneIn().height() == 200,
                                  qPrintable(Look(w)), Limit());
        click(wndHints()->bnClose);
        QTRY_VERIFY2_WITH_TIMEOUT(StandsAsItStood(learners), qPrintable(Look(w)), Limit());
        // Without help: the button twice, then a move and a resize.
        QVERIFY2(pressTheTitleBarsMaximiseButton(true), qPrintable(Look(w)));
        QVERIFY2(pressTheTitleBarsMaximiseButton(false), qPrintable(Look(w)));
        QTRY_VERIFY2_WITH_TIMEOUT(StandsAsItStood(learners), qPrintable(Look(w)), Limit());
        moveFrame({300, 200});
        QVERIFY(StandStill());
        w->resize(1100, 700);
        QVERIFY(StandStill());
        const QRect moved = StandsAt(w);
        QCOMPARE(moved.size(), QSize(1100, 700));
        QVERIFY(Preferences::WritePreferences());
        QCOMPARE(QRect(Preferences::FormLeft, Preferences::FormTop, Preferences::FormWidth, Preferences::FormHeight), moved);
    }

    // The screen changes under a window that stands on both screens, as a
    // laptop leaves a monitor and joins it again: the window stays where it
    // stands, and so it does after the learner moves it (IceWM moves
    // windows on a change of the screen on its own).
    void aWindowOnTheScreenStaysThroughAScreenChange()
    {
        QVERIFY(start(100, 100, 1050, 578));
        if (managed) QTRY_VERIFY_WITH_TIMEOUT(!WindowFrame(w).isNull(), Limit());
        QVERIFY(StandStill());
        for (const QPoint& to : {QPoint(), QPoint(200, 120)}) {
            if (!to.isNull()) {
                moveFrame(to);
                QVERIFY(StandStill());
            }
            const QRect stood = StandsAt(w);
            for (const QSize& size : {QSize(1366, 768), QSize(1920, 1080)}) {
                const QString name = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
                if (!changeScreen(size)) {
                    stoppedShort = true;
                    QSKIP(qPrintable(QStringLiteral("the nested X server kept its old size for %1").arg(name)));
                }
                QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::primaryScreen()->geometry().size(), size, Limit());
                // Still twice over: a window manager's late move after the
                // change is judged too.
                QVERIFY(StandStill());
                QVERIFY(StandStill());
                QVERIFY2(StandsAsItStood(stood),
                         qPrintable(name + QStringLiteral(": ") + Was(QStringLiteral("it stood"), stood) + QStringLiteral("; ") + Look(w)));
                shot(QStringLiteral("stays-") + name);
            }
        }
    }

    // Drags the main window by its title bar with the mouse (xdotool), as
    // the learner does, for its frame's top left corner to stand at `to`
    // (a window manager may keep a window the program itself moves on the
    // work area, and none the learner drags); whether xdotool ran. The
    // window manager starts the drag once the pointer has gone past its
    // threshold, and may count it from there: the window lands within the
    // first step's length of `to`.
    bool dragTheTitleBar(const QPoint& to) const
    {
        const QRect outer = Outer(w);
        const QPoint grip(outer.left() + outer.width() / 2, outer.top() + WindowFrame(w).top() / 2);
        const auto xdotool = [](const QStringList& args) {
            QProcess p;
            p.start(QStringLiteral("xdotool"), args);
            return p.waitForFinished(TestTime::Ms(10000)) && p.exitCode() == 0;
        };
        const auto at = [](const QPoint& p) { return QStringList{QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())}; };
        // Each step once the window manager has followed the last.
        if (!xdotool(at(grip) + QStringList{QStringLiteral("mousedown"), QStringLiteral("1")})) return false;
        const auto up = qScopeGuard([&] { xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}); });
        if (!xdotool(at(grip + QPoint(20, 20)))) return false;
        TestTime::WaitFor([&] { return Outer(w).topLeft() != outer.topLeft(); }, Limit());
        if (!xdotool(at(grip + (to - outer.topLeft())))) return false;
        TestTime::WaitFor([&] { return (Outer(w).topLeft() - to).manhattanLength() <= 40; }, Limit());
        return true;
    }

    // The learner drags the window so that its foot lies past the
    // screen's, with help closed and open: it stays where the learner put
    // it.
    void aLearnersMovePastTheFootStands()
    {
        if (!managed) QSKIP("a window manager moves windows as the learner drags them");
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) QSKIP("xdotool is not installed");
        if (screen != QSize(1920, 1080)) QSKIP("the large screen shows it");
        QVERIFY(start(100, 100, 1000, 678));
        QTRY_VERIFY_WITH_TIMEOUT(!WindowFrame(w).isNull(), Limit());
        QVERIFY(StandStill());
        for (const bool helpOpen : {false, true}) {
            const QString name = helpOpen ? QStringLiteral("help open") : QStringLiteral("help closed");
            if (helpOpen) {
                click(w->TopBtn(8));
                QTRY_VERIFY_WITH_TIMEOUT(wndHints()->isVisible(), Limit());
                QVERIFY(StandStill());
            }
            const QPoint to(100, helpOpen ? 400 : 600);
            const QSize size = w->size();
            QVERIFY2(dragTheTitleBar(to), "xdotool failed");
            // Still twice over: a pull back may come with the window
            // manager's late answers.
            QVERIFY(StandStill());
            QVERIFY(StandStill());
            const QRect put(to + QPoint(WindowFrame(w).left(), WindowFrame(w).top()), size);
            const QRect now = StandsAt(w);
            QVERIFY2(now.size() == size && (now.topLeft() - put.topLeft()).manhattanLength() <= 40
                         && Outer(w).bottom() > Area().bottom(),
                     qPrintable(name + QStringLiteral(": ") + Was(QStringLiteral("dragged to"), put) + QStringLiteral("; ") + Look(w)));
            shot(QStringLiteral("moved-past-the-foot-") + (helpOpen ? QStringLiteral("help") : QStringLiteral("no-help")));
        }
        click(wndHints()->bnClose);
    }

    // A size chosen on the options page with help open is the learner's
    // window: the window that size with the pane below it, the size's
    // button ticked; closing help leaves the chosen size.
    void aSizeChosenWithHelpOpenIsTheLearners()
    {
        if (!managed) QSKIP("the window managers show it");
        if (screen != QSize(1920, 1080)) QSKIP("the large screen shows it");
        QVERIFY(start(100, 100, 1000, 678));
        QTRY_VERIFY_WITH_TIMEOUT(!WindowFrame(w).isNull(), Limit());
        QVERIFY(StandStill());
        click(w->TopBtn(6));
        QCOMPARE(w->ThisScreen, Screen::Options);
        click(w->TopBtn(8));
        QTRY_VERIFY_WITH_TIMEOUT(wndHints()->isVisible(), Limit());
        QVERIFY(StandStill());
        click(w->op0rbScreen(1));
        QVERIFY(StandStill());
        QTRY_VERIFY2_WITH_TIMEOUT(StandsAt(w).size() == QSize(900, 628 + PaneIn().height()) && PaneIn().height() > 0,
                                  qPrintable(Look(w)), Limit());
        QVERIFY(w->op0rbScreen(1)->Value());
        shot(QStringLiteral("size-chosen-with-help"));
        click(wndHints()->bnClose);
        QTRY_VERIFY2_WITH_TIMEOUT(StandsAt(w).size() == QSize(900, 628), qPrintable(Look(w)), Limit());
        QVERIFY(w->op0rbScreen(1)->Value());
        QVERIFY(Preferences::WritePreferences());
        QCOMPARE(QSize(Preferences::FormWidth, Preferences::FormHeight), QSize(900, 628));
    }

    // The question whether to start without finishing the verb test, open
    // with help's pane as the screen changes to 1366 x 768 and 800 x 400,
    // too short for the pane: no window of the program stands over the
    // box, which blocks the program (the small window waits, or stays
    // under it); answered, the small window shows, placed on the page.
    void theSmallWindowStandsUnderAnOpenMessageBox()
    {
        QVERIFY(startAsAFirstRun());
        if (managed) QTRY_VERIFY_WITH_TIMEOUT(!WindowFrame(w).isNull(), Limit());
        QVERIFY(StandStill());
        click(w->TopBtn(8));
        QVERIFY(HintsExist() && wndHints()->isVisible());
        Preferences::SetMessageHook({}); // the real box
        QStringList broken;
        bool shown = false, shortened = false;
        QTimer::singleShot(0, w, [&] {
            QWidget* box = TheBoxShown();
            if (!box) return;
            shown = true;
            StandStill();
            for (const QSize& size : {QSize(1366, 768), QSize(800, 400)}) {
                if (!screenChangedTo(size, shortened, broken)) break;
                const int small = HelpInstance<WndHintsSmall>() ? Stacked(wndHintsSmall()) : -1;
                if (small > Stacked(box))
                    broken << QStringLiteral("%1x%2: the small window over the box (%3 over %4; %5)")
                                  .arg(size.width())
                                  .arg(size.height())
                                  .arg(small)
                                  .arg(Stacked(box))
                                  .arg(Look(w));
                shot(QStringLiteral("small-under-the-box-%1x%2").arg(size.width()).arg(size.height()));
            }
            if (!shortened && broken.isEmpty() && !SmallHintsShown()) broken << QStringLiteral("help closed by the changes");
            qobject_cast<QDialog*>(box)->reject();
        });
        const KeptWork::Question question = KeptWork::QuestionFor(Screen::VerbTestOne, QStringLiteral("Verb tests"));
        Preferences::OKCancelMessage(question.message, question.explanation, true);
        QVERIFY2(shown, "the message box never showed");
        QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QStringLiteral("; "))));
        if (shortened) {
            stoppedShort = true;
            QSKIP("the nested X server kept its old size");
        }
        // Answered: the small window on the screen, placed on the page.
        QTRY_VERIFY_WITH_TIMEOUT(Stacked(wndHintsSmall()) >= 0, Limit());
        QString rule;
        TestTime::WaitFor([&] {
            rule = ruleBroken();
            return rule.isEmpty();
        },
                          Limit());
        QVERIFY2(rule.isEmpty(), qPrintable(rule));
        shot(QStringLiteral("small-after-the-box"));
        click(wndHintsSmall()->bnClose);
    }

    // Last of the checks: a nested X server that keeps its old size leaves
    // the others their screen.
    // A message box open as the screen changes (the question whether to
    // start without finishing the verb test, asked at 1920 x 1080, the
    // screen made 800 x 400, then larger, 800 x 400 again and back): within
    // the new work area each time, its buttons within reach.
    void aMessageBoxStaysOnAChangingScreen()
    {
        QVERIFY(startAsAFirstRun());
        if (managed) QTRY_VERIFY_WITH_TIMEOUT(!WindowFrame(w).isNull(), Limit());
        QVERIFY(StandStill());
        Preferences::SetMessageHook({}); // the real box
        QStringList broken;
        bool shown = false, shortened = false;
        QTimer::singleShot(0, w, [&] {
            QWidget* box = TheBoxShown();
            if (!box) return;
            shown = true;
            StandStill();
            // Back at 1920 x 1080 at the end, as the next check starts.
            for (const QSize& size : {QSize(800, 400), QSize(1366, 768), QSize(800, 400), QSize(1920, 1080)}) {
                if (!screenChangedTo(size, shortened, broken)) break;
                // The window manager's own answer may come after the change.
                if (!TestTime::WaitFor([&] { return OffTheScreen(box).isEmpty(); }, Limit()))
                    broken << QStringLiteral("%1x%2: %3").arg(size.width()).arg(size.height()).arg(OffTheScreen(box));
                shot(QStringLiteral("message-box-%1x%2").arg(size.width()).arg(size.height()));
            }
            box->close();
        });
        const KeptWork::Question question = KeptWork::QuestionFor(Screen::VerbTestOne, QStringLiteral("Verb tests"));
        Preferences::OKCancelMessage(question.message, question.explanation, true);
        QVERIFY2(shown, "the message box never showed");
        // A box off the screen after an earlier change fails the check even
        // where a later change could not be made.
        QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QStringLiteral("; "))));
        if (shortened) {
            stoppedShort = true;
            QSKIP("the nested X server kept its old size");
        }
    }
};

int RunOnDisplay(int argc, char** argv)
{
    QApplication app(argc, argv);
    AppInfo::ApplyLook(app);
    app.setQuitOnLastWindowClosed(false);
    HelpWindows::Install();
    HelpOnX t;
    const int failed = QTest::qExec(&t, argc, argv);
    return failed == 0 && HelpOnX::stoppedShort ? kSkipped : failed;
}

// ---- Run by CTest: an X server for each case ---------------------------

struct XCase {
    const char* name;
    int width;
    int height;
    const char* manager; // openbox, icewm, fluxbox, or none ("")
    bool resizable;      // a screen whose size changes (RandR)
};

void PrintTo(const XCase& c, std::ostream* os) { *os << c.name; }

class HelpOnXServer : public ::testing::TestWithParam<XCase> { };

TEST_P(HelpOnXServer, HelpCoversNothingAndStaysOnTheScreen)
{
    const XCase c = GetParam();
    const QString manager = QString::fromLatin1(c.manager);
    if (!manager.isEmpty() && !XServer::WindowManagerAvailable(manager)) GTEST_SKIP() << c.manager << " not installed";
    if (c.resizable && !XServer::ResizableAvailable()) GTEST_SKIP() << "no resizable X server installed";
    XServer x;
    ASSERT_TRUE(c.resizable ? x.StartResizable(c.width, c.height) : x.Start(c.width, c.height))
        << "the X server did not start";
    if (!manager.isEmpty()) {
        ASSERT_TRUE(x.StartWindowManager(manager)) << "the window manager did not start";
    }
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());

    QProcessEnvironment env = x.Environment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QString::fromLatin1(kScreenVariable), QStringLiteral("%1x%2").arg(c.width).arg(c.height));
    env.insert(QString::fromLatin1(kManagerVariable), manager);
    if (c.resizable) env.insert(QString::fromLatin1(kHostVariable), x.HostDisplay());
    QProcess run;
    run.setProcessEnvironment(env);
    run.setProgram(QCoreApplication::applicationFilePath());
    // QUOREL_HELP_ON_X_ONLY: the checks to run, by name, comma-separated
    // (a rerun of a few under load); all where unset.
    const QString only = qEnvironmentVariable("QUOREL_HELP_ON_X_ONLY");
    if (!only.isEmpty()) run.setArguments(only.split(QLatin1Char(','), Qt::SkipEmptyParts));
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start();
    ASSERT_TRUE(run.waitForStarted(TestTime::Ms(5000)));
    const bool finished = run.waitForFinished(TestTime::Ms(170000));
    const QByteArray output = run.readAll();
    ASSERT_TRUE(finished) << output.constData();
    if (run.exitStatus() == QProcess::NormalExit && run.exitCode() == kSkipped)
        GTEST_SKIP() << "a check stopped short:\n"
                     << output.constData();
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit) << output.constData();
    EXPECT_EQ(run.exitCode(), 0) << output.constData();
}

// Each screen without a window manager and under openbox; the screens
// learners meet most, and the ones help changes its kind on, under IceWM,
// whose task bar takes part of the screen, and fluxbox too.
const XCase kCases[] = {
    {"640x480-bare", 640, 480, "", false},
    {"640x480-openbox", 640, 480, "openbox", false},
    {"800x578-bare", 800, 578, "", false},
    {"800x578-openbox", 800, 578, "openbox", false},
    {"800x578-icewm", 800, 578, "icewm", false},
    {"1024x600-bare", 1024, 600, "", false},
    {"1024x600-openbox", 1024, 600, "openbox", false},
    {"1024x600-icewm", 1024, 600, "icewm", false},
    {"1280x720-bare", 1280, 720, "", false},
    {"1280x720-openbox", 1280, 720, "openbox", false},
    {"1366x768-bare", 1366, 768, "", false},
    {"1366x768-openbox", 1366, 768, "openbox", false},
    {"1366x768-icewm", 1366, 768, "icewm", false},
    {"1920x1080-bare", 1920, 1080, "", false},
    {"1920x1080-openbox", 1920, 1080, "openbox", false},
    {"1920x1080-icewm", 1920, 1080, "icewm", false},
    {"1600x1200-bare", 1600, 1200, "", false},
    {"1600x1200-openbox", 1600, 1200, "openbox", false},
    {"800x400-bare", 800, 400, "", false},
    {"800x400-openbox", 800, 400, "openbox", false},
    {"800x400-icewm", 800, 400, "icewm", false},
    {"800x400-fluxbox", 800, 400, "fluxbox", false},
    {"800x578-fluxbox", 800, 578, "fluxbox", false},
    {"1024x600-fluxbox", 1024, 600, "fluxbox", false},
    {"1366x768-fluxbox", 1366, 768, "fluxbox", false},
    {"1920x1080-fluxbox", 1920, 1080, "fluxbox", false},
    {"resizable-bare", 1920, 1080, "", true},
    {"resizable-openbox", 1920, 1080, "openbox", true},
    {"resizable-icewm", 1920, 1080, "icewm", true},
    {"resizable-fluxbox", 1920, 1080, "fluxbox", true},
};

INSTANTIATE_TEST_SUITE_P(Screens, HelpOnXServer, ::testing::ValuesIn(kCases), XServerRun::CaseName());

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet(kScreenVariable)) return RunOnDisplay(argc, argv);
    if (XServerRun::SkipWithoutXServer()) return 77;
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int failed = RUN_ALL_TESTS();
    // Every case skipped (a check that stopped short, a window manager not
    // installed): nothing was checked, and CTest shows it.
    const ::testing::UnitTest& all = *::testing::UnitTest::GetInstance();
    return failed == 0 && all.skipped_test_count() > 0 && all.successful_test_count() == 0 ? kSkipped : failed;
}

#include "help_xserver_test.moc"
