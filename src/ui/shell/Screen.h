#pragma once
// The screens of the main window by name. `WndMain::ThisScreen` holds one of
// these numbers: they are stored with the kept work, index the window's page
// table and number the help pages, so they never change.

namespace Screen {

inline constexpr int VerbTestSetup = 0;      // setup page, verb tests
inline constexpr int VerbTestOne = 1;        // verb test, one verb at a time
inline constexpr int VerbTestGrid = 2;       // verb test, translation grid
inline constexpr int LinkedSetup = 3;        // setup page, linked verbs
inline constexpr int LinkedOne = 4;          // linked-verb test, one item at a time
inline constexpr int LinkedGrid = 5;         // linked-verb test, translation grid
inline constexpr int Conjugation = 6;        // conjugation tables
inline constexpr int PrintSelection = 7;     // print selection
inline constexpr int CrosswordSetup = 8;     // setup page, crosswords
inline constexpr int FreeCrossword = 9;      // free-format crossword
inline constexpr int StandardCrossword = 10; // standard crossword
inline constexpr int WordSearch = 11;        // word search
inline constexpr int WordGameSetup = 12;     // setup page, word games
inline constexpr int ScrambledWords = 13;    // scrambled words
inline constexpr int MatchWords = 14;        // match words
inline constexpr int CodeWords = 15;         // code words
inline constexpr int SelectLetters = 16;     // select letters
inline constexpr int CustomLists = 17;       // custom lists
inline constexpr int ListEditor = 18;        // create, copy or edit a custom list
inline constexpr int Options = 19;           // options
inline constexpr int VerbSearch = 20;        // verb search
inline constexpr int Overview = 23;          // first-run overview

// The one-question page of either kind of verb test.
constexpr bool IsOneAtATime(int s) { return s == VerbTestOne || s == LinkedOne; }
// The translation grid of either kind of verb test.
constexpr bool IsGrid(int s) { return s == VerbTestGrid || s == LinkedGrid; }
// The puzzle page: either crossword or the word search.
constexpr bool IsPuzzle(int s) { return s >= FreeCrossword && s <= WordSearch; }
// A word game's own page (not its setup).
constexpr bool IsWordGame(int s) { return s >= ScrambledWords && s <= SelectLetters; }

} // namespace Screen
