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

// The Help button: saves the main window's size and place (only when no
// help window is open, so a second press keeps the ones to give back), then
// places help for it (HelpPlacement::PlanHelp): the pane under the main
// window, made shorter for it down to 578 pixels; on a screen too short for
// that, the pane beside it, moved aside and made narrower; on a screen too
// narrow for that too, a pane of 130 under a window made shorter than 578,
// whose page scrolls; and only on a screen too short even for that (under
// about 420 pixels) the small window over the page. Either shows the
// current screen's page. A maximised window is made a window of its own
// first, filling the work area less the pane, and maximised again when help
// closes.
void OpenHelp();

// Placed again once the main window has stood still a moment while the
// pane is open, from where it stands and nothing else: a window maximised
// is made a window of its own for the pane; a window moved or resized by
// the learner becomes the one closing help gives back
// (HelpPlacement::Wanted), not maximised. A window standing where help
// asked for it, set aside from there by no more than its frame, or at one
// of the places it passes on its way there (the new size at the old place,
// the window from before a maximise help undid) is taken for help's own,
// not the learner's, even where the learner moved it there. Then the window
// is asked to stand where the Help button would place it for that window,
// three times at most, and the pane goes beside it as it stands.
void PlaceAgain();

// The main window the learner asks for, standing at `now` while the pane is
// open: the one closing help gives back, or the one the learner asked for
// since help last placed it (see PlaceAgain).
QRect Asked(const QRect& now);

// Has closing help give back the window the learner asked for as it stands
// now (see PlaceAgain), or maximise it again where the learner has just
// maximised it; whether the learner had asked for a new one.
bool TakeLearnersWindow();

} // namespace HelpWindows
