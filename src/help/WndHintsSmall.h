#pragma once
// The small floating help window, for screens too short for the main window
// and the docked pane together: a window of its own near the bottom of the
// screen, kept in front of the main window. It has no page model of its own:
// it steps and fills the docked window's and lays the page out itself.

#include "help/HintsWindow.h"

class WndHintsSmall : public HintsWindow {
    Q_OBJECT
public:
    WndHintsSmall();

    // The docked window's ThisHintsIdx := page, its GetHintText, then this
    // window's ShowHints.
    void GetHints(int page) override;
    void ShowHints();

    void Event_Activate() override;
    void Event_Close() override;
    void bnPrevNext_Action(int index) override;
    void bnAccent_Action() override;

protected:
    // Always the toolkit's default size, whatever the main text size.
    QFont MeasureFont() const override;
};

// The one small help window, created on first use.
WndHintsSmall* wndHintsSmall();
// True when the instance exists and is shown.
bool SmallHintsShown();
