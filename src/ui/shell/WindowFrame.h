#pragma once
// The frame a window manager draws around a top-level window: its title bar
// and borders, as margins around the window's geometry. None where no
// window manager frames the window: before it is on the screen, without a
// window manager, and on the offscreen platform, whose margins are notional.

#include <QMargins>

class QWidget;

QMargins WindowFrame(const QWidget* window);
