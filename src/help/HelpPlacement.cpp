#include "help/HelpPlacement.h"

#include "ui/shell/TopBarLayout.h"
#include "ui/shell/WindowFit.h"

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <optional>

namespace HelpPlacement {

namespace {
constexpr int kTitleMargin = 22;
constexpr int kBottomMargin = 11;
constexpr int kSmallHeight = 200;
// The least the small window is made, to leave the learner's work visible:
// its buttons and four lines of help.
constexpr int kLeastSmall = 110;
// Where even that leaves no room beside the work (a short screen whose
// window manager takes a title bar): its buttons and two lines, its text
// scrolling.
constexpr int kLeastPressed = 70;
// The last before the window covers the work or a main button: its buttons
// and one line, where the page at its end leaves no more beside the row
// being answered and the buttons under it.
constexpr int kLeastStrip = LeastSmallHeight;
constexpr int kPane = 200;
constexpr int kSmallestPane = 150;
// The page above a pane of 200 or 150 keeps this much of the window.
constexpr int kLeastPage = 600;
// The pane over a page that scrolls: lower than the others, so that more
// of the page shows, and still six lines of help at the smallest text
// size. Only while this much of the page shows below the top bar.
constexpr int kScrolledPane = 130;
constexpr int kLeastPageShown = 200;

// The room kept above the main window for its title bar: the frame's own
// where a window manager draws one.
int TitleMargin(const QMargins& frame)
{
    return frame.isNull() ? kTitleMargin : frame.top();
}

// A window's outer rectangle, frame included.
QRect Outer(const QRect& r, const QMargins& frame) { return r.marginsAdded(frame); }

// Whether a window at `help`, framed by `frame`, covers one of `rects`.
bool Covers(const QRect& help, const QMargins& frame, const std::vector<QRect>& rects)
{
    const QRect outer = Outer(help, frame);
    return std::any_of(rects.begin(), rects.end(), [&](const QRect& k) { return outer.intersects(k); });
}

// The small window over the page, and how far the page is scrolled first.
struct Over {
    QRect help;
    int scroll = 0;
};

// The part of each rectangle that a view shows; those it does not show
// left out. A null view shows them all.
std::vector<QRect> ShownIn(const std::vector<QRect>& rects, const QRect& view)
{
    if (view.isNull()) return rects;
    std::vector<QRect> shown;
    for (const QRect& k : rects)
        if (const QRect r = k.intersected(view); !r.isEmpty()) shown.push_back(r);
    return shown;
}

std::vector<QRect> Joined(std::vector<QRect> a, const std::vector<QRect>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The small window over the page: the first of the page's upper part, the
// places just below and just above each rectangle to leave visible, and the
// bottom of the area, that lies within the area below the view's top and
// covers none of them; tried first with all of them within the view, the
// main buttons and the board too, the window kLeastSmall high or more; then
// with the main buttons, the learner's work, its context and the board,
// then without the context, each at the window's
// full height, then made shorter down to kLeastSmall, each with the page as
// it stands and then scrolled a pixel at a time, the nearer way first, as
// far as it goes; then the same made as short as kLeastPressed. Where a
// board stands beside the work: the work and the whole board, the window
// made as short as kLeastStrip, first with the page as it stands and then
// scrolled; then (a board taller than the view less that window, or too
// far from the work) a window kLeastStrip high where the most of the board
// shows, the page scrolled as little as does it. Then,
// without the context, as short as kLeastStrip. Then with
// the part of the work the view shows, the page as it stands; then the
// work without the main buttons; then the main buttons alone; the page's
// upper part when every place covers one. The work must lie within the
// view wherever the page shows it.
Over OverThePage(const QRect& main, const QRect& available, const QMargins& frame, const PageView& page)
{
    const QRect panel = page.panel.isNull() ? main : page.panel;
    const int ceiling = std::max(page.view.isNull() ? panel.top() : page.view.top(), available.top());
    const int chrome = frame.top() + frame.bottom();
    const auto at = [&](int outerTop, int height) {
        return QRect(main.left() + 5, outerTop + frame.top(), main.width() - 10, height);
    };
    const auto covers = [&](const QRect& help, const std::vector<QRect>& rects) { return Covers(help, frame, rects); };
    // The outer tops to try, for a window `height` high, below or above each of `rects`.
    const auto tops = [&](const std::vector<QRect>& rects, int height) {
        std::vector<int> t = {ceiling};
        for (const QRect& k : rects) t.push_back(k.bottom() + 1);
        for (const QRect& k : rects) t.push_back(k.top() - height - chrome);
        t.push_back(available.bottom() + 1 - height - chrome);
        return t;
    };
    const auto within = [&](const QRect& help) {
        const QRect outer = Outer(help, frame);
        return outer.top() >= ceiling && outer.bottom() <= available.bottom();
    };
    // The first place of full height that covers none of `rects`.
    const auto full = [&](const std::vector<QRect>& rects) -> std::optional<QRect> {
        for (int t : tops(rects, kSmallHeight)) {
            const QRect help = at(t, kSmallHeight);
            if (within(help) && !covers(help, rects)) return help;
        }
        return std::nullopt;
    };
    // Shorter: from each top down to whatever it would cover next, no
    // shorter than `least`.
    const auto shorter = [&](const std::vector<QRect>& rects, int least) -> std::optional<QRect> {
        for (int t : tops(rects, least)) {
            int bottom = available.bottom();
            for (const QRect& k : rects)
                if (k.top() > t + chrome && k.left() <= main.right() && k.right() >= main.left())
                    bottom = std::min(bottom, k.top() - 1);
            const int height = std::min(kSmallHeight, bottom - t + 1 - chrome);
            if (height < least) continue;
            const QRect help = at(t, height);
            if (within(help) && !covers(help, rects)) return help;
        }
        return std::nullopt;
    };
    // A place that leaves `keep` and `work` visible, `work` within the view,
    // the page scrolled for it where `scroll` allows.
    const auto leaving = [&](const std::vector<QRect>& keep, const std::vector<QRect>& work, bool scroll,
                             std::initializer_list<int> leasts = {kLeastSmall, kLeastPressed}) -> std::optional<Over> {
        // The page scrolled by `by`: what stays in view, where it then stands.
        std::vector<QRect> rects;
        const auto scrolled = [&](int by) {
            rects.clear();
            for (const QRect& k : keep) rects.push_back(k.translated(0, -by));
            for (const QRect& k : work) {
                const QRect r = k.translated(0, -by);
                if (!page.view.isNull() && (r.top() < page.view.top() || r.bottom() > page.view.bottom())) return false;
                rects.push_back(r);
            }
            return true;
        };
        const int farthest = !scroll || page.view.isNull() ? 0 : std::max(page.scrollUp, page.scrollDown);
        for (const int least : leasts) {
            for (int d = 0; d <= farthest; ++d) {
                for (int side = 0; side < (d == 0 ? 1 : 2); ++side) {
                    const int by = side == 0 ? d : -d;
                    if (by > page.scrollDown || -by > page.scrollUp || !scrolled(by)) continue;
                    if (least == kLeastSmall)
                        if (const auto help = full(rects)) return Over{*help, by};
                    if (const auto help = shorter(rects, least)) return Over{*help, by};
                }
            }
        }
        return std::nullopt;
    };
    const std::initializer_list<int> kEveryLeast = {kLeastSmall, kLeastPressed, kLeastStrip};
    // A window kLeastStrip high over a board that cannot be left visible
    // whole: the page scrolled and the window placed where the most of the
    // board shows beside it, clear of the main buttons and of the work,
    // which lies within the view; of the places that show as much, that of
    // the least scroll, and then the one farthest from the work.
    const auto mostOfTheBoard = [&]() -> std::optional<Over> {
        const int farthest = page.view.isNull() ? 0 : std::max(page.scrollUp, page.scrollDown);
        std::optional<Over> best;
        int mostShown = 0, apartMost = 0;
        for (int d = 0; d <= farthest; ++d) {
            for (int side = 0; side < (d == 0 ? 1 : 2); ++side) {
                const int by = side == 0 ? d : -d;
                if (by > page.scrollDown || -by > page.scrollUp) continue;
                const auto moved = [by](std::vector<QRect> rects) {
                    for (QRect& k : rects) k.translate(0, -by);
                    return rects;
                };
                const std::vector<QRect> work = moved(page.work);
                if (!page.view.isNull()
                    && std::any_of(work.begin(), work.end(), [&](const QRect& k) { return !page.view.contains(k); }))
                    continue;
                const std::vector<QRect> board = ShownIn(moved(page.board), page.view);
                const std::vector<QRect> clear = Joined(moved(page.keep), work);
                for (int t : tops(Joined(clear, board), kLeastStrip)) {
                    const QRect help = at(t, kLeastStrip);
                    if (!within(help) || covers(help, clear)) continue;
                    const QRect outer = Outer(help, frame);
                    int shown = 0;
                    for (const QRect& k : board) shown += k.height() - k.intersected(outer).height();
                    int apart = std::numeric_limits<int>::max();
                    for (const QRect& k : work)
                        apart = std::min(apart, std::max({0, k.top() - outer.bottom(), outer.top() - k.bottom()}));
                    if (!best || shown > mostShown || (shown == mostShown && by == best->scroll && apart > apartMost)) {
                        best = Over{help, by};
                        mostShown = shown;
                        apartMost = apart;
                    }
                }
            }
        }
        return best;
    };
    const std::vector<QRect> everything = Joined(page.work, Joined(page.context, page.board));
    // Everything within the view, the main buttons too, the page scrolled
    // for them where a window of kLeastSmall or more fits beside them.
    if (const auto o = leaving({}, Joined(page.keep, everything), true, {kLeastSmall})) return *o;
    if (!everything.empty()) {
        const std::vector<QRect> shown = ShownIn(page.work, page.view);
        std::optional<Over> o;
        if (!page.context.empty()) o = leaving(page.keep, everything, true);
        if (!page.board.empty()) {
            // The board where the next click lands comes before the
            // window's height: the window made as short as it is ever made
            // before the page moves under the learner's hand.
            const std::vector<QRect> board = Joined(page.work, page.board);
            if (!o) o = leaving(page.keep, board, false, kEveryLeast);
            if (!o) o = leaving(page.keep, board, true, kEveryLeast);
            if (!o) o = mostOfTheBoard();
        }
        if (!o) o = leaving(page.keep, page.work, true);
        if (!o) o = leaving(page.keep, page.work, true, {kLeastStrip});
        // The fallbacks each go down to the strip too: a strip clear of the
        // work comes before any place over it.
        if (!o && !shown.empty()) o = leaving(page.keep, shown, false, kEveryLeast);
        if (!o) o = leaving({}, page.work, true, kEveryLeast);
        if (!o && !shown.empty()) o = leaving({}, shown, false, kEveryLeast);
        if (o) return *o;
    }
    if (const auto o = leaving(page.keep, {}, false)) return *o;
    const int outerHeight = kSmallHeight + chrome;
    return {at(std::clamp(ceiling, available.top(), std::max(available.top(), available.bottom() + 1 - outerHeight)),
               kSmallHeight),
            0};
}
} // namespace

Plan PlanHelp(const QRect& main, const QRect& available, const QMargins& mainFrame, const QMargins& smallFrame,
              const PageView& page)
{
    const int A = available.height();
    const int T = available.top();
    // What the frame adds above and below the window, and the margin kept
    // below it.
    const int above = TitleMargin(mainFrame);
    const int below = mainFrame.bottom() + kBottomMargin;
    // The page's height where the window with a pane of `pane` takes the
    // screen's height.
    const auto pageWith = [&](int pane) { return A - above - below - pane; };
    int pane = kPane;
    int h = main.height();
    if (A < h + above + pane + below) {
        h = pageWith(pane);
        if (h < kLeastPage) {
            pane = kSmallestPane;
            h = pageWith(pane);
            if (h < kLeastPage) {
                pane = kScrolledPane;
                h = std::min(pageWith(pane), main.height());
                if (h < TopBar::BarHeight + kLeastPageShown) pane = 0;
            }
        }
    }
    if (pane == 0) return PlanSmall(main, available, mainFrame, smallFrame, page);

    Plan p;
    p.kind = Kind::Docked;
    p.pane = pane;
    // Never shorter than the window keeps itself, pane and all.
    QRect m(main.left(), main.top(), main.width(),
            std::max(h + pane, WindowFit::Smallest(available, mainFrame).height()));
    // Moved up only as far as the screen needs; never down, nor above the
    // room for its title bar.
    const int lowest = T + A - m.height() - below;
    if (m.top() > lowest) m.moveTop(std::max(lowest, T + above));
    // And where the window keeps itself on the screen (WindowFit::
    // ClampToScreen): without a frame, a window within the margin of the
    // area's foot stands on it.
    p.main = WindowFit::ClampToScreen(m, available, mainFrame);
    p.help = QRect(p.main.left(), p.main.bottom() + 1 - pane, p.main.width(), pane);
    return p;
}

int ScrollBesideThePane(const PageView& page)
{
    if (page.view.isNull()) return 0;
    // The scroll that shows the rows from `top` to `bottom` (inclusive),
    // where the view holds them.
    const auto showing = [&](const std::vector<QRect>& rects) -> std::optional<int> {
        if (rects.empty()) return 0;
        int top = rects.front().top(), bottom = rects.front().bottom();
        for (const QRect& r : rects) {
            top = std::min(top, r.top());
            bottom = std::max(bottom, r.bottom());
        }
        if (bottom - top + 1 > page.view.height()) return std::nullopt;
        const int by = top < page.view.top() ? top - page.view.top()
            : bottom > page.view.bottom()    ? bottom - page.view.bottom()
                                             : 0;
        return by;
    };
    const auto reachable = [&](int by) { return by <= page.scrollDown && -by <= page.scrollUp; };
    const std::vector<QRect> read = Joined(page.work, page.context);
    for (const std::vector<QRect>& rects : {Joined(page.keep, read), read})
        if (const auto by = showing(rects); by && reachable(*by)) return *by;
    if (const auto by = showing(page.work)) return std::clamp(*by, -page.scrollUp, page.scrollDown);
    return 0;
}

int PaneWithin(int height)
{
    for (const int pane : {kPane, kSmallestPane})
        if (height - pane >= kLeastPage) return pane;
    return height - kScrolledPane >= TopBar::BarHeight + kLeastPageShown ? kScrolledPane : 0;
}

Plan PlanSmall(const QRect& main, const QRect& available, const QMargins& mainFrame, const QMargins& smallFrame,
               const PageView& page)
{
    const Over over = OverThePage(main, available, smallFrame.isNull() ? mainFrame : smallFrame, page);
    Plan p;
    p.kind = Kind::Small;
    p.main = main;
    p.help = over.help;
    p.scroll = over.scroll;
    return p;
}

bool CoversAMainButton(const QRect& help, const QMargins& smallFrame, const PageView& page)
{
    return Covers(help, smallFrame, page.keep);
}

bool CoversTheWork(const QRect& help, const QMargins& smallFrame, const PageView& page)
{
    return Covers(help, smallFrame, page.work) || Covers(help, smallFrame, page.context)
        || Covers(help, smallFrame, ShownIn(page.board, page.view));
}

bool WorkOutOfView(const PageView& page)
{
    const auto out = [&](const QRect& k) { return !page.view.contains(k); };
    return !page.view.isNull()
        && (std::any_of(page.work.begin(), page.work.end(), out)
            || std::any_of(page.context.begin(), page.context.end(), out)
            || std::any_of(page.board.begin(), page.board.end(), out));
}

PageView AsScrolled(const PageView& page)
{
    PageView v = page;
    v.context = ShownIn(page.context, page.view);
    v.board = ShownIn(page.board, page.view);
    if (!page.view.isNull()) {
        // Work the scroll has cut at the view's edge: its part in view, left
        // visible where room is found; the main buttons the learner
        // scrolled to come first.
        v.work.clear();
        for (const QRect& k : page.work) {
            if (page.view.contains(k)) v.work.push_back(k);
            else if (const QRect r = k.intersected(page.view); !r.isEmpty()) v.context.push_back(r);
        }
    }
    v.scrollUp = 0;
    v.scrollDown = 0;
    return v;
}

Row LayoutRow(const RowInput& in)
{
    Row r;
    const int bh = in.prevPicture.height() + 2;
    const int prevWidth = int(in.prevPicture.width() + in.prevCaption + 20);
    const int nextWidth = int(in.nextPicture.width() + in.nextCaption + 20);
    const int closeWidth = int(in.closeCaption + 20 + 20);
    const int accentWidth = int(in.accentCaption + 20 + 20);
    const int pushHeight = in.small ? bh - 6 : bh - 4;
    const int pushTop = in.small ? 4 : 4 + 2;
    // One row needs the four buttons, their four gaps and a caption field
    // worth reading.
    constexpr int kLeastHead = 100;
    if (prevWidth + closeWidth + kLeastHead + accentWidth + nextWidth + 4 * 5 <= in.W) {
        r.prev = QRect(0, 4, prevWidth, bh);
        // The text field ends at the window's bottom edge, so its last line
        // and its scroll bar's arrow are never cut off.
        const int hintsTop = r.prev.top() + bh - 1;
        r.hints = QRect(0, hintsTop, in.W, std::max(0, in.H - hintsTop));
        r.next = QRect(in.W - nextWidth, r.prev.top(), nextWidth, bh);
        r.close = QRect(r.prev.left() + r.prev.width() + 5, pushTop, closeWidth, pushHeight);
        r.accent = QRect(r.next.left() - 5 - accentWidth, pushTop, accentWidth, pushHeight);
        const int headLeft = r.close.left() + r.close.width() + 5;
        const int headWidth = r.accent.left() - (r.close.left() + r.close.width()) - 10;
        r.head = QRect(headLeft, pushTop, std::max(0, headWidth), pushHeight);
        return r;
    }
    // Stacked: the paging buttons at the two edges (sharing the width where
    // even they do not fit), the push buttons below, then the caption.
    const int half = in.W / 2;
    const bool pagingFit = prevWidth + 5 + nextWidth <= in.W;
    r.prev = QRect(0, 4, pagingFit ? prevWidth : std::max(0, half - 2), bh);
    const int nw = pagingFit ? nextWidth : std::max(0, in.W - half - 2);
    r.next = QRect(in.W - nw, 4, nw, bh);
    const int pushRow = r.prev.bottom() + 1 + 3;
    r.close = QRect(0, pushRow, std::min(closeWidth, in.W), pushHeight);
    if (closeWidth + 5 + accentWidth <= in.W) r.accent = QRect(in.W - accentWidth, pushRow, accentWidth, pushHeight);
    else r.accent = QRect(0, r.close.bottom() + 1 + 3, std::min(accentWidth, in.W), pushHeight);
    r.head = QRect(0, r.accent.bottom() + 1 + 3, std::max(0, in.W), pushHeight);
    const int hintsTop = r.head.bottom() + 1 + 3;
    r.hints = QRect(0, hintsTop, std::max(0, in.W), std::max(0, in.H - hintsTop));
    return r;
}

} // namespace HelpPlacement
