#pragma once
// The six-word page's acts on the window shared by its handlers: the layout
// input read from the window, the page's placement, text measures at the
// page's size, and the per-word buttons' states.

#include "ui/pages/wordgames/WordGameLayout.h"
#include "ui/pages/wordgames/WordGameRules.h"
#include "ui/shell/Graphics.h"

#include <QImage>

class WndMain;

namespace WordGamePage {

// Text measures on a surface of their own, at one text size.
class Ruler {
public:
    explicit Ruler(int size) : surface_(1, 1, QImage::Format_ARGB32), g_(&surface_) { g_.SetTextSize(size); }
    int Width(const QString& s) const { return g_.StringWidth(s); }
    int Height() const { return g_.TextHeight(); }
    // The least cell height that holds a line of text (TextFit).
    int CellHeight() const;
    // The width of the widest letter a word-game word can hold.
    int WidestLetter() const;

private:
    QImage surface_;
    Graphics g_;
};

// The layout input of the six-word page as the window stands.
WordGameLayout::SixWordInput SixWordInput(const WndMain& w);

// The page placed as it stands: the canvas over the page panel, the
// buttons beside the words and below the board moved, the click edges kept
// in the window (wg1Edges); the layout is returned for the paint. The paint
// and the refresh (so a resize too) both place the page.
WordGameLayout::SixWord PlaceSixWord(WndMain& w);

// Word k finished: its English and details shown, its play buttons hidden,
// its details in the information row.
void FinishWord(WndMain& w, int k);

// Every word's English shown at once (the board solved or filled).
void ShowAllEnglish(WndMain& w);

// A move's outcome done to the page: the buttons it asks for and a repaint.
void Apply(WndMain& w, const WordGameRules::Outcome& o);

// The three details texts of word k.
std::array<QString, 3> DetailsTexts(int k);

// The height of the details row: 25, or more when its text needs it.
int DetailsRowHeight(const Ruler& ruler);

// The details row of word k across the page (the same on both pages).
void DrawDetailsRow(WndMain& w, Graphics& g, int k, int pageW, int top, int height);

// A one-cell box whose text starts one "X" in from the left, as DrawAll
// writes it, drawn at the largest size up to the surface's own at which the
// text ends `room` pixels from the box's left; the size is then restored.
void DrawClueBox(WndMain& w, Graphics& g, const QString& text, Color fill, const QRect& box, int room);

// The instructions box with its two lines.
void DrawInstructions(Graphics& g, const WordGameLayout::Band& band, const QString& line1, const QString& line2);

} // namespace WordGamePage
