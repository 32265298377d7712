#pragma once
// The verb search page as plain arithmetic: where the instruction box, the
// search row, the result list under its header band and the return button
// go for a page size and the text metrics, and how the instruction box and
// the header band are drawn. Tests check it without a window.

#include <QRect>
#include <QString>
#include <array>
#include <functional>

namespace Search {

// The most result rows shown at once; more scroll.
constexpr int MaxVisibleRows = 15;
// The search box keeps its width at every text size.
constexpr int BoxWidth = 169;

// What the layout depends on.
struct PageInput {
    QRect page;                                     // the page panel in window coordinates
    int th = 0;                                     // text height at the main text size
    int headHeight = 20;                            // height of the list's header band
    std::function<int(const QString&)> stringWidth; // at the main text size
};

struct PageLayout {
    int rowHeight = 0;   // of the result list
    int visibleRows = 0; // 1 .. MaxVisibleRows
    int columnWidth = 0; // each of the list's two columns
    double gap = 0;      // between the page's rows
    double spacing = 0;  // between Clear and the search buttons
    // Window coordinates.
    QRect instructions;                 // op1Canvas
    QRect label;                        // op1Text
    QRect box;                          // vtEdit(TextBox::Search)
    QRect clear;                        // op1bnClear
    std::array<QRect, 2> searchButtons; // op1bnSearch(0..1)
    QRect header;                       // op1CanvasHeader: the band and the list below it
    QRect list;                         // op1List
    QRect returnButton;                 // op1bnReturn
};

PageLayout LayOutPage(const PageInput& in);

// The three lines of the instruction box.
const std::array<QString, 3>& InstructionLines();

// The instruction box drawn on a canvas w x h: the yellow box and the
// baselines of the three centred lines (canvas coordinates).
struct InstructionDrawing {
    QRect box;
    std::array<int, 3> x{};
    std::array<int, 3> baseline{};
};
InstructionDrawing PlanInstructions(int w, int h, int th, const std::function<int(const QString&)>& stringWidth);

// The column titles of the header band and where they go: centred between
// the column edges, baseline one text height below the top.
struct HeaderTitle {
    QString text;
    int x;
    int baseline;
};
std::array<HeaderTitle, 2> PlanHeaderTitles(int columnEdge1, int columnEdge2, int th,
                                            const std::function<int(const QString&)>& stringWidth);

} // namespace Search
