#pragma once
// The setup page's placing: the layout of the page for the window's current
// state, and putting every control where it goes. The paint, the refresh
// and the resize all place through here.

#include "ui/pages/setup/SetupLayout.h"

class WndMain;

namespace SetupPage {

// The page's layout from the page panel's rectangle, the main text size,
// the mode and the controls' current sizes.
SetupLayout Compute(const WndMain& w);

// Sets the canvas to the page panel's rectangle and moves every control
// that the current mode places; returns the layout used.
SetupLayout Place(WndMain& w);

} // namespace SetupPage
