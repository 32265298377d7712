// The options page's panels at worked page sizes, with made-up metrics (every
// character 8 pixels wide, text height 17, title bands 22 high). Fractions
// become whole pixels by truncation, the program's one rule.

#include "ui/pages/options/OptionsLayout.h"

#include <gtest/gtest.h>

using namespace Options;

namespace {

PageInput Input(int W, int H)
{
    PageInput in;
    in.page = QRect(0, 60, W, H);
    in.th = 17;
    in.headHeight = 22;
    in.stringWidth = [](const QString& s) { return int(s.size()) * 8; };
    for (auto& g : in.groups) g = QSize(150, 19);
    for (auto& r : in.radios) r = QSize(200, 19);
    in.radios[1] = QSize(240, 19); // a wider second caption must not move the column
    in.notVos = QSize(150, 19);
    in.overview = QSize(180, 19);
    in.search = QSize(200, 19);
    in.spinCanvas = QSize(140, 30);
    in.spinner = QSize(15, 23);
    return in;
}

struct Rows {
    int W, H;
    int e, H1, H2, gY, yLow, hS, hF, hO, yS, yF, yO, panelW, gX, xR;
};

} // namespace

TEST(OptionsLayout, RowsAndColumnsAtWorkedSizes)
{
    const Rows cases[] = {
        // The smallest window (800 x 578): spare height 38 shared four to one.
        {800, 518, 7, 378, 97, 14, 406, 157, 105, 87, 14, 185, 304, 380, 13, 406},
        // Preset 2 (1000 x 678).
        {1000, 618, 27, 458, 117, 14, 486, 193, 129, 107, 14, 221, 364, 480, 13, 506},
        // The widest window: panels stop at 850 and the gaps take the rest.
        {2000, 618, 27, 458, 117, 14, 486, 193, 129, 107, 14, 221, 364, 850, 100, 1050},
        // No spare height: the panels keep 350 and 90, only the gaps shrink.
        {800, 470, -2, 350, 90, 10, 370, 148, 99, 82, 10, 168, 277, 380, 13, 406},
    };
    for (const Rows& c : cases) {
        SCOPED_TRACE(testing::Message() << c.W << " x " << c.H);
        const PageLayout l = LayOutPage(Input(c.W, c.H));
        EXPECT_EQ(l.e, c.e);
        EXPECT_EQ(l.H1, c.H1);
        EXPECT_EQ(l.H2, c.H2);
        EXPECT_EQ(l.gY, c.gY);
        EXPECT_EQ(l.yLow, c.yLow);
        EXPECT_EQ(l.hS, c.hS);
        EXPECT_EQ(l.hF, c.hF);
        EXPECT_EQ(l.hO, c.hO);
        EXPECT_EQ(l.yS, c.yS);
        EXPECT_EQ(l.yF, c.yF);
        EXPECT_EQ(l.yO, c.yO);
        EXPECT_EQ(l.W, c.panelW);
        EXPECT_EQ(l.gX, c.gX);
        EXPECT_EQ(l.xR, c.xR);
        // Drawing order and places of the six panels.
        EXPECT_EQ(l.panels[Tenses].rect, QRect(c.gX, c.gY, c.panelW, c.H1));
        EXPECT_EQ(l.panels[ScreenSize].rect, QRect(c.xR, c.yS, c.panelW, c.hS));
        EXPECT_EQ(l.panels[FontSize].rect, QRect(c.xR, c.yF, c.panelW, c.hF));
        EXPECT_EQ(l.panels[Vosotros].rect, QRect(c.gX, c.yLow, c.panelW, c.H2));
        EXPECT_EQ(l.panels[Startup].rect, QRect(c.xR, c.yO, c.panelW, c.hO));
        EXPECT_EQ(l.panels[Search].rect, QRect(c.xR, c.yLow, c.panelW, c.H2));
        // The right column ends with the tense panel, up to the conversions.
        EXPECT_LE(std::abs(l.panels[Startup].rect.bottom() - l.panels[Tenses].rect.bottom()), 2);
        // Nothing leaves the page.
        for (const auto& p : l.panels) EXPECT_TRUE(QRect(0, 0, c.W, c.H).contains(p.rect)) << p.title.toStdString();
    }
}

TEST(OptionsLayout, PanelTitles)
{
    const PageLayout l = LayOutPage(Input(800, 518));
    EXPECT_EQ(l.panels[Tenses].title, QStringLiteral("Select the tenses to be included in the program"));
    EXPECT_EQ(l.panels[ScreenSize].title, QStringLiteral("Select program screen size"));
    EXPECT_EQ(l.panels[FontSize].title, QStringLiteral("Select font size"));
    EXPECT_EQ(l.panels[Vosotros].title, QStringLiteral("Click to exclude vosotros/as throughout"));
    EXPECT_EQ(l.panels[Startup].title, QStringLiteral("Show overview screen on program startup"));
    EXPECT_EQ(l.panels[Search].title, QStringLiteral("Search for verbs or partial verbs in all tenses"));
}

TEST(OptionsLayout, TenseBandsAtTheSmallestWindow)
{
    // Tense panel 378 high: the row unit is (378 - 22 - 16 x 17) / 28 = 3.
    const PageLayout l = LayOutPage(Input(800, 518));
    ASSERT_EQ(l.separators.size(), 3u);
    EXPECT_EQ(l.separators[0], QLine(13, 105, 13 + 380 - 1, 105));
    EXPECT_EQ(l.separators[1].y1(), 214);
    EXPECT_EQ(l.separators[2].y1(), 263);
    // Each box centred in its band, in window coordinates (the page is at y 60).
    EXPECT_EQ(l.groups[0], QPoint(13 + 4, 60 + 36 + 25));
    EXPECT_EQ(l.groups[1], QPoint(13 + 4, 60 + 105 + 45));
    EXPECT_EQ(l.groups[3].y(), 60 + 263 + (392 - 263 - 19) / 2);
    // The sixteen tense names beside the boxes, then the two notes.
    ASSERT_EQ(l.texts.size(), 18u);
    const int tenseX = 13 + 4 + 150 + 4;
    EXPECT_EQ(l.texts[0].text, QStringLiteral("Present"));
    EXPECT_EQ(l.texts[0].x, tenseX);
    EXPECT_EQ(l.texts[0].baseline, 36 + 6 + 17);
    EXPECT_EQ(l.texts[2].baseline, 36 + 12 + 51);
    EXPECT_EQ(l.texts[15].text, QStringLiteral("Imperative"));
    EXPECT_EQ(l.texts[15].x, tenseX);
    // The last line of the last band stays inside the panel.
    EXPECT_LT(l.texts[15].baseline, l.panels[Tenses].rect.bottom());
    EXPECT_EQ(l.texts[16].text, QStringLiteral("Or resize the window as required"));
    EXPECT_EQ(l.texts[17].text, QStringLiteral("More font sizes available for larger window sizes"));
}

TEST(OptionsLayout, ControlsStandOnTheirPanels)
{
    for (QSize page : {QSize(800, 518), QSize(1000, 618), QSize(1900, 1000)}) {
        SCOPED_TRACE(testing::Message() << page.width() << " x " << page.height());
        const PageInput in = Input(page.width(), page.height());
        const PageLayout l = LayOutPage(in);
        // A panel's body below its title band, in window coordinates.
        auto body = [&](PanelIndex p) { return l.panels[p].rect.adjusted(0, 22, 0, 0).translated(0, 60); };
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(body(ScreenSize).contains(QRect(l.radios[std::size_t(i)], in.radios[std::size_t(i)])));
            // One left edge, the one that centres the first button.
            EXPECT_EQ(l.radios[std::size_t(i)].x(), l.xR + (l.W - 200) / 2);
        }
        EXPECT_LT(l.radios[0].y(), l.radios[1].y());
        EXPECT_LT(l.radios[1].y() + 19, l.radios[2].y());
        EXPECT_TRUE(body(FontSize).contains(QRect(l.spinCanvas, in.spinCanvas)));
        // The arrows sit inside the spinner box's right edge.
        EXPECT_EQ(l.spinner, l.spinCanvas + QPoint(140 - 15 - 3, 4));
        // The single controls centred in their panels below the band.
        const std::pair<PanelIndex, std::pair<QPoint, QSize>> singles[] = {
            {Vosotros, {l.notVos, in.notVos}}, {Startup, {l.overview, in.overview}}, {Search, {l.search, in.search}}};
        for (const auto& [panel, control] : singles) {
            const QRect r(control.first, control.second);
            EXPECT_TRUE(body(panel).contains(r)) << int(panel);
            EXPECT_LE(std::abs((r.left() - body(panel).left()) - (body(panel).right() - r.right())), 1);
            EXPECT_LE(std::abs((r.top() - body(panel).top()) - (body(panel).bottom() - r.bottom())), 1);
        }
        for (int g = 0; g < 4; ++g)
            EXPECT_TRUE(body(Tenses).contains(QRect(l.groups[std::size_t(g)], in.groups[std::size_t(g)])));
        // The notes sit in their panels, below their controls.
        EXPECT_GT(l.texts[16].baseline, l.radios[2].y() - 60 + 19);
        EXPECT_LE(l.texts[16].baseline, l.panels[ScreenSize].rect.bottom());
        EXPECT_GT(l.texts[17].baseline, l.spinCanvas.y() - 60 + 30);
        EXPECT_LE(l.texts[17].baseline, l.panels[FontSize].rect.bottom());
    }
}

// The text-size box as the learner steps the text from 14 to 22 with the
// pointer resting on the arrows: held, the arrows stay where they were and
// the box grows to their left; laid out afresh they would wander off under
// the pointer. A hold that would take the box out of its panel is dropped.
TEST(OptionsLayout, TextSizeArrowsStayUnderThePointer)
{
    const auto input = [](int size, std::optional<QPoint> held) {
        PageInput in = Input(1000, 618);
        in.th = size + 3;
        in.headHeight = std::max(20, in.th + 5);
        in.stringWidth = [size](const QString& s) { return int(s.size()) * size * 6 / 10; };
        in.spinCanvas = QSize(15 + in.stringWidth(QStringLiteral("  Font Size 22 ")), 30);
        in.heldSpinner = held;
        return in;
    };
    const QPoint first = LayOutPage(input(14, std::nullopt)).spinner;
    bool wouldWander = false;
    for (int size = 15; size <= 22; ++size) {
        SCOPED_TRACE(size);
        const PageInput in = input(size, first);
        const PageLayout l = LayOutPage(in);
        EXPECT_EQ(l.spinner, first);
        const QRect body = l.panels[FontSize].rect.adjusted(0, in.headHeight, 0, 0).translated(in.page.topLeft());
        EXPECT_TRUE(body.contains(QRect(l.spinCanvas, in.spinCanvas)));
        wouldWander |= LayOutPage(input(size, std::nullopt)).spinner != first;
    }
    EXPECT_TRUE(wouldWander) << "without the hold the arrows move as the text grows";
    // Held where the grown box would leave its panel or cover the title
    // band: laid out afresh.
    const PageLayout fresh = LayOutPage(input(22, std::nullopt));
    const QRect panel = fresh.panels[FontSize].rect.translated(0, 60);
    for (QPoint held : {QPoint(panel.left() + 20, fresh.spinner.y()), QPoint(fresh.spinner.x(), panel.top() + 2)})
        EXPECT_EQ(LayOutPage(input(22, held)).spinner, fresh.spinner);
}
