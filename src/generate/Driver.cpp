// The generation driver: a new verb test, linked-verb test, word game,
// crossword or word search from the last set-up.
#include "generate/VerbTestData.h"

#include "engine/VerbList.h"
#include "generate/GameBoards.h"
#include "generate/GenerationState.h"
#include "generate/PuzzleBuilders.h"
#include "generate/SetupSelection.h"
#include "generate/xwords/XWords.h"
#include "settings/Preferences.h"

#include <algorithm>

namespace VerbTestData {

namespace {

PuzzleBuilders XWordsBuilders()
{
    return PuzzleBuilders{XWords::FillFreeGrid, XWords::FillFreeClues, XWords::GetGridFromStr,
                          XWords::FillXWordGrid, XWords::FillWordSearch};
}

} // namespace

// The set is created on the first call and handed out by reference, so a caller can replace single
// members; the replacements stay until UseXWordsBuilders assigns a whole new set.
PuzzleBuilders& CurrentPuzzleBuilders()
{
    static PuzzleBuilders builders = XWordsBuilders();
    return builders;
}

void UseXWordsBuilders()
{
    CurrentPuzzleBuilders() = XWordsBuilders();
}

namespace {

Status Fail(const char* message, const char* explanation = "")
{
    return Status::Refusal(QString::fromUtf8(message), QString::fromUtf8(explanation));
}

Status DrawItems()
{
    // Stops at the first draw that fails. Items already written are left as they are, because
    // GetTestDataMain puts the former activity back.
    for (int i = 0; i < nVerbsInTest; ++i)
        if (!GetNextWord(i))
            return Fail("Error creating test");
    return {};
}

// Up to five attempts; the one that placed the most words (the earliest
// among equals) is kept.
template <typename Attempt>
int BestOfFive(Attempt attempt)
{
    GenerationState best;
    int bestCount = 0;
    int bestPass = -1;
    int lastPass = -1;
    for (int pass = 0; pass < 5; ++pass) {
        // An attempt that places all the words asked for ends the search. With 12 asked and counts
        // 7, 9, 9, 8, 9, all five passes run, and the second is kept because a tie does not
        // replace it.
        if (bestCount >= nVerbsInTest)
            break;
        const int count = attempt(pass);
        lastPass = pass;
        if (count > bestCount) {
            bestCount = count;
            bestPass = pass;
            best.Take();
        }
    }
    // The live tables hold the last attempt, so a copy is put back only when an earlier pass won.
    // With nothing placed, best was never taken, and restoring it would blank the live state.
    if (bestCount > 0 && bestPass != lastPass)
        best.Restore();
    return bestCount;
}

Status FreeFormat()
{
    const int placed = BestOfFive([](int) { return CurrentPuzzleBuilders().FillFreeGrid(); });
    if (placed <= 0)
        return Fail("Error creating crossword puzzle");
    // Template numbers run from 0 to 14, so -1 cannot be taken for one. The clues are filled only
    // now, from the grid that BestOfFive kept.
    XWords::ThisGrid = -1;
    CurrentPuzzleBuilders().FillFreeClues();
    return {};
}

Status Standard(const SetupSelection& sel)
{
    for (auto& byLength : XWords::XWordList)
        for (auto& word : byLength)
            word.UsedStep = -1;
    // An index outside 1..5 falls back to 1. The builder counts sizes from 0, so index 3 is passed
    // as 2.
    const int size = sel.GridSizeIdx >= 1 && sel.GridSizeIdx <= 5 ? sel.GridSizeIdx : 1;
    for (int attempt = 0; attempt < 41; ++attempt) {
        int t = Preferences::RndNum.InRange(0, 14);
        // Avoids repeating the template of the last standard crossword that succeeded: a draw
        // equal to it moves on by one, and 14 wraps round to 0.
        if (t == XWords::LastGridIdx && ++t == 15)
            t = 0;
        XWords::ThisGrid = t;
        CurrentPuzzleBuilders().GetGridFromStr(size - 1, t);
        if (CurrentPuzzleBuilders().FillXWordGrid()) {
            XWords::LastGridIdx = XWords::ThisGrid;
            return {};
        }
    }
    return Fail("The options selected do not provide enough variety for the specified crossword puzzle",
                "Please expand the selection criteria, and/or reduce the crossword size.");
}

Status WordSearch()
{
    // The side follows the word count within 10..20 and jumps to 25 above that: 8 words give 10,
    // 15 give 15, 21 give 25.
    int side = 25;
    if (nVerbsInTest <= 20)
        side = nVerbsInTest;
    if (side < 10)
        side = 10;
    const int placed = BestOfFive([&side](int pass) {
        // side is captured by reference, so each retry has a grid one larger, up to 25: a start of
        // 10 gives 10, 11, 12, 13, 14.
        if (pass > 0 && side < 25)
            ++side;
        XWords::ThisGridSize = side;
        return CurrentPuzzleBuilders().FillWordSearch();
    });
    if (placed <= 0)
        return Fail("Error creating word search puzzle");

    XWords::ThisGrid = -1;
    XWords::nClueLines = placed;
    for (int k = 0; k < placed && k < XWords::MaxClueLines; ++k)
        XWords::CluesIdx[0][k] = k;
    // Read from ThisGridSize and not from side, because BestOfFive may have put back an earlier,
    // smaller grid.
    const int n = std::clamp(int(XWords::ThisGridSize), 0, XWords::MaxSearchSide);
    for (int c = 0; c < n; ++c)
        for (int r = 0; r < n; ++r)
            XWords::LetterTyped[c][r].clear();
    XWords::Selection().SelectedCol = -1;
    XWords::Selection().SelectedRow = -1;
    // A new word list shows its first line.
    XWords::Selection().SelectedClueCol = 0;
    XWords::Selection().SelectedClueRow = 0;
    return {};
}

Status Generate(const SetupSelection& sel)
{
    if (sel.VerbTests || sel.LinkVerbs || sel.WordGames) {
        if (Status drawn = DrawItems(); !drawn.Ready())
            return drawn;
    } else if (sel.Crosswords) {
        Status built = sel.vt0rbXWord(0).Value ? FreeFormat()
            : sel.vt0rbXWord(1).Value          ? Standard(sel)
                                               : WordSearch();
        if (!built.Ready())
            return built;
    }

    if (sel.WordGames) {
        if (sel.vt0rbTest(0).Value)
            FillScrambledBoard();
        else if (sel.vt0rbTest(1).Value)
            FillMatchBoard();
        else if (sel.vt0rbTest(2).Value)
            FillCodeBoard();
        else if (sel.vt0rbTest(3).Value)
            FillSelectBoard();
    }

    if (sel.VerbTests) {
        GameBoards& b = Boards();
        // Show1 has 41 columns, so a longer test fills only the first 41 cells.
        const int n = std::min(nVerbsInTest, static_cast<int>(b.Show1[0].size()));
        for (int i = 0; i < n; ++i)
            b.Show1[0][i] = sel.vt0rbTest(1).Value ? QStringLiteral(" ") : VerbList::Infinitive[Index[i]];
    }
    return {};
}

} // namespace

Status GetTestDataMain()
{
    // The activity on show stays as it is unless the new one is complete.
    GenerationState current;
    current.Take();

    if (Status made = Generate(CurrentSelection()); !made.Ready()) {
        current.Restore();
        return made;
    }

    // Reached only after a complete generation, so a refused one leaves the position and the board
    // selection untouched.
    ThisTest = 0;
    ShowTestNo = 0;
    GameBoards& b = Boards();
    b.FromRow = -1;
    b.FromCol = -1;
    b.WordWorked = -1;
    b.CheckIt.fill(false);
    return {};
}

} // namespace VerbTestData
