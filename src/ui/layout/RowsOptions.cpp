// The options page, the verb search and the first-run overview. Rows in each
// page's creation order; TabIndex rises with it.

#include "ui/layout/MemberOf.h"
#include "ui/shell/PagePanels.h"

// Describes the controls of three pages as a table, one row per control, with its member, creation
// step, bounds, page, tab position and event bindings. Binding lists that several rows share are
// built first and then named in those rows. The table is a function-local static, so the first
// call fills it and later calls return a reference to the same vector. Creation steps rise within
// a page but not over the whole table: op0bnSearch at {5, 3} stands ahead of op1Canvas at {5, 0},
// so row position alone does not give the overall creation order.
const std::vector<ControlRow>& OptionsRows()
{
    using namespace bind;
    // Fills the index column for a member that has a single row here; members with several rows
    // carry 0, 1, 2 and so on instead.
    constexpr int S = kNoIndex;
    // The page of each row (its TabPanelIndex), named as its members are.
    constexpr int OP0 = Panel::TabPanelIndex(Panel::Options);
    // The text box on this page is one more element of vtEdit, the array that also supplies the
    // boxes of the verb test pages. It takes its bindings from TextBoxBindings(), so its events
    // reach the same handlers as theirs.
    constexpr int OP1 = Panel::TabPanelIndex(Panel::VerbSearch);
    // This page offers the option page's choices again through its own members, so a caption or
    // size changed on one page has to be changed on the other too.
    constexpr int OV = Panel::TabPanelIndex(Panel::Overview);
    // One handler serves all four boxes, so the index is what tells them apart; TabIndex is index
    // + 1.
    const std::vector<Binding> groups = {Action(&WndMain::op0cbTenseGroups_Action)};
    // The sizes exist here only as caption text, index 0 to 2 for 800, 900 and 1000 wide. The ovrb
    // rows repeat the captions in the same index order.
    const std::vector<Binding> screen = {Action(&WndMain::op0rbScreen_Action)};
    // SpinCanvas is one array spread over pages: 0 to 2 are in SetupPageRows, 3 is on the options
    // page and 4 on the overview. A new one needs an index unused in both tables.
    const std::vector<Binding> spinCanvas = {Paint(&WndMain::SpinCanvas_Paint)};
    // Each spinner sits inside the SpinCanvas of the same index, so its TabIndex starts again at
    // 0. Its left and top still count from the same origin as the canvas's: 561 against 443 puts
    // spinner 3 at 118 within a canvas 150 wide.
    const std::vector<Binding> spinner = {Down(&WndMain::Spinner_Down), Up(&WndMain::Spinner_Up)};
    const std::vector<Binding> search = {Action(&WndMain::op1bnSearch_Action)};
    // Covers six boxes, including index 4 and 5, whose counterparts on the options page are
    // separate members with handlers of their own. Index 5 comes after the radio buttons, at
    // TabIndex 10, so index and tab order part there.
    const std::vector<Binding> ovBox = {Action(&WndMain::ovcb_Action)};
    const std::vector<Binding> ovRadio = {Action(&WndMain::ovrb_Action)};
    // clang-format off
    static const std::vector<ControlRow> rows = {
        // member, index, creation (batch, step), left, top, width, height, TabPanelIndex, TabIndex, caption, differences, bindings
        // Options.
        {Member<&WndMain::op0Canvas>, S, {0, 2}, 23, 62, 112, 39, OP0, 0, nullptr, {}, {Paint(&WndMain::op0Canvas_Paint)}},
        {Member<&WndMain::op0cbTenseGroups>, 0, {0, 2}, 23, 111, 113, 20, OP0, 1, " Major tenses", {}, groups},
        {Member<&WndMain::op0cbTenseGroups>, 1, {0, 2}, 23, 137, 112, 20, OP0, 2, " Minor tenses", {}, groups},
        {Member<&WndMain::op0cbTenseGroups>, 2, {0, 2}, 23, 161, 146, 20, OP0, 3, " Subjunctive tenses", {}, groups},
        {Member<&WndMain::op0cbTenseGroups>, 3, {0, 2}, 23, 185, 138, 20, OP0, 4, " Additional tenses", {}, groups},
        {Member<&WndMain::op0cbNotVos>, S, {0, 2}, 23, 249, 156, 20, OP0, 5, " Never show vosotros", {}, {Action(&WndMain::op0cbNotVos_Action)}},
        {Member<&WndMain::op0rbScreen>, 0, {0, 2}, 436, 71, 184, 20, OP0, 6, " Screen size :   800 x 578", {}, screen},
        {Member<&WndMain::op0rbScreen>, 1, {0, 2}, 436, 97, 191, 20, OP0, 7, " Screen size :   900 x 628", {}, screen},
        {Member<&WndMain::op0rbScreen>, 2, {0, 2}, 436, 129, 183, 20, OP0, 8, " Screen size : 1000 x 678", {}, screen},
        {Member<&WndMain::op0cbOverview>, S, {0, 2}, 368, 249, 188, 20, OP0, 9, " Show overview on startup", {}, {Action(&WndMain::op0cbOverview_Action)}},
        {Member<&WndMain::SpinCanvas>, 3, {2, 1}, 443, 185, 150, 30, OP0, 10, nullptr, {}, spinCanvas},
        {Member<&WndMain::Spinner>, 3, {2, 1}, 561, 185, 15, 23, OP0, 0, nullptr, {In(Member<&WndMain::SpinCanvas>, 3)}, spinner},
        {Member<&WndMain::op0bnSearch>, S, {5, 3}, 391, 281, 143, 20, OP0, 11, "Search for words", {}, {Action(&WndMain::op0bnSearch_Action)}},

        // Verb search.
        {Member<&WndMain::op1Canvas>, S, {5, 0}, 219, 82, 381, 29, OP1, 0, nullptr, {}, {Paint(&WndMain::op1Canvas_Paint)}},
        {Member<&WndMain::vtEdit>, TextBox::Search, {5, 0}, 301, 133, 169, 22, OP1, 1, "", {{"Border", true}, {"ScrollbarVertical", true}}, TextBoxBindings()},
        {Member<&WndMain::op1bnSearch>, 0, {5, 0}, 551, 116, 158, 20, OP1, 2, "Search Spanish", {}, search},
        {Member<&WndMain::op1bnSearch>, 1, {5, 0}, 551, 148, 158, 20, OP1, 3, "Search English", {}, search},
        {Member<&WndMain::op1bnReturn>, S, {5, 2}, 288, 508, 205, 20, OP1, 4, "Return to options screen", {}, {Action(&WndMain::op1bnReturn_Action)}},
        {Member<&WndMain::op1List>, S, {5, 2}, 74, 227, 612, 227, OP1, 5, nullptr, {{"ColumnCount", 4}, {"GridLinesVertical", 3}, {"TextSize", 0}, {"SelectionType", 0}}, {}},
        {Member<&WndMain::op1CanvasHeader>, S, {5, 2}, 74, 190, 100, 25, OP1, 6, nullptr, {}, {Paint(&WndMain::op1CanvasHeader_Paint)}},
        {Member<&WndMain::op1bnClear>, S, {5, 2}, 472, 133, 60, 22, OP1, 7, "Clear", {}, {Action(&WndMain::op1bnClear_Action)}},
        {Member<&WndMain::op1Text>, S, {5, 4}, 44, 134, 232, 20, OP1, 8, "Search for words starting with :  ", {}, {}},

        // First-run overview.
        {Member<&WndMain::ovCanvas>, S, {3, 3}, 420, 82, 100, 100, OV, 0, nullptr, {}, {Paint(&WndMain::ovCanvas_Paint)}},
        {Member<&WndMain::ovcb>, 0, {3, 3}, 43, 82, 110, 20, OV, 1, "Major tenses", {}, ovBox},
        {Member<&WndMain::ovcb>, 1, {3, 3}, 43, 103, 110, 20, OV, 2, "Minor tenses", {}, ovBox},
        {Member<&WndMain::ovcb>, 2, {3, 3}, 63, 122, 161, 20, OV, 3, "Subjunctive tenses", {}, ovBox},
        {Member<&WndMain::ovcb>, 3, {3, 3}, 63, 144, 161, 20, OV, 4, "Additional tenses", {}, ovBox},
        {Member<&WndMain::ovcb>, 4, {3, 3}, 43, 185, 169, 20, OV, 5, "Never show vosotros", {}, ovBox},
        {Member<&WndMain::SpinCanvas>, 4, {3, 3}, 271, 347, 150, 30, OV, 6, nullptr, {}, spinCanvas},
        {Member<&WndMain::Spinner>, 4, {3, 3}, 348, 354, 15, 23, OV, 0, nullptr, {In(Member<&WndMain::SpinCanvas>, 4)}, spinner},
        {Member<&WndMain::ovrb>, 0, {3, 3}, 264, 239, 184, 20, OV, 7, " Screen size :   800 x 578", {}, ovRadio},
        {Member<&WndMain::ovrb>, 1, {3, 3}, 264, 265, 191, 20, OV, 8, " Screen size :   900 x 628", {}, ovRadio},
        {Member<&WndMain::ovrb>, 2, {3, 3}, 264, 297, 183, 20, OV, 9, " Screen size : 1000 x 678", {}, ovRadio},
        {Member<&WndMain::ovcb>, 5, {3, 3}, 62, 410, 188, 20, OV, 10, " Show overview on startup", {}, ovBox},
        {Member<&WndMain::opFontCanvas>, S, {3, 5}, 45, 222, 98, 37, OV, 11, nullptr, {{"Visible", false}}, {}},
        {Member<&WndMain::ovbnContinue>, S, {3, 7}, 88, 478, 124, 20, OV, 12, "Continue", {{"Default", true}}, {Action(&WndMain::ovbnContinue_Action)}},
    };
    // clang-format on
    return rows;
}
