#pragma once
// The twenty-row translation grid as plain functions: the right-answer test,
// the verb hint, the scoring shared by clicks, Return, "Fill all" and "Check
// all", the running total, the score cells, the column fitting of the page's
// refresh, and the page's placement (the grid's geometry, the answer boxes,
// the buttons and the click edges) with the hit test of its clicks.
//
// Totals: TotalScore(0) counts the rows scored right, TotalScore(1) the rows
// scored at all. A row is scored once (Score leaves -1 once).

#include "ui/layout/ClickEdges.h"

#include <QPoint>
#include <QString>
#include <array>
#include <functional>

namespace TranslationGrid {

constexpr int Rows = 20;
constexpr int Columns = 8;

// Expected text of row r: Answer(r), in linked-verb mode followed by Infin(r).
// It is what "Fill all" and the Pronoun column write.
QString Expected(int r, bool linked);
// The box's trimmed text is a right answer. The prompts are English alone,
// so besides the expected text (in any of its correct spellings) the same
// form of any verb of the same meaning counts (AcceptedAnswers.h).
bool IsRight(int r, const QString& boxText, bool linked);

// Row r's Spanish cell shows the infinitive of its verb.
bool Revealed(int r);
void Reveal(int r);

// Verb-test mode only: an unscored, unrevealed row whose trimmed text is not
// empty and begins with another letter than every right answer of the row,
// accents set aside (an accent on the first letter is a wrong answer, not a
// hint's other verb).
bool HintApplies(int r, const QString& boxText, bool linked);

// Scores an unscored row (nothing for a scored one): right gives 1, adds to
// TotalScore(0) and reveals the row; otherwise 0. TotalScore(1) grows by 1.
void ScoreRow(int r, const QString& boxText, bool linked);

// What a click or a Return asks the page to do besides the scores.
struct Outcome {
    bool handled = false; // repaint the grid
    bool fill = false;    // write fillText into the row's box
    QString fillText;
    int focusRow = -1; // give this box the focus, caret at its end
};

// A click in zone 0 (Spanish), 1 (Pronoun) or 2 (score) on a row, with the
// text of that row's box. Zone or row -1: nothing at all.
Outcome Click(int zone, int row, const QString& boxText, bool linked);

// Return in row r's box: the verb hint, or the scoring of a non-empty
// answer; the focus moves to the next box unless the hint applied.
Outcome ReturnKey(int row, const QString& boxText, bool linked);

// "Show verbs".
void ShowVerbs(int nRows);
// "Fill all": sets the shown flags and scores every unscored row 0; returns
// each row's new text (rows 0..nRows-1).
std::array<QString, Rows> FillAll(int nRows, bool linked);
// "Check all": scores every unscored row whose trimmed text is not empty.
void CheckAll(const std::array<QString, Rows>& texts, int nRows, bool linked);

// The score column's header: " " + right + "/" + scored.
QString TotalText();
// Row r's score cell: " " unscored, else the score with "**" (box right now)
// or "##".
QString ScoreCell(int r, const QString& boxText, bool linked);

// ---- The page's refresh: measuring and fitting the columns ----

// Width of a text at a text size.
using Measure = std::function<double(const QString& text, int size)>;

// The sample texts of every row and column, and the header samples.
struct Samples {
    std::array<std::array<QString, Rows>, Columns> row; // [column][row]
    std::array<QString, Columns> header;
};
Samples MakeSamples(bool linked);

struct Fit {
    std::array<int, Columns> colWidths{};
    std::array<int, Columns> longest{};
    int calcFont = 0;
    int tableWidth = 0;
};
// Measures the samples at mainFont, lowers the text size (not below 5)
// until the shown columns fit pageWidth - 10, then spreads the spare width
// of the table (pageWidth - margin - 10) over the columns. The page's
// width is the one it really has: in a window below its smallest size, the
// panel's, less the scroll bar the page then has.
Fit FitColumns(const Samples& s, bool linked, int mainFont, int pageWidth, const Measure& measure);

// The buttons' text size: from mainFont down (not below 5) until the
// instruction line and "xxxx" is narrower than the table.
int ButtonTextSize(const QString& instruction, int mainFont, int tableWidth, const Measure& measure);

QString Instruction(bool linked);

// The text size of a header that shares its column with the down arrow:
// from the grid's size down (not below 5) until the arrow and the caption,
// with a blank's width clear of either edge of the column, fit its width.
int ArrowHeaderSize(const QString& caption, int arrowWidth, int columnWidth, int gridFont, const Measure& measure);

// ---- The placement: geometry and hit test ----

struct Layout {
    int instructionHeight = 0;
    int buttonBand = 0;
    int rowHeight = 0;
    int gridHeight = 0;
    int gap = 0;
    int blockTop = 0;
    int gridTop = 0;
    int buttonTop = 0;
    int gridWidth = 0;
    int x0 = 0;
    std::array<int, Columns> colX{};
    std::array<int, 3> zoneStart{};
    std::array<int, 3> zoneEnd{};
    std::array<float, Rows + 1> rowStart{};
};
Layout ComputeLayout(int canvasWidth, int canvasHeight, int headHeight, int buttonHeight,
                     const std::array<int, Columns>& colWidths, bool linked);

// Lefts (window coordinates) of the six buttons from their widths; -1 for a
// button not laid out (button 0 in linked-verb mode).
std::array<int, 6> ButtonLefts(const std::array<int, 6>& widths, int gridWidth, bool linked);

// The whole page placed, from the page size, the text size's measures and
// the controls' sizes, for the paint, the refresh and the clicks alike.
struct PageInput {
    QPoint canvasPos; // the canvas's Left and Top in the window
    int W = 0, H = 0; // canvas size (that of the page panel)
    int headHeight = 20;
    std::array<int, Columns> colWidths{}; // as the refresh fitted them
    int boxHeight = 0;                    // the answer boxes'
    std::array<int, 6> buttonWidths{};
    int buttonHeight = 0;
    bool linked = false;
};

struct Page {
    Layout grid;
    std::array<QPoint, Rows> box{}; // window: left and top of each answer box
    // Window: left and top of each button; button 0 (not shown with linked
    // verbs) is left where it is then.
    std::array<QPoint, 6> button{};
    // Columns 0..2 the click zones (Spanish, Pronoun, score) from
    // colStart[z] to colEnd[z]; rows 0..Rows-1 from rowStart[r] to
    // rowStart[r + 1].
    ClickEdges edges;
};
Page LayOutPage(const PageInput& in);

struct Hit {
    int zone = -1;
    int row = -1;
};
// Both tests include their end points and the last match wins.
Hit HitTest(const int* zoneStart, const int* zoneEnd, int nZones, const float* rowStart, int nRows, int x,
            int y);

} // namespace TranslationGrid
