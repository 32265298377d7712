#pragma once
// The page of a window shorter or narrower than its smallest size, on a
// small screen or above help's pane on a short one: the page panel keeps the
// size it has in the smallest window (less a scroll bar's width) and
// scrolls under the top bar, which stays where it is (WindowFit::PlacePage).
// The learner reaches the rest with the scroll bars at the window's right
// edge and foot (a handle clearly darker than its groove), with the mouse
// wheel over the page (where the control under the pointer leaves the
// wheel alone) and with the keyboard: a control that a key the learner
// pressed gives the focus (Tab, or a key the page answers by moving the
// keyboard on), that the page moves while it has it and stands wholly in
// view, or that is typed into is scrolled into view; the focus the program
// moves on its own (a refill hiding, showing and focusing a page's lists)
// scrolls nothing, and the learner's own scrolling away from it is never
// undone. A page shown anew
// starts at its top left, where the learner begins reading it: of what
// takes the keyboard there only a box to type in is scrolled to. The pages
// keep their own coordinates, so a click lands where it lands at any
// scroll.

class WndMain;
namespace WindowFit {
struct PagePlace;
}

namespace PageScroll {

// How far the page is scrolled down, and sideways: 0 where it does not scroll.
int Scroll(const WndMain& w);
int ScrollX(const WndMain& w);
// The scroll bar's width, which the panel leaves free while it scrolls.
int BarWidth(const WndMain& w);
// The page shown anew without another page in between (the next step of
// the first-run overview): back at its top left.
void ShowAnew(WndMain& w);
// The scroll bars and the part of the panel shown, for the panel's new
// place; the top bar's layout calls it after placing the panel.
void Follow(WndMain& w, const WindowFit::PagePlace& place);

} // namespace PageScroll
