// Code words: selecting letters and codes, placing, moving and returning
// letters, the answer rows that follow the legend, and the hit test.

#include "BoardFixture.h"

#include "ui/pages/wordgames/CodeWords.h"

#include <array>

namespace CW = CodeWords;
using Target = CW::Target;

// Drives the code-words rules without a window, on six short answers whose letters share codes.
// Presses go through CW::Press as alphabet or legend targets, and the tests read the result from
// the boards: Show3 for the alphabet cells, Show4 for the letter on each code, Show1 for the
// answer rows. FromRow and FromCol carry the selection from one press to the next, so the order of
// presses decides what each one does. Hit testing is checked separately on hand-made edges.
class CodeTest : public BoardTest {
protected:
    void SetUp() override
    {
        // The base set-up has to run first: it replaces the whole board and reseeds the random
        // source, so a board filled before it would be lost.
        BoardTest::SetUp();
        Words({"como", "he ido", "ñu", "mi", "de", "uno"});
        VerbTestData::FillCodeBoard();
    }
    int nCodes() const { return VerbTestData::nCodes; }
    // Gives 0 when no code stands for the letter, which can't be mistaken for a code because they
    // count from 1. Tests look codes up here instead of relying on the order the generator dealt
    // them.
    int CodeOf(const QString& letter) const
    {
        for (int c = 1; c <= nCodes(); ++c)
            if (VerbTestData::Scrambled[std::size_t(c)] == letter) return c;
        return 0;
    }
    // Compares just the last character of a cell, so a letter is found whether it is marked "+"
    // (available) or "-" (placed). A letter missing from the grid gives a default Target, which
    // acts as a press beside the grids.
    static Target Alpha(const QString& letter)
    {
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 7; ++c)
                if (Boards().Show3[std::size_t(r)][std::size_t(c)].right(1) == letter) return {Target::Alphabet, r, c, 0};
        return {};
    }
    static Target Alpha(int r, int c) { return {Target::Alphabet, r, c, 0}; }
    static Target Code(int k) { return {Target::Code, -1, -1, k}; }
    CW::Outcome Press(const Target& t) { return CW::Press(b, a, nCodes(), t); }
    // Letter on its code through the alphabet grid.
    void Place(const QString& letter, int code) { Press(Alpha(letter)), Press(Code(code)); }
    void PlaceAllRight()
    {
        for (int c = 1; c <= nCodes(); ++c) Place(VerbTestData::Scrambled[std::size_t(c)], c);
    }
    QString Cell(const Target& t) const { return b.Show3[std::size_t(t.row)][std::size_t(t.col)]; }
};

TEST_F(CodeTest, TheBoardHasOneCodePerLetterAndKeepsItsSpace)
{
    EXPECT_EQ(nCodes(), 10); // c o m h e i d ñ u n
    // Index 2 of "he ido" is the space: its source cell holds the space itself where a letter's
    // cell holds a code number, and it uses up none of the ten codes.
    EXPECT_EQ(b.Show2[1][2], "+ ");
    EXPECT_EQ(b.Show1[1][2], " ");
    EXPECT_EQ(b.Show2[2][0], QStringLiteral("+%1").arg(CodeOf(QStringLiteral("ñ"))));
}

TEST_F(CodeTest, APlacedLetterShowsInEveryWordOfItsCode)
{
    const int o = CodeOf(QStringLiteral("o"));
    // Looked up once and used after the move too, since placing a letter changes the mark in its
    // cell but not the cell's position.
    const Target letter = Alpha(QStringLiteral("o"));
    Press(letter);
    EXPECT_EQ(b.FromRow, letter.row);
    EXPECT_EQ(b.FromCol, letter.col);
    EXPECT_EQ(Row(0), "    ") << "selecting never changes the answer rows";
    Press(Code(o));
    EXPECT_EQ(b.Show4[std::size_t(o)], "o");
    EXPECT_EQ(Cell(letter), "-o");
    // "como" has its o at indexes 1 and 3, so one placement fills both and leaves c and m blank.
    EXPECT_EQ(Row(0), " o o");
    EXPECT_EQ(Row(1), "     o");
    EXPECT_EQ(Row(5), "  o");
    EXPECT_EQ(b.FromRow, -1);
    EXPECT_EQ(b.FromCol, -1);
}

TEST_F(CodeTest, SelectionStatesFollowTheTable)
{
    const int o = CodeOf(QStringLiteral("o"));
    struct Step {
        const char* what;
        Target press;
        int fromRow, fromCol;
    };
    // One code must hold a letter beforehand, so that the table can press a placed letter and an
    // occupied code.
    Place(QStringLiteral("o"), o);
    const Target x = Alpha(QStringLiteral("x"));
    // Each step starts from the selection the previous one left, so the order matters. A selected
    // code is recorded as its number in FromRow with LegendCol in FromCol. The empty alphabet cell
    // comes after that selection is dropped; pressed while it stood, it would send the o back.
    const Step steps[] = {
        {"an available letter", x, x.row, x.col},
        {"the selected letter again", x, x.row, x.col},
        {"a placed letter clears", Alpha(QStringLiteral("o")), -1, -1},
        {"a code with a letter", Code(o), o, CW::LegendCol},
        {"nothing selected: an empty code", Target{}, -1, -1},
        {"an empty code clears", Code(CodeOf(QStringLiteral("m"))), -1, -1},
        {"an empty alphabet cell clears", Alpha(3, 5), -1, -1},
    };
    for (const Step& s : steps) {
        const auto out = Press(s.press);
        EXPECT_TRUE(out.repaint) << s.what;
        EXPECT_EQ(b.FromRow, s.fromRow) << s.what;
        EXPECT_EQ(b.FromCol, s.fromCol) << s.what;
    }
    EXPECT_EQ(b.Show4[std::size_t(o)], "o") << "no step placed or moved a letter";
}

TEST_F(CodeTest, LettersAreNeverSwapped)
{
    const int j = CodeOf(QStringLiteral("o")), k = CodeOf(QStringLiteral("m"));
    Place(QStringLiteral("o"), j);
    Place(QStringLiteral("x"), k);
    // A letter placed on a code holding another sends that one back.
    Place(QStringLiteral("m"), k);
    EXPECT_EQ(Cell(Alpha(QStringLiteral("x"))), "+x");
    // With o on its own code and m on k, "como" lacks just its c.
    EXPECT_EQ(Row(0), " omo");
    // Moving the letter of j onto k leaves j empty and sends m back.
    Press(Code(j)), Press(Code(k));
    EXPECT_EQ(b.Show4[std::size_t(j)], " ");
    EXPECT_EQ(b.Show4[std::size_t(k)], "o");
    EXPECT_EQ(Cell(Alpha(QStringLiteral("m"))), "+m");
    EXPECT_EQ(Cell(Alpha(QStringLiteral("o"))), "-o");
    // Code k belongs to m, the third letter of "como", so the moved o now shows there, while both
    // places of the emptied code j turn blank.
    EXPECT_EQ(Row(0), "  o ");
}

TEST_F(CodeTest, ALegendSelectionGoesBackByAnyAlphabetCellOrItsOwnCode)
{
    const int o = CodeOf(QStringLiteral("o"));
    // The three targets are built once, before the first round. Every round places the o afresh,
    // which works because the round before has returned it to the alphabet.
    for (const Target& back : {Alpha(QStringLiteral("o")), Alpha(3, 6), Code(o)}) {
        Place(QStringLiteral("o"), o);
        Press(Code(o));
        Press(back);
        EXPECT_EQ(b.Show4[std::size_t(o)], " ");
        EXPECT_EQ(Cell(Alpha(QStringLiteral("o"))), "+o");
        EXPECT_EQ(Row(0), "    ");
        EXPECT_EQ(b.FromCol, -1);
    }
}

TEST_F(CodeTest, AFullLegendIsCheckedAndASolvedBoardShowsEveryClue)
{
    // Every code but the last right, the last wrong.
    for (int c = 1; c < nCodes(); ++c) Place(VerbTestData::Scrambled[std::size_t(c)], c);
    // No answer contains z, so this fills the last empty code with a letter that is certainly
    // wrong.
    Press(Alpha(QStringLiteral("z")));
    auto o2 = Press(Code(nCodes()));
    // The check is switched on for every word as soon as no code is empty, right or wrong;
    // allFinished additionally needs every letter right.
    EXPECT_TRUE(std::all_of(b.CheckIt.begin(), b.CheckIt.end(), [](bool c) { return c; }));
    EXPECT_FALSE(o2.allFinished);

    // Emptying a code turns the colours off again.
    Press(Code(nCodes())), Press(Code(nCodes()));
    EXPECT_TRUE(std::none_of(b.CheckIt.begin(), b.CheckIt.end(), [](bool c) { return c; }));

    Press(Alpha(VerbTestData::Scrambled[std::size_t(nCodes())]));
    o2 = Press(Code(nCodes()));
    EXPECT_TRUE(o2.allFinished);
    EXPECT_TRUE(CW::Solved(b, a));
    EXPECT_EQ(Row(1), "he ido") << "the space counts as right";

    // Solved: a press on a cell changes and repaints nothing; one beside
    // the grids still clears the selection.
    const GameBoards before = b;
    EXPECT_FALSE(Press(Alpha(QStringLiteral("x"))).repaint);
    EXPECT_FALSE(Press(Code(1)).repaint);
    EXPECT_EQ(b.Show4, before.Show4);
    // The selection is written by hand because a solved board ignores presses on its cells and so
    // can't be brought to this state by clicking.
    b.FromRow = 2, b.FromCol = 3;
    EXPECT_TRUE(Press(Target{}).repaint);
    EXPECT_EQ(b.FromRow, -1);
}

TEST_F(CodeTest, AnAccentedLetterIsNotItsPlainLetter)
{
    const int n = CodeOf(QStringLiteral("n")), enye = CodeOf(QStringLiteral("ñ"));
    ASSERT_NE(n, enye);
    Place(QStringLiteral("n"), enye);
    // Code ñ starts "ñu", so the wrong n shows there, while "uno" stays blank because the code of
    // n itself is still empty.
    EXPECT_EQ(Row(2), "n ");
    EXPECT_EQ(Row(5), "   ") << "n stands on the code of ñ, not on its own";
    Place(QStringLiteral("ñ"), enye);
    EXPECT_EQ(Cell(Alpha(QStringLiteral("n"))), "+n");
    EXPECT_EQ(Cell(Alpha(QStringLiteral("ñ"))), "-ñ");
}

// Edges as a paint leaves them: alphabet columns 10 pixels wide from x = 100,
// rows 10 high from y = 0; a legend of two rows from y = 60.
struct Edges {
    std::array<int, 51> col{};
    std::array<float, 61> row{};
    Edges()
    {
        for (int c = 0; c <= 7; ++c) col[std::size_t(c)] = 100 + 10 * c;
        for (int r = 0; r <= 5; ++r) row[std::size_t(r)] = float(10 * r);
        // Legend edges start at index 10 in both arrays, clear of the alphabet's. The pairs meet
        // at 139, not at the true middle 135, so x = 138 still falls in the left one.
        col[10] = 110, col[11] = 139, col[12] = 160; // middle 135, plus 4
        for (int i = 0; i <= 2; ++i) row[std::size_t(10 + i)] = float(60 + 10 * i);
    }
};

TEST(CodeHitTest, PressesMeetTheCellsTheyLieOn)
{
    const Edges e;
    struct Case {
        const char* what;
        int x, y, nCodes;
        Target::Kind kind;
        int row, col, code;
    };
    // Codes run down the first pair and then down the second: with two rows, (150, 75) is the
    // second row of the right pair, 2 + 2 = 4. With three codes there are still two rows, and that
    // same place is blank.
    const Case cases[] = {
        {"alphabet cell", 125, 15, 4, Target::Alphabet, 1, 2, 0},
        {"shared column edge: the right one", 120, 15, 4, Target::Alphabet, 1, 2, 0},
        {"shared row edge: the lower one", 125, 20, 4, Target::Alphabet, 2, 2, 0},
        {"left of the grids", 99, 15, 4, Target::None, -1, -1, 0},
        {"right of the grids", 171, 15, 4, Target::None, -1, -1, 0},
        {"between the grids", 125, 55, 4, Target::None, -1, -1, 0},
        {"below the legend", 125, 81, 4, Target::None, -1, -1, 0},
        {"legend left half", 115, 65, 4, Target::Code, -1, -1, 1},
        {"legend right half", 150, 75, 4, Target::Code, -1, -1, 4},
        {"4 pixels right of the middle: left half", 138, 65, 4, Target::Code, -1, -1, 1},
        {"beside the legend", 105, 65, 4, Target::None, -1, -1, 0},
        {"the blank last pair of an odd legend", 150, 75, 3, Target::None, -1, -1, 0},
    };
    for (const Case& c : cases) {
        const Target t = CW::HitTest(e.col, e.row, c.nCodes, c.x, c.y);
        EXPECT_EQ(t.kind, c.kind) << c.what;
        if (t.kind == Target::Alphabet) {
            EXPECT_EQ(std::make_pair(t.row, t.col), std::make_pair(c.row, c.col)) << c.what;
        }
        if (t.kind == Target::Code) {
            EXPECT_EQ(t.code, c.code) << c.what;
        }
    }
}

TEST(CodeHitTest, MoreThanThirtyCodesStandInThreePairs)
{
    Edges e;
    // The inner edges are 110 + 50/3 + 4 = 130.67 and 110 + 100/3 + 4 = 147.33, cut to whole
    // pixels.
    e.col[11] = 130, e.col[12] = 147, e.col[13] = 160; // thirds of 110..160, plus 4
    for (int i = 0; i <= 11; ++i) e.row[std::size_t(10 + i)] = float(60 + 10 * i);
    struct Case {
        int x, y, nCodes, code;
    };
    // Eleven rows a pair put codes 1 to 11, 12 to 22 and 23 to 33 side by side. At y = 165 the row
    // index is 10, so the third pair gives 22 + 10 + 1 = 33, which is a hit with 33 codes and a
    // blank with 31.
    const Case cases[] = {{115, 65, 31, 1}, {135, 65, 31, 12}, {150, 65, 31, 23}, {150, 165, 31, 0}, {150, 165, 33, 33}, {150, 155, 32, 32}};
    for (const Case& c : cases) {
        const Target t = CW::HitTest(e.col, e.row, c.nCodes, c.x, c.y);
        // A miss is folded to 0, so hits and misses share one comparison.
        EXPECT_EQ(t.kind == Target::Code ? t.code : 0, c.code) << c.x << "," << c.y << " of " << c.nCodes;
    }
}

// Begun, for the questions before a game goes: once a letter stands on a
// code. A selected letter alone, or a letter taken off again, leaves a
// board with nothing to lose.
TEST_F(CodeTest, BegunOnceALetterStandsOnACode)
{
    const int o = CodeOf(QStringLiteral("o"));
    EXPECT_FALSE(CW::Begun(b, nCodes())) << "as dealt";
    Press(Alpha(QStringLiteral("o")));
    EXPECT_FALSE(CW::Begun(b, nCodes())) << "a letter selected";
    Press(Code(o));
    EXPECT_TRUE(CW::Begun(b, nCodes()));
    // The first press selects the letter on the code and the second, on the same code, sends it
    // back.
    Press(Code(o)), Press(Code(o));
    EXPECT_FALSE(CW::Begun(b, nCodes())) << "the letter went back";
    PlaceAllRight();
    EXPECT_TRUE(CW::Begun(b, nCodes()));
}
