#pragma once
// The conjugation page's placing and its own state: the layout for the
// window's current state, putting every control where it goes, and what the
// verb list was last built from.

#include "ui/pages/conjugation/ConjChooser.h"
#include "ui/pages/conjugation/ConjFit.h"
#include "ui/pages/conjugation/ConjLayout.h"

class WndMain;

namespace ConjPage {

struct State {
    const void* builtFor = nullptr; // the list last built (a window of its own)
    ConjChooser::Basis basis;       // what it was built from
    bool refilling = false;         // the refresh is replacing the pop-up's rows
};
State& PageState();

// The page's layout from the page panel's rectangle, the main text size,
// the settings and the controls' current sizes.
ConjLayout Compute(const WndMain& w);

// The table's letters at a text size in the screen's font: the line, and
// the reach of its accented letters and descenders.
ConjFit::Ink TableInk(int size);

// Fits the canvas to the page panel, moves the controls the layout places
// and keeps the column widths and the page's click edges (cn0Edges);
// returns the layout. The paint and the refresh (so a resize too) both
// place the page.
ConjLayout Place(WndMain& w);

} // namespace ConjPage
