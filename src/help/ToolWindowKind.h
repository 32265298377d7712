#pragma once
// The small help window named to the window manager as a window of the
// program's own tools that stands beside the main window: window managers
// give such a window no minimise, so it can never take the main window
// with it (a window kept in front of the main window is minimised with it
// by some window managers, which honour no request to leave the button
// off). Said of the X server before the window first shows; elsewhere
// nothing.

class QWidget;

// Names the window's kind before it is first shown; a window already
// shown, or one not on an X server, is left as it is.
void NameAsToolWindow(QWidget* window);
