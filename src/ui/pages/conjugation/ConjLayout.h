#pragma once
// Where everything on the conjugation page goes, as one function of the
// canvas size, the text metrics, the tense groups, the vosotros choice and
// the controls' sizes. The paint replays it (control positions, boxes,
// table geometry); the table's clicks read the hit rectangles it stores.
// Quotients become whole pixels by truncation, in the layout and in the
// click handler alike, so clicks fall on the painted columns and rows.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>

struct ConjLayoutInput {
    QPoint canvasPos;     // the canvas's Left and Top in the window
    int W = 0, H = 0;     // canvas size (that of the page panel)
    int th = 0;           // text height at the main text size
    int pronounWidth = 0; // "   ellos/as, ustedes   " at the main text size
    int subheadWidth = 0; // "or select from custom lists"
    int headHeight = 20;
    std::array<bool, 4> tenseGroups{};
    bool noVos = true;
    bool filterBox = true; // no information box is open
    // Control sizes as the refresh left them.
    std::array<QSize, 8> verbTypes{};
    std::array<QSize, 2> listRadios{};
    QSize popup;
    QSize clear;
    QSize perfectLabel;
    std::array<QSize, 2> show{};
    bool showVisible = false; // the Group boxes are shown
    std::array<bool, 2> showTicked{};
    int floorTh = 0; // text height at the table's smallest text size
};

struct ConjLayout {
    // Page columns.
    int listWidth = 0, midWidth = 0, legendWidth = 0;
    int hgap = 0, listLeft = 0, midLeft = 0, legendLeft = 0;
    int tableWidth = 0, tableLeft = 0;
    int bandLayout = 1;
    int topHeight = 0, tableHeight = 0, vgap = 0;

    // List column, window coordinates.
    QRect list;
    QPoint edit;
    int editWidth = 0;
    QPoint clear;

    // Middle column, canvas coordinates.
    QRect filterBox; // also the information box
    QRect titleBox;

    // Filter box contents (only meaningful while the filter box is drawn).
    int s = 0;                          // row spacing
    std::array<QPoint, 8> verbTypes{};  // window coordinates
    std::array<QRect, 3> frames{};      // canvas coordinates
    std::array<QPoint, 2> listRadios{}; // window coordinates
    QPoint popup;                       // window coordinates
    int subheadTop = 0;                 // canvas coordinates
    QPoint subheadText;                 // left and baseline

    // Legend column.
    int perfectHeight = 0;        // p, 0 without the Group boxes
    QRect legend;                 // canvas coordinates
    QRect perfectBox;             // canvas coordinates
    QPoint perfectLabel;          // window coordinates
    std::array<QPoint, 2> show{}; // window coordinates

    // Tense table.
    std::array<bool, 5> bandShown{}; // [1..4]
    int bandsShown = 0;
    int rowsPerBand = 7;
    int rowHeight = 0;
    int bandGap = 6;              // between one band and the next
    std::array<int, 5> bandTop{}; // [1..4]
    int partTop = 0;
    std::array<int, 4> colWidths{}; // ColWidths(0..3)

    // Hit rectangles, entries 1..6.
    std::array<int, 7> colStart{}, colEnd{};
    std::array<int, 7> rowStart{}, rowEnd{};

    // "Print options" in band 1's top-left cell, window coordinates.
    QPoint print;
    int printWidth = 0;
};

// 3 with the subjunctive or additional tenses, 2 with the minor tenses, 1.
int BandLayout(const std::array<bool, 4>& tenseGroups);

ConjLayout LayOutConjPage(const ConjLayoutInput& in);

// The largest text size from mainFont down for which fits(size) holds,
// but not below floor (5 unless given).
template <class Fits>
int FitTextSize(int mainFont, Fits fits, int floor = 5)
{
    int size = mainFont;
    while (!fits(size) && size > floor) --size;
    return size;
}
