#pragma once
// Small helpers the puzzle page's files share: text metrics, the hit-test
// edges kept in the window, the page's placement and the background
// picture's transparency.

#include "ui/pages/crossword/PuzzleBand.h"
#include "ui/pages/crossword/PuzzleLayout.h"

#include <QImage>
#include <QRect>
#include <QString>

class WndMain;

namespace PuzzlePage {

// The page's colours (0xRRGGBB).
namespace Colour {
constexpr unsigned Black = 0x000000;
constexpr unsigned White = 0xFFFFFF;
constexpr unsigned Plain = 0xF0F0F0;    // a clue line neither chosen nor done
constexpr unsigned Done = 0x999999;     // a typed-out clue, a found word
constexpr unsigned Chosen = 0xFFCC66;   // the chosen clue and word, the details
constexpr unsigned Band = 0xFFFBBA;     // hint cells, the boxes of the bands
constexpr unsigned Run = 0x00FFFF;      // the cells of a drag
constexpr unsigned Selected = 0xFF8000; // the cell typing fills
constexpr unsigned Right = 0x00E031;
constexpr unsigned Wrong = 0xFF2E00; // also the outlines of found words
constexpr unsigned Heading = 0x66CCFF;
} // namespace Colour

// String width and text height at a text size, as the page measures them.
int TextWidth(const QString& text, int size);
int TextHeight(int size);
PuzzleLayout::Measure Measurer();

// The hit-test edges the page's layout kept in the window (cw1Edges).
PuzzleLayout::Edges Edges(const WndMain& w);

// Fits the canvas to the page panel and, once a puzzle is laid out (its
// bands and click edges are computed with its background picture, by
// CreateCWBack), moves the button band's buttons where the band puts them;
// returns the band, empty before a puzzle is laid out. The layout (so the
// refresh and a resize) and the paint both place the page.
PuzzleBand::Band Place(WndMain& w);

// The page's background picture (the window's CWBack) leaves its white
// pixels transparent, so the live grid and the page colour show through.
// Every white pixel of the picture inside rect (in the picture's logical
// pixels) becomes transparent.
void ClearWhite(QImage& picture, const QRect& rect);

} // namespace PuzzlePage
