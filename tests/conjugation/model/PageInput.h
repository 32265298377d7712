#pragma once
// A layout input with fixed metrics and control sizes, as a window at text
// size 14 would give them.

#include "ui/pages/conjugation/ConjLayout.h"

inline ConjLayoutInput PageInput(int W, int H, int bandLayout, bool noVos = true)
{
    ConjLayoutInput in;
    in.canvasPos = QPoint(0, 60);
    in.W = W;
    in.H = H;
    in.th = 17;
    in.pronounWidth = 160;
    in.subheadWidth = 190;
    in.headHeight = 22;
    in.tenseGroups = {true, bandLayout >= 2, bandLayout == 3, false};
    in.noVos = noVos;
    for (auto& s : in.verbTypes) s = QSize(110, 19);
    in.listRadios = {QSize(19, 20), QSize(16, 20)};
    in.popup = QSize(300, 23);
    in.clear = QSize(50, 22);
    in.perfectLabel = QSize(140, 19);
    in.show = {QSize(80, 19), QSize(80, 19)};
    in.showVisible = bandLayout == 3;
    return in;
}
