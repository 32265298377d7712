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
    const int by = HelpPlacement::ScrollBesideThePane(HelpPageView::BesideThePane(*m));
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

// Help's room given back to the page where the window keeps its size (no
// resize comes).
void GiveBackThePanesRoom(WndMain* m, const QSize& before)
{
    if (m->size() == before) m->Event_Resized();
}

// The pane at the main window's foot, `pane` high, the window asked to
// stand at `main` first for the learner's window `learners` (null: left as
// it stands).
void OpenPane(WndMain* m, int pane, const QRect& main, const QRect& learners)
{
    if (SmallHintsShown()) wndHintsSmall()->hide();
    State()->pane = pane;
    WndHints* hints = wndHints();
    WatchTheMainWindow(m);
    // Shown first, so that the window's layout gives it its room.
    hints->show();
    const QSize before = m->size();
    if (!main.isNull()) m->AskFor(learners, main);
    // No resize comes: the page gives the pane its room here.
    GiveBackThePanesRoom(m, before);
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

// The pane's room given back to the page, the window asked to stand at
// `main` for the learner's window `learners` (help turning to the small
// window).
void LeaveThePane(WndMain* m, const QRect& main, const QRect& learners)
{
    const QSize before = m->size();
    if (DockedShown()) {
        State()->pane = 0;
        wndHints()->hide();
    }
    m->AskFor(learners, main);
    GiveBackThePanesRoom(m, before);
}

// Help placed for the learner's window as the screen holds it.
void Place(WndMain* m, const QRect& learners)
{
    const QRect area = Preferences::ScreenArea();
    const QMargins frame = WindowFrame(m);
    if (Maximised(m)) {
        // The window manager sizes a maximised window: the pane takes its
        // foot, or where none fits the small window stands over its page.
        if (const int pane = HelpPlacement::PaneWithin(m->height()); pane > 0) {
            OpenPane(m, pane, QRect(), learners);
            return;
        }
        if (DockedShown()) {
            State()->pane = 0;
            wndHints()->hide();
            m->Event_Resized();
        }
        OpenSmall(m, HelpPlacement::PlanSmall(m->geometry(), area, frame, SmallFrame(), HelpPageView::Of(*m)));
        return;
    }
    QRect from = m->OnTheArea(learners);
    // Where the window manager keeps it a pixel or two off that place,
    // where it stands.
    if (LearnersWindow::AsLeft(m->geometry(), from)) from = m->geometry();
    const HelpPlacement::Plan plan = HelpPlacement::PlanHelp(from, area, frame, SmallFrame(), HelpPageView::Of(*m));
    if (plan.kind == HelpPlacement::Kind::Docked) {
        OpenPane(m, plan.pane, plan.main, learners);
        return;
    }
    // The small window over the learner's own window.
    LeaveThePane(m, from, learners);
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
    HelpHooks::SetPlaceFor(&PlaceFor);
    HelpHooks::SetPaneHeight([] { return DockedShown() ? State()->pane : 0; });
    HelpHooks::SetPanePlaced([](const QRect& place) {
        if (!DockedShown()) return;
        WndHints* pane = wndHints();
        if (pane->geometry() != place) pane->setGeometry(place);
        pane->raise();
    });
    HelpHooks::SetIsOpen([] { return DockedShown() || SmallHintsShown(); });
    HelpHooks::SetFootRoom([] { return SmallFootRoom(wndMain()); });
}

void OpenHelp()
{
    WndMain* m = wndMain();
    // For the learner's window as the screen holds it, whatever help has
    // made of the window meanwhile; a maximised window's waits for the
    // restore.
    const QRect learners = m->LearnersNow();
    if (Maximised(m)) m->learners.Wait(StandsAt(m));
    Place(m, learners);
    // Shown or shown again, help opens on the current screen's page.
    if (DockedShown()) wndHints()->GetHints(m->ThisScreen);
}

bool PlaceFor(const QRect& learners)
{
    if (!DockedShown() && !SmallHintsShown()) return false;
    Place(wndMain(), learners);
    return true;
}

void Closing()
{
    WndMain* m = wndMain();
    const QSize before = m->size();
    State()->pane = 0;
    if (Maximised(m)) {
        // Undone once the window manager restores the window as help left
        // it.
        m->learners.Wait(StandsAt(m));
    } else if (const QRect now = StandsAt(m); m->learners.Stands(now)) {
        // What help changed, taken back while the window stands as help
        // left it; the learner's own window otherwise stays as it is.
        const QRect learners = m->LearnersNow();
        m->AskFor(learners, m->OnTheArea(learners));
    }
    GiveBackThePanesRoom(m, before);
}

} // namespace HelpWindows

HelpState& HelpNow()
{
    return *HelpWindows::State();
}
