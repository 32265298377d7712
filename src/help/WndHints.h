#pragma once
// The docked help window: a pane that hangs under the main window, as wide
// as it (or, on a screen too short for that, a column beside it, as high as
// it), and follows the main window's frame wherever it stands
// (HelpPlacement::PlacePane). Its one instance also holds the program's
// help page model, which the small help window borrows, also while this
// window is hidden.

#include "help/HintsWindow.h"

#include <QMargins>
#include <QRect>

class WndHints : public HintsWindow {
    Q_OBJECT
public:
    WndHints();

    HelpModel::PageModel model;
    // The size in which HintsCanvas measures captions: the toolkit's default
    // until the first activation of either help window, then the main text size.
    QFont canvasFont;
    // The pane's height as help placed it under the main window (200, 150,
    // or 130 where the window's page scrolls), or its width as help placed
    // it beside the main window; the other is 0. Where the main window has
    // moved, the pane may stand elsewhere, and smaller (PlacePane).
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

    // The pane beside the main window standing at `main` with the frame
    // `frame`: under it, above it or beside it (HelpPlacement::PlacePane).
    // Put back where it stands elsewhere (a window manager may move it).
    void Follow(const QRect& main, const QMargins& frame);

protected:
    QFont MeasureFont() const override { return canvasFont; }
};

// The one docked help window, created hidden on first use.
WndHints* wndHints();
// True when the instance exists (it is never created by asking this).
bool HintsExist();
