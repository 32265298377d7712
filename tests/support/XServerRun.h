#pragma once
// What the tests that run the real program on a private X server share:
// settings as a finished earlier run leaves them, pictures of the screen
// kept under SCREENSHOT_DIR, readable names for the cases, and a main()
// that reports the test as skipped where the X server is not installed.
// Header-only; the user links Qt Gui, GoogleTest and the settings library,
// and defines QUOREL_PROGRAM, the path of the program under test.

#include "XServer.h"

#include "settings/Preferences.h"

#include <QCoreApplication>
#include <QRect>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace XServerRun {

// Settings as a finished earlier run leaves them: the overview switched
// off, so the program opens on the setup page, the window at 60, 60 with
// the given size; the rest as a first run has it.
inline void WriteSettings(const QString& home, int width = 800, int height = 578)
{
    Preferences::SetHomeFolder(home);
    Preferences::Init(QRect(0, 0, 1280, 1024));
    Preferences::ShowOverview = false;
    Preferences::FormLeft = 60;
    Preferences::FormTop = 60;
    Preferences::FormWidth = width;
    Preferences::FormHeight = height;
    Preferences::SetWindowGeometrySource({});
    Preferences::ProgramOK = true;
    Preferences::WritePreferences();
    Preferences::ProgramOK = false;
    Preferences::SetHomeFolder(QString());
}

// Starts the program under test (QUOREL_PROGRAM) with this environment and
// waits until it maps a top-level window; `since` runs from the start.
inline ::testing::AssertionResult StartProgram(XServer& x, QProcess& program, const QProcessEnvironment& env,
                                               QElapsedTimer& since)
{
    program.setProcessEnvironment(env);
    program.setProgram(QStringLiteral(QUOREL_PROGRAM));
    program.setProcessChannelMode(QProcess::MergedChannels);
    x.Drain();
    since.start();
    program.start();
    if (!program.waitForStarted(TestTime::Ms(5000))) return ::testing::AssertionFailure() << "the program did not start";
    if (!x.WaitForMap(since, 10000)) return ::testing::AssertionFailure() << "no window was mapped";
    return ::testing::AssertionSuccess();
}

// The test name of a case whose `name` member is written with dashes.
struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& i) const
    {
        std::string n = i.param.name;
        for (char& ch : n)
            if (ch == '-') ch = '_';
        return n;
    }
};

// Where the X server is not installed there is nothing to run: CTest
// reports the test as skipped (exit code 77).
inline bool SkipWithoutXServer()
{
    if (XServer::Available()) return false;
    std::puts("Xvfb is not installed: skipped");
    return true;
}

// The main() of a test program that only watches the program under test:
// every test run, or skipped without the X server.
inline int RunAllTests(int argc, char** argv)
{
    if (SkipWithoutXServer()) return 77;
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

} // namespace XServerRun
