#include "help/HelpWindows.h"

#include "help/HelpPageView.h"
#include "help/HelpPlacement.h"
#include "help/HelpState.h"
#include "help/SmallWindowPlace.h"
#include "help/WndHints.h"
#include "help/WndHintsSmall.h"
#include "settings/Preferences.h"
#include "ui/layout/WndMain.h"
#include "ui/shell/HelpHooks.h"
#include "ui/shell/WindowFit.h"
#include "ui/shell/WindowFrame.h"
#include "ui/shell/WindowOnScreen.h"

#include <QEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>

namespace HelpWindows {

namespace {

bool DockedShown()
{
    return HintsExist() && wndHints()->isVisible();
}

// Help's state, made with the main window: a child of it, gone with it.
class Held : public QObject, public HelpState {
public:
    explicit Held(QObject* parent) : QObject(parent) { setObjectName(QStringLiteral("HelpState")); }
};

Held* State()
{
    static QPointer<Held> state;
    WndMain* m = wndMain();
    if (!state || state->parent() != m) state = new Held(m);
    return state;
}

// The page above the pane scrolled, where it scrolls, so that its main
// buttons and what the learner works in show beside the pane.
void ShowTheWork(WndMain* m)
{
    if (!DockedShown()) return;
    const int by = HelpPlacement::ScrollBesideThePane(HelpPageView::Of(*m));
    if (by == 0) return;
    if (auto* bar = m->findChild<QScrollBar*>(QStringLiteral("PageScrollBar"), Qt::FindDirectChildrenOnly))
        bar->setValue(bar->value() + by);
}

// Once the page has been laid out, and a page shown anew scrolled to its
// top (ui/window/PageScroll), which comes first.
void ShowTheWorkSoon(WndMain* m)
{
    QTimer::singleShot(0, m, [m] { ShowTheWork(m); });
}

// Each open help window turned to the help page of a screen, the page's
// main buttons and work in view beside it.
void TurnOpenHelp(int screen)
{
    if (DockedShown()) {
        wndHints()->GetHints(screen);
        ShowTheWorkSoon(wndMain());
    }
    if (SmallHintsShown()) {
        wndHintsSmall()->GetHints(screen);
        // Once the new page is laid out and scrolled to what takes the
        // keyboard: placed as opening help on it places it.
        PlaceSmallForTheNewPageSoon(wndMain());
    }
}

// Each open help window laid out again in the main text size fitted to the
// main window's new size.
void FollowTextSize()
{
    if (DockedShown()) {
        WndHints* pane = wndHints();
        pane->canvasFont.setPixelSize(Preferences::MainFont);
        pane->Event_Resized();
    }
    if (SmallHintsShown()) wndHintsSmall()->Event_Resized();
}

// The main window's resizes, by the learner or the window manager: the
// page beside open help keeps its main buttons and the work in view.
class MainWatch : public QObject {
public:
    explicit MainWatch(WndMain* m) : QObject(m)
    {
        setObjectName(QStringLiteral("HelpMainWatch"));
        m->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() != QEvent::Resize && e->type() != QEvent::WindowStateChange) return false;
        // The events of the window's end come when it is a WndMain no more.
        auto* m = qobject_cast<WndMain*>(watched);
        if (!m) return false;
        if (DockedShown()) ShowTheWorkSoon(m);
        if (SmallHintsShown()) KeepMainButtonsVisibleSoon(m);
        return false;
    }
};

void WatchTheMainWindow(WndMain* m)
{
    if (!m->findChild<MainWatch*>(QStringLiteral("HelpMainWatch"), Qt::FindDirectChildrenOnly)) new MainWatch(m);
}

// The main window asked to stand at `g`: help's window, not the learner's,
// however late the window manager answers.
void AskFor(WndMain* m, const QRect& g)
{
    m->learners.Asked(g);
    PutAt(m, g);
}

// Whether the main window stands at `g`, or where the window manager keeps
// a window asked to stand there.
bool StandsAsAsked(const WndMain* m, const QRect& g)
{
    return LearnersWindow::Answers(g, m->geometry(), Preferences::ScreenArea(), WindowFrame(m));
}

// Closing help, or leaving the pane for the small window: the main window
// given `learners` (unless it is maximised, which it stays), kept on the
// screen as at start; its page takes back the pane's room where the pane
// was open (`paneRoom`).
void GiveBackLearnersWindow(WndMain* m, const QRect& learners, bool paneRoom)
{
    if (Maximised(m)) {
        // No resize comes: the page takes back the pane's room, and the
        // text size it holds, here.
        if (paneRoom) m->Event_Resized();
        return;
    }
    // No smaller than the window can be: a learner's window less the pane
    // may be shorter than the screen lets the window be.
    const QRect given(learners.topLeft(), learners.size().expandedTo(m->minimumSize()));
    m->learners.Asked(given);
    if (!paneRoom && StandsAsAsked(m, given)) return;
    // Resized, the window keeps itself on the screen as at start
    // (WndMain::Event_Resized); of the same size, no resize comes, and the
    // page takes back the pane's room and the window keeps itself on the
    // screen here.
    const bool sameSize = m->geometry().size() == given.size();
    PutAt(m, given);
    if (sameSize) m->Event_Resized();
}

// The learner's window as the work area holds it, frame and all.
QRect LearnersOnTheScreen(const WndMain* m)
{
    return WindowFit::ClampToScreen(m->learners.Normal(), Preferences::ScreenArea(), WindowFrame(m));
}

// The pane at the main window's foot, `pane` high, the window asked to
// stand at `main` first (null: left as it stands).
void OpenPane(WndMain* m, int pane, const QRect& main)
{
    if (SmallHintsShown()) wndHintsSmall()->hide();
    State()->pane = pane;
    WndHints* hints = wndHints();
    WatchTheMainWindow(m);
    // Shown first, so that the window's layout gives it its room.
    hints->show();
    const bool resized = !main.isNull() && m->geometry().size() != main.size();
    // What the window is asked for is help's, not the learner's, from the
    // first event it brings.
    if (!main.isNull()) AskFor(m, main);
    // No resize comes: the page gives the pane its room here.
    if (!resized) m->Event_Resized();
    hints->raise();
    ShowTheWorkSoon(m);
}

// The small window over the page of the main window as it stands.
void OpenSmall(WndMain* m, const HelpPlacement::Plan& plan)
{
    State()->pane = 0;
    WndHintsSmall* small = wndHintsSmall();
    PlaceSmall(m, plan);
    PlaceSmallWhenFramed(m);
    WatchTheWork(m);
    WatchTheMainWindow(m);
    // Under a dialog or message box open meanwhile, or once it closes.
    ShowSmall(m);
    // Shown or shown again, help opens on the current screen's page.
    small->GetHints(m->ThisScreen);
}

// The pane's room given back to the page of a window that stays as it is
// (help turning to the small window).
void LeaveThePane(const QRect& learners)
{
    if (!DockedShown()) return;
    State()->pane = 0;
    wndHints()->hide();
    GiveBackLearnersWindow(wndMain(), learners, true);
}

// Help placed for the learner's window as the screen holds it.
void Place(WndMain* m)
{
    QRect from = LearnersOnTheScreen(m);
    // Where the window manager keeps it a little off that place, where it
    // stands.
    if (StandsAsAsked(m, from)) from = m->geometry();
    const QRect area = Preferences::ScreenArea();
    const QMargins frame = WindowFrame(m);
    if (Maximised(m)) {
        // The window manager sizes a maximised window: the pane takes its
        // foot, or where none fits the small window stands over its page.
        if (const int pane = HelpPlacement::PaneWithin(m->height()); pane > 0) {
            OpenPane(m, pane, QRect());
            return;
        }
        LeaveThePane(from);
        OpenSmall(m, HelpPlacement::PlanSmall(m->geometry(), area, frame, SmallFrame(), HelpPageView::Of(*m)));
        return;
    }
    const HelpPlacement::Plan plan = HelpPlacement::PlanHelp(from, area, frame, SmallFrame(), HelpPageView::Of(*m));
    if (plan.kind == HelpPlacement::Kind::Docked) {
        OpenPane(m, plan.pane, plan.main);
        return;
    }
    // The small window over the learner's own window.
    if (DockedShown()) LeaveThePane(from);
    else if (!StandsAsAsked(m, from)) AskFor(m, from);
    OpenSmall(m, plan);
    // Placed for the page as it now stands.
    KeepMainButtonsVisibleSoon(m);
}

} // namespace

void Install()
{
    HelpHooks::SetOpenHelp(&OpenHelp);
    HelpHooks::SetTurnPage(&TurnOpenHelp);
    HelpHooks::SetMainResized(&FollowTextSize);
    HelpHooks::SetPlaceAgain(&PlaceAgain);
    HelpHooks::SetPaneHeight([] { return DockedShown() ? State()->pane : 0; });
    HelpHooks::SetPanePlaced([](const QRect& place) {
        if (!DockedShown()) return;
        WndHints* pane = wndHints();
        if (pane->geometry() != place) pane->setGeometry(place);
        pane->raise();
    });
    HelpHooks::SetIsOpen([] { return DockedShown() || SmallHintsShown(); });
}

void OpenHelp()
{
    WndMain* m = wndMain();
    // For the learner's window as the screen holds it, whatever help or a
    // maximise has made of the window meanwhile.
    Place(m);
    // Shown or shown again, help opens on the current screen's page.
    if (DockedShown()) wndHints()->GetHints(m->ThisScreen);
}

bool PlaceAgain()
{
    if (!DockedShown() && !SmallHintsShown()) return false;
    WndMain* m = wndMain();
    Place(m);
    return true;
}

void Closing()
{
    WndMain* m = wndMain();
    const bool paneRoom = State()->pane > 0;
    State()->pane = 0;
    GiveBackLearnersWindow(m, LearnersOnTheScreen(m), paneRoom);
}

} // namespace HelpWindows

HelpState& HelpNow()
{
    return *HelpWindows::State();
}
