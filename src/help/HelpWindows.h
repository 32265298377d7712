#pragma once
// How the program opens and places help: the Help button of the top bar,
// the screen switch and a change of the screen reach the help windows
// through the shell's help hooks, which Install sets.
//
// The placement in one sitting: help decides only from where the windows
// stand on the screen as the window system reports it (StandsAt). It asks
// for the main window's place once for each cause (the Help button, a
// maximise and the learner's restore of it, a change of the screen), and for
// a cause that comes while help is open never while a mouse button is held,
// and waits for the window manager's answer (a maximised window is left
// maximised, the small window over it); whatever the window does after the
// answer is the learner's, kept while help is open and given back when it
// closes (help/LearnersWindow). The pane follows the main window's frame
// wherever it stands. Help looks at the window system ten times a second
// only while an answer or a cause waits, a change it took in as the
// learner's has not yet stood still, the window system has the window
// elsewhere than the toolkit does (until it stands still), or a mouse button
// is held; otherwise it follows the main window's own events (the widget's,
// and its platform window's for each move or resize the window system
// reports), asking the window system once for the events that come together
// where the window stands and whether a mouse button is held.

#include <QRect>

namespace HelpWindows {

// Sets the shell's help hooks: the Help button opens help, a screen change
// while help is open turns each open help window to the new screen's page,
// a resize of the main window has open help take the new text size, a
// change of the screen places open help again, and the settings keep the
// learner's window while help is open.
void Install();

// The Help button: saves the main window's size and place (only when no
// help window is open, so a second press keeps the ones to give back), then
// places help for it (HelpPlacement::PlanHelp): the pane under the main
// window, made shorter for it down to 578 pixels; on a screen too short for
// that, the pane beside it, moved aside and made narrower; on a screen too
// narrow for that too, a pane of 130 under a window made shorter than 578,
// whose page scrolls; and only on a screen too short even for that (under
// about 420 pixels) the small window over the page. Either shows the
// current screen's page. A maximised window stays so, with the small window
// over its page; the learner's restore brings the pane back for the window
// the restore gives, and closing help leaves a maximised window maximised.
void OpenHelp();

// A change of the screen's size or its work area (a resolution change, a
// task bar), or another screen in its place (a monitor joining, leaving or
// made the primary one): with help open, help placed again as the Help
// button places it on the new screen (the small window where the pane no
// longer fits, and back), once no mouse button is held, and for the pane
// once the main window stands still (a window manager's moves meanwhile
// are not the learner's, nor one it made before the change reached the
// program); true then. False with help closed.
bool ScreenChanged();

// Takes in where the main window stands while the pane is open:
// - help's request is answered by a window that stands where help asked,
//   or that the window manager answered otherwise (it stood still a while,
//   or the learner took it);
// - after the answer, a move or resize is the learner's, kept, and becomes
//   the window closing help gives back; but not a move with no mouse button
//   held while a change of the screen waits, nor a window manager's
//   maximise whose size came before its state;
// - a maximise leaves the window maximised when help closes, unless the
//   learner restores it first;
// - a move the X server shows before the window's own event for it, with
//   nothing asked and no button held, waits for that event (a window
//   manager's move for a new screen may come ahead of the change).
// Run on each move, resize or state change of the main window, at each
// look, and wherever the learner's window is read.
void Account();

// The pane closes: what the learner did taken in (Account), and help's
// watching of the main window ended.
void Closing();

// Account, ten times a second while something waits (help's request, a
// cause, the learner's change until the window stands still after it, the
// X server's place of the window not yet the toolkit's until it stands
// still) or a mouse button is held, and never otherwise (the pane itself
// follows each move or resize at once); then a cause waiting (a maximise,
// a change of the screen) places help once more as the Help button does,
// once the window stands still with no mouse button held; else the pane
// follows the main window's frame as it stands.
void Look();

} // namespace HelpWindows
