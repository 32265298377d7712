#pragma once
// The frame a window manager draws around a top-level window: its title bar
// and borders, as margins around the window's geometry. None where no
// window manager frames the window: before it is on the screen, without a
// window manager, and on the offscreen platform, whose margins are notional.

#include <QMargins>

#include <functional>

class QWidget;

QMargins WindowFrame(const QWidget* window);

// Runs `place` whenever the window's frame appears or changes: when a
// window manager frames the window after it is shown, or takes over a
// window already on the screen. The learner moving the window runs nothing;
// a frame that comes with a resize is left to the window's resize handling.
void PlaceWhenFramed(QWidget* window, std::function<void()> place);
// Ends what PlaceWhenFramed set up, as a window is destroyed: the window's
// own destructor still hides it, and `place` must not run on what is left.
void StopPlacingWhenFramed(QWidget* window);
