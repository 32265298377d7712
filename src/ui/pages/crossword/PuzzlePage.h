#pragma once
// Small helpers the puzzle page's files share: text metrics, the hit-test
// edges stored in the window, and the background picture's transparency.

#include "ui/pages/crossword/PuzzleLayout.h"

#include <QImage>
#include <QRect>
#include <QString>

class WndMain;

namespace PuzzlePage {

// String width and text height at a text size, as the page measures them.
int TextWidth(const QString& text, int size);
int TextHeight(int size);
PuzzleLayout::Measure Measurer();

// The hit-test edges the page's layout stored in the window.
PuzzleLayout::Edges Edges(const WndMain& w);

// The page's background picture (the window's CWBack) leaves its white
// pixels transparent, so the live grid and the page colour show through.
// Every white pixel of the picture inside rect (in the picture's logical
// pixels) becomes transparent.
void ClearWhite(QImage& picture, const QRect& rect);

} // namespace PuzzlePage
