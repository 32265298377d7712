#pragma once
// The small help window over the page (a screen, or a maximised window, too
// short for the pane): placed clear of what the learner works on and, where
// it finds room, of the page's main buttons, the page scrolled as little as
// brings them into view (HelpPlacement::PlanSmall); placed again when the
// page, the work within it, the window's size or the learner's scroll
// changes.

#include "help/HelpPlacement.h"

#include <QMargins>

class WndMain;

// The small window's frame once it has been shown; until then none, and
// the placement takes the main window's for it.
QMargins SmallFrame();

// The small window where a plan puts it, the page scrolled first as far as
// the plan says.
void PlaceSmall(WndMain* m, const HelpPlacement::Plan& plan);

// The small window placed where help's plan for the page `view` puts it.
void PlaceSmallFor(WndMain* m, const HelpPlacement::PageView& view);

// The small window shown and raised over the main window. Where a dialog
// or message box the learner must answer is open, no window of the
// program stands over it: the small window waits, hidden, until the last
// such closes, and is then placed for the page as it stands and shown; one
// shown before the dialog opened stays under it, not raised.
void ShowSmall(WndMain* m);

// The small window placed anew for the frame the window manager gives it.
void PlaceSmallWhenFramed(WndMain* m);

// The small window looked at again once the page has drawn itself anew:
// moved off a main button or the learner's work it lies over.
void KeepMainButtonsVisibleSoon(WndMain* m);

// The small window placed for the page just shown, as opening help on it
// places it (its main buttons brought into view where its work leaves them
// room), once the page has been laid out and scrolled as a page shown anew
// is.
void PlaceSmallForTheNewPageSoon(WndMain* m);

// Watches what the learner works on within the page, and the learner's
// scrolling, for the small window.
void WatchTheWork(WndMain* m);
