#pragma once
// The learner's own main window while help is open. The pane is help's:
// what help made of the window for it is given back when help closes, and
// the settings keep the window without it. A resize or move the learner
// makes with help open is the learner's.

#include <QRect>

// Help opens on the main window `window` (the window it had before a
// maximise): that is the learner's window (WndMain's OldLeft, OldTop,
// OldWidth and OldHeight).
void KeepLearnersWindow(const QRect& window);

// The learner's window while help is open, the window standing at `now`:
// the one saved on opening where the window stands as help made it (for the
// pane, or as a changed screen brought it under the small window), or as a
// window manager answered one of help's asks late: as asked, or fitted to
// the screen's work area; that
// size where the learner only moved it; the window less the pane where the
// learner resized it (no shorter than the window can be); and the window
// as it stands where help left it so (a maximised window, or one opened
// maximised and restored since). With help closed, `now`.
QRect LearnersGeometry(const QRect& now);

// Closing help on a maximised window help made taller for the pane: what
// the window manager's restore will give back is help's window, which the
// learner's is to replace (GiveBackAfterTheRestore). Help opening again
// forgets it.
void KeepForTheRestore();
// The main window no longer maximised after help closed over it: the
// learner's window given back in place of the one the restore gave, once.
void GiveBackAfterTheRestore();

// Closing help: the main window given `learners` (unless it is maximised,
// which it stays), kept on the screen as at start; its page takes back the
// pane's room where the pane was open (`paneRoom`).
void GiveBackLearnersWindow(const QRect& learners, bool paneRoom);
