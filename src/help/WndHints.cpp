#include "help/WndHints.h"

#include "help/HelpPlacement.h"
#include "settings/Preferences.h"
#include "ui/layout/WndMain.h"
#include "ui/shell/WindowFrame.h"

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
    // The event first, and the main window as this pane's parent: asking for
    // it by name would build a new one while the last is being destroyed
    // (its hide comes through here then).
    const QEvent::Type t = e->type();
    if ((t == QEvent::Move || t == QEvent::Resize) && watched == parentWidget()) followMainWindow(t == QEvent::Resize);
    return HintsWindow::eventFilter(watched, e);
}

void WndHints::followMainWindow(bool resized)
{
    if (!isVisible()) return;
    WndMain* m = wndMain();
    const QMargins frame = WindowFrame(m);
    const QRect main = m->geometry();
    const QRect area = Preferences::ScreenArea();
    if (resized && paneHeight > 0) {
        // A window grown downwards moves up, as opening help moves it, so
        // the pane keeps its place under it; its move brings the pane along.
        const QRect moved = HelpPlacement::KeepRoomUnder(main, paneHeight, area, frame);
        const bool placedByManager = m->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
        if (moved != main && !placedByManager) {
            m->setGeometry(moved);
            return;
        }
    }
    // Next to the main window's frame, wherever the window stands: under it,
    // above it or beside it, never over it.
    const QRect pane = HelpPlacement::PlacePane(main, paneHeight, paneColumn, area, frame);
    if (geometry() != pane) setGeometry(pane);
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
