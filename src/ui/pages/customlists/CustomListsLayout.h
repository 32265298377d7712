#pragma once
// The two custom-list pages as plain arithmetic: the sizes their refreshes
// give the controls and where their paints put the boxes and controls, from
// the page panel's rectangle, the text height, the title band height and
// the controls' sizes. The pages replay the result; tests check it against
// worked figures without a window.
//
// Box rectangles are in canvas coordinates, control positions in window
// coordinates. Fractions are dropped where a position is stored.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>

namespace CustomListsLayout {

// ---- The list manager ---------------------------------------------------------

// Rows the list shows for a number of lists: 6 up to 5 lists, one more than
// the lists up to 14, then 15 (the list scrolls).
int ManagerRows(int nLists);

struct ManagerSizes {
    QSize button; // each of the four buttons
    int rowHeight = 0;
    QSize list;
};

// th: text height; buttonCaption: width of "Copy selected list";
// nameWidth: width of a 25-character name; frame: the list's frame width.
ManagerSizes ManagerSizesFor(int th, int buttonCaption, int nameWidth, int nLists, int frame);

struct ManagerLayout {
    QRect canvas;                    // window coordinates
    std::array<QPoint, 4> buttons{}; // window coordinates
    QPoint list;                     // window coordinates
};

ManagerLayout LayOutManager(const QRect& page, int headHeight, const ManagerSizes& s);

// ---- The list editor ----------------------------------------------------------

struct EditorSizes {
    QSize checkBox; // all twelve verb-type boxes
    QSize list;     // both lists
    int rowHeight = 0;
    int nRows = 0;
    std::array<int, 2> columns{}; // the two column widths
    QSize move;                   // all four move buttons
    QSize count;                  // both count labels
    QSize label;                  // "List name   "
    QSize nameBox;
    QSize button; // Return and Save
};

// The widths the refresh measures, at the main text size.
struct EditorTexts {
    int th = 0;            // text height
    int typeCaption = 0;   // the widest verb-type caption
    int cancelCaption = 0; // "Return without saving changes"
    int selected = 0;      // "xSelectedx"
    int countSample = 0;   // "xxxVerbs to print : 700xxx"
    int nameSample = 0;    // 25 characters
    int label = 0;         // "List name   "
    int infinitive = 0;    // the Spanish column (VerbListBoxes::FitColumns)
    int english = 0;       // the English column
    int arrowHeight = 0;   // the arrow picture's height
    int frame = 0;         // a list's frame width
};

EditorSizes EditorSizesFor(const EditorTexts& t, int pageHeight, int headHeight);

struct EditorLayout {
    int A = 0, B = 0, F = 0, K = 0, U = 0, V = 0;
    QRect typesBox, step2Box, step3Box; // canvas coordinates
    std::array<QRect, 4> frames{};      // canvas coordinates
    std::array<QPoint, 12> checkBoxes{};
    std::array<QPoint, 2> lists{};
    std::array<QPoint, 4> moves{};
    std::array<QPoint, 2> counts{};
    QPoint label, nameBox, cancel, save;
};

// The width of the "Step 2" box, which holds both lists and the move
// buttons, on a page this wide.
int Step2Width(int pageWidth);

// th: text height at the main text size.
EditorLayout LayOutEditor(const QRect& page, int th, int headHeight, const EditorSizes& s);

} // namespace CustomListsLayout
