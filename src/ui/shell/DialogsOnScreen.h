#pragma once
// The program's dialogs (its message boxes, the print dialog) kept within
// the work area when the screen changes: a dialog left open over a change
// stays where the window manager had it, which on a smaller screen may lie
// partly past its edges, its buttons out of reach. The page setup the print
// dialog opens is kept within it from when it opens as well: the toolkit
// sizes it for its content, which a small screen may not hold.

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
// put in a scroll area first: all of it, its buttons too, can then be
// reached on the screen.
void KeepDialogOnScreen(QWidget* dialog);
