#pragma once
// How the program opens help: the Help button of the top bar and the screen
// switch reach the help windows through the shell's help hooks, which
// Install sets.

namespace HelpWindows {

// Sets the shell's help hooks: the Help button opens help, and a screen
// change while help is active turns the docked window to the new page.
void Install();

// The Help button: saves the main window's height and top (only when no help
// window is open, so a second press keeps the height to give back), then
// docks the pane under the main window or, on a short screen, opens the
// small window.
void OpenHelp();

} // namespace HelpWindows
