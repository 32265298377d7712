#pragma once
// Window geometry and text-size fitting, as plain functions of numbers so
// that they can be checked without a screen.

#include <QMargins>
#include <QRect>
#include <QSize>
#include <functional>

namespace WindowFit {

constexpr int MinWidth = 800;
constexpr int MinHeight = 578;
constexpr int ScreenMargin = 22;
// The width of the page's scroll bars.
constexpr int ScrollBarWidth = 14;
constexpr int SmallestFont = 14;
constexpr int LargestFont = 22;
// The line that must fit into half the window's width.
inline const char* const SampleLine = "Step 2 - Select the pronouns to be included in the testxxxx";

// Window geometry: left, top, width, height.
struct Geometry {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const Geometry&, const Geometry&) = default;
};

// The saved geometry placed on the screen's available area: no smaller than
// 800 x 578, no wider or taller than the area allows (less a 22-pixel margin
// at the top), the top below that margin and the bottom on the screen. The
// right edge is kept on the screen too, so a window saved on a screen that
// has gone comes back. Where a window manager frames the window (`frame`,
// its title bar and borders around the geometry), the whole frame is placed
// within the area instead, the title bar taking the place of the margin.
// An area smaller than the smallest window gives the window all of itself
// (Smallest): without a frame the margin goes first; the window's page then
// scrolls (PlacePage).
Geometry ClampToScreen(const Geometry& saved, const QRect& available, const QMargins& frame = {});
// The same for a window's rectangle.
QRect ClampToScreen(const QRect& saved, const QRect& available, const QMargins& frame = {});

// Where a window that stands at `window` (its content) belongs across the
// area, where a window manager has put its frame flush with an edge of an
// area narrower than the window and its side borders (as some do with the
// windows on a screen that has just changed its size): its page then runs
// past the other edge by a border's width. It is put back where
// ClampToScreen puts it, its page within the area and its borders past
// both edges, no taller than the area holds with the frame. Anywhere else
// the window stands where it is.
QRect BackAcrossTheArea(const QRect& window, const QRect& available, const QMargins& frame);

// The smallest window the area holds: 800 x 578, or less where the
// area (less the frame's title bar and bottom edge) is smaller. Across, the
// window itself fits; the frame's side borders, a pixel or two, may run
// past the edges of an area no wider than the window, rather than have the
// page scroll sideways for them.
QSize Smallest(const QRect& available, const QMargins& frame = {});

// The preset window sizes 800 x 578, 900 x 628 and 1000 x 678: the index of
// the one matching (height, width), or -1 for any other size.
int PresetIndex(int height, int width);
// Height and width of a preset (index 0..2).
int PresetHeight(int index);
int PresetWidth(int index);

// The preset (0..2) whose size the screen could not hold, when the window
// has the size the screen gave it instead: the preset the learner chose
// (`chosen`, -1 for none) first, else any preset that comes out at the
// window's size when placed on the screen. -1 when the window is a preset
// size that fits or any other size (the learner resized it).
int CutPreset(int chosen, const Geometry& window, const QRect& available, const QMargins& frame = {});

// The largest text size from 14 to 22 whose sample line is narrower than
// canvasWidth and whose 23 rows of (text height + 6) plus 20 fit below
// pagesHeight; 14 when none does. A size that fails does not stop a
// larger or a smaller one from passing. The sample's width is measured only
// for sizes whose height fits.
int FontMax(const std::function<int(int size)>& sampleWidth,
            const std::function<int(int size)>& textHeight,
            int canvasWidth, int pagesHeight);

// Height of title bands for a text height: at least 20, else text height + 5.
int HeadHeightFor(int textHeight);

// Where the page panel of a window W x H goes below a bar `barTop` high.
// Normally it fills the window below the bar. A window shorter or narrower
// than the smallest (one on a small screen, or whose foot open help's pane
// takes) keeps a panel no smaller than the smallest window's, and
// shows the part of it that fits below the bar and clear of the scroll
// bars: one `barWidth` wide at the window's right edge where the panel is
// taller than that part (the panel is that much narrower then), one along
// the window's foot where it is wider. The panel stands `scroll` pixels
// above the view's top, behind the bar, and `scrollX` left of its left edge.
struct PagePlace {
    QRect panel;      // window coordinates
    QRect view;       // the part of the window the page shows in
    QRect scrollBar;  // at the window's right edge where the panel scrolls up and down; else null
    QRect scrollBarX; // at the window's foot where the panel scrolls sideways; else null
    int range = 0;    // the farthest scroll down: 0 where the panel's height shows whole
    int scroll = 0;   // the scroll asked for, kept within 0..range
    int rangeX = 0;   // the same, sideways
    int scrollX = 0;
};
PagePlace PlacePage(int W, int H, int barTop, int scroll = 0, int barWidth = 0, int scrollX = 0);

// The scroll that shows the part of the panel from `top` to `bottom` (panel
// coordinates, bottom exclusive) in a view `view` high, moving the least
// from `scroll`: a part taller than the view is left filling it; within
// 0..range.
int ScrollToShow(int scroll, int range, int view, int top, int bottom);

} // namespace WindowFit
