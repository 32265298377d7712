/*
 * Works out where everything on the overview page's two steps goes, purely from the sizes and
 * measuring functions passed in. Step 0 fits the text size to the canvas width first, because the
 * line gap, top offset and left edge all depend on the text height and widths at that size. Step 1
 * divides the page into five panels and hands each rectangle to SettingsPanels, which places the
 * controls and texts inside it. ContinuePosition serves both steps and takes step 0's top offset
 * so that the button lines up with the text block.
 */
#include "ui/pages/options/OverviewLayout.h"

#include <algorithm>

namespace Overview {

namespace {

// The program's conversion of a fraction to a whole pixel: truncation.
int I(double v) { return static_cast<int>(v); }

// Appended to each line only while the size is being fitted, so the chosen size leaves some room
// beside the text. It is measured at the same size as the line, so that room shrinks with the
// text.
const QString kMargin = QStringLiteral("xxxxxx");

} // namespace

// The list is built on the first call and shared afterwards. Slots without an entry, such as 2, 9
// and 12, become blank rows, because the slot number alone sets how far down a line stands.
const std::vector<TextLine>& Lines()
{
    static const std::vector<TextLine> lines = {
        {1, QStringLiteral("Quorel Spanish allows you to practice conjugating Spanish verbs.")},
        {3, QStringLiteral("There are 5 main areas of the program :")},
        {4, QStringLiteral("       Verb tests   - You translate the English text into Spanish with the correct verb "
                           "ending.")},
        {5, QStringLiteral("       Linked verbs   - Allows you to create partial sentences using a simple conjugated "
                           "verb followed by the infinitive.")},
        {6, QStringLiteral("       Conjugation   - Shows the verbs fully conjugated, in more tenses as your level of "
                           "learning grows.")},
        {7, QStringLiteral("       Crosswords   - You fill in the crossword grid with the correct verb.")},
        {8, QStringLiteral("       Word Games   - Various word puzzles to practice your verb conjugation.")},
        {10, QStringLiteral("The power of this program is that it allows you to select exactly what you want to "
                            "practice.  You select the tenses and")},
        {11, QStringLiteral("the pronouns you would like included.  You then select the category of verbs e.g. "
                            "common, AR, regular verbs")},
        {13, QStringLiteral("The verb tests are chosen randomly from the 700 verbs included, but only include the "
                            "verbs, tenses and pronouns that")},
        {14, QStringLiteral("match your selections for that test.  In this way you can practice a particular topic, "
                            "or create a more difficult test which")},
        {15, QStringLiteral("incorporates everything that you have learnt so far.")},
        {17, QStringLiteral("You may change any of your selections at any time in the Options screen. You may also "
                            "resize the screen as required.")},
        {18, QStringLiteral("The program remembers all your preferences, e.g. screen size and your verb selections, "
                            "when moving between screens,")},
        {19, QStringLiteral("and also remembers them the next time you use Quorel Spanish.")},
        {21, QStringLiteral("Press the buttons along the top of the screen to navigate between the different program "
                            "screens.")},
        {23, QStringLiteral("The Help button gives hints and instructions on how to use each screen.")},
    };
    return lines;
}

namespace {

// Width of the widest line, with the margin text added when asked.
int Widest(int size, const WidthAt& width, bool withMargin)
{
    int w = 0;
    for (const TextLine& l : Lines()) w = std::max(w, width(size, withMargin ? l.text + kMargin : l.text));
    return w;
}

} // namespace

int FitTextSize(int mainFont, int canvasWidth, const WidthAt& width)
{
    // Every line must fit, not just a typical one: the lines share one left
    // edge, so the widest decides. The floor keeps a very narrow canvas from
    // driving the size to nothing.
    int size = mainFont;
    while (size > SmallestTextSize && Widest(size, width, true) >= canvasWidth) --size;
    // A mainFont already at or below the floor skips the loop and comes back unchanged.
    return size;
}

Step0Layout LayOutStep0(int W, int H, int C, int mainFont, const WidthAt& width, const HeightAt& height)
{
    Step0Layout l;
    l.size = FitTextSize(mainFont, W, width);
    l.th = height(l.size);
    // Worked example: H 600, th 15 and C 30 leave 600 - 390 - 30 - 20 = 160, and 160 / 26
    // truncates to a gap of 6.
    l.gap = std::min(10, I((H - SlotCount * l.th - C - 20) / double(SlotCount)));
    // Only 10 is taken off here against 20 for the gap, so a gap of zero or more leaves at least 5
    // pixels on top. In the example, (600 - 390 - 156 - 30 - 10) / 2 gives 7.
    l.top = I((H - SlotCount * l.th - SlotCount * l.gap - C - 10) / 2.0);
    l.pitch = l.th + l.gap;
    // Measured without the margin text, which would otherwise push the block left of centre.
    l.widest = Widest(l.size, width, false);
    l.left = I((W - l.widest) / 2.0);
    // With pitch 21 and top 7, slot 1 has its baseline at 28 and slot 23 at 490.
    for (const TextLine& t : Lines()) l.lines.push_back({l.left, t.slot * l.pitch + l.top, t.text});
    return l;
}

QPoint ContinuePosition(const QRect& page, QSize button, int topOffset)
{
    // With the step 0 example (height 600, button 30, offset 7) the button's top is 553 below the
    // page's top, exactly where slot 26 would have its baseline (26 * 21 + 7).
    return {I(page.left() + (page.width() - button.width()) / 2.0),
            page.top() + page.height() - button.height() - topOffset - 10};
}

Step1Layout LayOutStep1(const Step1Input& in)
{
    Step1Layout l;
    const int W = in.page.width();
    const int H = in.page.height();
    const int T = in.th;
    const int HH = in.headHeight;
    const int C = in.continueButton.height();

    // Two columns of panels; spare height goes four fifths to the upper row
    // and one fifth to the lower once the row gaps have their 10 pixels.
    l.e = I((H - 330 - 80 - 40 - C) / 5.0);
    // Heights never drop below 330 and 80: when e is zero or negative, the shortage comes out of G
    // instead. H 600 and C 30 give e 24, U 426 and L 104.
    l.U = l.e > 0 ? 330 + 4 * l.e : 330;
    l.L = l.e > 0 ? 80 + l.e : 80;
    // Four equal gaps: above the upper row, between the rows, above Continue and below it. The
    // example gives (600 - 426 - 104 - 30) / 4 = 10.
    l.G = I((H - l.U - l.L - C) / 4.0);
    // The right column splits the upper row into two panels with a gap G between them, about two
    // thirds to the first: 416 * 2 / 3 truncates to 277.
    l.A = I((l.U - l.G) * 2 / 3.0);
    // Taken as the remainder (139 here), so both columns end at the same height despite the
    // truncation.
    l.B = l.U - l.A - l.G;
    // Panels widen from 350 only once W passes 740, and stop at 550. W 1000 gives d 130, P 480 and
    // M 13.
    l.d = std::clamp(I((W - 2 * 350 - 40) / 2.0), 0, 200);
    l.P = 350 + l.d;
    l.M = I((W - 2 * l.P) / 3.0);
    l.X1 = l.M;
    l.X2 = l.M + l.P + l.M;
    l.Y2 = l.U + 2 * l.G;
    l.Yf = l.G + l.A + l.G;

    const int P = l.P;
    // The order matters: the calls below pick their panels by index.
    l.panels = {{
        {QRect(l.X1, l.G, P, l.U), QStringLiteral("Select the tenses to be included in the program")},
        {QRect(l.X1, l.Y2, P, l.L), QStringLiteral("Click to exclude vosotros/as throughout")},
        {QRect(l.X2, l.G, P, l.A), QStringLiteral("Select screen size")},
        {QRect(l.X2, l.Yf, P, l.B), QStringLiteral("Select font size")},
        {QRect(l.X2, l.Y2, P, l.L), QStringLiteral("Show overview screen on program startup")},
    }};

    // Panel rectangles are relative to the canvas; the origin lets SettingsPanels turn control
    // positions into window coordinates.
    const SettingsPanels::Metrics m{in.page.topLeft(), T, HH, in.stringWidth};
    const SettingsPanels::TensePanel tenses = SettingsPanels::LayOutTensePanel(
        l.panels[0].rect, m, {in.boxes[0], in.boxes[1], in.boxes[2], in.boxes[3]});
    l.separators = tenses.separators;
    // The tense names come first, then the size note and the font note are appended.
    l.texts = tenses.texts;
    for (int i = 0; i < 4; ++i) l.boxes[std::size_t(i)] = tenses.boxes[std::size_t(i)];

    const SettingsPanels::SizePanel sizes = SettingsPanels::LayOutSizePanel(
        l.panels[2].rect, m, in.radios,
        in.sizeNote.isEmpty() ? QStringLiteral("Or resize the screen as required") : in.sizeNote);
    l.radios = sizes.radios;
    l.texts.push_back(sizes.note);

    const SettingsPanels::FontPanel font = SettingsPanels::LayOutFontPanel(l.panels[3].rect, m, in.spinCanvas, in.spinner,
                                                                           in.heldSpinner);
    l.spinCanvas = font.spinCanvas;
    l.spinner = font.spinner;
    l.texts.push_back(font.note);

    // Vosotros and startup panels: one box each, centred below the band.
    l.boxes[4] = SettingsPanels::CentreBelowBand(l.panels[1].rect, m, in.boxes[4]);
    l.boxes[5] = SettingsPanels::CentreBelowBand(l.panels[4].rect, m, in.boxes[5]);
    return l;
}

} // namespace Overview
