#pragma once
// Where help opens: the docked pane under a main window made shorter and
// moved up when the screen cannot hold both, or, when the main window would
// fall below 600 pixels, the small floating window near the bottom of the
// screen. And the row of buttons above the help text in either window.
// Pure arithmetic on rectangles (x = left, y = top, content geometry).

#include <QRect>
#include <QSize>

namespace HelpPlacement {

enum class Kind { Docked, Small };

struct Plan {
    Kind kind = Kind::Docked;
    int pane = 0;   // 200 or 150 for the docked pane; 0 for the small window
    QRect main;     // the main window afterwards
    QRect help;     // the pane or the small window
};

// The help window for a main window at `main` on a screen whose available
// area is `available`.
Plan PlanHelp(const QRect& main, const QRect& available);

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
