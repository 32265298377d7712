#include "help/HelpPlacement.h"

#include <algorithm>

namespace HelpPlacement {

namespace {
constexpr int kTitleMargin = 22;
constexpr int kBottomMargin = 11;
constexpr int kLowestMain = 600;
constexpr int kSmallHeight = 200;
} // namespace

namespace {
// The room kept above the main window for its title bar: the frame's own
// where a window manager draws one.
int TitleMargin(const QMargins& frame)
{
    return frame.isNull() ? kTitleMargin : frame.top();
}

// The pane right under the main window's frame.
QRect PaneUnder(const QRect& main, int pane, const QMargins& frame)
{
    return QRect(main.left(), main.top() + main.height() + frame.bottom(), main.width(), pane);
}
} // namespace

Plan PlanHelp(const QRect& main, const QRect& available, const QMargins& mainFrame, const QMargins& smallFrame)
{
    const int A = available.height();
    const int T = available.top();
    // What the frame adds above and below the main window, and the slack
    // the position test allows below the pane.
    const int above = TitleMargin(mainFrame);
    const int below = mainFrame.bottom();
    const int slack = mainFrame.isNull() ? kTitleMargin : below;
    int pane = 200;
    int h = main.height();
    if (A < h + above + below + pane + kBottomMargin) {
        h = A - above - below - pane - kBottomMargin;
        if (h < kLowestMain) {
            pane = 150;
            h = A - above - below - pane - kBottomMargin;
            if (h < kLowestMain) pane = 0;
        }
    }

    Plan p;
    if (pane == 0) {
        p.kind = Kind::Small;
        p.pane = 0;
        p.main = main;
        // The top of the available area counts: a panel along the top of
        // the screen must not push the window past the bottom. Its frame's
        // bottom edge ends at the bottom of the area.
        const QMargins frame = smallFrame.isNull() ? mainFrame : smallFrame;
        p.help = QRect(main.left() + 5, T + A - kSmallHeight - frame.bottom(), main.width() - 10, kSmallHeight);
        return p;
    }
    p.kind = Kind::Docked;
    p.pane = pane;
    QRect m(main.left(), main.top(), main.width(), h);
    if (T + A < m.top() + m.height() + slack + pane + kBottomMargin)
        m.moveTop(T + A - m.height() - below - pane - kBottomMargin);
    p.main = m;
    p.help = PaneUnder(m, pane, mainFrame);
    return p;
}

Docked KeepPaneOnScreen(const QRect& main, int pane, const QRect& available, const QMargins& mainFrame)
{
    const int bottom = available.top() + available.height();
    // The lowest top that leaves the pane its margin above the bottom.
    const int lowest = bottom - main.height() - mainFrame.bottom() - pane - kBottomMargin;
    Docked d;
    d.main = main;
    if (main.top() > lowest) d.main.moveTop(std::max(available.top() + TitleMargin(mainFrame), lowest));
    d.pane = PaneUnder(d.main, pane, mainFrame);
    if (d.pane.bottom() >= bottom) d.pane.moveTop(bottom - pane);
    return d;
}

Row LayoutRow(const RowInput& in)
{
    Row r;
    const int bh = in.prevPicture.height() + 2;
    r.prev = QRect(0, 4, int(in.prevPicture.width() + in.prevCaption + 20), bh);
    // The text field ends at the window's bottom edge, so its last line and
    // its scroll bar's arrow are never cut off.
    const int hintsTop = r.prev.top() + bh - 1;
    r.hints = QRect(0, hintsTop, in.W, std::max(0, in.H - hintsTop));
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
