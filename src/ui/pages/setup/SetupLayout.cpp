/*
 * Works out where the setup page's frames, texts and controls go, as a list of drawings and a list
 * of placements, without touching a control. LayOutSetupPage first has FrameAndStep1 fix the
 * panels' rectangles, which the later steps read, and then calls the steps that fill the panels
 * for the mode, all writing to one Builder. Drawings use the page's own coordinates, while
 * placements and testGroup also carry the page's left and top (cL, cT), so a value passed between
 * the two must have that offset added or taken off.
 */
#include "ui/pages/setup/SetupLayout.h"
#include "ui/pages/setup/SpinnerModel.h"

#include <QStringList>
#include <cmath>

namespace {

// Rounds to the nearest pixel, halves away from zero: 2.5 gives 3 and -2.5 gives -3.
int R(float v) { return int(std::lround(v)); }

struct Builder {
    const SetupLayoutInput& in;
    SetupLayout out;
    int cL = 0, cT = 0;

    void Box(int x, int y, int w, int h, const QString& title = QString())
    {
        SetupDraw d;
        d.kind = SetupDraw::Box;
        d.x = x;
        d.y = y;
        d.w = w;
        d.h = h;
        // The titled panels are marked filled; the frames inside them pass no title and are not.
        d.filled = !title.isEmpty();
        d.text = title;
        out.draws.push_back(d);
    }
    void Text(const QString& s, int x, int y)
    {
        SetupDraw d;
        d.kind = SetupDraw::Text;
        d.x = x;
        d.y = y;
        d.text = s;
        out.draws.push_back(d);
    }
    void Place(SetupCtl c, int i, int left, int top) { out.placements.push_back({c, i, left, top}); }
    // Reads back an earlier placement, page offset included. The control must have been placed
    // already, since Find gives null otherwise; this ties down the order of the Place calls.
    int Top(SetupCtl c, int i = 0) const { return out.Find(c, i)->top; }
    int Left(SetupCtl c, int i = 0) const { return out.Find(c, i)->left; }
    int SW(const QString& s) const { return in.stringWidth ? in.stringWidth(s) : 0; }
};

void FrameAndStep1(Builder& b)
{
    const SetupLayoutInput& in = b.in;
    SetupFrame& f = b.out.frame;
    f.W = in.page.width();
    f.H = in.page.height();
    f.th = in.th;
    // The two columns leave 30 pixels over, shared as three margins of 10. For W = 800, w1 is 405,
    // w2 365, x1 10 and x2 425, with 10 left at the right.
    f.w1 = R(float(f.W) / 2.0f + 5.0f);
    f.w2 = f.W - f.w1 - 30;
    const float m = float(f.W - f.w1 - f.w2) / 3.0f;
    f.x1 = R(m);
    f.x2 = R(float(f.x1 + f.w1) + m);

    // In each mode the two starting heights add up to 500; only the split between the rows
    // differs.
    switch (in.mode) {
    case SetupMode::VerbTests:
        f.h1 = 390;
        f.h2 = 110;
        break;
    case SetupMode::Crosswords:
        f.h1 = 350;
        f.h2 = 150;
        break;
    case SetupMode::LinkVerbs:
        f.h1 = 340;
        f.h2 = 160;
        break;
    case SetupMode::WordGames:
        f.h1 = 390;
        f.h2 = 110;
        break;
    }
    // Height beyond 520 goes three parts to the upper row and one to the lower. For H = 600, q is
    // 20, so 390 and 110 become 450 and 130. At 520 or less the starting heights stay. The cap on
    // q is reached at H = 1720, and height beyond that widens the margins.
    float q = float(f.H - f.h1 - f.h2 - 20) / 4.0f;
    if (q > 300.0f)
        q = 300.0f;
    if (q > 0.0f) {
        f.h1 = R(float(f.h1) + 3.0f * q);
        f.h2 = R(float(f.h2) + q);
    }
    const float v = float(f.H - f.h1 - f.h2) / 3.0f;
    f.y1 = R(v);
    f.y2 = R(float(f.y1 + f.h1) + v);

    b.Box(f.x1, f.y1, f.w1, f.h1, SetupTexts::Step1Title(in.mode));

    const int w14 = in.tense14.width();
    // Three equal spaces: before the check boxes, between them and the glosses, and after the
    // measured gloss text. The pronoun columns use xc and xg too.
    const float c = float(f.w1 - w14 - b.SW(QString::fromUtf8(SetupTexts::GlossMeasure))) / 3.0f;
    f.xc = R(float(f.x1) + c);
    f.xg = R(float(f.xc + w14) + c);
}

void TenseFrames(Builder& b)
{
    const SetupLayoutInput& in = b.in;
    const SetupFrame& f = b.out.frame;
    const bool cw = in.mode == SetupMode::Crosswords;
    const bool withInfinitive = cw || in.mode == SetupMode::WordGames;
    const auto& tg = in.tenseGroups;

    // Slot 0 is the infinitive, 1 to 4 are the tense groups, and 5 is the hint about more tenses,
    // dropped once all four groups are on.
    std::array<bool, 6> shown{};
    shown[0] = withInfinitive;
    for (int g = 0; g < 4; ++g)
        shown[std::size_t(g + 1)] = tg[std::size_t(g)];
    shown[5] = !(tg[0] && tg[1] && tg[2] && tg[3]);

    // For each slot: its least height, how many times s it grows by, and how many lines it counts
    // as when s is worked out. lineStart holds running line totals, so neighbouring entries differ
    // by a slot's line count: outside crosswords slot 2 has 9 - 4 = 5 lines. These arrays and the
    // glosses split at '>' must change together.
    const std::array<int, 6> base{22, 62, 98, 43, cw ? 22 : 119, 40};
    const std::array<int, 6> growth{2, 4, 6, 3, cw ? 2 : 7, 3};
    const std::array<int, 6> counted{2, 4, 6, 3, cw ? 1 : 7, 3};
    const std::array<int, 7> lineStart = cw ? std::array<int, 7>{0, 1, 4, 8, 10, 11, 13}
                                            : std::array<int, 7>{0, 1, 4, 9, 11, 17, 19};
    const std::array<QString, 6> gloss{
        QStringLiteral("to eat"),
        QStringLiteral("I eat>I ate (yesterday)>I used to eat"),
        cw ? QStringLiteral("I will eat>I would eat (if...)>eating>(have/had etc.) ... eaten")
           : QStringLiteral("I will eat>I would eat (if...)>eating>(have/had etc.) ... eaten>I have eaten"),
        QStringLiteral(".. that I may eat>.. that I might eat"),
        cw ? QStringLiteral("eat - let's eat")
           : QStringLiteral("I had eaten>I will have eaten>I would have eaten>.. that I may have eaten>"
                            ".. that I might have eaten>eat - let's eat"),
        QStringLiteral("For more tenses, click the Options>button at the top of the screen"),
    };

    int n = 0, U = 0, sum = 0;
    std::array<int, 6> height{};
    for (std::size_t k = 0; k < 6; ++k) {
        if (!shown[k])
            continue;
        ++n;
        U += counted[k];
        height[k] = base[k];
        sum += base[k];
    }
    const int hh = in.headHeight;
    // Two pixels for each gap are set aside first. Dividing by U + 1 leaves one s over for the
    // gaps, except that slot 4 in crosswords counts as 1 but grows by 2 and so takes it.
    float s = float(f.h1 - (hh + sum) - 2 * (n + 1)) / float(U + 1);
    if (s > 0.0f) {
        if (s > 8.0f)
            s = 8.0f;
        for (std::size_t k = 0; k < 6; ++k)
            if (shown[k])
                height[k] = R(float(base[k]) + float(growth[k]) * s);
    }
    int total = 0;
    for (int h : height)
        total += h;
    // What the frames did not take, including height beyond the cap on s, is spread evenly over
    // the n + 1 gaps.
    const float gap = float(f.h1 - (hh + total)) / float(n + 1);
    std::array<int, 6> top{};
    top[0] = R(float(f.y1 + hh) + gap);
    for (std::size_t k = 1; k < 6; ++k) {
        // A hidden slot has height 0 and adds no gap, so the next slot moves up into its place.
        top[k] = top[k - 1] + height[k - 1];
        if (shown[k - 1])
            top[k] = R(float(top[k]) + gap);
    }

    for (std::size_t k = 0; k < 6; ++k)
        if (shown[k])
            b.Box(f.x1 + 4, top[k], f.w1 - 8, height[k]);

    const int th = f.th;
    for (std::size_t k = 0; k < 6; ++k) {
        if (!shown[k])
            continue;
        const QStringList lines = gloss[k].split(QLatin1Char('>'));
        const int L = lineStart[k + 1] - lineStart[k];
        // The L lines and L + 1 equal spaces fill the frame. With height 62, th 14 and three
        // lines, s2 is 5: the check boxes stand 5, 24 and 43 below the frame's top and the
        // baselines 17, 36 and 55.
        const float s2 = float(height[k] - L * th) / float(L + 1);
        for (int line = 0; line < L; ++line) {
            const QString text = line < lines.size() ? lines[line] : QString();
            const int baseline = R(float(top[k] + (line + 1) * th) + float(line + 1) * s2 - 2.0f);
            if (k == 5) {
                b.Text(text, R(float(f.x1) + float(f.w1 - b.SW(text)) / 2.0f), baseline);
                continue;
            }
            // Outside crosswords the running line number gives the tense: slots 1 to 4 cover 0-2,
            // 3-7, 8-9 and 10-15, and the infinitive is 16. Crosswords leave out 7 and 10 to 14,
            // so slots 3 and 4 need numbers of their own; the general formula would give 7 for
            // slot 3's first line.
            int tense = 0;
            if (k == 0)
                tense = 16;
            else if (cw && k == 3)
                tense = 8 + line;
            else if (cw && k == 4)
                tense = 15;
            else
                tense = lineStart[k] - 1 + line;
            b.Place(SetupCtl::Tense, tense, b.cL + f.xc,
                    R(float(b.cT + top[k] + line * th) + float(line + 1) * s2));
            b.Text(text, f.xg, baseline);
        }
    }
}

void FirstVerbs(Builder& b)
{
    const SetupLayoutInput& in = b.in;
    const SetupFrame& f = b.out.frame;
    const int hh = in.headHeight;
    // Thirteen shares: two above the first control, nine between the ten, two below the last. With
    // 130 pixels free, gap is 10.
    const float gap = float(f.h1 - hh - 10 * in.linkVerbs[0].height()) / 13.0f;
    const int left = R(float(b.cL + f.x1) + float(f.w1 - in.linkVerbs[7].width()) / 2.0f);
    int top = R(float(b.cT + f.y1 + hh) + 2.0f * gap);
    b.Place(SetupCtl::LinkVerb, 0, left, top);
    for (int i = 1; i <= 9; ++i) {
        top = R(float(top + in.linkVerbs[std::size_t(i - 1)].height()) + gap);
        b.Place(SetupCtl::LinkVerb, i, left, top);
    }
}

void PronounsAndTestType(Builder& b)
{
    const SetupLayoutInput& in = b.in;
    const SetupFrame& f = b.out.frame;
    const int hh = in.headHeight;
    const int th = f.th;
    b.Box(f.x1, f.y2, f.w1, f.h2, QStringLiteral("Step 2 - Select the pronouns to be included in the test"));
    // Six shares: two above the three rows, one between neighbouring rows, two below. Pronouns k
    // and 3 + k stand on the same row.
    const float gap = float(f.h2 - 3 * th - hh) / 6.0f;
    for (int k = 0; k < 3; ++k) {
        const int top = R(float(b.cT + f.y2 + hh + k * th) + float(k + 2) * gap);
        b.Place(SetupCtl::Pronoun, k, b.cL + f.xc, top);
        b.Place(SetupCtl::Pronoun, 3 + k, b.cL + f.xg, top);
    }

    b.Box(f.x2, f.y2, f.w2, f.h2, QStringLiteral("Step 4 - Select the test type and start the test"));
    b.out.placesTestGroup = true;
    b.out.testGroup = QRect(b.cL + f.x2 + 2, b.cT + f.y2 + hh + 2, f.w2 - 4, f.h2 - hh - 4);
    // Four shares: above each radio button, above the start button and below it. The start
    // button's top is read from the second radio button, so the radio buttons must be placed
    // first.
    const float gap4 = float(f.h2 - 2 * th - in.start.height() - hh) / 4.0f;
    const int left = R(float(b.cL + f.x2) + float((f.w2 - 20) - b.SW(in.testCaption1)) / 2.0f);
    for (int i = 0; i < 2; ++i)
        b.Place(SetupCtl::TestRadio, i, left, R(float(b.cT + f.y2 + hh + i * th) + float(i + 1) * gap4 + 1.0f));
    b.Place(SetupCtl::Start, 0, R(float(b.cL + f.x2) + float(f.w2 - in.start.width()) / 2.0f),
            R(float(b.Top(SetupCtl::TestRadio, 1) + th) + gap4));
}

void GameChoice(Builder& b)
{
    const SetupLayoutInput& in = b.in;
    const SetupFrame& f = b.out.frame;
    const int hh = in.headHeight;
    const int th = f.th;
    b.Box(f.x1, f.y2, f.w1, f.h2, QStringLiteral("Step 2 - Select the game"));
    b.out.placesTestGroup = true;
    b.out.testGroup = QRect(b.cL + f.x1 + 2, b.cT + f.y2 + hh + 2, f.w1 - 4, f.h2 - hh - 4);
    const int w0 = in.testRadios[0].width();
    // The same three-space split as for the tenses, here around the radio buttons and the longest
    // note.
    const float q = float(f.w1 - w0 - b.SW(QString::fromUtf8(SetupTexts::LongestGameNote))) / 3.0f;
    const int xr = R(float(f.x1) + q);
    const int xd = R(float(xr + w0) + q);
    const float gap = float(f.h2 - 4 * th - hh) / 5.0f;
    const QStringList notes = QStringLiteral("(anagrams)>(move the definitions)>(replace coded letters)>(select letters to make words)")
                                  .split(QLatin1Char('>'));
    for (int i = 0; i < 4; ++i) {
        b.Place(SetupCtl::TestRadio, i, b.cL + xr, R(float(b.cT + f.y2 + hh + i * th) + float(i + 1) * gap - 1.0f));
        b.Text(notes[i], xd, R(float(f.y2 + hh + (i + 1) * th) + float(i + 1) * gap - 3.0f));
    }
    b.Box(f.x2, f.y2, f.w2, f.h2, QStringLiteral("Step 4 - Start the game"));
    b.Place(SetupCtl::Start, 0, R(float(b.cL + f.x2) + float(f.w2 - in.start.width()) / 2.0f),
            R(float(b.cT + f.y2 + hh) + float(f.h2 - in.start.height() - hh) / 2.0f));
}

void VerbTypesAndLists(Builder& b)
{
    const SetupLayoutInput& in = b.in;
    const SetupFrame& f = b.out.frame;
    const int hh = in.headHeight;
    const int th = f.th;
    const bool lv = in.mode == SetupMode::LinkVerbs;
    const auto& vt = in.verbTypes;
    // u is the unit of spacing. The usual column has 14 rows (12 verb types, 2 list buttons) and
    // the popup. Its spaces are 2u above and below the first button, 14u among the types, 2u above
    // and below the second button and 4u under the popup, 26 in all. Link verbs count 8 types with
    // 9u among them, hence 10 rows and 21 units.
    const float u = lv ? float(f.h1 - 10 * th - in.popup.height() - hh) / 21.0f
                       : float(f.h1 - 14 * th - in.popup.height() - hh) / 26.0f;
    b.Box(f.x2, f.y1, f.w2, f.h1,
          lv ? QStringLiteral("Step 3 - Selection for the 2nd (infinitive) verb")
             : QStringLiteral("Step 3 - Select the verb types to be included"));

    b.Place(SetupCtl::ListRadio, 0, b.cL + f.x2 + 10, R(float(b.cT + f.y1 + hh) + 2.0f * u));
    std::array<int, 12> top{};
    top[0] = R(float(b.Top(SetupCtl::ListRadio, 0) + in.listRadios[0].height()) + 2.0f * u);
    const int left = R(float(b.cL + f.x2) + float(f.w2 - vt[7].width()) / 2.0f);
    b.Place(SetupCtl::VerbType, 0, left, top[0]);
    for (int i = 1; i <= 11; ++i) {
        // The wider gaps before 3, 6 and 10 part the groups and leave room for the frame edges
        // drawn below.
        const int gap = (i == 3 || i == 6 || i == 10) ? R(2.0f * u) : R(u);
        top[std::size_t(i)] = top[std::size_t(i - 1)] + th + gap;
        // For link verbs row 10 goes right under row 5, where row 6 stands, and row 11 follows it.
        // Types 6 to 9 still get placements.
        if (lv && i == 10)
            top[10] = top[5] + th + R(2.0f * u);
        b.Place(SetupCtl::VerbType, i, left, top[std::size_t(i)]);
    }
    auto bottom = [&](int i) { return top[std::size_t(i)] + vt[std::size_t(i)].height(); };

    b.Place(SetupCtl::ListRadio, 1, b.cL + f.x2 + 10, R(float(bottom(11)) + 2.0f * u));
    const int popupTop = R(float(b.Top(SetupCtl::ListRadio, 1) + in.listRadios[1].height()) + 2.0f * u);
    b.Place(SetupCtl::Popup, 0, R(float(b.cL + f.x2) + float(f.w2 - in.popup.width()) / 2.0f), popupTop);

    // Halfway between the bottom of a and the top of c, with cT taken off because the result is
    // used for drawing.
    auto mid = [&](int a, int c) {
        return R(float(bottom(a)) + float(top[std::size_t(c)] - bottom(a)) / 2.0f - float(b.cT));
    };
    std::array<int, 5> sep{};
    sep[0] = R(float(f.y1 + hh + in.listRadios[0].height()) + 3.0f * u);
    sep[1] = mid(2, 3);
    sep[2] = mid(5, 6);
    sep[3] = lv ? mid(5, 10) : mid(9, 10);
    sep[4] = R(float(bottom(11)) + u - float(b.cT));
    // Each frame stops u / 4 short of its separators, leaving u / 2 between neighbours. For link
    // verbs sep[2] and sep[3] coincide, so the frame between them is skipped.
    for (int k = 0; k < 4; ++k) {
        if (lv && k == 2)
            continue;
        b.Box(f.x2 + 4, R(float(sep[std::size_t(k)]) + u / 4.0f), f.w2 - 8,
              R(float(sep[std::size_t(k + 1)] - sep[std::size_t(k)]) - u / 2.0f));
    }
    b.Box(f.x2 + 4, R(float(popupTop) - u - float(b.cT)), f.w2 - 8, R(float(in.popup.height()) + 3.0f * u));
}

// A spinner's arrows: at the right end of their canvas, centred in its
// height.
void PlaceArrows(Builder& b, int i, int canvasLeft, int canvasTop)
{
    const QSize sc = b.in.spinCanvas[std::size_t(i)];
    const QSize arrows = b.in.spinner[std::size_t(i)];
    // canvasLeft and canvasTop already carry the page offset, so it is not added again.
    b.Place(SetupCtl::Spinner, i, canvasLeft + sc.width() - arrows.width() - ArrowInset,
            canvasTop + R(float(sc.height() - arrows.height()) / 2.0f));
}

void Puzzles(Builder& b)
{
    const SetupLayoutInput& in = b.in;
    const SetupFrame& f = b.out.frame;
    const int hh = in.headHeight;
    const int th = f.th;
    const auto& vt = in.verbTypes;

    b.Box(f.x1, f.y2, f.w1, f.h2, QStringLiteral("Step 2 - Select the verb types to be included"));
    // Each half's frame is 6 pixels narrower than the half, which leaves 4 at the panel's edges
    // and 4 between the frames.
    const float half = float(f.w1) / 2.0f;
    b.Box(f.x1 + 4, f.y2 + hh + 4, R(half - 6.0f), f.h2 - hh - 8);
    b.Box(R(float(f.x1) + half + 2.0f), f.y2 + hh + 4, R(half - 6.0f), f.h2 - hh - 8);
    const float gl = float(f.h2 - hh - 8 - 3 * vt[3].height()) / 4.0f;
    for (int i = 3; i <= 5; ++i)
        b.Place(SetupCtl::VerbType, i, R(float(b.cL + f.x1) + (half - float(vt[4].width())) / 2.0f),
                R(float(b.cT + f.y2 + hh + 4 + (i - 3) * vt[3].height()) + float(i - 2) * gl));
    const float gr = float(f.h2 - hh - 8 - 4 * vt[7].height()) / 5.0f;
    for (int i = 6; i <= 9; ++i)
        b.Place(SetupCtl::VerbType, i, R(float(b.cL + f.x1) + half + (half - float(vt[7].width())) / 2.0f),
                R(float(b.cT + f.y2 + hh + 4 + (i - 6) * vt[7].height()) + float(i - 5) * gr));

    b.Box(f.x2, f.y1, f.w2, f.h1, QStringLiteral("Step 3 - Select the puzzle type"));
    const auto& xw = in.xwordRadios;
    // The 24 pixels are the spaces 4, 4 and 8 above the three frames, 4 below the last, and 4 that
    // the last frame gains. With 424 below the header, r is 100: the frames start at 4, 108 and
    // 216, and the last is 204 high.
    const float r = float(f.h1 - hh - 24) / 4.0f;
    // Centres the radio button in the panel's left half, but at least 10 from the edge. The
    // spinner canvas keeps the same distance from the right edge.
    int ind = R((float(f.w2) / 2.0f - float(xw[0].width())) / 2.0f);
    if (ind < 10)
        ind = 10;
    for (int i = 0; i < 2; ++i) {
        b.Box(f.x2 + 4, R(float(f.y1 + hh + 4 * (i + 1)) + float(i) * r), f.w2 - 8, R(r));
        const int top = R(float(b.cT + f.y1 + hh + 4 * (i + 1)) + float(i) * r + (r - float(xw[0].height())) / 2.0f);
        b.Place(SetupCtl::XWordRadio, i, b.cL + f.x2 + ind, top);
        // The spinner beside the radio button shares its centre line.
        const QSize sc = in.spinCanvas[std::size_t(i)];
        const int scLeft = b.cL + f.x2 + f.w2 - sc.width() - ind;
        const int scTop = top + R(float(xw[0].height() - sc.height()) / 2.0f);
        b.Place(SetupCtl::SpinCanvas, i, scLeft, scTop);
        PlaceArrows(b, i, scLeft, scTop);
    }
    const int ys = R(float(f.y1 + hh + 16) + 2.0f * r);
    const int hs = R(2.0f * r + 4.0f);
    b.Box(f.x2 + 4, ys, f.w2 - 8, hs);
    // Three equal spaces around two blocks, each a radio button with a line of text under it.
    const float sd = float(hs - 2 * xw[0].height() - 2 * th) / 3.0f;
    const int xLeft = b.Left(SetupCtl::XWordRadio, 0);
    const int top2 = R(float(b.cT + ys) + sd);
    b.Place(SetupCtl::XWordRadio, 2, xLeft, top2);
    // Left and top2 carry the page offset, so cL and cT come off again for the drawn text.
    b.Text(QStringLiteral("(Forward directions only)"), xLeft + 28 - b.cL, top2 + xw[2].height() + th - b.cT);
    const int top3 = R(float(top2 + xw[2].height() + th) + sd);
    b.Place(SetupCtl::XWordRadio, 3, xLeft, top3);
    b.Text(QStringLiteral("(Words in all directions)"), xLeft + 28 - b.cL, top3 + xw[3].height() + th - b.cT);
    const QSize sc2 = in.spinCanvas[2];
    // Lines up with the first spinner canvas, which must therefore be placed before, and is
    // centred in the height of the frame the two radio buttons share.
    const int sc2Left = b.Left(SetupCtl::SpinCanvas, 0);
    const int sc2Top = R(float(b.cT + ys) + float(hs) / 2.0f - float(sc2.height()) / 2.0f);
    b.Place(SetupCtl::SpinCanvas, 2, sc2Left, sc2Top);
    PlaceArrows(b, 2, sc2Left, sc2Top);

    b.Box(f.x2, f.y2, f.w2, f.h2, QStringLiteral("Step 4 - Start the puzzle"));
    b.Place(SetupCtl::Start, 0, R(float(b.cL + f.x2) + float(f.w2 - in.start.width()) / 2.0f),
            R(float(b.cT + f.y2 + hh) + float(f.h2 - in.start.height() - hh) / 2.0f));
}

} // namespace

const SetupPlacement* SetupLayout::Find(SetupCtl ctl, int index) const
{
    // Searched from the end, so the latest placement wins if a control was placed twice. The
    // pointer leads into placements and does not survive a later Place that makes the vector grow.
    for (auto it = placements.rbegin(); it != placements.rend(); ++it)
        if (it->ctl == ctl && it->index == index)
            return &*it;
    return nullptr;
}

QString SetupTexts::Step1Title(SetupMode mode)
{
    switch (mode) {
    case SetupMode::VerbTests: return QStringLiteral("Step 1 - Select the tenses to be included in the test");
    case SetupMode::LinkVerbs: return QStringLiteral("Step 1 - Select first (conjugated) verbs to include");
    case SetupMode::Crosswords: return QStringLiteral("Step 1 - Select the tenses to be included in the puzzle");
    case SetupMode::WordGames: return QStringLiteral("Step 1 - Select the tenses to be included in the game");
    }
    return QString();
}

SetupLayout LayOutSetupPage(const SetupLayoutInput& in)
{
    // The Builder only refers to in, which must outlive it; cL and cT take the page's left and
    // top.
    Builder b{in, {}, in.page.left(), in.page.top()};
    FrameAndStep1(b);
    if (in.mode == SetupMode::LinkVerbs)
        FirstVerbs(b);
    else
        TenseFrames(b);
    if (in.mode == SetupMode::VerbTests || in.mode == SetupMode::LinkVerbs)
        PronounsAndTestType(b);
    else if (in.mode == SetupMode::WordGames)
        GameChoice(b);
    // Puzzles fills Steps 2 to 4 by itself; the other modes had Steps 2 and 4 filled above and
    // lack only Step 3.
    if (in.mode == SetupMode::Crosswords)
        Puzzles(b);
    else
        VerbTypesAndLists(b);
    // A member is not moved out by a plain return, so std::move spares a copy of the lists.
    return std::move(b.out);
}
