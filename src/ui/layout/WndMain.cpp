#include "ui/layout/WndMain.h"

#include "ui/layout/CommonSettings.h"
#include "ui/layout/ControlTable.h"
#include "ui/shell/ControlsReady.h"
#include "ui/shell/WindowFrame.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMoveEvent>
#include <QPalette>

namespace {
WndMain* theWindow = nullptr;
}

WndMain* wndMain()
{
    if (!theWindow)
        new WndMain();
    return theWindow;
}

WndMain* ExistingMainWindow()
{
    return theWindow;
}

void DestroyMainWindow()
{
    delete theWindow;
    theWindow = nullptr;
}

WndMain::WndMain()
{
    if (!theWindow)
        theWindow = this;
    try {
        Layout();
        CreateControls();
        AddMenuHandlers(this);
    } catch (...) {
        if (theWindow == this)
            theWindow = nullptr;
        throw;
    }
}

WndMain::~WndMain()
{
    // QWidget's destructor hides the window, which reaches the frame watch
    // with this window half gone.
    StopPlacingWhenFramed(this);
    if (pass_ == Pass::StartPages)
        ControlsReady::Pending({}, {});
    if (theWindow == this)
        theWindow = nullptr;
}

void WndMain::Layout()
{
    int width = 0, height = 0;
    Qt::WindowFlags flags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    for (const PropRecord& r : WindowRecords()) {
        const QByteArray& n = r.name;
        if (n == "Width") {
            width = r.value.Int();
        } else if (n == "Height") {
            height = r.value.Int();
        } else if (n == "MinWidth") {
            setMinimumWidth(r.value.Int());
        } else if (n == "MinHeight") {
            setMinimumHeight(r.value.Int());
        } else if (n == "MaxWidth") {
            setMaximumWidth(r.value.Int());
        } else if (n == "MaxHeight") {
            setMaximumHeight(r.value.Int());
        } else if (n == "HasBackColor") {
            setAutoFillBackground(r.value.Bool());
        } else if (n == "BackColor") {
            const quint32 c = r.value.ColorValue().value;
            QPalette p = palette();
            p.setColor(QPalette::Window, QColor(int((c >> 16) & 0xFF), int((c >> 8) & 0xFF), int(c & 0xFF)));
            setPalette(p);
        } else if (n == "Title") {
            setWindowTitle(r.value.Str());
        } else if (n == "CloseButton" && r.value.Bool()) {
            flags |= Qt::WindowCloseButtonHint;
        } else if (n == "MaximizeButton" && r.value.Bool()) {
            flags |= Qt::WindowMaximizeButtonHint;
        } else if (n == "MinimizeButton" && r.value.Bool()) {
            flags |= Qt::WindowMinimizeButtonHint;
        }
        // Placement, Frame, Composite, FullScreen, MenuBarVisible, LiveResize,
        // BalloonHelp, MacProcID: nothing to do here. Visible: the program
        // shows the window once it is built. Resizeable: the size limits
        // above let it resize.
    }
    setWindowFlags(flags);
    resize(width, height);
}

void WndMain::CreateControls()
{
    // A program that shows the window at once leaves the pages not shown at
    // start for after the first paint (see ControlsReady).
    pass_ = ControlsReady::Deferring() ? Pass::StartPages : Pass::All;
    createRows(pass_);
    finishCreation();
    if (pass_ == Pass::StartPages) {
        std::vector<int> waiting;
        for (int p = 0; p < Pages->PanelCount(); ++p)
            if (!ControlsReady::IsStartPage(p))
                waiting.push_back(p);
        ControlsReady::Pending(
            waiting, [this](const std::vector<int>& pages) { createDeferred(pages); },
            [this](int page, ControlsReady::Clock::time_point until) { return createSome(page, until); });
    }
}

Control* WndMain::FindControl(const QString& name, int index) const
{
    Control* c = registry_.value({name, index});
    if (!c && !ControlsReady::IsReady()) {
        ControlsReady::Ensure();
        c = registry_.value({name, index});
    }
    return c;
}

// --- The window's own events -------------------------------------------------------

void WndMain::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (!opened_) {
        opened_ = true;
        // The page panel opens before the window.
        Pages->RaiseOpen();
        Event_Open();
        // The first page shows with the window, whether or not a window
        // manager ever activates it: the activate handler's first run, which
        // chooses that page, comes here.
        Event_Activate();
    }
}

void WndMain::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // Sizes set while the window is being built and opened are its own.
    if (!opened_) return;
    // Laid out for the new size, the change followed (the record takes the
    // learner's resize, which the size buttons then show), then the rest.
    ResizeTop();
    FollowAChange(e->spontaneous());
    Event_Resized();
}

void WndMain::moveEvent(QMoveEvent* e)
{
    QWidget::moveEvent(e);
    if (opened_) FollowAChange(e->spontaneous());
}

void WndMain::FollowAChange(bool bySystem)
{
    // A move or resize the learner makes is the learner's window's, once
    // the window system has finished it; the program's own are asks.
    if (bySystem) followSoon_.Request();
    else if (!learners.IsAsking()) FollowTheWindow(geometry());
}

void WndMain::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    // A maximise or a restore: judged once the window manager has finished
    // it.
    if (e->type() == QEvent::WindowStateChange && opened_) {
        learners.ToolkitNamed(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
        followSoon_.Request();
    }
    if (e->type() != QEvent::ActivationChange || !isActiveWindow())
        return;
    // A window manager may hand the keyboard to this window while a question
    // blocks it (a click on the blocked window): give it back to the question,
    // so Return and Escape still answer it.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != this && modal->isVisible()) {
        modal->activateWindow();
        return;
    }
    Event_Activate();
}

void WndMain::closeEvent(QCloseEvent* e)
{
    if (Event_CancelClose(false)) {
        e->ignore();
        return;
    }
    Event_Close();
    e->accept();
}

void WndMain::keyPressEvent(QKeyEvent* e)
{
    // Return that no control took presses the current page's default button,
    // Escape its cancel button.
    const bool ret = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    const bool esc = e->key() == Qt::Key_Escape;
    // The current page's buttons exist: a page is created before it shows.
    if ((ret || esc) && Pages.IfCreated()) {
        QWidget* page = Pages->currentWidget();
        for (Control* c : created_) {
            auto* b = dynamic_cast<PushButton*>(c);
            if (!b || !(ret ? b->Default() : b->Cancel()))
                continue;
            if (page && page->isAncestorOf(b) && b->isVisibleTo(page) && b->isEnabled()) {
                b->click();
                e->accept();
                return;
            }
        }
    }
    QWidget::keyPressEvent(e);
}
