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
        return DockedShown() || SmallHintsShown() ? MainWithoutHelp(now) : now;
    });
}

void OpenHelp()
{
    WndMain* m = wndMain();
    const bool helpOpen = DockedShown() || SmallHintsShown();
    if (!helpOpen) {
        m->OldHeight = m->height();
        m->OldTop = m->geometry().top();
        m->OldWidth = 0;
        m->OldLeft = 0;
    }
    // The small window keeps the page's main buttons visible.
    const HelpPlacement::Plan plan = HelpPlacement::PlanHelp(m->geometry(), Preferences::ScreenArea(), WindowFrame(m),
                                                             SmallFrame(), HelpPageView::Of(*m));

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
    const QRect before = m->geometry();
    if (m->OldWidth == 0 && (plan.main.left() != before.left() || plan.main.width() != before.width())) {
        m->OldWidth = before.width();
        m->OldLeft = before.left();
    }
    SetMainGeometry(plan.main);
    // Beside the main window as it really is now, should it refuse the plan.
    pane->setGeometry(HelpPlacement::PlacePane(m->geometry(), plan.pane, plan.column, Preferences::ScreenArea(),
                                               WindowFrame(m)));
    pane->show();
    pane->GetHints(m->ThisScreen);
}

} // namespace HelpWindows
