#include "help/HelpWindows.h"

#include "help/HelpPlacement.h"
#include "help/WndHints.h"
#include "help/WndHintsSmall.h"
#include "settings/Preferences.h"
#include "ui/layout/WndMain.h"
#include "ui/shell/HelpHooks.h"


namespace HelpWindows {

void Install()
{
    HelpHooks::SetOpenHelp(&OpenHelp);
    HelpHooks::SetTurnPage([](int screen) { wndHints()->GetHints(screen); });
}

void OpenHelp()
{
    WndMain* m = wndMain();
    const bool helpOpen = (HintsExist() && wndHints()->isVisible()) || SmallHintsShown();
    if (!helpOpen) {
        m->OldHeight = m->height();
        m->OldTop = m->geometry().top();
    }
    const HelpPlacement::Plan plan = HelpPlacement::PlanHelp(m->geometry(), Preferences::ScreenArea());

    if (plan.kind == HelpPlacement::Kind::Small) {
        WndHintsSmall* small = wndHintsSmall();
        small->setGeometry(plan.help);
        small->show();
        wndHints()->hide();
        return;
    }

    WndHints* pane = wndHints();
    pane->setGeometry(plan.help);
    SetMainHeightThenTop(plan.main.height(), plan.main.top());
    // The main window's height as it really is now, should it refuse the plan.
    const QRect g = m->geometry();
    pane->setGeometry(g.left(), g.top() + g.height(), g.width(), plan.pane);
    pane->show();
    pane->GetHints(m->ThisScreen);
}

} // namespace HelpWindows
