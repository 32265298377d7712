// The options page (page 10, TabPanelIndex 11), the verb search (page 11,
// TabPanelIndex 12) and the first-run overview (page 13, TabPanelIndex 14).
// Rows in each page's creation order; TabIndex rises with it.

#include "ui/layout/MemberOf.h"

const std::vector<ControlRow>& OptionsRows()
{
    using namespace bind;
    constexpr int S = kNoIndex;
    const std::vector<Binding> groups = {Action(&WndMain::op0cbTenseGroups_Action)};
    const std::vector<Binding> screen = {Action(&WndMain::op0rbScreen_Action)};
    const std::vector<Binding> spinCanvas = {Paint(&WndMain::SpinCanvas_Paint)};
    const std::vector<Binding> spinner = {Down(&WndMain::Spinner_Down), Up(&WndMain::Spinner_Up)};
    const std::vector<Binding> search = {Action(&WndMain::op1bnSearch_Action)};
    const std::vector<Binding> ovBox = {Action(&WndMain::ovcb_Action)};
    const std::vector<Binding> ovRadio = {Action(&WndMain::ovrb_Action)};
    // clang-format off
    static const std::vector<ControlRow> rows = {
        // member, index, creation (batch, step), left, top, width, height, TabPanelIndex, TabIndex, caption, differences, bindings
        // Options.
        {Member<&WndMain::op0Canvas>, S, {0, 2}, 23, 62, 112, 39, 11, 0, nullptr, {}, {Paint(&WndMain::op0Canvas_Paint)}},
        {Member<&WndMain::op0cbTenseGroups>, 0, {0, 2}, 23, 111, 113, 20, 11, 1, " Major tenses", {}, groups},
        {Member<&WndMain::op0cbTenseGroups>, 1, {0, 2}, 23, 137, 112, 20, 11, 2, " Minor tenses", {}, groups},
        {Member<&WndMain::op0cbTenseGroups>, 2, {0, 2}, 23, 161, 146, 20, 11, 3, " Subjunctive tenses", {}, groups},
        {Member<&WndMain::op0cbTenseGroups>, 3, {0, 2}, 23, 185, 138, 20, 11, 4, " Additional tenses", {}, groups},
        {Member<&WndMain::op0cbNotVos>, S, {0, 2}, 23, 249, 156, 20, 11, 5, " Never show vosotros", {}, {Action(&WndMain::op0cbNotVos_Action)}},
        {Member<&WndMain::op0rbScreen>, 0, {0, 2}, 436, 71, 184, 20, 11, 6, " Screen size :   800 x 578", {}, screen},
        {Member<&WndMain::op0rbScreen>, 1, {0, 2}, 436, 97, 191, 20, 11, 7, " Screen size :   900 x 628", {}, screen},
        {Member<&WndMain::op0rbScreen>, 2, {0, 2}, 436, 129, 183, 20, 11, 8, " Screen size : 1000 x 678", {}, screen},
        {Member<&WndMain::op0cbOverview>, S, {0, 2}, 368, 249, 188, 20, 11, 9, " Show overview on startup", {}, {Action(&WndMain::op0cbOverview_Action)}},
        {Member<&WndMain::SpinCanvas>, 3, {2, 1}, 443, 185, 150, 30, 11, 10, nullptr, {}, spinCanvas},
        {Member<&WndMain::Spinner>, 3, {2, 1}, 561, 185, 15, 23, 11, 0, nullptr, {In(Member<&WndMain::SpinCanvas>, 3)}, spinner},
        {Member<&WndMain::op0bnSearch>, S, {5, 3}, 391, 281, 143, 20, 11, 11, "Search for words", {}, {Action(&WndMain::op0bnSearch_Action)}},

        // Verb search.
        {Member<&WndMain::op1Canvas>, S, {5, 0}, 219, 82, 381, 29, 12, 0, nullptr, {}, {Paint(&WndMain::op1Canvas_Paint)}},
        {Member<&WndMain::vtEdit>, 21, {5, 0}, 301, 133, 169, 22, 12, 1, "", {{"Border", true}, {"ScrollbarVertical", true}}, TextBoxBindings()},
        {Member<&WndMain::op1bnSearch>, 0, {5, 0}, 551, 116, 158, 20, 12, 2, "Search Spanish", {}, search},
        {Member<&WndMain::op1bnSearch>, 1, {5, 0}, 551, 148, 158, 20, 12, 3, "Search English", {}, search},
        {Member<&WndMain::op1bnReturn>, S, {5, 2}, 288, 508, 205, 20, 12, 4, "Return to options screen", {}, {Action(&WndMain::op1bnReturn_Action)}},
        {Member<&WndMain::op1List>, S, {5, 2}, 74, 227, 612, 227, 12, 5, nullptr, {{"ColumnCount", 4}, {"GridLinesVertical", 3}, {"TextSize", 0}, {"SelectionType", 0}}, {}},
        {Member<&WndMain::op1CanvasHeader>, S, {5, 2}, 74, 190, 100, 25, 12, 6, nullptr, {}, {Paint(&WndMain::op1CanvasHeader_Paint)}},
        {Member<&WndMain::op1bnClear>, S, {5, 2}, 472, 133, 60, 22, 12, 7, "Clear", {}, {Action(&WndMain::op1bnClear_Action)}},
        {Member<&WndMain::op1Text>, S, {5, 4}, 44, 134, 232, 20, 12, 8, "Search for words starting with :  ", {}, {}},

        // First-run overview.
        {Member<&WndMain::ovCanvas>, S, {3, 3}, 420, 82, 100, 100, 14, 0, nullptr, {}, {Paint(&WndMain::ovCanvas_Paint)}},
        {Member<&WndMain::ovcb>, 0, {3, 3}, 43, 82, 110, 20, 14, 1, "Major tenses", {}, ovBox},
        {Member<&WndMain::ovcb>, 1, {3, 3}, 43, 103, 110, 20, 14, 2, "Minor tenses", {}, ovBox},
        {Member<&WndMain::ovcb>, 2, {3, 3}, 63, 122, 161, 20, 14, 3, "Subjunctive tenses", {}, ovBox},
        {Member<&WndMain::ovcb>, 3, {3, 3}, 63, 144, 161, 20, 14, 4, "Additional tenses", {}, ovBox},
        {Member<&WndMain::ovcb>, 4, {3, 3}, 43, 185, 169, 20, 14, 5, "Never show vosotros", {}, ovBox},
        {Member<&WndMain::SpinCanvas>, 4, {3, 3}, 271, 347, 150, 30, 14, 6, nullptr, {}, spinCanvas},
        {Member<&WndMain::Spinner>, 4, {3, 3}, 348, 354, 15, 23, 14, 0, nullptr, {In(Member<&WndMain::SpinCanvas>, 4)}, spinner},
        {Member<&WndMain::ovrb>, 0, {3, 3}, 264, 239, 184, 20, 14, 7, " Screen size :   800 x 578", {}, ovRadio},
        {Member<&WndMain::ovrb>, 1, {3, 3}, 264, 265, 191, 20, 14, 8, " Screen size :   900 x 628", {}, ovRadio},
        {Member<&WndMain::ovrb>, 2, {3, 3}, 264, 297, 183, 20, 14, 9, " Screen size : 1000 x 678", {}, ovRadio},
        {Member<&WndMain::ovcb>, 5, {3, 3}, 62, 410, 188, 20, 14, 10, " Show overview on startup", {}, ovBox},
        {Member<&WndMain::opFontCanvas>, S, {3, 5}, 45, 222, 98, 37, 14, 11, nullptr, {{"Visible", false}}, {}},
        {Member<&WndMain::ovbnContinue>, S, {3, 7}, 88, 478, 124, 20, 14, 12, "Continue", {{"Default", true}}, {Action(&WndMain::ovbnContinue_Action)}},
    };
    // clang-format on
    return rows;
}
