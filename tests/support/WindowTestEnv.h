#pragma once
// What every window test needs around the real main window: a temporary
// home folder, a pretend screen, the message dialogs answered by a script
// and recorded, the window started as a fresh process starts it, and
// pictures kept under SCREENSHOT_DIR when it is set. Header-only, so that
// each test folder includes it without building anything more.
//
// Every window a test opens draws its items, boards and puzzles from one
// seed per test program: QUOREL_TEST_SEED when it is set, else one drawn
// from the system. The seed is printed when the first window opens and again
// when a test fails; QUOREL_TEST_SEED=<seed> replays the run.

#include "TestTime.h"

#include "engine/VerbList.h"
#include "generate/GenerationState.h"
#include "settings/Preferences.h"
#include "ui/messages/Messages.h"
#include "ui/shell/AppInfo.h"
#include "ui/layout/WndMain.h"
#include "ui/shell/ControlsReady.h"
#include "ui/shell/StartupBuild.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

#include <QRandomGenerator>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

struct WindowTestEnv {
    std::unique_ptr<QTemporaryDir> home;
    QStringList messages;           // every message shown, "message|explanation"
    bool answer = true;             // what the scripted dialogs answer
    QRect screen{0, 0, 1280, 1000}; // the pretend screen's working area

    // A fresh home folder, the pretend screen, the message hook; nothing
    // recorded yet.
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

    // The window gone and every hook taken back.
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

    // Lets the window catch up after an act (TestTime::Settle).
    static void Settle() { TestTime::Settle(); }

    // The seed of this test program's windows, chosen (and printed) on first
    // use.
    static std::uint32_t Seed()
    {
        static const std::uint32_t seed = [] {
            bool ok = false;
            const uint given = qEnvironmentVariable("QUOREL_TEST_SEED").toUInt(&ok);
            const std::uint32_t s = ok ? given : QRandomGenerator::system()->generate();
            SeedUsed() = s;
            std::fprintf(stderr, "Windows open with seed %u (QUOREL_TEST_SEED=%u replays this run)\n", s, s);
            return s;
        }();
        return seed;
    }
    static std::optional<std::uint32_t>& SeedUsed()
    {
        static std::optional<std::uint32_t> used;
        return used;
    }

    // Module state as a fresh process has it: no activity generated yet (no
    // items, boards or puzzle, nor the set-up they came from), the table to
    // be built again, and the next window opening with this program's seed.
    static void FreshProcess()
    {
        Preferences::ProgramOK = false;
        Preferences::EnterOptions = false;
        Preferences::CustomChanges = false;
        Preferences::ChooseMainFont(14);
        Preferences::RndNum.FixStartSeed(Seed());
        VerbTestData::GenerationState(VerbTestData::GenerationState::Scope::WithSetUp).Restore();
        VerbList::ResetTable();
    }

    // Writes a settings file as a finished earlier run would have, with the
    // window at the given place and size; more sets any other setting.
    void writeSettings(bool showOverview, int left, int top, int width, int height,
                       const std::function<void()>& more = {})
    {
        FreshProcess();
        Preferences::Init(screen);
        Preferences::ShowOverview = showOverview;
        Preferences::FormLeft = left;
        Preferences::FormTop = top;
        Preferences::FormWidth = width;
        Preferences::FormHeight = height;
        if (more) more();
        Preferences::SetWindowGeometrySource({});
        Preferences::ProgramOK = true;
        Preferences::WritePreferences();
        Preferences::ProgramOK = false;
    }

    // Starts the program's window as main() does (after FreshProcess) and
    // waits for its first activation, the verb table built and every control
    // created; null when it never becomes active. deferHidden false builds
    // the window all at once instead.
    static WndMain* OpenWindow(bool deferHidden = true)
    {
        ControlsReady::DeferHiddenPages(deferHidden);
        WndMain* w = wndMain();
        ControlsReady::DeferHiddenPages(false);
        w->show();
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w, TestTime::Ms(5000))) return nullptr;
        QCoreApplication::processEvents();
        // The other pages' controls and the verb table follow the first
        // paint: have them ready, as a learner's first act would.
        ControlsReady::Ensure();
        StartupBuild::Ensure();
        return w;
    }

    // A new run of the program after the last one closed: its window gone,
    // module state fresh, the new window shown and active.
    static WndMain* Restart()
    {
        DestroyMainWindow();
        FreshProcess();
        return OpenWindow();
    }

    // The keys a learner types for an answer: an apostrophe before a vowel
    // or n for its accented form, a double quote before u for ü.
    static QString Keys(const QString& answer)
    {
        QString k;
        for (QChar c : answer) {
            switch (c.unicode()) {
            case 0xE1: k += "'a"; break;
            case 0xE9: k += "'e"; break;
            case 0xED: k += "'i"; break;
            case 0xF3: k += "'o"; break;
            case 0xFA: k += "'u"; break;
            case 0xF1: k += "'n"; break;
            case 0xFC: k += "\"u"; break;
            default: k += c;
            }
        }
        return k;
    }

    // The folder pictures go to; empty when none are wanted.
    static QString ShotDir() { return qEnvironmentVariable("SCREENSHOT_DIR"); }

    // Keeps a picture as <SCREENSHOT_DIR>/<name>.png when SCREENSHOT_DIR is set.
    static void SaveShot(const QPixmap& picture, const QString& name)
    {
        const QString dir = ShotDir();
        if (dir.isEmpty()) return;
        QDir().mkpath(dir);
        picture.save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

    // A picture of the widget, taken (and pending events run first) only
    // when SCREENSHOT_DIR is set.
    static void SaveShot(QWidget* widget, const QString& name)
    {
        if (ShotDir().isEmpty()) return;
        QCoreApplication::processEvents();
        SaveShot(widget->grab(), name);
    }
};

// A learner's hand on the window: each act is followed by the fixture's
// Settle (WindowTestEnv's unless the fixture has its own), which lets the
// window catch up.
template <class Derived>
struct WindowDriver {
    static void ResizeTo(QWidget* w, int width, int height)
    {
        w->resize(width, height);
        Derived::Settle();
    }

    // A left click 8 pixels in from the control's left edge, half way down.
    static void Click(QWidget* c)
    {
        QTest::mouseClick(c, Qt::LeftButton, Qt::NoModifier, QPoint(8, c->height() / 2));
        Derived::Settle();
    }

    static void Type(QWidget* box, const QString& keys)
    {
        box->setFocus();
        QTest::keyClicks(box, keys);
        Derived::Settle();
    }
};

// After a failed run: the seed its windows opened with, to replay it.
inline int ReportSeedOnFailure(int failures)
{
    if (failures != 0 && WindowTestEnv::SeedUsed())
        std::fprintf(stderr, "Failed with seed %u: QUOREL_TEST_SEED=%u replays this run\n",
                     *WindowTestEnv::SeedUsed(), *WindowTestEnv::SeedUsed());
    return failures;
}

// A window test program's main(): the application with the program's look,
// kept running while no window is open; Prepare runs before the tests.
#define WINDOW_TEST_MAIN_WITH(TestClass, Prepare)                 \
    int main(int argc, char** argv)                               \
    {                                                             \
        QApplication app(argc, argv);                             \
        AppInfo::ApplyLook(app);                                  \
        app.setQuitOnLastWindowClosed(false);                     \
        Prepare;                                                  \
        TestClass t;                                              \
        return ReportSeedOnFailure(QTest::qExec(&t, argc, argv)); \
    }

#define WINDOW_TEST_MAIN(TestClass) WINDOW_TEST_MAIN_WITH(TestClass, (void)0)

// Qt Test's own main would leave the seed unsaid on a failure: a window test
// program that asks for it does not compile.
#undef QTEST_MAIN
#define QTEST_MAIN(TestClass) static_assert(false, "a window test program ends with WINDOW_TEST_MAIN(" #TestClass ")")

// Qt Test's waits for a condition give up after five seconds of a plain
// build, scaled as every limit of the tests is (TestTime).
#undef QTRY_VERIFY
#define QTRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT(expr, TestTime::Ms(5000))
#undef QTRY_VERIFY2
#define QTRY_VERIFY2(expr, message) QTRY_VERIFY2_WITH_TIMEOUT(expr, message, TestTime::Ms(5000))
#undef QTRY_COMPARE
#define QTRY_COMPARE(expr, expected) QTRY_COMPARE_WITH_TIMEOUT(expr, expected, TestTime::Ms(5000))
