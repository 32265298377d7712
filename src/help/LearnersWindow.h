#pragma once
// The learner's own main window while help is open: what help made of it
// for the pane is help's, and closing help gives back the learner's window
// (WndMain::OldLeft, OldTop, OldWidth, OldHeight), maximised where the
// learner had it so, with the smallest size the screen then holds: a window
// a smaller screen made smaller than that for the while is not the
// learner's size.

#include "help/HelpState.h"

#include <QRect>
#include <QSize>

// What closing help gives back besides the window's geometry (HelpState).
LearnersWindow& Learners();

// Help opens on the main window `window` (its size before a maximise):
// that is the learner's window.
void KeepLearnersWindow(const QRect& window);
// The learner's window: the one closing help gives back.
QRect LearnersGeometry();
void LearnersGeometry(const QRect& g);

// The learner's window kept on the screen (a learner's drag or a smaller
// screen may have left it partly off): one within the area, and no smaller
// than the smallest window the area holds, as it is; any other clamped as
// the window is at start (WindowFit::ClampToScreen), which gives a window a
// smaller screen made smaller its smallest size back.
QRect LearnersOnTheScreen();

// Gives the main window the size of `g`, then its place (two steps, as a
// window manager takes them most reliably), its smallest height set first:
// to that height where it is below the smallest window's, for the while;
// else back to the smallest window's.
void SetMainGeometry(const QRect& g);
// Closing help: gives the main window the learner's window on the screen
// (LearnersOnTheScreen) and the smallest size the screen holds; maximised
// again where the learner had it so, and unmaximised later, it gets the
// learner's window again.
void RestoreMainWindow();
// Help opens again: what it does to the window from now on is not undone
// as a late step of an unmaximise.
void StopGivingBack();
