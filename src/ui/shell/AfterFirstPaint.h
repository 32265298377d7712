#pragma once
// Work that can wait until the window is on the screen: run once just after
// the window's first paint has gone out, or a while after being asked if the
// window is never painted (minimised, on a screen that is off): 400 ms.

#include <functional>

class QWidget;

void RunAfterFirstPaint(QWidget* window, std::function<void()> work);
