#pragma once
// How the program opens and places help: the Help button of the top bar,
// the screen switch and a change of the screen reach the help windows
// through the shell's help hooks, which Install sets.
//
// The docked pane is part of the main window, along its foot (the window's
// layout places it, WndMain::ResizeTop): whatever the window does, a move, a
// maximise, a restore, the learner's resize, the pane goes with it; help
// hears the window's resizes and changes of state only to keep the page's
// work in view (above the pane, or beside the small window). Help changes
// the window only when it opens, when the learner's window is asked for
// anew (a screen change, a restore) and when it closes, each time for the
// learner's window (WndMain::learners) as the work area holds it. The small window, for screens too
// short for the pane, is a window of its own over the page
// (help/SmallWindowPlace).

namespace HelpWindows {

// Sets the shell's help hooks: the Help button opens help, a screen change
// while help is open turns each open help window to the new screen's page,
// a resize of the main window has open help take the new text size, the
// window's layout asks for the pane's height and places it, a change of
// the screen fits open help to it again, and the settings keep the
// learner's window while help is open.
void Install();

// The Help button: opens help for the learner's window (WndMain::learners)
// as the screen holds it (HelpPlacement::PlanHelp): the pane at the
// window's foot, the window made taller for it, or shorter where the screen
// cannot hold both, and moved up where the screen needs it; on a screen too
// short for a pane of 130 over a page that scrolls, the small window over
// the page. A maximised window keeps its size, the pane taking its foot
// (HelpPlacement::PaneWithin). Either shows the current screen's page.
void OpenHelp();

// The learner's window asked for anew (a change of the screen's size or
// its work area, another screen in its place, the learner's restore
// finished): with help open, help placed again as the Help button places
// it (the small window where the pane no longer fits, and back); true
// then. False with help closed.
bool PlaceAgain();

// Help closes: the main window given back the learner's window as the
// screen holds it, the pane's room to the page.
void Closing();

} // namespace HelpWindows
