#pragma once
// The height and width of text in the program's text font at any pixel
// size, as QFontMetrics gives them for TextFont(size) (height() and
// horizontalAdvance()), measured with one font engine: the size-14 engine
// the pages draw with anyway, resized for every other size. Looking an
// engine up through the font configuration costs far more than resizing
// one, and fitting the text to the window asks for every size from 14 to 22.

class QString;

namespace TextSizes {

int Height(int pixelSize);
int Width(int pixelSize, const QString& text);

// The largest text size a window windowWidth wide with a page panel
// pagesHeight high offers (WindowFit::FontMax with the sample line in half
// the window): the one rule of every font-size box.
int WindowFontMax(int windowWidth, int pagesHeight);

} // namespace TextSizes
