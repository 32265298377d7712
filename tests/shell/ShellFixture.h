#pragma once
// Starting and stopping the real main window in a temporary home folder,
// on a pretend screen, with the message dialogs answered by a script.

#include "engine/VerbList.h"
#include "settings/Preferences.h"
#include "ui/AppInfo.h"
#include "ui/layout/WndMain.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

struct ShellFixture {
    std::unique_ptr<QTemporaryDir> home;
    QStringList messages;      // every message shown, "message|explanation"
    bool answer = true;        // what the scripted dialogs answer
    QRect screen{0, 0, 1280, 1000};

    void setUp()
    {
        home = std::make_unique<QTemporaryDir>();
        Preferences::SetHomeFolder(home->path());
        Preferences::SetScreenAreaSource([this] { return screen; });
        Preferences::SetMessageHook([this](const QString& m, const QString& e, bool) {
            messages << m + QLatin1Char('|') + e;
            return answer;
        });
        messages.clear();
        answer = true;
    }

    void tearDown()
    {
        DestroyMainWindow();
        Preferences::SetMessageHook({});
        Preferences::SetWindowGeometrySource({});
        Preferences::SetMessageParent(nullptr);
        Preferences::SetHomeFolder(QString());
        home.reset();
    }

    // Module state as a fresh process has it.
    static void FreshProcess()
    {
        Preferences::ProgramOK = false;
        Preferences::EnterOptions = false;
        Preferences::CustomChanges = false;
        Preferences::MainFont = 14;
        VerbList::ResetTable();
    }

    // Writes a settings file as a finished earlier run would have.
    void writeSettings(bool showOverview, int left, int top, int width, int height)
    {
        FreshProcess();
        Preferences::Init(screen);
        Preferences::ShowOverview = showOverview;
        Preferences::FormLeft = left;
        Preferences::FormTop = top;
        Preferences::FormWidth = width;
        Preferences::FormHeight = height;
        Preferences::SetWindowGeometrySource({});
        Preferences::ProgramOK = true;
        Preferences::WritePreferences();
        Preferences::ProgramOK = false;
    }

    bool settingsFileExists() const { return QFile::exists(Preferences::PreferencesFilePath()); }

    // Starts the program's window as main() does and waits for its first activation.
    static WndMain* Start()
    {
        FreshProcess();
        WndMain* w = wndMain();
        w->show();
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w)) return nullptr;
        QCoreApplication::processEvents();
        return w;
    }

    static void Grab(QWidget* w, const QString& name)
    {
        const QString dir = qEnvironmentVariable("SCREENSHOT_DIR");
        if (dir.isEmpty()) return;
        QDir().mkpath(dir);
        QCoreApplication::processEvents();
        w->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
};

// The test programs' application, with the program's look.
#define SHELL_TEST_MAIN(TestClass)                                                                           \
    int main(int argc, char** argv)                                                                          \
    {                                                                                                        \
        QApplication app(argc, argv);                                                                        \
        AppInfo::ApplyLook(app);                                                                             \
        app.setQuitOnLastWindowClosed(false);                                                                \
        TestClass t;                                                                                         \
        return QTest::qExec(&t, argc, argv);                                                                 \
    }
