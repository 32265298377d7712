// The two verb test pages: the one-question page and the translation grid,
// with the answer boxes vtEdit 0..20. Rows in each page's creation order;
// TabIndex rises with it.

#include "ui/layout/MemberOf.h"
#include "ui/shell/PagePanels.h"
#include "ui/shell/CellGrid.h"

// The three events every text box of vtEdit binds, on every page.
std::vector<Binding> TextBoxBindings()
{
    using namespace bind;
    // Builds a new list on each call. VerbTestRows uses it for the grid and answer boxes and
    // OptionsRows for the search box, so an event added here reaches all of them, and the handlers
    // have to cope with every vtEdit index, whichever page it is on.
    return {TextChange(&WndMain::vtEdit_TextChange), KeyDown(&WndMain::vtEdit_KeyDown), MouseDown(&WndMain::vtEdit_MouseDown)};
}

// Returns the table for both test pages, filled on the first call and shared by later ones. The
// vtEdit array is split between the pages: index 0 to 19 form the grid, and TextBox::Answer is the
// single box of the one-question page. The pages are created in turns, with vt1Canvas at {1, 1},
// the grid from {1, 2} and the answer box only at {3, 1}, so the table as a whole is not in
// creation order.
const std::vector<ControlRow>& VerbTestRows()
{
    using namespace bind;
    // Just the three canvases take this value; text boxes and buttons here are array elements.
    constexpr int S = kNoIndex;
    // The page of each row (its TabPanelIndex), named as its members are.
    constexpr int VT1 = Panel::TabPanelIndex(Panel::OneAtATime);
    // Grid box n has TabIndex n + 1 and top 68 + 20 * n up to n = 18, which gives 428; box 19 is
    // the exception at 449. Boxes 0 to 15 are created at {1, 2} and 16 to 19 at {2, 0}. From box
    // 15 on they are 82 by 17 instead of 80 by 16.
    constexpr int VT2 = Panel::TabPanelIndex(Panel::Grid);
    const std::vector<Binding> box = TextBoxBindings();
    // Index 0 and 1 share the caption "QuickAdd", so the index alone tells them apart. TabIndex is
    // index + 3.
    const std::vector<Binding> bn1 = {Action(&WndMain::vt1bn_Action)};
    // A separate array with its own handler, though its two buttons are created in the same step
    // as vt1bn and follow it in tab order at 11 and 12.
    const std::vector<Binding> add = {Action(&WndMain::vt1bnAdd_Action)};
    // The rows run 3, 4, 5, 0, 1, 2, so Tab reaches "Change options" first, while on screen the
    // buttons stand left to right by index, from 40 for index 0 to 646 for index 5. Renumbering
    // them to match the rows would change which command each index means.
    const std::vector<Binding> bn2 = {Action(&WndMain::vt2bn_Action)};
    // clang-format off
    static const std::vector<ControlRow> rows = {
        // member, index, creation (batch, step), left, top, width, height, TabPanelIndex, TabIndex, caption, differences, bindings
        // Page 1: one question at a time.
        {Member<&WndMain::vt1Canvas>, S, {1, 1}, 71, 120, 100, 42, VT1, 0, nullptr, {}, {Paint(&WndMain::vt1Canvas_Paint), MouseDown(&WndMain::vt1Canvas_MouseDown)}},
        {Member<&WndMain::vt1CanvasAns>, S, {3, 1}, 250, 111, 50, 23, VT1, 1, nullptr, {}, {Paint(&WndMain::vt1CanvasAns_Paint)}},
        {Member<&WndMain::vtEdit>, TextBox::Answer, {3, 1}, 91, 210, 303, 22, VT1, 2, "", {}, box},
        {Member<&WndMain::vt1bn>, 0, {3, 8}, 71, 306, 115, 20, VT1, 3, "QuickAdd", {}, bn1},
        {Member<&WndMain::vt1bn>, 1, {3, 8}, 262, 306, 115, 20, VT1, 4, "QuickAdd", {}, bn1},
        {Member<&WndMain::vt1bn>, 2, {3, 8}, 71, 378, 150, 20, VT1, 5, "Show the answer", {}, bn1},
        {Member<&WndMain::vt1bn>, 3, {3, 8}, 262, 378, 150, 20, VT1, 6, "Check the answer", {}, bn1},
        {Member<&WndMain::vt1bn>, 4, {3, 8}, 71, 473, 150, 20, VT1, 7, "Review last test verb", {}, bn1},
        {Member<&WndMain::vt1bn>, 5, {3, 8}, 265, 473, 150, 20, VT1, 8, "Clear input", {}, bn1},
        {Member<&WndMain::vt1bn>, 6, {3, 8}, 517, 338, 150, 20, VT1, 9, "Quit this test", {}, bn1},
        {Member<&WndMain::vt1bn>, 7, {3, 8}, 517, 441, 150, 20, VT1, 10, "Check and continue", {}, bn1},
        {Member<&WndMain::vt1bnAdd>, 0, {3, 8}, 70, 182, 138, 20, VT1, 11, "Add first verb", {}, add},
        {Member<&WndMain::vt1bnAdd>, 1, {3, 8}, 255, 182, 138, 20, VT1, 12, "Add infinitive", {}, add},

        // Page 2: the translation grid. Row 19 stands 21 below row 18.
        {Member<&WndMain::vt2Canvas>, S, {1, 2}, 102, 121, 100, 100, VT2, 0, nullptr, {}, {Paint(&WndMain::vt2Canvas_Paint), MouseDown(&WndMain::vt2Canvas_MouseDown)}},
        {Member<&WndMain::vtEdit>, 0, {1, 2}, 413, 68, 80, 16, VT2, 1, "", {{"LockTop", true}}, box},
        {Member<&WndMain::vtEdit>, 1, {1, 2}, 413, 88, 80, 16, VT2, 2, "", {{"BackColor", Rgb{CellGrid::StripeColor}}}, box},
        {Member<&WndMain::vtEdit>, 2, {1, 2}, 413, 108, 80, 16, VT2, 3, "", {}, box},
        {Member<&WndMain::vtEdit>, 3, {1, 2}, 413, 128, 80, 16, VT2, 4, "", {}, box},
        {Member<&WndMain::vtEdit>, 4, {1, 2}, 413, 148, 80, 16, VT2, 5, "", {}, box},
        {Member<&WndMain::vtEdit>, 5, {1, 2}, 413, 168, 80, 16, VT2, 6, "", {}, box},
        {Member<&WndMain::vtEdit>, 6, {1, 2}, 413, 188, 80, 16, VT2, 7, "", {}, box},
        {Member<&WndMain::vtEdit>, 7, {1, 2}, 413, 208, 80, 16, VT2, 8, "", {}, box},
        {Member<&WndMain::vtEdit>, 8, {1, 2}, 413, 228, 80, 16, VT2, 9, "", {}, box},
        {Member<&WndMain::vtEdit>, 9, {1, 2}, 413, 248, 80, 16, VT2, 10, "", {}, box},
        {Member<&WndMain::vtEdit>, 10, {1, 2}, 413, 268, 80, 16, VT2, 11, "", {}, box},
        {Member<&WndMain::vtEdit>, 11, {1, 2}, 413, 288, 80, 16, VT2, 12, "", {}, box},
        {Member<&WndMain::vtEdit>, 12, {1, 2}, 413, 308, 80, 16, VT2, 13, "", {}, box},
        {Member<&WndMain::vtEdit>, 13, {1, 2}, 413, 328, 80, 16, VT2, 14, "", {}, box},
        {Member<&WndMain::vtEdit>, 14, {1, 2}, 413, 348, 80, 16, VT2, 15, "", {}, box},
        {Member<&WndMain::vtEdit>, 15, {1, 2}, 413, 368, 82, 17, VT2, 16, "", {}, box},
        {Member<&WndMain::vtEdit>, 16, {2, 0}, 413, 388, 82, 17, VT2, 17, "", {}, box},
        {Member<&WndMain::vtEdit>, 17, {2, 0}, 413, 408, 82, 17, VT2, 18, "", {}, box},
        {Member<&WndMain::vtEdit>, 18, {2, 0}, 413, 428, 82, 17, VT2, 19, "", {}, box},
        {Member<&WndMain::vtEdit>, 19, {2, 0}, 413, 449, 82, 17, VT2, 20, "", {}, box},
        {Member<&WndMain::vt2bn>, 3, {3, 9}, 404, 483, 123, 20, VT2, 21, "Change options", {}, bn2},
        {Member<&WndMain::vt2bn>, 4, {3, 9}, 539, 483, 80, 20, VT2, 22, "New test", {}, bn2},
        {Member<&WndMain::vt2bn>, 5, {3, 9}, 646, 483, 80, 20, VT2, 23, "Print", {}, bn2},
        {Member<&WndMain::vt2bn>, 0, {3, 9}, 40, 483, 92, 20, VT2, 24, "Show verbs", {}, bn2},
        {Member<&WndMain::vt2bn>, 1, {3, 9}, 144, 483, 80, 20, VT2, 25, "Fill all", {}, bn2},
        {Member<&WndMain::vt2bn>, 2, {3, 9}, 246, 483, 80, 20, VT2, 26, "Check all", {}, bn2},
    };
    // clang-format on
    return rows;
}
