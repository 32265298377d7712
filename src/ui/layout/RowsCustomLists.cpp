// The custom-list pages: the list manager (page 8, TabPanelIndex 9), whose
// buttons and list lie inside its canvas with one shared TabIndex, and the
// list editor (page 9, TabPanelIndex 10), whose keyboard order runs verb-type
// boxes 0 and 1, the name box, boxes 2..11, the two lists, Cancel, Save.
// Rows in each page's creation order.

#include "ui/layout/ControlTable.h"
#include "ui/layout/WndMain.h"

const std::vector<ControlRow>& CustomListRows()
{
    using namespace bind;
    using K = Kind;
    constexpr int S = kNoIndex;
    const std::vector<Binding> top = {Action(&WndMain::cl0bnTop_Action)};
    const std::vector<Binding> types = {Action(&WndMain::cl1cbVerbTypes_Action)};
    const std::vector<Binding> verbs = {GotFocus(&WndMain::cl1lbVerbs_GotFocus)};
    const std::vector<Binding> move = {Action(&WndMain::cl1bnMove_Action)};
    const std::vector<Setting> moveLook = {{"CaptionPlacement", 4}, {"IconAlign", 1}};
    const Setting inCanvas = {"InitialParent", "cl0Canvas"};
    static const std::vector<ControlRow> rows = {
        // name, index, kind, left, top, width, height, TabPanelIndex, TabIndex, caption, differences, bindings
        // List manager.
        {"cl0Canvas", S, K::Canvas, 109, 83, 556, 320, 9, 0, nullptr, {{"UseFocusRing", true}}, {Paint(&WndMain::cl0Canvas_Paint)}},
        {"cl0bnTop", 0, K::PushButton, 131, 157, 150, 20, 9, 0, "Add new list", {inCanvas}, top},
        {"cl0bnTop", 1, K::PushButton, 131, 189, 150, 20, 9, 0, "Edit selected list", {inCanvas}, top},
        {"cl0bnTop", 2, K::PushButton, 131, 221, 150, 20, 9, 0, "Copy selected list", {inCanvas}, top},
        {"cl0bnTop", 3, K::PushButton, 131, 253, 150, 20, 9, 0, "Delete selected list", {inCanvas}, top},
        {"cl0lbLists", S, K::Listbox, 379, 157, 210, 199, 9, 0, nullptr, {{"ColumnCount", 1}, {"RequiresSelection", true}, {"SelectionType", 0}, inCanvas}, {Change(&WndMain::cl0lbLists_Change)}},

        // List editor.
        {"cl1Canvas", S, K::Canvas, 357, 108, 100, 35, 10, 0, nullptr, {{"UseFocusRing", true}}, {Paint(&WndMain::cl1Canvas_Paint)}},
        {"cl1cbVerbTypes", 0, K::CheckBox, 60, 133, 120, 20, 10, 1, " AR verbs", {}, types},
        {"cl1cbVerbTypes", 2, K::CheckBox, 60, 177, 120, 20, 10, 4, " IR verbs", {}, types},
        {"cl1cbVerbTypes", 1, K::CheckBox, 60, 155, 120, 20, 10, 2, " ER verbs", {}, types},
        {"cl1cbVerbTypes", 5, K::CheckBox, 60, 240, 120, 20, 10, 7, " Uncommon", {}, types},
        {"cl1cbVerbTypes", 4, K::CheckBox, 60, 223, 120, 20, 10, 6, " Less common", {}, types},
        {"cl1cbVerbTypes", 3, K::CheckBox, 60, 202, 120, 20, 10, 5, " Common verbs", {}, types},
        {"cl1cbVerbTypes", 9, K::CheckBox, 60, 334, 120, 20, 10, 11, " Irregular verbs", {}, types},
        {"cl1cbVerbTypes", 8, K::CheckBox, 60, 313, 120, 20, 10, 10, " Rule changing", {}, types},
        {"cl1cbVerbTypes", 7, K::CheckBox, 60, 294, 120, 20, 10, 9, " Stem changing", {}, types},
        {"cl1cbVerbTypes", 6, K::CheckBox, 60, 272, 120, 20, 10, 8, " Regular verbs", {}, types},
        {"cl1cbVerbTypes", 11, K::CheckBox, 60, 385, 120, 20, 10, 13, " Reflexive verbs", {}, types},
        {"cl1cbVerbTypes", 10, K::CheckBox, 60, 366, 120, 20, 10, 12, " Normal verbs", {}, types},
        {"cl1lbVerbs", 1, K::Listbox, 540, 216, 213, 157, 10, 15, nullptr, {{"HeadingIndex", 0}}, verbs},
        {"cl1lbVerbs", 0, K::Listbox, 217, 216, 210, 157, 10, 14, nullptr, {}, verbs},
        {"cl1CanvasHeader", 1, K::Canvas, 548, 165, 100, 25, 10, 18, nullptr, {}, {}},
        {"cl1CanvasHeader", 0, K::Canvas, 311, 165, 100, 25, 10, 19, nullptr, {}, {}},
        {"cl1bnMove", 1, K::BevelButton, 444, 247, 70, 35, 10, 20, "All", moveLook, move, RowPicture::ArrowRight},
        {"cl1bnMove", 3, K::BevelButton, 444, 328, 70, 35, 10, 21, "All", moveLook, move, RowPicture::ArrowLeft},
        {"cl1bnMove", 2, K::BevelButton, 444, 294, 70, 35, 10, 22, "Selected", moveLook, move, RowPicture::ArrowLeft},
        {"cl1Text", 1, K::StaticText, 562, 385, 126, 20, 10, 23, "Verbs in list : 33", {}, {}},
        {"cl1bnMove", 0, K::BevelButton, 444, 200, 70, 35, 10, 24, "Selected", moveLook, move, RowPicture::ArrowRight},
        {"cl1Text", 0, K::StaticText, 235, 385, 132, 20, 10, 25, "Verbs to choose : 33", {}, {}},
        {"cl1bnSave", S, K::PushButton, 540, 464, 130, 20, 10, 17, "Save changes", {}, {Action(&WndMain::cl1bnSave_Action)}},
        {"cl1bnCancel", S, K::PushButton, 479, 432, 235, 20, 10, 16, "Return without saving changes", {}, {Action(&WndMain::cl1bnCancel_Action)}},
        {"cl1lblName", S, K::StaticText, 96, 441, 100, 20, 10, 26, "List name   ", {}, {}},
        {"vtEdit", 23, K::EditField, 211, 440, 80, 16, 10, 3, "", {{"Border", true}, {"UseFocusRing", true}, {"LimitText", 25}, {"Alignment", 0}}, TextBoxBindings()},
    };
    return rows;
}
