/*
 * Copies the program's global test, board and puzzle state into a private record and back again.
 * Two lists, Each and EachOfSetUp, pair every saved field they handle with its live variable; Take
 * and Restore run the same lists with the assignment turned round, so one added line serves both
 * directions. The set-up part exists only when the constructor was asked for it. Take has to come
 * before Restore, since a new object holds only default values and would write those over the live
 * state.
 */
#include "generate/GenerationState.h"

#include "engine/TableGate.h"
#include "engine/VerbList.h"
#include "generate/GameBoards.h"
#include "generate/SetupSelection.h"
#include "generate/VerbTestData.h"
#include "generate/xwords/XWords.h"

namespace VerbTestData {

// Defined here so that the header needs none of the board or puzzle types. Fields are assigned
// whole, so each must have a type that can be assigned to and from its live variable.
struct GenerationState::Data {
    // Items and scores.
    PerItem<int> index, tense, pronoun, linkVerb, clueNo;
    PerItem<bool> positive;
    std::array<std::array<QString, 6>, MaxItems> verbStrs;
    PerItem<QString> answer, engTrans, header, tenseStr, pronounStr, stemStr, infin;
    std::array<QString, ScrambledSize> scrambled;
    PerScore<int> score, score2, totalScore;
    std::array<PerScore<bool>, 3> ansShow;
    int nCodes = 0, thisTest = 0, showTestNo = 0;
    // Word-game boards.
    GameBoards boards;
    // The puzzle.
    int thisGridSize = 0, thisGrid = 0, nClueLines = 0, hintIdx = 0;
    bool checkModeOn = false;
    XWords::Grid<int, XWords::MaxSearchSide> gridColor;
    XWords::Grid<QString, XWords::MaxSearchSide> letterActual, letterTyped;
    XWords::Grid<int, XWords::MaxCrossSide> clueNoGrid, startCol, startRow, fillNo;
    XWords::Grid2<int, XWords::MaxSearchSide> testDataIdx;
    XWords::Grid2<int, XWords::MaxCrossSide> nCharsAns, clueNoIdx;
    XWords::Grid<bool, XWords::MaxCrossSide> checkMode;
    std::array<XWords::TFillOrder, XWords::MaxFillSteps> fillOrder;
    std::array<std::array<int, XWords::MaxClueLines>, 2> cluesIdx, clueCol, clueRow;
    std::array<std::array<bool, XWords::MaxClueLines>, 2> clueFilled;
    std::array<int, XWords::MaxClueLines> ansDir;
    std::array<bool, XWords::MaxClueLines> showClue, showSpanish;
    XWords::CrosswordSelection selection;

    // The set-up, only with Scope::WithSetUp.
    struct SetUp {
        SetupSelection selection;
        // Take and Restore copy this one directly; it is not in EachOfSetUp.
        VerbList::PerVerb<bool> inThis{};
        int nVerbsInTest = 0, nVerbsInList = 0, nTensesSelected = 0, nTenses = 0, nLinkVerbs = 0;
        int nPronouns = 0, nPronounsImp = 0, lastTestIdx = 0, lastGridIdx = 0;
        bool verbsOmitted = false;
        // decltype makes these copies follow the live tables when their types change.
        decltype(XWords::XWordList) xWordList;
        decltype(XWords::XWordListSpanish) xWordListSpanish;
        decltype(XWords::nInList) nInList{};
    };
    // Null for Scope::Generated, which is what Take and Restore test before touching the set-up.
    std::unique_ptr<SetUp> setUp;
};

// make_unique value-initialises the record, so its plain numbers start at zero and its flags at
// false.
GenerationState::GenerationState(Scope scope) : d(std::make_unique<Data>())
{
    if (scope == Scope::WithSetUp) d->setUp = std::make_unique<Data::SetUp>();
}
// Defined where Data is complete, because unique_ptr cannot delete a type that is only declared,
// as it is in the header.
GenerationState::~GenerationState() = default;

namespace {

// Everything a generation writes, listed once and copied either way.
template <typename D, typename Copy>
void Each(D& d, Copy copy)
{
    // The saved field comes first and the live variable second, and both lambdas rely on that
    // order. A variable that generation writes but that is not listed here would keep the failed
    // attempt's value after Restore.
    copy(d.index, Index);
    copy(d.tense, Tense);
    copy(d.pronoun, Pronoun);
    copy(d.linkVerb, LinkVerb);
    copy(d.clueNo, ClueNo);
    copy(d.positive, Positive);
    copy(d.verbStrs, VerbStrs);
    copy(d.answer, Answer);
    copy(d.engTrans, EngTrans);
    copy(d.header, Header);
    copy(d.tenseStr, TenseStr);
    copy(d.pronounStr, PronounStr);
    copy(d.stemStr, StemStr);
    copy(d.infin, Infin);
    copy(d.scrambled, Scrambled);
    copy(d.score, Score);
    copy(d.score2, Score2);
    copy(d.totalScore, TotalScore);
    copy(d.ansShow, AnsShow);
    copy(d.nCodes, nCodes);
    copy(d.thisTest, ThisTest);
    copy(d.showTestNo, ShowTestNo);
    // The whole struct is copied, so the selected cell, the worked word and the check flags travel
    // with the cells, and a field added to GameBoards is covered without a change here.
    copy(d.boards, Boards());
    // The size is saved along with the grid tables because word-search attempts differ in size;
    // putting back letters without their size would leave the two out of step.
    copy(d.thisGridSize, XWords::ThisGridSize);
    copy(d.thisGrid, XWords::ThisGrid);
    copy(d.nClueLines, XWords::nClueLines);
    copy(d.hintIdx, XWords::HintIdx);
    copy(d.checkModeOn, XWords::CheckModeOn);
    copy(d.gridColor, XWords::GridColor);
    copy(d.letterActual, XWords::LetterActual);
    copy(d.letterTyped, XWords::LetterTyped);
    copy(d.clueNoGrid, XWords::ClueNo);
    copy(d.startCol, XWords::StartColPosn);
    copy(d.startRow, XWords::StartRowPosn);
    copy(d.fillNo, XWords::FillNo);
    copy(d.testDataIdx, XWords::TestDataIdx);
    copy(d.nCharsAns, XWords::nCharsAns);
    copy(d.clueNoIdx, XWords::ClueNoIdx);
    copy(d.checkMode, XWords::CheckMode);
    copy(d.fillOrder, XWords::FillOrder);
    copy(d.cluesIdx, XWords::CluesIdx);
    copy(d.clueCol, XWords::ClueToGridCol);
    copy(d.clueRow, XWords::ClueToGridRow);
    copy(d.clueFilled, XWords::ClueFilled);
    copy(d.ansDir, XWords::AnsDir);
    copy(d.showClue, XWords::ShowClue);
    copy(d.showSpanish, XWords::ShowSpanish);
    copy(d.selection, XWords::Selection());
}

// The set-up a generation reads, listed once and copied either way.
template <typename S, typename Copy>
void EachOfSetUp(S& s, Copy copy)
{
    copy(s.selection, CurrentSelection());
    copy(s.nVerbsInTest, nVerbsInTest);
    copy(s.nVerbsInList, nVerbsInList);
    copy(s.nTensesSelected, nTensesSelected);
    copy(s.nTenses, nTenses);
    copy(s.nLinkVerbs, nLinkVerbs);
    copy(s.nPronouns, nPronouns);
    copy(s.nPronounsImp, nPronounsImp);
    copy(s.lastTestIdx, LastTestIdx);
    // Kept with the set-up and not in Each: the driver changes it only once a standard crossword
    // has succeeded, so a failed generation has nothing to undo here.
    copy(s.lastGridIdx, XWords::LastGridIdx);
    copy(s.verbsOmitted, VerbsOmitted);
    copy(s.xWordList, XWords::XWordList);
    copy(s.xWordListSpanish, XWords::XWordListSpanish);
    copy(s.nInList, XWords::nInList);
}

} // namespace

void GenerationState::Take()
{
    // The grid tables are written while the templates are parsed with the
    // verb table.
    VerbList::TableGate::Pass();
    // Overwrites whatever an earlier Take stored, which lets BestOfFive use one object for each
    // better attempt.
    Each(*d, [](auto& saved, const auto& live) { saved = live; });
    if (d->setUp) {
        d->setUp->inThis = VerbList::InThis;
        EachOfSetUp(*d->setUp, [](auto& saved, const auto& live) { saved = live; });
    }
}

void GenerationState::Restore() const
{
    // Assigns copies into the existing live objects. The saved record is not emptied, so it can be
    // restored again, and references such as those from Boards() stay valid.
    Each(*d, [](const auto& saved, auto& live) { live = saved; });
    if (d->setUp) {
        VerbList::InThis = d->setUp->inThis;
        EachOfSetUp(*d->setUp, [](const auto& saved, auto& live) { live = saved; });
    }
}

} // namespace VerbTestData
