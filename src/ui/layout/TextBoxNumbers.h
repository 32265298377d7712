#pragma once
// The window's text boxes (WndMain::vtEdit) by name: vtEdit(TextBox::GoTo).
// Each box keeps its number on every page it serves.

namespace TextBox {

inline constexpr int GridRows = 20; // 0 .. GridRows - 1: the translation grid's answer rows
inline constexpr int Answer = 20;   // the one-at-a-time test's answer box
inline constexpr int Search = 21;   // the verb search's box
inline constexpr int GoTo = 22;     // the conjugation page's go-to-verb box
inline constexpr int ListName = 23; // the list editor's name box

// The number of boxes: 0 .. Count - 1.
inline constexpr int Count = 24;

// A row of the translation grid.
constexpr bool IsGridRow(int box) { return box >= 0 && box < GridRows; }

// A box whose text is only rewritten (the verb search's, the list name's):
// it keeps the capitals the learner types. The answer boxes and the go-to
// box fold them to small letters.
constexpr bool KeepsCapitals(int box) { return box == Search || box == ListName; }

} // namespace TextBox
