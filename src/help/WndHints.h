#pragma once
// The docked help window: a pane that hangs under the main window, as wide
// as it, and follows it when it moves or changes width. Its one instance
// also holds the program's help page model, which the small help window
// borrows, also while this window is hidden.

#include "help/HintsWindow.h"

class WndHints : public HintsWindow {
    Q_OBJECT
public:
    WndHints();

    HelpModel::PageModel model;
    // The size in which HintsCanvas measures captions: the toolkit's default
    // until the first activation of either help window, then the main text size.
    QFont canvasFont;
    // The pane's height as help opened it (200 or 150); a pane short of room
    // at the bottom of the screen is shown lower than this for a while.
    int paneHeight = 200;

    // ThisHintsIdx := page, then GetHintText and ShowHints.
    void GetHints(int page) override;
    void GetHintText();
    void ShowHints();

    void Event_Activate() override;
    void bnPrevNext_Action(int index) override;
    void bnAccent_Action() override;

protected:
    QFont MeasureFont() const override { return canvasFont; }
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void followMainWindow(bool resized);
};

// The one docked help window, created hidden on first use.
WndHints* wndHints();
// True when the instance exists (it is never created by asking this).
bool HintsExist();
