#include "help/HelpPlacement.h"

#include <algorithm>

namespace HelpPlacement {

namespace {
constexpr int kTitleMargin = 22;
constexpr int kBottomMargin = 11;
constexpr int kLowestMain = 600;
constexpr int kSmallHeight = 200;
constexpr int kSmallestPane = 150;
// The narrowest small window that still holds its row of buttons and a
// readable line of help: narrower room beside the main window is not used.
constexpr int kNarrowestBeside = 440;

// The room kept above the main window for its title bar: the frame's own
// where a window manager draws one.
int TitleMargin(const QMargins& frame)
{
    return frame.isNull() ? kTitleMargin : frame.top();
}

// A window's outer rectangle, frame included.
QRect Outer(const QRect& r, const QMargins& frame) { return r.marginsAdded(frame); }

// The small window beside the main window, on the side with more room, or
// an empty rectangle when neither side has room enough.
QRect Beside(const QRect& main, const QRect& available, const QMargins& mainFrame, const QMargins& frame)
{
    const QRect outer = Outer(main, mainFrame);
    const int across = frame.left() + frame.right();
    const int right = available.right() - outer.right() - across;
    const int left = outer.left() - available.left() - across;
    const int room = std::max(left, right);
    if (room < kNarrowestBeside) return {};
    const int width = std::min(room, main.width());
    // As high as the main window, frame to frame, within the area.
    const int top = std::max(outer.top(), available.top()) + frame.top();
    const int bottom = std::min(outer.bottom(), available.bottom()) - frame.bottom();
    const int x = right >= left ? outer.right() + 1 + frame.left() : outer.left() - frame.right() - width;
    return QRect(x, top, width, bottom - top + 1);
}

// The small window over the page: the first of the page's upper part, the
// places just below and just above each main button, and the bottom of the
// area that lies within the area and covers no main button; the page's
// upper part when every place covers one.
QRect OverThePage(const QRect& main, const QRect& available, const QMargins& frame, const PageView& page)
{
    const QRect panel = page.panel.isNull() ? main : page.panel;
    const int outerHeight = kSmallHeight + frame.top() + frame.bottom();
    std::vector<int> tops = {std::max(panel.top(), available.top())}; // outer tops
    for (const QRect& k : page.keep) tops.push_back(k.bottom() + 1);
    for (const QRect& k : page.keep) tops.push_back(k.top() - outerHeight);
    tops.push_back(available.bottom() + 1 - outerHeight);
    const auto at = [&](int outerTop) {
        return QRect(main.left() + 5, outerTop + frame.top(), main.width() - 10, kSmallHeight);
    };
    for (int t : tops) {
        const QRect help = at(t);
        const QRect outer = Outer(help, frame);
        if (outer.top() < available.top() || outer.bottom() > available.bottom()) continue;
        if (!CoversAMainButton(help, frame, page)) return help;
    }
    return at(std::clamp(panel.top(), available.top(), std::max(available.top(), available.bottom() + 1 - outerHeight)));
}
} // namespace

Plan PlanHelp(const QRect& main, const QRect& available, const QMargins& mainFrame, const QMargins& smallFrame,
              const PageView& page)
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
            pane = kSmallestPane;
            h = A - above - below - pane - kBottomMargin;
            if (h < kLowestMain) pane = 0;
        }
    }

    Plan p;
    if (pane == 0) {
        p.kind = Kind::Small;
        p.pane = 0;
        p.main = main;
        const QMargins frame = smallFrame.isNull() ? mainFrame : smallFrame;
        const QRect beside = Beside(main, available, mainFrame, frame);
        p.help = beside.isNull() ? OverThePage(main, available, frame, page) : beside;
        return p;
    }
    p.kind = Kind::Docked;
    p.pane = pane;
    QRect m(main.left(), main.top(), main.width(), h);
    if (T + A < m.top() + m.height() + slack + pane + kBottomMargin)
        m.moveTop(T + A - m.height() - below - pane - kBottomMargin);
    p.main = m;
    p.help = PaneUnder(m, pane, available, mainFrame);
    return p;
}

bool CoversAMainButton(const QRect& help, const QMargins& smallFrame, const PageView& page)
{
    const QRect outer = Outer(help, smallFrame);
    for (const QRect& k : page.keep)
        if (outer.intersects(k)) return true;
    return false;
}

QRect PaneUnder(const QRect& main, int pane, const QRect& available, const QMargins& mainFrame)
{
    QRect r(main.left(), main.top() + main.height() + mainFrame.bottom(), main.width(), pane);
    const int room = available.bottom() + 1 - r.top();
    if (room >= pane) return r;
    // Shorter, down to the smallest pane; below that, over the window.
    if (room >= kSmallestPane) r.setHeight(room);
    else r.moveBottom(available.bottom());
    return r;
}

Docked KeepPaneOnScreen(const QRect& main, int pane, const QRect& available, const QMargins& mainFrame)
{
    const int bottom = available.top() + available.height();
    // The lowest top that leaves the pane its margin above the bottom.
    const int lowest = bottom - main.height() - mainFrame.bottom() - pane - kBottomMargin;
    Docked d;
    d.main = main;
    if (main.top() > lowest) d.main.moveTop(std::max(available.top() + TitleMargin(mainFrame), lowest));
    d.pane = PaneUnder(d.main, pane, available, mainFrame);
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
