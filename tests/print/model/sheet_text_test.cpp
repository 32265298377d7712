// What the prints put on paper, read from the real verb table and from
// test items: bold markers, the pronoun and form columns, the puzzle's
// clue tables and grid size, the worksheet's widest texts, and the
// fitting loops' floor.

#include "engine/VerbList.h"
#include "generate/VerbTestData.h"
#include "generate/xwords/XWords.h"
#include "print/ConjugationSheet.h"
#include "print/PrintJob.h"
#include "print/PuzzleSheet.h"
#include "print/WorksheetText.h"
#include "ui/shell/TextFit.h"

#include <gtest/gtest.h>

namespace {
// Compares the strings and sizes the print code makes with expected values, no printer involved.
// The inputs are static arrays of VerbList, VerbTestData and XWords, so what one test writes is
// still there for the next. The first fixture therefore builds the real verb table once for its
// whole suite, whose tests only read it, while the puzzle fixture refills its clue arrays before
// each test. The worksheet test at the end clears the verb table and puts two rows of its own in
// it. Column texts are single strings with their cells parted by '>'.
class VerbTable : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The reset comes first because the worksheet test leaves its own rows in this same static
        // table.
        VerbList::ResetTable();
        VerbList::BuildTable();
    }
    // Compares whole infinitives and gives the first match. A verb not in the table gives -1,
    // which must not be used as an index.
    static int Verb(const char* infinitive)
    {
        for (int v = 0; v < VerbList::nVerbs; ++v)
            if (VerbList::Infinitive[v] == QString::fromUtf8(infinitive)) return v;
        return -1;
    }
};
} // namespace

TEST_F(VerbTable, ChangedFormsAreMarkedOnceAndRegularOnesNot)
{
    const int hablar = Verb("hablar");
    const int tener = Verb("tener");
    ASSERT_GE(hablar, 0);
    ASSERT_GE(tener, 0);
    for (const QString& f : ConjugationSheet::Forms(hablar, 0)) EXPECT_FALSE(f.startsWith("++")) << f.toStdString();
    EXPECT_EQ(ConjugationSheet::Forms(tener, 0)[0], QStringLiteral("++tengo"));

    // Every form with several change marks carries the marker exactly once.
    int several = 0;
    for (int v = 0; v < VerbList::nVerbs; ++v) {
        const QStringList forms = ConjugationSheet::Forms(v, 0);
        for (int p = 0; p <= 5; ++p) {
            const auto& m = VerbList::PresentIrreg[v][p];
            // Each comparison counts as 0 or 1, so the size of a mark does not matter: marks of 2,
            // 0 and 1 make two. Entry 0 of the row is left out of the count.
            const int marks = (m[1] > 0) + (m[2] > 0) + (m[3] > 0);
            EXPECT_EQ(forms[p].startsWith("++"), marks > 0);
            // A marker put on once for each mark would give "++++tengo" for two marks, which still
            // passes the "++" check above but starts with "+++".
            EXPECT_FALSE(forms[p].startsWith("+++"));
            several += marks > 1;
        }
    }
    // Without at least one form with two marks or more, the check for a doubled marker would pass
    // without having tested anything.
    EXPECT_GT(several, 0);
}

TEST_F(VerbTable, KindsCopyTheirOwnEntries)
{
    const int v = Verb("hablar");
    // Kind 8 is the second half of the ten imperative entries: its items 0 to 4 are entries 5 to
    // 9.
    const QStringList neg = ConjugationSheet::Forms(v, 8);
    ASSERT_EQ(neg.size(), 5);
    EXPECT_EQ(neg[0], VerbList::Imperative[v][5]); // tú, negative
    EXPECT_EQ(neg[4], VerbList::Imperative[v][9]); // ustedes, negative
    EXPECT_EQ(ConjugationSheet::Forms(v, 7).size(), 5);
    EXPECT_EQ(ConjugationSheet::Forms(v, 9), (QStringList{VerbList::PresentPart[v], VerbList::PastPart[v]}));
    // Kinds run from 0 to 9; a number on either side gives an empty list, not a read outside the
    // table.
    EXPECT_TRUE(ConjugationSheet::Forms(v, 10).isEmpty());
    EXPECT_TRUE(ConjugationSheet::Forms(v, -1).isEmpty());

    // A third-person-only verb's missing persons are empty, never a lone marker.
    int checked = 0;
    for (int w = 0; w < VerbList::nVerbs; ++w) {
        if (VerbList::ThirdPerson[w] == 0) continue;
        // Kind 9 is left out, as it holds the two participles and has no persons to be missing.
        for (int kind = 0; kind <= 8; ++kind)
            for (const QString& f : ConjugationSheet::Forms(w, kind)) EXPECT_NE(f, QStringLiteral("++"));
        EXPECT_TRUE(ConjugationSheet::Forms(w, 0)[0].isEmpty());
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

TEST(ConjugationColumns, VosotrosLeftOutOnRequest)
{
    const std::array<QString, 6> forms = {"a", "b", "c", "d", "e", "f"};
    EXPECT_EQ(ConjugationSheet::FormColumn("Present", forms, 6, 4, true), QStringLiteral("Present>a>b>c>d>e>f"));
    EXPECT_EQ(ConjugationSheet::FormColumn("Present", forms, 6, 4, false), QStringLiteral("Present>a>b>c>d>f"));
    // The fourth argument is the place of the vosotros form, which moves with the column. With
    // five forms it is 3, so "d" goes, and "f" stays out because only the first five are taken.
    EXPECT_EQ(ConjugationSheet::FormColumn("Positive", forms, 5, 3, false), QStringLiteral("Positive>a>b>c>e"));
    EXPECT_TRUE(ConjugationSheet::PronounColumn(true).contains("vosotros/as"));
    EXPECT_FALSE(ConjugationSheet::PronounColumn(false).contains("vosotros"));
    // Four separators part five cells, one fewer than the six persons.
    EXPECT_EQ(ConjugationSheet::PronounColumn(false).count('>'), 4);
}

TEST(ConjugationColumns, AllTensesBlockCoversItsBandsAndMeasuresEveryCell)
{
    for (bool vos : {true, false}) {
        const auto u = ConjugationSheet::GroupB(538, 785, vos);
        std::vector<int> asked;
        // The callback stands in for the verb table. Its first form carries the kind, as in
        // "++a3", so a cell found later tells which kind it came from.
        const auto tables = ConjugationSheet::GroupBBlock("ir : to go", u, vos, [&](int kind) {
            asked.push_back(kind);
            return QStringList{"++a" + QString::number(kind), "b", "c", "d", "e", "f"};
        });
        EXPECT_EQ(asked, (std::vector<int>{0, 1, 2, 7, 8, 3, 4, 5, 6, 9})) << "kinds in drawing order";
        // An assertion that stops the test, since tables 2 and 6 are read by index below.
        ASSERT_EQ(tables.size(), 15u);
        // Every table ends at the right edge of six narrow columns at most,
        // and the rows of a form column are its label and its persons.
        for (const auto& t : tables) EXPECT_LE(t.x + t.width, 6 * u.narrow) << t.cells.toStdString();
        EXPECT_EQ(tables[2].rows, vos ? 7 : 6) << "Present";
        // The row count must agree with the text: "Present" and six persons are 7 cells with 6
        // separators, and without vosotros 6 cells with 5.
        EXPECT_EQ(tables[2].rows, tables[2].cells.count('>') + 1) << "Present";
        EXPECT_EQ(tables[6].rows, tables[6].cells.count('>') + 1) << "Positive";
        EXPECT_EQ(tables.back().x + tables.back().width, 6 * u.narrow);

        ConjugationSheet::CellWidths widths;
        // A table's width is shared evenly by its columns, so each text is recorded with the width
        // of one cell. The key is the text together with whether it is bold.
        for (const auto& t : tables) ConjugationSheet::AddCells(widths, t.cells, t.width / t.cols);
        EXPECT_EQ(widths.at({QStringLiteral("a0"), true}), u.narrow) << "bold, with its mark taken off";
        EXPECT_EQ(widths.at({QStringLiteral("a3"), true}), u.wide);
        EXPECT_EQ(widths.at({QStringLiteral("b"), false}), u.narrow) << "the narrowest cell a text stands in";
    }
}

TEST(ConjugationUnits, UsualPagesHoldTheAnnouncedVerbs)
{
    // A4 less 10 mm margins, in points; the text height at 16 is about 19.
    for (bool vos : {true, false}) {
        const auto one = ConjugationSheet::OneTense(538, 785, 19, vos);
        // Two text heights come off the page first, leaving 747 points. Seven bands fit when a
        // band, its rows and one more, is about 94 to 106 points high.
        const int bands = (785 - 2 * 19) / ((one.rows + 1) * one.rowH);
        EXPECT_EQ(bands, 7) << vos;
        const auto a = ConjugationSheet::GroupA(538, 785, vos);
        EXPECT_EQ(785 / ((a.rows + 1) * a.rowH), 7) << vos;
        const auto b = ConjugationSheet::GroupB(538, 785, vos);
        // Three verbs fit when one takes more than 196 and at most 261 points. The page range
        // tests count on these figures: 7 verbs a page in group A and 3 in group B.
        EXPECT_EQ(785 / ((2 * b.rows + 5) * b.rowH), 3) << vos;
        EXPECT_EQ(b.narrow + 3 * b.wide + (5 * b.narrow - 3 * b.wide), 6 * b.narrow);
    }
}

TEST(FittingLoops, StopAtOnePoint)
{
    int tried = 0;
    // The sizes 16 down to 2 are tried, 15 in all, and 1 is returned without being asked about.
    // That is what ends the loop when nothing fits.
    EXPECT_EQ(TextFit::Largest(16, 1, [&](int) { ++tried; return false; }), 1);
    EXPECT_EQ(tried, 15);
    EXPECT_EQ(TextFit::Largest(16, 1, [](int s) { return s <= 9; }), 9);
    // A start already below the floor gives the floor, never a negative size.
    EXPECT_EQ(TextFit::Largest(-3, 1, [](int) { return false; }), 1);
}

class PuzzleText : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An entry of -1 means no clue. Both lists are cleared because they are static and would
        // keep the indexes of the test before.
        for (auto& l : XWords::CluesIdx) l.fill(-1);
        VerbTestData::EngTrans[0] = QStringLiteral("I speak");
        VerbTestData::EngTrans[1] = QStringLiteral("they would have eaten a great deal");
        VerbTestData::EngTrans[2] = QStringLiteral("we go");
        VerbTestData::ClueNo[0] = 1;
        VerbTestData::ClueNo[1] = 2;
        VerbTestData::ClueNo[2] = 3;
    }
    // Counts letters in place of measuring a font, so the widest text is simply the longest.
    static int Width(const QString& s) { return int(s.size()); }
};

TEST_F(PuzzleText, WidestClueAcrossBothListsAndItsEmptyFallback)
{
    XWords::CluesIdx[0][0] = 0;
    XWords::CluesIdx[0][1] = 2;
    XWords::CluesIdx[1][0] = 1;
    // The clues are 7, 5 and 34 letters long, and the longest is in the second list, so a search
    // of the first list alone would miss it.
    EXPECT_EQ(PuzzleSheet::WidestClue(false, 2, Width), VerbTestData::EngTrans[1]);
    // A word search reads the first list only.
    EXPECT_EQ(PuzzleSheet::WidestClue(true, 2, Width), VerbTestData::EngTrans[0]);
    // No clue anywhere: empty text, not an item before the first.
    for (auto& l : XWords::CluesIdx) l.fill(-1);
    EXPECT_EQ(PuzzleSheet::WidestClue(false, 3, Width), QString());
}

TEST_F(PuzzleText, ClueTablesFillShortListsWithBlanks)
{
    XWords::CluesIdx[0][0] = 0;
    XWords::CluesIdx[1][0] = 1;
    XWords::CluesIdx[1][1] = 2;
    const auto tables = PuzzleSheet::ClueTables(false, 2);
    ASSERT_EQ(tables.size(), 4u);
    // Each list makes a table of numbers and a table of texts. The short list's second row is a
    // blank cell in both, which keeps numbers and clues level and both lists equally long.
    EXPECT_EQ(tables[0].cells, QStringLiteral(" >1> >"));
    EXPECT_EQ(tables[1].cells, QStringLiteral("Across clues>I speak> >"));
    EXPECT_EQ(tables[2].cells, QStringLiteral(" >2>3>"));
    EXPECT_EQ(tables[3].cells, QStringLiteral("Down clues>they would have eaten a great deal>we go>"));
    const auto search = PuzzleSheet::ClueTables(true, 2);
    ASSERT_EQ(search.size(), 2u);
    EXPECT_TRUE(search[0].cells.startsWith("Clues>I speak>"));
    // The answers column gets a blank cell for each of the two rows and does not give the words
    // away.
    EXPECT_EQ(search[1].cells, QStringLiteral("Answers> > >"));
    EXPECT_EQ(search[1].fromEdge, 3);
}

TEST(PuzzleGrid, ScaleAndFitAcrossThePage)
{
    // A crossword of 15 on a tall page keeps its height-derived size.
    auto f = PuzzleSheet::FitGrid(false, 15, 20, 538, 785, 12);
    EXPECT_FLOAT_EQ(f.scale, 1.5f);
    EXPECT_LT(f.side, 538);
    // The side is a whole number of cells, so it can fall short of the space there is; the rest is
    // halved for the left margin.
    EXPECT_EQ(f.side, f.cell * 15);
    EXPECT_EQ(f.left, (538 - f.side) / 2);
    // A word search's cell is one unit.
    EXPECT_FLOAT_EQ(PuzzleSheet::FitGrid(true, 12, 12, 538, 785, 12).scale, 1.0f);
    // A page narrower than any grid still ends with a cell of 1.
    auto tiny = PuzzleSheet::FitGrid(false, 19, 20, 5, 785, 12);
    // 5 points shared by 19 cells round down to 0, and a cell of 0 would leave no grid to draw.
    EXPECT_GE(tiny.cell, 1);
}

TEST(WorksheetTexts, WidestRowsComeFromTheItems)
{
    VerbList::ResetTable();
    VerbList::Infinitive[0] = QStringLiteral("hablar");
    VerbList::EngInfLong[0] = QStringLiteral("to speak");
    VerbList::Infinitive[1] = QStringLiteral("levantarse");
    VerbList::EngInfLong[1] = QStringLiteral("to get up in the morning");
    VerbList::Reflexive[1] = true;
    // Each column has its longest text in a row of its own (7, 4, 12, 15 and 9), so an index taken
    // from the wrong column shows up.
    for (int i = 0; i <= 19; ++i) {
        VerbTestData::Index[i] = i == 7 ? 1 : 0;
        VerbTestData::TenseStr[i] = i == 4 ? QStringLiteral("Present subjunctive") : QStringLiteral("Present");
        VerbTestData::EngTrans[i] = i == 12 ? QStringLiteral("you speak a lot") : QStringLiteral("I speak");
        // The space at the end matters: the infinitive is joined on directly, making "quiero
        // levantarme", 17 letters against the 5 of "hablo".
        VerbTestData::Answer[i] = i == 15 ? QStringLiteral("quiero ") : QStringLiteral("hablo");
        VerbTestData::Infin[i] = i == 15 ? QStringLiteral("levantarme") : QString();
        VerbTestData::PronounStr[i] = i == 9 ? QStringLiteral("nosotros") : QStringLiteral("yo");
    }
    auto width = [](const QString& s) { return int(s.size()); };
    const auto verb = Worksheet::FindWidest(true, width);
    EXPECT_EQ(verb.infinitive, 7);
    EXPECT_EQ(verb.tense, 4);
    EXPECT_EQ(verb.answer, 15);
    EXPECT_EQ(verb.person, 9);
    // Row 7's reflexive phrase is measured with its note and beats row 12.
    EXPECT_EQ(verb.phrase, 7);
    const auto linked = Worksheet::FindWidest(false, width);
    // The linked sheet has no tense column, so its index is -1, and the samples must turn that
    // into an empty text without using it as an index.
    EXPECT_EQ(linked.tense, -1);
    const auto texts = Worksheet::SamplesOf(linked, false);
    EXPECT_TRUE(texts.tense.isEmpty());
    EXPECT_EQ(texts.answer, QStringLiteral("quiero levantarme"));
    EXPECT_EQ(texts.person, QStringLiteral("nosotros"));
    // With its note the phrase is 20 characters long, against 15 for "you speak a lot" in row 12.
    EXPECT_EQ(Worksheet::Phrase(7), QStringLiteral("I speak (reflexive) "));
    EXPECT_EQ(Worksheet::KeyEntry(15, true), QStringLiteral("quiero levantarme"));
    EXPECT_EQ(Worksheet::KeyEntry(15, false), QStringLiteral("quiero "));
    // A question without a verb has index -1 and must give an empty text.
    VerbTestData::Index[3] = -1;
    EXPECT_EQ(Worksheet::EngInfinitive(3), QString());
}
