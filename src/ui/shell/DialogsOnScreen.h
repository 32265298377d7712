#pragma once
// The program's dialogs (its message boxes, the print dialog) kept within
// the work area when the screen changes: a dialog left open over a change
// stays where the window manager had it, which on a smaller screen may lie
// partly past its edges, its buttons out of reach. The print dialog and the
// page setup it opens are kept within it from when they open as well: the
// toolkit sizes them for their content, which a small screen may not hold,
// and the print dialog grows by its options when they are shown.

#include <QRect>

class QWidget;

// Each shown dialog brought within `area`, frame and all: moved no further
// than it must, and made no larger than the area where its least size
// allows (a dialog that cannot be made that small keeps its title bar on
// the screen).
void KeepDialogsOnScreen(const QRect& area);

// `window` brought within `area` as a dialog is; the geometry it was given
// (its content, frame excluded), or the one it had where it already lay
// within the area. Asked for again where the program last asked for
// another place: that request may still be on its way, to land last.
QRect KeepWithin(QWidget* window, const QRect& area);

// `dialog` brought within the work area (`Preferences::ScreenArea`) as it
// opens, once the window manager has framed it, and after each change of
// its size. A dialog whose least size the area cannot hold has its content
// put in a scroll area first, its buttons below it: all of it can then be
// reached on the screen. From then on, where its content asks for another
// size (a part of it shown or hidden) or the room the area leaves it
// changes, the dialog is made as tall as the content asks, no taller than
// the area, and kept no smaller by its least size.
void KeepDialogOnScreen(QWidget* dialog);
