// The printed worksheet's pages without a printer, on papers from A6
// landscape to A3: every question once and in order, the key once and
// last, every page's boxes and key above the notice line, and the type
// never below the least size; the usual page stays the usual sheet.

#include "engine/VerbList.h"
#include "generate/VerbTestData.h"
#include "print/PrintedLines.h"
#include "print/WorksheetLayout.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
// A paper whose bands hold a line of size s from 1.6 s points up, whose
// texts are 0.55 s points a letter, and whose notice line is 12 high.
Worksheet::Paper Paper(int W, int H)
{
    Worksheet::Paper p;
    p.W = W;
    p.H = H;
    p.noticeHeight = 12;
    p.holds = [](int size, int, int height, int rows) { return height >= rows * std::ceil(1.6 * size); };
    p.width = [](const QString& text, int size) { return int(0.55 * size * text.size()); };
    return p;
}

class WorksheetPages : public ::testing::Test {
protected:
    // Twenty questions whose cues and answers run as long as a real test's.
    void SetUp() override
    {
        VerbList::ResetTable();
        VerbList::EngInfLong[0] = QStringLiteral("to get used to");
        VerbList::EngInfLong[1] = QStringLiteral("to be ashamed, feel embarrassed");
        VerbList::Reflexive[1] = true;
        for (int i = 0; i <= 19; ++i) {
            VerbTestData::Index[i] = i % 2;
            VerbTestData::TenseStr[i] = i % 3 ? QStringLiteral("Present perf. subj.") : QStringLiteral("Future");
            VerbTestData::EngTrans[i] = QStringLiteral(".. that you (plural) might have gotten used to");
            VerbTestData::PronounStr[i] = QStringLiteral("vosotros");
            VerbTestData::Answer[i] = QStringLiteral("os hubierais acostumbrado");
            VerbTestData::Infin[i] = QStringLiteral("levantarnos");
        }
    }
};
} // namespace

TEST_F(WorksheetPages, EveryQuestionOnceTheKeyLastAndAllReadable)
{
    // Printable areas of A6 landscape, DL, A5, A4 and A3, both ways up.
    const std::pair<int, int> papers[] = {{400, 277}, {277, 400}, {292, 604}, {604, 292}, {400, 575}, {575, 400}, {575, 822}, {822, 575}, {822, 1171}, {1171, 822}};
    for (const auto& [W, H] : papers)
        for (bool verbTest : {true, false}) {
            const Worksheet::Paper paper = Paper(W, H);
            const Worksheet::Sheet s = Worksheet::Lay(paper, verbTest, !verbTest);
            const std::string where = std::to_string(W) + "x" + std::to_string(H) + (verbTest ? " verb test" : " linked");
            EXPECT_GE(s.body, PrintedLines::LeastSize) << where;
            EXPECT_GE(s.keySize, PrintedLines::LeastSize) << where;
            EXPECT_TRUE(paper.holds(s.body, 0, int(5 * s.u), 1)) << where;
            ASSERT_FALSE(s.pages.empty()) << where;
            int next = 0;
            for (std::size_t p = 0; p < s.pages.size(); ++p) {
                const Worksheet::Page& page = s.pages[p];
                EXPECT_EQ(page.first, next) << where;
                next += page.count;
                EXPECT_EQ(page.key, p + 1 == s.pages.size()) << where << ", page " << p + 1;
                // The lowest rule of the page, a point thick, above the
                // notice line.
                int units = page.count > 0 ? (page.count - 1) * s.PitchUnits() + s.BoxUnits() : 0;
                if (page.key) units = s.KeyTopUnits(page.count) + 5 * s.KeyRows();
                EXPECT_LE(int(units * s.u) + 1, H - paper.noticeHeight) << where << ", page " << p + 1;
            }
            EXPECT_EQ(next, 20) << where;
            // The answer column, or the answer line, at least one answer wide.
            const int answer = paper.width(QStringLiteral("xx") + Worksheet::KeyEntry(0, false), s.body);
            EXPECT_GE(s.lines == 2 ? s.E[4] - s.personRight : s.E[3] - s.E[1], answer) << where;
        }
}

// A4 portrait holds the usual sheet: one page of two-line boxes in 250
// units of the page less the notice line, four key items a row.
TEST_F(WorksheetPages, UsualPageIsTheUsualSheet)
{
    const Worksheet::Sheet s = Worksheet::Lay(Paper(575, 822), true, false);
    EXPECT_EQ(s.lines, 2);
    EXPECT_FLOAT_EQ(s.u, (822 - 12) / 250.0f);
    EXPECT_EQ(s.keyPairs, 4);
    ASSERT_EQ(s.pages.size(), 1u);
    EXPECT_EQ(s.pages[0].count, 20);
    EXPECT_TRUE(s.pages[0].key);
    EXPECT_EQ(s.KeyTopUnits(20), 224);
}

// The narrower the paper, the more lines a box takes (the answer on its
// own, then the tense and the infinitive, then the person), and the fewer
// key items a row, the type staying at the least size or above.
TEST_F(WorksheetPages, NarrowerPaperTakesTallerBoxes)
{
    Worksheet::Box box = Worksheet::Box::Beside;
    int lines = 2, pairs = 4;
    for (int W : {822, 575, 400, 330, 277}) {
        const Worksheet::Sheet s = Worksheet::Lay(Paper(W, 822), true, false);
        EXPECT_GE(int(s.box), int(box)) << W;
        EXPECT_GE(s.lines, lines) << W;
        EXPECT_LE(s.keyPairs, pairs) << W;
        EXPECT_GE(s.body, PrintedLines::LeastSize) << W;
        box = s.box;
        lines = s.lines;
        pairs = s.keyPairs;
    }
    EXPECT_EQ(box, Worksheet::Box::PersonBelow);
    EXPECT_EQ(lines, 5);
    EXPECT_LT(pairs, 4);
}

// A paper too narrow for the narrowest box at the least size, or too short
// for one box or the key, has no page: the job says the paper is too
// small instead of printing smaller type.
TEST_F(WorksheetPages, NoPageWhereNothingHoldsTheLeastSize)
{
    for (const auto& [W, H] : {std::pair(120, 822), std::pair(575, 40), std::pair(30, 30)})
        for (bool verbTest : {true, false})
            EXPECT_TRUE(Worksheet::Lay(Paper(W, H), verbTest, !verbTest).pages.empty()) << W << "x" << H << " " << verbTest;
    EXPECT_FALSE(Worksheet::Lay(Paper(277, 400), true, false).pages.empty());
}
