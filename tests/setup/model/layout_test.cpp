// Placement arithmetic of the setup page, with a fixed fake font: every
// character 7 pixels wide, text height 17, title bands 22 high.
#include "ui/pages/setup/SetupLayout.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr int Th = 17;
constexpr int Head = 22;
int Width(const QString& s) { return 7 * int(s.size()); }
// A caption is 19 high, 2 more than a text line. Expected sums use 19 where they count whole
// captions and 17 where they count text lines: ten first verbs take 190, three pronoun rows 51. A
// text of 20 characters gives 160 x 19.
QSize Caption(const QString& s) { return QSize(Width(s) + 20, Th + 2); }

// Supplies fixed measurements by hand, so the arithmetic runs without a widget. The page starts at
// y = 60: placements include that offset, while frames and draws count from the page's own top.
// Tests therefore add 60 to f.y2, or subtract it from TopOf, before comparing the two.
SetupLayoutInput Input(SetupMode mode, int width, int height, std::array<bool, 4> groups = {true, true, true, true})
{
    SetupLayoutInput in;
    in.mode = mode;
    in.page = QRect(0, 60, width, height);
    in.th = Th;
    in.headHeight = Head;
    in.tenseGroups = groups;
    in.stringWidth = Width;
    in.tense14 = Caption(" Pluperfect subjunctive");
    const char* lv[10] = {" necesitar", " querer", " ir a", " poder", " gustar", " tener que", " deber",
                          " empezar a", " preferir", " tratar de"};
    for (int i = 0; i < 10; ++i)
        in.linkVerbs[std::size_t(i)] = Caption(lv[i]);
    const char* vt[12] = {" AR verbs", " ER verbs", " IR verbs", " Common verbs", " Less common verbs",
                          " Uncommon verbs", " Regular verbs", " Stem changing verbs", " Rule changing verbs",
                          " Irregular verbs", " Normal verbs", " Reflexive verbs"};
    for (int i = 0; i < 12; ++i)
        in.verbTypes[std::size_t(i)] = Caption(vt[i]);
    in.listRadios = {Caption(" Select verb groups"), Caption(" Select from custom lists")};
    // Needs listRadios filled first. The first radio's 19 characters make it 153 wide, so the
    // popup is 306 x 23.
    in.popup = QSize(2 * in.listRadios[0].width(), Th + 6);
    if (mode == SetupMode::WordGames)
        in.testRadios = {Caption(" Scrambled words"), Caption(" Match words"), Caption(" Code words"),
                         Caption(" Select letters")};
    else
        in.testRadios = {Caption(" Fill in verb endings"), Caption(" Translate English to Spanish"),
                         Caption(" Code words"), Caption(" Select letters")};
    in.testCaption1 = mode == SetupMode::WordGames ? " Match words" : " Translate English to Spanish";
    in.xwordRadios = {Caption("Free format crossword"), Caption("Standard crossword"),
                      Caption("Word Search puzzle"), Caption("Word Search puzzle")};
    for (int i = 0; i < 3; ++i) {
        in.spinner[std::size_t(i)] = QSize(15, 23);
        in.spinCanvas[std::size_t(i)] = QSize(15 + Width("  Grid Size  19 x 19 "), 30);
    }
    const QString start = mode == SetupMode::Crosswords ? "Start the crossword"
        : mode == SetupMode::WordGames                  ? "Start the game"
                                                        : "Start the test";
    in.start = QSize(Width(start) + 68, Th + 6);
    return in;
}

// Picks the unfilled frames whose left edge is x, in the order they were drawn. Callers index the
// result from top to bottom, so they rely on the layout drawing a column's frames in that order.
std::vector<SetupDraw> Boxes(const SetupLayout& l, int x)
{
    std::vector<SetupDraw> out;
    for (const SetupDraw& d : l.draws)
        if (d.kind == SetupDraw::Box && d.x == x && !d.filled)
            out.push_back(d);
    return out;
}

// Returns the first exact match, or null when the text isn't drawn. The pointer refers into
// l.draws, so the layout must outlive it.
const SetupDraw* TextDraw(const SetupLayout& l, const QString& text)
{
    for (const SetupDraw& d : l.draws)
        if (d.kind == SetupDraw::Text && d.text == text)
            return &d;
    return nullptr;
}

// Uses EXPECT because a Google Test ASSERT can't stand in a function that returns a value. A
// missing placement is recorded as a failure and -1 is returned, which avoids following the null
// pointer.
int TopOf(const SetupLayout& l, SetupCtl c, int i = 0)
{
    const SetupPlacement* p = l.Find(c, i);
    EXPECT_NE(p, nullptr);
    return p ? p->top : -1;
}
int LeftOf(const SetupLayout& l, SetupCtl c, int i = 0)
{
    const SetupPlacement* p = l.Find(c, i);
    EXPECT_NE(p, nullptr);
    return p ? p->left : -1;
}

} // namespace

TEST(SetupLayoutFrame, SmallestWindowEveryMode)
{
    struct Case {
        SetupMode mode;
        int h1, h2;
    };
    // Each pair adds up to 500, which leaves 18 of the 518 pixels: three margins of 6. For verb
    // tests y2 is then 6 + 390 + 6 = 402.
    const Case cases[] = {{SetupMode::VerbTests, 390, 110}, {SetupMode::LinkVerbs, 340, 160}, {SetupMode::Crosswords, 350, 150}, {SetupMode::WordGames, 390, 110}};
    for (const Case& c : cases) {
        const SetupFrame f = LayOutSetupPage(Input(c.mode, 800, 518)).frame;
        EXPECT_EQ(f.w1, 405);
        EXPECT_EQ(f.w2, 365);
        EXPECT_EQ(f.x1, 10);
        EXPECT_EQ(f.x2, 425);
        EXPECT_EQ(f.h1, c.h1);
        EXPECT_EQ(f.h2, c.h2);
        EXPECT_EQ(f.y1, 6);
        EXPECT_EQ(f.y2, 6 + c.h1 + 6);
    }
}

TEST(SetupLayoutFrame, GrowsWithTheWindowUpToItsLimit)
{
    // q = (700 - 520) / 4 = 45, so h1 = 390 + 3 * 45 = 525 and h2 = 110 + 45 = 155. The 20 pixels
    // left make margins of 6.67, rounded to 7, and the rounded value is used again: y2 = 7 + 525 +
    // 7 = 539.
    const SetupFrame f700 = LayOutSetupPage(Input(SetupMode::VerbTests, 800, 700)).frame;
    EXPECT_EQ(f700.h1, 525);
    EXPECT_EQ(f700.h2, 155);
    EXPECT_EQ(f700.y1, 7);
    EXPECT_EQ(f700.y2, 539);

    // q stops at 300: h1 grows by 900 at most, h2 by 300; the rest goes
    // into the three margins.
    const SetupFrame tall = LayOutSetupPage(Input(SetupMode::VerbTests, 800, 3000)).frame;
    EXPECT_EQ(tall.h1, 1290);
    EXPECT_EQ(tall.h2, 410);
    // (3000 - 1290 - 410) / 3 = 433.3, rounded to 433; y2 = 433 + 1290 + 433 = 2156.
    EXPECT_EQ(tall.y1, 433);
    EXPECT_EQ(tall.y2, 2156);

    // An odd width: the columns still leave 10 on both sides and between.
    const SetupFrame odd = LayOutSetupPage(Input(SetupMode::Crosswords, 1001, 618)).frame;
    EXPECT_EQ(odd.x1, 10);
    EXPECT_EQ(odd.x2, odd.x1 + odd.w1 + 10);
    EXPECT_EQ(odd.x2 + odd.w2 + 10, 1001);
}

TEST(SetupLayoutTenses, WorkedFiguresOfTheVerbTestPage)
{
    const SetupLayout l = LayOutSetupPage(Input(SetupMode::VerbTests, 800, 518));
    EXPECT_EQ(l.frame.xc, 24);
    EXPECT_EQ(l.frame.xg, 219);
    // Four frames grow by s = 36 / 21 per unit, 2.4 apart.
    const auto frames = Boxes(l, 14);
    ASSERT_EQ(frames.size(), 4u);
    // A height is a base plus some units of s = 1.71: 62 + 4s = 68.9, 98 + 6s = 108.3, 43 + 3s =
    // 48.1 and 119 + 7s = 131.
    const int tops[4] = {30, 101, 211, 261};
    const int heights[4] = {69, 108, 48, 131};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(frames[std::size_t(k)].y, tops[k]) << k;
        EXPECT_EQ(frames[std::size_t(k)].h, heights[k]) << k;
        EXPECT_EQ(frames[std::size_t(k)].w, 405 - 8);
    }
    // The first frame is 69 high and holds three rows of 17, leaving four gaps of 4.5. Row 0
    // starts at 60 + 30 + 4.5 = 94.5, rounded to 95; the next two follow in steps of 21.5, at 116
    // and at 137.5, rounded to 138.
    EXPECT_EQ(TopOf(l, SetupCtl::Tense, 0), 95);
    EXPECT_EQ(TopOf(l, SetupCtl::Tense, 1), 116);
    EXPECT_EQ(TopOf(l, SetupCtl::Tense, 2), 138);
    EXPECT_EQ(LeftOf(l, SetupCtl::Tense, 2), 24);
    const SetupDraw* ate = TextDraw(l, "I ate (yesterday)");
    ASSERT_NE(ate, nullptr);
    EXPECT_EQ(ate->x, 219);
    EXPECT_EQ(ate->y, 71); // round(30 + 2*17 + 2*4.5 - 2)
    // The infinitive box is never placed in verb tests.
    EXPECT_EQ(l.Find(SetupCtl::Tense, 16), nullptr);
    EXPECT_EQ(TextDraw(l, "For more tenses, click the Options"), nullptr);
}

TEST(SetupLayoutTenses, FramesByModeAndGroups)
{
    struct Case {
        SetupMode mode;
        std::array<bool, 4> groups;
        std::vector<int> placed; // tense boxes placed
        bool note;
    };
    const bool T = true, F = false;
    // The first flag governs boxes 0 to 2. Crosswords leave out 7 and 10 to 14 even with all four
    // groups on, and keep box 16 when the first and third groups are off. The note is expected in
    // the cases where a group is off.
    const Case cases[] = {
        {SetupMode::VerbTests, {T, T, T, T}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, false},
        {SetupMode::WordGames, {T, T, T, T}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, false},
        {SetupMode::Crosswords, {T, T, T, T}, {0, 1, 2, 3, 4, 5, 6, 8, 9, 15, 16}, false},
        {SetupMode::Crosswords, {F, T, F, T}, {3, 4, 5, 6, 15, 16}, true},
        {SetupMode::VerbTests, {T, F, F, F}, {0, 1, 2}, true},
        {SetupMode::LinkVerbs, {T, T, T, T}, {}, false},
    };
    for (const Case& c : cases) {
        const SetupLayout l = LayOutSetupPage(Input(c.mode, 800, 518, c.groups));
        std::vector<int> placed;
        for (const SetupPlacement& p : l.placements)
            if (p.ctl == SetupCtl::Tense)
                placed.push_back(p.index);
        std::sort(placed.begin(), placed.end());
        EXPECT_EQ(placed, c.placed) << int(c.mode);
        const SetupDraw* note = TextDraw(l, "For more tenses, click the Options");
        EXPECT_EQ(note != nullptr, c.note) << int(c.mode);
        // The 34 characters are 238 wide, so x = 10 + (405 - 238) / 2 = 93.5, rounded to 94.
        if (note) {
            // Centred in Step 1.
            EXPECT_EQ(note->x, int(std::lround(10 + (405 - Width("For more tenses, click the Options")) / 2.0)));
            EXPECT_NE(TextDraw(l, "button at the top of the screen"), nullptr);
        }
    }
    // Crosswords: the imperative alone, with its one gloss.
    const SetupLayout cw = LayOutSetupPage(Input(SetupMode::Crosswords, 800, 518));
    EXPECT_NE(TextDraw(cw, "eat - let's eat"), nullptr);
    EXPECT_EQ(TextDraw(cw, "I had eaten"), nullptr);
    EXPECT_EQ(TextDraw(cw, "I have eaten"), nullptr);
}

TEST(SetupLayoutTenses, FramesGrowAtMostEightPixelsPerUnit)
{
    const SetupLayout l = LayOutSetupPage(Input(SetupMode::WordGames, 800, 3000));
    const auto frames = Boxes(l, 14);
    ASSERT_EQ(frames.size(), 5u);
    // The left number is a frame's base height, the right one 8 pixels for each of its 2, 4, 6, 3
    // or 7 units. Together the frames take 520 of the 1290 - 22 = 1268 pixels below the band, so
    // 748 remain for the gaps.
    const int heights[5] = {22 + 16, 62 + 32, 98 + 48, 43 + 24, 119 + 56};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(frames[std::size_t(k)].h, heights[k]) << k;
    // The surplus goes into equal gaps.
    const int gap0 = frames[1].y - (frames[0].y + frames[0].h);
    for (int k = 1; k < 4; ++k)
        EXPECT_NEAR(frames[std::size_t(k + 1)].y - (frames[std::size_t(k)].y + frames[std::size_t(k)].h), gap0, 1);
}

TEST(SetupLayoutSteps, TitlesOfEveryMode)
{
    struct Case {
        SetupMode mode;
        std::vector<QString> titles;
    };
    const Case cases[] = {
        {SetupMode::VerbTests,
         {"Step 1 - Select the tenses to be included in the test",
          "Step 2 - Select the pronouns to be included in the test",
          "Step 3 - Select the verb types to be included", "Step 4 - Select the test type and start the test"}},
        {SetupMode::LinkVerbs,
         {"Step 1 - Select first (conjugated) verbs to include",
          "Step 2 - Select the pronouns to be included in the test",
          "Step 3 - Selection for the 2nd (infinitive) verb", "Step 4 - Select the test type and start the test"}},
        {SetupMode::Crosswords,
         {"Step 1 - Select the tenses to be included in the puzzle", "Step 2 - Select the verb types to be included",
          "Step 3 - Select the puzzle type", "Step 4 - Start the puzzle"}},
        {SetupMode::WordGames,
         {"Step 1 - Select the tenses to be included in the game", "Step 2 - Select the game",
          "Step 3 - Select the verb types to be included", "Step 4 - Start the game"}},
    };
    for (const Case& c : cases) {
        const SetupLayout l = LayOutSetupPage(Input(c.mode, 800, 518));
        std::vector<QString> titles;
        for (const SetupDraw& d : l.draws)
            if (d.kind == SetupDraw::Box && !d.text.isEmpty())
                titles.push_back(d.text);
        // Titles begin with their step number, so sorting puts them in step order whatever the
        // drawing order. Comparing whole vectors also catches a missing or extra titled box.
        std::sort(titles.begin(), titles.end());
        EXPECT_EQ(titles, c.titles) << int(c.mode);
    }
}

TEST(SetupLayoutSteps, FirstVerbColumn)
{
    const SetupLayout l = LayOutSetupPage(Input(SetupMode::LinkVerbs, 800, 518));
    // gap = (340 - 22 - 190) / 13
    const float gap = (340.0f - 22 - 190) / 13.0f;
    // The gap is 128 / 13 = 9.85: ten captions of 19 have nine gaps between them and two at each
    // end. The first top is 60 + 6 + 22 + 19.7 = 107.7, rounded to 108.
    EXPECT_EQ(TopOf(l, SetupCtl::LinkVerb, 0), int(std::lround(60 + 6 + 22 + 2 * gap)));
    // The widest caption has 10 characters and is 90 wide, so the shared left edge is 10 + 157.5 =
    // 167.5, rounded to 168.
    const int left = int(std::lround(10 + (405 - Width(" empezar a") - 20) / 2.0));
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(LeftOf(l, SetupCtl::LinkVerb, i), left);
    for (int i = 1; i < 10; ++i) {
        // The exact step is 28.85, and 0.51 lets it come out as 29 but not 28. That holds when a
        // top is worked out from the rounded top above it; rounding each top from the exact sum
        // would give a step of 28 at the third box.
        const int step = TopOf(l, SetupCtl::LinkVerb, i) - TopOf(l, SetupCtl::LinkVerb, i - 1);
        EXPECT_NEAR(step, 19 + gap, 0.51);
    }
}

TEST(SetupLayoutSteps, PronounsAndTestRadios)
{
    const SetupLayout l = LayOutSetupPage(Input(SetupMode::VerbTests, 800, 700));
    const SetupFrame& f = l.frame;
    // Pronouns run down two columns, 0 to 2 on the left and 3 to 5 on the right, with k and 3 + k
    // sharing a row.
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(LeftOf(l, SetupCtl::Pronoun, k), f.xc);
        EXPECT_EQ(LeftOf(l, SetupCtl::Pronoun, 3 + k), f.xg);
        EXPECT_EQ(TopOf(l, SetupCtl::Pronoun, k), TopOf(l, SetupCtl::Pronoun, 3 + k));
    }
    // gap = (155 - 51 - 22) / 6
    EXPECT_EQ(TopOf(l, SetupCtl::Pronoun, 0), int(std::lround(60 + 539 + 22 + 2 * (82.0f / 6))));
    EXPECT_EQ(LeftOf(l, SetupCtl::TestRadio, 0), LeftOf(l, SetupCtl::TestRadio, 1));
    // Radio 1 stands centred in Step 4.
    const int w1 = Width(" Translate English to Spanish") + 20;
    EXPECT_NEAR(LeftOf(l, SetupCtl::TestRadio, 1) + w1 / 2.0, f.x2 + f.w2 / 2.0, 1.0);
    EXPECT_TRUE(l.placesTestGroup);
    EXPECT_EQ(l.testGroup, QRect(f.x2 + 2, 60 + f.y2 + 22 + 2, f.w2 - 4, f.h2 - 22 - 4));
    // Two radios of 17 and a button of 23 share the box with four equal gaps of 76 / 4 = 19. Start
    // is measured from the placed top of radio 1, so that top's rounding carries over.
    const float gap = (155.0f - 34 - 23 - 22) / 4;
    EXPECT_EQ(TopOf(l, SetupCtl::Start), int(std::lround(TopOf(l, SetupCtl::TestRadio, 1) + 17 + gap)));
    EXPECT_EQ(l.Find(SetupCtl::TestRadio, 2), nullptr);
}

TEST(SetupLayoutSteps, GameChoice)
{
    const SetupLayout l = LayOutSetupPage(Input(SetupMode::WordGames, 800, 518));
    const SetupFrame& f = l.frame;
    const SetupDraw* first = TextDraw(l, "(anagrams)");
    ASSERT_NE(first, nullptr);
    for (const char* s : {"(move the definitions)", "(replace coded letters)", "(select letters to make words)"}) {
        const SetupDraw* d = TextDraw(l, s);
        ASSERT_NE(d, nullptr) << s;
        EXPECT_EQ(d->x, first->x) << s;
    }
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(LeftOf(l, SetupCtl::TestRadio, i), LeftOf(l, SetupCtl::TestRadio, 0));
    // In word games the choice of game is Step 2 at the bottom left, so the group takes its place
    // from x1 and w1.
    EXPECT_EQ(l.testGroup, QRect(f.x1 + 2, 60 + f.y2 + 22 + 2, f.w1 - 4, f.h2 - 26));
    // Start centred in Step 4 below its band.
    EXPECT_EQ(TopOf(l, SetupCtl::Start), int(std::lround(60 + f.y2 + 22 + (110 - 23 - 22) / 2.0)));
}

TEST(SetupLayoutVerbTypes, RowsFramesAndCustomList)
{
    for (SetupMode m : {SetupMode::VerbTests, SetupMode::WordGames, SetupMode::LinkVerbs}) {
        const bool lv = m == SetupMode::LinkVerbs;
        const SetupLayout l = LayOutSetupPage(Input(m, 800, 700));
        const SetupFrame& f = l.frame;
        // u is the unit gap. The rows of 17 are twelve verb boxes and two list radios, or eight
        // boxes and two radios in linked verbs; 23 is the popup and 22 the band. In verb tests u =
        // (525 - 238 - 23 - 22) / 26 = 9.31.
        const float u = lv ? (f.h1 - 10 * 17 - 23 - 22) / 21.0f : (f.h1 - 14 * 17 - 23 - 22) / 26.0f;
        const int left = TopOf(l, SetupCtl::VerbType, 0) >= 0 ? LeftOf(l, SetupCtl::VerbType, 0) : 0;
        EXPECT_EQ(left, int(std::lround(f.x2 + (f.w2 - Width(" Stem changing verbs") - 20) / 2.0)));
        for (int i = 1; i <= 11; ++i) {
            EXPECT_EQ(LeftOf(l, SetupCtl::VerbType, i), left);
            // A new group starts two units down: with u = 9.31 the step is 17 + round(18.6) = 36
            // instead of 17 + 9 = 26.
            const bool groupStart = i == 3 || i == 6 || i == 10;
            // In linked verbs box 10 is measured from box 5, as box 6 is, so both stand on the
            // same row. Boxes 6 to 9 still need placements in that mode, although it has one frame
            // fewer.
            const int above = lv && i == 10 ? 5 : i - 1;
            EXPECT_EQ(TopOf(l, SetupCtl::VerbType, i) - TopOf(l, SetupCtl::VerbType, above),
                      17 + int(std::lround(groupStart ? 2 * u : u)))
                << int(m) << " box " << i;
        }
        // Group frames (three in linked verbs) and the custom-list frame.
        const auto frames = Boxes(l, f.x2 + 4);
        ASSERT_EQ(frames.size(), lv ? 4u : 5u);
        // The last frame surrounds the custom list, so the loop stops after the pairs of group
        // frames.
        for (std::size_t k = 0; k + 2 < frames.size(); ++k)
            EXPECT_NEAR(frames[k + 1].y - (frames[k].y + frames[k].h), u / 2, 1.0);
        const SetupDraw& list = frames.back();
        const int popupTop = TopOf(l, SetupCtl::Popup) - 60;
        // The frame leaves one u above the popup and two below: with u = 9.31 its height is 23 +
        // 27.9 = 50.9, rounded to 51.
        EXPECT_EQ(list.y, int(std::lround(popupTop - u)));
        EXPECT_EQ(list.h, int(std::lround(23 + 3 * u)));
        // vt0rbList(1) lies between the last group frame and the list frame.
        const int radio1 = TopOf(l, SetupCtl::ListRadio, 1) - 60;
        EXPECT_GT(radio1, frames[frames.size() - 2].y + frames[frames.size() - 2].h - 1);
        EXPECT_LT(radio1 + 19, list.y + 1);
        EXPECT_EQ(LeftOf(l, SetupCtl::Popup), int(std::lround(f.x2 + (f.w2 - 2 * (Width(" Select verb groups") + 20)) / 2.0)));
    }
}

TEST(SetupLayoutPuzzles, RadiosSpinnersAndDescriptions)
{
    const SetupLayout l = LayOutSetupPage(Input(SetupMode::Crosswords, 800, 578 - 60));
    const SetupFrame& f = l.frame;
    const int xl = LeftOf(l, SetupCtl::XWordRadio, 0);
    // (182.5 - 167) / 2 = 7.75 rounds to 8, which is below the minimum, so the radios start at 425
    // + 10 = 435.
    const int ind = int(std::lround((365 / 2.0f - (Width("Free format crossword") + 20)) / 2.0f));
    EXPECT_EQ(xl, f.x2 + std::max(ind, 10));
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(LeftOf(l, SetupCtl::XWordRadio, i), xl);
    // Each spinner shares the centre line of the radio button beside it.
    for (int i = 0; i < 2; ++i)
        EXPECT_NEAR(TopOf(l, SetupCtl::SpinCanvas, i) + 30 / 2.0, TopOf(l, SetupCtl::XWordRadio, i) + (Th + 2) / 2.0, 1.0);
    EXPECT_EQ(LeftOf(l, SetupCtl::SpinCanvas, 2), LeftOf(l, SetupCtl::SpinCanvas, 0));
    for (int i = 0; i < 3; ++i) {
        // (30 - 23) / 2 = 3.5, rounded to 4, centres the spinner in its canvas. Across, it stops 3
        // pixels short of the canvas's right end.
        EXPECT_EQ(TopOf(l, SetupCtl::Spinner, i), TopOf(l, SetupCtl::SpinCanvas, i) + 4);
        EXPECT_EQ(LeftOf(l, SetupCtl::Spinner, i) + 15 + 3,
                  LeftOf(l, SetupCtl::SpinCanvas, i) + 15 + Width("  Grid Size  19 x 19 "));
    }
    // The spinners end as far inside the box's right edge as the radios start inside its left.
    EXPECT_EQ(f.x2 + f.w2 - (LeftOf(l, SetupCtl::SpinCanvas, 0) + 15 + Width("  Grid Size  19 x 19 ")), xl - f.x2);
    const SetupDraw* fwd = TextDraw(l, "(Forward directions only)");
    const SetupDraw* all = TextDraw(l, "(Words in all directions)");
    ASSERT_NE(fwd, nullptr);
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(fwd->x, xl + 28);
    // One text line below the radio: its height of 19 plus 17, less 60 because draws count from
    // the page's top.
    EXPECT_EQ(fwd->y, TopOf(l, SetupCtl::XWordRadio, 2) + 19 + 17 - 60);
    EXPECT_EQ(all->y, TopOf(l, SetupCtl::XWordRadio, 3) + 19 + 17 - 60);
    // Step 2: boxes 3..9 only, two columns.
    for (int i : {0, 1, 2, 10, 11})
        EXPECT_EQ(l.Find(SetupCtl::VerbType, i), nullptr) << i;
    EXPECT_LT(LeftOf(l, SetupCtl::VerbType, 3), f.x1 + f.w1 / 2);
    EXPECT_GT(LeftOf(l, SetupCtl::VerbType, 6), f.x1 + f.w1 / 2);
    EXPECT_FALSE(l.placesTestGroup);
    // Start centred in Step 4.
    EXPECT_EQ(TopOf(l, SetupCtl::Start), int(std::lround(60 + f.y2 + 22 + (150 - 23 - 22) / 2.0)));
}

TEST(SetupLayoutPuzzles, IndentNeverBelowTen)
{
    SetupLayoutInput in = Input(SetupMode::Crosswords, 800, 518);
    // Changed after Input so that this radio alone grows, from 167 to 182 - 5 = 177. The indent
    // would then be (182.5 - 177) / 2 = 2.75, and the minimum of 10 takes over at both edges of
    // the box.
    in.xwordRadios[0].setWidth(365 / 2 - 5);
    const SetupLayout l = LayOutSetupPage(in);
    EXPECT_EQ(LeftOf(l, SetupCtl::XWordRadio, 0), l.frame.x2 + 10);
    EXPECT_EQ(LeftOf(l, SetupCtl::SpinCanvas, 0) + in.spinCanvas[0].width(), l.frame.x2 + l.frame.w2 - 10);
}
