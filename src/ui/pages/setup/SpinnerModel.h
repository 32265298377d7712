#pragma once
// The five spinner boxes as plain values: what box i shows and what one
// step of its arrows does. Boxes 0..2 are the puzzle counts of the setup
// page, 3 and 4 the text size of the options page and the first-run overview.

#include <QString>
#include <functional>

struct SpinnerValues {
    int nFreeWords = 15;
    int GridSizeIdx = 1;
    int nSearchWords = 15;
    int XWordIdx = 0;
    int MainFont = 14;
    int FontMax = 14;
    friend bool operator==(const SpinnerValues&, const SpinnerValues&) = default;
};

struct SpinnerStep {
    SpinnerValues values;
    int radioOn = -1;          // vt0rbXWord element to switch on, -1 none
    bool textSizeStep = false; // boxes 3 and 4: head height and page refresh follow
};

// One step of box `box` (0..4), up or down, inside its range.
SpinnerStep StepSpinner(int box, bool up, SpinnerValues v);

// The label ("# Words ", "Grid Size ", "Font Size ") and the value text of a box.
QString SpinnerLabel(int box);
QString SpinnerValueText(int box, const SpinnerValues& v);

// The arrows stand this far in from the canvas's right edge, vertically
// centred in it.
constexpr int ArrowInset = 3;

// A spinner canvas's height: 30, or the text height and a margin when the
// text is larger.
int SpinnerCanvasHeight(int textHeight);

// Where a box draws, for a canvas of width w and height h whose arrows are
// arrowWidth wide: the white value field (up to the right edge, taking the
// arrows), the value text's left end (the value ends where the arrows
// begin), the label's left end and their common baseline.
struct SpinnerDrawing {
    int fieldLeft = 0, fieldTop = 1, fieldWidth = 0, fieldHeight = 0;
    int valueLeft = 0, labelLeft = 0, baseline = 0;
};
SpinnerDrawing PlanSpinnerDrawing(int w, int h, int arrowWidth, int textHeight, int valueWidth, int labelWidth);
