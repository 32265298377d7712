/*
 * Runs the floating help window on the docked window's page model. GetHints sets the page there,
 * has it filled, then lays it out in this window's own fields. wndHints() makes the docked window
 * on demand, so it need not have been shown before.
 */
#include "help/WndHintsSmall.h"

#include "help/HelpWindows.h"
#include "help/WndHints.h"
#include "settings/Preferences.h"
#include "ui/layout/WndMain.h"

#include <QApplication>

WndHintsSmall::WndHintsSmall() : HintsWindow(true)
{
    resize(658, 356);
    CreateHints();
    CreateHead();
    CreateAccent();
    CreatePrevNext(1);
    CreatePrevNext(0);
    CreateCanvas();
    CreateClose();
}

QFont WndHintsSmall::MeasureFont() const
{
    return QApplication::font();
}

void WndHintsSmall::GetHints(int page)
{
    WndHints* docked = wndHints();
    // Only the shared model changes here: the docked pane's fields keep the page they last laid
    // out until its own ShowHints runs.
    docked->model.ThisHintsIdx = page;
    docked->GetHintText();
    ShowHints();
}

void WndHintsSmall::ShowHints()
{
    HintsWindow::ShowHints(wndHints()->model);
}

void WndHintsSmall::Event_Activate()
{
    WndMain* m = wndMain();
    m->HintsShowing = true;
    wndHints()->canvasFont.setPixelSize(Preferences::MainFont);
    GetHints(m->ThisScreen);
    m->SetTheFocus();
}

void WndHintsSmall::Event_Close()
{
    // The learner's window given back, where a changed screen made it
    // smaller meanwhile.
    if (isVisible()) HelpWindows::Closing();
    HintsWindow::Event_Close();
}

void WndHintsSmall::setVisible(bool visible)
{
    // Cleared on hiding too: the timer set as a dialog closes shows the window only while this is
    // true, so help closed meanwhile stays closed.
    waiting = false;
    HintsWindow::setVisible(visible);
}

void WndHintsSmall::bnPrevNext_Action(int index)
{
    const int page = wndHints()->model.ThisHintsIdx;
    GetHints(index == 1 ? HelpModel::NextPage(page) : HelpModel::PrevPage(page));
}

void WndHintsSmall::bnAccent_Action()
{
    GetHints(HelpModel::AccentsPage);
}

WndHintsSmall* wndHintsSmall()
{
    // Created hidden: the Help button places it before it first shows.
    QPointer<WndHintsSmall>& instance = HelpInstance<WndHintsSmall>();
    if (!instance) instance = new WndHintsSmall;
    return instance;
}

bool SmallHintsShown()
{
    const QPointer<WndHintsSmall>& instance = HelpInstance<WndHintsSmall>();
    return instance && (instance->isVisible() || instance->waiting);
}
