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
#include "ui/shell/OnceSoon.h"
#include "ui/shell/WindowFit.h"
#include "ui/shell/WindowFrame.h"
#include "ui/shell/WindowOnScreen.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <algorithm>

// The code follows the rules of help's placement as docs/ARCHITECTURE.md
// lists them ("Small screens and help"), each part under the rule it keeps.
// Rule 1, that where a window stands is the window system's word, is
// ui/shell/WindowOnScreen's StandsAt; rule 5, the small window over the
// page, is help/SmallWindowPlace; rule 10, the learner's window given back,
// is help/LearnersWindow.

namespace HelpWindows {

namespace {

bool DockedShown()
{
    return HintsExist() && wndHints()->isVisible();
}

// Each open help window turned to the help page of a screen.
void TurnOpenHelp(int screen)
{
    if (DockedShown()) wndHints()->GetHints(screen);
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

// Help's state (HelpState), made with the main window, and the looks that
// watch the window while something waits (rule 9).
class Docked : public QObject, public HelpState {
public:
    explicit Docked(QObject* parent) : QObject(parent)
    {
        setObjectName(QStringLiteral("HelpDocked"));
        looks_.setInterval(kLookMs);
        connect(&looks_, &QTimer::timeout, this, [] { Look(); });
    }

    // The looks run only while something waits: a request's answer, a
    // cause, the learner's change standing still, a mouse button held, the
    // window system's place not yet the toolkit's (until it stands still).
    // Otherwise the main window's own moves and resizes are taken in as
    // they come (Stirred), and help asks nothing of the window system.
    void Watch()
    {
        if (!looks_.isActive()) looks_.start();
    }
    void Stop() { looks_.stop(); }
    bool Waiting() const { return !request.isNull() || cause || !taken.isNull(); }

    // The main window moved, was resized or changed its state: taken in
    // once the event is done with, several coming together taken in once.
    void Stirred() { stirred_.Request(); }

    // The learner restored the maximised window the small window stood
    // over: closing help no longer maximises it, and the pane comes back
    // for the window the restore gave once it stands still (Look; rule 4).
    void Restored(const QRect& now)
    {
        learners.state = {};
        cause = true;
        seen = now;
        stillLooks = 0;
        Watch();
    }

    // Looks a few times a second while something waits: a window manager
    // may answer by leaving the window where it stands, which no event
    // tells, and only its standing still tells that a cause may be placed
    // for.
    static constexpr int kLookMs = 100;
    // A window manager that answers otherwise than help asked, or not at
    // all: the window has stood still this many looks since its last move
    // (or since the request, where it never moved).
    static constexpr int kAnsweredLooks = 2;
    static constexpr int kUnansweredLooks = 10;

private:
    static void TakeInAMove();
    QTimer looks_{this}; // a child, for the tests to see whether it runs
    OnceSoon stirred_{this, [] { TakeInAMove(); }};
};

// Help's state for the main window, made with it: a child of the window,
// gone with it.
Docked* State()
{
    static QPointer<Docked> state;
    WndMain* m = wndMain();
    if (!state || state->parent() != m) state = new Docked(m);
    return state;
}

void Place(WndMain* m, bool again);
void PlaceAgain(WndMain* m);
// The main window's moves, resizes and state watched for help (MainWatch).
void WatchTheMainWindow(WndMain* m);
// Account with the main window standing at `now`, a mouse button `held`.
void AccountFrom(const QRect& now, bool held);

} // namespace

void Install()
{
    HelpHooks::SetOpenHelp(&OpenHelp);
    HelpHooks::SetTurnPage(&TurnOpenHelp);
    HelpHooks::SetMainResized(&FollowTextSize);
    HelpHooks::SetScreenChanged(&ScreenChanged);
    HelpHooks::SetLeastHeight([] {
        const int lowered = Learners().lowered;
        return (State()->watching || SmallHintsShown()) && lowered > 0 ? lowered : WindowFit::MinHeight;
    });
    HelpHooks::SetGeometryToKeep([](const QRect& now) {
        if (!State()->watching && !SmallHintsShown()) return now;
        Account();
        return LearnersGeometry();
    });
}

// ---- Rule 2: one request for each cause, once the window stands still

void OpenHelp()
{
    WndMain* m = wndMain();
    StopGivingBack();
    if (!Maximised(m) && !WindowFrame(m).isNull()) State()->frame = WindowFrame(m);
    if (!DockedShown() && !SmallHintsShown()) {
        // A maximised window gives back the size it had before it was
        // maximised, where the toolkit knows it.
        const QRect normal = Maximised(m) && m->normalGeometry().isValid() ? m->normalGeometry() : m->geometry();
        KeepLearnersWindow(normal);
    }
    Place(m, false);
    // Shown or shown again, help opens on the current screen's page.
    if (DockedShown()) wndHints()->GetHints(m->ThisScreen);
}

bool ScreenChanged()
{
    if (!DockedShown() && !SmallHintsShown()) return false;
    // Once the window stands still on the new screen (a window manager
    // moves its windows onto it meanwhile, which are not the learner's
    // moves), from the learner's window; the small window at once, unless
    // a mouse button is held.
    Docked* d = State();
    // What the window did before the change is the learner's: as far as its
    // events have come in, not where the X server has it now, since a window
    // manager may already have moved it for the new screen (its move comes
    // in after this change, and is not the learner's).
    const bool held = MouseButtonHeld();
    AccountFrom(wndMain()->geometry(), held);
    if (DockedShown() || held) {
        d->cause = true;
        d->stillLooks = 0;
        d->Watch();
    } else {
        PlaceAgain(wndMain());
    }
    return true;
}

namespace {

// Help placed again for a cause while it is open, on the current page.
void PlaceAgain(WndMain* m)
{
    Place(m, true);
    if (DockedShown()) wndHints()->GetHints(m->ThisScreen);
}

} // namespace

void Look()
{
    Docked* d = State();
    WndMain* m = wndMain();
    if (SmallHintsShown()) {
        // A change of the screen that came with a mouse button held, or the
        // learner's restore of the maximised window.
        if (!d->cause || MouseButtonHeld()) return;
        if (d->overMaximised) {
            // Once the window manager's restore has ended: the window stood
            // still two looks.
            const QRect now = StandsAt(m);
            if (now != d->seen) {
                d->seen = now;
                d->stillLooks = 0;
                return;
            }
            if (++d->stillLooks < Docked::kAnsweredLooks) return;
        }
        d->cause = false;
        d->Stop();
        PlaceAgain(m);
        return;
    }
    if (!d->watching || !DockedShown()) {
        d->Stop();
        return;
    }
    const QRect before = d->seen;
    const bool held = MouseButtonHeld();
    AccountFrom(StandsAt(m), held);
    if (d->seen == before) ++d->stillLooks;
    // The learner's changes have ended: the window stood still after them.
    if (!d->taken.isNull() && d->stillLooks >= Docked::kAnsweredLooks) d->taken = QRect();
    if (d->request.isNull() && Maximised(m)) d->cause = true;
    if (d->cause && d->request.isNull() && !held && d->stillLooks >= 1) {
        PlaceAgain(m);
        return;
    }
    wndHints()->Follow(d->seen, WindowFrame(m));
    // Nothing waits, and the window stands where the toolkit has it (or has
    // stood still where the window manager keeps it): the window's own
    // events, the platform window's reports among them, wake the looks
    // again.
    const bool settled = d->seen == m->geometry() || d->stillLooks >= Docked::kAnsweredLooks;
    if (!d->Waiting() && !held && settled) d->Stop();
}

// ---- Rules 3 and 4: the plan, a maximised window left maximised

namespace {

// Help placed for the main window `main`; a docked pane for it brought
// within the work area first, as the window itself is kept there
// (WindowFit::ClampToScreen), where the learner or the window manager left
// it partly off the screen.
HelpPlacement::Plan PlanFor(WndMain* m, const QRect& main, const QMargins& frame)
{
    const QRect area = Preferences::ScreenArea();
    // The small window keeps the page's main buttons visible.
    const HelpPlacement::PageView page = HelpPageView::Of(*m);
    const HelpPlacement::Plan plan = HelpPlacement::PlanHelp(main, area, frame, SmallFrame(), page);
    // Side borders may run past the edges of an area no wider than the window.
    QRect outer = main.marginsAdded(frame);
    if (main.width() > area.width() - frame.left() - frame.right()) {
        outer.setLeft(main.left());
        outer.setRight(main.right());
    }
    if (plan.kind == HelpPlacement::Kind::Small || area.contains(outer)) return plan;
    const WindowFit::Geometry g = WindowFit::ClampToScreen({main.left(), main.top(), main.width(), main.height()},
                                                           area, frame);
    return HelpPlacement::PlanHelp(QRect(g.left, g.top, g.width, g.height), area, frame, SmallFrame(), page);
}

// Opens the help window a plan gives: the small window, or the pane with
// the main window asked to stand where the plan puts it. The pane keeps its
// page.
void Open(WndMain* m, const HelpPlacement::Plan& plan)
{
    State()->overMaximised = false;
    WatchTheMainWindow(m);
    if (plan.kind == HelpPlacement::Kind::Small) {
        WndHintsSmall* small = wndHintsSmall();
        PlaceSmall(m, plan);
        PlaceSmallWhenFramed(m);
        WatchTheWork(m);
        small->show();
        small->raise();
        wndHints()->hide();
        State()->watching = false;
        State()->cause = false;
        State()->Stop();
        // Shown or shown again, help opens on the current screen's page.
        small->GetHints(m->ThisScreen);
        return;
    }
    if (SmallHintsShown()) wndHintsSmall()->hide();
    WndHints* pane = wndHints();
    pane->paneHeight = plan.pane;
    pane->paneColumn = plan.column;
    Docked* d = State();
    d->watching = true;
    d->seen = StandsAt(m);
    // Nothing to ask of a window that stands where the plan puts it.
    d->request = d->seen == plan.main ? QRect() : plan.main;
    d->movedSinceRequest = false;
    d->stillLooks = 0;
    d->cause = false;
    d->taken = QRect();
    SetMainGeometry(plan.main);
    // Where no window manager stands between, the window is there already:
    // that is the answer. (A window manager's answer comes later, and is
    // taken once seen standing; see Account.)
    if (StandsAt(m) == plan.main) {
        d->request = QRect();
        d->seen = plan.main;
    }
    Account();
    // Beside the main window as it stands now; the look follows it.
    pane->Follow(StandsAt(m), WindowFrame(m));
    pane->show();
    d->Watch();
}

// Help placed as the Help button places it, for the learner's window;
// `again` for a cause while help is open (a maximise, the learner's restore,
// a change of the screen), the learner's window brought onto the screen
// first. A maximised window stays so, the small window over its page clear
// of its main buttons and the learner's work, so that the window manager's
// restore undoes the learner's maximise; closing help leaves it maximised.
// The small window on a screen too short for the pane covers the page of
// the learner's window.
void Place(WndMain* m, bool again)
{
    Docked* d = State();
    if (Maximised(m)) {
        Learners().state = m->windowState() & kMaximisedStates;
        Open(m, HelpPlacement::PlanSmall(m->geometry(), Preferences::ScreenArea(), WindowFrame(m), SmallFrame(), HelpPageView::Of(*m)));
        d->overMaximised = true;
        return;
    }
    // Not maximised now: closing help has nothing to maximise again. Just
    // restored, placed with the frame it has when not maximised, where known
    // (the window manager's report of the new frame may come later).
    Learners().state = {};
    const QMargins frame = d->overMaximised && !d->frame.isNull() ? d->frame : WindowFrame(m);
    const HelpPlacement::Plan over = PlanFor(m, again ? LearnersOnTheScreen() : LearnersGeometry(), frame);
    if (over.kind == HelpPlacement::Kind::Small) {
        // The learner's own window under it, where the pane had another.
        if (again && m->geometry() != over.main) SetMainGeometry(over.main);
        Open(m, over);
        return;
    }
    Open(m, PlanFor(m, LearnersOnTheScreen(), frame));
}

} // namespace

// ---- Rules 6 and 7: help's request answered; then every change the learner's

void Account()
{
    if (State()->watching) AccountFrom(StandsAt(wndMain()), MouseButtonHeld());
}

namespace {

// A move the window system shows before the toolkit has heard of it, with
// nothing asked and no button held, waits for its own event: a window
// manager may move the window for a new screen before the program hears of
// the change (which then comes first among the window's events), and
// whatever asks for the learner's window meanwhile would take that move for
// the learner's.
bool AheadOfItsOwnEvent(const WndMain* m, const QRect& now, bool held)
{
    const Docked* d = State();
    return d->request.isNull() && !d->cause && !held && now != d->seen && now != m->geometry() && !Maximised(m);
}

// Rule 6. The answer to help's request: the window standing where help
// asked, or where the window manager keeps it instead, or in the learner's
// hands. Seen standing at two looks, since a busy window manager may still
// pass through the places it had been asked for before.
void TakeInTheAnswer(WndMain* m, const QRect& now, bool held)
{
    Docked* d = State();
    const bool answered = (now == d->request && d->stillLooks >= 1) || held
        || d->stillLooks >= (d->movedSinceRequest ? Docked::kAnsweredLooks : Docked::kUnansweredLooks);
    if (!answered) return;
    d->request = QRect();
    // The toolkit's record of a request the window manager dropped brought
    // in line with where the window stands.
    if (!held && !Maximised(m) && m->geometry() != now) m->setGeometry(now);
}

// Rule 7's exception. Maximised: closing now leaves it maximised, and the
// look places help for it. The maximised window taken in just before its
// state came was the window manager's maximise, not the learner's resize.
void TakeInAMaximise(const WndMain* m, const QRect& now)
{
    Docked* d = State();
    if (now == d->taken) {
        LearnersGeometry(d->takenFrom.window);
        d->frame = d->takenFrom.frame;
    }
    d->taken = QRect();
    d->learners.state = m->windowState() & kMaximisedStates;
}

// Rule 7. The learner's move or resize from `before`: a new size where it
// stands; only moved, the learner's size at the new place.
void TakeInTheLearners(const QRect& now, const QRect& before, const QMargins& frameBefore)
{
    Docked* d = State();
    if (d->taken.isNull()) d->takenFrom = {LearnersGeometry(), frameBefore};
    d->taken = now;
    LearnersGeometry(HelpPlacement::Wanted(now, before, LearnersGeometry().size()));
    d->learners.state = {};
}

void AccountFrom(const QRect& now, bool held)
{
    Docked* d = State();
    if (!d->watching) return;
    WndMain* m = wndMain();
    if (AheadOfItsOwnEvent(m, now, held)) return;
    if (now != d->seen) {
        d->stillLooks = 0;
        if (!d->request.isNull()) d->movedSinceRequest = true;
    }
    const QRect before = d->seen;
    const QMargins frameBefore = d->frame;
    d->seen = now;
    if (!Maximised(m) && !WindowFrame(m).isNull()) d->frame = WindowFrame(m);
    if (!d->request.isNull())
        TakeInTheAnswer(m, now, held);
    else if (Maximised(m))
        TakeInAMaximise(m, now);
    // While a change of the screen waits, a move with no button held is the
    // window manager's.
    else if (now != before && before.isValid() && (!d->cause || held))
        TakeInTheLearners(now, before, frameBefore);
}

} // namespace

// ---- Rules 8 and 9: the pane follows the window's own events; the looks only
// while something waits

namespace {

void Docked::TakeInAMove()
{
    Docked* d = State();
    if (!d->watching || !DockedShown()) return;
    // The one look at the window system for the events that came together.
    const bool held = MouseButtonHeld();
    AccountFrom(StandsAt(wndMain()), held);
    // A maximise is placed for once the window stands still.
    if (d->request.isNull() && Maximised(wndMain())) d->cause = true;
    // The pane beside the window where the window system has it now: the
    // event itself may have come before the window system carried it out
    // (its report comes as another event).
    wndHints()->Follow(d->seen, WindowFrame(wndMain()));
    // The window system not yet where the toolkit has the window (a move
    // or state the program asked for, not yet carried out): looked at until
    // it is, or stands still elsewhere.
    if (d->Waiting() || held || d->seen != wndMain()->geometry()) d->Watch();
}

// Watches the main window's moves, resizes and state for the look: the
// widget's own events, and the platform window's, which come as the window
// system reports each move or resize. The widget has none for a move or
// resize the program asked for, whose report comes later (a busy window
// manager's answer): the toolkit took it as done when asked.
class MainWatch : public QObject {
public:
    explicit MainWatch(WndMain* m) : QObject(m), handle_(m->windowHandle())
    {
        setObjectName(QStringLiteral("HelpMainWatch"));
        m->installEventFilter(this);
        if (handle_) handle_->installEventFilter(this);
    }

protected:
    // Taken in (and the pane following) once the events that come together
    // are done with; the small window looks again at the page laid out for
    // the window's new size. The window is watched until its QWidget part
    // has gone: the events of its end come when it is a WndMain no more, and
    // are left alone.
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        const QEvent::Type t = e->type();
        if (t != QEvent::Move && t != QEvent::Resize && t != QEvent::WindowStateChange)
            return false;
        if (watched == handle_) {
            if (DockedShown()) State()->Stirred();
            return false;
        }
        auto* m = qobject_cast<WndMain*>(watched);
        if (!m) return false;
        if (DockedShown()) State()->Stirred();
        if (t == QEvent::Resize && SmallHintsShown()) KeepMainButtonsVisibleSoon(m);
        // Restored: its state changed, or a move or resize took the state
        // away without a word (one the program asked for of a maximised
        // window).
        if (SmallHintsShown() && State()->overMaximised && !State()->cause && !Maximised(m))
            State()->Restored(StandsAt(m));
        return false;
    }

private:
    QPointer<QWindow> handle_;
};

void WatchTheMainWindow(WndMain* m)
{
    if (!m->findChild<MainWatch*>(QStringLiteral("HelpMainWatch"), Qt::FindDirectChildrenOnly)) new MainWatch(m);
}

} // namespace

// ---- Rule 10: closing

void Closing()
{
    Account();
    Docked* d = State();
    d->watching = false;
    d->request = QRect();
    d->cause = false;
    d->Stop();
}

} // namespace HelpWindows

HelpState& HelpNow()
{
    return *HelpWindows::State();
}
