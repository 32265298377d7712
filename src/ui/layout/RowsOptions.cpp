// The options page (page 10, TabPanelIndex 11), the verb search (page 11,
// TabPanelIndex 12) and the first-run overview (page 13, TabPanelIndex 14).
// Rows in each page's creation order; TabIndex rises with it.

#include "ui/layout/ControlTable.h"
#include "ui/layout/WndMain.h"

const std::vector<ControlRow>& OptionsRows()
{
    using namespace bind;
    using K = Kind;
    constexpr int S = kNoIndex;
    const std::vector<Binding> groups = {Action(&WndMain::op0cbTenseGroups_Action)};
    const std::vector<Binding> screen = {Action(&WndMain::op0rbScreen_Action)};
    const std::vector<Binding> spinCanvas = {Paint(&WndMain::SpinCanvas_Paint)};
    const std::vector<Binding> spinner = {Down(&WndMain::Spinner_Down), Up(&WndMain::Spinner_Up)};
    const std::vector<Binding> search = {Action(&WndMain::op1bnSearch_Action)};
    const std::vector<Binding> ovBox = {Action(&WndMain::ovcb_Action)};
    const std::vector<Binding> ovRadio = {Action(&WndMain::ovrb_Action)};
    static const std::vector<ControlRow> rows = {
        // name, index, kind, left, top, width, height, TabPanelIndex, TabIndex, caption, differences, bindings
        // Options.
        {"op0Canvas", S, K::Canvas, 23, 62, 112, 39, 11, 0, nullptr, {}, {Paint(&WndMain::op0Canvas_Paint)}},
        {"op0cbTenseGroups", 0, K::CheckBox, 23, 111, 113, 20, 11, 1, " Major tenses", {}, groups},
        {"op0cbTenseGroups", 1, K::CheckBox, 23, 137, 112, 20, 11, 2, " Minor tenses", {}, groups},
        {"op0cbTenseGroups", 2, K::CheckBox, 23, 161, 146, 20, 11, 3, " Subjunctive tenses", {}, groups},
        {"op0cbTenseGroups", 3, K::CheckBox, 23, 185, 138, 20, 11, 4, " Additional tenses", {}, groups},
        {"op0cbNotVos", S, K::CheckBox, 23, 249, 156, 20, 11, 5, " Never show vosotros", {}, {Action(&WndMain::op0cbNotVos_Action)}},
        {"op0rbScreen", 0, K::RadioButton, 436, 71, 184, 20, 11, 6, " Screen size :   800 x 578", {}, screen},
        {"op0rbScreen", 1, K::RadioButton, 436, 97, 191, 20, 11, 7, " Screen size :   900 x 628", {}, screen},
        {"op0rbScreen", 2, K::RadioButton, 436, 129, 183, 20, 11, 8, " Screen size : 1000 x 678", {}, screen},
        {"op0cbOverview", S, K::CheckBox, 368, 249, 188, 20, 11, 9, " Show overview on startup", {}, {Action(&WndMain::op0cbOverview_Action)}},
        {"SpinCanvas", 3, K::Canvas, 443, 185, 150, 30, 11, 10, nullptr, {}, spinCanvas},
        {"Spinner", 3, K::UpDownArrows, 561, 185, 15, 23, 11, 0, nullptr, {{"InitialParent", "SpinCanvas$3"}}, spinner},
        {"op0bnSearch", S, K::PushButton, 391, 281, 143, 20, 11, 11, "Search for words", {}, {Action(&WndMain::op0bnSearch_Action)}},

        // Verb search.
        {"op1Canvas", S, K::Canvas, 219, 82, 381, 29, 12, 0, nullptr, {}, {Paint(&WndMain::op1Canvas_Paint)}},
        {"vtEdit", 21, K::EditField, 301, 133, 169, 22, 12, 1, "", {{"Border", true}, {"ScrollbarVertical", true}}, TextBoxBindings()},
        {"op1bnSearch", 0, K::PushButton, 551, 116, 158, 20, 12, 2, "Search Spanish", {}, search},
        {"op1bnSearch", 1, K::PushButton, 551, 148, 158, 20, 12, 3, "Search English", {}, search},
        {"op1bnReturn", S, K::PushButton, 288, 508, 205, 20, 12, 4, "Return to options screen", {}, {Action(&WndMain::op1bnReturn_Action)}},
        {"op1List", S, K::Listbox, 74, 227, 612, 227, 12, 5, nullptr, {{"ColumnCount", 4}, {"GridLinesVertical", 3}, {"TextSize", 0}, {"SelectionType", 0}}, {}},
        {"op1CanvasHeader", S, K::Canvas, 74, 190, 100, 25, 12, 6, nullptr, {}, {Paint(&WndMain::op1CanvasHeader_Paint)}},
        {"op1bnClear", S, K::BevelButton, 472, 133, 60, 22, 12, 7, "Clear", {}, {Action(&WndMain::op1bnClear_Action)}},
        {"op1Text", S, K::StaticText, 44, 134, 232, 20, 12, 8, "Search for words starting with :  ", {}, {}},

        // First-run overview.
        {"ovCanvas", S, K::Canvas, 420, 82, 100, 100, 14, 0, nullptr, {}, {Paint(&WndMain::ovCanvas_Paint)}},
        {"ovcb", 0, K::CheckBox, 43, 82, 110, 20, 14, 1, "Major tenses", {}, ovBox},
        {"ovcb", 1, K::CheckBox, 43, 103, 110, 20, 14, 2, "Minor tenses", {}, ovBox},
        {"ovcb", 2, K::CheckBox, 63, 122, 161, 20, 14, 3, "Subjunctive tenses", {}, ovBox},
        {"ovcb", 3, K::CheckBox, 63, 144, 161, 20, 14, 4, "Additional tenses", {}, ovBox},
        {"ovcb", 4, K::CheckBox, 43, 185, 169, 20, 14, 5, "Never show vosotros", {}, ovBox},
        {"SpinCanvas", 4, K::Canvas, 271, 347, 150, 30, 14, 6, nullptr, {}, spinCanvas},
        {"Spinner", 4, K::UpDownArrows, 348, 354, 15, 23, 14, 0, nullptr, {{"InitialParent", "SpinCanvas$4"}}, spinner},
        {"ovrb", 0, K::RadioButton, 264, 239, 184, 20, 14, 7, " Screen size :   800 x 578", {}, ovRadio},
        {"ovrb", 1, K::RadioButton, 264, 265, 191, 20, 14, 8, " Screen size :   900 x 628", {}, ovRadio},
        {"ovrb", 2, K::RadioButton, 264, 297, 183, 20, 14, 9, " Screen size : 1000 x 678", {}, ovRadio},
        {"ovcb", 5, K::CheckBox, 62, 410, 188, 20, 14, 10, " Show overview on startup", {}, ovBox},
        {"opFontCanvas", S, K::Canvas, 45, 222, 98, 37, 14, 11, nullptr, {{"Visible", false}}, {}},
        {"ovbnContinue", S, K::PushButton, 88, 478, 124, 20, 14, 12, "Continue", {{"Default", true}}, {Action(&WndMain::ovbnContinue_Action)}},
    };
    return rows;
}
