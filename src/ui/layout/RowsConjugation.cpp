// The conjugation page (page 3, TabPanelIndex 4) and the print-selection page
// (page 4, TabPanelIndex 5). Rows in each page's creation order. On the
// conjugation page the go-to box vtEdit(22) and the custom-list menu share
// one TabIndex.

#include "ui/layout/ControlTable.h"
#include "ui/layout/WndMain.h"

const std::vector<ControlRow>& ConjugationRows()
{
    using namespace bind;
    using K = Kind;
    constexpr int S = kNoIndex;
    const std::vector<Binding> types0 = {Action(&WndMain::cn0cbVerbTypes_Action)};
    const std::vector<Binding> show = {Action(&WndMain::cn0cbShow_Action)};
    const std::vector<Binding> list = {Action(&WndMain::cn0rbList_Action)};
    const std::vector<Binding> types1 = {Action(&WndMain::cn1cbVerbTypes_Action)};
    const std::vector<Binding> verbs1 = {GotFocus(&WndMain::cn1lbVerbs_GotFocus)};
    const std::vector<Binding> tense = {Action(&WndMain::cn1rbTense_Action)};
    const std::vector<Binding> move = {Action(&WndMain::cn1bnMove_Action)};
    const std::vector<Setting> moveLook = {{"CaptionPlacement", 4}, {"IconAlign", 1}};
    static const std::vector<ControlRow> rows = {
        // name, index, kind, left, top, width, height, TabPanelIndex, TabIndex, caption, differences, bindings
        // Conjugation tables.
        {"cn0Canvas", S, K::Canvas, 217, 69, 76, 66, 4, 0, nullptr, {}, {Paint(&WndMain::cn0Canvas_Paint), MouseDown(&WndMain::cn0Canvas_MouseDown)}},
        {"cn0cbVerbTypes", 0, K::CheckBox, 151, 190, 80, 20, 4, 1, " AR verbs", {}, types0},
        {"cn0cbVerbTypes", 1, K::CheckBox, 151, 215, 80, 20, 4, 2, " ER verbs", {}, types0},
        {"cn0cbVerbTypes", 2, K::CheckBox, 151, 239, 80, 20, 4, 3, " IR verbs", {}, types0},
        {"cn0cbVerbTypes", 3, K::CheckBox, 238, 190, 120, 20, 4, 4, " Common verbs", {}, types0},
        {"cn0cbVerbTypes", 4, K::CheckBox, 238, 215, 120, 20, 4, 5, " Less common", {}, types0},
        {"cn0cbVerbTypes", 5, K::CheckBox, 238, 239, 120, 20, 4, 6, " Uncommon", {}, types0},
        {"cn0cbShow", 0, K::CheckBox, 210, 366, 77, 20, 4, 7, " Group 1", {}, show},
        {"cn0cbShow", 1, K::CheckBox, 314, 366, 78, 20, 4, 8, " Group 2", {}, show},
        {"cn0lbVerbs", S, K::Listbox, 30, 69, 100, 100, 4, 9, nullptr, {{"ColumnCount", 1}, {"GridLinesHorizontal", 0}, {"GridLinesVertical", 0}, {"TextSize", 0}, {"SelectionType", 0}}, {Change(&WndMain::cn0lbVerbs_Change), KeyDown(&WndMain::cn0lbVerbs_KeyDown)}},
        {"cn0lbPerfect", S, K::StaticText, 66, 372, 145, 20, 4, 10, "Show Perfect Tenses", {}, {}},
        {"cn0cbVerbTypes", 6, K::CheckBox, 375, 190, 120, 20, 4, 11, " Normal verbs", {}, types0},
        {"cn0cbVerbTypes", 7, K::CheckBox, 375, 215, 120, 20, 4, 12, " Reflexive verbs", {}, types0},
        {"cn0bnClear", S, K::BevelButton, 116, 173, 39, 22, 4, 13, "Clear", {{"IconAlign", 1}}, {Action(&WndMain::cn0bnClear_Action)}},
        {"cn0bnPrint", S, K::PushButton, 375, 247, 144, 20, 4, 14, "Print options", {}, {Action(&WndMain::cn0bnPrint_Action)}},
        {"cn0bnClose", S, K::BevelButton, 341, 112, 51, 22, 4, 15, "Close", {}, {Action(&WndMain::cn0bnClose_Action)}},
        {"vtEdit", 22, K::EditField, 30, 173, 80, 16, 4, 16, "", {{"Border", true}, {"UseFocusRing", true}, {"Alignment", 1}}, TextBoxBindings()},
        {"cn0pmCustomLists", S, K::PopupMenu, 152, 289, 310, 20, 4, 16, nullptr, {}, {Change(&WndMain::cn0pmCustomLists_Change)}},
        {"cn0rbList", 0, K::RadioButton, 91, 215, 19, 20, 4, 17, "", {}, list},
        {"cn0rbList", 1, K::RadioButton, 94, 290, 16, 20, 4, 18, "", {}, list},

        // Print selection.
        {"cn1Canvas", S, K::Canvas, 204, 298, 100, 55, 5, 0, nullptr, {{"UseFocusRing", true}}, {Paint(&WndMain::cn1Canvas_Paint)}},
        {"cn1cbVerbTypes", 6, K::CheckBox, 34, 208, 120, 20, 5, 1, " Regular verbs", {}, types1},
        {"cn1cbVerbTypes", 0, K::CheckBox, 34, 68, 120, 20, 5, 2, " AR verbs", {}, types1},
        {"cn1cbVerbTypes", 7, K::CheckBox, 34, 229, 120, 20, 5, 3, " Stem changing", {}, types1},
        {"cn1cbVerbTypes", 1, K::CheckBox, 34, 88, 120, 20, 5, 4, " ER verbs", {}, types1},
        {"cn1cbVerbTypes", 8, K::CheckBox, 34, 249, 120, 20, 5, 5, " Rule changing", {}, types1},
        {"cn1cbVerbTypes", 2, K::CheckBox, 34, 108, 120, 20, 5, 6, " IR verbs", {}, types1},
        {"cn1cbVerbTypes", 9, K::CheckBox, 34, 270, 120, 20, 5, 7, " Irregular verbs", {}, types1},
        {"cn1cbVerbTypes", 3, K::CheckBox, 34, 140, 120, 20, 5, 8, " Common verbs", {}, types1},
        {"cn1cbVerbTypes", 10, K::CheckBox, 34, 311, 120, 20, 5, 9, " Normal verbs", {}, types1},
        {"cn1cbVerbTypes", 4, K::CheckBox, 34, 157, 120, 20, 5, 10, " Less common", {}, types1},
        {"cn1cbVerbTypes", 11, K::CheckBox, 34, 330, 120, 20, 5, 11, " Reflexive verbs", {}, types1},
        {"cn1cbVerbTypes", 5, K::CheckBox, 34, 178, 120, 20, 5, 12, " Uncommon", {}, types1},
        {"cn1bnPrint", S, K::PushButton, 436, 506, 124, 20, 5, 13, "Print", {}, {Action(&WndMain::cn1bnPrint_Action)}},
        {"cn1bnReturn", S, K::PushButton, 148, 506, 193, 20, 5, 14, "Return to conjugation", {}, {Action(&WndMain::cn1bnReturn_Action)}},
        {"cn1lbVerbs", 0, K::Listbox, 226, 101, 210, 157, 5, 15, nullptr, {}, verbs1},
        {"cn1lbVerbs", 1, K::Listbox, 543, 101, 213, 157, 5, 16, nullptr, {{"HeadingIndex", 0}}, verbs1},
        {"cn1CanvasHeader", 0, K::Canvas, 307, 68, 100, 25, 5, 17, nullptr, {}, {}},
        {"cn1CanvasHeader", 1, K::Canvas, 544, 68, 100, 25, 5, 18, nullptr, {}, {}},
        {"cn1Text", 0, K::StaticText, 257, 261, 132, 20, 5, 19, "Verbs to choose : 33", {}, {}},
        {"cn1Text", 1, K::StaticText, 586, 261, 126, 20, 5, 20, "Verbs to print : 33", {}, {}},
        {"cn1rbTense", 0, K::RadioButton, 83, 376, 100, 20, 5, 21, " Present", {{"Value", true}}, tense},
        {"cn1rbTense", 1, K::RadioButton, 83, 398, 100, 20, 5, 22, " Preterite", {}, tense},
        {"cn1rbTense", 2, K::RadioButton, 83, 420, 100, 20, 5, 23, " Imperfect", {}, tense},
        {"cn1rbTense", 3, K::RadioButton, 211, 376, 100, 20, 5, 24, " Future", {}, tense},
        {"cn1rbTense", 4, K::RadioButton, 211, 398, 154, 20, 5, 25, " Conditional", {}, tense},
        {"cn1rbTense", 5, K::RadioButton, 211, 420, 160, 20, 5, 26, " Present subjunctive", {}, tense},
        {"cn1rbTense", 6, K::RadioButton, 383, 376, 300, 20, 5, 27, " Past subjunctive", {}, tense},
        {"cn1rbTense", 7, K::RadioButton, 383, 398, 300, 20, 5, 28, " Group A : Present + Preterite + Imperfect", {}, tense},
        {"cn1rbTense", 8, K::RadioButton, 383, 420, 300, 20, 5, 29, " Group B : All tenses (no perfect tenses)", {}, tense},
        {"cn1bnMove", 0, K::BevelButton, 448, 104, 70, 35, 5, 30, "Selected", moveLook, move, RowPicture::ArrowRight},
        {"cn1bnMove", 1, K::BevelButton, 447, 140, 70, 35, 5, 31, "All", moveLook, move, RowPicture::ArrowRight},
        {"cn1bnMove", 3, K::BevelButton, 447, 223, 70, 35, 5, 32, "All", moveLook, move, RowPicture::ArrowLeft},
        {"cn1bnMove", 2, K::BevelButton, 447, 189, 70, 35, 5, 33, "Selected", moveLook, move, RowPicture::ArrowLeft},
    };
    return rows;
}
