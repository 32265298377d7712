/*
 * Splits the window's width into nine slots for the top bar and gives the pages the rest of the
 * height. One index selects a button's rectangle, table row and picture, so all three must keep
 * the same order.
 */
#include "ui/shell/TopBarLayout.h"

#include "ui/shell/Pictures.h"
#include "ui/shell/Screen.h"

namespace TopBar {

Layout LayoutFor(int W, int H)
{
    Layout l;
    const int w = W / 9;
    for (int i = 0; i <= 6; ++i) l.buttons[i] = QRect(i * w, 0, w, BarHeight);
    // Help takes up the division's remainder: at W = 1000 the slot is 111, so Help starts at 888
    // and is 113 wide.
    l.buttons[HelpIndex] = QRect(8 * w, 0, W - 8 * w + 1, BarHeight);
    const int pagesTop = BarHeight + 2 * 0;
    l.pages = QRect(0, pagesTop, W, H - pagesTop);
    l.titleBand = QRect(l.pages.left(), 0, l.pages.width(), pagesTop + 1);
    return l;
}

namespace {
// Row 7 fills the empty slot so that Help stays at HelpIndex.
const Button kButtons[ButtonCount] = {
    {"Verb Tests", Screen::VerbTestSetup, Mode::VerbTests},
    {"Linked Verbs", Screen::LinkedSetup, Mode::LinkVerbs},
    {"Conjugate", Screen::Conjugation, Mode::Unchanged},
    {"Crosswords", Screen::CrosswordSetup, Mode::Crosswords},
    {"Word Games", Screen::WordGameSetup, Mode::WordGames},
    {"Custom Lists", Screen::CustomLists, Mode::Unchanged},
    {"Options", Screen::Options, Mode::Unchanged},
    {nullptr, -1, Mode::Unchanged},
    {"Help", -1, Mode::Unchanged},
};
}

const Button* ButtonFor(int index)
{
    if (index < 0 || index >= ButtonCount || index == 7) return nullptr;
    return &kButtons[index];
}

const QPixmap& ButtonPicture(int index, bool active)
{
    switch (index) {
    case 0: return active ? TopVTx() : TopVT();
    case 1: return active ? TopLVx() : TopLV();
    case 2: return active ? TopCJx() : TopCJ();
    case 3: return active ? TopCWx() : TopCW();
    case 4: return active ? TopWGx() : TopWG();
    case 5: return active ? TopCLx() : TopCL();
    case 6: return active ? TopOPx() : TopOP();
    // Also reached by 7 and out-of-range indexes, for which ButtonFor gives nullptr.
    default: return TopHP();
    }
}

int CaptionSizeFor(int buttonWidth, const std::function<int(int)>& widest)
{
    constexpr int kSmallest = 8;
    int size = CaptionSize;
    // A pixel clear of each edge.
    while (size > kSmallest && widest(size) > buttonWidth - 2) --size;
    // Size 8 is returned unmeasured, so `widest` runs at most four times, for 12 down to 9.
    return size;
}

} // namespace TopBar
