#pragma once
// What the puzzle page keeps for itself beside the window's properties: the
// background picture the page is painted from, and small helpers the
// page's files share.

#include "ui/pages/crossword/PuzzleLayout.h"

#include <QImage>
#include <QRect>
#include <QString>

class WndMain;

namespace PuzzlePage {

struct State {
    // The page's background: instruction band, list headers and the whole
    // grid, with the clue lists drawn in at every paint. Pixels left white
    // are made transparent, so the live grid and the page colour show
    // through.
    QImage back;
};
State& Page();

// String width and text height at a text size, as the page measures them.
int TextWidth(const QString& text, int size);
int TextHeight(int size);
PuzzleLayout::Measure Measurer();

// The hit-test edges the page's layout stored in the window.
PuzzleLayout::Edges Edges(const WndMain& w);

// Every white pixel of the picture inside rect (in the picture's logical
// pixels) becomes transparent.
void ClearWhite(QImage& picture, const QRect& rect);

} // namespace PuzzlePage
