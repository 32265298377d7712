// Hiding words in a word search.

#include "XWordsFixture.h"

#include <map>
#include <set>

using namespace XWords;

namespace {

class WordSearchTest : public XWordsTest {
public:
    void SetUp() override
    {
        sel = SetupSelection{};
        sel.Crosswords = true;
        sel.WordSearch = true;
        sel.vt0rbXWord(3).Value = true;
        CurrentSelection() = sel;
    }
    void TearDown() override
    {
        CurrentSelection() = SetupSelection{};
        XWordsTest::TearDown();
    }
    // Item i draws words[i] (every draw), or fails when i is listed in `failing`.
    void Words(std::vector<QString> words, std::set<int> failing = {})
    {
        list = std::move(words);
        SetWordDraw([this, failing](int minLen, int item) {
            EXPECT_EQ(minLen, 3);
            if (failing.count(item) || item >= static_cast<int>(list.size()))
                return false;
            VerbTestData::Answer[item] = list[item];
            return true;
        });
        VerbTestData::nVerbsInTest = static_cast<int>(list.size());
    }
    SetupSelection sel;
    std::vector<QString> list;
};

const int StepCol[9] = {0, 0, 1, 1, 1, 0, -1, -1, -1};
const int StepRow[9] = {0, 1, 0, -1, 1, -1, 0, -1, 1};

TEST_F(WordSearchTest, HiddenWordsLieWhereTheTablesSay)
{
    std::vector<QString> words{"hablar", "comer", "vivir", "pensar", "dormir", "pedir",
                               QString::fromUtf8("oír"), "jugar", "cantar", "bailar"};
    for (bool forward : {true, false}) {
        sel.vt0rbXWord(2).Value = forward;
        sel.vt0rbXWord(3).Value = !forward;
        CurrentSelection() = sel;
        for (int seed = 1; seed <= 20; ++seed) {
            Preferences::RndNum.Seed(seed);
            ThisGridSize = 12;
            Words(words);
            const int n = FillWordSearch();
            ASSERT_GE(n, 1);
            EXPECT_EQ(HintIdx, -1);
            for (int i = 0; i < n; ++i) {
                const int d = AnsDir[i];
                EXPECT_GE(d, 1);
                EXPECT_LE(d, forward ? 4 : 8);
                const auto letters = words[i].toUcs4();
                const int len = letters.size();
                const int c0 = ClueToGridCol[0][i], r0 = ClueToGridRow[0][i];
                EXPECT_EQ(ClueToGridCol[1][i], c0 + (len - 1) * StepCol[d]);
                EXPECT_EQ(ClueToGridRow[1][i], r0 + (len - 1) * StepRow[d]);
                for (int k = 0; k < len; ++k) {
                    const int c = c0 + k * StepCol[d], r = r0 + k * StepRow[d];
                    ASSERT_TRUE(c >= 0 && r >= 0 && c < 12 && r < 12);
                    const char32_t ch = letters[k];
                    EXPECT_EQ(LetterActual[c][r], QString::fromUcs4(&ch, 1));
                }
                EXPECT_EQ(TestDataIdx[0][c0][r0] >= 0, true);
                EXPECT_FALSE(ShowClue[i]);
                EXPECT_FALSE(ShowSpanish[i]);
            }
            for (int i = n; i < MaxClueLines; ++i)
                EXPECT_EQ(ClueToGridCol[0][i], -1);
            for (int c = 0; c < 12; ++c)
                for (int r = 0; r < 12; ++r) {
                    ASSERT_EQ(LetterActual[c][r].size(), 1);
                    EXPECT_EQ(GridColor[c][r], 0);
                    EXPECT_EQ(TestDataIdx[1][c][r], -1);
                }
        }
    }
}

TEST_F(WordSearchTest, FillerLettersArePlainLetters)
{
    Preferences::RndNum.Seed(9);
    ThisGridSize = 10;
    Words({"abc"});
    ASSERT_EQ(FillWordSearch(), 1);
    int filler = 0;
    for (int c = 0; c < 10; ++c)
        for (int r = 0; r < 10; ++r) {
            const QChar ch = LetterActual[c][r].at(0);
            EXPECT_TRUE(ch >= 'a' && ch <= 'z');
            filler += TestDataIdx[0][c][r] < 0;
        }
    EXPECT_EQ(filler, 98); // all but the first and last letter of "abc"
}

TEST_F(WordSearchTest, FullWidthWordsStartAtTheirEdge)
{
    ThisGridSize = 10;
    Words({"abcdefghij"});
    Script({2}); // right; start column range is 0..0
    ASSERT_EQ(FillWordSearch(), 1);
    EXPECT_EQ(ClueToGridCol[0][0], 0);
    EXPECT_EQ(ClueToGridCol[1][0], 9);

    Script({7, 9, 9}); // up-left: column and row ranges are 9..9
    ASSERT_EQ(FillWordSearch(), 1);
    EXPECT_EQ(ClueToGridCol[0][0], 9);
    EXPECT_EQ(ClueToGridRow[0][0], 9);
    EXPECT_EQ(ClueToGridCol[1][0], 0);
    EXPECT_EQ(ClueToGridRow[1][0], 0);
}

TEST_F(WordSearchTest, OneClashRefusesAPlaceAndAnUnplaceableItemEndsThePuzzle)
{
    ThisGridSize = 10;
    // Items 0..4 go right in rows 0..4; item 5 always tries row 0 and clashes
    // at its last letter only.
    Words({"abcdefghij", "abcdefghij", "abcdefghij", "abcdefghij", "abcdefghij", "abcdefghiz", "abc"});
    std::vector<int> draws;
    for (int i = 0; i < 5; ++i)
        draws.insert(draws.end(), {2, 0, i});
    Preferences::RndNum.SetSource([&draws](int lo, int hi) {
        if (draws.empty())
            return lo == 1 && hi >= 4 ? 2 : lo; // direction right, first column, row 0
        int v = draws.front();
        draws.erase(draws.begin());
        return std::clamp(v, lo, hi);
    });
    EXPECT_EQ(FillWordSearch(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(ClueToGridRow[0][i], i);
    EXPECT_EQ(ClueToGridCol[0][5], -1);
    EXPECT_EQ(ClueToGridCol[1][5], -1);
    EXPECT_EQ(ClueToGridCol[0][6], -1);
    // The grid is still completed with filler.
    for (int c = 0; c < 10; ++c)
        for (int r = 0; r < 10; ++r)
            EXPECT_FALSE(LetterActual[c][r].isEmpty());
}

TEST_F(WordSearchTest, WordsCrossWhereTheirLettersAgree)
{
    ThisGridSize = 10;
    Words({"abc", "xbz"});
    // "abc" right from (0, 1); "xbz" down from (1, 0) crosses it at the 'b'.
    Script({2, 0, 1, 1, 1, 0});
    ASSERT_EQ(FillWordSearch(), 2);
    EXPECT_EQ(AnsDir[1], 1);
    EXPECT_EQ(LetterActual[1][1], "b");
    EXPECT_EQ(TestDataIdx[0][1][0], 1);
    EXPECT_EQ(TestDataIdx[0][1][2], 1);
}

TEST_F(WordSearchTest, AFailedDrawAbandonsTheBuild)
{
    Preferences::RndNum.Seed(4);
    ThisGridSize = 15;
    Words({"hablar", "comer", "vivir"}, {2});
    EXPECT_EQ(FillWordSearch(), -1);
}

// Every direction draws its start column and then its start row from exactly
// the ranges in which the whole word lies inside the grid.
TEST_F(WordSearchTest, StartRangesOfEveryDirection)
{
    struct Case {
        int dir, colLo, colHi, rowLo, rowHi;
    };
    // Side 10, word of 4 letters: s - L = 6, L - 1 = 3.
    const Case cases[] = {
        {1, 0, 9, 0, 6},
        {2, 0, 6, 0, 9},
        {3, 0, 6, 3, 9},
        {4, 0, 6, 0, 6},
        {5, 0, 9, 3, 9},
        {6, 3, 9, 0, 9},
        {7, 3, 9, 3, 9},
        {8, 3, 9, 0, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dir);
        ThisGridSize = 10;
        Words({"abcd"});
        std::vector<std::pair<int, int>> bounds;
        Preferences::RndNum.SetSource([&bounds, &c](int lo, int hi) {
            bounds.emplace_back(lo, hi);
            return bounds.size() == 1 ? c.dir : lo;
        });
        ASSERT_EQ(FillWordSearch(), 1);
        ASSERT_GE(bounds.size(), 3u);
        EXPECT_EQ(bounds[0], std::make_pair(1, 8));
        EXPECT_EQ(bounds[1], std::make_pair(c.colLo, c.colHi));
        EXPECT_EQ(bounds[2], std::make_pair(c.rowLo, c.rowHi));
        // Then one filler draw per free cell, and nothing else.
        ASSERT_EQ(bounds.size(), 3u + 100u - 4u);
        for (std::size_t i = 3; i < bounds.size(); ++i)
            EXPECT_EQ(bounds[i], std::make_pair(97, 122));
        EXPECT_EQ(AnsDir[0], c.dir);
        EXPECT_EQ(ClueToGridCol[0][0], c.colLo);
        EXPECT_EQ(ClueToGridRow[0][0], c.rowLo);
    }
}

// A word longer than the side has no start cell: each of its 51 tries draws
// only its direction, never a start from an empty range, and the item ends
// the puzzle after a fresh word before the 1st, 11th, .. 51st try.
TEST_F(WordSearchTest, AWordLongerThanTheSideNeverDrawsAStart)
{
    ThisGridSize = 10;
    VerbTestData::nVerbsInTest = 3;
    int wordDraws = 0;
    SetWordDraw([&wordDraws](int, int item) {
        ++wordDraws;
        VerbTestData::Answer[item] = QStringLiteral("abcdefghijk");
        return true;
    });
    std::vector<std::pair<int, int>> bounds;
    Preferences::RndNum.SetSource([&bounds](int lo, int hi) {
        bounds.emplace_back(lo, hi);
        return lo;
    });
    EXPECT_EQ(FillWordSearch(), 0);
    EXPECT_EQ(wordDraws, 6);
    ASSERT_EQ(bounds.size(), 51u + 100u);
    for (std::size_t i = 0; i < 51; ++i)
        EXPECT_EQ(bounds[i], std::make_pair(1, 8));
    for (const auto& [lo, hi] : bounds)
        EXPECT_LE(lo, hi);
    EXPECT_EQ(ClueToGridCol[0][0], -1);
}

} // namespace
