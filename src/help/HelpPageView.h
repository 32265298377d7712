#pragma once
// The page the small help window may lie over: the main window's page
// panel, the current screen's main buttons and what the learner works in,
// on the screen.

#include "help/HelpPlacement.h"

class WndMain;

namespace HelpPageView {

// The page panel and the buttons a learner needs on the current screen
// ("Start the test", "Check and continue", the list manager's buttons...),
// those shown; what the learner works in (the focused answer box's row, a
// puzzle's selected word, a word game's selected cell or word, a box with
// the keyboard and the list it drives) and a test's question; in a game,
// the board a move under way lands on, or before a move the letters taken
// to begin one; the view and how far the page scrolls; in screen
// coordinates.
HelpPlacement::PageView Of(WndMain& w);

} // namespace HelpPageView
