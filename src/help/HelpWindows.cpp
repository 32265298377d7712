#include "help/HelpWindows.h"

#include "generate/VerbTestData.h"
#include "generate/xwords/XWords.h"
#include "help/HelpPageView.h"
#include "help/HelpPlacement.h"
#include "help/LearnersWindow.h"
#include "help/WndHints.h"
#include "help/WndHintsSmall.h"
#include "settings/Preferences.h"
#include "ui/layout/WndMain.h"
#include "ui/shell/HelpHooks.h"
#include "ui/shell/WindowFit.h"
#include "ui/shell/WindowFrame.h"

#include <QEvent>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace HelpWindows {

namespace {

bool DockedShown()
{
    return HintsExist() && wndHints()->isVisible();
}

// True while help places the main window for the pane it is about to show:
// the window's size meanwhile is help's, not the learner's.
bool& Opening()
{
    static bool opening = false;
    return opening;
}

// The small window's frame once it has been shown; until then none, and
// the placement takes the main window's for it.
QMargins SmallFrame()
{
    return HelpInstance<WndHintsSmall>() ? WindowFrame(wndHintsSmall()) : QMargins();
}

// The small window where a plan puts it, the page scrolled first as far as
// the plan says, so that what the learner works on comes clear of it.
void PlaceSmall(WndMain* m, const HelpPlacement::Plan& plan)
{
    if (plan.scroll != 0)
        if (auto* bar = m->findChild<QScrollBar*>(QStringLiteral("PageScrollBar"), Qt::FindDirectChildrenOnly))
            bar->setValue(bar->value() + plan.scroll);
    wndHintsSmall()->setGeometry(plan.help);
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
    const HelpPlacement::Plan plan = HelpPlacement::PlanHelp(m->geometry(), Preferences::ScreenArea(), WindowFrame(m), SmallFrame(), view);
    if (plan.kind == HelpPlacement::Kind::Small) PlaceSmall(m, plan);
}

// The small window looked at again once the page has drawn itself anew.
void KeepMainButtonsVisibleSoon(WndMain* m)
{
    QTimer::singleShot(0, m, [m] {
        if (SmallHintsShown()) KeepMainButtonsVisible(m);
    });
}

// What the learner works on changes within a page too: the next question
// of a test, another word selected in a puzzle. The page's canvases are
// watched for it as they paint (the learner's scrolling paints them too,
// and leaves the small window where it is).
class WorkWatch : public QObject {
public:
    explicit WorkWatch(WndMain* m) : QObject(m), m_(m)
    {
        setObjectName(QStringLiteral("HelpWorkWatch"));
        m->vt1Canvas->installEventFilter(this);
        m->cw1Canvas->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::Paint || !SmallHintsShown()) return false;
        const XWords::CrosswordSelection& s = XWords::Selection();
        // A word search's selected cell is where a drag starts, not a word
        // being worked.
        const bool cells = !m_->WordSearch;
        const std::array<int, 7> now = {m_->ThisScreen,
                                        VerbTestData::ShowTestNo,
                                        cells ? s.SelectedCol : -1,
                                        cells ? s.SelectedRow : -1,
                                        s.SelectedAcross,
                                        s.SelectedClueCol,
                                        s.SelectedClueRow};
        if (now != last_) KeepMainButtonsVisibleSoon(m_);
        last_ = now;
        return false;
    }

private:
    WndMain* m_;
    std::array<int, 7> last_{};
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

void Install()
{
    HelpHooks::SetOpenHelp(&OpenHelp);
    HelpHooks::SetTurnPage(&TurnOpenHelp);
    HelpHooks::SetMainResized(&FollowTextSize);
    HelpHooks::SetGeometryToKeep([](const QRect& now) {
        if (DockedShown()) return Asked(now);
        return SmallHintsShown() || Opening() ? MainWithoutHelp(now) : now;
    });
}

namespace {

bool Maximised(const QWidget* m) { return m->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen); }

// Opens the help window a plan gives: the small window, or the pane with
// the main window asked to stand where the plan puts it. The pane keeps its
// page.
void Open(WndMain* m, const HelpPlacement::Plan& plan)
{
    if (plan.kind == HelpPlacement::Kind::Small) {
        WndHintsSmall* small = wndHintsSmall();
        PlaceSmall(m, plan);
        WatchTheWork(m);
        small->show();
        small->raise();
        wndHints()->hide();
        // Shown or shown again, help opens on the current screen's page.
        small->GetHints(m->ThisScreen);
        return;
    }

    WndHints* pane = wndHints();
    pane->paneHeight = plan.pane;
    pane->paneColumn = plan.column;
    Opening() = true;
    pane->Passing(QRect(m->geometry().topLeft(), plan.main.size()));
    pane->Asked(plan.main);
    SetMainGeometry(plan.main);
    // Beside the main window as it stands now; once it has stood still a
    // moment, where it was asked to or elsewhere, PlaceAgain looks again.
    pane->PlaceBeside();
    pane->show();
    pane->LookAgainSoon();
    Opening() = false;
}

// Help placed for the main window `main`; a docked pane for it brought
// within the work area first, as the window itself is kept there
// (WindowFit::ClampToScreen), where the learner or the window manager left
// it partly off the screen.
HelpPlacement::Plan PlanFor(WndMain* m, const QRect& main)
{
    const QRect area = Preferences::ScreenArea();
    const QMargins frame = WindowFrame(m);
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

// The window a learner who maximised it is given while the pane is open
// (made smaller for the pane): the work area, frame and all, as a window
// of its own takes it (no narrower than the smallest window, whose side
// borders may then run past the edges).
QRect WholeArea(WndMain* m)
{
    const QRect area = Preferences::ScreenArea();
    const WindowFit::Geometry g = WindowFit::ClampToScreen({area.left(), area.top(), area.width(), area.height()}, area,
                                                           WindowFrame(m));
    return QRect(g.left, g.top, g.width, g.height);
}

// The window help is placed for: the learner's own (MainWithoutHelp), or
// the whole work area where the learner maximised it.
QRect Source(WndMain* m)
{
    return MaximisedOnClosing() ? WholeArea(m) : MainWithoutHelp(m->geometry());
}

// A maximised main window gives the pane no room: it is made a window of
// its own, to be made smaller for help, and maximised again when help
// closes. Its next size comes from the window manager's answer, not from
// the learner.
void TakeOutOfMaximised(WndMain* m)
{
    MaximiseOnClosing(m->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
    WndHints* pane = wndHints();
    pane->Passing(pane->Asked());
    pane->Passing(m->normalGeometry());
    pane->Unmaximising(true);
    m->setWindowState(m->windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
}

// What the learner asked for where the window stands at `now`: nothing new
// (an empty rectangle) where help asked for it, where help took it out of
// the maximised state, where it passes on its way to where help asked
// (WndHints::Passing), or where the window manager set it
// a little aside (the same size, moved by no more than its frame, or two
// pixels where it draws none); else HelpPlacement::Wanted.
QRect NewlyAsked(WndMain* m, const QRect& now)
{
    WndHints* pane = wndHints();
    const QRect asked = pane->Asked();
    if (now == asked || pane->Unmaximising()) return {};
    // A window the window manager shows late on its way to where help asked
    // is none of the learner's.
    if (pane->PassedThrough(now)) return {};
    const QMargins frame = WindowFrame(m);
    const QPoint by = now.topLeft() - asked.topLeft();
    if (now.size() == asked.size() && std::abs(by.x()) <= std::max({2, frame.left(), frame.right()})
        && std::abs(by.y()) <= std::max(2, frame.top()))
        return {};
    return HelpPlacement::Wanted(now, asked, MainWithoutHelp(now).size());
}

// How often help asks again for a place the window manager keeps giving
// otherwise, before it leaves the window where the manager keeps it.
constexpr int kAsks = 3;

} // namespace

void OpenHelp()
{
    WndMain* m = wndMain();
    const bool helpOpen = DockedShown() || SmallHintsShown();
    if (!helpOpen) {
        // A maximised window gives back the size it had before it was
        // maximised, where the toolkit knows it.
        const QRect normal = Maximised(m) && m->normalGeometry().isValid() ? m->normalGeometry() : m->geometry();
        m->OldHeight = normal.height();
        m->OldTop = normal.top();
        m->OldWidth = normal.width();
        m->OldLeft = normal.left();
        ForgetLearnersWindow();
        MaximiseOnClosing({});
        KeepForClosing(normal, m->minimumSize());
        WndHints* pane = wndHints();
        pane->Asked(QRect());
        pane->Unmaximising(false);
        pane->ForgetPassing();
        pane->Asks(0);
    }
    // The small window, on a screen too short for the pane, covers the
    // page where it is: a maximised window stays so.
    const HelpPlacement::Plan plan = PlanFor(m, Maximised(m) ? m->geometry() : Source(m));
    if (plan.kind == HelpPlacement::Kind::Small) {
        Open(m, plan);
        return;
    }
    if (Maximised(m)) TakeOutOfMaximised(m);
    const QRect source = Source(m);
    Open(m, PlanFor(m, source));
    // Shown or shown again, help opens on the current screen's page.
    wndHints()->GetHints(m->ThisScreen);
}

QRect Asked(const QRect& now)
{
    if (!DockedShown() || Maximised(wndMain())) return MainWithoutHelp(now);
    const QRect asked = NewlyAsked(wndMain(), now);
    return asked.isNull() ? MainWithoutHelp(now) : asked;
}

bool TakeLearnersWindow()
{
    WndMain* m = wndMain();
    if (Maximised(m)) {
        MaximiseOnClosing(m->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
        return true;
    }
    const QRect asked = NewlyAsked(m, m->geometry());
    if (asked.isNull()) return false;
    GiveBackOnClosing(asked);
    MaximiseOnClosing({});
    return true;
}

void PlaceAgain()
{
    if (!DockedShown()) return;
    WndMain* m = wndMain();
    WndHints* pane = wndHints();
    // A new window asked for by the learner is asked for afresh.
    if (Maximised(m)) {
        TakeOutOfMaximised(m);
        pane->Asks(0);
    } else {
        if (TakeLearnersWindow()) pane->Asks(0);
        pane->Unmaximising(false);
    }
    const QRect now = m->geometry();
    if (now == pane->Asked()) pane->Asks(0);
    const QRect source = Source(m);
    const HelpPlacement::Plan plan = PlanFor(m, source);
    if (plan.kind == HelpPlacement::Kind::Docked && (now == plan.main || pane->Asks() >= kAsks)) {
        // Where help asked, or where the window manager keeps it: the pane
        // beside it as it stands.
        pane->paneHeight = plan.pane;
        pane->paneColumn = plan.column;
        pane->Asked(now);
        pane->PlaceBeside();
        return;
    }
    pane->Asks(pane->Asks() + 1);
    Open(m, plan);
}

} // namespace HelpWindows
