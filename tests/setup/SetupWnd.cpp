/*
 * Opens, steers and closes the real setup window for tests that share the static settings in
 * Preferences. OpenWindow points those settings at a temporary folder, installs the screen and
 * message hooks, then creates and shows the window and finishes its startup. Enter and ResizeTo
 * change its mode and size, and CloseWindow destroys it before taking the hooks back.
 * UsableSelection writes to the same static settings, so its values last from one test to the next
 * until something changes them.
 */
#include "SetupWnd.h"

#include "../support/WindowTestEnv.h"

#include "settings/Preferences.h"
#include "ui/messages/Messages.h"
#include "ui/shell/AppInfo.h"
#include "ui/shell/StartupBuild.h"

#include <QApplication>
#include <QtTest>

namespace SetupTestSupport {

SetupWnd* OpenWindow(QTemporaryDir& home, QStringList& messages)
{
    AppInfo::ApplyLook(*qApp);
    Preferences::SetHomeFolder(home.path());
    // Leaves room for the tallest window asked for, 1900 pixels in looks_test.cpp.
    Preferences::SetScreenAreaSource([] { return QRect(0, 0, 2400, 2200); });
    // Holds messages by reference, so the list must outlive the hook, which CloseWindow clears.
    Preferences::SetMessageHook([&messages](const QString& m, const QString& e, bool) {
        messages << (m + QStringLiteral(" / ") + e);
        return true;
    });
    DestroyMainWindow();
    WindowTestEnv::FreshProcess();
    auto* w = new SetupWnd;
    Preferences::FormWidth = 800;
    Preferences::FormHeight = 578;
    w->resize(800, 578);
    w->show();
    // On a timeout the hooks stay installed, so the caller still has to run CloseWindow.
    if (!QTest::qWaitForWindowExposed(w, TestTime::Ms(5000)))
        return nullptr;
    w->activateWindow();
    QApplication::processEvents();
    StartupBuild::Ensure();
    // The settings file was missing: leave the overview behind, as its last
    // step does, with the top bar's buttons shown.
    Preferences::ProgramOK = true;
    w->TopCanvas->SetVisible(false);
    for (int i : {0, 1, 2, 3, 4, 5, 6, 8})
        w->TopBtn(i)->SetVisible(true);
    return w;
}

void CloseWindow()
{
    DestroyMainWindow();
    Preferences::SetMessageHook({});
    Preferences::SetScreenAreaSource({});
}

void Enter(SetupWnd* w, Mode mode)
{
    w->VerbTests = mode == Mode::VerbTests;
    w->LinkVerbs = mode == Mode::LinkVerbs;
    w->Crosswords = mode == Mode::Crosswords;
    w->WordGames = mode == Mode::WordGames;
    // Indexed by int(mode), so the order must match the enumerators of Mode.
    const int screens[4] = {Screen::VerbTestSetup, Screen::LinkedSetup, Screen::CrosswordSetup, Screen::WordGameSetup};
    w->ThisScreen = screens[int(mode)];
    w->Pages->SetValue(w->iPage[std::size_t(w->ThisScreen)]);
    QApplication::processEvents();
}

void ResizeTo(SetupWnd* w, int width, int height)
{
    w->resize(width, height);
    TestTime::Settle();
}

void UsableSelection()
{
    Preferences::TenseGroups.fill(true);
    Preferences::Tenses.fill(false);
    Preferences::Tenses[0] = Preferences::Tenses[1] = Preferences::Tenses[3] = Preferences::Tenses[16] = true;
    Preferences::Pronouns.fill(true);
    Preferences::VerbTypes.fill(true);
    Preferences::LinkVerbs.fill(false);
    Preferences::LinkVerbs[0] = Preferences::LinkVerbs[1] = true;
    Preferences::NoShowVOS = true;
    Preferences::CustomListSelected = false;
    Preferences::VerbTestIdx = 0;
    Preferences::WordGameIdx = 0;
    Preferences::XWordIdx = 0;
    Preferences::GridSizeIdx = 1;
    Preferences::nFreeWords = 12;
    Preferences::nSearchWords = 12;
}

} // namespace SetupTestSupport
