/*
 * Turns the canvas size, text metrics and control sizes into positions for the page's controls,
 * boxes, table bands and click zones. The steps build on each other: column widths give the
 * horizontal gap, the top and table heights give the vertical gap, and the row height gives the
 * band tops from which the hit rectangles follow. Positions of controls have the canvas's own
 * position added, while painted boxes and the table stay relative to the canvas. The function
 * depends on its input alone, so the same input gives the same layout.
 */
#include "ui/pages/conjugation/ConjLayout.h"

#include <algorithm>

namespace {
int Px(double v) { return int(v); }
} // namespace

// Groups 2 and 3 outrank group 1, so the test for them comes first. Group 0 is not read: it alone
// gives layout 1, as no group at all does.
int BandLayout(const std::array<bool, 4>& tenseGroups)
{
    if (tenseGroups[2] || tenseGroups[3]) return 3;
    if (tenseGroups[1]) return 2;
    return 1;
}

ConjLayout LayOutConjPage(const ConjLayoutInput& in)
{
    ConjLayout l;
    const int cl = in.canvasPos.x();
    const int ct = in.canvasPos.y();
    const int th = in.th;

    // Columns: the extra width goes once to the list, twice to the middle
    // and once to the legend, at most 100 each time.
    int extra = Px((in.W - 812) / 4.0);
    // For W 1012 extra is 50, the columns are 186, 590 and 206, and hgap is 30 / 4, truncated to
    // 7.
    extra = std::min(extra, 100);
    if (extra < 0) extra = 0;
    l.listWidth = 136 + extra;
    l.midWidth = 490 + 2 * extra;
    l.legendWidth = 156 + extra;
    const int columns = l.listWidth + l.midWidth + l.legendWidth;
    l.hgap = Px((in.W - columns) / 4.0);
    l.listLeft = l.hgap;
    l.midLeft = l.hgap + l.listWidth + l.hgap;
    l.legendLeft = l.midLeft + l.midWidth + l.hgap;
    l.tableWidth = columns + 2 * l.hgap;
    l.tableLeft = Px((in.W - l.tableWidth) / 2.0);

    l.bandLayout = BandLayout(in.tenseGroups);
    // The height of the first verb type box stands for all three rows of boxes, so that box must
    // have its size before the layout is computed.
    const int base = 3 * in.verbTypes[0].height() + 3 * in.headHeight + in.popup.height() + 24;
    const int v = Px(20 / 3.0);
    if (l.bandLayout == 1) {
        // 200 high, or what the filter box's rows need at a large text size.
        l.topHeight = std::max(200, base + v);
        l.tableHeight = 200;
    } else {
        l.topHeight = base + v;
        // Here the top and table heights add up to H - 40 + 3 * v. With v at 6 that leaves 22
        // pixels, and vgap becomes 5 whatever base is.
        l.tableHeight = in.H - base - 40 + 2 * v;
    }
    l.vgap = Px((in.H - l.topHeight - l.tableHeight) / 4.0);

    // List column.
    const int listHeight = th > 0 ? 4 + ((l.topHeight - in.clear.height()) / th) * th : 4;
    // The height is 4 pixels plus whole text rows: topHeight 300, a Clear button 21 high and th 16
    // give 17 rows, so 276. A text height of 0 would divide by zero and gets 4 instead.
    l.list = QRect(cl + l.hgap, ct + l.vgap, l.listWidth, listHeight);
    l.editWidth = Px(in.pronounWidth / 2.0);
    l.edit = QPoint(l.list.x(), l.list.y() + listHeight + 1);
    l.clear = QPoint(l.edit.x() + l.editWidth, l.edit.y());

    // Bands shown.
    l.bandShown[1] = true;
    l.bandShown[2] = l.bandLayout != 1;
    l.bandShown[3] = in.showVisible && in.showTicked[0];
    l.bandShown[4] = in.showVisible && in.showTicked[1];
    // Entry 0 is unused and skipped. Band 1 is shown in each layout, so the count is at least 1.
    l.bandsShown = int(std::count(l.bandShown.begin() + 1, l.bandShown.end(), true));

    // Middle column.
    l.filterBox = QRect(l.midLeft, l.vgap, l.midWidth, l.topHeight - in.headHeight - 3);
    l.titleBox = QRect(l.midLeft, l.vgap + l.topHeight - in.headHeight, l.midWidth, in.headHeight);

    if (in.filterBox) {
        const auto& vt = in.verbTypes;
        l.s = Px((l.filterBox.height() - in.headHeight - 3 * vt[0].height() - in.popup.height() - th) / 10.0);
        const int s = l.s;
        std::array<int, 8> top{};
        top[0] = ct + l.vgap + in.headHeight + 2 * s;
        top[3] = top[0];
        for (int i = 1; i <= 2; ++i) {
            top[i] = top[i - 1] + vt[i - 1].height() + s;
            top[i + 3] = top[i];
        }
        // The third column has two boxes against three in the others, so it starts half a row
        // lower and its boxes stand between their rows.
        const int half = Px((vt[0].height() + s) / 2.0);
        top[6] = top[0] + half;
        top[7] = top[1] + half;

        // A strip of one seventh of the width holds the radio buttons; the rest, less one box
        // width for each column, makes four equal gaps. A width of 490 with boxes 120, 110 and 130
        // wide gives r 70 and c 15.
        const int r = Px(l.midWidth / 7.0);
        const int c = Px((l.midWidth - r + 1 - vt[0].width() - vt[3].width() - vt[7].width()) / 4.0);
        std::array<int, 8> left{};
        left[0] = left[1] = left[2] = cl + l.midLeft + r + c;
        left[3] = left[4] = left[5] = left[0] + vt[0].width() + c;
        left[6] = left[7] = left[3] + vt[3].width() + c;
        for (int i = 0; i < 8; ++i) l.verbTypes[i] = QPoint(left[i], top[i]);

        // The frames are painted on the canvas while left and top are window positions, hence the
        // cl and ct taken off below.
        const int colHeight = top[2] + vt[2].height() - top[0] + s + 1;
        l.frames[0] = QRect(left[0] - 7 - cl, top[0] - s - ct + 1, vt[0].width() + 14, colHeight);
        l.frames[1] = QRect(left[3] - 7 - cl, top[0] - s - ct + 1, vt[3].width() + 14, colHeight);
        l.frames[2] = QRect(left[6] - 7 - cl, top[6] - s - ct + 1, vt[7].width() + 14,
                            top[1] + vt[1].height() - top[0] + s + 1);

        l.listRadios[0] = QPoint(cl + l.midLeft + Px((r - in.listRadios[0].width()) / 2.0), top[1]);
        l.subheadTop = top[2] + vt[2].height() - ct + 2 * s;
        l.subheadText = QPoint(l.midLeft + 1 + Px((l.midWidth - 2 - in.subheadWidth) / 2.0),
                               l.subheadTop + th - 2);
        l.popup = QPoint(left[0], ct + l.subheadTop + th + 2 * s);
        // Reads the pop-up's position, so it must follow the line that sets it.
        l.listRadios[1] = QPoint(l.listRadios[0].x(), l.popup.y());
    }

    // Legend column and the perfect box under it.
    l.perfectHeight = in.showVisible ? in.perfectLabel.height() + 2 * in.show[0].height() + 4 : 0;
    const int p = l.perfectHeight;
    l.legend = QRect(l.legendLeft, l.vgap, l.legendWidth, l.topHeight - p);
    if (in.showVisible) {
        auto centred = [&](const QSize& sz) { return cl + l.legendLeft + Px((l.legendWidth - sz.width()) / 2.0); };
        const int labelTop = ct + l.vgap + l.topHeight - p + 4;
        l.perfectLabel = QPoint(centred(in.perfectLabel), labelTop);
        l.show[0] = QPoint(centred(in.show[0]), labelTop + in.perfectLabel.height());
        l.show[1] = QPoint(centred(in.show[1]), l.show[0].y() + in.show[0].height());
        l.perfectBox = QRect(l.legendLeft, l.vgap + l.topHeight - p + 4, l.legendWidth, p);
    }

    // Table geometry.
    l.rowsPerBand = in.noVos ? 6 : 7;
    const int R = l.rowsPerBand;
    // Outside layout 1 the participle row adds one to the divisor. Four bands of 6 rows make 25,
    // so a table 400 high has rows of (400 - 24) / 25, truncated to 15.
    const int divisor = l.bandLayout == 1 ? R : R * l.bandsShown + 1;
    l.rowHeight = Px(double(l.tableHeight - 6 * l.bandsShown) / divisor);
    l.bandTop[1] = 3 * l.vgap + l.topHeight;
    if (l.rowHeight < in.floorTh && l.bandLayout != 1) {
        // Rows too low for the smallest readable text: the table takes the
        // page down to 2 pixels above its foot, and the gaps between bands
        // give up what the rows need, down to 2 pixels.
        const int room = in.H - 2 - l.bandTop[1];
        // Tries the widest gap first and stops at the first that reaches floorTh. With room 420,
        // four bands and divisor 25, gap 6 gives 15 and gap 5 gives 16, which ends the search for
        // a floor of 16. A gap that makes the rows no higher is not kept.
        for (int gap = 6; gap >= 2; --gap) {
            const int rows = Px(double(room - gap * l.bandsShown) / divisor);
            if (rows > l.rowHeight) {
                l.rowHeight = rows;
                l.bandGap = gap;
            }
            if (rows >= in.floorTh) break;
        }
    }
    const int step = R * l.rowHeight + l.bandGap;
    // A hidden band passes its own top on to the next, so the shown bands close up without a hole.
    for (int k = 1; k <= 3; ++k) l.bandTop[k + 1] = l.bandTop[k] + (l.bandShown[k] ? step : 0);
    if (l.bandLayout != 1) l.partTop = l.bandTop[4] + (l.bandShown[4] ? step : 0);

    const int c0 = in.pronounWidth;
    const int d = l.tableWidth - c0;
    l.colWidths[0] = c0;
    // One fifth or one third of the width beside the pronouns; the next two entries are a quarter
    // and a third. Truncation can leave a few pixels free at the right: 822 gives five columns of
    // 164, 820 in all.
    l.colWidths[1] = Px(d / (l.bandLayout == 3 ? 5.0 : 3.0));
    l.colWidths[2] = Px(d / 4.0);
    l.colWidths[3] = Px(d / 3.0);

    // Hit rectangles.
    const int bandBottom = R * l.rowHeight;
    // Entry 1 gets both columns and rows, entries 2 to 4 rows alone, and entry 6 columns alone.
    // What is not set here, such as the rows of a hidden band, stays 0.
    l.colStart[1] = l.tableLeft + c0;
    l.colEnd[1] = l.tableLeft + l.tableWidth;
    l.rowStart[1] = l.bandTop[1];
    l.rowEnd[1] = l.bandTop[1] + bandBottom;
    if (l.bandLayout != 1) {
        l.rowStart[2] = l.bandTop[2];
        l.rowEnd[2] = l.bandTop[2] + bandBottom;
        if (l.bandLayout == 3) {
            for (int b = 3; b <= 4; ++b) {
                if (!l.bandShown[b]) continue;
                l.rowStart[b] = l.bandTop[b];
                l.rowEnd[b] = l.bandTop[b] + bandBottom;
            }
        }
        const int c2 = l.colWidths[2];
        l.colStart[5] = l.tableLeft + c0;
        l.colEnd[5] = l.colStart[5] + 2 * c2;
        l.rowStart[5] = l.partTop;
        l.rowEnd[5] = l.partTop + l.rowHeight;
        l.colStart[6] = l.tableLeft + c0 + 2 * c2;
        l.colEnd[6] = l.tableLeft + c0 + 4 * c2;
    }

    l.printWidth = c0 - 10;
    l.print = QPoint(cl + l.tableLeft + 5, ct + l.bandTop[1]);
    return l;
}
