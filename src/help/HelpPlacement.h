#pragma once
// Where help opens, so that it covers nothing of the main window: the docked
// pane under the main window, made shorter for it down to its smallest
// height; where the screen is too short for that, the pane as a column
// beside the main window, moved and made narrower for it down to its
// smallest width; where the screen holds neither, the pane under the main
// window made shorter than its smallest size, whose page then scrolls; only
// on a screen too short even for that (under about 420 pixels), the small
// floating window over the page where it hides the least. And where the
// pane goes when the main window stands elsewhere (beside it wherever the
// screen leaves room), what the learner asked for then, and the row of
// buttons above the help text in either window. Pure arithmetic on
// rectangles (x = left, y = top, content geometry).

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
    int pane = 0;   // docked under the main window: 200 or 150 (130 where its page scrolls); else 0
    int column = 0; // docked beside the main window: the column's width; else 0
    QRect main;     // the main window afterwards
    QRect help;     // the pane or the small window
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
// - docked under the main window: a pane of 200, or else 150, pixels, the
//   main window made shorter (not below its smallest height) and moved up
//   where the screen cannot hold both;
// - docked beside it: the main window moved towards the far side of the
//   screen and made narrower (not below its smallest width) until a column
//   of 440 pixels fits beside it, or whatever room of at least 200 is left;
//   the column is as high as the main window;
// - docked under it, a pane of 130 pixels, the main window moved up and
//   made as much shorter than its smallest height as the pane needs; its
//   page keeps the smallest window's size and scrolls (WindowFit::PlacePage)
//   while at least 200 pixels of it show;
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
// main window's title bar takes the place of the margin above it and the
// pane hangs below its bottom edge or beside its side edges.
Plan PlanHelp(const QRect& main, const QRect& available, const QMargins& mainFrame = {},
              const QMargins& smallFrame = {}, const PageView& page = {});

// The small window alone, as PlanHelp places it last, over the page of a
// main window that keeps its place: one on a screen too short for the
// pane, or one the learner maximised, which help leaves maximised.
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

// The docked pane for a main window at `main`, placed where it covers no
// part of the main window: a pane opened under the window (`pane` high)
// stays under it while the screen has room below for 150 pixels or the
// whole pane, or else goes above it, or else beside it; a pane opened
// beside it (`column` wide) stays beside it while there is room for 200
// pixels, or else goes under or above it. Under or above, it is as wide as
// the window; beside, as high. Where no side has that much room, it takes
// the larger room above or below, when that is 64 pixels or more; a window
// that leaves less (one filling the screen) has the pane over its bottom
// edge, as high as the pane was placed and at most 150 pixels (so a pane of
// 130, under a window whose page scrolls, stays 130). Wherever the window
// stands, the pane is kept on the screen across.
QRect PlacePane(const QRect& main, int pane, int column, const QRect& available, const QMargins& mainFrame = {});

// The learner's window, once the learner has moved or resized the main
// window with help open from `placed` to `now`: given a new size, that size
// where it stands; only moved, the learner's size (`kept`) at the new
// place. Closing help gives it back.
QRect Wanted(const QRect& now, const QRect& placed, const QSize& kept);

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
// field of 100 pixels between them; in a narrower window (the pane as a
// column) the buttons stack: "Prev" and "Next" at the two edges, "Close
// help" and "Typing accents" below them (one above the other where they do
// not fit side by side), the caption across the width below those, and the
// text field under it all. No field gets a negative width.
Row LayoutRow(const RowInput& in);

} // namespace HelpPlacement
