// The print-selection page's own rule without widgets: the page count on
// the Print button, counted on the paper the print dialog opens on. Its two
// verb lists follow the shared rules tested in tests/verblists.

#include "print/ConjugationSheet.h"

#include <gtest/gtest.h>

namespace {
// Papers with 10 mm margins, in points, and the footer's top as a job
// measures it (the footer's text height 16 and ascent 13 at size 14; the
// title's text height 19 at size 16).
ConjugationSheet::Paper Paper(int W, int H)
{
    return {W, H, 19, int(H - 16 / 2.0) - 13};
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
        EXPECT_EQ(ConjugationSheet::PrintCaption(c.verbs, c.printIdx, A4, true), QString::fromLatin1(c.caption))
            << c.verbs << " verbs, choice " << c.printIdx;
}

// A4 and Letter hold 28, 7 and 3 verbs a page, with vosotros or without.
TEST(PrintCaption, UsualPapersHoldTheUsualVerbs)
{
    for (const auto& paper : {A4, Letter})
        for (bool vosotros : {true, false}) {
            EXPECT_EQ(ConjugationSheet::PagingOf(0, paper, vosotros).VerbsPerPage(), 28) << paper.H << vosotros;
            EXPECT_EQ(ConjugationSheet::PagingOf(7, paper, vosotros).VerbsPerPage(), 7) << paper.H << vosotros;
            EXPECT_EQ(ConjugationSheet::PagingOf(8, paper, vosotros).VerbsPerPage(), 3) << paper.H << vosotros;
        }
}

// On A6 the one-tense rows round down to 4 points, so eight bands end above
// the footer (the count of 28 a page would announce 26 pages for every
// verb where 22 exist); every block of every layout ends above the footer.
TEST(PrintCaption, CountedOnThePaper)
{
    EXPECT_EQ(ConjugationSheet::PagingOf(0, A6, true).VerbsPerPage(), 32);
    EXPECT_EQ(ConjugationSheet::PrintCaption(702, 0, A6, true), QStringLiteral("Print (22 pages)"));
    for (const auto& paper : {A4, Letter, A6, Paper(700, 280), Paper(280, 700)})
        for (int layout : {0, 7, 8}) {
            const auto p = ConjugationSheet::PagingOf(layout, paper, true);
            const int lastRule = p.first + (p.blocksPerPage - 1) * p.step + p.height;
            EXPECT_LT(lastRule, paper.footerTop) << paper.W << "x" << paper.H << ", layout " << layout;
        }
}

// A page too small for one block still takes one block, so every verb is
// printed and the count ends.
TEST(PrintCaption, TinyPaperTakesOneBlockAPage)
{
    const ConjugationSheet::Paper tiny = Paper(34, 34);
    EXPECT_EQ(ConjugationSheet::PageCount(10, 8, tiny, true), 10);
    EXPECT_EQ(ConjugationSheet::PageCount(10, 0, tiny, true), 3);
    EXPECT_EQ(ConjugationSheet::PageCount(10, 7, {0, 0, 19, -30}, false), 10);
}
