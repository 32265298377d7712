#pragma once
// The screen a window stands on, followed as it changes: its size or work
// area (a resolution change, a task bar) and the screen itself (a monitor
// joining, leaving or becoming the primary one, an output turned off and
// on at a new size), for which the toolkit replaces the screen it reports.

#include <QSize>

#include <functional>

class QWidget;

// Calls `changed` at each such change while `window` lives: a change of
// the window's screen's size or work area at once; a screen added,
// removed or made primary, or the window taken to another, once the
// toolkit has moved its windows.
void WatchScreens(QWidget* window, std::function<void()> changed);

// The window's size before a screen smaller than it made it smaller,
// given back once a screen holds it again; forgotten once the window is
// given another size (the learner's).
class ForcedSize {
public:
    // The size to bring the window to, given the one it has: the size it
    // had before a screen forced it to this one; else the one it has.
    QSize Wanted(const QSize& now);
    // The window meant to be `wanted` was given `got` by the screen.
    void Placed(const QSize& wanted, const QSize& got);

private:
    QSize before_; // empty where no screen has forced the window
    QSize forced_;
};
