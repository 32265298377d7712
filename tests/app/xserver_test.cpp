// The real program started as a learner starts it, on a private X server:
// from a fresh home folder and from one with saved settings, with a window
// manager and without one (where nothing activates a new window). Its first
// page must show within a few seconds, its title must be the program's
// name, and a close request must end it cleanly.

#include "XServerRun.h"

#include "settings/Preferences.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct StartCase {
    const char* name;
    bool windowManager;
    bool savedSettings;
};

// Dark pixels (text, borders) below the title band and the top bar, on a
// page that is painted (mostly light): 0 for a window not painted yet
// (black) and for one that shows an empty page.
int InkBelowTheTop(const XServer::Image& img)
{
    int ink = 0, light = 0, all = 0;
    for (int y = 80; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const int g = img.Gray(x, y);
            ink += g < 100;
            light += g > 200;
            ++all;
        }
    return light * 2 > all ? ink : 0;
}

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class ProgramOnXServer : public ::testing::TestWithParam<StartCase> { };

TEST_P(ProgramOnXServer, FirstPageShowsAndCloseEndsTheProgram)
{
    const StartCase c = GetParam();
    if (c.windowManager && !XServer::WindowManagerAvailable()) GTEST_SKIP() << "no window manager installed";
    XServer x;
    ASSERT_TRUE(x.Start()) << "the X server did not start";
    if (c.windowManager) {
        ASSERT_TRUE(x.StartWindowManager()) << "the window manager did not start";
    }

    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    if (c.savedSettings) XServerRun::WriteSettings(home.path());

    QProcessEnvironment env = x.Environment();
    env.insert(QStringLiteral("HOME"), home.path());
    QProcess program;
    QElapsedTimer since;
    ASSERT_TRUE(XServerRun::StartProgram(x, program, env, since));

    // Within a few seconds, with nothing done to the window, the page shows.
    xcb_window_t w = 0;
    int ink = 0;
    std::optional<XServer::Image> shot;
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < TestTime::Ms(5000)) {
        if (!w) w = x.FindWindow(QStringLiteral("Quorel Spanish"));
        if (w && (shot = x.Grab(w)) && (ink = InkBelowTheTop(*shot)) > 300) break;
        QThread::msleep(50);
    }
    ASSERT_NE(w, 0u) << "no window titled Quorel Spanish";
    ASSERT_TRUE(shot.has_value());
    shot->SaveShot(QStringLiteral("xserver-%1").arg(QLatin1String(c.name)));
    EXPECT_GT(ink, 300) << "the first page stayed empty";
    EXPECT_EQ(x.Title(w), QStringLiteral("Quorel Spanish"));

    // The close box: the program saves what it may and ends by itself.
    x.RequestClose(w);
    ASSERT_TRUE(program.waitForFinished(TestTime::Ms(5000))) << "the program did not end on a close request";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    const QByteArray output = program.readAll();
    EXPECT_FALSE(output.contains("QXcb")) << output.constData();
    // Only a run that passed the overview before writes settings.
    Preferences::SetHomeFolder(home.path());
    EXPECT_EQ(QFile::exists(Preferences::PreferencesFilePath()), c.savedSettings);
    Preferences::SetHomeFolder(QString());
}

// A learner's window maximised by the window manager (its title bar) and
// restored, again and again: each restore gives back the learner's window.
// A window manager may tell the program of the maximised size, or of the
// restored frame, before the state that goes with it; the program keeps a
// window on the screen, and must not take that maximised size for the
// learner's, which the restore would then give back.
class MaximiseOnXServer : public ::testing::TestWithParam<const char*> { };

TEST_P(MaximiseOnXServer, TheRestoreGivesBackTheLearnersWindow)
{
    const QString manager = QString::fromLatin1(GetParam());
    if (!XServer::WindowManagerAvailable(manager)) GTEST_SKIP() << manager.toStdString() << " is not installed";
    XServer x;
    ASSERT_TRUE(x.Start(1366, 768)) << "the X server did not start";
    ASSERT_TRUE(x.StartWindowManager(manager)) << "the window manager did not start";
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    XServerRun::WriteSettings(home.path(), 1000, 626);
    QProcessEnvironment env = x.Environment();
    env.insert(QStringLiteral("HOME"), home.path());
    QProcess program;
    QElapsedTimer since;
    ASSERT_TRUE(XServerRun::StartProgram(x, program, env, since));
    xcb_window_t w = 0;
    ASSERT_TRUE(TestTime::WaitFor([&] { return (w = x.FindWindow(QStringLiteral("Quorel Spanish"))) != 0; },
                                  10000));
    // The learner's window once it stands still, framed (two pings apart,
    // the same place).
    QRect learners;
    ASSERT_TRUE(TestTime::WaitFor(
        [&] {
            const QRect before = x.Geometry(w);
            x.Ping(w);
            learners = x.Geometry(w);
            return learners == before && learners.size() == QSize(1000, 626) && x.TopLevel(w) != w;
        },
        20000))
        << "the window stands at " << learners.x() << "," << learners.y() << " " << learners.width() << "x"
        << learners.height();
    for (int round = 1; round <= 5; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        x.SetMaximised(w, true);
        ASSERT_TRUE(TestTime::WaitFor([&] { return x.Maximised(w) && x.Geometry(w).width() > 1000; },
                                      20000));
        x.Ping(w);
        x.SetMaximised(w, false);
        // Back where it was, and still there once the program has taken in
        // all the window manager sent (a ping answered after it).
        QRect now;
        const bool back = TestTime::WaitFor(
            [&] {
                if (x.Maximised(w)) return false;
                x.Ping(w);
                now = x.Geometry(w);
                return now == learners;
            },
            20000);
        ASSERT_TRUE(back) << "restored to " << now.x() << "," << now.y() << " " << now.width() << "x" << now.height()
                          << ", not " << learners.x() << "," << learners.y() << " " << learners.width() << "x"
                          << learners.height();
    }
    x.RequestClose(w);
    ASSERT_TRUE(program.waitForFinished(TestTime::Ms(5000)));
}

INSTANTIATE_TEST_SUITE_P(Managers, MaximiseOnXServer, ::testing::Values("openbox", "icewm", "fluxbox"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

const StartCase kCases[] = {
    {"first-run-no-wm", false, false},
    {"settings-no-wm", false, true},
    {"first-run-openbox", true, false},
    {"settings-openbox", true, true},
};

INSTANTIATE_TEST_SUITE_P(Starts, ProgramOnXServer, ::testing::ValuesIn(kCases), XServerRun::CaseName());

} // namespace

int main(int argc, char** argv) { return XServerRun::RunAllTests(argc, argv); }
