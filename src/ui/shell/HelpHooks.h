#pragma once
// How the top bar and the screen switch reach the help windows, which are
// built apart from the window shell: the help subsystem installs these when
// it starts; until then the Help button does nothing and no help page turns.

#include <QRect>

#include <functional>

namespace HelpHooks {

// The Help button was pressed (after any question about unsaved changes).
void SetOpenHelp(std::function<void()> open);
// Turns the open help window to the help page of a screen.
void SetTurnPage(std::function<void(int screen)> turn);
// The main window's text size may have changed (a resize has fitted it to
// the new size, or the learner chose another in Options): open help follows.
void SetMainResized(std::function<void()> resized);
// Whether a help window is open (the pane or the small window).
void SetIsOpen(std::function<bool()> open);
// The learner's window asked for anew: the main window's screen changed
// its size or work area, or another screen took its place (ScreenWatch),
// or the learner's restore has finished. Open help places itself and the
// window again for the learner's window and says so (true); with help
// closed, false.
void SetPlaceAgain(std::function<bool()> place);
// The height the docked help pane takes along the main window's bottom
// edge, below the page: 0 while it is closed.
void SetPaneHeight(std::function<int()> height);
// Where the window's layout puts the docked pane (window coordinates):
// along its bottom edge, as wide as the window, PaneHeight() high.
void SetPanePlaced(std::function<void(const QRect& place)> placed);

void OpenHelp();
void TurnPage(int screen);
void MainResized();
bool IsOpen();
bool PlaceAgain();
int PaneHeight();
void PanePlaced(const QRect& place);

} // namespace HelpHooks
