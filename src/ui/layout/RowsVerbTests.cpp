// The two verb test pages: the one-question page (page 1, TabPanelIndex 2)
// and the translation grid (page 2, TabPanelIndex 3), with the answer boxes
// vtEdit 0..20. Rows in each page's creation order; TabIndex rises with it.

#include "ui/layout/ControlTable.h"
#include "ui/layout/WndMain.h"
#include "ui/shell/CellGrid.h"

// The three events every text box of vtEdit binds, on every page.
std::vector<Binding> TextBoxBindings()
{
    using namespace bind;
    return {TextChange(&WndMain::vtEdit_TextChange), KeyDown(&WndMain::vtEdit_KeyDown), MouseDown(&WndMain::vtEdit_MouseDown)};
}

const std::vector<ControlRow>& VerbTestRows()
{
    using namespace bind;
    using K = Kind;
    constexpr int S = kNoIndex;
    const std::vector<Binding> box = TextBoxBindings();
    const std::vector<Binding> bn1 = {Action(&WndMain::vt1bn_Action)};
    const std::vector<Binding> add = {Action(&WndMain::vt1bnAdd_Action)};
    const std::vector<Binding> bn2 = {Action(&WndMain::vt2bn_Action)};
    static const std::vector<ControlRow> rows = {
        // name, index, kind, left, top, width, height, TabPanelIndex, TabIndex, caption, differences, bindings
        // Page 1: one question at a time.
        {"vt1Canvas", S, K::Canvas, 71, 120, 100, 42, 2, 0, nullptr, {}, {Paint(&WndMain::vt1Canvas_Paint), MouseDown(&WndMain::vt1Canvas_MouseDown)}},
        {"vt1CanvasAns", S, K::Canvas, 250, 111, 50, 23, 2, 1, nullptr, {}, {Paint(&WndMain::vt1CanvasAns_Paint)}},
        {"vtEdit", 20, K::EditField, 91, 210, 303, 22, 2, 2, "", {}, box},
        {"vt1bn", 0, K::PushButton, 71, 306, 115, 20, 2, 3, "QuickAdd", {}, bn1},
        {"vt1bn", 1, K::PushButton, 262, 306, 115, 20, 2, 4, "QuickAdd", {}, bn1},
        {"vt1bn", 2, K::PushButton, 71, 378, 150, 20, 2, 5, "Show the answer", {}, bn1},
        {"vt1bn", 3, K::PushButton, 262, 378, 150, 20, 2, 6, "Check the answer", {}, bn1},
        {"vt1bn", 4, K::PushButton, 71, 473, 150, 20, 2, 7, "Review last test verb", {}, bn1},
        {"vt1bn", 5, K::PushButton, 265, 473, 150, 20, 2, 8, "Clear input", {}, bn1},
        {"vt1bn", 6, K::PushButton, 517, 338, 150, 20, 2, 9, "Quit this test", {}, bn1},
        {"vt1bn", 7, K::PushButton, 517, 441, 150, 20, 2, 10, "Check and continue", {}, bn1},
        {"vt1bnAdd", 0, K::PushButton, 70, 182, 138, 20, 2, 11, "Add first verb", {}, add},
        {"vt1bnAdd", 1, K::PushButton, 255, 182, 138, 20, 2, 12, "Add infinitive", {}, add},

        // Page 2: the translation grid. Row 19 stands 21 below row 18.
        {"vt2Canvas", S, K::Canvas, 102, 121, 100, 100, 3, 0, nullptr, {}, {Paint(&WndMain::vt2Canvas_Paint), MouseDown(&WndMain::vt2Canvas_MouseDown)}},
        {"vtEdit", 0, K::EditField, 413, 68, 80, 16, 3, 1, "", {{"LockTop", true}}, box},
        {"vtEdit", 1, K::EditField, 413, 88, 80, 16, 3, 2, "", {{"BackColor", Rgb{CellGrid::StripeColor}}}, box},
        {"vtEdit", 2, K::EditField, 413, 108, 80, 16, 3, 3, "", {}, box},
        {"vtEdit", 3, K::EditField, 413, 128, 80, 16, 3, 4, "", {}, box},
        {"vtEdit", 4, K::EditField, 413, 148, 80, 16, 3, 5, "", {}, box},
        {"vtEdit", 5, K::EditField, 413, 168, 80, 16, 3, 6, "", {}, box},
        {"vtEdit", 6, K::EditField, 413, 188, 80, 16, 3, 7, "", {}, box},
        {"vtEdit", 7, K::EditField, 413, 208, 80, 16, 3, 8, "", {}, box},
        {"vtEdit", 8, K::EditField, 413, 228, 80, 16, 3, 9, "", {}, box},
        {"vtEdit", 9, K::EditField, 413, 248, 80, 16, 3, 10, "", {}, box},
        {"vtEdit", 10, K::EditField, 413, 268, 80, 16, 3, 11, "", {}, box},
        {"vtEdit", 11, K::EditField, 413, 288, 80, 16, 3, 12, "", {}, box},
        {"vtEdit", 12, K::EditField, 413, 308, 80, 16, 3, 13, "", {}, box},
        {"vtEdit", 13, K::EditField, 413, 328, 80, 16, 3, 14, "", {}, box},
        {"vtEdit", 14, K::EditField, 413, 348, 80, 16, 3, 15, "", {}, box},
        {"vtEdit", 15, K::EditField, 413, 368, 82, 17, 3, 16, "", {}, box},
        {"vtEdit", 16, K::EditField, 413, 388, 82, 17, 3, 17, "", {}, box},
        {"vtEdit", 17, K::EditField, 413, 408, 82, 17, 3, 18, "", {}, box},
        {"vtEdit", 18, K::EditField, 413, 428, 82, 17, 3, 19, "", {}, box},
        {"vtEdit", 19, K::EditField, 413, 449, 82, 17, 3, 20, "", {}, box},
        {"vt2bn", 3, K::PushButton, 404, 483, 123, 20, 3, 21, "Change options", {}, bn2},
        {"vt2bn", 4, K::PushButton, 539, 483, 80, 20, 3, 22, "New test", {}, bn2},
        {"vt2bn", 5, K::PushButton, 646, 483, 80, 20, 3, 23, "Print", {}, bn2},
        {"vt2bn", 0, K::PushButton, 40, 483, 92, 20, 3, 24, "Show verbs", {}, bn2},
        {"vt2bn", 1, K::PushButton, 144, 483, 80, 20, 3, 25, "Fill all", {}, bn2},
        {"vt2bn", 2, K::PushButton, 246, 483, 80, 20, 3, 26, "Check all", {}, bn2},
    };
    return rows;
}
