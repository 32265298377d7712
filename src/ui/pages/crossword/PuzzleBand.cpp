#include "ui/pages/crossword/PuzzleBand.h"

namespace PuzzleBand {

std::array<QString, 3> Texts(bool wordSearch)
{
    if (!wordSearch) return {QStringLiteral("Clear"), QStringLiteral("Fill"), QStringLiteral("Check")};
    const QString second = QStringLiteral("Click the last column for a clue to the word position");
    return {QStringLiteral("Click the first column to show the spanish word"), second,
            second + QStringLiteral("xxxxx")};
}

namespace {

// Change options and Print, then Fill, then the hint box, spread across
// the page with equal gaps; New puzzle, Print answer and Clear below them.
void LayOutWordSearch(const Input& in, Band& b)
{
    const int left = in.canvasPos.x();
    const int top = in.canvasPos.y();
    const auto& bn = in.buttons;
    const int boxW = in.textW[2];
    b.buttons[4] = QPoint(0, top + b.row1);
    b.buttons[5] = QPoint(0, top + b.row2);
    const double gp = (in.width - bn[0].width() - bn[2].width() - bn[4].width() - boxW) / 5.0;
    const int l0 = int(left + gp);
    const int l4 = int(l0 + bn[0].width() + gp);
    const int l2 = int(l4 + bn[4].width() + gp);
    for (int i : {0, 1}) b.buttons[std::size_t(i)].setX(l0);
    for (int i : {4, 5}) b.buttons[std::size_t(i)].setX(l4);
    for (int i : {2, 3}) b.buttons[std::size_t(i)].setX(l2);

    const int x = int(l2 + bn[2].width() + gp - left);
    b.hintBox = QRect(x, b.row1, boxW, b.row2 + bn[1].height() - b.row1);
    const int th = in.textH;
    const double t = ((b.row2 + bn[5].height() - b.row1) - 2 * th) / 3.0;
    for (int k = 0; k < 2; ++k)
        b.text[std::size_t(k)] = QPoint(int(x + (boxW - in.textW[std::size_t(k)]) / 2.0),
                                        int(b.row1 + (k + 1) * t - 2 + (k + 1) * th));
}

// Three boxes of three small buttons, then Change options over New puzzle
// and Print over Print answer, spread across the page with equal gaps.
void LayOutCrossword(const Input& in, Band& b)
{
    const int left = in.canvasPos.x();
    const int top = in.canvasPos.y();
    const auto& bn = in.buttons;
    const int bw = in.small[0].width();
    const double gp = (in.width - bn[0].width() - 9 * bw - bn[2].width()) / 6.0;
    std::array<int, 6> x{};
    x[1] = int(gp);
    x[2] = int(x[1] + 3 * bw + gp);
    x[3] = int(x[2] + 3 * bw + gp);
    x[4] = int(x[3] + 3 * bw + gp);
    x[5] = int(x[4] + bn[0].width() + gp);
    for (int i : {0, 1}) b.buttons[std::size_t(i)].setX(left + x[4]);
    for (int i : {2, 3}) b.buttons[std::size_t(i)].setX(left + x[5]);

    const int H = b.row2 + bn[1].height() - b.row1 + 1;
    const int th = in.textH;
    for (int group = 0; group < 3; ++group) {
        const int gx = x[std::size_t(group + 1)];
        b.boxes[std::size_t(group)] = QRect(gx - 1, b.row1, 3 * bw, H);
        for (int k = 0; k < 3; ++k) {
            const std::size_t i = std::size_t(3 * group + k);
            b.small[i] = QPoint(left + gx + k * (bw - 1), top + b.row1 + H - in.small[i].height() - 1);
        }
        b.text[std::size_t(group)] = QPoint(int(gx + (3 * bw - in.textW[std::size_t(group)]) / 2.0),
                                            int((b.row1 + th - 4) + (H - in.small[0].height() - th) / 2.0));
    }
}

} // namespace

Band Compute(const Input& in)
{
    Band b;
    // Two rows 12 pixels apart, centred in the band when it has room for
    // more; else the band's room shared in three equal gaps.
    const int h = in.buttons[0].height();
    const double s = (in.height - 2 * (h + 2)) / 3.0;
    if (s > 12) {
        b.row1 = int(in.top + (in.height - 2 * in.small[0].height() - 12) / 2.0);
        b.row2 = b.row1 + h + 12;
    } else {
        b.row1 = int(in.top + s);
        b.row2 = int(b.row1 + h + s);
    }
    const int top = in.canvasPos.y();
    for (int i : {0, 2}) b.buttons[std::size_t(i)].setY(top + b.row1);
    for (int i : {1, 3}) b.buttons[std::size_t(i)].setY(top + b.row2);
    if (in.wordSearch) LayOutWordSearch(in, b);
    else LayOutCrossword(in, b);
    return b;
}

} // namespace PuzzleBand
