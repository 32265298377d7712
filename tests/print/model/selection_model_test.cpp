// The print-selection page's own rule without widgets: the page count on
// the Print button. Its two verb lists follow the shared rules tested in
// tests/verblists.

#include "print/ConjugationSheet.h"

#include <gtest/gtest.h>

TEST(PrintCaption, PageCountsByLayout)
{
    struct Case {
        int verbs, printIdx;
        const char* caption;
    };
    const Case cases[] = {
        {0, 0, "Print"},
        {0, 8, "Print"},
        {1, 0, "Print (1 pages)"},
        {28, 0, "Print (1 pages)"},
        {29, 0, "Print (2 pages)"},
        {29, 6, "Print (2 pages)"},
        {29, 7, "Print (5 pages)"},
        {29, 8, "Print (10 pages)"},
        {7, 7, "Print (1 pages)"},
        {8, 7, "Print (2 pages)"},
        {3, 8, "Print (1 pages)"},
        {4, 8, "Print (2 pages)"},
        {702, 8, "Print (234 pages)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConjugationSheet::PrintCaption(c.verbs, c.printIdx), QString::fromLatin1(c.caption))
            << c.verbs << " verbs, choice " << c.printIdx;
}
