/*
 * Works out what an arrow click does to a spinner box and where the box's parts are drawn.
 * StepSpinner takes the values by copy and returns the changed copy with hints for the caller, who
 * must store the values and update the widgets. Text and geometry are computed separately, from
 * measurements the caller supplies.
 */
#include "ui/pages/setup/SpinnerModel.h"

#include "settings/Preferences.h"

#include <algorithm>

#include <cmath>

namespace {

// Stops at the bounds without clamping: with a range of 10 to 20, a value of 25 ignores up and
// goes to 24 on down.
void StepIn(int& value, bool up, int lo, int hi)
{
    if (up && value < hi)
        ++value;
    else if (!up && value > lo)
        --value;
}

} // namespace

SpinnerStep StepSpinner(int box, bool up, SpinnerValues v)
{
    SpinnerStep s;
    switch (box) {
    case 0:
        StepIn(v.nFreeWords, up, 10, 20);
        v.XWordIdx = 0;
        s.radioOn = 0;
        break;
    case 1:
        StepIn(v.GridSizeIdx, up, 1, 5);
        v.XWordIdx = 1;
        s.radioOn = 1;
        break;
    case 2:
        StepIn(v.nSearchWords, up, 10, 25);
        // One count serves both word searches: the all-directions choice stays.
        if (v.XWordIdx != 3) {
            v.XWordIdx = 2;
            s.radioOn = 2;
        }
        break;
    case 3:
    case 4:
        StepIn(v.MainFont, up, 14, v.FontMax);
        s.textSizeStep = true;
        break;
    default:
        break;
    }
    s.values = v;
    return s;
}

QString SpinnerLabel(int box)
{
    switch (box) {
    case 0:
    case 2:
        return QStringLiteral("# Words ");
    case 1:
        return QStringLiteral("Grid Size ");
    default:
        return QStringLiteral("Font Size ");
    }
}

QString SpinnerValueText(int box, const SpinnerValues& v)
{
    switch (box) {
    case 0:
        return QStringLiteral(" %1  ").arg(v.nFreeWords);
    case 1:
        return QLatin1Char(' ') + Preferences::GridSizeCaption(v.GridSizeIdx) + QLatin1Char(' ');
    case 2:
        return QStringLiteral(" %1  ").arg(v.nSearchWords);
    default:
        return QStringLiteral(" %1 ").arg(v.MainFont);
    }
}

int SpinnerCanvasHeight(int textHeight)
{
    return std::max(30, textHeight + 10);
}

SpinnerDrawing PlanSpinnerDrawing(int w, int h, int arrowWidth, int textHeight, int valueWidth, int labelWidth)
{
    SpinnerDrawing d;
    const int arrows = arrowWidth + ArrowInset;
    // For w 200, arrows 20 wide, a value of 60 and a label of 70, the field runs from 117 to 200
    // and the label starts at 47.
    d.fieldLeft = w - arrows - valueWidth;
    d.fieldTop = 1;
    d.fieldWidth = valueWidth + arrows;
    d.fieldHeight = h - 1;
    // For h 30 and text height 18 this is 6 + 18 - 3 = 21.
    d.baseline = int(std::lround(float(h - textHeight) / 2.0f + float(textHeight) - 3.0f));
    d.valueLeft = d.fieldLeft;
    d.labelLeft = w - arrows - valueWidth - labelWidth;
    return d;
}
