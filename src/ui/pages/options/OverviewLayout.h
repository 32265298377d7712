#pragma once
// The first-run overview page as plain arithmetic: its texts, the text size
// the program overview is drawn at, and where every line, panel, note and
// control of the two steps goes for a page size, the text metrics and the
// controls' sizes. The page's paint replays the result; tests check it
// against worked figures without a window.

#include "ui/pages/options/SettingsPanels.h"

#include <QLine>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace Overview {

// ---- Step 0: the program overview ---------------------------------------------

// The overview text is laid out on 26 line slots, 1..26; most are empty.
constexpr int SlotCount = 26;

struct TextLine {
    int slot;
    QString text;
};

// The non-empty lines, by slot.
const std::vector<TextLine>& Lines();

// The text size step 0 never goes below, whatever the canvas width.
constexpr int SmallestTextSize = 9;

// Metrics at a text size: the width of a string and the text height.
using WidthAt = std::function<int(int size, const QString& s)>;
using HeightAt = std::function<int(int size)>;

// The text size the program overview is drawn at: from mainFont down, one
// pixel at a time, until every line followed by "xxxxxx" is narrower than
// the canvas; never below SmallestTextSize (nor above mainFont).
int FitTextSize(int mainFont, int canvasWidth, const WidthAt& width);

struct Step0Layout {
    int size = 0;   // text size of the lines
    int th = 0;     // text height at that size
    int gap = 0;    // line gap, at most 10, may be negative in a low window
    int top = 0;    // top offset of the block (V)
    int pitch = 0;  // th + gap
    int left = 0;   // common left edge of every line
    int widest = 0; // width of the widest line at the fitted size
    struct Placed {
        int x;
        int baseline;
        QString text;
    };
    std::vector<Placed> lines;
};

// Step 0 on a canvas W x H with a Continue button C high.
Step0Layout LayOutStep0(int W, int H, int C, int mainFont, const WidthAt& width, const HeightAt& height);

// ---- Step 1: the settings step ------------------------------------------------

// The four tense groups (the tense codes are what each group's check box
// selects) and the three window sizes, shared with the options page.
using SettingsPanels::GroupTenseCodes;
using SettingsPanels::GroupTenses;
using SettingsPanels::PresetSize;

// What step 1's layout depends on.
struct Step1Input {
    QRect page;                                     // the page panel in window coordinates (the canvas takes it)
    int th = 0;                                     // text height at the main text size
    int headHeight = 20;                            // title band height
    std::function<int(const QString&)> stringWidth; // at the main text size
    // Control sizes as the refresh left them.
    std::array<QSize, 6> boxes{};  // ovcb(0..5)
    std::array<QSize, 3> radios{}; // ovrb(0..2)
    QSize spinCanvas;              // SpinCanvas(4)
    QSize spinner;                 // Spinner(4)
    QSize continueButton;          // ovbnContinue
    // The note under the size buttons; the page's own when empty.
    QString sizeNote;
    // Where the text-size arrows stand while the pointer is on them.
    std::optional<QPoint> heldSpinner;
};

using Panel = SettingsPanels::Panel;

struct Step1Layout {
    // The layout quantities.
    int e = 0, U = 0, L = 0, G = 0, A = 0, B = 0, d = 0, P = 0, M = 0;
    int X1 = 0, X2 = 0, Y2 = 0, Yf = 0;
    // Tense, vosotros, screen-size, font-size and startup panel, in drawing order.
    std::array<Panel, 5> panels;
    // Group separators across the tense panel (canvas coordinates).
    std::vector<QLine> separators;
    // Tense names and the two notes: left end and baseline, canvas coordinates.
    using Text = SettingsPanels::Text;
    std::vector<Text> texts;
    // Control positions, window coordinates.
    std::array<QPoint, 6> boxes{};
    std::array<QPoint, 3> radios{};
    QPoint spinCanvas;
    QPoint spinner;
};

Step1Layout LayOutStep1(const Step1Input& in);

// Where Continue goes: centred across the page, its bottom 10 pixels above
// the block's bottom (topOffset is step 0's V, 0 at step 1). Window coordinates.
QPoint ContinuePosition(const QRect& page, QSize button, int topOffset);

} // namespace Overview
