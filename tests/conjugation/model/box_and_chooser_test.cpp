// The information box's geometry and the verb chooser's rules.

#include "RealTable.h"

#include "settings/Preferences.h"
#include "ui/pages/conjugation/ConjChooser.h"
#include "ui/pages/conjugation/ConjInfoBox.h"

#include <QStringList>

namespace {

const auto kWidth = [](const QString& s) { return int(s.size()) * 7; };

TEST(ConjBox, OneLineStandsOneTextHeightBelowTheMargin)
{
    // Box 300 high, band 22, text 17: u = (278 - 51) / 2 = 113.
    const auto e = ConjInfoBox::Lay("Title", "1only", 1, 10, 20, 300, 400, 22, 17, kWidth);
    ASSERT_EQ(e.lines.size(), 1u);
    EXPECT_EQ(e.lines[0].baseline, 10 + 22 + 113 + 17);
    EXPECT_EQ(e.lines[0].x, 20 + (400 - 35) / 2);
    EXPECT_EQ(e.title.baseline, 10 + 22 + 2);
}

TEST(ConjBox, CrowdedLinesSpreadOverTheWholeHeightAndEmptyOnesTakeNoRoom)
{
    const auto e = ConjInfoBox::Lay("T", "a**b*c*", 3, 0, 0, 100, 200, 20, 30, kWidth);
    ASSERT_EQ(e.lines.size(), 3u);
    const int step = 80 / 3;
    EXPECT_EQ(e.lines[0].baseline, 20 + 30);
    EXPECT_EQ(e.lines[1].baseline, 20 + 30 + step);
    EXPECT_EQ(e.lines[2].baseline, 20 + 30 + 2 * step);
}

TEST(ConjBox, ALineCountOfZeroStillLaysOut)
{
    const auto e = ConjInfoBox::Lay("T", "x", 0, 0, 0, 100, 200, 20, 17, kWidth);
    ASSERT_EQ(e.lines.size(), 1u);
    EXPECT_GT(e.lines[0].baseline, 20);
    EXPECT_LT(e.lines[0].baseline, 100);
}

TEST(ConjBox, EnglishColumnWidth)
{
    struct Case { int W, sample, spanish, want; };
    const Case cases[] = {
        {400, 100, 80, 200},    // narrow sample: half the box
        {400, 300, 80, 300},    // wider sample widens the English list
        {400, 380, 80, 310},    // but the Spanish list keeps its widest entry
        {400, 380, 250, 200},   // and never less than half
    };
    for (const Case& c : cases) EXPECT_EQ(ConjInfoBox::EnglishWidth(c.W, c.sample, c.spanish), c.want) << c.sample;
}

class Chooser : public RealTable {
protected:
    void SetUp() override
    {
        saved = Preferences::CustomLists[3];
        Preferences::CustomLists[3].fill(false);
    }
    void TearDown() override { Preferences::CustomLists[3] = saved; }
    std::array<bool, Preferences::CustomListWidth> saved{};
};

TEST_F(Chooser, TypeBoxesFilterByEndingFrequencyAndKind)
{
    ConjChooser::Basis b;
    b.nVerbs = VerbList::nVerbs;
    b.verbTypes.fill(true);
    EXPECT_EQ(int(ConjChooser::ListedVerbs(b).size()), VerbList::nVerbs);
    b.verbTypes[10] = b.verbTypes[11] = false;
    EXPECT_TRUE(ConjChooser::ListedVerbs(b).empty());
    b.verbTypes.fill(true);
    b.verbTypes[0] = b.verbTypes[1] = false;
    const std::vector<int> ir = ConjChooser::ListedVerbs(b);
    EXPECT_FALSE(ir.empty());
    bool accented = false;
    for (std::size_t i = 0; i < ir.size(); ++i) {
        EXPECT_GE(VerbList::Ending[ir[i]], 2);
        if (VerbList::Ending[ir[i]] == 3) accented = true;
        if (i > 0) EXPECT_LT(ir[i - 1], ir[i]);   // table order
    }
    EXPECT_TRUE(accented);
}

TEST_F(Chooser, CustomListModeListsTheFlaggedVerbsOfTheChosenList)
{
    Preferences::CustomLists[3][5] = Preferences::CustomLists[3][2] = Preferences::CustomLists[3][701] = true;
    ConjChooser::Basis b;
    b.nVerbs = VerbList::nVerbs;
    b.customList = true;
    b.listNo = 3;
    EXPECT_EQ(ConjChooser::ListedVerbs(b), (std::vector<int>{2, 5, 701}));
    b.listNo = -1;
    EXPECT_TRUE(ConjChooser::ListedVerbs(b).empty());
}

TEST(ConjChooserRows, GoToTextSelectsTheFirstBeginningElseTheLastBefore)
{
    const QStringList rows = {"abrir", "haber", "hablar", "hacer", "ir", "levantarse"};
    const auto at = [&rows](int r) { return rows[r]; };
    struct Case { const char* text; int row; };
    const Case cases[] = {{"", 0}, {"hab", 1}, {"habl", 2}, {"hac", 3}, {"hz", 3}, {"aa", 0},
                          {"levantars", 5}, {"zz", 5}, {"levantarse y", 5}};
    for (const Case& c : cases) EXPECT_EQ(ConjChooser::TargetRow(c.text, int(rows.size()), at), c.row) << c.text;
    EXPECT_EQ(ConjChooser::TargetRow("x", 0, at), 0);
}

} // namespace
