#pragma once
// Where help opens, so that it covers nothing of the page: the docked pane
// along the main window's foot, inside the window, which is made taller for
// it, or shorter where the screen cannot hold both, down to a page of 600
// pixels, and moved up where the screen needs it; on a screen too short for
// that, a pane of 130 under a page that scrolls, while 200 pixels of the
// page show; only on a screen too short even for that (under about 420
// pixels), the small floating window over the page where it hides the
// least. A maximised window keeps its size, the pane taking its foot. And
// the row of buttons above the help text in either window. Pure arithmetic
// on rectangles (x = left, y = top, content geometry).

#include <QMargins>
#include <QRect>
#include <QSize>

#include <vector>

namespace HelpPlacement {

enum class Kind {
    Docked,
    Small
};

// The least height the small window is ever made (its buttons and one
// line of help, its text scrolling): lower than the windows' smallest
// size otherwise, so that a page scrolled to its end can leave both the
// row being answered and its buttons visible.
inline constexpr int LeastSmallHeight = 50;

struct Plan {
    Kind kind = Kind::Docked;
    int pane = 0;   // docked: the pane's height at the window's foot, 200 or 150 (130 where the page scrolls); else 0
    QRect main;     // the main window afterwards, the pane included
    QRect help;     // the pane (on the screen) or the small window
    int scroll = 0; // the small window: how far the page is scrolled down first (up where negative)
};

// The page the small window may lie over, on the screen: the page panel
// (the window below its top bar), the page's main buttons, which it must
// leave visible, what the learner works in (the answer box with the
// keyboard and its row, a crossword's selected cell, a word search's
// chosen line, a word game's selected cell or word), which it never
// covers, and the work's context (a test's question, the rest of a
// crossword's selected word, the letters a game's next move takes), which
// it leaves visible too wherever it finds room. It is made shorter for
// them if need be, and the page scrolled for them if nothing else does. A null panel stands for the
// whole main window. A page that scrolls gives the part of the window it
// shows in (`view`: the small window stays below its top, and the work
// must lie within it) and how far it can scroll either way. While a move
// is under way in a game, the board its next click lands on (`board`: a
// word search's grid once its first letter is chosen, the grid or column a
// taken letter or word goes to) is left visible too: whole, the window made
// as short as its least height, or else the page scrolled; where it is
// taller than the view leaves beside that, as much of it as the view shows.
struct PageView {
    QRect panel;
    std::vector<QRect> keep;
    std::vector<QRect> work;
    std::vector<QRect> context;
    std::vector<QRect> board;
    QRect view;         // null: the panel, and no need for the work to lie within it
    int scrollUp = 0;   // how far the page can scroll back towards its top
    int scrollDown = 0; // how far on towards its end
};

// The help window for a main window at `main` on a screen whose available
// area is `available`, in this order of preference:
// - the pane of 200, or else 150, pixels inside the main window along its
//   foot: the window made that much taller, or where the screen cannot hold
//   it so, as tall as the screen holds, its page above the pane no shorter
//   than 600 pixels; moved up where the screen needs it;
// - a pane of 130 pixels: the window as tall as the screen holds (never
//   taller than it was with the pane), its page scrolling above the pane
//   while at least 200 pixels of it show below the top bar;
// - the small window over the upper part of the page, or the highest place
//   below or above the page's main buttons, the learner's work and its
//   context that covers none of them and leaves all of them within the
//   view, the page scrolled as little as does it, the window 110 pixels
//   high or more; else the same leaving the main buttons where they stand
//   (the work and its context within the view);
//   else the same made shorter, down to 110 pixels; else the same with the
//   page scrolled (Plan::scroll) as little as gives such a place; else the
//   same down to 70 pixels (its buttons and two lines of help); then the
//   same without the context; then the same down to 50 pixels (its buttons
//   and one line); then, for work that no scroll brings whole
//   into the view, its part in view; then, only where the work and the
//   main buttons leave no room together, the work alone (a main button can
//   be scrolled to, a box hidden while typed into cannot be read); else
//   the highest place that covers no main button.
// Where a window manager frames the windows (the title bars and borders
// around their geometry), the frames are placed within the area too: the
// main window's title bar takes the place of the 22-pixel margin above it.
Plan PlanHelp(const QRect& main, const QRect& available, const QMargins& mainFrame = {},
              const QMargins& smallFrame = {}, const PageView& page = {});

// The small window alone, as PlanHelp places it last, over the page of a
// main window that keeps its place: one on a screen, or one the learner
// maximised (which help leaves maximised), too short for the pane.
Plan PlanSmall(const QRect& main, const QRect& available, const QMargins& mainFrame = {},
               const QMargins& smallFrame = {}, const PageView& page = {});

// Whether a small window at `help` (framed by smallFrame) covers one of
// the page's main buttons.
bool CoversAMainButton(const QRect& help, const QMargins& smallFrame, const PageView& page);
// Whether it covers part of the learner's work, of its context or of the
// board as far as the view shows it.
bool CoversTheWork(const QRect& help, const QMargins& smallFrame, const PageView& page);
// Whether part of the learner's work, of its context or of the board lies
// out of the page's view.
bool WorkOutOfView(const PageView& page);
// The page as the learner has scrolled it, to be left so: the work, the
// context and the board as far as the view shows them, and no scrolling
// either way.
// Work the view's edge cuts (a row touching the edge) is left visible as
// far as it shows wherever the main buttons leave room for it, as the
// context is; work wholly in view is never covered.
PageView AsScrolled(const PageView& page);

// How far to scroll the page above the pane (down where positive, up where
// negative, within how far it scrolls) so that its main buttons, the
// learner's work and its context (a test's question) show together in its
// view, moving the least; where they do not fit together, the work and its
// context; else the work alone, as far as the page scrolls (a main button
// can be scrolled to, a box hidden while typed into cannot be read). 0
// where they show, or the page does not scroll.
int ScrollBesideThePane(const PageView& page);

// The pane for a main window that keeps its height `height` (maximised,
// whose foot the pane takes): 200 or 150 where the page above it keeps 600
// pixels, else 130 where 200 pixels of the page show below the top bar;
// 0 where none fits (the small window then).
int PaneWithin(int height);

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

// One row where the window is wide enough for the buttons and a caption
// field of 100 pixels between them; in a narrower window the buttons stack: "Prev" and "Next" at the two edges, "Close
// help" and "Typing accents" below them (one above the other where they do
// not fit side by side), the caption across the width below those, and the
// text field under it all. No field gets a negative width.
Row LayoutRow(const RowInput& in);

} // namespace HelpPlacement
