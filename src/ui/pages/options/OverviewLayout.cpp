#include "ui/pages/options/OverviewLayout.h"

#include <algorithm>

namespace Overview {

namespace {

// The program's conversion of a fraction to a whole pixel: truncation.
int I(double v) { return static_cast<int>(v); }

const QString kMargin = QStringLiteral("xxxxxx");

} // namespace

const std::vector<TextLine>& Lines()
{
    static const std::vector<TextLine> lines = {
        {1, QStringLiteral("Quorel Spanish allows you to practice conjugating Spanish verbs.")},
        {3, QStringLiteral("There are 5 main areas of the program :")},
        {4, QStringLiteral("       Verb tests   - You translate the English text into Spanish with the correct verb "
                           "ending.")},
        {5, QStringLiteral("       Linked verbs   - Allows you to create partial sentences using a simple conjugated "
                           "verb followed by the infinitive.")},
        {6, QStringLiteral("       Conjugation   - Shows the verbs fully conjugated in all tenses in your selected "
                           "level of learning.")},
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
    return size;
}

Step0Layout LayOutStep0(int W, int H, int C, int mainFont, const WidthAt& width, const HeightAt& height)
{
    Step0Layout l;
    l.size = FitTextSize(mainFont, W, width);
    l.th = height(l.size);
    l.gap = std::min(10, I((H - SlotCount * l.th - C - 20) / double(SlotCount)));
    l.top = I((H - SlotCount * l.th - SlotCount * l.gap - C - 10) / 2.0);
    l.pitch = l.th + l.gap;
    l.widest = Widest(l.size, width, false);
    l.left = I((W - l.widest) / 2.0);
    for (const TextLine& t : Lines()) l.lines.push_back({l.left, t.slot * l.pitch + l.top, t.text});
    return l;
}

const std::array<std::vector<QString>, 4>& GroupTenses()
{
    static const std::array<std::vector<QString>, 4> names = {{
        {QStringLiteral("Present"), QStringLiteral("Preterite"), QStringLiteral("Imperfect")},
        {QStringLiteral("Future"), QStringLiteral("Conditional"), QStringLiteral("Present participle"),
         QStringLiteral("Past participle"), QStringLiteral("Present perfect")},
        {QStringLiteral("Present subjunctive"), QStringLiteral("Past subjunctive")},
        {QStringLiteral("Past perfect"), QStringLiteral("Future perfect"), QStringLiteral("Conditional perfect"),
         QStringLiteral("Present perfect subjunctive"), QStringLiteral("Pluperfect subjunctive"),
         QStringLiteral("Imperative")},
    }};
    return names;
}

const std::array<std::vector<int>, 4>& GroupTenseCodes()
{
    static const std::array<std::vector<int>, 4> codes = {{
        {0, 1, 2},
        {3, 4, 5, 6, 7},
        {8, 9},
        {10, 11, 12, 13, 14, 15},
    }};
    return codes;
}

QSize PresetSize(int index)
{
    switch (index) {
    case 0: return {800, 578};
    case 1: return {900, 628};
    default: return {1000, 678};
    }
}

QPoint ContinuePosition(const QRect& page, QSize button, int topOffset)
{
    return {I(page.left() + (page.width() - button.width()) / 2.0),
            page.top() + page.height() - button.height() - topOffset - 10};
}

Step1Layout LayOutStep1(const Step1Input& in)
{
    Step1Layout l;
    const int W = in.page.width();
    const int H = in.page.height();
    const int cL = in.page.left();
    const int cT = in.page.top();
    const int T = in.th;
    const int HH = in.headHeight;
    const int C = in.continueButton.height();

    // Two columns of panels; spare height goes four fifths to the upper row
    // and one fifth to the lower once the row gaps have their 10 pixels.
    l.e = I((H - 330 - 80 - 40 - C) / 5.0);
    l.U = l.e > 0 ? 330 + 4 * l.e : 330;
    l.L = l.e > 0 ? 80 + l.e : 80;
    l.G = I((H - l.U - l.L - C) / 4.0);
    l.A = I((l.U - l.G) * 2 / 3.0);
    l.B = l.U - l.A - l.G;
    l.d = std::clamp(I((W - 2 * 350 - 40) / 2.0), 0, 200);
    l.P = 350 + l.d;
    l.M = I((W - 2 * l.P) / 3.0);
    l.X1 = l.M;
    l.X2 = l.M + l.P + l.M;
    l.Y2 = l.U + 2 * l.G;
    l.Yf = l.G + l.A + l.G;

    const int P = l.P;
    l.panels = {{
        {QRect(l.X1, l.G, P, l.U), QStringLiteral("Select the tenses to be included in the program")},
        {QRect(l.X1, l.Y2, P, l.L), QStringLiteral("Click to exclude vosotros/as throughout")},
        {QRect(l.X2, l.G, P, l.A), QStringLiteral("Select screen size")},
        {QRect(l.X2, l.Yf, P, l.B), QStringLiteral("Select font size")},
        {QRect(l.X2, l.Y2, P, l.L), QStringLiteral("Show overview screen on program startup")},
    }};

    // Tense panel: four bands, one per group, the box centred in its band and
    // the group's tenses listed beside it.
    const float s = float((l.U - HH - 16.0 * T) / 28.0);
    const int k = I((P - in.boxes[2].width() - in.stringWidth(QStringLiteral("Present perfect subjunctive"))) / 3.0);
    const int tenseX = l.X1 + k + in.boxes[2].width() + k;
    int Q = l.G + HH;
    for (int grp = 0; grp < 4; ++grp) {
        const std::vector<QString>& names = GroupTenses()[std::size_t(grp)];
        const int n = int(names.size());
        const int R = I(Q + n * T + (n + 3) * double(s));
        // Both ends are drawn: the line stops on the panel's right frame.
        if (grp < 3) l.separators.push_back(QLine(l.X1, R, l.X1 + P - 1, R));
        const QSize box = in.boxes[std::size_t(grp)];
        l.boxes[std::size_t(grp)] = QPoint(cL + l.X1 + k, I(cT + Q + (R - Q - box.height()) / 2.0));
        for (int j = 1; j <= n; ++j)
            l.texts.push_back({tenseX, I(Q + (j + 1) * double(s) + j * T), names[std::size_t(j - 1)]});
        Q = R;
    }

    // Screen-size panel: the three presets in one column, centred by the
    // first one's width, and a note below.
    const float s2 = float((l.A - HH - 4.0 * in.radios[0].height()) / 8.0);
    const int radioLeft = I(cL + l.X2 + (P - in.radios[0].width()) / 2.0);
    int top = I(cT + l.G + HH + 2 * double(s2));
    l.radios[0] = QPoint(radioLeft, top);
    for (int i = 1; i < 3; ++i) {
        top = I(top + in.radios[std::size_t(i - 1)].height() + double(s2));
        l.radios[std::size_t(i)] = QPoint(radioLeft, top);
    }
    const QString sizeNote = QStringLiteral("Or resize the screen as required");
    l.texts.push_back({I(l.X2 + (P - in.stringWidth(sizeNote)) / 2.0),
                       I(top + in.radios[2].height() + 3 * double(s2) - cT), sizeNote});

    // Font-size panel: the spinner box and a note below it.
    const float s3 = float((l.B - HH - in.spinCanvas.height()) / 3.0);
    l.spinCanvas = QPoint(
        I(cL + l.X2 + (P - in.spinner.width() - in.stringWidth(QStringLiteral(" Font Size   22"))) / 2.0),
        I(cT + l.Yf + HH + double(s3)));
    l.spinner = QPoint(l.spinCanvas.x() + in.spinCanvas.width() - in.spinner.width() - 3, l.spinCanvas.y() + 4);
    const QString fontNote = QStringLiteral("More font sizes available for larger window sizes");
    l.texts.push_back({I(l.X2 + (P - in.stringWidth(fontNote)) / 2.0),
                       I(l.spinCanvas.y() + in.spinCanvas.height() + double(s3) - cT), fontNote});

    // Vosotros and startup panels: one box each, centred below the band.
    for (int i : {4, 5}) {
        const QSize box = in.boxes[std::size_t(i)];
        const int x = i == 4 ? l.X1 : l.X2;
        l.boxes[std::size_t(i)] = QPoint(I(cL + x + (P - box.width()) / 2.0),
                                         I(cT + l.Y2 + HH + (l.L - HH - box.height()) / 2.0));
    }
    return l;
}

} // namespace Overview
