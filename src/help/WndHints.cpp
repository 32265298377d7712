/*
 * Runs the docked help pane. GetHints puts a page number into the model, has the model filled for
 * it and passes it to the base class for layout; opening help, Prev, Next and the accents button
 * take this path. The small help window turns pages in the same model, so the two share one
 * current page.
 */
#include "help/WndHints.h"

#include "help/HelpWindows.h"
#include "settings/Preferences.h"
#include "ui/layout/WndMain.h"

#include <QApplication>

WndHints::WndHints() : HintsWindow(false), canvasFont(QApplication::font())
{
    resize(655, 334);
    CreateHints();
    CreateClose();
    CreateHead();
    CreateAccent();
    CreatePrevNext(1);
    CreatePrevNext(0);
    CreateCanvas();
}

void WndHints::GetHints(int page)
{
    model.ThisHintsIdx = page;
    GetHintText();
    ShowHints();
}

void WndHints::GetHintText()
{
    HelpModel::GetHintText(model);
}

void WndHints::ShowHints()
{
    HintsWindow::ShowHints(model);
}

void WndHints::Event_Activate()
{
    WndMain* m = wndMain();
    m->HintsShowing = true;
    // Set before GetHints, so that the page is laid out with captions measured at the current text
    // size.
    canvasFont.setPixelSize(Preferences::MainFont);
    GetHints(m->ThisScreen);
    m->SetTheFocus();
}

void WndHints::Event_Close()
{
    // The learner's window given back, the pane's room to the page.
    if (isVisible()) HelpWindows::Closing();
    HintsWindow::Event_Close();
}

void WndHints::bnPrevNext_Action(int index)
{
    const int page = model.ThisHintsIdx;
    // Index 1 is Next; index 0 steps back.
    GetHints(index == 1 ? HelpModel::NextPage(page) : HelpModel::PrevPage(page));
}

void WndHints::bnAccent_Action()
{
    GetHints(HelpModel::AccentsPage);
}

WndHints* wndHints()
{
    QPointer<WndHints>& instance = HelpInstance<WndHints>();
    if (!instance) instance = new WndHints;
    return instance;
}

bool HintsExist()
{
    return !HelpInstance<WndHints>().isNull();
}
