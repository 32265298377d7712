#pragma once
// The pages of the window's page panel by name. A screen (Screen.h) shows
// one of them: several screens share a page (the setup page serves every
// kind of activity, the puzzle page each puzzle), so `WndMain::iPage` maps
// each screen to its page. The control rows give a control's page as its
// TabPanelIndex, the page counted from 1, 0 for the window's own controls.

namespace Panel {

inline constexpr int Setup = 0;          // the setup page of every activity
inline constexpr int OneAtATime = 1;     // a verb test, one question at a time
inline constexpr int Grid = 2;           // a verb test's translation grid
inline constexpr int Conjugation = 3;    // conjugation tables
inline constexpr int PrintSelection = 4; // print selection
inline constexpr int Puzzle = 5;         // the crosswords and the word search
inline constexpr int SixWords = 6;       // scrambled words, code words, select letters
inline constexpr int MatchWords = 7;     // match words
inline constexpr int CustomLists = 8;    // custom lists
inline constexpr int ListEditor = 9;     // create, copy or edit a custom list
inline constexpr int Options = 10;       // options
inline constexpr int VerbSearch = 11;    // verb search
// Page 12 holds no control.
inline constexpr int Overview = 13; // first-run overview
inline constexpr int Count = 14;

// A control row's TabPanelIndex for a control on `page`.
constexpr int TabPanelIndex(int page) { return page + 1; }
// The page of a control row's TabPanelIndex; -1 for the window's own
// controls.
constexpr int OfTabPanelIndex(int tabPanelIndex) { return tabPanelIndex - 1; }

} // namespace Panel
