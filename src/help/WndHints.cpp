#include "help/WndHints.h"

#include "settings/Preferences.h"
#include "ui/layout/WndMain.h"

#include <QApplication>

WndHints::WndHints() : HintsWindow(false), canvasFont(QApplication::font())
{
    resize(655, 334);
    CreateHints();
    CreateClose();
    CreateHead(false);
    CreateAccent();
    CreatePrevNext(1);
    CreatePrevNext(0);
    CreateCanvas();
    wndMain()->installEventFilter(this);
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
    canvasFont.setPixelSize(Preferences::MainFont);
    GetHints(m->ThisScreen);
    m->SetTheFocus();
}

void WndHints::bnPrevNext_Action(int index)
{
    const int page = model.ThisHintsIdx;
    GetHints(index == 1 ? HelpModel::NextPage(page) : HelpModel::PrevPage(page));
}

void WndHints::bnAccent_Action()
{
    GetHints(HelpModel::AccentsPage);
}

bool WndHints::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == wndMain() && (e->type() == QEvent::Move || e->type() == QEvent::Resize)) followMainWindow();
    return HintsWindow::eventFilter(watched, e);
}

void WndHints::followMainWindow()
{
    if (!isVisible()) return;
    const QRect m = wndMain()->geometry();
    const QRect g(m.left(), m.top() + m.height(), m.width(), height());
    if (geometry() != g) setGeometry(g);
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
