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
    struct Case {
        int W, sample, spanish, want;
    };
    const Case cases[] = {
        {400, 100, 80, 200},  // narrow sample: half the box
        {400, 300, 80, 300},  // wider sample widens the English list
        {400, 380, 80, 310},  // but the Spanish list keeps its widest entry
        {400, 380, 250, 200}, // and never less than half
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
        if (i > 0) {
            EXPECT_LT(ir[i - 1], ir[i]);
        } // table order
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

TEST(ConjChooserRows, ARebuildSelectsWhatTheTextFindsElseKeepsTheVerbShown)
{
    // Rows in the order of use, as the list holds them.
    const QStringList rows = {"hablar", "lamentar", "haber", "levantarse", "habitar", "ir", "irse", "abrir"};
    const auto at = [&rows](int r) { return rows[r]; };
    struct Case {
        const char* text;
        int keep;
        int row;
        bool found;
    };
    const Case cases[] = {
        {"", 4, 0, true},     // an empty box: the first row
        {"hab", -1, 0, true}, // the first row that begins so
        {"habi", 0, 4, true},
        {"levantarse", -1, 3, true}, // the name as the list shows it
        {"levantar", -1, 3, true},
        {"irse", -1, 6, true},
        {"hablx", 4, 4, false},  // nothing found: the verb shown stays
        {"hablx", -1, 0, false}, // ... unless it is no longer listed
        {"zz", 2, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ConjChooser::GoTo g = ConjChooser::Find(c.text, int(rows.size()), at);
        EXPECT_EQ(g.found, c.found);
        EXPECT_EQ(ConjChooser::TargetRow(g, c.keep), c.row);
    }
    EXPECT_EQ(ConjChooser::TargetRow(ConjChooser::Find("x", 0, at), -1), 0);
}

TEST(ConjChooserRows, KeysTypedInTheListStartAFreshTextAfterAPause)
{
    struct Case {
        const char* box;
        const char* key;
        bool paused;
        const char* text;
    };
    const Case cases[] = {
        {"pen", "a", true, "a"},     // after a pause: a fresh key
        {"pen", "a", false, "pena"}, // typed straight on: the same key
        {"", "h", false, "h"},
        {"pen", "'", true, "'"}, // the apostrophe is taken ...
        {"'", "a", true, "'a"},  // ... and waits for its letter
        {"dormir\"", "u", true, "dormir\"u"},
        {"a", "\xc3\xb1", true, "\xc3\xb1"}, // a typed accented letter
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConjChooser::ListKeyText(QString::fromUtf8(c.box), QString::fromUtf8(c.key), c.paused),
                  QString::fromUtf8(c.text))
            << c.box << " + " << c.key;

    // The list keeps its own keys: arrows, space, Home, digits, capitals
    // already folded by the key reading.
    for (const char* k : {"a", "z", "'", "\"", "\xc3\xa1", "\xc3\xbc"})
        EXPECT_TRUE(ConjChooser::GoesToBox(QString::fromUtf8(k))) << k;
    for (QString k : {QStringLiteral(" "), QStringLiteral("1"), QString(QChar(1)), QString(QChar(31)),
                      QStringLiteral("ab"), QString()})
        EXPECT_FALSE(ConjChooser::GoesToBox(k)) << k.toStdString();
}

} // namespace
