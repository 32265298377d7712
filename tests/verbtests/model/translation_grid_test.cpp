/*
 * Exercises the translation grid without a window, first its answering rules and then its
 * measurements. Click, ReturnKey, CheckAll and FillAll write their marks to the shared Score and
 * TotalScore arrays, while text to fill in and the row to focus come back in the result for the
 * caller to apply. The fixture seeds twenty rows before each test, and a test switches to linked
 * questions by calling LinkedItems itself. Column fitting takes its text measure as a function, so
 * a simple width formula makes the expected pixels computable by hand; the last tests check that
 * painted positions and click zones agree.
 */
#include "ItemsFixture.h"

#include "ui/pages/verbtests/TranslationGrid.h"

using namespace VerbTestData;
namespace TG = TranslationGrid;

namespace {

class GridTest : public ItemsTest {
protected:
    void SetUp() override
    {
        ItemsTest::SetUp();
        VerbItems(20); // every row: hablar / "hablo", or levantarse on odd rows
    }
    // A hidden row holds a single blank here, not an empty string, so the tests for "not revealed"
    // compare with " ".
    QString Spanish(int r) const { return Boards().Show1[0][r]; }
};

TEST_F(GridTest, HitTestEdges)
{
    std::array<int, 3> zs{10, 300, 500};
    std::array<int, 3> ze{60, 340, 540};
    // Twenty rows need twenty-one edges: row r runs from 100 + 20r to 120 + 20r, and the last
    // edge, 500, closes row 19.
    std::array<float, 21> rows{};
    for (int r = 0; r <= 20; ++r) rows[r] = 100.0f + 20.0f * r;
    struct Case {
        int x, y, zone, row;
    };
    // Zone and row are found independently, so x = 61 misses zone 0 yet still reports row 0. Both
    // ends of a zone count as inside, here 10 and 60. A y on a shared edge, such as 120, goes to
    // the row below it, except at 500, where there is no lower row.
    const std::vector<Case> cases = {
        {10, 100, 0, 0}, {60, 119, 0, 0}, {61, 110, -1, 0}, {320, 120, 1, 1}, // border: the lower row
        {540, 500, 2, 19},                                                    // bottom edge of the last row
        {520, 99, 2, -1},                                                     // header row
        {520, 501, 2, -1},                                                    // below the grid
    };
    for (const auto& c : cases) {
        const auto h = TG::HitTest(zs.data(), ze.data(), 3, rows.data(), 20, c.x, c.y);
        EXPECT_EQ(h.zone, c.zone) << c.x << "," << c.y;
        EXPECT_EQ(h.row, c.row) << c.x << "," << c.y;
    }
    // Linked mode: zone 0 ends before it starts.
    ze[0] = zs[0] - 1;
    // x = 10 is the zone's own start, so this shows that an end of 9 leaves no x that can match.
    EXPECT_EQ(TG::HitTest(zs.data(), ze.data(), 3, rows.data(), 20, 10, 110).zone, -1);
}

TEST_F(GridTest, OutsideTheZonesNothingHappens)
{
    // One valid coordinate is not enough: row 3 with no zone and zone 1 with no row are both
    // refused, and the stored marks stay as they were.
    EXPECT_FALSE(TG::Click(-1, 3, "hablo", false).handled);
    EXPECT_FALSE(TG::Click(1, -1, "hablo", false).handled);
    EXPECT_EQ(Score[3], -1);
    EXPECT_EQ(Spanish(3), QStringLiteral(" "));
}

TEST_F(GridTest, VerbHintThenScore)
{
    // Another first letter, row hidden: the first click only reveals.
    auto o = TG::Click(2, 4, "como", false);
    // "como" starts with c and the answer "hablo" with h, so the click is used up by revealing the
    // verb. It counts as handled although neither the mark nor the totals move.
    EXPECT_TRUE(o.handled);
    EXPECT_EQ(Spanish(4), QStringLiteral("hablar"));
    EXPECT_EQ(Score[4], -1);
    EXPECT_EQ(TotalScore[1], 0);
    // Second click, text unchanged: scored 0.
    TG::Click(2, 4, "como", false);
    // The verb is now visible, so the same text can't earn a second hint. TotalScore[0] counts
    // right answers and TotalScore[1] scored rows, giving 0 of 1.
    EXPECT_EQ(Score[4], 0);
    EXPECT_EQ(TotalScore[0], 0);
    EXPECT_EQ(TotalScore[1], 1);
    // Right first letter but wrong: scored at once, no hint.
    TG::Click(2, 6, "hable", false);
    EXPECT_EQ(Score[6], 0);
    EXPECT_EQ(Spanish(6), QStringLiteral(" "));
    // Empty box: zone 2 changes nothing, no hint either.
    TG::Click(2, 8, "   ", false);
    EXPECT_EQ(Score[8], -1);
    EXPECT_EQ(Spanish(8), QStringLiteral(" "));
    // The two scored rows are 4 and 6; the box with blanks only added nothing.
    EXPECT_EQ(TotalScore[1], 2);
}

TEST_F(GridTest, AnAccentOnTheFirstLetterIsAWrongAnswerNotAHint)
{
    // The hint is for another verb: first letters are compared with their
    // accents set aside, so a slip of the accent is scored like any other
    // wrong answer (as the one-at-a-time test scores it).
    struct Case {
        const char* answer;
        const char* typed;
        bool hint;
    };
    // ñ is a letter of its own, not an accented n.
    const std::vector<Case> cases = {
        {"idos", "íos", false},
        {"éramos", "eramos", false},
        {"oíd", "óid", false},
        {"únete", "unete", false},
        {"hablo", "como", true},
        {"idos", "os", true},
        {"ñoño", "noño", true},
    };
    for (const auto& c : cases) {
        // The items are set up afresh for each case, because the hint cases need unscored, hidden
        // rows that the case before has already used.
        VerbItems(20, {QString::fromUtf8(c.answer)});
        for (int zone : {-2, 2}) { // -2: Return in the box, 2: a click on the score cell
            // The two ways of answering use different rows of the same items; on a shared row the
            // first would leave a mark or a revealed verb behind and change what the second does.
            const int row = zone == 2 ? 5 : 4;
            const QString typed = QString::fromUtf8(c.typed);
            if (zone == 2)
                TG::Click(2, row, typed, false);
            else
                TG::ReturnKey(row, typed, false);
            EXPECT_EQ(Score[row], c.hint ? -1 : 0) << c.answer << " / " << c.typed;
            EXPECT_EQ(TG::Revealed(row), c.hint) << c.answer << " / " << c.typed;
        }
    }
}

TEST_F(GridTest, ZoneOneFillsAndScores)
{
    // Typed right but unscored: 1, then replaced by the stored answer.
    auto o = TG::Click(1, 2, " hablo", false);
    // The leading blank doesn't cost the mark. Scoring has to come before the fill: judged
    // afterwards, the row would hold the stored answer whatever the learner had typed.
    EXPECT_EQ(Score[2], 1);
    EXPECT_TRUE(o.fill);
    EXPECT_EQ(o.fillText, QStringLiteral("hablo"));
    EXPECT_EQ(o.focusRow, 3);
    EXPECT_TRUE(AnsShow[0][2]);
    EXPECT_EQ(Spanish(2), QStringLiteral("hablar"));
    // Empty, unscored: scored 0.
    o = TG::Click(1, 19, "", false);
    // Zone 1 gives up the answer, so an empty box is scored 0 here, whereas a click in zone 2
    // leaves it unscored.
    EXPECT_EQ(Score[19], 0);
    EXPECT_EQ(o.focusRow, 0) << "from the last row to the first";
    EXPECT_EQ(Spanish(19), QStringLiteral("levantarse"));
    EXPECT_EQ(TotalScore[0], 1);
    EXPECT_EQ(TotalScore[1], 2);
    // A scored row: totals unchanged.
    TG::Click(1, 2, "zzz", false);
    // A mark is final once given: wrong text through either zone neither lowers row 2 from 1 nor
    // counts the row again.
    TG::Click(2, 2, "zzz", false);
    EXPECT_EQ(Score[2], 1);
    EXPECT_EQ(TotalScore[0], 1);
    EXPECT_EQ(TotalScore[1], 2);
    // Zone 0 reveals only.
    TG::Click(0, 5, "xyz", false);
    EXPECT_EQ(Spanish(5), QStringLiteral("levantarse"));
    EXPECT_EQ(Score[5], -1);
}

TEST_F(GridTest, LinkedNeedsTheWholeAnswerAndHasNoHint)
{
    LinkedItems(20);
    // x against n would bring up the hint in an unlinked grid; here the first click already gives
    // the 0.
    TG::Click(2, 0, "xnecesito", true); // no hint in linked mode: scored
    EXPECT_EQ(Score[0], 0);
    TG::Click(2, 1, "necesito", true);
    EXPECT_EQ(Score[1], 0);
    // Blanks around the answer are ignored, but both verbs must be there: "necesito" alone got 0
    // just above.
    TG::Click(2, 2, " necesito comer ", true);
    EXPECT_EQ(Score[2], 1);
    const auto o = TG::Click(1, 3, "", true);
    EXPECT_EQ(o.fillText, QStringLiteral("necesito comer"));
}

TEST_F(GridTest, ReturnKey)
{
    auto o = TG::ReturnKey(7, "", false);
    EXPECT_TRUE(o.handled);
    // An empty box lets Return move on without a mark, so the learner can skip a row and come back
    // to it.
    EXPECT_EQ(o.focusRow, 8);
    EXPECT_EQ(Score[7], -1) << "an empty answer is not scored";
    o = TG::ReturnKey(7, "como", false);
    // A focusRow of -1 means the focus stays put, so the learner can correct the row after seeing
    // the verb.
    EXPECT_EQ(o.focusRow, -1) << "the hint keeps the focus";
    EXPECT_EQ(Spanish(7), QStringLiteral("levantarse"));
    EXPECT_EQ(Score[7], -1);
    o = TG::ReturnKey(19, "hablo", false);
    EXPECT_EQ(Score[19], 1);
    EXPECT_EQ(o.focusRow, 0);
}

TEST_F(GridTest, FillAllAndCheckAllTotals)
{
    std::array<QString, 20> texts;
    // The texts start out empty, so checking them scores no row and the total stays at 0 right of
    // 0 scored.
    TG::CheckAll(texts, 20, false);
    EXPECT_EQ(TG::TotalText(), QStringLiteral(" 0/0"));
    texts[3] = "hablo";
    texts[4] = "   ";
    texts[5] = "mal";
    // Row 3 is right and row 5 wrong, hence 1/2. "mal" differs from "hablo" in its first letter,
    // yet checking the whole grid scores it at once instead of giving a hint.
    TG::CheckAll(texts, 20, false);
    EXPECT_EQ(TG::TotalText(), QStringLiteral(" 1/2"));
    EXPECT_EQ(Score[4], -1) << "blanks only stay unscored";
    texts[5] = "hablo"; // corrected after a wrong score: keeps its 0
    TG::CheckAll(texts, 20, false);
    EXPECT_EQ(TG::TotalText(), QStringLiteral(" 1/2"));
    // Rows 3 and 5 keep their marks and the other eighteen get 0, so the scored count goes from 2
    // to 20 while the right count stays 1.
    const auto filled = TG::FillAll(20, false);
    EXPECT_EQ(TG::TotalText(), QStringLiteral(" 1/20"));
    EXPECT_EQ(Score[3], 1);
    for (int r = 0; r < 20; ++r) {
        EXPECT_EQ(filled[r], QStringLiteral("hablo"));
        EXPECT_TRUE(AnsShow[0][r]);
    }
    // The filled boxes now all hold the right answer, but each row already has its mark, so
    // checking again can't turn the fill into points.
    TG::CheckAll(filled, 20, false);
    EXPECT_EQ(TG::TotalText(), QStringLiteral(" 1/20"));

    LinkedItems(20);
    // The totals are cleared so that the last count comes from the linked fill alone: twenty
    // unscored rows, none of them right.
    TotalScore[0] = TotalScore[1] = 0;
    const auto linkedFill = TG::FillAll(20, true);
    EXPECT_EQ(linkedFill[0], QStringLiteral("necesito comer"));
    EXPECT_EQ(TG::TotalText(), QStringLiteral(" 0/20"));
}

TEST_F(GridTest, ScoreCells)
{
    EXPECT_EQ(TG::ScoreCell(0, "hablo", false), QStringLiteral(" "));
    Score[0] = 0;
    // The typed text is right but the mark is 0, and below it is wrong but the mark is 1. The
    // suffixes ** and ## tell these two disagreements apart.
    EXPECT_EQ(TG::ScoreCell(0, "hablo", false), QStringLiteral("0**"));
    Score[0] = 1;
    EXPECT_EQ(TG::ScoreCell(0, "hablx", false), QStringLiteral("1##"));
}

TEST_F(GridTest, ShowVerbsRevealsEveryRowAndScoresNothing)
{
    TG::ShowVerbs(20);
    // Revealing a verb must leave the row unscored, since it can still be answered afterwards.
    for (int r = 0; r < 20; ++r) {
        EXPECT_TRUE(TG::Revealed(r));
        EXPECT_EQ(Score[r], -1);
    }
}

// ---- Column fitting ----

// Every character half the text size wide.
double FakeWidth(const QString& s, int size) { return s.size() * size * 0.5; }

int ShownSum(const TG::Fit& f, bool linked)
{
    // In linked mode columns 0 and 2 are hidden and hold -1. Adding them would make the sum 2 less
    // than the width of the shown columns.
    int t = 0;
    for (int c = 0; c < 8; ++c)
        if (!linked || (c != 0 && c != 2)) t += f.colWidths[c];
    return t;
}

TEST_F(GridTest, FittingShortTextsOnAWideWindow)
{
    for (bool linked : {false, true}) {
        SCOPED_TRACE(linked);
        if (linked) LinkedItems(20);
        for (int r = 0; r < 20; ++r) {
            EngTrans[r] = "I speak";
            TenseStr[r] = "Pres";
            PronounStr[r] = "yo";
        }
        // The samples are taken after the row texts are set; they are what the fitting measures,
        // so texts changed later need new samples.
        const auto s = TG::MakeSamples(linked);
        const auto f = TG::FitColumns(s, linked, 16, 1200, FakeWidth);
        EXPECT_EQ(f.calcFont, 16);
        EXPECT_EQ(f.tableWidth, 1200 - 20 - 10) << "margin 20";
        EXPECT_EQ(ShownSum(f, linked), f.tableWidth) << "the shown columns fill the table exactly";
        // longest names the row with the widest text in a column, with -1 for none. Column 7 has
        // no such row, nor do the hidden columns of a linked grid.
        EXPECT_EQ(f.longest[7], -1);
        if (linked) {
            EXPECT_EQ(f.colWidths[0], -1);
            EXPECT_EQ(f.colWidths[2], -1);
            EXPECT_EQ(f.longest[0], -1);
            EXPECT_EQ(f.longest[2], -1);
        } else {
            for (int c = 0; c < 7; ++c) EXPECT_GE(f.longest[c], 0);
        }
        // Fitting the same samples twice must give the same columns, so nothing may carry over
        // from one call to the next.
        const auto again = TG::FitColumns(s, linked, 16, 1200, FakeWidth);
        EXPECT_EQ(again.colWidths, f.colWidths);
        EXPECT_EQ(again.longest, f.longest);
    }
}

TEST_F(GridTest, FittingTiesAndTheReflexiveColumn)
{
    for (int r = 0; r < 20; ++r) {
        Index[r] = 0;
        EngTrans[r] = "I speak";
    }
    EngTrans[5] = "I speak a lot";
    EngTrans[9] = "I speak a lot"; // same width: the lower row stays
    Index[1] = 1;                  // reflexive verb, short prompt
    EngTrans[1] = "I rise";
    const auto s = TG::MakeSamples(false);
    const auto f = TG::FitColumns(s, false, 14, 1200, FakeWidth);
    EXPECT_EQ(f.longest[4], 5);
    EXPECT_EQ(f.longest[3], 1);
    // Column 3 is " R " plus its share whatever the rows hold; column 4 has
    // two shares and the remainder on top of its widest prompt.
    const int share = f.colWidths[3] - int(FakeWidth(" R ", 14));
    // At size 14 a character is 7 pixels wide, so " R " takes 21 and what column 3 has beyond that
    // is one share. Column 5 must then be 63 for " Pronoun " plus that same share.
    EXPECT_EQ(f.colWidths[5], int(FakeWidth(" Pronoun ", 14)) + share);
    EXPECT_GE(f.colWidths[4], int(FakeWidth("xxxxI speak a lot", 14)) + 2 * share);
}

TEST_F(GridTest, FittingLowersTheTextSize)
{
    for (int r = 0; r < 20; ++r) EngTrans[r] = QString(60, QLatin1Char('w'));
    auto s = TG::MakeSamples(false);
    auto f = TG::FitColumns(s, false, 16, 900, FakeWidth);
    // At size 16 the prompts alone take 60 x 8 = 480 pixels, which with the other columns is too
    // much for 900, so the size has to come down.
    EXPECT_LT(f.calcFont, 16);
    EXPECT_GE(f.calcFont, 5);
    // Texts that fit at no size: 5 at the least, negative margin.
    for (int r = 0; r < 20; ++r) EngTrans[r] = QString(400, QLatin1Char('w'));
    s = TG::MakeSamples(false);
    f = TG::FitColumns(s, false, 16, 800, FakeWidth);
    EXPECT_EQ(f.calcFont, 5);
    // 400 characters at size 5 are 1000 pixels wide, more than the window. The table is allowed to
    // run past it, and its columns must still add up to its width.
    EXPECT_GT(f.tableWidth, 800 - 10);
    EXPECT_EQ(ShownSum(f, false), f.tableWidth);
}

TEST_F(GridTest, FittingOnAnEightHundredWindow)
{
    for (bool linked : {false, true}) {
        if (linked) LinkedItems(20);
        // Narrow letters: the columns leave room for the margin of 20.
        const auto narrow = [](const QString& t, int size) { return t.size() * size * 0.25; };
        const auto f = TG::FitColumns(TG::MakeSamples(linked), linked, 14, 800, narrow);
        // 770 is the 800 of the window less the margin of 20 and the fixed 10; the linked table
        // comes out 15 pixels wider.
        EXPECT_EQ(f.tableWidth, linked ? 785 : 770);
    }
}

TEST_F(GridTest, ButtonTextSize)
{
    const QString line = TG::Instruction(false);
    EXPECT_EQ(TG::ButtonTextSize(line, 16, 5000, FakeWidth), 16);
    const int s = TG::ButtonTextSize(line, 16, 600, FakeWidth);
    // These two checks pin s as the largest size that fits: the line and four more characters stay
    // under 600 at s and no longer do at s + 1.
    EXPECT_LT(FakeWidth(line + "xxxx", s), 600);
    EXPECT_GE(FakeWidth(line + "xxxx", s + 1), 600);
    // No size fits in 10 pixels, so the result stops at the lower limit of 5.
    EXPECT_EQ(TG::ButtonTextSize(line, 16, 10, FakeWidth), 5);
}

TEST_F(GridTest, ArrowHeaderSizeLeavesABlankEitherSide)
{
    // FakeWidth: " 18/20" is 3 x size wide, a blank half the size.
    struct Case {
        const char* what;
        int column;
        int gridFont;
        int size;
    };
    // Caption and two blanks take 3 + 1 = 4 times the size, plus 10 for the arrow. Size 12 needs
    // 58 pixels; with 57 it drops to 11, which needs 54.
    const Case cases[] = {
        {"room to spare", 120, 14, 14},
        {"arrow, caption and both blanks exactly", 4 * 12 + 10, 14, 12},
        {"one pixel short of that", 4 * 12 + 9, 14, 11},
        {"no room at any size", 12, 14, 5},
        {"a grid already at its smallest size", 12, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int size = TG::ArrowHeaderSize(" 18/20", 10, c.column, c.gridFont, FakeWidth);
        EXPECT_EQ(size, c.size);
        // At the lower limit of 5 the caption may not fit: it needs 30 pixels where the narrow
        // column has 12. The width is therefore checked just for larger sizes.
        if (size > 5) {
            EXPECT_LE(FakeWidth(" 18/20", size) + 10 + 2 * FakeWidth(" ", size), c.column);
        }
    }
}

// ---- Paint geometry ----

TEST_F(GridTest, LayoutShortAndTallCanvases)
{
    std::array<int, 8> w{80, 120, 60, 30, 200, 70, 150, 60};
    // Short: the grid stays 450 high before rounding to whole rows.
    auto L = TG::ComputeLayout(800, 400, 21, 24, w, false);
    // 429 / 20 gives rows of 21 pixels and a grid 441 high. That is more than the canvas of 400,
    // so the gap and the block's top go negative instead of the rows shrinking further.
    EXPECT_EQ(L.rowHeight, (450 - 21) / 20);
    EXPECT_EQ(L.gridHeight, L.rowHeight * 20 + 21);
    EXPECT_LT(L.gap, 0);
    EXPECT_LT(L.blockTop, 0);
    // Tall: at most 250 more, gap 10, block centred.
    L = TG::ComputeLayout(800, 2000, 21, 24, w, false);
    // The height stops growing at 450 + 250 = 700, so the rows are 33 pixels high even on a canvas
    // of 2000.
    EXPECT_EQ(L.rowHeight, (700 - 21) / 20);
    EXPECT_EQ(L.gap, 10);
    const int below = 2000 - (L.buttonTop + L.buttonBand);
    // The free height is split in whole pixels, so an odd remainder may leave the two sides one
    // apart.
    EXPECT_LE(std::abs(below - L.blockTop), 1);
    EXPECT_EQ(L.gridWidth, 770);
    // The widths add up to 770, leaving 30 of the 800 pixels, 15 on each side. The clickable zones
    // are columns 0, 5 and 7, and the last one ends at 785, the grid's right edge.
    EXPECT_EQ(L.x0, 15);
    EXPECT_EQ(L.zoneStart[0], 15);
    EXPECT_EQ(L.zoneEnd[0], 95);
    EXPECT_EQ(L.zoneStart[1], 15 + 80 + 120 + 60 + 30 + 200);
    EXPECT_EQ(L.zoneEnd[1], L.zoneStart[1] + 70);
    EXPECT_EQ(L.zoneStart[2], L.zoneEnd[1] + 150);
    EXPECT_EQ(L.zoneEnd[2], L.zoneStart[2] + 60);
    for (int r = 0; r < 20; ++r) EXPECT_FLOAT_EQ(L.rowStart[r + 1] - L.rowStart[r], float(L.rowHeight));
    EXPECT_FLOAT_EQ(L.rowStart[0], float(L.gridTop + 21));

    // Linked: the -1 widths enter the sums and zone 0 is empty.
    std::array<int, 8> lw{-1, 120, -1, 30, 200, 70, 150, 60};
    L = TG::ComputeLayout(800, 600, 21, 24, lw, true);
    // The six shown columns make 630, and the two hidden ones take 2 off. The same -1 puts the end
    // of zone 0 before its start, which HitTest relies on to ignore that zone.
    EXPECT_EQ(L.gridWidth, 628);
    EXPECT_EQ(L.zoneEnd[0], L.zoneStart[0] - 1);
}

TEST_F(GridTest, ButtonRow)
{
    const std::array<int, 6> w{100, 100, 100, 140, 140, 140};
    auto left = TG::ButtonLefts(w, 900, false);
    // Two groups of three buttons have gaps of 12 inside them, 48 in all. The other 132 pixels
    // make four spacings of 33: one at each end and two between the groups.
    const int spacing = (900 - 48 - 720) / 4;
    EXPECT_EQ(left[0], spacing);
    EXPECT_EQ(left[1], spacing + 112);
    EXPECT_EQ(left[2], left[1] + 112);
    EXPECT_EQ(left[3], left[2] + 100 + 2 * spacing);
    EXPECT_EQ(left[5], left[4] + 152);
    left = TG::ButtonLefts(w, 900, true);
    // The first button is absent in linked mode and marked with -1; the other five, 620 wide
    // together, start at 62.
    EXPECT_EQ(left[0], -1);
    EXPECT_EQ(left[1], (900 - 32 - 620) / 4);
}

TEST_F(GridTest, PagePlacementAgreesWithTheClicks)
{
    // The answer boxes sit in their rows, the buttons in their band, and a
    // click at the middle of a box's row finds that row by the page's edges.
    struct Case {
        int W, H;
        bool linked;
    };
    const std::vector<Case> cases = {{800, 522, false}, {800, 522, true}, {1920, 1024, false}, {800, 400, false}};
    for (const Case& c : cases) {
        const QString where = QStringLiteral("%1x%2%3").arg(c.W).arg(c.H).arg(c.linked ? " linked" : "");
        TG::PageInput in;
        // Boxes and buttons are placed in the window's coordinates, the click edges in the
        // canvas's, so the checks below take the canvas position off before comparing.
        in.canvasPos = QPoint(0, 56);
        in.W = c.W;
        in.H = c.H;
        in.headHeight = 21;
        in.colWidths = c.linked ? std::array<int, 8>{-1, 120, -1, 30, 200, 70, 150, 60}
                                : std::array<int, 8>{80, 120, 60, 30, 200, 70, 150, 60};
        in.boxHeight = 18;
        in.buttonWidths = {100, 100, 100, 140, 140, 140};
        in.buttonHeight = 24;
        in.linked = c.linked;
        const TG::Page p = TG::LayOutPage(in);
        const TG::Layout& L = p.grid;
        const ClickEdges& e = p.edges;
        // These stop the test at once, since the loops and HitTest below depend on both counts.
        ASSERT_EQ(e.nCols, 3) << qPrintable(where);
        ASSERT_EQ(e.nRows, TG::Rows) << qPrintable(where);
        for (int z = 0; z < 3; ++z) {
            EXPECT_EQ(e.colStart[z], L.zoneStart[z]) << qPrintable(where);
            EXPECT_EQ(e.colEnd[z], L.zoneEnd[z]) << qPrintable(where);
        }
        for (int r = 0; r < TG::Rows; ++r) {
            EXPECT_EQ(p.box[r].x(), in.canvasPos.x() + L.colX[6] + 3) << qPrintable(where);
            const float mid = float(p.box[r].y() - in.canvasPos.y()) + in.boxHeight / 2.0f;
            EXPECT_GE(mid, e.rowStart[r]) << qPrintable(where) << " row " << r;
            EXPECT_LE(mid, e.rowStart[r + 1]) << qPrintable(where) << " row " << r;
            // The click's x is the middle of the score column, because the answer box's own column
            // 6 belongs to no zone; the y comes from the box.
            const TG::Hit h = TG::HitTest(e.colStart.data(), e.colEnd.data(), e.nCols, e.rowStart.data(), e.nRows,
                                          (e.colStart[2] + e.colEnd[2]) / 2, int(mid));
            EXPECT_EQ(h.row, r) << qPrintable(where);
            EXPECT_EQ(h.zone, 2) << qPrintable(where);
        }
        // The buttons are spread over the grid's width, not the canvas's. In linked mode the loop
        // starts at 1, since button 0 has no place.
        const auto lefts = TG::ButtonLefts(in.buttonWidths, L.gridWidth, c.linked);
        for (int i = c.linked ? 1 : 0; i < 6; ++i) {
            EXPECT_EQ(p.button[i].x(), lefts[i]) << qPrintable(where);
            const int top = p.button[i].y() - in.canvasPos.y();
            EXPECT_GE(top, L.buttonTop) << qPrintable(where);
            EXPECT_LE(top + in.buttonHeight, L.buttonTop + L.buttonBand) << qPrintable(where);
        }
    }
}

} // namespace
