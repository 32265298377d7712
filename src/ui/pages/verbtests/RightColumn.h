#pragma once
// The right column of the one-question page: the score box, the letter
// squares, the accent legend and the box of the Quit and Check-and-continue
// buttons, stacked and centred in the page's height. At small text the
// boxes keep their base heights; with larger text every row grows to its
// text height and a margin, and the two buttons keep a gap between them and
// to their box.

namespace RightColumn {

// The smallest room between a row's text and its lines, and between the
// two buttons and their box.
constexpr int RowMargin = 6;
constexpr int ButtonGap = 8;

struct Layout {
    int scoreTop = 0;    // the "Current score" band
    int scoreHeight = 0; // band and score row
    int squaresTop = 0;  // the letter squares' band
    int legendTop = 0;   // the "Typing accents" band
    int legendRows = 0;  // the height of its four rows together
    int quitTop = 0;     // the rounded box of the two buttons
    int quitHeight = 0;
    int firstButtonTop = 0; // relative to the page
    int secondButtonTop = 0;
};

// pageHeight: the canvas height; head: the band height (HeadHeight);
// text: the text height at the page's text size; button: the buttons'
// height; squares: the letter squares' height below their band.
Layout For(int pageHeight, int head, int text, int button, int squares);

} // namespace RightColumn
