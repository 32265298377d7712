#pragma once
// The print-selection page's geometry as pure functions: the sizes its
// refresh gives the controls, and where its paint puts the three titled
// boxes, the group frames and every control. Tests check them against
// worked figures without a window.

#include <QRect>
#include <QSize>
#include <QString>
#include <array>
#include <functional>
#include <vector>

namespace PrintSelectLayout {

// --- Sizes set by the refresh -------------------------------------------------
// The width of the "Step 2" box, which holds both lists and the move
// buttons, on a page this wide.
int Step2Width(int pageWidth);

struct SizeInput {
    int th = 0;                                  // text height at the main text size
    int headHeight = 20;                         // title band height
    int pagesHeight = 0;                         // height of the page panel
    int arrowHeight = 0;                         // height of the left-arrow picture
    std::function<double(const QString&)> width; // string width at the main text size
    std::array<QString, 12> typeCaptions;
    std::array<QString, 9> tenseCaptions;
    QString returnCaption;
    int spanishColumn = 0, englishColumn = 0; // the lists' columns (VerbListBoxes::FitColumns)
};

struct Sizes {
    QSize verbType; // all twelve check boxes, by the widest caption
    std::array<QSize, 9> tense{};
    QSize button;      // Return and Print
    QSize move;        // the four move buttons
    int rowHeight = 0; // list rows
    QSize countText;
    int colSpanish = 0, colEnglish = 0;
    int listRows = 0; // visible rows of each list (wndMain.nRows)
    QSize list;
};
Sizes ComputeSizes(const SizeInput& in);

// --- Placement by the paint -----------------------------------------------------
struct PaintInput {
    QRect page; // the page panel in window coordinates
    int th = 0;
    int headHeight = 20;
    std::array<QSize, 12> verbTypes{};
    std::array<QSize, 2> lists{};
    std::array<QSize, 4> moves{};
    std::array<QSize, 2> texts{};
    std::array<QSize, 9> tenses{};
    QSize returnButton, printButton;
};

// A box drawn in canvas coordinates (border 4C4C4C): titled and filled with
// the page colour, or an untitled, unfilled group frame.
struct Box {
    int x = 0, y = 0, w = 0, h = 0;
    QString title;
    bool filled = false;
};

struct Placement {
    std::vector<Box> boxes;             // in drawing order
    std::array<QPoint, 12> verbTypes{}; // window coordinates (left, top)
    std::array<QPoint, 2> lists{};
    std::array<QPoint, 4> moves{};
    std::array<QPoint, 2> texts{};
    std::array<QPoint, 9> tenses{};
    QPoint returnButton, printButton;
};
Placement Compute(const PaintInput& in);

} // namespace PrintSelectLayout
