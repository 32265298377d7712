#pragma once
// Where everything on the practice setup page goes, as one function of the
// page rectangle, the text metrics, the mode and the controls' sizes. The
// page's paint replays the result (boxes, texts, control positions); tests
// check it against worked figures without a window.

#include "ui/pages/setup/SetupModel.h"

#include <QRect>
#include <QSize>
#include <QString>
#include <array>
#include <functional>
#include <vector>

struct SetupLayoutInput {
    SetupMode mode = SetupMode::VerbTests;
    QRect page;          // the page panel in window coordinates
    int th = 0;          // text height at the main text size
    int headHeight = 20; // title band height
    std::array<bool, 4> tenseGroups{};
    // String width at the main text size.
    std::function<int(const QString&)> stringWidth;
    // Control sizes as the refresh left them.
    QSize tense14; // " Pluperfect subjunctive"
    std::array<QSize, 10> linkVerbs{};
    std::array<QSize, 12> verbTypes{};
    std::array<QSize, 2> listRadios{};
    QSize popup;
    std::array<QSize, 4> testRadios{};
    QString testCaption1; // caption of vt0rbTest(1)
    std::array<QSize, 4> xwordRadios{};
    std::array<QSize, 3> spinCanvas{};
    std::array<QSize, 3> spinner{};
    QSize start;
};

// The controls the page places.
enum class SetupCtl {
    Tense,
    LinkVerb,
    Pronoun,
    VerbType,
    ListRadio,
    Popup,
    TestRadio,
    XWordRadio,
    SpinCanvas,
    Spinner,
    Start
};

struct SetupPlacement {
    SetupCtl ctl;
    int index; // element, 0 for a single control
    int left;  // window coordinates
    int top;
};

// One thing drawn, in canvas coordinates: a box (DrawBox with border 4C4C4C,
// filled with the box colour or not, title band of the head height when the
// title is not empty) or a black string (left end and baseline).
struct SetupDraw {
    enum Kind {
        Box,
        Text
    } kind
        = Box;
    int x = 0, y = 0, w = 0, h = 0;
    bool filled = false;
    QString text; // title of a box, or the string
};

// The frame measures shared by the whole page.
struct SetupFrame {
    int W = 0, H = 0, th = 0;
    int x1 = 0, w1 = 0, x2 = 0, w2 = 0;
    int y1 = 0, h1 = 0, y2 = 0, h2 = 0;
    int xc = 0, xg = 0;
};

struct SetupLayout {
    SetupFrame frame;
    std::vector<SetupDraw> draws;           // in drawing order
    std::vector<SetupPlacement> placements; // in placing order
    bool placesTestGroup = false;
    QRect testGroup; // vt0gbTest, window coordinates

    // The last placement of a control, or nullptr.
    const SetupPlacement* Find(SetupCtl ctl, int index = 0) const;
};

SetupLayout LayOutSetupPage(const SetupLayoutInput& in);

// Fixed texts of the page.
namespace SetupTexts {
QString Step1Title(SetupMode mode);
inline const char* const GlossMeasure = ".. that I might have eaten";
inline const char* const LongestGameNote = "(select letters to make words)";
inline const char* const SpinnerMeasure = "  Grid Size  19 x 19 ";
} // namespace SetupTexts
