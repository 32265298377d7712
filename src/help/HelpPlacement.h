#pragma once
// Where help opens: the docked pane under a main window made shorter and
// moved up when the screen cannot hold both, or, when the main window would
// fall below 600 pixels, the small floating window where it hides the
// least of the page. And the row of buttons above the help text in either
// window. Pure arithmetic on rectangles (x = left, y = top, content
// geometry).

#include <QMargins>
#include <QRect>
#include <QSize>

#include <vector>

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

// The page the small window may lie over, on the screen: the page panel
// (the window below its top bar) and the page's main buttons, which it
// must leave visible. A null panel stands for the whole main window.
struct PageView {
    QRect panel;
    std::vector<QRect> keep;
};

// The help window for a main window at `main` on a screen whose available
// area is `available`. Where a window manager frames the windows (the title
// bars and borders around their geometry), the frames are placed within
// the area too: the main window's title bar takes the place of the margin
// above it and the pane hangs below its bottom edge. The small window
// (whose frame is the main window's until it has one of its own) stands
// beside the main window where the screen has room for it, as high as the
// main window; otherwise it lies over the upper part of the page, or the
// highest place below or above the page's main buttons that covers none.
Plan PlanHelp(const QRect& main, const QRect& available, const QMargins& mainFrame = {},
              const QMargins& smallFrame = {}, const PageView& page = {});

// Whether a small window at `help` (framed by smallFrame) covers one of
// the page's main buttons.
bool CoversAMainButton(const QRect& help, const QMargins& smallFrame, const PageView& page);

// The pane under the main window's frame, on the screen: where the room
// below the window is less than the pane's height it takes that room, down
// to 150 pixels; with less room it keeps its height and stays on the screen
// over the bottom of the window.
QRect PaneUnder(const QRect& main, int pane, const QRect& available, const QMargins& mainFrame = {});

// The main window and the pane under it after the main window changed size
// with the pane open: when the pane would run past the bottom of the area
// the main window moves up, as opening help moves it, but never above the
// margin for its title bar; the pane then stands as PaneUnder places it.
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
