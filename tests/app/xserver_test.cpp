// The real program started as a learner starts it, on a private X server:
// from a fresh home folder and from one with saved settings, with a window
// manager and without one (where nothing activates a new window). Its first
// page must show within a few seconds, its title must be the program's
// name, and a close request must end it cleanly.

#include "XServerTests.h"

#include "settings/Preferences.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRect>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct StartCase {
    const char* name;
    bool windowManager;
    bool savedSettings;
};

// Settings as a finished earlier run leaves them: the overview switched
// off, so the program opens on the setup page.
void WriteSettings(const QString& home)
{
    Preferences::SetHomeFolder(home);
    Preferences::Init(QRect(0, 0, 1280, 1024));
    Preferences::ShowOverview = false;
    Preferences::FormLeft = 60;
    Preferences::FormTop = 60;
    Preferences::FormWidth = 800;
    Preferences::FormHeight = 578;
    Preferences::SetWindowGeometrySource({});
    Preferences::ProgramOK = true;
    Preferences::WritePreferences();
    Preferences::ProgramOK = false;
    Preferences::SetHomeFolder(QString());
}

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

void SaveShot(const XServer::Image& img, const char* name)
{
    const QString dir = qEnvironmentVariable("SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    QImage out(img.width, img.height, QImage::Format_RGB32);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            out.setPixel(x, y, 0xFF000000u | img.pixels[std::size_t(y) * std::size_t(img.width) + std::size_t(x)]);
    out.save(dir + QStringLiteral("/xserver-%1.png").arg(QLatin1String(name)));
}

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class ProgramOnXServer : public ::testing::TestWithParam<StartCase> {};

TEST_P(ProgramOnXServer, FirstPageShowsAndCloseEndsTheProgram)
{
    const StartCase c = GetParam();
    if (c.windowManager && !XServer::WindowManagerAvailable()) GTEST_SKIP() << "no window manager installed";
    XServer x;
    ASSERT_TRUE(x.Start()) << "the X server did not start";
    if (c.windowManager) ASSERT_TRUE(x.StartWindowManager()) << "the window manager did not start";

    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    if (c.savedSettings) WriteSettings(home.path());

    QProcessEnvironment env = x.Environment();
    env.insert(QStringLiteral("HOME"), home.path());
    QProcess program;
    program.setProcessEnvironment(env);
    program.setProgram(QStringLiteral(QUOREL_PROGRAM));
    program.setProcessChannelMode(QProcess::MergedChannels);
    x.Drain();
    QElapsedTimer since;
    since.start();
    program.start();
    ASSERT_TRUE(program.waitForStarted(5000));
    ASSERT_TRUE(x.WaitForMap(since, 10000)) << "no window was mapped";

    // Within a few seconds, with nothing done to the window, the page shows.
    xcb_window_t w = 0;
    int ink = 0;
    std::optional<XServer::Image> shot;
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < 5000) {
        if (!w) w = x.FindWindow(QStringLiteral("Quorel Spanish"));
        if (w && (shot = x.Grab(w)) && (ink = InkBelowTheTop(*shot)) > 300) break;
        QThread::msleep(50);
    }
    ASSERT_NE(w, 0u) << "no window titled Quorel Spanish";
    ASSERT_TRUE(shot.has_value());
    SaveShot(*shot, c.name);
    EXPECT_GT(ink, 300) << "the first page stayed empty";
    EXPECT_EQ(x.Title(w), QStringLiteral("Quorel Spanish"));

    // The close box: the program saves what it may and ends by itself.
    x.RequestClose(w);
    ASSERT_TRUE(program.waitForFinished(5000)) << "the program did not end on a close request";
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

INSTANTIATE_TEST_SUITE_P(Starts, ProgramOnXServer, ::testing::ValuesIn(kCases), XCaseName());

} // namespace

int main(int argc, char** argv)
{
    return RunXServerTests(argc, argv);
}
