#include "ui/shell/WindowFit.h"

#include <algorithm>

namespace WindowFit {

Geometry ClampToScreen(const Geometry& saved, const QRect& available, const QMargins& frame)
{
    // Without a frame, the margin above the window stands for its title
    // bar; with one, the frame itself is kept within the area.
    const bool framed = !frame.isNull();
    const int AL = available.left() + frame.left();
    const int AT = available.top();
    const int AW = available.width() - frame.left() - frame.right();
    const int AH = available.height();
    const int above = framed ? frame.top() : ScreenMargin;
    const int below = frame.bottom();
    const QSize least = Smallest(available, frame);
    Geometry g;
    g.left = saved.left < AL ? AL : saved.left;
    g.width = std::max(std::min(saved.width, AW), least.width());
    g.height = std::max(std::min(saved.height, AH - above - below), least.height());
    g.top = saved.top < AT + above ? AT + above : saved.top;
    if (AT + AH < g.top + g.height + (framed ? below : ScreenMargin)) g.top = AT + AH - below - g.height;
    // The title bar stays on the screen.
    if (g.top < AT + frame.top()) g.top = AT + frame.top();
    // The right edge stays on the screen as well; a window as wide as the
    // area stands on it, its side borders past its edges.
    if (g.width > AW) g.left = available.left() + (available.width() - g.width) / 2;
    else if (g.left + g.width > AL + AW) g.left = AL + AW - g.width;
    return g;
}

QRect ClampToScreen(const QRect& saved, const QRect& available, const QMargins& frame)
{
    const Geometry g = ClampToScreen(Geometry{saved.left(), saved.top(), saved.width(), saved.height()}, available, frame);
    return {g.left, g.top, g.width, g.height};
}

QRect BackAcrossTheArea(const QRect& window, const QRect& available, const QMargins& frame)
{
    const int sides = frame.left() + frame.right();
    const bool wider = window.width() > available.width() - sides && window.width() <= available.width();
    const bool flush = window.left() - frame.left() == available.left() || window.right() + frame.right() == available.right();
    if (!wider || !flush || sides == 0) return window;
    // Its height fitted too: a window framed after it was placed may be
    // too tall for the frame's title bar and foot as well.
    return ClampToScreen(window, available, frame);
}

QSize Smallest(const QRect& available, const QMargins& frame)
{
    return {std::min(MinWidth, available.width()),
            std::min(MinHeight, available.height() - frame.top() - frame.bottom())};
}

namespace {
constexpr int kPresetHeight[3] = {578, 628, 678};
constexpr int kPresetWidth[3] = {800, 900, 1000};
} // namespace

int PresetIndex(int height, int width)
{
    for (int i = 0; i < 3; ++i)
        if (height == kPresetHeight[i] && width == kPresetWidth[i]) return i;
    return -1;
}

int PresetHeight(int index) { return (index >= 0 && index < 3) ? kPresetHeight[index] : MinHeight; }
int PresetWidth(int index) { return (index >= 0 && index < 3) ? kPresetWidth[index] : MinWidth; }

int CutPreset(int chosen, const Geometry& window, const QRect& available, const QMargins& frame)
{
    const auto cutToWindow = [&](int i) {
        if (i < 0 || i > 2) return false;
        const Geometry preset{window.left, window.top, kPresetWidth[i], kPresetHeight[i]};
        const Geometry placed = ClampToScreen(preset, available, frame);
        const bool cut = placed.width != preset.width || placed.height != preset.height;
        return cut && placed.width == window.width && placed.height == window.height;
    };
    if (cutToWindow(chosen)) return chosen;
    if (PresetIndex(window.height, window.width) >= 0) return -1;
    for (int i = 2; i >= 0; --i)
        if (cutToWindow(i)) return i;
    return -1;
}

int FontMax(const std::function<int(int)>& sampleWidth, const std::function<int(int)>& textHeight,
            int canvasWidth, int pagesHeight)
{
    // Largest first, so the first size that passes is the answer. The
    // height is asked first: it needs only the font's metrics, while the
    // sample's width lays out the whole line at that size.
    for (int size = LargestFont; size > SmallestFont; --size) {
        if ((textHeight(size) + 6) * 23 + 20 < pagesHeight && sampleWidth(size) < canvasWidth)
            return size;
    }
    return SmallestFont;
}

int HeadHeightFor(int textHeight)
{
    return 20 < textHeight + 5 ? textHeight + 5 : 20;
}

PagePlace PlacePage(int W, int H, int barTop, int scroll, int barWidth, int scrollX)
{
    PagePlace p;
    const bool across = W < MinWidth;
    const bool down = H - (across ? barWidth : 0) < MinHeight;
    p.view = QRect(0, barTop, std::max(0, W - (down ? barWidth : 0)), std::max(0, H - barTop - (across ? barWidth : 0)));
    if (!across && !down) {
        p.panel = p.view;
        return p;
    }
    const int panelWidth = std::max(W, MinWidth) - (down ? barWidth : 0);
    const int panelHeight = std::max(H - (across ? barWidth : 0), MinHeight) - barTop;
    p.range = panelHeight - p.view.height();
    p.scroll = std::clamp(scroll, 0, p.range);
    p.rangeX = panelWidth - p.view.width();
    p.scrollX = std::clamp(scrollX, 0, p.rangeX);
    p.panel = QRect(-p.scrollX, barTop - p.scroll, panelWidth, panelHeight);
    if (down) p.scrollBar = QRect(W - barWidth, barTop, barWidth, p.view.height());
    if (across) p.scrollBarX = QRect(0, H - barWidth, p.view.width(), barWidth);
    return p;
}

int ScrollToShow(int scroll, int range, int view, int top, int bottom)
{
    // Scrolls that show the whole part (or, for a part taller than the
    // view, fill the view with it) lie between these two.
    const int low = std::min(top, bottom - view);
    const int high = std::max(top, bottom - view);
    return std::clamp(std::clamp(scroll, low, high), 0, range);
}

} // namespace WindowFit
