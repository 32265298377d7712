/*
 * Turns text sizes and a page rectangle into the sizes and positions of the controls on two pages.
 * Both pages take two steps: a sizes function measures the controls, and its result goes into a
 * layout function that shares out the space left over. No state is kept between calls. In the
 * editor, box rectangles start from the canvas corner while control positions add the page's left
 * and top, so mixing the two shifts things by the page's offset.
 */
#include "ui/pages/customlists/CustomListsLayout.h"

#include <algorithm>
#include <cmath>

namespace CustomListsLayout {

namespace {

// A stored position or size: the fraction dropped.
int Whole(double v) { return int(v); }

} // namespace

// ---- The list manager ---------------------------------------------------------

int ManagerRows(int nLists)
{
    if (nLists <= 5) return 6;
    if (nLists <= 14) return nLists + 1;
    return 15;
}

ManagerSizes ManagerSizesFor(int th, int buttonCaption, int nameWidth, int nLists, int frame)
{
    ManagerSizes s;
    s.button = QSize(buttonCaption + 40, th + 2);
    s.rowHeight = th + 6;
    // Room for every row inside the list's frame.
    s.list = QSize(nameWidth + 40, ManagerRows(nLists) * s.rowHeight + std::max(1, 2 * frame));
    return s;
}

ManagerLayout LayOutManager(const QRect& page, int headHeight, const ManagerSizes& s)
{
    ManagerLayout l;
    const double threeQuarters = page.width() * 0.75;
    const int width = 3 * s.list.width() < threeQuarters ? 3 * s.list.width() : Whole(threeQuarters);
    const int height = s.list.height() + headHeight + 4 * s.rowHeight;
    const int top = Whole(page.top() + (page.height() - height) / 2.0);
    const int left = Whole(page.left() + (page.width() - width) / 2.0);
    l.canvas = QRect(left, top, width, height);

    const int listTop = Whole(top + headHeight + (height - headHeight - s.list.height()) / 2.0);
    // Three equal gaps between four buttons spread over the list's height. With a list 134 high
    // and buttons 18 high v is 20.67, and the tops fall 0, 38, 76 and 116 below listTop. The last
    // is measured from the list's bottom, so dropped fractions cannot leave it short.
    const double v = (s.list.height() - 4.0 * s.button.height()) / 3.0;
    const double h = (width - s.button.width() - s.list.width()) / 3.0;
    const int buttonLeft = Whole(left + h);
    const int b1 = Whole(listTop + s.button.height() + v);
    const int b2 = Whole(b1 + s.button.height() + v);
    l.buttons = {QPoint(buttonLeft, listTop), QPoint(buttonLeft, b1), QPoint(buttonLeft, b2),
                 QPoint(buttonLeft, listTop + s.list.height() - s.button.height())};
    l.list = QPoint(Whole(buttonLeft + s.button.width() + h), listTop);
    return l;
}

// ---- The list editor ----------------------------------------------------------

EditorSizes EditorSizesFor(const EditorTexts& t, int pageHeight, int headHeight)
{
    EditorSizes s;
    s.checkBox = QSize(t.typeCaption + 20, t.th + 2);
    // Return and Save grow with their text.
    s.button = QSize(t.cancelCaption + 60, t.th + 6);
    s.move = QSize(t.selected, t.arrowHeight + t.th + 6);
    s.rowHeight = std::max(t.th + 2, t.arrowHeight + 4);
    s.count = QSize(t.countSample, t.th + 2);
    s.nameBox = QSize(t.nameSample, t.th + 6);
    s.label = QSize(t.label, t.th + 2);
    s.columns = {t.infinitive, t.english};

    // Follows the box height F in LayOutEditor, but rounds e to a whole number; the two must
    // change together. A page 730 high gives e 40 and H 560; with a title band of 30, a count
    // label of 18 and rows of 20, 492 / 20 rounds to 25 rows.
    const int e = std::min(100, int(std::lround((pageHeight - 530) / 5.0)));
    const int H = e > 0 ? 400 + 4 * e : 400;
    s.nRows = std::max(1, int(std::lround(double(H - headHeight - s.count.height() - 20) / s.rowHeight)));
    s.list = QSize(t.infinitive + t.english + 15, s.rowHeight * s.nRows + std::max(1, 2 * t.frame));
    return s;
}

// The 30 is 10 pixels each for the left margin, the space between the boxes and the right margin.
int Step2Width(int pageWidth) { return pageWidth - Whole(pageWidth / 5.0) - 30; }

EditorLayout LayOutEditor(const QRect& page, int T, int D, const EditorSizes& s)
{
    EditorLayout l;
    const int W = page.width(), H = page.height();
    const int X0 = page.left(), Y0 = page.top();

    // Columns and heights.
    l.A = Whole(W / 5.0);
    l.B = Step2Width(W);
    // Height beyond 530 is shared in fifths, four to F and one to K. H 730 gives E 40, F 560, K
    // 140 and gaps G of 10. Once E reaches 100, further height widens the gaps.
    float E = (H - 400 - 100 - 30) / 5.0f;
    if (E > 100) E = 100;
    l.F = E > 0 ? Whole(400 + 4 * E) : 400;
    l.K = E > 0 ? Whole(100 + E) : 100;
    const float G = (H - l.F - l.K) / 3.0f;
    l.U = Whole(G);
    l.V = Whole(l.U + l.F + G);
    l.typesBox = QRect(10, l.U, l.A, l.F);
    l.step2Box = QRect(l.A + 20, l.U, l.B, l.F);
    l.step3Box = QRect(10, l.V, l.A + l.B + 10, l.K);

    // The verb-type column: 23 units of S share the box's free height.
    const float S = (l.F - 12.0f * T - D) / 23.0f;
    int top = Whole(Y0 + l.U + D + 3 * S);
    const int left = Whole(X0 + 10 + (l.A - s.checkBox.width()) / 2.0f);
    for (int i = 0; i < 12; ++i) {
        if (i > 0) top = Whole(top + T + ((i == 3 || i == 6 || i == 10) ? 3 * S : S));
        l.checkBoxes[std::size_t(i)] = QPoint(left, top);
    }
    auto bottom = [&](int i) { return l.checkBoxes[std::size_t(i)].y() + s.checkBox.height(); };
    auto topOf = [&](int i) { return l.checkBoxes[std::size_t(i)].y(); };
    // Borders around the groups 0-2, 3-5, 6-9 and 10-11, the inner ones halfway across a break. Y0
    // is taken off because the check boxes stand in window coordinates and the frames in canvas
    // ones.
    std::array<int, 5> Y{};
    Y[0] = Whole(l.U + D + 1.5f * S);
    Y[1] = Whole(bottom(2) + (topOf(3) - bottom(2)) / 2.0f - Y0);
    Y[2] = Whole(bottom(5) + (topOf(6) - bottom(5)) / 2.0f - Y0);
    Y[3] = Whole(bottom(9) + (topOf(10) - bottom(9)) / 2.0f - Y0);
    Y[4] = Whole(bottom(11) + 1.5f * S - Y0);
    for (int k = 0; k < 4; ++k)
        l.frames[std::size_t(k)] = QRect(14, Y[std::size_t(k)] + 4, l.A - 8, Y[std::size_t(k + 1)] - Y[std::size_t(k)] - 8);

    // The lists with the move buttons between them, and the counts.
    const float m = (l.B - 2.0f * s.list.width() - s.move.width()) / 2.0f;
    const int listTop = Whole(Y0 + l.U + D + (l.F - D - s.list.height() - s.count.height()) / 2.0f);
    const int list0 = Whole(X0 + l.A + 20 + m);
    const int moveLeft = list0 + s.list.width();
    l.lists = {QPoint(list0, listTop), QPoint(moveLeft + s.move.width(), listTop)};
    // One pair of buttons hangs from the lists' top, the other stands on their bottom; within a
    // pair the buttons overlap by one pixel.
    const int b3 = listTop + s.list.height() - s.move.height();
    l.moves = {QPoint(moveLeft, listTop), QPoint(moveLeft, listTop + s.move.height() - 1),
               QPoint(moveLeft, b3 - s.move.height() + 1), QPoint(moveLeft, b3)};
    for (int i = 0; i < 2; ++i)
        l.counts[std::size_t(i)] = QPoint(Whole(l.lists[std::size_t(i)].x() + (s.list.width() - s.count.width()) / 2.0f),
                                          listTop + s.list.height());

    // The name row, centred across the page.
    const float r = (W - s.label.width() - s.nameBox.width() - s.button.width() - 20) / 2.0f;
    const int labelLeft = Whole(X0 + r);
    const int boxLeft = labelLeft + s.label.width();
    const int buttonLeft = boxLeft + s.nameBox.width() + 20;
    // Equal gaps above, between and below the two buttons: K 140, D 30 and buttons 22 high give
    // 22.
    const float q = (l.K - D - 2.0f * s.button.height()) / 3.0f;
    const int cancelTop = Whole(Y0 + l.V + D + q);
    l.cancel = QPoint(buttonLeft, cancelTop);
    l.save = QPoint(buttonLeft, Whole(cancelTop + s.button.height() + q));
    // Label and name box are centred separately on one middle line, as their heights may differ.
    l.label = QPoint(labelLeft, Whole(Y0 + l.V + D + (l.K - D - s.label.height()) / 2.0f));
    l.nameBox = QPoint(boxLeft, Whole(Y0 + l.V + D + (l.K - D - s.nameBox.height()) / 2.0f));
    return l;
}

} // namespace CustomListsLayout
