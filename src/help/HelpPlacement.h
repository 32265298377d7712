#pragma once
// Where help opens: the docked pane under a main window made shorter and
// moved up when the screen cannot hold both, or, when the main window would
// fall below 600 pixels, the small floating window near the bottom of the
// screen. And the row of buttons above the help text in either window.
// Pure arithmetic on rectangles (x = left, y = top, content geometry).

#include <QMargins>
#include <QRect>
#include <QSize>

namespace HelpPlacement {

enum class Kind {
    Docked,
    Small
};

struct Plan {
    Kind kind = Kind::Docked;
    int pane = 0; // 200 or 150 for the docked pane; 0 for the small window
    QRect main;   // the main window afterwards
    QRect help;   // the pane or the small window
};

// The help window for a main window at `main` on a screen whose available
// area is `available`. Where a window manager frames the windows (the title
// bars and borders around their geometry), the frames are placed within
// the area too: the main window's title bar takes the place of the margin
// above it, the pane hangs below its bottom edge, and the small window's
// frame (the main window's, until the small window has one of its own)
// ends at the bottom of the area.
Plan PlanHelp(const QRect& main, const QRect& available, const QMargins& mainFrame = {},
              const QMargins& smallFrame = {});

// The main window and the pane under it after the main window changed size
// with the pane open: when the pane would run past the bottom of the area
// the main window moves up, as opening help moves it, but never above the
// margin for its title bar; a pane that still cannot fit stays on the
// screen over the bottom of the window.
struct Docked {
    QRect main;
    QRect pane;
};
Docked KeepPaneOnScreen(const QRect& main, int pane, const QRect& available, const QMargins& mainFrame = {});

// The button row and text field of a help window of content size W x H.
// Caption widths are measured by the caller; picture sizes are the arrows'.
struct RowInput {
    int W = 0;
    int H = 0;
    QSize prevPicture;
    QSize nextPicture;
    double prevCaption = 0;
    double nextCaption = 0;
    double closeCaption = 0;
    double accentCaption = 0;
    bool small = false; // the small window's push buttons stand 2 pixels higher and taller
};

struct Row {
    QRect prev, next, close, accent, head, hints;
};

// The caption field never gets a negative width: where the buttons leave no
// room it is 0 wide.
Row LayoutRow(const RowInput& in);

} // namespace HelpPlacement
