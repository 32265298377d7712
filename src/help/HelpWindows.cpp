#include "help/HelpWindows.h"

#include "help/HelpPageView.h"
#include "help/HelpPlacement.h"
#include "help/WndHints.h"
#include "help/WndHintsSmall.h"
#include "settings/Preferences.h"
#include "ui/layout/WndMain.h"
#include "ui/shell/HelpHooks.h"
#include "ui/shell/WindowFrame.h"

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

// The small window moved off the new screen's main buttons when it lies
// over one of them; elsewhere it stays where it is.
void KeepMainButtonsVisible(WndMain* m)
{
    WndHintsSmall* small = wndHintsSmall();
    const HelpPlacement::PageView view = HelpPageView::Of(*m);
    if (!HelpPlacement::CoversAMainButton(small->geometry(), SmallFrame(), view)) return;
    const HelpPlacement::Plan plan = HelpPlacement::PlanHelp(m->geometry(), Preferences::ScreenArea(), WindowFrame(m), SmallFrame(), view);
    if (plan.kind == HelpPlacement::Kind::Small) small->setGeometry(plan.help);
}

// Each open help window turned to the help page of a screen.
void TurnOpenHelp(int screen)
{
    if (DockedShown()) wndHints()->GetHints(screen);
    if (SmallHintsShown()) {
        wndHintsSmall()->GetHints(screen);
        KeepMainButtonsVisible(wndMain());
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

// Opens the help window a plan gives: the small window, or the pane with
// the main window placed for it. `wanted` is the main window the plan was
// made for, whose width and left are given back on closing where the plan
// changes them. The pane keeps its page.
void Open(WndMain* m, const HelpPlacement::Plan& plan, const QRect& wanted)
{
    if (plan.kind == HelpPlacement::Kind::Small) {
        WndHintsSmall* small = wndHintsSmall();
        small->setGeometry(plan.help);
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
    pane->setGeometry(plan.help);
    // Moved aside or made narrower for a column: given back on closing.
    if (m->OldWidth == 0 && (plan.main.left() != wanted.left() || plan.main.width() != wanted.width())) {
        m->OldWidth = wanted.width();
        m->OldLeft = wanted.left();
    }
    Opening() = true;
    SetMainGeometry(plan.main);
    // Beside the main window as it really is now, should it refuse the plan.
    pane->setGeometry(HelpPlacement::PlacePane(m->geometry(), plan.pane, plan.column, Preferences::ScreenArea(),
                                               WindowFrame(m)));
    pane->Placed(m->geometry());
    pane->show();
    Opening() = false;
}

HelpPlacement::Plan PlanFor(WndMain* m, const QRect& main)
{
    // The small window keeps the page's main buttons visible.
    return HelpPlacement::PlanHelp(main, Preferences::ScreenArea(), WindowFrame(m), SmallFrame(),
                                   HelpPageView::Of(*m));
}

// A maximised main window gives help no room: it is given its size as a
// window of its own, to be made smaller for help, and maximised again when
// help closes.
void KeepMaximisedForLater(WndMain* m)
{
    if (!(m->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) return;
    MaximiseOnClosing(m->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
    m->setWindowState(m->windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
}

} // namespace

void OpenHelp()
{
    WndMain* m = wndMain();
    const bool helpOpen = DockedShown() || SmallHintsShown();
    const QRect now = m->geometry();
    if (!helpOpen) {
        m->OldHeight = now.height();
        m->OldTop = now.top();
        m->OldWidth = 0;
        m->OldLeft = 0;
        MaximiseOnClosing({});
        if (HintsExist()) wndHints()->PlacedFrom(QRect());
    }
    const HelpPlacement::Plan plan = PlanFor(m, now);
    if (plan.kind == HelpPlacement::Kind::Docked) KeepMaximisedForLater(m);
    Open(m, plan, now);
    // Shown or shown again, help opens on the current screen's page.
    if (plan.kind == HelpPlacement::Kind::Docked) wndHints()->GetHints(m->ThisScreen);
}

QRect Asked(const QRect& now)
{
    const QRect kept = MainWithoutHelp(now);
    if (!DockedShown() || now == wndHints()->Placed()) return kept;
    const QRect placed = wndHints()->Placed();
    const QRect wanted = HelpPlacement::Wanted(now, placed, kept.size());
    // Where help would place the window back where it stood, nothing new
    // was asked: the window manager set it a little aside, say.
    return PlanFor(wndMain(), wanted).main == placed ? kept : wanted;
}

void PlaceAgain()
{
    if (!DockedShown()) return;
    WndMain* m = wndMain();
    WndHints* pane = wndHints();
    const QRect now = m->geometry();
    const bool maximised = m->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
    if (!maximised && now == pane->Placed()) {
        pane->PlacedFrom(QRect());
        return;
    }
    // The window manager keeping the window where it stood when help placed
    // it again from there: the pane stays beside it as it is.
    if (now == pane->PlacedFrom()) {
        pane->Placed(now);
        return;
    }
    const QRect wanted = Asked(now);
    const HelpPlacement::Plan plan = PlanFor(m, wanted);
    const bool covers = pane->geometry().intersects(now.marginsAdded(WindowFrame(m)));
    if (!maximised && !covers && plan.main == pane->Placed()) {
        pane->Placed(now);
        return;
    }
    pane->PlacedFrom(now);
    GiveBackOnClosing(wanted);
    // Maximised since help opened: maximised again when help closes.
    KeepMaximisedForLater(m);
    Open(m, plan, wanted);
}

} // namespace HelpWindows
