#pragma once
// The screen a window stands on, followed as it changes: its size or work
// area (a resolution change, a task bar) and the screen itself (a monitor
// joining, leaving or becoming the primary one, an output turned off and
// on at a new size), for which the toolkit replaces the screen it reports.

#include <functional>

class QWidget;

// Calls `changed` at each such change while `window` lives: a change of
// the window's screen's size or work area at once; a screen added,
// removed or made primary, or the window taken to another, once the
// toolkit has moved its windows.
void WatchScreens(QWidget* window, std::function<void()> changed);
