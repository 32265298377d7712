#pragma once
// The real main window started as main() starts it, in a temporary home
// folder, on a pretend screen, with the message dialogs answered by a script.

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

struct OvFixture {
    std::unique_ptr<QTemporaryDir> home;
    QStringList messages;   // every message shown, "message|explanation"
    QRect screen{0, 0, 1280, 1000};

    void setUp()
    {
        home = std::make_unique<QTemporaryDir>();
        Preferences::SetHomeFolder(home->path());
        Preferences::SetScreenAreaSource([this] { return screen; });
        Preferences::SetMessageHook([this](const QString& m, const QString& e, bool) {
            messages << m + QLatin1Char('|') + e;
            return true;
        });
        messages.clear();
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

    bool settingsFileExists() const { return QFile::exists(Preferences::PreferencesFilePath()); }

    // A new run of the program: module state as a fresh process has it, the
    // window created, shown and past its first activation.
    static WndMain* Start()
    {
        DestroyMainWindow();
        Preferences::ProgramOK = false;
        Preferences::EnterOptions = false;
        Preferences::CustomChanges = false;
        Preferences::MainFont = 14;
        VerbList::ResetTable();
        WndMain* w = wndMain();
        w->show();
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w)) return nullptr;
        QCoreApplication::processEvents();
        return w;
    }

    static void Settle()
    {
        QCoreApplication::processEvents();
        QTest::qWait(20);
    }

    static void ResizeTo(WndMain* w, int width, int height)
    {
        w->resize(width, height);
        Settle();
    }

    static void Click(QWidget* c)
    {
        QTest::mouseClick(c, Qt::LeftButton, Qt::NoModifier, QPoint(8, c->height() / 2));
        Settle();
    }

    // Saves a picture of the window under SCREENSHOT_DIR when it is set.
    static void Grab(QWidget* w, const QString& name)
    {
        const QString dir = qEnvironmentVariable("SCREENSHOT_DIR");
        if (dir.isEmpty()) return;
        QDir().mkpath(dir);
        Settle();
        w->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
};

#define OV_TEST_MAIN(TestClass)                                                                              \
    int main(int argc, char** argv)                                                                          \
    {                                                                                                        \
        QApplication app(argc, argv);                                                                        \
        AppInfo::ApplyLook(app);                                                                             \
        app.setQuitOnLastWindowClosed(false);                                                                \
        TestClass t;                                                                                         \
        return QTest::qExec(&t, argc, argv);                                                                 \
    }
