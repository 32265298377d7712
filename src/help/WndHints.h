#pragma once
// The docked help window: a pane that hangs under the main window, as wide
// as it (or, on a screen too short for that, a column beside it, as high as
// it), and follows it when it moves or changes size, never covering it;
// once the window stands still, both are placed again as opening help
// places them. Its one instance also holds the program's help page model,
// which the small help window borrows, also while this window is hidden.

#include "help/HintsWindow.h"

#include <QMargins>
#include <QRect>

class QTimer;

class WndHints : public HintsWindow {
    Q_OBJECT
public:
    WndHints();

    HelpModel::PageModel model;
    // The size in which HintsCanvas measures captions: the toolkit's default
    // until the first activation of either help window, then the main text size.
    QFont canvasFont;
    // The pane's height as help opened it under the main window (200 or
    // 150), or its width as help opened it beside the main window; the other
    // is 0. Where the main window has moved, the pane may stand elsewhere
    // for a while, and smaller.
    int paneHeight = 200;
    int paneColumn = 0;

    // ThisHintsIdx := page, then GetHintText and ShowHints.
    void GetHints(int page) override;
    void GetHintText();
    void ShowHints();

    void Event_Activate() override;
    void Event_Close() override;
    void bnPrevNext_Action(int index) override;
    void bnAccent_Action() override;

    // The main window's geometry as help last placed it; any other comes
    // from the learner or the window manager, and has both placed again
    // once the window has stood still a moment (HelpWindows::PlaceAgain),
    // the pane following it meanwhile.
    QRect Placed() const { return placed_; }
    void Placed(const QRect& main) { placed_ = main; }
    // The geometry help was last placed again from: a window standing there
    // again afterwards is one the window manager keeps there.
    QRect PlacedFrom() const { return placedFrom_; }
    void PlacedFrom(const QRect& main) { placedFrom_ = main; }

protected:
    QFont MeasureFont() const override { return canvasFont; }
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void followMainWindow();
    // A window manager may frame the main window anew (borders given back
    // as it leaves the maximised state) without any event reaching the
    // window: for a while after each placement the frame is looked at again,
    // and the pane follows it where it changed.
    void watchFrame(const QMargins& placedWith);
    QRect placed_;
    QRect placedFrom_;
    QTimer* still_ = nullptr;
    QTimer* frameWatch_ = nullptr;
    QMargins frameSeen_;
    int frameLooks_ = 0;
};

// The one docked help window, created hidden on first use.
WndHints* wndHints();
// True when the instance exists (it is never created by asking this).
bool HintsExist();
