#include "ui/pages/verbtests/QuestionLayout.h"

#include <algorithm>

namespace QuestionLayout {

namespace {

int Px(double v) { return int(v); }

// The heights of the question, the middle box (quick-add buttons, or a
// linked question's entries) and the action box, grown with a tall page.
struct Heights {
    int question = 0, middle = 0, actions = 0;
};

// A verb test's table: its rows fill the question box and give the row
// height; the question column is centred in the page, the quick-add box
// left out when no quick-add button shows.
int LayOutTable(const Input& in, Layout& l, Heights h)
{
    const int HH = in.head;
    const int LX = l.leftX, LW = l.leftW;
    const int RH = std::min(40, Px(double(h.question) / (in.noVos ? 8 : 9)));
    l.rowH = RH;
    l.persons = in.tableRows - 3;
    h.question = (in.tableRows - 1) * RH + HH;

    int T, QT, BT;
    if (in.quickShown[0] || in.quickShown[1]) {
        const int gap = std::min(10, Px((in.H - h.question - h.middle - h.actions) / 4.0));
        T = Px((in.H - h.question - h.middle - h.actions - 2 * gap) / 2.0);
        QT = T + h.question + gap;
        BT = QT + h.middle + gap;
    } else {
        h.middle = 0;
        const int gap = std::min(10, Px((in.H - h.question - h.actions) / 3.0));
        T = Px((in.H - h.question - h.actions - gap) / 2.0);
        QT = T + h.question + gap;
        BT = QT;
    }

    l.band = QRect(LX, T, LW, HH);
    const int top = T + HH;
    l.title = QRect(LX, top, LW, 2 * RH);
    l.labels = QRect(LX, top + 2 * RH, in.labelW, l.persons * RH);
    l.forms = QRect(LX + in.labelW, top + 2 * RH, LW - in.labelW, l.persons * RH);
    l.answerCell = QRect(LX + in.labelW, top + (2 + in.answerRow) * RH, LW - in.labelW, RH);

    const QPoint c = in.canvasPos;
    const int AT = l.answerCell.top();
    l.edit = QRect(c.x() + LX + in.labelW + 2, Px(c.y() + AT + (RH - in.textH) / 2.0),
                   std::max(0, LW - in.labelW - 3 - in.scoreW), in.textH);
    l.score = QRect(l.edit.left() + l.edit.width(), c.y() + AT + 1, in.scoreW, RH - 1);

    if (h.middle > 0) {
        l.quickBox = QRect(LX, QT, LW, h.middle);
        const QSize b0 = in.buttons[0], b1 = in.buttons[1];
        if (in.quickShown[0] && in.quickShown[1]) {
            const int s = Px((LW - b0.width() - b1.width()) / 3.0);
            l.quick[0].setX(c.x() + LX + s);
            l.quick[1].setX(l.quick[0].x() + b0.width() + s);
        } else {
            const int s = Px((LW - b0.width()) / 2.0);
            l.quick[in.quickShown[0] ? 0 : 1].setX(c.x() + LX + s);
        }
        for (int i = 0; i < 2; ++i)
            l.quick[std::size_t(i)].setY(Px(c.y() + QT + HH + (h.middle - HH - in.buttons[std::size_t(i)].height()) / 2.0));
    }
    return BT;
}

// A linked-verb question: the box of the ten first verbs, the definition
// and English rows, and the answer box with the two add buttons, centred
// in the page.
int LayOutLinked(const Input& in, Layout& l, Heights h)
{
    const int HH = in.head, th = in.textH;
    const int LX = l.leftX, LW = l.leftW;
    const int RH = l.rowH;
    const int HG = Px(RH / 2.0);
    const int gap = std::min(40, Px((in.H - h.question - h.middle - h.actions) / 4.0));
    const int T = Px((in.H - h.question - h.middle - h.actions - 2 * gap) / 2.0);
    const int MT = T + h.question + gap;

    const int DX = LX + in.definitionW;
    l.definitionLabel = QPoint(LX, MT + th);
    l.definition = QRect(DX, MT, LW - DX + LX, RH);
    l.translateLabel = QPoint(LX, MT + RH + HG + th);
    l.translate = QRect(DX, MT + RH + HG, LW - DX + LX, RH);
    l.answerPanel = QRect(LX, MT + 2 * RH + 2 * HG, LW, 2 * RH + HH + HG);
    const int AT = MT + 2 * RH + 2 * HG + HH;
    l.answerCell = QRect(LX, AT, LW - 1, RH);

    const QPoint c = in.canvasPos;
    l.edit = QRect(c.x() + LX + 1, Px(c.y() + AT + (RH - th) / 2.0), std::max(0, LW - 2 - in.scoreW), th);
    l.score = QRect(l.edit.left() + l.edit.width() - 1, c.y() + AT + 1, in.scoreW, RH - 1);

    const QSize a0 = in.add[0], a1 = in.add[1];
    const int s = Px((LW - a0.width() - a1.width()) / 3.0);
    const int at = Px(c.y() + AT + RH + 1 + (RH + HG - a0.height()) / 2.0);
    l.add[0] = QPoint(c.x() + LX + s, at);
    l.add[1] = QPoint(l.add[0].x() + a0.width() + s, at);

    // The ten first verbs in two columns of five.
    l.verbsBox = QRect(LX, T, LW, h.question);
    const int col = Px((LW - 2 * in.verbW) / 3.0);
    const int col2 = Px(col + in.verbW + col);
    const int lineGap = Px((h.question - 5 * th) / 6.0);
    for (int i = 0; i < 10; ++i)
        l.verbs[std::size_t(i)] = QPoint(LX + (i < 5 ? col : col2), T + (i < 5 ? i + 1 : i - 4) * (lineGap + th));
    return MT + h.middle + gap;
}

// The action box: two rows of two buttons, the rows' gaps alike.
void LayOutActions(const Input& in, Layout& l, int top, int height)
{
    const QPoint c = in.canvasPos;
    const QSize b2 = in.buttons[2], b3 = in.buttons[3];
    l.actionBox = QRect(l.leftX, top, l.leftW, height);
    const int s = Px((l.leftW - b2.width() - b3.width()) / 3.0);
    const int t = Px((height - 2 * b2.height()) / 3.0);
    const int x2 = c.x() + l.leftX + s;
    const int x3 = x2 + b2.width() + s;
    const int y2 = c.y() + top + t;
    const int y4 = y2 + b2.height() + t;
    l.actions = {QPoint(x2, y2), QPoint(x3, y2), QPoint(x2, y4), QPoint(x3, y4)};
}

void LayOutRight(const Input& in, Layout& l)
{
    const QPoint c = in.canvasPos;
    const QSize b6 = in.buttons[6];
    l.right = RightColumn::For(in.H, in.head, in.textH, b6.height(), LetterSquares::Height);
    l.squares = LetterSquares::ComputeEdges(l.rightX, l.rightW, l.right.squaresTop + in.head);
    l.legendColumn = Px(l.rightW / 8.0);
    const int x = c.x() + Px(l.rightX + (l.rightW - b6.width()) / 2.0);
    l.quit = {QPoint(x, c.y() + l.right.firstButtonTop), QPoint(x, c.y() + l.right.secondButtonTop)};
}

} // namespace

Layout Compute(const Input& in)
{
    Layout l;
    // The columns: 480 and 240 wide, a fifth of the spare width (at most
    // 100) grown three parts into the left and two into the right.
    int LW = 480;
    int RW = 240;
    int extra = Px((in.W - 480 - 240 - 80) / 5.0);
    if (extra > 0) {
        extra = std::min(extra, 100);
        LW = 480 + 3 * extra;
        RW = 240 + 2 * extra;
    }
    const int M = Px((in.W - LW - RW) / 3.0);
    l.leftX = M;
    l.leftW = LW;
    l.rightX = M + LW + M;
    l.rightW = RW;

    // The base heights of the left column, grown with a tall page.
    Heights h;
    int BT = 0;
    if (!in.linked) {
        h = {310, 90, 100};
        int d = Px((in.H - 310 - 90 - 100 - 30) / 11.0);
        if (d > 0) {
            d = std::min(d, 40);
            h = {310 + 7 * d, 90 + 2 * d, 100 + 2 * d};
        }
        BT = LayOutTable(in, l, h);
    } else {
        l.rowH = in.buttons[0].height() + 4;
        const int HG = Px(l.rowH / 2.0);
        h = {130, 4 * l.rowH + 3 * HG + in.head, 90};
        int d = Px((in.H - 130 - h.middle - 90 - 30) / 2.0);
        if (d > 0) {
            d = std::min(d, 20);
            h.question = 130 + d;
            h.actions = 90 + d;
        }
        BT = LayOutLinked(in, l, h);
    }
    LayOutActions(in, l, BT, h.actions);
    LayOutRight(in, l);
    return l;
}

} // namespace QuestionLayout
