// The window-level controls: the title band, the page panel and the top bar.

#include "ui/layout/ControlTable.h"
#include "ui/layout/WndMain.h"

const std::vector<ControlRow>& WindowRows()
{
    using namespace bind;
    using K = Kind;
    constexpr int S = kNoIndex;
    auto topBtn = [](int k, int left) {
        return ControlRow{"TopBtn", k, K::Canvas, left, 5, 22, 43, 0, 2 + k, nullptr, {{"Visible", false}, {"UseFocusRing", true}, {"InitialParent", ""}}, {Paint(&WndMain::TopBtn_Paint), MouseDown(&WndMain::TopBtn_MouseDown)}};
    };
    static const std::vector<ControlRow> rows = {
        // name, index, kind, left, top, width, height, page (TabPanelIndex), TabIndex, caption,
        // differences from the kind's common settings, bindings
        {"TopCanvas", S, K::Canvas, 526, 9, 38, 35, 0, 0, nullptr, {{"UseFocusRing", true}, {"InitialParent", ""}}, {Paint(&WndMain::TopCanvas_Paint)}},
        {"Pages", S, K::PagePanel, 13, 56, 767, 509, 0, 1, nullptr, {}, {Open(&WndMain::Pages_Open), Change(&WndMain::Pages_Change)}},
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
    return rows;
}
