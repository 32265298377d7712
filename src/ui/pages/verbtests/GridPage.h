#pragma once
// The translation grid's per-row acts applied to the window. A click in a
// row and Return in a row's answer box score through TranslationGrid and
// apply what it asks for in one way, so both leave the same state.

class WndMain;

namespace GridPage {

// Return (or the keypad's Enter) in answer box r, 0..19: the verb hint or
// the row's scoring, the focus to the next box unless the hint applied,
// and a repaint of the grid.
void ReturnInRow(WndMain& w, int r);

// Ctrl+i in answer box r, 0..19: the row's Spanish cell shows its verb's
// infinitive; no score changes.
void RevealRow(WndMain& w, int r);

} // namespace GridPage
