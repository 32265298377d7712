#include "help/WndHints.h"

#include "help/HelpPlacement.h"
#include "help/HelpWindows.h"
#include "settings/Preferences.h"
#include "ui/layout/WndMain.h"
#include "ui/shell/WindowFrame.h"

#include <QApplication>
#include <QTimer>

namespace {
// How long the main window stands still before help is placed again.
constexpr int kStillMs = 250;
// How often the main window is looked at while the pane is shown: its frame
// may change with no event reaching it.
constexpr int kLookMs = 200;
} // namespace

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
    still_ = new QTimer(this);
    still_->setSingleShot(true);
    still_->setInterval(kStillMs);
    connect(still_, &QTimer::timeout, this, [] { HelpWindows::PlaceAgain(); });
    looks_ = new QTimer(this);
    looks_->setInterval(kLookMs);
    connect(looks_, &QTimer::timeout, this, [this] { lookAtMainWindow(); });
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

void WndHints::Event_Close()
{
    // A move, resize or maximise that help has not placed again yet is the
    // learner's all the same: closing gives back the window the learner
    // asked for.
    if (isVisible()) HelpWindows::TakeLearnersWindow();
    HintsWindow::Event_Close();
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
    if ((t == QEvent::Move || t == QEvent::Resize || t == QEvent::WindowStateChange) && watched == parentWidget())
        lookAtMainWindow();
    return HintsWindow::eventFilter(watched, e);
}

void WndHints::showEvent(QShowEvent* e)
{
    HintsWindow::showEvent(e);
    looks_->start();
}

void WndHints::PlaceBeside()
{
    WndMain* m = wndMain();
    seen_ = {m->geometry(), WindowFrame(m), m->windowState()};
    const QRect pane = HelpPlacement::PlacePane(seen_.geometry, paneHeight, paneColumn, Preferences::ScreenArea(),
                                                seen_.frame);
    if (geometry() != pane) setGeometry(pane);
}

void WndHints::LookAgainSoon()
{
    still_->start(kStillMs);
}

bool WndHints::Placing() const
{
    return still_->isActive();
}

void WndHints::lookAtMainWindow()
{
    if (!isVisible()) {
        looks_->stop();
        still_->stop();
        return;
    }
    const WndMain* m = wndMain();
    if (Look{m->geometry(), WindowFrame(m), m->windowState()} == seen_) return;
    PlaceBeside();
    // At once where the pane finds no room beside the window and lies over it.
    const bool covers = geometry().intersects(seen_.geometry.marginsAdded(seen_.frame));
    still_->start(covers ? 0 : kStillMs);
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
