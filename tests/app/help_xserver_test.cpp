// Help on a real X server, as a learner meets it: a short 1024 x 600 screen
// (the small help window) and a tall 1600 x 1200 one (the docked pane), each
// with a window manager and without one. The window manager draws title
// bars and borders and decides where the keyboard goes, which the offscreen
// tests cannot show.
//
// The program is one binary in two roles: run by CTest it starts an X server
// (and the window manager) for each case and runs itself on that display;
// run on the display it opens the real main window and checks help there.

#include "WindowTestEnv.h"
#include "XServerRun.h"

#include "help/HelpModel.h"
#include "help/HelpWindows.h"
#include "help/WndHints.h"
#include "help/WndHintsSmall.h"
#include "ui/shell/AppInfo.h"
#include "ui/shell/WindowFrame.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

namespace {

const char* const kCaseVariable = "QUOREL_HELP_ON_X";
const char* const kManagerVariable = "QUOREL_HELP_ON_X_WM";

// ---- On the display: the real window and help --------------------------

class HelpOnX : public QObject {
    Q_OBJECT
    WindowTestEnv env;
    bool shortScreen = qgetenv(kCaseVariable) == "short";
    bool managed = qgetenv(kManagerVariable) == "1";
    WndMain* w = nullptr;

    static QRect Area() { return QGuiApplication::primaryScreen()->availableGeometry(); }

    // Lets the window manager and the program answer each other.
    static void Settle()
    {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            QTest::qWait(60);
        }
    }

    // The program started with its window saved at the given place and
    // size, as a fresh process starts it.
    WndMain* start(int left, int top, int width, int height)
    {
        env.setUp();
        Preferences::SetScreenAreaSource({}); // the X server's own screen
        env.screen = Area();
        env.writeSettings(false, left, top, width, height, [] {
            Preferences::TenseGroups = {true, false, false, false};
        });
        DestroyMainWindow();
        WindowTestEnv::FreshProcess();
        ControlsReady::DeferHiddenPages(true);
        w = wndMain();
        ControlsReady::DeferHiddenPages(false);
        w->show();
        if (!QTest::qWaitForWindowExposed(w)) return nullptr;
        ControlsReady::Ensure();
        StartupBuild::Ensure();
        Settle();
        return w;
    }

    void click(QWidget* c)
    {
        QTest::mouseClick(c, Qt::LeftButton, Qt::NoModifier, QPoint(c->width() / 2, c->height() / 2));
        Settle();
    }

    static bool Shows(HintsWindow* h, int index)
    {
        HelpModel::PageModel m;
        m.ThisHintsIdx = index;
        HelpModel::GetHintText(m);
        return h->edHead->text() == m.ThisCaption && h->edHints->toPlainText() == HelpModel::HintsText(m);
    }

    // The whole screen as the learner sees it, frames included.
    void shot(const QString& name)
    {
        Settle();
        WindowTestEnv::SaveShot(QGuiApplication::primaryScreen()->grabWindow(0),
                                QStringLiteral("help-x-%1-%2-%3")
                                    .arg(shortScreen ? "1024x600" : "1600x1200", managed ? "openbox" : "bare", name));
    }

    // A window within the available area, frame and all; a window too tall
    // for it keeps its top (its title bar) on the screen and its page ends
    // above the bottom.
    static QString OffTheScreen(const QWidget* window)
    {
        const QRect area = Area();
        const QRect frame = window->frameGeometry();
        const QString where = QStringLiteral("%1: frame %2,%3 %4x%5, page %6..%7 on %8x%9")
                                  .arg(window->windowTitle())
                                  .arg(frame.left())
                                  .arg(frame.top())
                                  .arg(frame.width())
                                  .arg(frame.height())
                                  .arg(window->geometry().top())
                                  .arg(window->geometry().bottom())
                                  .arg(area.width())
                                  .arg(area.height());
        if (frame.left() < area.left() || frame.right() > area.right() || frame.top() < area.top()) return where;
        if (frame.height() <= area.height() ? frame.bottom() > area.bottom()
                                            : window->geometry().bottom() > area.bottom())
            return where;
        return QString();
    }

private slots:
    void cleanup() { env.tearDown(); }

    void windowsStayOnTheScreen()
    {
        // Saved taller than the screen holds with a title bar.
        QVERIFY(start(100, 0, shortScreen ? 800 : 1000, shortScreen ? 600 : 1190));
        if (managed) QTRY_VERIFY(!WindowFrame(w).isNull());
        QTRY_VERIFY2(OffTheScreen(w).isEmpty(), qPrintable(OffTheScreen(w)));
        // As tall as the screen holds with the frame, or the smallest window.
        const QMargins frame = WindowFrame(w);
        const int margins = managed ? frame.top() + frame.bottom() : 22;
        QCOMPARE(w->height(), std::max(578, std::min(shortScreen ? 600 : 1190, Area().height() - margins)));
        shot(QStringLiteral("start"));

        click(w->TopBtn(8));
        HintsWindow* h = shortScreen ? static_cast<HintsWindow*>(wndHintsSmall()) : wndHints();
        QVERIFY(h->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(h));
        QTRY_VERIFY2(OffTheScreen(h).isEmpty(), qPrintable(OffTheScreen(h)));
        QTRY_VERIFY2(OffTheScreen(w).isEmpty(), qPrintable(OffTheScreen(w)));
        // The text field ends inside the help window: its last line shows.
        QVERIFY(h->edHints->geometry().bottom() < h->height());
        if (!shortScreen) QCOMPARE(h->geometry().top(), w->frameGeometry().bottom() + 1);
        shot(QStringLiteral("help"));
    }

    // On the short screen the small window leaves "Start the test" on view:
    // what the pointer finds at the button's middle is the button itself,
    // and a click there starts the test.
    void smallWindowLeavesStartTheTestVisible()
    {
        if (!shortScreen) QSKIP("the docked pane opens on a tall screen");
        QVERIFY(start(112, 22, 800, 578));
        if (managed) QTRY_VERIFY(!WindowFrame(w).isNull());
        for (int t : {0, 1, 2})
            if (!w->vt0cbTense(t)->Value()) click(w->vt0cbTense(t));
        click(w->vt0rbTest(0));
        click(w->TopBtn(8));
        WndHintsSmall* small = wndHintsSmall();
        QVERIFY(QTest::qWaitForWindowExposed(small));
        Settle();
        QTRY_VERIFY2(OffTheScreen(small).isEmpty(), qPrintable(OffTheScreen(small)));
        const QPoint middle = w->vt0bnStart->mapToGlobal(w->vt0bnStart->rect().center());
        QVERIFY2(!small->frameGeometry().contains(middle),
                 qPrintable(QStringLiteral("help at %1,%2 %3x%4")
                                .arg(small->frameGeometry().x())
                                .arg(small->frameGeometry().y())
                                .arg(small->frameGeometry().width())
                                .arg(small->frameGeometry().height())));
        QTRY_COMPARE(QApplication::widgetAt(middle), static_cast<QWidget*>(w->vt0bnStart));
        shot(QStringLiteral("start-visible"));
        click(w->vt0bnStart);
        QCOMPARE(w->ThisScreen, Screen::VerbTestOne);
        QVERIFY(SmallHintsShown());
    }

    // A window manager started when the window is already on the screen
    // frames it where it stands; the window is placed again, frame and all.
    void windowManagerTakingOverKeepsTheWindowOnTheScreen()
    {
        if (managed) QSKIP("a window manager runs from the start");
        if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty()) QSKIP("no window manager installed");
        QVERIFY(start(112, 22, 800, 578));
        QVERIFY(WindowFrame(w).isNull());
        QProcess manager;
        manager.setStandardOutputFile(QProcess::nullDevice());
        manager.setStandardErrorFile(QProcess::nullDevice());
        manager.start(QStringLiteral("openbox"), {});
        QVERIFY(manager.waitForStarted(5000));
        QTRY_VERIFY_WITH_TIMEOUT(!WindowFrame(w).isNull(), 10000);
        QTRY_VERIFY2(OffTheScreen(w).isEmpty(), qPrintable(OffTheScreen(w)));
        shot(QStringLiteral("taken-over"));
        manager.terminate();
        manager.waitForFinished(3000);
    }

    // The small window turns with the screen and shows the current screen's
    // page on a second Help, while the keyboard is in another window.
    void smallWindowFollowsTheScreen()
    {
        if (!shortScreen) QSKIP("the docked pane opens on a tall screen");
        QVERIFY(start(112, 22, 800, 578));
        click(w->TopBtn(8));
        QVERIFY(SmallHintsShown());
        WndHintsSmall* small = wndHintsSmall();
        QVERIFY(QTest::qWaitForWindowExposed(small));
        QVERIFY(Shows(small, Screen::VerbTestSetup));

        QWidget elsewhere;
        elsewhere.setWindowTitle(QStringLiteral("another window"));
        elsewhere.setGeometry(Area().left() + 40, Area().top() + 40, 200, 100);
        elsewhere.show();
        elsewhere.activateWindow();
        Settle();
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
            for (int k = 0; k < a.next; ++k) click(small->bnPrevNext[1]);
            QVERIFY2(Shows(small, a.page), qPrintable(small->edHead->text()));
        }
        shot(QStringLiteral("options"));
        click(small->bnClose);
        QVERIFY(!SmallHintsShown());
        QVERIFY(!w->HintsShowing);
    }

    // The docked pane stays on the screen when the window grows, and takes
    // the text size the window fits after a resize.
    void paneFollowsAGrowingWindow()
    {
        if (shortScreen) QSKIP("the small window opens on a short screen");
        QVERIFY(start(100, 280, 1000, 678));
        Preferences::MainFont = 22;
        click(w->TopBtn(8));
        WndHints* pane = wndHints();
        QVERIFY(pane->isVisible());
        w->resize(1000, 760);
        QTRY_COMPARE(w->height(), 760);
        QTRY_VERIFY2(OffTheScreen(pane).isEmpty(), qPrintable(OffTheScreen(pane)));
        QTRY_COMPARE(pane->geometry().top(), w->frameGeometry().bottom() + 1);
        QVERIFY(OffTheScreen(w).isEmpty());
        shot(QStringLiteral("grown"));

        // Grown until the two cannot both fit: the pane's bottom edge, and
        // its scroll bar's lower arrow, stay on the screen.
        w->resize(1500, 1000);
        QTRY_COMPARE(w->height(), 1000);
        Settle();
        QTRY_VERIFY2(OffTheScreen(pane).isEmpty(), qPrintable(OffTheScreen(pane)));
        QVERIFY(pane->frameGeometry().bottom() <= Area().bottom());
        QVERIFY(pane->mapToGlobal(pane->edHints->geometry().bottomLeft()).y() <= Area().bottom());
        QVERIFY(OffTheScreen(w).isEmpty());
        shot(QStringLiteral("grown-past-both"));

        w->resize(800, 578);
        QTRY_COMPARE(w->width(), 800);
        Settle();
        QCOMPARE(pane->edHints->font().pixelSize(), Preferences::MainFont);
        QCOMPARE(Preferences::MainFont, 14);
        shot(QStringLiteral("800"));
        click(pane->bnClose);
        QTRY_COMPARE(w->height(), 678);
    }
};

int RunOnDisplay(int argc, char** argv)
{
    QApplication app(argc, argv);
    AppInfo::ApplyLook(app);
    app.setQuitOnLastWindowClosed(false);
    HelpWindows::Install();
    HelpOnX t;
    return QTest::qExec(&t, argc, argv);
}

// ---- Run by CTest: an X server for each case ---------------------------

struct XCase {
    const char* name;
    bool shortScreen;
    bool windowManager;
};

void PrintTo(const XCase& c, std::ostream* os) { *os << c.name; }

class HelpOnXServer : public ::testing::TestWithParam<XCase> { };

TEST_P(HelpOnXServer, HelpFollowsTheScreenAndStaysOnIt)
{
    const XCase c = GetParam();
    if (c.windowManager && !XServer::WindowManagerAvailable()) GTEST_SKIP() << "no window manager installed";
    XServer x;
    ASSERT_TRUE(c.shortScreen ? x.Start(1024, 600) : x.Start(1600, 1200)) << "the X server did not start";
    if (c.windowManager) {
        ASSERT_TRUE(x.StartWindowManager()) << "the window manager did not start";
    }
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());

    QProcessEnvironment env = x.Environment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QString::fromLatin1(kCaseVariable), c.shortScreen ? QStringLiteral("short") : QStringLiteral("tall"));
    env.insert(QString::fromLatin1(kManagerVariable), c.windowManager ? QStringLiteral("1") : QStringLiteral("0"));
    QProcess run;
    run.setProcessEnvironment(env);
    run.setProgram(QCoreApplication::applicationFilePath());
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start();
    ASSERT_TRUE(run.waitForStarted(5000));
    const bool finished = run.waitForFinished(120000);
    const QByteArray output = run.readAll();
    ASSERT_TRUE(finished) << output.constData();
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit) << output.constData();
    EXPECT_EQ(run.exitCode(), 0) << output.constData();
}

const XCase kCases[] = {
    {"short-bare", true, false},
    {"short-openbox", true, true},
    {"tall-bare", false, false},
    {"tall-openbox", false, true},
};

INSTANTIATE_TEST_SUITE_P(Screens, HelpOnXServer, ::testing::ValuesIn(kCases), XServerRun::CaseName());

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet(kCaseVariable)) return RunOnDisplay(argc, argv);
    if (XServerRun::SkipWithoutXServer()) return 77;
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#include "help_xserver_test.moc"
