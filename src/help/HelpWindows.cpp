#include "help/HelpWindows.h"

#include "generate/GameBoards.h"
#include "generate/VerbTestData.h"
#include "generate/xwords/XWords.h"
#include "help/HelpPageView.h"
#include "help/HelpPlacement.h"
#include "help/LearnersWindow.h"
#include "help/WndHints.h"
#include "help/WndHintsSmall.h"
#include "settings/Preferences.h"
#include "ui/layout/WndMain.h"
#include "ui/pages/crossword/WordSearchPlay.h"
#include "ui/shell/HelpHooks.h"
#include "ui/shell/OnceSoon.h"
#include "ui/shell/WindowFit.h"
#include "ui/shell/WindowFrame.h"
#include "ui/shell/WindowOnScreen.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <array>

namespace HelpWindows {

namespace {

bool DockedShown()
{
    return HintsExist() && wndHints()->isVisible();
}

// The small window's frame once it has been shown; until then none, and
// the placement takes the main window's for it.
QMargins SmallFrame()
{
    return HelpInstance<WndHintsSmall>() ? WindowFrame(wndHintsSmall()) : QMargins();
}

// The small window where a plan puts it, the page scrolled first as far as
// the plan says, so that what the learner works on comes clear of it.
// Across, its frame is kept within the work area: the plan puts it within
// the main window, whose side borders may run past the area's edges.
void PlaceSmall(WndMain* m, const HelpPlacement::Plan& plan)
{
    if (plan.scroll != 0)
        if (auto* bar = m->findChild<QScrollBar*>(QStringLiteral("PageScrollBar"), Qt::FindDirectChildrenOnly))
            bar->setValue(bar->value() + plan.scroll);
    const QRect area = Preferences::ScreenArea();
    const QMargins frame = SmallFrame();
    QRect g = plan.help;
    g.setWidth(std::min(g.width(), area.width() - frame.left() - frame.right()));
    g.moveLeft(std::clamp(g.left(), area.left() + frame.left(), area.right() - frame.right() - g.width() + 1));
    wndHintsSmall()->setGeometry(g);
}

// The small window placed where help's plan for the page `view` puts it.
void PlaceSmallFor(WndMain* m, const HelpPlacement::PageView& view)
{
    PlaceSmall(m, HelpPlacement::PlanSmall(m->geometry(), Preferences::ScreenArea(), WindowFrame(m), SmallFrame(), view));
}

// The small window placed anew for the frame the window manager gives it:
// it was placed with the main window's frame before it first showed.
void PlaceSmallWhenFramed(WndMain* m)
{
    static QPointer<WndHintsSmall> watched;
    if (watched == wndHintsSmall()) return;
    watched = wndHintsSmall();
    PlaceWhenFramed(watched, [m] {
        if (SmallHintsShown()) PlaceSmallFor(m, HelpPageView::Of(*m));
    });
}

// The small window moved off the new screen's main buttons and the
// learner's new work when it lies over one of them, the page scrolled
// where the work lies out of its view; elsewhere it stays where it is.
void KeepMainButtonsVisible(WndMain* m)
{
    WndHintsSmall* small = wndHintsSmall();
    const HelpPlacement::PageView view = HelpPageView::Of(*m);
    if (!HelpPlacement::CoversAMainButton(small->geometry(), SmallFrame(), view)
        && !HelpPlacement::CoversTheWork(small->geometry(), SmallFrame(), view) && !HelpPlacement::WorkOutOfView(view))
        return;
    PlaceSmallFor(m, view);
}

// The learner has scrolled the page: the small window moves off a main
// button or the work the scroll brought under it, made shorter where need
// be; the page itself is never scrolled back, the scroll is the learner's.
void FollowTheScroll(WndMain* m)
{
    const HelpPlacement::PageView view = HelpPlacement::AsScrolled(HelpPageView::Of(*m));
    const QRect small = wndHintsSmall()->geometry();
    if (!HelpPlacement::CoversAMainButton(small, SmallFrame(), view)
        && !HelpPlacement::CoversTheWork(small, SmallFrame(), view))
        return;
    PlaceSmallFor(m, view);
}

// The small window looked at again once the page has drawn itself anew.
void KeepMainButtonsVisibleSoon(WndMain* m)
{
    QTimer::singleShot(0, m, [m] {
        if (SmallHintsShown()) KeepMainButtonsVisible(m);
    });
}

// What the learner works on changes within a page too: the next question
// of a test, another box of the grid taking the keyboard, another word
// selected in a puzzle, another cell or word taken in a word game. The
// page's canvases are watched for it as they paint (the learner's
// scrolling paints them too, and leaves the small window where it is), and
// the keyboard as it moves.
class WorkWatch : public QObject {
public:
    explicit WorkWatch(WndMain* m) : QObject(m), window_(m)
    {
        setObjectName(QStringLiteral("HelpWorkWatch"));
        for (QWidget* canvas : {static_cast<QWidget*>(m->vt1Canvas), static_cast<QWidget*>(m->cw1Canvas),
                                static_cast<QWidget*>(m->wg1Canvas), static_cast<QWidget*>(m->wg2Canvas)})
            canvas->installEventFilter(this);
        if (auto* bar = m->findChild<QScrollBar*>(QStringLiteral("PageScrollBar"), Qt::FindDirectChildrenOnly))
            connect(bar, &QScrollBar::valueChanged, this, [this] {
                if (WndMain* main = Main(); main && SmallHintsShown()) FollowTheScroll(main);
            });
        connect(qApp, &QApplication::focusChanged, this, [this] {
            if (SmallHintsShown()) Notice();
        });
        // The grid's boxes as they are clicked into (a window not active
        // has its focus moved without a word).
        for (int i = 0; i < TextBox::GridRows; ++i) m->vtEdit(i)->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (!SmallHintsShown()) return false;
        if (e->type() == QEvent::Paint && !qobject_cast<QLineEdit*>(watched)) Notice();
        // Once the press has moved the focus.
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::FocusIn)
            QTimer::singleShot(0, this, [this] { Notice(); });
        return false;
    }

private:
    // The main window; null once its own part is destroyed (the focus
    // leaves it, and its children go, while the QWidget part closes).
    WndMain* Main() const { return qobject_cast<WndMain*>(window_); }

    // The small window looked at again where the work has changed.
    void Notice()
    {
        WndMain* m = Main();
        if (!m) return;
        const XWords::CrosswordSelection& s = XWords::Selection();
        const GameBoards& b = Boards();
        // A word search's selected cell is where a drag starts, not a word
        // being worked, unless it waits for the click on the word's end.
        const bool cells = !m->WordSearch || WordSearchPlay::StartWaiting();
        Work now;
        now.screen = m->ThisScreen;
        now.question = VerbTestData::ShowTestNo;
        now.box = m->SelectedVTRow;
        for (int i = 0; i < TextBox::GridRows; ++i)
            if (m->focusWidget() == m->vtEdit(i)) now.box = i;
        if (cells) now.cell = {s.SelectedCol, s.SelectedRow};
        now.word = {s.SelectedClueCol, s.SelectedClueRow, s.SelectedAcross};
        now.game = {b.FromCol, b.FromRow, b.WordWorked};
        if (!(now == last_)) KeepMainButtonsVisibleSoon(m);
        last_ = now;
    }

    // What the learner works on, as far as it moves the work on the page.
    struct Work {
        int screen = 0;
        int question = 0;                   // a test's question
        int box = 0;                        // the answer box taking the keyboard
        std::array<int, 2> cell = {-1, -1}; // a puzzle's selected cell
        std::array<int, 3> word = {};       // a crossword's selected word, and which way
        std::array<int, 3> game = {};       // a word game's cell, and the word worked
        bool operator==(const Work&) const = default;
    };

    QWidget* window_;
    Work last_;
};

void WatchTheWork(WndMain* m)
{
    if (!m->findChild<QObject*>(QStringLiteral("HelpWorkWatch"), Qt::FindDirectChildrenOnly)) new WorkWatch(m);
}

// Each open help window turned to the help page of a screen.
void TurnOpenHelp(int screen)
{
    if (DockedShown()) wndHints()->GetHints(screen);
    if (SmallHintsShown()) {
        wndHintsSmall()->GetHints(screen);
        // Once the new page is laid out and scrolled to what takes the
        // keyboard.
        KeepMainButtonsVisibleSoon(wndMain());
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

} // namespace

namespace {

// The docked placement: what help knows of the main window while the pane
// is open. Help asks for the window's place once for each cause (the Help
// button, a maximise, a change of the screen) and waits for the answer;
// whatever the window does after the answer is the learner's.
class Docked : public QObject {
public:
    explicit Docked(QObject* parent) : QObject(parent)
    {
        setObjectName(QStringLiteral("HelpDocked"));
        looks_.setInterval(kLookMs);
        connect(&looks_, &QTimer::timeout, this, [] { Look(); });
    }

    // True from the pane's opening until help closes or turns to the small
    // window: the main window's geometry meanwhile is not the learner's
    // own until the look takes it in.
    bool watching = false;
    // The main window help asked for and waits to see; null when none.
    QRect request;
    // Where the main window stood at the last look, and how many looks
    // since then it has stood there.
    QRect seen;
    int stillLooks = 0;
    // Whether it has moved since help asked.
    bool movedSinceRequest = false;
    // A cause waits for the window to stand still, no mouse button held.
    bool cause = false;
    // The window last taken in as the learner's, until it has stood still
    // after it, and what help knew of the learner's window before the first
    // of those changes: a window manager's maximise may reach the window in
    // steps before its state does, and is no resize of the learner's.
    QRect taken;
    struct {
        QRect window;
        QMargins frame; // a maximised window's may have no borders
    } takenFrom;
    // The frame the window manager gives the window when it is not
    // maximised (a maximised window may have no borders): the one the pane
    // is placed with after the learner's restore.
    QMargins frame;
    // The small window stands in for the pane over a window the learner
    // maximised: the learner's restore brings the pane back (Restored).
    bool overMaximised = false;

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
    // for the window the restore gave once it stands still (Look).
    void Restored(const QRect& now)
    {
        Learners().state = {};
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

// Opens the help window a plan gives: the small window, or the pane with
// the main window asked to stand where the plan puts it. The pane keeps its
// page.
void Open(WndMain* m, const HelpPlacement::Plan& plan)
{
    State()->overMaximised = false;
    if (!m->findChild<MainWatch*>(QStringLiteral("HelpMainWatch"), Qt::FindDirectChildrenOnly)) new MainWatch(m);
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

// Help placed again for a cause while it is open, on the current page.
void PlaceAgain(WndMain* m)
{
    Place(m, true);
    if (DockedShown()) wndHints()->GetHints(m->ThisScreen);
}

// Account with the main window standing at `now`, a mouse button `held`.
void AccountFrom(const QRect& now, bool held);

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

void Account()
{
    if (State()->watching) AccountFrom(StandsAt(wndMain()), MouseButtonHeld());
}

namespace {

void AccountFrom(const QRect& now, bool held)
{
    Docked* d = State();
    if (!d->watching) return;
    WndMain* m = wndMain();
    // A move the window system shows before the toolkit has heard of it,
    // with nothing asked and no button held, waits for its own event: a
    // window manager may move the window for a new screen before the
    // program hears of the change (which then comes first among the
    // window's events), and whatever asks for the learner's window
    // meanwhile would take that move for the learner's.
    if (d->request.isNull() && !d->cause && !held && now != d->seen && now != m->geometry() && !Maximised(m))
        return;
    if (now != d->seen) {
        d->stillLooks = 0;
        if (!d->request.isNull()) d->movedSinceRequest = true;
    }
    const QRect before = d->seen;
    const QMargins frameBefore = d->frame;
    d->seen = now;
    if (!Maximised(m) && !WindowFrame(m).isNull()) d->frame = WindowFrame(m);
    if (!d->request.isNull()) {
        // The answer: the window standing where help asked, or where the
        // window manager keeps it instead, or in the learner's hands. Seen
        // standing at two looks, since a busy window manager may still pass
        // through the places it had been asked for before.
        const bool answered = (now == d->request && d->stillLooks >= 1) || held
            || d->stillLooks >= (d->movedSinceRequest ? Docked::kAnsweredLooks : Docked::kUnansweredLooks);
        if (answered) {
            d->request = QRect();
            // The toolkit's record of a request the window manager dropped
            // brought in line with where the window stands.
            if (!held && !Maximised(m) && m->geometry() != now) m->setGeometry(now);
        }
    } else if (Maximised(m)) {
        // Closing now leaves it maximised; the look places help for it. The
        // maximised window taken in just before its state came was the
        // window manager's maximise, not the learner's.
        if (now == d->taken) {
            LearnersGeometry(d->takenFrom.window);
            d->frame = d->takenFrom.frame;
        }
        d->taken = QRect();
        Learners().state = m->windowState() & kMaximisedStates;
    } else if (now != before && before.isValid() && (!d->cause || held)) {
        // The learner's: a new size where it stands; only moved, the
        // learner's size at the new place. (While a change of the screen
        // waits, a move with no button held is the window manager's.)
        if (d->taken.isNull()) d->takenFrom = {LearnersGeometry(), frameBefore};
        d->taken = now;
        LearnersGeometry(HelpPlacement::Wanted(now, before, LearnersGeometry().size()));
        Learners().state = {};
    }
}

} // namespace

void Closing()
{
    Account();
    Docked* d = State();
    d->watching = false;
    d->request = QRect();
    d->cause = false;
    d->Stop();
}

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

} // namespace HelpWindows
