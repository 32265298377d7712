// What the small help window leaves visible beside the learner's work, from
// the pages' own edges: a crossword's selected word with its clue's line in
// its list, and every heading row of the conjugation table.

#include "help/HelpRegions.h"

#include <gtest/gtest.h>

#include <ostream>

// Failure messages show a rectangle as x, y, width x height.
inline void PrintTo(const QRect& r, std::ostream* os)
{
    *os << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height();
}

namespace {

// A crossword of side 5, cells 30 pixels from (100, 20); its across list
// from x 300, its down list from x 500 to 700; eight clue lines of 20
// pixels from y 40.
ClickEdges Crossword()
{
    ClickEdges e;
    constexpr int n = 5, lines = 8;
    for (int i = 0; i <= n; ++i) {
        e.colStart[std::size_t(i)] = 100 + 30 * i;
        e.rowStart[std::size_t(i)] = float(20 + 30 * i);
    }
    e.colStart[n + 1] = 300;
    e.colStart[n + 2] = 500;
    e.colStart[n + 3] = 700;
    for (int i = 0; i <= lines; ++i) e.rowStart[std::size_t(n + 1 + i)] = float(40 + 20 * i);
    e.nCols = n + 3;
    e.nRows = n + lines + 1;
    return e;
}

struct WordCase {
    const char* what;
    std::vector<std::pair<int, int>> word; // first to last cell
    bool across;
    int clueLine;
    std::vector<QRect> context;
};

} // namespace

TEST(HelpRegions, ACrosswordsWordComesWithItsCluesLine)
{
    const ClickEdges e = Crossword();
    const WordCase cases[] = {
        {"a word across, its clue low in the across list", {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}, true, 5, {QRect(QPoint(100, 50), QPoint(250, 80)), QRect(QPoint(300, 140), QPoint(500, 160))}},
        {"a word down, its clue first in the down list", {{3, 0}, {3, 1}, {3, 2}, {3, 3}, {3, 4}}, false, 0, {QRect(QPoint(190, 20), QPoint(220, 170)), QRect(QPoint(500, 40), QPoint(700, 60))}},
        {"a word down, its clue the last line", {{1, 2}, {1, 3}}, false, 7, {QRect(QPoint(130, 80), QPoint(160, 140)), QRect(QPoint(500, 180), QPoint(700, 200))}},
        {"a clue line past the lists: the cells alone", {{0, 0}, {1, 0}}, true, 8, {QRect(QPoint(100, 20), QPoint(160, 50))}},
        {"no line for the word: the cells alone", {{0, 0}, {1, 0}}, true, -1, {QRect(QPoint(100, 20), QPoint(160, 50))}},
        {"no word selected: nothing", {}, true, 3, {}},
    };
    for (const WordCase& c : cases) EXPECT_EQ(HelpRegions::CrosswordWord(e, 5, c.word, c.across, c.clueLine), c.context) << c.what;
}

namespace {

struct TableCase {
    const char* what;
    int bandLayout;
    std::array<bool, 5> bandShown; // [1..4]
    std::array<int, 5> bandTop;    // [1..4]
    std::vector<QRect> headings;
};

} // namespace

TEST(HelpRegions, EveryBandsHeadingRowOfTheConjugationTable)
{
    const TableCase cases[] = {
        {"the indicative alone: one band", 1, {false, true, false, false, false}, {0, 200, 0, 0, 0}, {QRect(10, 200, 700, 20)}},
        {"with the minor tenses: two bands", 2, {false, true, true, false, false}, {0, 200, 346, 0, 0}, {QRect(10, 200, 700, 20), QRect(10, 346, 700, 20)}},
        {"with the compound tenses of the first row of perfects", 3, {false, true, true, true, false}, {0, 180, 326, 472, 618}, {QRect(10, 180, 700, 20), QRect(10, 326, 700, 20), QRect(10, 472, 700, 20)}},
        {"every band", 3, {false, true, true, true, true}, {0, 180, 326, 472, 618}, {QRect(10, 180, 700, 20), QRect(10, 326, 700, 20), QRect(10, 472, 700, 20), QRect(10, 618, 700, 20)}},
    };
    for (const TableCase& c : cases) {
        ConjLayout l;
        l.bandLayout = c.bandLayout;
        l.bandShown = c.bandShown;
        l.bandTop = c.bandTop;
        l.tableLeft = 10;
        l.tableWidth = 700;
        l.rowHeight = 20;
        l.rowsPerBand = 7;
        EXPECT_EQ(HelpRegions::ConjugationHeadings(l), c.headings) << c.what;
    }
}
