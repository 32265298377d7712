#pragma once
// Where everything stands on the two word-game pages: the six-word page of
// scrambled words, code words and select letters, and the match-words page.
// Pure arithmetic from the page size, the text size's measures and the
// button sizes, so each page's placement (which its paint and its refresh
// call, and whose edges its clicks read) and the tests all read the same
// numbers. Positions are relative to the canvas.

#include "ui/layout/ClickEdges.h"
#include "ui/pages/wordgames/WordGameRules.h"

#include <QRect>
#include <QString>

#include <array>

namespace WordGameLayout {

using WordGameRules::LegendPairs;
using WordGameRules::LegendRows;

// The games of the six-word page, as the window numbers them.
enum Game {
    Scrambled = 0,
    Match = 1,
    Code = 2,
    Select = 3
};

// Hit-test edges: the ones each page keeps for its clicks.
using Edges = ClickEdges;

// The instructions box and the page's push buttons below the board.
struct Band {
    QRect box;                        // the instructions box
    std::array<QPoint, 4> button;     // the page buttons 0..3 (2 and 3 only with two columns)
    int line1Base = 0, line2Base = 0; // baselines of the two instruction lines
};

// The box left of the buttons, then 12 pixels, the first button column and,
// with twoColumns, 12 pixels and the second column, centred across the page;
// two button rows in a band three buttons high.
Band ButtonBand(int pageW, int bandTop, int boxW, int bn0W, int bn0H, int bn2W, bool twoColumns, int textH);

// The three details boxes of the selected word across the page width: their
// lefts and widths, from the widths their texts measure.
struct InfoBoxes {
    std::array<int, 3> left{};
    std::array<int, 3> width{};
};
InfoBoxes DetailsRow(int pageW, const std::array<int, 3>& measured);

// ---- The six-word page ----

struct SixWordInput {
    int game = Scrambled;
    int pageW = 0, pageH = 0;
    int maxLen0 = 0;              // letters of the longest answer
    int maxLen1 = 0;              // pixels of the widest English clue with "xxxx"
    int checkW = 80, checkH = 25; // the per-word Check button
    int clueW = 80;               // the per-word Clue button (Fill is as wide)
    int detailsW = 57, detailsH = 25;
    int showEngW = 134, showEngH = 25;
    int bn0W = 153, bn0H = 20; // "Change options" / "New puzzle"
    int bn2W = 80;             // "Fill" / "Check"
    int headHeight = 20;
    int textH = 16;
    int instrW = 0;   // the first instruction line with "xxxxx"
    int nCodes = 0;   // code words: codes in the legend
    int cellMin = 14; // the narrowest letter cell: the widest letter
    int infoH = 25;   // the details row: 25, or as high as its text needs
};

// The alphabet and legend grids of code words in the side column.
struct Legend {
    int alphaTop = 0, alphaH = 0;
    int legendTop = 0, legendH = 0;
    int legendLeft = 0, legendW = 0;
    int rows = 0;  // R: codes 1..R in the first pair, R + 1..2R in the next
    int pairs = 2; // code and letter column pairs side by side
    // Each divider between two pairs is three lines: x - 1, x, x + 1.
    std::array<int, 2> divider{};
};

struct SixWord {
    int letterW = 0, sideW = 0;
    int boardLeft = 0, sideLeft = 0;
    int infoTop = 0, infoH = 25;
    int boardTop = 0, boardH = 0;
    int bandTop = 0, bandH = 0;
    double pitch = 0; // height of a word band (a grid row in select letters)
    int cellW = 0;
    // The edges of the six words' rows and columns, and the edges the click
    // handler reads: the same but in code words, where the alphabet and
    // legend grids replace some of them.
    Edges wordEdges;
    Edges edges;
    // Per-word controls and clue boxes (the box has the Details button's
    // top and height).
    std::array<QPoint, 6> showEng, details, clue, fill, check;
    std::array<QRect, 6> engBox;
    Band band;
    Legend legend; // code words only
};

SixWord LayOutSixWord(const SixWordInput& in);

// ---- The six-word page's boards, as its click edges mark them ----

// Select letters: click rows 0..5 are the answer grid, one row a word, and
// rows 6..11 the grid of letters to place, across the letter columns.
constexpr int SelectGridRows = 6;
// Code words: the alphabet grid's rows and columns are click rows 0..4 and
// columns 0..6; the legend's rows and its pairs' columns are counted from
// edge LegendEdge (rowStart and colStart).
constexpr int AlphabetRows = 5;
constexpr int AlphabetCols = 7;
constexpr int LegendEdge = 10;

// The letter columns the edges hold.
int LetterColumns(const Edges& e);
// Whether (row, col) is a cell of select letters' two grids.
bool IsSelectCell(const Edges& e, int row, int col);
// Select letters' answer grid, and the grid of letters to place.
QRect SelectAnswerGrid(const Edges& e);
QRect SelectLetterGrid(const Edges& e);
// Whether (row, col) is a cell of code words' alphabet grid.
bool IsAlphabetCell(int row, int col);
// Code words' alphabet grid; its legend of nCodes codes (a null rectangle
// where the edges hold no such legend).
QRect CodeAlphabet(const Edges& e);
QRect CodeLegend(const Edges& e, int nCodes);

// The first instruction line and the second of each game.
QString InstructionLine1(int game);
QString InstructionLine2(int game);

// ---- The match-words page ----

struct MatchInput {
    int pageW = 0, pageH = 0;
    int rows = 16;
    int englishW = 0; // measured English column
    int wordW = 0;    // measured answer and Spanish columns
    int bn0W = 153, bn0H = 20, bn2W = 80;
    int textH = 16;
    int instrW = 0;
    int wordMinW = 0; // the widest answer with "x": the least answer column
    int rowMin = 20;  // the least row: 20, or as high as a line of text needs
    int infoH = 25;   // the details row: 25, or as high as its text needs
};

struct MatchPage {
    int englishW = 0, answerW = 0, spanishW = 0; // after growing into spare room
    int infoTop = 0, infoH = 25, boardTop = 0, boardH = 0, bandTop = 0;
    double rowH = 0;
    Edges edges; // colStart/colEnd 0..2, rowStart 0..rows
    Band band;
};

MatchPage LayOutMatch(const MatchInput& in);

// The rows of the match-words board its edges hold, whether (row, col) is
// one of its cells (columns 0..2: English, answer, Spanish), and the board.
int MatchRows(const Edges& e);
bool IsMatchCell(const Edges& e, int row, int col);
QRect MatchBoard(const Edges& e);

QString MatchInstructionLine1();
QString MatchInstructionLine2();

} // namespace WordGameLayout
