#pragma once
// The window size and text size the learner chose, which the options page
// and the overview show. While help has made the window another size for a
// while they are not the window's own: the window is the learner's window
// (WndMain::learners) as the screen holds it, which help gives back on
// closing, and the text the size that window holds.

#include <QRect>

class WndMain;

namespace LearnerSize {

// The window's geometry as the learner made it, kept on the screen; the
// window as it stands while maximised or while help's pane is not in it.
QRect Window(const WndMain& w);
// The largest text size that window offers (WndMain::FontMax for it).
int FontMax(const WndMain& w);
// The learner's text size, at most FontMax.
int Font(const WndMain& w);

} // namespace LearnerSize
