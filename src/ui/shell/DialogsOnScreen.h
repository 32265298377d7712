#pragma once
// The program's dialogs (its message boxes, the print dialog) kept within
// the work area when the screen changes: a dialog left open over a change
// stays where the window manager had it, which on a smaller screen may lie
// partly past its edges, its buttons out of reach.

#include <QRect>

class QWidget;

// Each shown dialog brought within `area`, frame and all: moved no further
// than it must, and made no larger than the area where its least size
// allows (a dialog that cannot be made that small keeps its title bar on
// the screen).
void KeepDialogsOnScreen(const QRect& area);

// `window` brought within `area` as a dialog is; the geometry it was given
// (its content, frame excluded), or the one it had where it already lay
// within the area.
QRect KeepWithin(QWidget* window, const QRect& area);
