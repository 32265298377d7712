#pragma once
// The learner's own main window while help is open: what help made of it
// for the pane is help's, and closing help gives back the learner's size,
// place, smallest size and maximise.

#include <QRect>
#include <QSize>
#include <Qt>

// Gives the main window the size of `g`, then its place (two steps, as a
// window manager takes them most reliably), its smallest height set first:
// to that height where it is below the smallest window's, for the while;
// else back to the smallest window's.
void SetMainGeometry(const QRect& g);
// Gives the main window its saved size and then its saved place: the
// window it was when help opened, or the one the learner asked for since
// (GiveBackOnClosing), kept on the screen; then the smallest size it had
// before help opened (KeepForClosing); maximised again where the learner
// had it so (MaximiseOnClosing); unmaximised later, it gets that size and
// place again.
void RestoreMainWindow();
// Ends what RestoreMainWindow set up for the next unmaximise (help opened
// again takes the window as it stands).
void ForgetLearnersWindow();
// The state (maximised or full screen, or none) RestoreMainWindow gives the
// main window back: help set it aside to make the window smaller.
void MaximiseOnClosing(Qt::WindowStates state);
// True when RestoreMainWindow maximises the window again.
bool MaximisedOnClosing();
// The main window's geometry and smallest size when help opened:
// RestoreMainWindow gives the size back, and the geometry where the learner
// has not changed it (else it keeps the window on the screen).
void KeepForClosing(const QRect& window, const QSize& least);
// The geometry RestoreMainWindow gives the main window, for one at `now`.
QRect MainWithoutHelp(const QRect& now);
// Has RestoreMainWindow give the main window `g`, the one the learner asked
// for while help was open.
void GiveBackOnClosing(const QRect& g);
