#pragma once
// The options page as plain arithmetic: six titled panels in two columns,
// what is drawn in them and where their controls go, for a page size, the
// text metrics and the controls' sizes. The page's paint replays the result;
// tests check it against worked figures without a window.

#include "ui/pages/options/SettingsPanels.h"

#include <QLine>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace Options {

// The panels, in drawing order.
enum PanelIndex {
    Tenses,
    ScreenSize,
    FontSize,
    Vosotros,
    Startup,
    Search,
    PanelCount
};

// What the layout depends on.
struct PageInput {
    QRect page;                                     // the page panel in window coordinates (the canvas takes it)
    int th = 0;                                     // text height at the main text size
    int headHeight = 20;                            // title band height
    std::function<int(const QString&)> stringWidth; // at the main text size
    // Control sizes as the refresh left them.
    std::array<QSize, 4> groups{}; // op0cbTenseGroups(0..3)
    std::array<QSize, 3> radios{}; // op0rbScreen(0..2)
    QSize notVos;                  // op0cbNotVos
    QSize overview;                // op0cbOverview
    QSize search;                  // op0bnSearch
    QSize spinCanvas;              // SpinCanvas(3)
    QSize spinner;                 // Spinner(3)
    // The note under the size buttons; the page's own when empty.
    QString sizeNote;
    // Where the text-size arrows stand while the pointer is on them.
    std::optional<QPoint> heldSpinner;
};

struct PageLayout {
    // The layout quantities: spare height e, the tense panel's and the
    // bottom panels' heights, the row gap and the lower row's top; the right
    // column's three heights and tops; the spare width c, the panel width,
    // the column gap and the right column's left.
    int e = 0, H1 = 0, H2 = 0, gY = 0, yLow = 0;
    int hS = 0, hF = 0, hO = 0, yS = 0, yF = 0, yO = 0;
    int c = 0, W = 0, gX = 0, xR = 0;

    std::array<SettingsPanels::Panel, PanelCount> panels;
    std::vector<QLine> separators;           // between the tense groups, canvas coordinates
    std::vector<SettingsPanels::Text> texts; // tense names and the two notes, canvas coordinates
    // Control positions, window coordinates.
    std::array<QPoint, 4> groups{};
    std::array<QPoint, 3> radios{};
    QPoint notVos, overview, search, spinCanvas, spinner;
};

PageLayout LayOutPage(const PageInput& in);

} // namespace Options
