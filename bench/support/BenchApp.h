#pragma once
// What the benchmark programs that drive the real window share: the
// application made offscreen with the program's look, a settings file as an
// earlier run leaves it, and the window started as at a real start.

#include "engine/VerbList.h"
#include "settings/Preferences.h"
#include "ui/messages/Messages.h"
#include "ui/shell/AppInfo.h"
#include "ui/layout/WndMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

namespace BenchApp {

// How the message boxes of a run are met: a box would wait for a click, so
// each is answered at once (and printed, for runs where one means a fault),
// or left to the program.
enum class Messages {
    Answer,
    AnswerAndPrint,
    Leave
};

struct Setup {
    std::function<QRect()> screen = {}; // the desktop's work area; empty keeps the real one
    Messages messages = Messages::Answer;
    bool keepRunningWithoutWindows = true;
    bool ownHome = false; // a home folder of the run's own for the settings file
    bool closeWindowAtEnd = false;
    std::function<void()> prepare = {}; // anything more, once the application stands
};

// The whole of a benchmark program's main.
inline int Main(int argc, char** argv, const Setup& setup)
{
    // No desktop needed: the platform is chosen before the application.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AppInfo::ApplyLook(app);
    if (setup.keepRunningWithoutWindows) app.setQuitOnLastWindowClosed(false);
    if (setup.prepare) setup.prepare();
    QTemporaryDir home;
    if (setup.ownHome) Preferences::SetHomeFolder(home.path());
    if (setup.screen) Preferences::SetScreenAreaSource(setup.screen);
    if (setup.messages == Messages::Answer)
        Preferences::SetMessageHook([](const QString&, const QString&, bool) { return true; });
    else if (setup.messages == Messages::AnswerAndPrint)
        Preferences::SetMessageHook([](const QString& m, const QString&, bool) {
            std::fprintf(stderr, "%s\n", qPrintable(m));
            return true;
        });

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (setup.closeWindowAtEnd) DestroyMainWindow();
    if (setup.ownHome) Preferences::SetHomeFolder(QString());
    return 0;
}

// The application for programs whose main comes from the benchmark library:
// made on first use, offscreen unless a platform is chosen already.
inline QApplication& LazyApp(const char* programName)
{
    static int argc = 1;
    static std::string name = programName;
    static char* argv[] = {name.data(), nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

// Module state as a fresh process has it.
inline void FreshProcess()
{
    Preferences::ProgramOK = false;
    Preferences::EnterOptions = false;
    Preferences::CustomChanges = false;
    Preferences::MainFont = 14;
    VerbList::ResetTable();
}

// A settings file as an earlier run leaves it: the defaults for `screen`
// without the overview, then whatever `choose` sets, written; the module
// state is then put back as a fresh process has it.
inline void WriteEarlierRun(const QRect& screen, const std::function<void()>& choose)
{
    FreshProcess();
    Preferences::Init(screen);
    Preferences::ShowOverview = false;
    if (choose) choose();
    Preferences::SetWindowGeometrySource({});
    Preferences::ProgramOK = true;
    Preferences::WritePreferences();
    FreshProcess();
}

// The window shown and activated as at a start; the first activation picks
// and refreshes the first page. A window never activated ends the run.
inline WndMain* StartWindow()
{
    WndMain* w = wndMain();
    w->show();
    w->activateWindow();
    QElapsedTimer guard;
    guard.start();
    while (w->FirstTime && guard.elapsed() < 5000) QCoreApplication::processEvents();
    if (w->FirstTime) {
        std::fprintf(stderr, "the window was never activated\n");
        std::abort();
    }
    return w;
}

} // namespace BenchApp
