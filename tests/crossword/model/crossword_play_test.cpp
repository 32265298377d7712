// Typing, the clue steps and the clear, fill and check buttons on a small
// hand-made crossword.

#include "GridFixture.h"

#include "ui/pages/crossword/CrosswordPlay.h"

#include <functional>
#include <set>
#include <vector>

using namespace XWords;
using CrosswordPlay::KeyResult;
using CrosswordPlay::TypeKey;

namespace {

// Across: 0 abc, 1 fgh, 2 ijk, 3 nop. Down: 0 aeim, 1 cfknq, 2 dhlpr.
const QStringList kGrid = {"abc#d", "e#fgh", "ijk#l", "m#nop", "##q#r"};

const QString BS(QChar(8));
const QString TAB(QChar(9));
const QString DEL(QChar(127));

class CrosswordPlayTest : public GridTest {
protected:
    void SetUp() override
    {
        Crossword(kGrid);
        CrosswordPlay::ForgetLastKey();
    }

    static KeyResult Type(const QString& keys)
    {
        KeyResult last;
        for (QChar k : keys) last = TypeKey(QString(k));
        return last;
    }
    // A click on a cell.
    static void Select(int c, int r, bool across)
    {
        CrosswordPlay::ForgetLastKey();
        Selection().SelectedCol = c;
        Selection().SelectedRow = r;
        Selection().SelectedAcross = across;
        Selection().SelectedClueCol = across ? 0 : 1;
        Selection().SelectedClueRow = CrosswordPlay::SelectedWordLine();
    }
};

TEST_F(CrosswordPlayTest, AccentMarksCompleteAsInTheTextBoxes)
{
    struct Case {
        const char* mark;
        const char* key;
        QString stored;   // what the first cell holds afterwards
        KeyResult result; // of the second key
    };
    const Case cases[] = {
        {"'", "a", QStringLiteral("á"), {true, true}},
        {"'", "e", QStringLiteral("é"), {true, true}},
        {"'", "n", QStringLiteral("ñ"), {true, true}},
        {"\"", "u", QStringLiteral("ü"), {true, true}},
        {"\"", "a", QStringLiteral("\""), {false, false}},
        {"'", "b", QStringLiteral("'"), {false, false}},
        {"'", "'", QStringLiteral("'"), {false, false}},
        {"'", "\t", QStringLiteral("'"), {false, false}},
    };
    for (const Case& c : cases) {
        Crossword(kGrid);
        SCOPED_TRACE(std::string(c.mark) + c.key);
        EXPECT_EQ(TypeKey(QString::fromUtf8(c.mark)), (KeyResult{false, true})) << "the waiting mark shows at once";
        EXPECT_EQ(Sel(), std::make_pair(0, 0)) << "a mark keeps the selection";
        EXPECT_EQ(TypeKey(QString::fromUtf8(c.key)), c.result);
        EXPECT_EQ(Typed(0, 0), c.stored);
        EXPECT_EQ(Sel(), c.result.consumed ? std::make_pair(1, 0) : std::make_pair(0, 0));
    }
}

TEST_F(CrosswordPlayTest, KeysThatAreNotTakenChangeNothing)
{
    EXPECT_EQ(TypeKey("7"), (KeyResult{true, false}));
    EXPECT_EQ(TypeKey(QString(QChar(29))), (KeyResult{true, false})); // right arrow
    EXPECT_EQ(TypeKey(QString(QChar(13))), (KeyResult{true, false})); // Return
    EXPECT_EQ(TypeKey(" "), (KeyResult{true, false}));
    EXPECT_EQ(Typed(0, 0), QString());
    EXPECT_EQ(Sel(), std::make_pair(0, 0));

    Select(3, 0, true); // a black cell
    EXPECT_EQ(TypeKey("a"), (KeyResult{false, false}));
    EXPECT_EQ(TypeKey("7"), (KeyResult{false, false}));

    // No cell selected (a word search, or a grid without an across word):
    // the key is left alone and nothing is written anywhere.
    Selection().SelectedCol = -1;
    Selection().SelectedRow = -1;
    EXPECT_EQ(TypeKey("a"), (KeyResult{false, false}));
    EXPECT_EQ(TypeKey(BS), (KeyResult{false, false}));
}

TEST_F(CrosswordPlayTest, TypingEveryWordWalksTheCluesAndFillingTheGridChecksIt)
{
    EXPECT_EQ(Type("abc"), (KeyResult{true, true}));
    EXPECT_EQ(Sel(), std::make_pair(2, 1));
    EXPECT_TRUE(ClueFilled[0][0]);
    Type("fghijk");
    Type("nop");
    // The last across clue leads to the first down clue, typing downwards.
    EXPECT_EQ(Sel(), std::make_pair(0, 0));
    EXPECT_FALSE(Selection().SelectedAcross);
    EXPECT_EQ(Selection().SelectedClueCol, 1);
    EXPECT_EQ(Selection().SelectedClueRow, 0);
    Type("aeimcfknq");
    EXPECT_EQ(Sel(), std::make_pair(4, 0));
    EXPECT_FALSE(CheckModeOn);
    Type("dhlpr");
    // The letter of the last empty cell checks the whole grid; the last down
    // clue leads back to the first across clue.
    EXPECT_TRUE(CheckModeOn);
    EXPECT_TRUE(CheckMode[3][0]) << "black cells too";
    EXPECT_EQ(Sel(), std::make_pair(0, 0));
    EXPECT_TRUE(Selection().SelectedAcross);
    for (int d = 0; d < 2; ++d)
        for (int line = 0; line < (d == 0 ? 4 : 3); ++line) EXPECT_TRUE(ClueFilled[d][line]) << d << line;

    // Typing over a full grid ends check mode and puts it straight back;
    // Backspace leaves it on.
    Type("x");
    EXPECT_TRUE(CheckModeOn);
    EXPECT_EQ(TypeKey(BS), (KeyResult{false, true}));
    EXPECT_TRUE(CheckModeOn);
    // A mark ends it.
    Select(0, 0, true);
    EXPECT_EQ(TypeKey("'"), (KeyResult{false, true}));
    EXPECT_FALSE(CheckModeOn);
    EXPECT_FALSE(ClueFilled[0][0]) << "a pending mark is not a letter for the clue";
}

TEST_F(CrosswordPlayTest, PendingMarkCountsForTheFullGridButNotForItsClue)
{
    for (int c = 0; c < 5; ++c)
        for (int r = 0; r < 5; ++r)
            if (GridColor[c][r] == 0) LetterTyped[c][r] = LetterActual[c][r];
    Select(1, 0, true);
    TypeKey("'");
    CrosswordPlay::CheckCW();
    EXPECT_TRUE(CheckModeOn);
    EXPECT_FALSE(ClueFilled[0][0]);
}

TEST_F(CrosswordPlayTest, BackspaceEmptiesAndStepsBackWithinTheWord)
{
    Type("ab");
    Select(2, 0, true);
    EXPECT_EQ(TypeKey(BS), (KeyResult{false, true}));
    EXPECT_EQ(Typed(2, 0), QString());
    EXPECT_EQ(Sel(), std::make_pair(1, 0));
    EXPECT_EQ(Typed(1, 0), "b") << "the cell stepped back to keeps its letter";
    TypeKey(BS);
    TypeKey(BS);
    EXPECT_EQ(Typed(0, 0), QString());
    EXPECT_EQ(Sel(), std::make_pair(0, 0)) << "the first cell of a word keeps the selection";

    // A pending mark is emptied as well.
    TypeKey("'");
    TypeKey(BS);
    EXPECT_EQ(Typed(0, 0), QString());

    // Down: back up the column, not across a black cell.
    Select(2, 3, false);
    TypeKey(BS);
    EXPECT_EQ(Sel(), std::make_pair(2, 2));
}

TEST_F(CrosswordPlayTest, BackspaceRightAfterAKeyThatMovedOnTakesThatKeyBack)
{
    // Across: 0 abc (0,0), 1 fgh (2,1), 2 ijk (0,2), 3 nop (2,3).
    // Down: 0 aeim (0,0), 1 cfknq (2,0), 2 dhlpr (4,0).
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> typedBefore; // cells holding their answer first
        int col, row;
        bool across;
        const char* keys; // typed from there; the last one moves on
        int atCol, atRow; // the cell the last key wrote
        int toCol, toRow; // the cell it moved on to, left whole by Backspace
    };
    const Case cases[] = {
        {"last cell of a word, the next word typed already", {{2, 1}, {3, 1}, {4, 1}}, 0, 0, true, "abx", 2, 0, 2, 1},
        {"last empty cell in the middle of a word", {{0, 0}, {2, 0}}, 1, 0, true, "x", 1, 0, 2, 0},
        {"over a letter typed before", {{0, 0}, {1, 0}, {2, 0}}, 0, 0, true, "x", 0, 0, 1, 0},
        {"down the column", {{2, 1}}, 2, 0, false, "x", 2, 0, 2, 1},
        {"last across clue to the first down clue", {{0, 0}}, 2, 3, true, "nox", 4, 3, 0, 0},
        {"last down clue back to the first across clue", {{0, 0}}, 4, 0, false, "dhlpx", 4, 4, 0, 0},
        {"an accent completed", {{1, 0}}, 0, 0, true, "'e", 0, 0, 1, 0},
        {"forward delete", {{0, 0}, {1, 0}}, 0, 0, true, "\x7f", 0, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Crossword(kGrid);
        for (const auto& [col, row] : c.typedBefore) LetterTyped[col][row] = LetterActual[col][row];
        Select(c.col, c.row, c.across);
        for (const auto& [col, row] : c.typedBefore) CrosswordPlay::CheckClueAt(col, row);
        const QString keys = QString::fromUtf8(c.keys);
        Type(keys.left(keys.size() - 1));
        const CrosswordSelection atLast = Selection();
        TypeKey(keys.right(1));
        ASSERT_EQ(Sel(), std::make_pair(c.toCol, c.toRow));
        const QString movedTo = Typed(c.toCol, c.toRow);
        const auto filledAfterKey = ClueFilled;

        EXPECT_EQ(TypeKey(BS), (KeyResult{false, true}));
        EXPECT_EQ(Typed(c.atCol, c.atRow), QString()) << "the key just typed is taken back";
        EXPECT_EQ(Typed(c.toCol, c.toRow), movedTo) << "the cell moved to is left whole";
        EXPECT_EQ(Sel(), std::make_pair(c.atCol, c.atRow));
        EXPECT_EQ(Selection().SelectedAcross, atLast.SelectedAcross);
        EXPECT_EQ(Selection().SelectedClueCol, atLast.SelectedClueCol);
        EXPECT_EQ(Selection().SelectedClueRow, atLast.SelectedClueRow);
        // The words through the emptied cell are no longer filled; every
        // other word keeps its shade.
        std::set<std::pair<int, int>> through;
        if (const int s0 = StartColPosn[c.atCol][c.atRow]; s0 >= 0) through.insert({0, ClueNoIdx[0][s0][c.atRow]});
        if (const int t0 = StartRowPosn[c.atCol][c.atRow]; t0 >= 0) through.insert({1, ClueNoIdx[1][c.atCol][t0]});
        for (int d = 0; d < 2; ++d)
            for (int line = 0; line < MaxClueLines; ++line) {
                if (through.count({d, line})) EXPECT_FALSE(ClueFilled[d][line]) << d << " " << line;
                else EXPECT_EQ(ClueFilled[d][line], filledAfterKey[d][line]) << d << " " << line;
            }

        // The next key goes where the one taken back went.
        const QString right = LetterActual[c.atCol][c.atRow];
        TypeKey(right);
        EXPECT_EQ(Typed(c.atCol, c.atRow), right);
        EXPECT_EQ(Sel(), std::make_pair(c.toCol, c.toRow));
        EXPECT_EQ(Typed(c.toCol, c.toRow), movedTo);
    }
}

TEST_F(CrosswordPlayTest, BackspaceAfterAnythingElseEmptiesTheSelectedCell)
{
    // "abx" ends the first across word with a typo and moves to "fgh",
    // typed before. Whatever comes between that key and Backspace,
    // Backspace works on the cell selected then, as ever.
    struct Case {
        const char* what;
        std::function<void()> between;
    };
    const Case cases[] = {
        {"a click on the cell moved to", [] { Select(2, 1, true); }},
        {"a key that is not taken", [] { TypeKey("7"); }},
        {"a command key", [] { TypeKey("z", Qt::ControlModifier); }},
        {"Shift+Tab and Tab back", [] {
             TypeKey(TAB, Qt::ShiftModifier);
             TypeKey(TAB);
         }},
        {"a button", [] { CrosswordPlay::Button(6); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Crossword(kGrid);
        for (int col = 2; col < 5; ++col) LetterTyped[col][1] = LetterActual[col][1];
        Select(0, 0, true);
        Type("abx");
        ASSERT_EQ(Sel(), std::make_pair(2, 1));
        c.between();
        ASSERT_EQ(Sel(), std::make_pair(2, 1));
        TypeKey(BS);
        EXPECT_EQ(Typed(2, 0), "x");
        EXPECT_EQ(Typed(2, 1), QString()) << "the selected cell is emptied";
        EXPECT_EQ(Sel(), std::make_pair(2, 1)) << "the first cell of a word keeps the selection";
    }

    // Only the one key is taken back: a second Backspace empties the cell
    // it stands on and steps back, leaving the letter before it.
    Crossword(kGrid);
    Select(0, 0, true);
    Type("abc");
    TypeKey(BS);
    EXPECT_EQ(Typed(2, 0), QString());
    TypeKey(BS);
    EXPECT_EQ(Sel(), std::make_pair(1, 0));
    EXPECT_EQ(Typed(1, 0), "b");

    // Check mode switched on by the letter that filled the grid stays on
    // when that letter is taken back, as with any Backspace.
    Crossword(kGrid);
    for (int col = 0; col < 5; ++col)
        for (int row = 0; row < 5; ++row)
            if (GridColor[col][row] == 0 && !(col == 4 && row == 4)) LetterTyped[col][row] = LetterActual[col][row];
    Select(4, 4, false);
    TypeKey("r");
    ASSERT_TRUE(CheckModeOn);
    ASSERT_EQ(Sel(), std::make_pair(0, 0));
    TypeKey(BS);
    EXPECT_EQ(Typed(4, 4), QString());
    EXPECT_EQ(Typed(0, 0), "a");
    EXPECT_TRUE(CheckModeOn);

    // A new grid laid out after the key, with the selection where the key
    // left it, is no key to take back.
    Select(4, 4, false);
    TypeKey("r");
    ASSERT_EQ(Sel(), std::make_pair(0, 0));
    Crossword(kGrid);
    LetterTyped[0][0] = "a";
    ASSERT_EQ(Sel(), std::make_pair(0, 0));
    ASSERT_TRUE(Selection().SelectedAcross);
    TypeKey(BS);
    EXPECT_EQ(Typed(0, 0), QString());
}

TEST_F(CrosswordPlayTest, BackspaceUnshadesTheCrossingWordOfTheEmptiedCell)
{
    // Down word "cfknq" complete, typed across through "fgh".
    for (int r = 0; r < 5; ++r) LetterTyped[2][r] = LetterActual[2][r];
    Select(2, 1, false);
    CrosswordPlay::CheckClue();
    ASSERT_TRUE(ClueFilled[1][1]);
    // Emptying (2,2) moves the selection to (2,1): both the down word and
    // the across word "ijk" through the emptied cell are recomputed.
    LetterTyped[0][2] = "i";
    LetterTyped[1][2] = "j";
    Select(2, 2, false);
    CrosswordPlay::CheckClue();
    ASSERT_TRUE(ClueFilled[0][2]);
    TypeKey(BS);
    EXPECT_FALSE(ClueFilled[1][1]);
    EXPECT_FALSE(ClueFilled[0][2]) << "the across word through the emptied cell keeps no stale shade";
}

TEST_F(CrosswordPlayTest, TabAndDeleteMoveOnWithoutWritingCharacters)
{
    Type("a");
    EXPECT_EQ(TypeKey(TAB), (KeyResult{true, true}));
    EXPECT_EQ(Typed(1, 0), QString()) << "Tab leaves the cell as it was";
    EXPECT_EQ(Sel(), std::make_pair(2, 1));

    Select(0, 0, true);
    EXPECT_EQ(TypeKey(DEL), (KeyResult{true, true}));
    EXPECT_EQ(Typed(0, 0), QString()) << "forward delete empties, never stores a control character";
    EXPECT_EQ(Sel(), std::make_pair(1, 0));
}

TEST_F(CrosswordPlayTest, KeysWithCtrlAltOrMetaTypeNothing)
{
    // Undo, copy, select all, save and the like are no letters: the cell,
    // the selection and check mode stay as they were.
    Type("a");
    CrosswordPlay::Button(6); // check letter: check mode on
    ASSERT_TRUE(CheckModeOn);
    struct Case {
        const char* key;
        Qt::KeyboardModifiers mods;
    };
    const Case cases[] = {
        {"z", Qt::ControlModifier},
        {"c", Qt::ControlModifier},
        {"a", Qt::ControlModifier},
        {"s", Qt::ControlModifier},
        {"e", Qt::AltModifier},
        {"n", Qt::MetaModifier},
        {"'", Qt::ControlModifier},
        {"\t", Qt::ControlModifier | Qt::ShiftModifier},
        {"\b", Qt::AltModifier},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(TypeKey(QString::fromUtf8(c.key), c.mods), (KeyResult{true, false}));
        EXPECT_EQ(Typed(0, 0), "a");
        EXPECT_EQ(Typed(1, 0), QString());
        EXPECT_EQ(Sel(), std::make_pair(1, 0));
        EXPECT_TRUE(CheckModeOn);
    }
    // Shift alone is no command: Shift+b types b.
    EXPECT_EQ(TypeKey("b", Qt::ShiftModifier), (KeyResult{true, true}));
    EXPECT_EQ(Typed(1, 0), "b");
}

TEST_F(CrosswordPlayTest, ShiftTabGoesToThePreviousClue)
{
    // Across: 0 abc (0,0), 1 fgh (2,1), 2 ijk (0,2), 3 nop (2,3).
    // Down: 0 aeim (0,0), 1 cfknq (2,0), 2 dhlpr (4,0).
    struct Case {
        const char* what;
        int col, row;
        bool across;
        int clueCol, clueRow; // the clue selected afterwards
        int toCol, toRow;     // and the first cell of its word
    };
    const Case cases[] = {
        {"within the across list", 3, 1, true, 0, 0, 0, 0},
        {"first across clue to the last down clue", 1, 0, true, 1, 2, 4, 0},
        {"within the down list", 2, 3, false, 1, 0, 0, 0},
        {"first down clue to the last across clue", 0, 2, false, 0, 3, 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Select(c.col, c.row, c.across);
        LetterTyped[c.col][c.row] = "x";
        EXPECT_EQ(TypeKey(TAB, Qt::ShiftModifier), (KeyResult{true, true}));
        EXPECT_EQ(Typed(c.col, c.row), "x") << "Shift+Tab writes nothing";
        EXPECT_EQ(Selection().SelectedClueCol, c.clueCol);
        EXPECT_EQ(Selection().SelectedClueRow, c.clueRow);
        EXPECT_EQ(Selection().SelectedAcross, c.clueCol == 0);
        EXPECT_EQ(Sel(), std::make_pair(c.toCol, c.toRow));
        LetterTyped[c.col][c.row].clear();
    }
    // Tab and Shift+Tab undo each other.
    Select(2, 1, true);
    TypeKey(TAB);
    TypeKey(TAB, Qt::ShiftModifier);
    EXPECT_EQ(Sel(), std::make_pair(2, 1));
    // A pending accent mark keeps the selection, as with Tab.
    TypeKey("'");
    EXPECT_EQ(TypeKey(TAB, Qt::ShiftModifier), (KeyResult{false, false}));
    EXPECT_EQ(Sel(), std::make_pair(2, 1));
    // With one list empty, round the same list.
    Crossword({"sol", "###", "mar"});
    ASSERT_EQ(CluesIdx[1][0], -1);
    TypeKey(TAB, Qt::ShiftModifier);
    EXPECT_EQ(Sel(), std::make_pair(0, 2));
    EXPECT_TRUE(Selection().SelectedAcross);
    EXPECT_EQ(Selection().SelectedClueRow, 1);
}

TEST_F(CrosswordPlayTest, NextClueWithOneListEmptyGoesRoundTheSameList)
{
    // A one-word free crossword: "sol" across, no down word.
    Crossword({"sol", "###", "###"});
    ASSERT_EQ(CluesIdx[1][0], -1);
    Type("sol");
    EXPECT_EQ(Sel(), std::make_pair(0, 0));
    EXPECT_TRUE(Selection().SelectedAcross);
    EXPECT_EQ(Selection().SelectedClueCol, 0);
    EXPECT_EQ(Selection().SelectedClueRow, 0);
    EXPECT_TRUE(CheckModeOn);
}

TEST_F(CrosswordPlayTest, ClearButtons)
{
    Type("abc");
    CrosswordPlay::Button(8); // check all
    ASSERT_TRUE(CheckModeOn);
    Select(1, 0, true);
    CrosswordPlay::Button(0); // clear letter: ends check mode everywhere
    EXPECT_EQ(Typed(1, 0), QString());
    EXPECT_FALSE(CheckModeOn);
    EXPECT_FALSE(CheckMode[0][0]);
    EXPECT_FALSE(ClueFilled[0][0]);

    // Clear word recomputes every word it crosses: the full down word
    // "aeim" through (0,0) loses its shade even though the selection is
    // elsewhere in the across word.
    for (int r = 0; r < 4; ++r) LetterTyped[0][r] = LetterActual[0][r];
    LetterTyped[1][0] = "b";
    Select(0, 0, false);
    CrosswordPlay::CheckClue();
    ASSERT_TRUE(ClueFilled[1][0]);
    Select(2, 0, true);
    CrosswordPlay::Button(1);
    for (int c = 0; c < 3; ++c) EXPECT_EQ(Typed(c, 0), QString());
    EXPECT_FALSE(ClueFilled[1][0]);
    EXPECT_EQ(Typed(0, 1), "e") << "only the word is cleared";

    CrosswordPlay::Button(2); // clear all
    for (int c = 0; c < 5; ++c)
        for (int r = 0; r < 5; ++r) EXPECT_EQ(Typed(c, r), QString());
    EXPECT_FALSE(ClueFilled[1][0]);
}

TEST_F(CrosswordPlayTest, FillButtons)
{
    // Fill letter on the last cell of a word steps to the next clue.
    Select(2, 0, true);
    CrosswordPlay::Button(3);
    EXPECT_EQ(Typed(2, 0), "c");
    EXPECT_EQ(Sel(), std::make_pair(2, 1));

    // Fill word on the last across clue: the first down clue, downwards;
    // the crossing down word through a filled cell is recomputed.
    for (int r = 0; r < 5; ++r)
        if (r != 3) LetterTyped[2][r] = LetterActual[2][r];
    Select(3, 3, true);
    CrosswordPlay::Button(4);
    EXPECT_EQ(Typed(2, 3), "n");
    EXPECT_EQ(Typed(4, 3), "p");
    EXPECT_TRUE(ClueFilled[0][3]);
    EXPECT_TRUE(ClueFilled[1][1]) << "the down word completed by the fill is shaded";
    EXPECT_EQ(Sel(), std::make_pair(0, 0));
    EXPECT_FALSE(Selection().SelectedAcross);

    CrosswordPlay::Button(5); // fill all: every cell right and checked
    EXPECT_TRUE(CheckModeOn);
    for (int c = 0; c < 5; ++c)
        for (int r = 0; r < 5; ++r) {
            EXPECT_EQ(Typed(c, r), LetterActual[c][r]);
            EXPECT_TRUE(CheckMode[c][r]);
        }
    EXPECT_TRUE(ClueFilled[0][2]);
}

TEST_F(CrosswordPlayTest, CheckButtonsMarkOnlyTheirScope)
{
    Select(2, 1, true);
    CrosswordPlay::Button(7); // check word "fgh"
    EXPECT_TRUE(CheckMode[2][1] && CheckMode[3][1] && CheckMode[4][1]);
    EXPECT_FALSE(CheckMode[2][0]) << "the crossing word stays unmarked";
    EXPECT_TRUE(CheckModeOn);
    XWords::ClearCheckMode();
    CrosswordPlay::Button(6); // check letter
    EXPECT_TRUE(CheckMode[2][1]);
    EXPECT_FALSE(CheckMode[3][1]);
    // The next letter typed ends check mode.
    TypeKey("f");
    EXPECT_FALSE(CheckModeOn);
}

TEST_F(CrosswordPlayTest, ButtonsWithoutASelectedCellTouchNoCell)
{
    Selection().SelectedCol = -1;
    Selection().SelectedRow = -1;
    for (int b = 0; b < 9; ++b)
        if (b % 3 != 2) CrosswordPlay::Button(b);
    for (int c = 0; c < 5; ++c)
        for (int r = 0; r < 5; ++r) EXPECT_EQ(Typed(c, r), QString());
    CrosswordPlay::Button(5); // the whole grid needs no selection
    EXPECT_EQ(Typed(4, 4), "r");
}

} // namespace
