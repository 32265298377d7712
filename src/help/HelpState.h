#pragma once
// What help's placement knows of the main window while help is open, in
// one place (the rules it keeps are listed in docs/ARCHITECTURE.md, "Small
// screens and help"). The size and place of the learner's own window are
// the main window's OldLeft, OldTop, OldWidth and OldHeight
// (help/LearnersWindow reads and writes them); everything else is here.
// Made anew with each main window.

#include <QMargins>
#include <QRect>
#include <Qt>

// What closing help gives back besides the window's geometry.
struct LearnersWindow {
    Qt::WindowStates state; // maximised or full screen, or none
    int lowered = 0;        // the smallest height SetMainGeometry gave it last; 0 before
};

struct HelpState {
    // The learner's window (help/LearnersWindow).
    LearnersWindow learners;

    // The docked placement's watch of the main window (help/HelpWindows).
    // True from the pane's opening until help closes or turns to the small
    // window: the main window's geometry meanwhile is not the learner's
    // own until a look takes it in.
    bool watching = false;
    // The main window help asked for and waits to see; null when none.
    QRect request;
    // Where the main window stood at the last look, and how many looks
    // since then it has stood there.
    QRect seen;
    int stillLooks = 0;
    // Whether it has moved since help asked.
    bool movedSinceRequest = false;
    // A cause waits for the window to stand still, no mouse button held.
    bool cause = false;
    // The window last taken in as the learner's, until it has stood still
    // after it, and what help knew of the learner's window before the first
    // of those changes: a window manager's maximise may reach the window in
    // steps before its state does, and is no resize of the learner's.
    QRect taken;
    struct {
        QRect window;
        QMargins frame; // a maximised window's may have no borders
    } takenFrom;
    // The frame the window manager gives the window when it is not
    // maximised (a maximised window may have no borders): the one the pane
    // is placed with after the learner's restore.
    QMargins frame;
    // The small window stands in for the pane over a window the learner
    // maximised: the learner's restore brings the pane back.
    bool overMaximised = false;
};

// Help's state for the main window now.
HelpState& HelpNow();
