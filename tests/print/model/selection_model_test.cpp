// The print-selection page's own rule without widgets: the page count on
// the Print button, counted on the paper the print dialog opens on. Its two
// verb lists follow the shared rules tested in tests/verblists.

#include "print/ConjugationPages.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {
// Papers with 10 mm margins, in points, and the footer's top as a job
// measures it (the footer's text height 16 and ascent 13 at size 14; the
// title's text height 19 at size 16); any row and cell holds its text.
ConjugationSheet::Paper Paper(int W, int H)
{
    return {W, H, 19, int(H - 16 / 2.0) - 13, 0, {}};
}
// The first n verbs of the table.
std::vector<int> Verbs(int n)
{
    std::vector<int> v(std::size_t(std::max(0, n)));
    std::iota(v.begin(), v.end(), 0);
    return v;
}
// How a print of many verbs falls on a paper: the verbs its first page
// holds, and the lowest rule of any page, below the page's top.
struct Fall {
    int verbsPerPage = 0;
    int lowest = 0;
};
Fall FallOf(int printIdx, const ConjugationSheet::Paper& paper, bool vosotros, int verbs = 60)
{
    using namespace ConjugationSheet;
    const Arrangement a = Arrange(printIdx, paper, vosotros, Verbs(verbs)).value();
    const PagePlan plan = PlanPages(a, paper, BlockCount(a, verbs));
    const BlockTables shape = Block(a, {0}, [](int, int) { return QStringList(); });
    Fall f;
    f.verbsPerPage = int(plan.front().size()) * VerbsPerBlock(a);
    for (const auto& page : plan)
        for (const Slice& s : page)
            for (const Placed& p : Place(a, shape, s)) f.lowest = std::max(f.lowest, p.y + p.table.rows * a.rowH);
    return f;
}
const ConjugationSheet::Paper A4 = Paper(538, 785);
const ConjugationSheet::Paper Letter = Paper(555, 735);
const ConjugationSheet::Paper A6 = Paper(241, 363);
} // namespace

TEST(PrintCaption, PageCountsByLayout)
{
    struct Case {
        int verbs, printIdx;
        const char* caption;
    };
    const Case cases[] = {
        {0, 0, "Print"},
        {0, 8, "Print"},
        {1, 0, "Print (1 page)"},
        {28, 0, "Print (1 page)"},
        {29, 0, "Print (2 pages)"},
        {29, 6, "Print (2 pages)"},
        {29, 7, "Print (5 pages)"},
        {29, 8, "Print (10 pages)"},
        {7, 7, "Print (1 page)"},
        {8, 7, "Print (2 pages)"},
        {3, 8, "Print (1 page)"},
        {4, 8, "Print (2 pages)"},
        {702, 8, "Print (234 pages)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConjugationSheet::PrintCaption(Verbs(c.verbs), c.printIdx, A4, true), QString::fromLatin1(c.caption))
            << c.verbs << " verbs, choice " << c.printIdx;
}

// A4 and Letter hold 28, 7 and 3 verbs a page, with vosotros or without.
TEST(PrintCaption, UsualPapersHoldTheUsualVerbs)
{
    for (const auto& paper : {A4, Letter})
        for (bool vosotros : {true, false}) {
            EXPECT_EQ(FallOf(0, paper, vosotros).verbsPerPage, 28) << paper.H << vosotros;
            EXPECT_EQ(FallOf(7, paper, vosotros).verbsPerPage, 7) << paper.H << vosotros;
            EXPECT_EQ(FallOf(8, paper, vosotros).verbsPerPage, 3) << paper.H << vosotros;
        }
}

// On A6 the one-tense rows round down to 4 points, so eight bands end above
// the footer (the count of 28 a page would announce 26 pages for every
// verb where 22 exist); every block of every layout ends above the footer.
TEST(PrintCaption, CountedOnThePaper)
{
    EXPECT_EQ(FallOf(0, A6, true).verbsPerPage, 32);
    EXPECT_EQ(ConjugationSheet::PrintCaption(Verbs(702), 0, A6, true), QStringLiteral("Print (22 pages)"));
    for (const auto& paper : {A4, Letter, A6, Paper(700, 280), Paper(280, 700)})
        for (int layout : {0, 7, 8})
            EXPECT_LT(FallOf(layout, paper, true).lowest, paper.footerTop) << paper.W << "x" << paper.H << ", layout " << layout;
}

// A page too small for one block still takes one block, so every verb is
// printed and the count ends.
TEST(PrintCaption, TinyPaperTakesOneBlockAPage)
{
    const ConjugationSheet::Paper tiny = Paper(34, 34);
    EXPECT_EQ(ConjugationSheet::PageCount(Verbs(10), 8, tiny, true), 10);
    EXPECT_EQ(ConjugationSheet::PageCount(Verbs(10), 0, tiny, true), 3);
    EXPECT_EQ(ConjugationSheet::PageCount(Verbs(10), 7, {0, 0, 19, -30, 0, {}}, false), 10);
}

namespace {
// A paper whose rows hold a line of the least type size from `leastRow`
// points, and whose texts are 4 points a letter at that size.
ConjugationSheet::Paper Measured(int W, int H, int leastRow)
{
    ConjugationSheet::Paper p = Paper(W, H);
    p.leastRow = leastRow;
    p.width = [](const QString& text, bool) { return 4 * int(text.size()); };
    return p;
}
} // namespace

// A paper that holds the usual arrangement at the least type size prints
// it unchanged: same rows, same columns.
TEST(Arrangement, UsualWhereItHoldsTheLeastSize)
{
    const auto paper = Measured(538, 785, 11);
    for (int layout : {0, 7, 8}) {
        const auto usual = ConjugationSheet::Arrangements(layout, paper, true).front();
        const auto a = ConjugationSheet::Arrange(layout, paper, true, Verbs(60)).value();
        EXPECT_EQ(a.rowH, usual.rowH) << layout;
        EXPECT_EQ(a.columns, usual.columns) << layout;
        EXPECT_EQ(a.colW, usual.colW) << layout;
    }
}

// A paper a hair too narrow for the usual columns' widest label (here
// "Imperfect", 90 points against 89 on A4) keeps the usual columns and
// rows, three group B verbs a page, with the pronoun column narrowed to
// what its pronouns need; a paper wide enough (Letter) keeps them as they
// are.
TEST(Arrangement, AHairTooNarrowNarrowsThePronounColumn)
{
    using namespace ConjugationSheet;
    for (const auto& [W, H] : {std::pair(538, 785), std::pair(555, 735)}) {
        ConjugationSheet::Paper paper = Measured(W, H, 11);
        paper.width = [](const QString& text, bool) {
            return text == QStringLiteral(" Imperfect ") ? 90 : 4 * int(text.size());
        };
        const Arrangement usual = Arrangements(PrintChoice::GroupB, paper, true).front();
        const Arrangement a = Arrange(PrintChoice::GroupB, paper, true, Verbs(6)).value();
        EXPECT_EQ(a.rowH, usual.rowH) << W;
        EXPECT_EQ(a.columns, 0) << W << ": the usual bands";
        EXPECT_EQ(FallOf(PrintChoice::GroupB, paper, true, 6).verbsPerPage, 3) << W;
        if (usual.colW > 90) {
            EXPECT_EQ(a.colW, usual.colW) << W;
            EXPECT_EQ(a.pronoun, usual.pronoun) << W;
            continue;
        }
        // " ellos/as, ustedes " and a point over.
        EXPECT_EQ(a.pronoun, 4 * 19 + 1) << W;
        EXPECT_GT(a.colW, 90) << W;
        const BlockTables block = Block(a, {0}, [](int, int) { return QStringList(); });
        for (const Table& t : block.tables) EXPECT_LE(t.x + t.width, W) << t.cells.toStdString();
    }
}

// A paper on which no arrangement holds the verbs at the least size has
// none: the job counts no page and the button offers no count, where a
// print in smaller type used to follow.
TEST(Arrangement, NoneWhereNothingHoldsTheLeastSize)
{
    using namespace ConjugationSheet;
    for (int layout : {0, PrintChoice::GroupA, PrintChoice::GroupB}) {
        const ConjugationSheet::Paper card = Measured(141, 226, 11);
        const ConjugationSheet::Paper narrow = [&] {
            ConjugationSheet::Paper p = Measured(538, 785, 11);
            p.width = [](const QString&, bool) { return 600; };
            return p;
        }();
        for (const ConjugationSheet::Paper& paper : {card, narrow}) {
            EXPECT_FALSE(Arrange(layout, paper, true, Verbs(5))) << layout << " on " << paper.W;
            EXPECT_EQ(PageCount(Verbs(5), layout, paper, true), 0) << layout;
            EXPECT_EQ(PrintCaption(Verbs(5), layout, paper, true), QStringLiteral("Print")) << layout;
        }
    }
}

// A short paper (A4 landscape) keeps the usual columns in rows that hold
// the least size, so a page holds fewer verbs; every block still ends
// above the footer.
TEST(Arrangement, ShortPaperTakesTallerRowsAndFewerVerbs)
{
    const auto paper = Measured(785, 538, 11);
    const auto usualPaper = Paper(785, 538);
    for (int layout : {0, 7, 8}) {
        const auto usual = ConjugationSheet::Arrangements(layout, paper, true).front();
        const auto a = ConjugationSheet::Arrange(layout, paper, true, Verbs(60)).value();
        EXPECT_LT(usual.rowH, 11) << layout;
        EXPECT_EQ(a.rowH, 11) << layout;
        EXPECT_EQ(a.columns, usual.columns) << layout;
        const Fall fall = FallOf(layout, paper, true);
        EXPECT_LT(fall.verbsPerPage, FallOf(layout, usualPaper, true).verbsPerPage) << layout;
        EXPECT_LT(fall.lowest, paper.footerTop) << layout;
    }
}

// A narrow paper (A6 portrait) takes fewer, wider columns a band, so that
// the widest text, "ellos/as, ustedes" with a space each side (76 points
// here), fits its cell; a group B block, then taller than the page, goes
// on over the next page below its header repeated, band by band, each
// page's tables above the footer.
TEST(Arrangement, NarrowPaperTakesFewerColumns)
{
    using namespace ConjugationSheet;
    const auto paper = Measured(260, 380, 11);
    for (int layout : {0, 7, 8}) {
        const Arrangement a = Arrange(layout, paper, true, Verbs(10)).value();
        EXPECT_EQ(a.columns, 2) << layout;
        EXPECT_GT(a.colW, 76) << layout;
        EXPECT_LT(FallOf(layout, paper, true, 10).lowest, paper.footerTop) << layout;
    }
    const Arrangement b = Arrange(8, paper, true, Verbs(2)).value();
    const PagePlan plan = PlanPages(b, paper, 2);
    ASSERT_EQ(plan.size(), 4u);
    for (const auto& page : plan) ASSERT_EQ(page.size(), 1u);
    EXPECT_FALSE(plan[0][0].header);
    EXPECT_TRUE(plan[1][0].header);
    EXPECT_EQ(plan[1][0].block, 0);
    EXPECT_EQ(plan[2][0].block, 1);
    EXPECT_EQ(plan[1][0].from, plan[0][0].to) << "the next band goes on where the page stopped";
    const BlockTables shape = Block(b, {0}, [](int, int) { return QStringList(); });
    EXPECT_EQ(Place(b, shape, plan[1][0]).front().table.cells, shape.tables.front().cells) << "the header again";
}
