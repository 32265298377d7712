/*
 * Stacks the right column's boxes from the top down, each top built on the one before, after
 * sizing them to their text and buttons.
 */
#include "ui/pages/verbtests/RightColumn.h"

#include <algorithm>

namespace RightColumn {

Layout For(int pageHeight, int head, int text, int button, int squares)
{
    Layout l;
    const int row = text + RowMargin;
    l.scoreHeight = head + std::max(60 - head, row);
    l.legendRows = std::max(135 - head, 4 * row);
    l.quitHeight = std::max(85, 2 * button + 3 * ButtonGap);

    const int fixed = l.scoreHeight + squares + head + (head + l.legendRows) + l.quitHeight;
    // With 200 pixels spare the gap is 40, leaving 40 above, three gaps of 40 and 40 below.
    const int rg = std::min(50, int((pageHeight - fixed) / 5.0));
    l.scoreTop = int((pageHeight - fixed - 3 * rg) / 2.0);
    l.squaresTop = l.scoreTop + l.scoreHeight + rg;
    l.legendTop = l.squaresTop + squares + head + rg;
    l.quitTop = l.legendTop + head + l.legendRows + rg;

    const int gap = int((l.quitHeight - 2 * button) / 3.0);
    l.firstButtonTop = l.quitTop + gap;
    l.secondButtonTop = l.firstButtonTop + button + gap;
    return l;
}

} // namespace RightColumn
