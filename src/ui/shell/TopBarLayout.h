#pragma once
// Where the top bar's buttons, the page panel and the title band go for a
// window size, and which caption, pictures, screen and mode each button has.

#include <QRect>
#include <QString>
#include <array>
#include <functional>

class QPixmap;

namespace TopBar {

constexpr int BarHeight = 60;
constexpr int CaptionSize = 12;
constexpr int HelpIndex = 8;
// Buttons 0-6 are the areas, 8 is Help; 7 is an empty slot.
constexpr int ButtonCount = 9;

struct Layout {
    std::array<QRect, ButtonCount> buttons; // element 7 unused
    QRect pages;
    QRect titleBand;
};

// Slot width W / 9 (truncated); area button i at i * slot; Help at 8 * slot,
// W - 8 * slot + 1 wide; pages below the 60-pixel bar; the title band one
// pixel taller than the bar.
Layout LayoutFor(int windowWidth, int windowHeight);

// What a practice area button selects for the shared setup page.
enum class Mode {
    Unchanged,
    VerbTests,
    LinkVerbs,
    Crosswords,
    WordGames
};

struct Button {
    const char* caption;
    int screen; // first screen of the area; -1 for Help
    Mode mode;
};

// The button with this index (0-6, 8); nullptr for 7 and out-of-range.
const Button* ButtonFor(int index);

// The captions' text size for buttons `buttonWidth` wide: CaptionSize, or
// smaller (down to 8) where the widest caption, measured in bold at each
// size by `widest`, would not fit within the button, as in a window
// narrower than the smallest on a small screen. One size for all, so that
// the bar keeps one look.
int CaptionSizeFor(int buttonWidth, const std::function<int(int size)>& widest);

// The button's picture: plain, or the highlighted form when active (Help
// has none and always shows its plain form).
const QPixmap& ButtonPicture(int index, bool active);

// Left edge that centres something w wide in a space of width space.
inline int Centred(int space, int w) { return (space - w) / 2; }

} // namespace TopBar
