#pragma once
// Text sizes fitted to the boxes they are drawn in. A table cell of the
// cell painter centres its text's line (ascent to descent) in the cell
// below the cell's top rule, so a cell holds a line of text when it is a
// pixel more than the text height high; these helpers find the largest
// size at which a text keeps inside its cell, across and down.

#include "ui/shell/Graphics.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace TextFit {

// The smallest size any page lowers a text to.
constexpr int Floor = 5;

// The least cell height whose written line (ascent to descent) stays
// inside the cell, for a font of this text height, ascent and descent.
int CellHeight(int textHeight, int ascent, int descent);
// The same at the surface's current size and weight.
int CellHeight(const Graphics& g);

// The largest size from start down to floor for which fits(size) holds;
// floor when none does.
int Largest(int start, int floor, const std::function<bool(int size)>& fits);

// The largest size from start down to Floor at which every text is at most
// width wide and a cell height high holds it. The surface is left at that
// size.
int FitCell(Graphics& g, int start, const QStringList& texts, int width, int height);

} // namespace TextFit
