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

    // Help open as this window, held back while a dialog or message box
    // the learner must answer is open (ShowSmall); showing or hiding the
    // window ends the wait.
    bool waiting = false;
    void setVisible(bool visible) override;

protected:
    // Always the toolkit's default size, whatever the main text size.
    QFont MeasureFont() const override;
};

// The one small help window, created on first use.
WndHintsSmall* wndHintsSmall();
// True when the instance exists and is shown, or waits to be shown: help
// is open as the small window.
bool SmallHintsShown();
