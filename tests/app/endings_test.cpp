// The real program, on a private X server, where a run can lose the
// learner's settings: a second start on the same home folder, a copy that
// crashed, a termination signal. Two starts make one running copy whose
// window comes to the front; a crash does not stop the next start; a signal
// or a crash after a moment keeps a change of the window's place.

#include "XServerRun.h"

#include "settings/Preferences.h"
#include "settings/SettingsCodec.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <ostream>

namespace {

constexpr char kTitle[] = "Quorel Spanish";

// The settings file under the home folder, decoded; null when there is
// none that reads whole.
std::unique_ptr<Preferences::SavedSettings> SettingsIn(const QString& home)
{
    Preferences::SetHomeFolder(home);
    QFile file(Preferences::PreferencesFilePath());
    Preferences::SetHomeFolder(QString());
    auto saved = std::make_unique<Preferences::SavedSettings>();
    if (!file.open(QIODevice::ReadOnly)
        || Preferences::Decode(file.readAll(), *saved) == Preferences::DecodeStatus::Damaged)
        return nullptr;
    return saved;
}

QByteArray BytesIn(const QString& home)
{
    Preferences::SetHomeFolder(home);
    QFile file(Preferences::PreferencesFilePath());
    Preferences::SetHomeFolder(QString());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Waits for the program's window to be viewable; 0 when it is not.
xcb_window_t WaitForWindow(XServer& x, int timeoutMs = 8000)
{
    xcb_window_t w = 0;
    TestTime::WaitFor([&] { return (w = x.FindWindow(QString::fromLatin1(kTitle))) != 0; }, timeoutMs);
    return w;
}

bool Ends(QProcess& program, int timeoutMs = 8000) { return program.waitForFinished(TestTime::Ms(timeoutMs)); }

struct Display {
    const char* name;
    bool windowManager;
};

void PrintTo(const Display& d, std::ostream* os) { *os << d.name; }

class OneCopy : public ::testing::TestWithParam<Display> {
protected:
    void SetUp() override
    {
        if (GetParam().windowManager && !XServer::WindowManagerAvailable())
            GTEST_SKIP() << "no window manager installed";
        ASSERT_TRUE(x.Start()) << "the X server did not start";
        if (GetParam().windowManager) {
            ASSERT_TRUE(x.StartWindowManager()) << "the window manager did not start";
        }
        ASSERT_TRUE(home.isValid());
        XServerRun::WriteSettings(home.path());
        env = x.Environment();
        env.insert(QStringLiteral("HOME"), home.path());
    }

    XServer x;
    QTemporaryDir home;
    QProcessEnvironment env;
};

// A second start on the same home folder brings the first window to the
// front (above a window that covered it) and ends; the first goes on. A
// copy killed outright leaves its lock behind: the next start runs all the
// same, and a start after it hands over to it.
TEST_P(OneCopy, ASecondStartRaisesTheFirstAndEnds)
{
    QProcess first;
    QElapsedTimer since;
    ASSERT_TRUE(XServerRun::StartProgram(x, first, env, since));
    const xcb_window_t w = WaitForWindow(x);
    ASSERT_NE(w, 0u);
    // A window manager frames the cover too: compare what stands on the root,
    // once the cover stands there (framed, where a window manager runs).
    const xcb_window_t coverWindow = x.Cover(0, 0, 1280, 1024);
    const bool framed = GetParam().windowManager;
    const auto covered = [&] {
        const xcb_window_t top = x.TopLevel(coverWindow);
        return (!framed || top != coverWindow) && x.Above(top, x.TopLevel(w));
    };
    ASSERT_TRUE(TestTime::WaitFor(covered, 20000)) << "the cover lies over the window";
    const xcb_window_t cover = x.TopLevel(coverWindow);

    QProcess second;
    second.setProcessEnvironment(env);
    second.setProgram(QStringLiteral(QUOREL_PROGRAM));
    second.setProcessChannelMode(QProcess::MergedChannels);
    second.start();
    ASSERT_TRUE(Ends(second)) << "the second start did not end";
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0) << second.readAll().constData();
    EXPECT_TRUE(TestTime::WaitFor([&] { return x.Above(x.TopLevel(w), cover); }))
        << "the first window came to the front";
    if (auto shot = x.Grab(x.Root())) shot->SaveShot(QStringLiteral("onecopy-raised-%1").arg(GetParam().name));
    EXPECT_EQ(first.state(), QProcess::Running);

    // A crash: the lock and the socket stay behind.
    ::kill(pid_t(first.processId()), SIGKILL);
    ASSERT_TRUE(Ends(first));
    Preferences::SetHomeFolder(home.path());
    EXPECT_TRUE(QFile::exists(Preferences::PreferencesFilePath() + QStringLiteral(".lock")));
    Preferences::SetHomeFolder(QString());

    QProcess third;
    ASSERT_TRUE(XServerRun::StartProgram(x, third, env, since)) << "a stale lock stopped the next start";
    ASSERT_NE(WaitForWindow(x), 0u);
    QProcess fourth;
    fourth.setProcessEnvironment(env);
    fourth.setProgram(QStringLiteral(QUOREL_PROGRAM));
    fourth.start();
    ASSERT_TRUE(Ends(fourth));
    EXPECT_EQ(fourth.exitCode(), 0);
    EXPECT_EQ(third.state(), QProcess::Running);

    x.RequestClose(WaitForWindow(x));
    ASSERT_TRUE(Ends(third));
    EXPECT_EQ(third.exitCode(), 0);
}

// Another home folder is another learner: two copies run side by side.
TEST_P(OneCopy, AnotherHomeFolderRunsItsOwnCopy)
{
    QTemporaryDir otherHome;
    XServerRun::WriteSettings(otherHome.path());
    QProcessEnvironment otherEnv = env;
    otherEnv.insert(QStringLiteral("HOME"), otherHome.path());
    QProcess first, second;
    QElapsedTimer since;
    ASSERT_TRUE(XServerRun::StartProgram(x, first, env, since));
    ASSERT_TRUE(XServerRun::StartProgram(x, second, otherEnv, since));
    // Each copy shows its own window (a copy that handed over would show none).
    EXPECT_TRUE(TestTime::WaitFor([&] { return x.FindWindows(QString::fromLatin1(kTitle)).size() == 2; }))
        << "two windows";
    EXPECT_EQ(first.state(), QProcess::Running);
    EXPECT_EQ(second.state(), QProcess::Running);
    first.kill();
    second.kill();
    Ends(first);
    Ends(second);
}

// Two home folders whose settings files link one file share that file's
// copy: a start in the second brings the first window to the front.
TEST_P(OneCopy, TwoHomesLinkingOneFileRunOneCopy)
{
    QTemporaryDir otherHome;
    Preferences::SetHomeFolder(home.path());
    const QString file = Preferences::PreferencesFilePath();
    Preferences::SetHomeFolder(otherHome.path());
    const QString link = Preferences::PreferencesFilePath();
    Preferences::SetHomeFolder(QString());
    ASSERT_TRUE(QDir().mkpath(QFileInfo(link).absolutePath()));
    ASSERT_TRUE(QFile::link(file, link));
    QProcessEnvironment otherEnv = env;
    otherEnv.insert(QStringLiteral("HOME"), otherHome.path());

    QProcess first;
    QElapsedTimer since;
    ASSERT_TRUE(XServerRun::StartProgram(x, first, env, since));
    ASSERT_NE(WaitForWindow(x), 0u);
    QProcess second;
    second.setProcessEnvironment(otherEnv);
    second.setProgram(QStringLiteral(QUOREL_PROGRAM));
    second.start();
    ASSERT_TRUE(Ends(second)) << "the second start did not end";
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(first.state(), QProcess::Running);
    x.RequestClose(WaitForWindow(x));
    ASSERT_TRUE(Ends(first));
}

const Display kDisplays[] = {{"no-wm", false}, {"openbox", true}};
INSTANTIATE_TEST_SUITE_P(Displays, OneCopy, ::testing::ValuesIn(kDisplays), XServerRun::CaseName());

// When an Ending's signal comes: as soon as the program has taken the move
// (it answered a ping sent after it), so well before its own save; or once
// the settings file holds the window's new place.
enum class Wait {
    AtOnce,
    UntilSaved
};

struct Ending {
    const char* name;
    int signal;      // sent to the program; 0: the X server ends instead
    Wait wait;       // after the window was moved, before the signal
    bool moved;      // the window was moved
    bool endsItself; // the program ends cleanly (not killed)
};

void PrintTo(const Ending& e, std::ostream* os) { *os << e.name; }

class Endings : public ::testing::TestWithParam<Ending> { };

// The window moved (a setting the file keeps), then a signal: a
// termination saves it as closing does and ends cleanly, and so does the X
// server's end (the toolkit ends the program, which first keeps the run);
// a moment later the program has saved it by itself (waited for, with a
// limit), and a kill or the X server's end then leaves the file whole. A
// run that changed nothing writes nothing.
TEST_P(Endings, TheWindowsPlaceIsKept)
{
    const Ending e = GetParam();
    XServer x;
    ASSERT_TRUE(x.Start()) << "the X server did not start";
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    XServerRun::WriteSettings(home.path());
    const QByteArray before = BytesIn(home.path());
    QProcessEnvironment env = x.Environment();
    env.insert(QStringLiteral("HOME"), home.path());

    QProcess program;
    QElapsedTimer since;
    ASSERT_TRUE(XServerRun::StartProgram(x, program, env, since));
    const xcb_window_t w = WaitForWindow(x);
    ASSERT_NE(w, 0u);
    // The program has run its events past the window's opening.
    ASSERT_TRUE(x.Ping(w)) << "the program did not answer";
    if (e.moved) x.Move(w, 200, 150);
    const auto keptTheMove = [&] {
        const auto saved = SettingsIn(home.path());
        return saved && saved->FormLeft == 200 && saved->FormTop == 150;
    };
    if (e.wait == Wait::UntilSaved)
        ASSERT_TRUE(TestTime::WaitFor(keptTheMove)) << "the move was not saved a moment later";
    else
        ASSERT_TRUE(x.Ping(w)) << "the program did not answer";
    if (e.signal)
        ::kill(pid_t(program.processId()), e.signal);
    else
        x.Stop();
    ASSERT_TRUE(Ends(program));
    if (e.endsItself) {
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0) << program.readAll().constData();
    }
    if (!e.moved) {
        EXPECT_EQ(BytesIn(home.path()), before) << "an untouched run writes nothing";
        return;
    }
    auto saved = SettingsIn(home.path());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->FormLeft, 200);
    EXPECT_EQ(saved->FormTop, 150);
    EXPECT_EQ(saved->FormWidth, 800);
}

const Ending kEndings[] = {
    {"sigterm-at-once", SIGTERM, Wait::AtOnce, true, true},
    {"sighup-at-once", SIGHUP, Wait::AtOnce, true, true},
    {"sigint-at-once", SIGINT, Wait::AtOnce, true, true},
    {"sigkill-a-moment-later", SIGKILL, Wait::UntilSaved, true, false},
    {"x-server-ends-a-moment-later", 0, Wait::UntilSaved, true, false},
    {"x-server-ends-at-once", 0, Wait::AtOnce, true, false},
    {"sigterm-untouched", SIGTERM, Wait::AtOnce, false, true},
};
INSTANTIATE_TEST_SUITE_P(Signals, Endings, ::testing::ValuesIn(kEndings), XServerRun::CaseName());

} // namespace

int main(int argc, char** argv) { return XServerRun::RunAllTests(argc, argv); }
