#pragma once
// The four buttons below a word game's board, alike on the six-word page
// (wg1bn) and the match-words page (wg2bn): "Change options", "New puzzle",
// "Fill" and "Check". What the first two do is the same on both pages; how
// a page starts, fills and checks its board is its own.

#include <functional>

class Canvas;
class WndMain;

namespace GameButtons {

struct Acts {
    int screen = 0;              // the game's own screen, shown for a new puzzle
    std::function<void()> start; // a new puzzle drawn: the page set for it
    std::function<void()> fill;  // every answer shown on the board
    std::function<void()> check; // the board's answers marked
    Canvas* board = nullptr;     // repainted after a new puzzle, Fill or Check
};

// Button `index` (0 to 3, in the order above) pressed: "Change options"
// leaves the game kept (KeptWork) for the word-game setup page; "New puzzle"
// draws a new activity from the last set-up and shows it (after a refusal
// the one on show stays); "Fill" and "Check" do the page's own act.
void Press(WndMain& w, int index, const Acts& acts);

} // namespace GameButtons
