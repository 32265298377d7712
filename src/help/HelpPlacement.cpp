#include "help/HelpPlacement.h"

#include <algorithm>

namespace HelpPlacement {

namespace {
constexpr int kTitleMargin = 22;
constexpr int kBottomMargin = 11;
constexpr int kLowestMain = 600;
constexpr int kSmallHeight = 200;
} // namespace

Plan PlanHelp(const QRect& main, const QRect& available)
{
    const int A = available.height();
    const int T = available.top();
    int pane = 200;
    int h = main.height();
    if (A < h + kTitleMargin + pane + kBottomMargin) {
        h = A - kTitleMargin - pane - kBottomMargin;
        if (h < kLowestMain) {
            pane = 150;
            h = A - kTitleMargin - pane - kBottomMargin;
            if (h < kLowestMain) pane = 0;
        }
    }

    Plan p;
    if (pane == 0) {
        p.kind = Kind::Small;
        p.pane = 0;
        p.main = main;
        // The top of the available area counts: a panel along the top of
        // the screen must not push the window past the bottom.
        p.help = QRect(main.left() + 5, T + A - kSmallHeight, main.width() - 10, kSmallHeight);
        return p;
    }
    p.kind = Kind::Docked;
    p.pane = pane;
    QRect m(main.left(), main.top(), main.width(), h);
    if (T + A < m.top() + m.height() + kTitleMargin + pane + kBottomMargin)
        m.moveTop(T + A - m.height() - pane - kBottomMargin);
    p.main = m;
    p.help = QRect(m.left(), m.top() + m.height(), m.width(), pane);
    return p;
}

Row LayoutRow(const RowInput& in)
{
    Row r;
    const int bh = in.prevPicture.height() + 2;
    r.prev = QRect(0, 4, int(in.prevPicture.width() + in.prevCaption + 20), bh);
    r.hints = QRect(0, r.prev.top() + bh - 1, in.W, in.H - bh);
    const int nextWidth = int(in.nextPicture.width() + in.nextCaption + 20);
    r.next = QRect(in.W - nextWidth, r.prev.top(), nextWidth, bh);
    const int pushHeight = in.small ? bh - 6 : bh - 4;
    const int pushTop = in.small ? r.prev.top() : r.prev.top() + 2;
    r.close = QRect(r.prev.left() + r.prev.width() + 5, pushTop, int(in.closeCaption + 20 + 20), pushHeight);
    const int accentWidth = int(in.accentCaption + 20 + 20);
    r.accent = QRect(r.next.left() - 5 - accentWidth, pushTop, accentWidth, pushHeight);
    const int headLeft = r.close.left() + r.close.width() + 5;
    const int headWidth = r.accent.left() - (r.close.left() + r.close.width()) - 10;
    r.head = QRect(headLeft, pushTop, std::max(0, headWidth), pushHeight);
    return r;
}

} // namespace HelpPlacement
