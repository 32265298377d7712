// The stored grid templates: every one follows the grammar and has the
// properties the filler and the crossword page rely on.

#include "TemplateCheck.h"

#include "generate/xwords/XWords.h"

#include <gtest/gtest.h>

#include <set>

using namespace TemplateCheck;

namespace {

// Checks the 75 stored templates against known facts and structural rules. Parse from
// TemplateCheck reads a text independently of the game's own parser, and the parameterized tests
// examine the result for word lengths, counts, clue numbers and fill order. One of them then runs
// the game's parser and compares its tables with that result. A last test looks at the set as a
// whole.
struct SizeFacts {
    int side, minLen, maxLen, minWhite, maxWhite;
    std::array<std::pair<int, int>, 15> words; // (across, down) of templates 0..14
};

// The first row reads: side 11, words of 3 to 11 letters, 48 to 79 white cells, and template 0 has
// 9 across and 7 down words. The limits are inclusive and cover all templates of the size.
const std::array<SizeFacts, 5> Facts = {{
    {11, 3, 11, 48, 79, {{{9, 7}, {9, 9}, {8, 8}, {9, 8}, {11, 8}, {10, 9}, {4, 8}, {6, 6}, {8, 8}, {9, 6}, {9, 7}, {7, 7}, {10, 10}, {8, 8}, {9, 9}}}},
    {13, 3, 10, 90, 113, {{{12, 12}, {12, 12}, {12, 12}, {12, 12}, {13, 11}, {12, 11}, {14, 12}, {12, 10}, {12, 11}, {10, 13}, {12, 11}, {12, 12}, {10, 11}, {14, 12}, {14, 10}}}},
    {15, 3, 11, 121, 144, {{{11, 16}, {13, 13}, {15, 14}, {13, 15}, {15, 12}, {13, 13}, {15, 16}, {14, 12}, {15, 15}, {16, 14}, {15, 17}, {16, 14}, {12, 14}, {16, 13}, {15, 15}}}},
    {17, 3, 11, 162, 186, {{{20, 20}, {18, 19}, {22, 18}, {20, 20}, {22, 20}, {20, 20}, {18, 15}, {20, 20}, {20, 18}, {22, 20}, {22, 18}, {20, 18}, {18, 18}, {18, 18}, {16, 16}}}},
    {19, 3, 11, 193, 232, {{{23, 25}, {23, 25}, {22, 22}, {18, 26}, {14, 26}, {15, 20}, {20, 18}, {26, 26}, {23, 23}, {26, 24}, {19, 21}, {22, 20}, {24, 22}, {22, 20}, {17, 20}}}},
}};

std::vector<std::pair<int, int>> AllTemplates()
{
    std::vector<std::pair<int, int>> out;
    for (int s = 0; s < 5; ++s)
        for (int t = 0; t < 15; ++t)
            out.push_back({s, t});
    return out;
}

class EveryTemplate : public ::testing::TestWithParam<std::pair<int, int>> {
protected:
    void SetUp() override
    {
        std::tie(size, tmpl) = GetParam();
        facts = &Facts[size];
        p = Parse(QString::fromLatin1(XWords::TemplateText(size, tmpl)), facts->side);
        // A fatal failure in SetUp keeps the test body from running, so the tests below can rely
        // on a complete parse.
        ASSERT_TRUE(p.errors.empty()) << p.errors.front();
    }
    int size = 0, tmpl = 0;
    const SizeFacts* facts = nullptr;
    Parsed p;
};

TEST_P(EveryTemplate, RunsAreSingleCellsOrWordsOfAllowedLength)
{
    std::set<std::pair<int, int>> covered;
    for (const Word& w : Runs(p)) {
        // A run of one is a cell that belongs to a word in the other direction; a run of two would
        // be neither that nor a word.
        EXPECT_NE(w.len, 2) << "run of two at " << w.col << "," << w.row;
        if (w.len >= 3) {
            EXPECT_GE(w.len, facts->minLen);
            EXPECT_LE(w.len, facts->maxLen) << "at " << w.col << "," << w.row;
            // Collects the cells of real words, so that a white cell found only in runs of one is
            // reported below.
            for (int i = 0; i < w.len; ++i)
                covered.insert(w.across ? std::pair{w.col + i, w.row} : std::pair{w.col, w.row + i});
        }
    }
    int whites = 0;
    for (int r = 0; r < p.n; ++r)
        for (int c = 0; c < p.n; ++c)
            if (p.white[r][c]) {
                ++whites;
                EXPECT_TRUE(covered.count({c, r})) << "white cell in no word at " << c << "," << r;
            }
    EXPECT_GE(whites, facts->minWhite);
    EXPECT_LE(whites, facts->maxWhite);
}

TEST_P(EveryTemplate, WordCountsMatchTheTable)
{
    int across = 0, down = 0;
    for (const Word& w : Words(p))
        (w.across ? across : down) += 1;
    EXPECT_EQ(across, facts->words[tmpl].first);
    EXPECT_EQ(down, facts->words[tmpl].second);
}

TEST_P(EveryTemplate, OneStepPerWordAtItsFirstCell)
{
    const auto words = Words(p);
    ASSERT_EQ(p.steps.size(), words.size());
    // The steps must come as 1, 2, 3 and so on without a gap.
    int expect = 1;
    for (const auto& [s, where] : p.steps)
        EXPECT_EQ(s, expect++) << "steps have a gap";
    std::set<std::tuple<int, int, bool>> starts, stepped;
    for (const Word& w : words)
        starts.insert({w.col, w.row, w.across});
    for (const auto& [s, where] : p.steps)
        stepped.insert(where);
    // As the counts are equal too, no word can have two steps or none.
    EXPECT_EQ(starts, stepped);
}

TEST_P(EveryTemplate, ClueNumbersRunInReadingOrderOnWordStarts)
{
    std::set<std::pair<int, int>> startCells; // (row, col)
    // The set sorts by row and then column, which is reading order, and keeps a cell that starts
    // two words once, so it gets one number.
    for (const Word& w : Words(p))
        startCells.insert({w.row, w.col});
    std::map<std::pair<int, int>, int> want;
    int k = 0;
    // The key is turned round to (column, row), the order the parsed numbers use.
    for (const auto& [row, col] : startCells)
        want[{col, row}] = ++k;
    // Comparing whole maps also catches a number on a cell where no word starts.
    EXPECT_EQ(p.numbers, want);
}

TEST_P(EveryTemplate, FillOrderCompletesARegionAndCrossesEarlierWords)
{
    int regionCount = 0;
    const auto reg = Regions(p, regionCount);
    ASSERT_TRUE(regionCount == 1 || regionCount == 2);
    std::set<std::pair<int, int>> filled;
    std::set<int> closed;
    // No region has been entered before the first step.
    int current = -1;
    for (const auto& [s, where] : p.steps) {
        const auto [col, row, across] = where;
        int len = 0;
        // A step holds only the start and direction, so the length is looked up among the words.
        for (const Word& w : Words(p))
            if (w.col == col && w.row == row && w.across == across)
                len = w.len;
        const int region = reg[row][col];
        bool crosses = false;
        std::vector<std::pair<int, int>> cells;
        for (int i = 0; i < len; ++i) {
            cells.push_back(across ? std::pair{col + i, row} : std::pair{col, row + i});
            // Looks at earlier words only, because the cells of this one are added at the end of
            // the step; added sooner, each word would cross itself.
            crosses = crosses || filled.count(cells.back());
        }
        if (region != current) {
            // With two regions, moving from 0 to 1 closes 0, and a later step back into 0 fails.
            EXPECT_FALSE(closed.count(region)) << "step " << s << " returns to a finished region";
            if (current >= 0)
                closed.insert(current);
            current = region;
        } else {
            // The first word of a region has nothing to cross, so the rule applies from its second
            // word on.
            EXPECT_TRUE(crosses) << "step " << s << " crosses no earlier word";
        }
        filled.insert(cells.begin(), cells.end());
    }
    // Every white cell was filled: the steps covered both regions.
    int whites = 0;
    for (int r = 0; r < p.n; ++r)
        for (int c = 0; c < p.n; ++c)
            whites += p.white[r][c];
    EXPECT_EQ(static_cast<int>(filled.size()), whites);
}

TEST_P(EveryTemplate, ParserRecordsTheSameGrid)
{
    // Stores just this template, so the test does not depend on Init having run.
    XWords::CrossGrid[size][tmpl] = QString::fromLatin1(XWords::TemplateText(size, tmpl));
    XWords::GetGridFromStr(size, tmpl);
    ASSERT_EQ(XWords::ThisGridSize, p.n);
    for (int r = 0; r < p.n; ++r)
        for (int c = 0; c < p.n; ++c) {
            // The parsed grid is indexed row first, the game's tables column first.
            EXPECT_EQ(XWords::GridColor[c][r], p.white[r][c] ? 0 : 1);
            const auto it = p.numbers.find({c, r});
            EXPECT_EQ(XWords::ClueNo[c][r], it == p.numbers.end() ? 0 : it->second);
        }
    int m = 1;
    for (const auto& [s, where] : p.steps) {
        const auto [col, row, across] = where;
        EXPECT_EQ(XWords::FillOrder[s].FillCol, col);
        EXPECT_EQ(XWords::FillOrder[s].FillRow, row);
        EXPECT_EQ(XWords::FillOrder[s].FillAcross, across);
        // Ends one past the last step, where the order must hold its end mark.
        m = s + 1;
    }
    EXPECT_EQ(XWords::FillOrder[m].FillCol, -1);
}

INSTANTIATE_TEST_SUITE_P(Stored, EveryTemplate, ::testing::ValuesIn(AllTemplates()),
                         [](const auto& info) {
                             // Gives names such as size2_t6, since a test name may hold only
                             // letters, digits and underscores.
                             return "size" + std::to_string(info.param.first) + "_t" + std::to_string(info.param.second);
                         });

TEST(TemplateSet, SymmetryRegionsAndEveryGridDistinct)
{
    int symmetric = 0, twoRegions = 0;
    std::set<std::string> distinct;
    for (int s = 0; s < 5; ++s)
        for (int t = 0; t < 15; ++t) {
            const Parsed p = Parse(QString::fromLatin1(XWords::TemplateText(s, t)), Facts[s].side);
            // Adds 1 for a grid that looks the same after a half turn.
            symmetric += HalfTurnSymmetric(p);
            int count = 0;
            const auto reg = Regions(p, count);
            if (count == 2) {
                ++twoRegions;
                int sizes[2] = {0, 0};
                for (const auto& row : reg)
                    for (int k : row)
                        if (k >= 0)
                            ++sizes[k];
                // Where a grid falls into two regions, both must have the same number of cells.
                EXPECT_EQ(sizes[0], sizes[1]) << "size " << s << " template " << t;
            }
            // The set holds strings, so texts are compared by content.
            distinct.insert(XWords::TemplateText(s, t));
        }
    // Two of the 75 grids lack the half-turn symmetry.
    EXPECT_EQ(symmetric, 73);
    EXPECT_EQ(twoRegions, 6);
    EXPECT_EQ(distinct.size(), 75u);
}

} // namespace
