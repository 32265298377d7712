#pragma once
// What help knows of the main window while it is open: the pane's height
// along the window's foot. The learner's own window, which opening and
// closing help, a screen change and a restore ask for, is the main
// window's record (WndMain::learners, ui/shell/LearnersWindow).
// Made anew with each main window.

struct HelpState {
    // The docked pane's height inside the main window while it shows; 0
    // while it is closed or help shows as the small window.
    int pane = 0;
};

// Help's state for the main window now.
HelpState& HelpNow();
