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
// How often, and how many times, the main window's frame is looked at again
// after help placed the pane beside it: three seconds in all.
constexpr int kFrameLookMs = 100;
constexpr int kFrameLooks = 30;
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
    // A move or resize that help has not placed again yet is the learner's
    // all the same: closing gives back the window the learner asked for.
    const QRect now = wndMain()->geometry();
    if (isVisible() && now != placed_) GiveBackOnClosing(HelpWindows::Asked(now));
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
        followMainWindow();
    return HintsWindow::eventFilter(watched, e);
}

void WndHints::followMainWindow()
{
    if (!isVisible()) return;
    WndMain* m = wndMain();
    const QRect main = m->geometry();
    // Next to the main window's frame, wherever the window stands: under it,
    // above it or beside it, never over it.
    const QMargins frame = WindowFrame(m);
    watchFrame(frame);
    const QRect pane = HelpPlacement::PlacePane(main, paneHeight, paneColumn, Preferences::ScreenArea(), frame);
    if (geometry() != pane) setGeometry(pane);
    if (main == placed_ && !(m->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        placedFrom_ = QRect();
        return;
    }
    // A drag moves or resizes the window step by step: the two are placed
    // again once it has stood still a moment, not at each step against the
    // learner's hand; at once where the pane finds no room beside the
    // window and would lie over it.
    const bool covers = pane.intersects(main.marginsAdded(frame));
    if (!still_) {
        still_ = new QTimer(this);
        still_->setSingleShot(true);
        still_->setInterval(kStillMs);
        connect(still_, &QTimer::timeout, this, [] { HelpWindows::PlaceAgain(); });
    }
    still_->start(covers ? 0 : kStillMs);
}

void WndHints::watchFrame(const QMargins& placedWith)
{
    frameSeen_ = placedWith;
    frameLooks_ = 0;
    if (!frameWatch_) {
        frameWatch_ = new QTimer(this);
        frameWatch_->setInterval(kFrameLookMs);
        connect(frameWatch_, &QTimer::timeout, this, [this] {
            if (!isVisible() || ++frameLooks_ > kFrameLooks) {
                frameWatch_->stop();
                return;
            }
            if (WindowFrame(wndMain()) != frameSeen_) followMainWindow();
        });
    }
    frameWatch_->start();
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
