// The custom-list pages: the list manager, whose buttons and list lie inside
// its canvas with one shared TabIndex, and the list editor, whose keyboard
// order runs verb-type boxes 0 and 1, the name box, boxes 2..11, the two
// lists, Cancel, Save.
// Rows in each page's creation order.

#include "ui/layout/MemberOf.h"
#include "ui/shell/PagePanels.h"

// Builds the table on the first call and returns the same vector afterwards. The editor's rows are
// in creation order, which is not its keyboard order: the name box comes last, in batch 5, step 9,
// yet has TabIndex 3. Moving a row therefore changes when a control is made, while changing its
// TabIndex changes where the keyboard reaches it.
const std::vector<ControlRow>& CustomListRows()
{
    using namespace bind;
    // For members holding one control. The array members here (cl0bnTop, cl1cbVerbTypes and the
    // like) give an element index instead, and vtEdit is indexed by a TextBox value.
    constexpr int S = kNoIndex;
    // The page of each row (its TabPanelIndex), named as its members are.
    constexpr int CL0 = Panel::TabPanelIndex(Panel::CustomLists);
    // The editor's canvas and first verb-type box belong to batch 0, step 1, while the other
    // controls of this page wait for batch 5.
    constexpr int CL1 = Panel::TabPanelIndex(Panel::ListEditor);
    // One action for the four cl0bnTop buttons, told apart by index. They are spaced 32 apart from
    // top 157, so element 3, "Delete selected list", is at 157 + 3 * 32 = 253.
    const std::vector<Binding> top = {Action(&WndMain::cl0bnTop_Action)};
    // Shared by the twelve cl1cbVerbTypes boxes, whose indexes carry the same captions as
    // cn1cbVerbTypes on the print-selection page. From element 2 on, TabIndex is the index plus 2,
    // because the name box takes 3: element 2 has 4 and element 11 has 13.
    const std::vector<Binding> types = {Action(&WndMain::cl1cbVerbTypes_Action)};
    // Used by both lists. Element 1 is created before element 0, but TabIndex 14 and 15 put
    // element 0 first for the keyboard.
    const std::vector<Binding> verbs = {GotFocus(&WndMain::cl1lbVerbs_GotFocus)};
    // The rows run 1, 3, 2, 0, so neither row order nor TabIndex tells which button is which. The
    // index does: 0 and 1 point right for "Selected" and "All", 2 and 3 point left.
    const std::vector<Binding> move = {Action(&WndMain::cl1bnMove_Action)};
    // The same two settings as on the print-selection page, held in a separate copy; a change to
    // one page's move buttons does not reach the other's.
    const std::vector<Setting> moveLook = {{"CaptionPlacement", 4}, {"IconAlign", 1}};
    // Gives InitialParent the value "cl0Canvas" for the four buttons and the list, whose rows
    // follow the canvas's own. Their positions fit the canvas when measured from the same origin
    // as it: the list ends at 379 + 210 = 589, inside the canvas's right edge at 109 + 556 = 665.
    // Measured from the canvas's corner, 589 would pass its width of 556.
    const Setting inCanvas = In(Member<&WndMain::cl0Canvas>);
    // clang-format off
    static const std::vector<ControlRow> rows = {
        // member, index, creation (batch, step), left, top, width, height, TabPanelIndex, TabIndex, caption, differences, bindings
        // List manager.
        {Member<&WndMain::cl0Canvas>, S, {5, 1}, 109, 83, 556, 320, CL0, 0, nullptr, {{"UseFocusRing", true}}, {Paint(&WndMain::cl0Canvas_Paint)}},
        {Member<&WndMain::cl0bnTop>, 0, {5, 1}, 131, 157, 150, 20, CL0, 0, "Add new list", {inCanvas}, top},
        {Member<&WndMain::cl0bnTop>, 1, {5, 1}, 131, 189, 150, 20, CL0, 0, "Edit selected list", {inCanvas}, top},
        {Member<&WndMain::cl0bnTop>, 2, {5, 1}, 131, 221, 150, 20, CL0, 0, "Copy selected list", {inCanvas}, top},
        {Member<&WndMain::cl0bnTop>, 3, {5, 1}, 131, 253, 150, 20, CL0, 0, "Delete selected list", {inCanvas}, top},
        {Member<&WndMain::cl0lbLists>, S, {5, 1}, 379, 157, 210, 199, CL0, 0, nullptr, {{"ColumnCount", 1}, {"RequiresSelection", true}, {"SelectionType", 0}, inCanvas}, {Change(&WndMain::cl0lbLists_Change)}},

        // List editor.
        {Member<&WndMain::cl1Canvas>, S, {0, 1}, 357, 108, 100, 35, CL1, 0, nullptr, {{"UseFocusRing", true}}, {Paint(&WndMain::cl1Canvas_Paint)}},
        {Member<&WndMain::cl1cbVerbTypes>, 0, {0, 1}, 60, 133, 120, 20, CL1, 1, " AR verbs", {}, types},
        {Member<&WndMain::cl1cbVerbTypes>, 2, {5, 6}, 60, 177, 120, 20, CL1, 4, " IR verbs", {}, types},
        {Member<&WndMain::cl1cbVerbTypes>, 1, {5, 6}, 60, 155, 120, 20, CL1, 2, " ER verbs", {}, types},
        {Member<&WndMain::cl1cbVerbTypes>, 5, {5, 6}, 60, 240, 120, 20, CL1, 7, " Uncommon", {}, types},
        {Member<&WndMain::cl1cbVerbTypes>, 4, {5, 6}, 60, 223, 120, 20, CL1, 6, " Less common", {}, types},
        {Member<&WndMain::cl1cbVerbTypes>, 3, {5, 6}, 60, 202, 120, 20, CL1, 5, " Common verbs", {}, types},
        {Member<&WndMain::cl1cbVerbTypes>, 9, {5, 6}, 60, 334, 120, 20, CL1, 11, " Irregular verbs", {}, types},
        {Member<&WndMain::cl1cbVerbTypes>, 8, {5, 6}, 60, 313, 120, 20, CL1, 10, " Rule changing", {}, types},
        {Member<&WndMain::cl1cbVerbTypes>, 7, {5, 6}, 60, 294, 120, 20, CL1, 9, " Stem changing", {}, types},
        {Member<&WndMain::cl1cbVerbTypes>, 6, {5, 6}, 60, 272, 120, 20, CL1, 8, " Regular verbs", {}, types},
        {Member<&WndMain::cl1cbVerbTypes>, 11, {5, 6}, 60, 385, 120, 20, CL1, 13, " Reflexive verbs", {}, types},
        {Member<&WndMain::cl1cbVerbTypes>, 10, {5, 6}, 60, 366, 120, 20, CL1, 12, " Normal verbs", {}, types},
        {Member<&WndMain::cl1lbVerbs>, 1, {5, 6}, 540, 216, 213, 157, CL1, 15, nullptr, {{"HeadingIndex", 0}}, verbs},
        {Member<&WndMain::cl1lbVerbs>, 0, {5, 6}, 217, 216, 210, 157, CL1, 14, nullptr, {}, verbs},
        {Member<&WndMain::cl1CanvasHeader>, 1, {5, 6}, 548, 165, 100, 25, CL1, 18, nullptr, {}, {}},
        {Member<&WndMain::cl1CanvasHeader>, 0, {5, 6}, 311, 165, 100, 25, CL1, 19, nullptr, {}, {}},
        {Member<&WndMain::cl1bnMove>, 1, {5, 6}, 444, 247, 70, 35, CL1, 20, "All", moveLook, move, RowPicture::ArrowRight},
        {Member<&WndMain::cl1bnMove>, 3, {5, 6}, 444, 328, 70, 35, CL1, 21, "All", moveLook, move, RowPicture::ArrowLeft},
        {Member<&WndMain::cl1bnMove>, 2, {5, 6}, 444, 294, 70, 35, CL1, 22, "Selected", moveLook, move, RowPicture::ArrowLeft},
        {Member<&WndMain::cl1Text>, 1, {5, 6}, 562, 385, 126, 20, CL1, 23, "Verbs in list : 33", {}, {}},
        {Member<&WndMain::cl1bnMove>, 0, {5, 6}, 444, 200, 70, 35, CL1, 24, "Selected", moveLook, move, RowPicture::ArrowRight},
        {Member<&WndMain::cl1Text>, 0, {5, 6}, 235, 385, 132, 20, CL1, 25, "Verbs to choose : 33", {}, {}},
        {Member<&WndMain::cl1bnSave>, S, {5, 6}, 540, 464, 130, 20, CL1, 17, "Save changes", {}, {Action(&WndMain::cl1bnSave_Action)}},
        {Member<&WndMain::cl1bnCancel>, S, {5, 6}, 479, 432, 235, 20, CL1, 16, "Return without saving changes", {}, {Action(&WndMain::cl1bnCancel_Action)}},
        {Member<&WndMain::cl1lblName>, S, {5, 6}, 96, 441, 100, 20, CL1, 26, "List name   ", {}, {}},
        {Member<&WndMain::vtEdit>, TextBox::ListName, {5, 9}, 211, 440, 80, 16, CL1, 3, "", {{"Border", true}, {"UseFocusRing", true}, {"LimitText", 25}, {"Alignment", 0}}, TextBoxBindings()},
    };
    // clang-format on
    return rows;
}
