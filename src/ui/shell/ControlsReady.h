#pragma once
// The controls of the pages not shown at start are created once the window
// has shown its first page, so the window comes up without waiting for them.
// The program asks for this before it builds its window; a window built
// without asking creates every control at once.
//
// Until they exist, only the start-up pages are reachable: the window's open
// and resize handling, the first page (overview or setup) and their paints.
// Everything else passes Ensure first: every learner act on a control, a page
// change after the first page, Return and Escape, and the test fixtures.
// Ensure creates the rest on the spot when the deferred step has not run yet.

#include <functional>

class QWidget;

namespace ControlsReady {

// The next window built creates only the controls its start-up pages need.
void DeferHiddenPages(bool on);
// Whether the window being built should leave the hidden pages for later.
bool Deferring();

// The window built part of its controls; finish() creates the rest. Called
// by the window while it is being built.
void Pending(std::function<void()> finish);
// Arranges the rest for just after the window's first paint.
void CreateAfterFirstPaint(QWidget* window);

// Creates the remaining controls now if any are pending; does nothing
// otherwise.
void Ensure();

// True unless some controls are still waiting to be created.
bool IsReady();

} // namespace ControlsReady
