// Start-up, first activation and shutdown of the main window.

#include "ui/layout/WndMain.h"

#include "settings/Preferences.h"
#include "ui/messages/Messages.h"
#include "ui/shell/Graphics.h"
#include "ui/shell/ControlsReady.h"
#include "ui/shell/DialogsOnScreen.h"
#include "ui/shell/HelpHooks.h"
#include "ui/shell/PagePanels.h"
#include "ui/shell/ScreenWatch.h"
#include "ui/shell/StartupBuild.h"
#include "ui/shell/TextBoxes.h"
#include "ui/shell/TopBarLayout.h"
#include "ui/shell/WindowFit.h"
#include "ui/shell/WindowFrame.h"
#include "ui/shell/WindowOnScreen.h"
#include "ui/window/KeptWork.h"
#include "ui/window/SessionEnd.h"
#include "ui/window/SettingsSaving.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPalette>
#include <QPointer>
#include <QScreen>

namespace {
// Page of the page panel for each screen up to the verb search, in the
// screens' order; the overview has its own page.
// clang-format off
constexpr int kScreenPages[Screen::VerbSearch + 1] = {
    Panel::Setup, Panel::OneAtATime, Panel::Grid,                                        // verb tests
    Panel::Setup, Panel::OneAtATime, Panel::Grid,                                        // linked verbs
    Panel::Conjugation, Panel::PrintSelection,                                           // conjugation, printing
    Panel::Setup, Panel::Puzzle, Panel::Puzzle, Panel::Puzzle,                           // puzzles
    Panel::Setup, Panel::SixWords, Panel::MatchWords, Panel::SixWords, Panel::SixWords, // word games
    Panel::CustomLists, Panel::ListEditor, Panel::Options, Panel::VerbSearch,            // lists, options
};
// clang-format on
// Set once the first activation has placed the keyboard focus.
const char* const kFocusGiven = "quorelFocusGiven";

// Shows or hides the top bar's buttons: every one TopBar has (the areas and
// Help; its empty slot has none).
void ShowTopButtons(WndMain& w, bool shown)
{
    for (int i = 0; i < TopBar::ButtonCount; ++i)
        if (TopBar::ButtonFor(i)) w.TopBtn(i)->SetVisible(shown);
}

} // namespace

void WndMain::Pages_Open()
{
    // The settings store reads the window's geometry when it saves, and
    // shows its messages within the window. It has no screen of its own: the
    // first-run size comes from the desktop's working area, that of the
    // screen the window stands on (the primary one before it is shown).
    Preferences::SetDesktopAreaSource([window = QPointer<WndMain>(this)] {
        const QScreen* screen = window ? window->screen() : QGuiApplication::primaryScreen();
        return screen ? screen->availableGeometry() : QRect();
    });
    // The learner's window, not the size and place open help or a small
    // screen has given the window for a while.
    Preferences::SetWindowGeometrySource([this] { return learners.Normal().isNull() ? geometry() : learners.Normal(); });
    Preferences::SetMessageParent(this);
    connect(this, &QObject::destroyed, [] {
        Preferences::SetWindowGeometrySource({});
        Preferences::SetMessageParent(nullptr);
    });
    WatchTextBoxes();
    // The settings reach the disk a moment after the learner changes them.
    SettingsSaving::Watch(*this);

    Preferences::ReadPreferences();
    // Lists saved in an older order stand in name order from the start, in
    // the pop-up menus as on the manager page.
    SortCustomLists();
    // The verb table and the crossword grid templates are built on a worker
    // thread meanwhile (see StartupBuild).
    StartupBuild::StartBuilding();
    iPage.fill(0);
    for (int s = Screen::VerbTestSetup; s <= Screen::VerbSearch; ++s) iPage[s] = kScreenPages[s];
    iPage[Screen::Overview] = Panel::Overview;
    Preferences::RndNum.SeedAtStart();
}

void WndMain::Event_Open()
{
    Pages->SetVisible(false);
    const QRect saved(Preferences::FormLeft, Preferences::FormTop, Preferences::FormWidth, Preferences::FormHeight);
    learners.Start(saved);
    const QRect target = WindowFit::ClampToScreen(saved, Preferences::ScreenArea());
    const bool sizeKept = size() == target.size();
    CheckResize();
    // A window manager frames the window only once it is on the screen,
    // and may frame it anew (a restored window given its borders back):
    // where it placed the window is judged, and the window kept on the work
    // area, frame and all; a maximised one is the window manager's.
    PlaceWhenFramed(this, [this] {
        LowerTheLeastSize();
        const QRect now = StandsAt(this);
        FollowTheWindow(now);
        if (Maximised(this) || learners.Maximised()) return;
        // Open help places itself again for the frame it now knows (a
        // window manager gives a restored window its borders back).
        if (!HelpHooks::PlaceAgain()) KeepOnTheScreen(now);
    });
    // The window's screen changing its size or work area, or another
    // screen taking its place (a monitor joining, leaving or made the
    // primary one): open help places itself and the window again; else the
    // learner's window is asked for on the new work area. Either way a
    // window a smaller screen made smaller gets its size back once a screen
    // holds it. An open dialog is brought onto the new area too.
    WatchScreens(this, [this] {
        LowerTheLeastSize();
        // A window manager may move or fit the window to the new area on
        // its own meanwhile: that is no change of the learner's.
        learners.ScreenChanged();
        if (!Maximised(this)) {
            if (!HelpHooks::PlaceAgain()) CheckResize();
        } else {
            HelpHooks::PlaceAgain();
        }
        KeepDialogsOnScreen(Preferences::ScreenArea());
    });
    // The controls of the pages not shown at start, if the window left them
    // for later: right after the window's first paint, a page at a time.
    ControlsReady::CreateAfterFirstPaint(this);
    ShowTopButtons(*this, false);
    ResizeTop();
    // A saved size equal to the one the window was built with raises no
    // resize, yet the text size, FontMax and the size buttons must follow
    // the window all the same.
    if (sizeKept) Event_Resized();
}

void WndMain::Event_Activate()
{
    if (!FirstTime) {
        // The first page came with the window; once the window is active,
        // the keyboard focus goes where that page wants it.
        if (isActiveWindow() && !property(kFocusGiven).toBool()) {
            setProperty(kFocusGiven, true);
            SetTheFocus();
        }
        return;
    }
    ColorBox = FromQColor(palette().color(QPalette::Window));
    VerbTests = true;
    LinkVerbs = false;
    Crosswords = false;
    WordGames = false;
    ReflexPronouns = {QStringLiteral("me "), QStringLiteral("te "), QStringLiteral("se "),
                      QStringLiteral("nos "), QStringLiteral("os "), QStringLiteral("se ")};
    if (Preferences::ShowOverview || Preferences::EnterOptions) {
        TopCanvas->SetVisible(true);
        OverviewNo = 0;
        ShowScreen(Screen::Overview);
        FirstTime = false;
    } else {
        TopCanvas->SetVisible(false);
        ShowTopButtons(*this, true);
        Preferences::ProgramOK = true;
        ShowScreen(Screen::VerbTestSetup);
        FirstTime = false;
    }
    // A damaged settings file is told once, over the first screen.
    QMetaObject::invokeMethod(
        this, [] {
            QString message, explanation;
            if (Preferences::TakeReadNotice(message, explanation))
                Preferences::MsgResult = Preferences::OKCancelMessage(message, explanation, false);
        },
        Qt::QueuedConnection);
}

bool WndMain::Event_CancelClose(bool)
{
    if (ThisScreen == Screen::ListEditor && Preferences::CustomListUnsaved(vtEdit(TextBox::ListName)->Text())) {
        const QString cr(QChar(13));
        const bool ok = Preferences::OKCancelMessage(
            QStringLiteral("Confirmation : Exit program without saving changes ?"),
            QStringLiteral("Press 'O.K.' to close the program without saving the changes.") + cr + cr
                + QStringLiteral("Press 'Cancel' to cancel the exit request"),
            true);
        if (!ok) return true;
    }
    GiveChoiceBackFromEditor();
    // A test, puzzle or game not finished goes only if the learner agrees.
    if (!KeptWork::ConfirmClose(*this)) return true;
    // The settings are saved here, where a save that fails can still keep
    // the program open for the learner; what the save took of the file is
    // shown before the message that says so.
    return !Preferences::WriteAtClose([this] { SettingsSaving::ShowSettingsTaken(*this); });
}

void WndMain::Event_Close()
{
    // The settings were saved (or the learner chose to close without them)
    // as the close was confirmed: the end is the window's own, not the
    // session's.
    const SessionEnd::OwnEnd own;
    QCoreApplication::quit();
}

void WndMain::AddMenuHandlers(QWidget*)
{
    // The window has no menus.
}
