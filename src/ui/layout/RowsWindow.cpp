// The window-level controls: the title band, the page panel and the top bar.

#include "ui/layout/MemberOf.h"

const std::vector<ControlRow>& WindowRows()
{
    using namespace bind;
    constexpr int S = kNoIndex;
    // The top bar's buttons are the last controls made: 0 and 1 end batch 5,
    // the others are batch 6.
    auto topBtn = [](int k, int left) {
        const Creation creation = k < 2 ? Creation{5, 11} : Creation{6, 0};
        return ControlRow{Member<&WndMain::TopBtn>, k, creation, left, 5, 22, 43, 0, 2 + k, nullptr, {{"Visible", false}, {"UseFocusRing", true}, {"InitialParent", ""}}, {Paint(&WndMain::TopBtn_Paint), MouseDown(&WndMain::TopBtn_MouseDown)}};
    };
    // clang-format off
    static const std::vector<ControlRow> rows = {
        // member, index, creation (batch, step), left, top, width, height, page (TabPanelIndex), TabIndex,
        // caption, differences from the kind's common settings, bindings
        {Member<&WndMain::TopCanvas>, S, {0, 0}, 526, 9, 38, 35, 0, 0, nullptr, {{"UseFocusRing", true}, {"InitialParent", ""}}, {Paint(&WndMain::TopCanvas_Paint)}},
        {Member<&WndMain::Pages>, S, {0, 0}, 13, 56, 767, 509, 0, 1, nullptr, {}, {Open(&WndMain::Pages_Open), Change(&WndMain::Pages_Change)}},
        topBtn(0, 75),
        topBtn(1, 109),
        topBtn(2, 143),
        topBtn(3, 177),
        topBtn(4, 211),
        topBtn(5, 245),
        topBtn(6, 277),
        topBtn(7, 311),
        topBtn(8, 345),
    };
    // clang-format on
    return rows;
}
