#pragma once
// The controls of the pages not shown at start are created once the window
// has shown its first page, so the window comes up without waiting for
// them: a few milliseconds' worth at a time between the window's events, so
// that a click or key is answered between two slices. The program asks for
// this before it builds its window; a window built without asking creates
// every control at once.
//
// Nothing has to wait for them by hand: the window's members give a control
// not created yet by creating the rest on the spot (Ensure), and the page
// panel creates a page's controls before it shows that page (EnsurePage).

#include <chrono>
#include <functional>
#include <vector>

class QWidget;

namespace ControlsReady {

// The next window built creates only the controls its start-up pages need.
void DeferHiddenPages(bool on);
// Whether the window being built should leave the hidden pages for later.
bool Deferring();

// The pages (PagePanels.h) a window shows while it opens: the setup page
// and the overview, which the first activation chooses between, and the
// options page, whose screen-size buttons and font canvas the open and
// resize handling sets.
bool IsStartPage(int page);

using Clock = std::chrono::steady_clock;

// The window built part of its controls: `create` creates those of the
// given pages (page panel indexes), each of them still waiting, and finishes
// them. `createSome`, if given, creates controls of one waiting page until
// the time given has come (at least one each time) and says whether that
// page has all its controls now; `create` then finishes it. Called by the
// window while it is being built; empty pages or an empty `create` forget
// what was pending.
void Pending(std::vector<int> pages, std::function<void(const std::vector<int>& pages)> create,
             std::function<bool(int page, Clock::time_point until)> createSome = {});
// Arranges the rest for just after the window's first paint, a slice at a
// time.
void CreateAfterFirstPaint(QWidget* window);
// How long a slice goes on starting controls: 3 ms, short enough that a
// click waiting behind it is not felt (a page's last slice also finishes
// the page: its keyboard order). 0 makes each slice one control (tests).
void SetSliceTime(std::chrono::microseconds time);

// Creates every control still waiting now; nothing when none is (or while
// some are being created).
void Ensure();
// Creates the controls of this page now if they are still waiting.
void EnsurePage(int page);

// True unless some controls are still waiting to be created.
bool IsReady();

} // namespace ControlsReady
