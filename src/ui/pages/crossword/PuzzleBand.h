#pragma once
// The button band at the foot of the puzzle page, as plain arithmetic: two
// rows of buttons, and beside them either the crosswords' three boxes
// titled "Clear", "Fill" and "Check" with their three small buttons each,
// or the word search's box of two hint lines. Text widths and heights come
// in measured, so the band is computed (and tested) without widgets.
// Rectangles and baselines are in canvas coordinates, button positions in
// the window's; every fraction becomes a pixel by truncation.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>

namespace PuzzleBand {

// The band's three texts: the crosswords' box titles (over their Letter,
// Word and All buttons), or the word search's two hint lines and the text
// its hint box is as wide as (the longer line and a margin).
std::array<QString, 3> Texts(bool wordSearch);

struct Input {
    QPoint canvasPos;        // the canvas's Left and Top in the window
    int width = 0;           // canvas width
    int top = 0, height = 0; // the band (the page's fourth band)
    bool wordSearch = false;
    std::array<QSize, 6> buttons{}; // cw1bn 0..5 (4 and 5: the word search's)
    std::array<QSize, 9> small{};   // cw1bn1 0..8 (the crosswords')
    // The widths of Texts(wordSearch), measured at the buttons' text size
    // (crosswords) or the main text size (word search), and the text height
    // at that size.
    std::array<int, 3> textW{};
    int textH = 0;
};

struct Band {
    int row1 = 0, row2 = 0;          // the two button rows' tops, canvas
    std::array<QPoint, 6> buttons{}; // window; 4 and 5 in the word search only
    std::array<QPoint, 9> small{};   // window; crosswords only
    std::array<QRect, 3> boxes{};    // crosswords: the three titled boxes
    QRect hintBox;                   // word search: the box of the hint lines
    std::array<QPoint, 3> text{};    // left and baseline: box titles, or the two hint lines
};

Band Compute(const Input& in);

} // namespace PuzzleBand
