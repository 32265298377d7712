#include "help/HelpWindows.h"

#include "help/HelpPageView.h"
#include "help/HelpPlacement.h"
#include "help/HelpState.h"
#include "help/LearnersWindow.h"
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
// page beside open help keeps its main buttons and the work in view; a
// restore after help closed over a maximised window gives back the
// learner's window.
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
        if (!DockedShown() && !SmallHintsShown()) GiveBackAfterTheRestore();
        return false;
    }
};

void WatchTheMainWindow(WndMain* m)
{
    if (!m->findChild<MainWatch*>(QStringLiteral("HelpMainWatch"), Qt::FindDirectChildrenOnly)) new MainWatch(m);
}

// Help leaves the main window at `window` (null: maximised, as it stands):
// the window it left before is kept among the earlier ones.
void LeftAt(HelpState& s, const QRect& window)
{
    if (!s.placed.isNull() && s.placed != window) s.earlier.append(s.placed);
    s.placed = window;
}

// The pane at the main window's foot, `pane` high, the window asked to
// stand at `main` first (null: left as it stands).
void OpenPane(WndMain* m, int pane, const QRect& main)
{
    if (SmallHintsShown()) wndHintsSmall()->hide();
    Held* s = State();
    s->pane = pane;
    // What the window is asked for is help's, not the learner's, from the
    // first event it brings (LearnersGeometry).
    LeftAt(*s, main);
    WndHints* hints = wndHints();
    WatchTheMainWindow(m);
    // Shown first, so that the window's layout gives it its room.
    hints->show();
    const bool resized = !main.isNull() && m->geometry().size() != main.size();
    if (!main.isNull()) PutAt(m, main);
    // No resize comes: the page gives the pane its room here.
    if (!resized) m->Event_Resized();
    // As the window keeps itself on the screen, which it has by now.
    LeftAt(*s, main.isNull() ? QRect() : m->geometry());
    hints->raise();
    ShowTheWorkSoon(m);
}

// The small window over the page of the main window as it stands.
void OpenSmall(WndMain* m, const HelpPlacement::Plan& plan)
{
    Held* s = State();
    s->pane = 0;
    LeftAt(*s, Maximised(m) ? QRect() : m->geometry());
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
    Held* s = State();
    s->pane = 0;
    LeftAt(*s, QRect());
    wndHints()->hide();
    GiveBackLearnersWindow(learners, true);
}

// Help placed as the Help button places it, for the learner's window;
// `again` for a change of the screen, the window brought onto the new one.
void Place(WndMain* m, const QRect& learners, bool again)
{
    const QRect area = Preferences::ScreenArea();
    const QMargins frame = WindowFrame(m);
    if (Maximised(m)) {
        // The window manager sizes a maximised window: the pane takes its
        // foot, or where none fits the small window stands over its page.
        if (const int pane = HelpPlacement::PaneWithin(m->height()); pane > 0) {
            OpenPane(m, pane, QRect());
            return;
        }
        LeaveThePane(learners);
        OpenSmall(m, HelpPlacement::PlanSmall(m->geometry(), area, frame, SmallFrame(), HelpPageView::Of(*m)));
        return;
    }
    // On a changed screen, the learner's window brought onto it first, as
    // at start.
    const QRect from = again ? WindowFit::ClampToScreen(learners, area, frame) : learners;
    const HelpPlacement::Plan plan = HelpPlacement::PlanHelp(from, area, frame, SmallFrame(), HelpPageView::Of(*m));
    if (plan.kind == HelpPlacement::Kind::Docked) {
        OpenPane(m, plan.pane, plan.main);
        return;
    }
    // The small window over the learner's own window.
    if (DockedShown()) LeaveThePane(from);
    else if (again && m->geometry() != from) PutAt(m, from);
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
    HelpHooks::SetScreenChanged(&ScreenChanged);
    HelpHooks::SetPaneHeight([] { return DockedShown() ? State()->pane : 0; });
    HelpHooks::SetPanePlaced([](const QRect& place) {
        if (!DockedShown()) return;
        WndHints* pane = wndHints();
        if (pane->geometry() != place) pane->setGeometry(place);
        pane->raise();
    });
    HelpHooks::SetGeometryToKeep(
        [](const QRect& now) { return DockedShown() || SmallHintsShown() ? LearnersGeometry(now) : now; });
}

void OpenHelp()
{
    WndMain* m = wndMain();
    // The learner's window: the window less what help made of it where the
    // pane is open; a maximised window's size before it was maximised,
    // where the toolkit knows it.
    HelpNow().restore = {};
    QRect learners = m->geometry();
    if (DockedShown() || SmallHintsShown()) learners = LearnersGeometry(learners);
    else if (Maximised(m) && m->normalGeometry().isValid()) learners = m->normalGeometry();
    KeepLearnersWindow(learners);
    Place(m, learners, false);
    // Shown or shown again, help opens on the current screen's page.
    if (DockedShown()) wndHints()->GetHints(m->ThisScreen);
}

bool ScreenChanged()
{
    if (!DockedShown() && !SmallHintsShown()) return false;
    WndMain* m = wndMain();
    const QRect learners = LearnersGeometry(m->geometry());
    if (!Maximised(m)) KeepLearnersWindow(learners);
    Place(m, learners, true);
    return true;
}

void Closing()
{
    WndMain* m = wndMain();
    Held* s = State();
    // Reckoned with the pane, before its room goes back to the page.
    const QRect learners = LearnersGeometry(m->geometry());
    KeepForTheRestore();
    const bool paneRoom = s->pane > 0;
    s->pane = 0;
    s->placed = QRect();
    s->earlier.clear();
    GiveBackLearnersWindow(learners, paneRoom);
}

} // namespace HelpWindows

HelpState& HelpNow()
{
    return *HelpWindows::State();
}
