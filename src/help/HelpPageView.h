#pragma once
// The page the small help window may lie over: the main window's page
// panel and the current screen's main buttons, on the screen.

#include "help/HelpPlacement.h"

class WndMain;

namespace HelpPageView {

// The page panel and the buttons a learner needs on the current screen
// ("Start the test", "Check and continue", the list manager's buttons...),
// those shown, in screen coordinates.
HelpPlacement::PageView Of(WndMain& w);

} // namespace HelpPageView
