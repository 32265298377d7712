#pragma once
// What help knows of the main window while it is open: the pane's height
// along the window's foot and the window help left, for the pane or under
// the small window, with those it left before since opening; and, after it
// closed over a maximised window, until the restore, the window to give
// back then.
// The learner's own window, which closing help gives back, is the main
// window's OldLeft, OldTop, OldWidth and OldHeight (help/LearnersWindow).
// Made anew with each main window.

#include <QList>
#include <QRect>

struct HelpState {
    // The docked pane's height inside the main window while it shows; 0
    // while it is closed or help shows as the small window.
    int pane = 0;
    // The main window as help left it on opening or on a change of the
    // screen (the pane included); null while help is closed, and where help
    // left a maximised window as it stood.
    QRect placed;
    // The windows help left before `placed` since opening (a change of the
    // screen places the window for its size and again for its work area).
    // A window manager may answer one late, as asked or fitted to the work
    // area: a window so is help's, not the learner's.
    QList<QRect> earlier;
    // Help closed over a maximised window it had made taller for the pane:
    // the window manager's restore gives back the window help made, and the
    // learner's is given back then, once (help/LearnersWindow). Null
    // otherwise.
    struct {
        QRect placed;
        int pane = 0;
    } restore;
};

// Help's state for the main window now.
HelpState& HelpNow();
