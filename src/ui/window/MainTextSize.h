#pragma once
// The learner's text size as large as the window holds (WndMain::FontMax),
// given to the top bar and the head room under it, and the pages and help
// drawn again at it: after a step of the text-size spinner, a settings file
// taken in, or a resize.

class WndMain;

namespace MainTextSize {

// Fits the text size to the window and gives the top bar and its head room
// that size; the pages are left as they are.
void Fit(WndMain& w);
// Fit, then the pages laid out at that size and help told of it.
void FitAndShow(WndMain& w);

} // namespace MainTextSize
