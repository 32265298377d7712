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

const StartCase kCases[] = {
    {"first-run-no-wm", false, false},
    {"settings-no-wm", false, true},
    {"first-run-openbox", true, false},
    {"settings-openbox", true, true},
};

INSTANTIATE_TEST_SUITE_P(Starts, ProgramOnXServer, ::testing::ValuesIn(kCases), XServerRun::CaseName());

} // namespace

int main(int argc, char** argv) { return XServerRun::RunAllTests(argc, argv); }
