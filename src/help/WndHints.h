#pragma once
// The docked help window: a pane inside the main window along its foot, as
// wide as the window, below the page (WndMain::ResizeTop places it). Its
// one instance also holds the program's help page model, which the small
// help window borrows, also while this window is hidden.

#include "help/HintsWindow.h"

class WndHints : public HintsWindow {
    Q_OBJECT
public:
    WndHints();

    HelpModel::PageModel model;
    // The size in which HintsCanvas measures captions: the toolkit's default
    // until the first activation of either help window, then the main text size.
    QFont canvasFont;

    // ThisHintsIdx := page, then GetHintText and ShowHints.
    void GetHints(int page) override;
    void GetHintText();
    void ShowHints();

    void Event_Activate() override;
    void Event_Close() override;
    void bnPrevNext_Action(int index) override;
    void bnAccent_Action() override;

protected:
    QFont MeasureFont() const override { return canvasFont; }
};

// The one docked help window, created hidden on first use, a child of the
// main window.
WndHints* wndHints();
// True when the instance exists (it is never created by asking this).
bool HintsExist();
