#pragma once
// The crossword and word-search builders and the tables of the one current
// puzzle: the stored grid templates, the cells of the current grid, word
// starts and lengths, the two clue lists, the word-search state, and the
// candidate lists and scratch tables of the standard-crossword filler.
//
// Cells are addressed [column][row], both 0-based; in three-index tables the
// direction (0 across, 1 down) comes first: TestDataIdx[d][col][row].
// Every table is a fixed-size array that lives for the whole run.
//
// The templates are stored and parsed with the verb table, on its worker
// thread (Init is one of the build's steps): what that writes (CrossGrid,
// and the current grid it leaves, ThisGridSize, GridColor, ClueNo and
// FillOrder) is gated as the verb table is, so that every use waits for the
// build under way.

#include "engine/TableGate.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>

namespace XWords {

template <typename T, std::size_t N>
using Grid = std::array<std::array<T, N>, N>; // [column][row]
template <typename T, std::size_t N>
using Grid2 = std::array<Grid<T, N>, 2>; // [direction][column][row]

constexpr int MaxCrossSide = 19;   // crossword-only tables: 0..18
constexpr int MaxSearchSide = 25;  // letter and colour tables: 0..24
constexpr int MaxItems = 61;       // items 0..60
constexpr int MaxClueLines = 31;   // clue lines 0..30
constexpr int MaxFillSteps = 61;   // FillOrder 0..60
constexpr int MaxWordLen = 11;     // candidate lengths 3..11
constexpr int MaxListWords = 3000; // list indexes 0..2999 (3000 never filled)
constexpr int NumSizes = 5;        // size index 0..4: side 11, 13, 15, 17, 19
constexpr int NumTemplates = 15;   // templates 0..14 (slot 15 stays "")

// Side of the grid of a size index 0..4.
constexpr int SideOfSize(int sizeIdx) { return 11 + 2 * sizeIdx; }

// One fill step of the parsed template.
struct TFillOrder {
    int FillCol = 0; // -1: no such step (the first ends the order)
    int FillRow = 0;
    bool FillAcross = false;
};

// One candidate word of a standard crossword; the word itself is
// XWordListSpanish at the same indexes.
struct TXWordList {
    int UsedStep = 0; // fill step that placed it; -1 free
    int WordVerb = 0;
    int WordTense = 0; // 0-6, 8, 9, 15 or 16
    int WordPerson = 0;
};

// --- Grid templates -------------------------------------------------------
template <typename T>
using Gated = VerbList::Gated<T>;
extern Gated<std::array<std::array<QString, 16>, NumSizes>> CrossGrid; // [size][template]
extern Gated<std::array<TFillOrder, MaxFillSteps>> FillOrder;          // by fill step

// --- Current grid -----------------------------------------------------------
extern VerbList::GatedValue<int> ThisGridSize;
extern Gated<Grid<int, MaxSearchSide>> GridColor; // 0 white, 1 black
extern Grid<QString, MaxSearchSide> LetterActual; // solution letter
extern Grid<QString, MaxSearchSide> LetterTyped;  // learner's entry / marks
extern Gated<Grid<int, MaxCrossSide>> ClueNo;
extern Grid2<int, MaxSearchSide> TestDataIdx; // [dir][col][row]
extern Grid2<int, MaxCrossSide> nCharsAns;    // [dir][col][row]
extern Grid<int, MaxCrossSide> StartColPosn;
extern Grid<int, MaxCrossSide> StartRowPosn;
extern Grid2<int, MaxCrossSide> ClueNoIdx; // [dir][col][row]
extern Grid<int, MaxCrossSide> FillNo;
extern Grid<bool, MaxCrossSide> CheckMode;
extern bool CheckModeOn;

// --- Clue lists -------------------------------------------------------------
extern int nClueLines;
extern std::array<std::array<int, MaxClueLines>, 2> CluesIdx;      // [dir][line]
extern std::array<std::array<int, MaxClueLines>, 2> ClueToGridCol; // [dir][line]
extern std::array<std::array<int, MaxClueLines>, 2> ClueToGridRow; // [dir][line]
extern std::array<std::array<bool, MaxClueLines>, 2> ClueFilled;   // [dir][line]

// --- Word search (per item 0..30) --------------------------------------------
extern std::array<int, MaxClueLines> AnsDir; // 1..8
extern std::array<bool, MaxClueLines> ShowClue;
extern std::array<bool, MaxClueLines> ShowSpanish;
extern int HintIdx;

// --- Standard-crossword choice and candidate words ---------------------------
extern int ThisGrid;
extern int LastGridIdx;
extern std::array<std::array<TXWordList, MaxListWords + 1>, MaxWordLen + 1> XWordList; // [len][idx]
extern std::array<std::array<QString, MaxListWords + 1>, MaxWordLen + 1> XWordListSpanish;
extern std::array<int, MaxWordLen + 1> nInList;
extern std::array<int, MaxFillSteps> WordsUsedIdx; // by fill step
extern std::array<int, MaxFillSteps> WordsUsedLen;
extern std::array<QString, MaxWordLen + 1> CharsToMatch; // entries 1..k
extern std::array<int, MaxWordLen + 1> PosnsToMatch;     // entries 1..k

// --- The crossword page's selection -------------------------------------------
// The window's SelectedCol, SelectedRow, SelectedAcross, SelectedClueCol and
// SelectedClueRow. The builders may not include the window, so the values
// live here and the window reads and writes them through Selection().
struct CrosswordSelection {
    int SelectedCol = -1;
    int SelectedRow = -1;
    bool SelectedAcross = false;
    int SelectedClueCol = -1;
    int SelectedClueRow = -1;
};
CrosswordSelection& Selection();

// --- Operations ---------------------------------------------------------------
// Clears every check frame of the current grid and CheckModeOn.
void ClearCheckMode();

// Stores the templates and parses each once (the last is size 4, template 14).
void Init();
// Parses CrossGrid[sizeIdx][templateNo] into ThisGridSize, GridColor,
// ClueNo and FillOrder.
void GetGridFromStr(int sizeIdx, int templateNo);
// The stored text of a template (the same strings Init puts in CrossGrid).
const char* TemplateText(int sizeIdx, int templateNo);

// Word starts and lengths of the current grid, check frames cleared, the
// selection on the first cell of the first across word.
void FillStartPosns();
// Empties the clue lines (no item, none filled) and runs FillStartPosns,
// ready for a filled grid's words to be numbered.
void StartClueNumbering();

// Candidate words of the current selection, by length.
void FillXWordList();
void AddToXWordList(const QString& word, int verb, int tense, int person);

// One attempt to fill the parsed template; True when the grid is complete
// and its items and clue tables are built.
bool FillXWordGrid();
// List index of a free candidate of the given length matching the k fixed
// letters, from a random start; -1 when none.
int MatchChars(int length, int k);

// Free-format crossword: the number of items laid into the 19 x 19 grid.
int FillFreeGrid();
void AddWordToGrid(int item, bool across, int column, int row, int side);
// Crops the free-format grid, numbers it and builds its clue lists.
void FillFreeClues();

// Word search: the number of items hidden, or -1 when a draw failed.
int FillWordSearch();

// How the free-format and word-search builders draw the word of an item:
// VerbTestData::GetNextMinWord(minLen, item) unless a test sets its own
// (which writes VerbTestData::Answer[item]). An empty function restores it.
using WordDraw = std::function<bool(int minLen, int item)>;
void SetWordDraw(WordDraw draw);
bool DrawWord(int minLen, int item);

} // namespace XWords
