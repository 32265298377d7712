#pragma once
// How the program opens help: the Help button of the top bar and the screen
// switch reach the help windows through the shell's help hooks, which
// Install sets.

#include <QRect>

namespace HelpWindows {

// Sets the shell's help hooks: the Help button opens help, a screen change
// while help is open turns each open help window to the new screen's page,
// and a resize of the main window has open help take the new text size.
void Install();

// The Help button: saves the main window's height and top (only when no help
// window is open, so a second press keeps the height to give back), then
// docks the pane under the main window or, on a short screen, beside it
// (saving the width and left it changes), or on a screen no larger than
// the main window opens the small window; either shows the current
// screen's page. A maximised window is given its size as a window of its
// own first, and maximised again when help closes.
void OpenHelp();

// The main window moved, resized or maximised other than help placed it,
// while the pane is open: both placed again as the Help button places them,
// for the window the learner asked for (HelpPlacement::Wanted), which
// closing help gives back.
void PlaceAgain();

// The main window the learner asks for, standing at `now` while the pane is
// open: where help placed it, the one closing help gives back; moved,
// resized or maximised since, HelpPlacement::Wanted, unless help would
// place it back where it stood (the window manager set it a little aside).
QRect Asked(const QRect& now);

} // namespace HelpWindows
