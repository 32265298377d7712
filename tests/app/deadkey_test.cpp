// Accents typed with a dead key reach the crossword: the real program on a
// private X server with a Spanish keyboard layout, where ´ is a dead key
// and ´ then e composes é. The crossword is started with the mouse and the
// keys are typed through the X server, as a learner types them; the cell is
// judged by its picture: ´ e must look exactly as the program's own
// apostrophe rule (' e) and unlike a plain e.
//
// Composition is the input method's: Qt's X platform composes with the
// compose tables of the X locale data (libx11-data), picked by the locale
// named in LC_ALL, LC_CTYPE or LANG. Only the UTF-8 locales (and C) have
// tables it can read; a locale such as en_US (Latin-1) or an unknown name
// composes nothing. The program is started in the C.UTF-8 locale, which
// every Debian system has, whatever the caller's locale is.

#include "WindowTestEnv.h"
#include "XServerRun.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct TypingCase {
    const char* name;
    bool windowManager;
};

void PrintTo(const TypingCase& c, std::ostream* os) { *os << c.name; }

// Where the learner clicks, in window pixels: the top bar's Crosswords
// button and the setup page's Start button in crossword mode. The same
// window, laid out off the screen in this process at the program's size,
// tells them.
struct Clicks {
    QPoint crosswords;
    QPoint start;
};

Clicks ClicksFor(const QSize& size)
{
    WindowTestEnv env;
    env.screen = QRect(0, 0, 1280, 1024);
    env.setUp();
    env.writeSettings(false, 60, 60, size.width(), size.height());
    WindowTestEnv::FreshProcess();
    WndMain* w = WindowTestEnv::OpenWindow();
    Clicks c;
    if (w) {
        if (w->size() != size) w->resize(size);
        QCoreApplication::processEvents();
        QTest::mouseClick(w->TopBtn(3), Qt::LeftButton);
        QCoreApplication::processEvents();
        w->grab(); // the setup page places its controls as it paints
        c.crosswords = w->TopBtn(3)->mapTo(w, w->TopBtn(3)->rect().center());
        c.start = w->vt0bnStart->mapTo(w, w->vt0bnStart->rect().center());
    }
    env.tearDown();
    return c;
}

bool Same(const XServer::Image& a, const XServer::Image& b)
{
    return a.width == b.width && a.height == b.height && a.pixels == b.pixels;
}

// The window's picture once it has stopped changing (two grabs a moment
// apart alike) and differs from `before` when one is given.
std::optional<XServer::Image> Settled(XServer& x, xcb_window_t w, const XServer::Image* before = nullptr)
{
    std::optional<XServer::Image> last;
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < TestTime::Ms(15000)) {
        QThread::msleep(250);
        std::optional<XServer::Image> now = x.Grab(w);
        if (!now) continue;
        if (last && Same(*last, *now) && !(before && Same(*before, *now))) return now;
        last = now;
    }
    return std::nullopt;
}

class DeadKeyOnXServer : public ::testing::TestWithParam<TypingCase> {
protected:
    // Runs an X tool on the private display; its exit code, -1 when it
    // could not be started.
    int Tool(XServer& x, const QString& program, const QStringList& args)
    {
        QProcess p;
        p.setProcessEnvironment(x.Environment());
        p.start(program, args);
        if (!p.waitForStarted(TestTime::Ms(5000))) return -1;
        p.waitForFinished(TestTime::Ms(10000));
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
};

TEST_P(DeadKeyOnXServer, AcuteThenEFillsTheCellWithEAcute)
{
    const TypingCase c = GetParam();
    if (c.windowManager && !XServer::WindowManagerAvailable()) GTEST_SKIP() << "no window manager installed";
    XServer x;
    ASSERT_TRUE(x.Start(1280, 1024)) << "the X server did not start";
    if (c.windowManager) {
        ASSERT_TRUE(x.StartWindowManager()) << "the window manager did not start";
    }
    ASSERT_EQ(Tool(x, QStringLiteral("setxkbmap"), {QStringLiteral("es")}), 0)
        << "setxkbmap could not set the Spanish layout (scripts/install-deps installs it)";
    ASSERT_EQ(Tool(x, QStringLiteral("xdotool"), {QStringLiteral("version")}), 0)
        << "xdotool is missing (scripts/install-deps installs it)";

    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    XServerRun::WriteSettings(home.path());
    QProcessEnvironment env = x.Environment();
    env.insert(QStringLiteral("HOME"), home.path());
    // The locale picks the compose tables; an input method daemon set up
    // for the caller's desktop is not there to answer.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    env.remove(QStringLiteral("QT_IM_MODULE"));
    env.remove(QStringLiteral("XMODIFIERS"));
    QProcess program;
    QElapsedTimer since;
    ASSERT_TRUE(XServerRun::StartProgram(x, program, env, since));
    xcb_window_t w = 0;
    while (!w && since.elapsed() < TestTime::Ms(15000)) {
        w = x.FindWindow(QStringLiteral("Quorel Spanish"));
        if (!w) QThread::msleep(50);
    }
    ASSERT_NE(w, 0u) << "no window titled Quorel Spanish";
    std::optional<XServer::Image> page = Settled(x, w);
    ASSERT_TRUE(page.has_value()) << "the first page never settled";
    const Clicks at = ClicksFor(QSize(page->width, page->height));
    ASSERT_FALSE(at.start.isNull()) << "the setup page could not be laid out here";

    auto click = [&](QPoint p) {
        return Tool(x, QStringLiteral("xdotool"),
                    {QStringLiteral("mousemove"), QStringLiteral("--window"), QString::number(w), QString::number(p.x()),
                     QString::number(p.y()), QStringLiteral("click"), QStringLiteral("1")});
    };
    auto keys = [&](const QStringList& names) {
        return Tool(x, QStringLiteral("xdotool"), QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("60")} + names);
    };
    ASSERT_EQ(click(at.crosswords), 0);
    page = Settled(x, w, &*page);
    ASSERT_TRUE(page.has_value()) << "the crossword setup page never showed";
    ASSERT_EQ(click(at.start), 0);
    page = Settled(x, w, &*page);
    ASSERT_TRUE(page.has_value()) << "the crossword never showed";
    page->SaveShot(QStringLiteral("deadkey-%1-new").arg(QLatin1String(c.name)));

    // The new crossword's first cell is selected and has the keyboard. Each
    // step changes the picture (a letter written or the selection moved),
    // so each waits for a new picture: the program's apostrophe rule, a
    // plain e, then the dead key, each into the first cell.
    auto type = [&](const QStringList& names) -> std::optional<XServer::Image> {
        if (keys(names) != 0) return std::nullopt;
        page = Settled(x, w, &*page);
        return page;
    };
    const std::optional<XServer::Image> apostrophe = type({QStringLiteral("apostrophe"), QStringLiteral("e")});
    ASSERT_TRUE(apostrophe.has_value()) << "typing reached no cell";
    ASSERT_TRUE(type({QStringLiteral("BackSpace")}).has_value());
    const std::optional<XServer::Image> plain = type({QStringLiteral("e")});
    ASSERT_TRUE(plain.has_value());
    ASSERT_TRUE(type({QStringLiteral("BackSpace")}).has_value());
    const std::optional<XServer::Image> deadKey = type({QStringLiteral("dead_acute"), QStringLiteral("e")});
    ASSERT_TRUE(deadKey.has_value());
    deadKey->SaveShot(QStringLiteral("deadkey-%1-dead-key").arg(QLatin1String(c.name)));
    EXPECT_FALSE(Same(*apostrophe, *plain)) << "é and e look alike: the comparison tells nothing";
    EXPECT_TRUE(Same(*deadKey, *apostrophe)) << "´ then e did not give é";
    EXPECT_FALSE(Same(*deadKey, *plain)) << "´ then e gave a plain e";

    // The crossword is not finished: closing asks first, and Return takes
    // the question's O.K.
    x.RequestClose(w);
    const std::optional<XServer::Image> asked = Settled(x, w, &*page);
    ASSERT_TRUE(asked.has_value()) << "closing asked nothing";
    ASSERT_EQ(keys({QStringLiteral("Return")}), 0);
    ASSERT_TRUE(program.waitForFinished(TestTime::Ms(5000))) << "the program did not end on O.K. to the close question";
    EXPECT_EQ(program.exitCode(), 0);
}

const TypingCase kCases[] = {
    {"no-wm", false},
    {"openbox", true},
};

INSTANTIATE_TEST_SUITE_P(Layouts, DeadKeyOnXServer, ::testing::ValuesIn(kCases), XServerRun::CaseName());

} // namespace

int main(int argc, char** argv)
{
    if (XServerRun::SkipWithoutXServer()) return 77;
    // This process lays the window out off the screen; only the program
    // under test shows on the X server.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AppInfo::ApplyLook(app);
    app.setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
