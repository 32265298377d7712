#pragma once
// Where everything on the one-question page stands: the question column (a
// verb test's tense table with its quick-add buttons, or a linked-verb
// question with the ten first verbs), the answer box with the score beside
// it, the box of the four action buttons, and the right column (score,
// letter squares, accent legend, Quit box). Pure arithmetic from the page
// size, the text height, a few measured widths and the controls' sizes, so
// the paint and the tests read the same numbers. Rectangles and points are
// in canvas coordinates unless marked "window"; every fraction becomes a
// pixel by truncation.

#include "ui/pages/verbtests/LetterSquares.h"
#include "ui/pages/verbtests/RightColumn.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>

namespace QuestionLayout {

struct Input {
    QPoint canvasPos;    // the canvas's Left and Top in the window
    int W = 0, H = 0;    // canvas size (that of the page panel)
    int head = 20;       // band height (HeadHeight)
    int textH = 16;      // text height at the main text size
    bool linked = false; // a linked-verb question, else a verb test's

    // A verb test's question: its table (QuestionTable) and quick-add buttons.
    int tableRows = 9; // the table's k: two header rows, the person rows, + 1
    int answerRow = 0; // person row of the blank cell
    int labelW = 0;    // the label sample's width
    bool noVos = true;
    std::array<bool, 2> quickShown{};

    // A linked-verb question.
    int definitionW = 0; // "Definition :   "
    int verbW = 0;       // "empezar a", the widest of the ten first verbs

    // The controls' sizes as the refresh left them.
    int scoreW = 0;                 // vt1CanvasAns
    std::array<QSize, 8> buttons{}; // vt1bn 0..7
    std::array<QSize, 2> add{};     // vt1bnAdd 0..1
};

struct Layout {
    // The two columns.
    int leftX = 0, leftW = 0;
    int rightX = 0, rightW = 0;
    int rowH = 0; // a table row, or an entry row of a linked question

    // A verb test's question.
    QRect band;                    // "Type the answer in the empty box"
    QRect title;                   // the two title rows
    QRect labels;                  // the person labels
    QRect forms;                   // the forms beside them
    int persons = 0;               // person rows
    QRect quickBox;                // empty when no quick-add button shows
    std::array<QPoint, 2> quick{}; // window; a hidden button keeps its left

    // A linked-verb question.
    QRect verbsBox;                         // the ten first verbs
    std::array<QPoint, 10> verbs{};         // left and baseline of each
    QPoint definitionLabel, translateLabel; // left and baseline
    QRect definition, translate;            // their white cells
    QRect answerPanel;                      // "Type the answer in the box below"
    std::array<QPoint, 2> add{};            // window

    // The answer: its blank cell, the text box over it and the score beside.
    QRect answerCell;
    QRect edit;  // window
    QRect score; // window

    // The box of the four action buttons, vt1bn 2..5.
    QRect actionBox;
    std::array<QPoint, 4> actions{}; // window

    // The right column.
    RightColumn::Layout right;
    LetterSquares::Edges squares; // the letter squares' edges
    int legendColumn = 0;         // an eighth of the column: a letter's cell
    std::array<QPoint, 2> quit{}; // vt1bn 6..7, window
};

Layout Compute(const Input& in);

} // namespace QuestionLayout
