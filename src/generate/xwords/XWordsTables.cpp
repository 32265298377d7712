// The tables of the current puzzle and the clearing of check frames.

#include "XWords.h"

#include <algorithm>

namespace XWords {

// Defines the storage behind the puzzle tables, which the builders fill in place, and two pieces
// of shared state reached through functions: the crossword selection and the replaceable word
// draw. Both are function-local statics, created at the first call, so their callers get a
// reference to the same object.
Gated<std::array<std::array<QString, 16>, NumSizes>> CrossGrid;
Gated<std::array<TFillOrder, MaxFillSteps>> FillOrder;

VerbList::GatedValue<int> ThisGridSize = 0;
Gated<Grid<int, MaxSearchSide>> GridColor;
Grid<QString, MaxSearchSide> LetterActual;
Grid<QString, MaxSearchSide> LetterTyped;
Gated<Grid<int, MaxCrossSide>> ClueNo;
Grid2<int, MaxSearchSide> TestDataIdx{};
Grid2<int, MaxCrossSide> nCharsAns{};
// The zeros are not an empty state: 0 is a real start column or row and -1 means no word, so these
// two tables say nothing until FillStartPosns has run.
Grid<int, MaxCrossSide> StartColPosn{};
Grid<int, MaxCrossSide> StartRowPosn{};
Grid2<int, MaxCrossSide> ClueNoIdx{};
Grid<int, MaxCrossSide> FillNo{};
Grid<bool, MaxCrossSide> CheckMode{};
bool CheckModeOn = false;

int nClueLines = 0;
std::array<std::array<int, MaxClueLines>, 2> CluesIdx{};
std::array<std::array<int, MaxClueLines>, 2> ClueToGridCol{};
std::array<std::array<int, MaxClueLines>, 2> ClueToGridRow{};
std::array<std::array<bool, MaxClueLines>, 2> ClueFilled{};

std::array<int, MaxClueLines> AnsDir{};
std::array<bool, MaxClueLines> ShowClue{};
std::array<bool, MaxClueLines> ShowSpanish{};
int HintIdx = 0;

int ThisGrid = 0;
int LastGridIdx = 0;
// The first index is the word length itself, which is why there are 12 rows for a greatest length
// of 11.
std::array<std::array<TXWordList, MaxListWords + 1>, MaxWordLen + 1> XWordList{};
std::array<std::array<QString, MaxListWords + 1>, MaxWordLen + 1> XWordListSpanish;
std::array<int, MaxWordLen + 1> nInList{};
std::array<int, MaxFillSteps> WordsUsedIdx{};
std::array<int, MaxFillSteps> WordsUsedLen{};
std::array<QString, MaxWordLen + 1> CharsToMatch;
std::array<int, MaxWordLen + 1> PosnsToMatch{};

CrosswordSelection& Selection()
{
    static CrosswordSelection selection;
    return selection;
}

void ClearCheckMode()
{
    // A word search may be up to 25 wide while check frames exist only for
    // crossword cells: stay within the table.
    const int n = std::clamp(int(ThisGridSize), 0, MaxCrossSide);
    // Cells outside the current side are left alone; FillStartPosns clears the frames of a larger
    // grid when it scans one.
    for (int c = 0; c < n; ++c)
        for (int r = 0; r < n; ++r)
            CheckMode[c][r] = false;
    CheckModeOn = false;
}

} // namespace XWords

#include "generate/VerbTestData.h"

namespace XWords {

namespace {
WordDraw& CurrentDraw()
{
    static WordDraw draw;
    return draw;
}
} // namespace

void SetWordDraw(WordDraw draw) { CurrentDraw() = std::move(draw); }

bool DrawWord(int minLen, int item)
{
    // An empty std::function tests false, and calling it would throw, so the test has to come
    // first.
    if (CurrentDraw())
        return CurrentDraw()(minLen, item);
    return VerbTestData::GetNextMinWord(minLen, item);
}

} // namespace XWords
