#include "ui/pages/options/OptionsLayout.h"

#include <algorithm>

namespace Options {

namespace {

// The program's conversion of a fraction to a whole pixel: truncation.
int I(double v) { return static_cast<int>(v); }

} // namespace

PageLayout LayOutPage(const PageInput& in)
{
    PageLayout l;
    const int PW = in.page.width();
    const int PH = in.page.height();

    // Rows: the tense panel and the bottom row share the spare height four
    // to one; three equal gaps take the rest.
    l.e = I((PH - 350 - 90 - 40) / 5.0);
    l.H1 = l.e > 0 ? 350 + 4 * l.e : 350;
    l.H2 = l.e > 0 ? 90 + l.e : 90;
    l.gY = I((PH - l.H1 - l.H2) / 3.0);
    l.yLow = l.gY + l.H1 + l.gY;

    // The right column's three panels and their two gaps fill the tense
    // panel's height, in parts of 9, 6 and 5.
    const float u = float((l.H1 - 2.0 * l.gY) / 20.0);
    l.hS = I(9 * double(u));
    l.hF = I(6 * double(u));
    l.hO = I(5 * double(u));
    l.yS = l.gY;
    l.yF = l.yS + l.hS + l.gY;
    l.yO = l.yF + l.hF + l.gY;

    // Columns: every panel from 350 to 850 wide.
    l.c = std::clamp(I((PW - 2 * 350 - 40) / 2.0), 0, 500);
    l.W = 350 + l.c;
    l.gX = I((PW - 2 * l.W) / 3.0);
    l.xR = l.gX + l.W + l.gX;

    const int W = l.W;
    l.panels = {{
        {QRect(l.gX, l.gY, W, l.H1), QStringLiteral("Select the tenses to be included in the program")},
        {QRect(l.xR, l.yS, W, l.hS), QStringLiteral("Select program screen size")},
        {QRect(l.xR, l.yF, W, l.hF), QStringLiteral("Select font size")},
        {QRect(l.gX, l.yLow, W, l.H2), QStringLiteral("Click to exclude vosotros/as throughout")},
        {QRect(l.xR, l.yO, W, l.hO), QStringLiteral("Show overview screen on program startup")},
        {QRect(l.xR, l.yLow, W, l.H2), QStringLiteral("Search for verbs or partial verbs in all tenses")},
    }};

    const SettingsPanels::Metrics m{in.page.topLeft(), in.th, in.headHeight, in.stringWidth};
    const SettingsPanels::TensePanel tenses = SettingsPanels::LayOutTensePanel(l.panels[Tenses].rect, m, in.groups);
    l.separators = tenses.separators;
    l.texts = tenses.texts;
    l.groups = tenses.boxes;

    const SettingsPanels::SizePanel sizes = SettingsPanels::LayOutSizePanel(
        l.panels[ScreenSize].rect, m, in.radios,
        in.sizeNote.isEmpty() ? QStringLiteral("Or resize the window as required") : in.sizeNote);
    l.radios = sizes.radios;
    l.texts.push_back(sizes.note);

    const SettingsPanels::FontPanel font = SettingsPanels::LayOutFontPanel(l.panels[FontSize].rect, m, in.spinCanvas, in.spinner,
                                                                           in.heldSpinner);
    l.spinCanvas = font.spinCanvas;
    l.spinner = font.spinner;
    l.texts.push_back(font.note);

    l.notVos = SettingsPanels::CentreBelowBand(l.panels[Vosotros].rect, m, in.notVos);
    l.overview = SettingsPanels::CentreBelowBand(l.panels[Startup].rect, m, in.overview);
    l.search = SettingsPanels::CentreBelowBand(l.panels[Search].rect, m, in.search);
    return l;
}

} // namespace Options
