#include "ui/shell/WindowFit.h"

#include <algorithm>

namespace WindowFit {

Geometry ClampToScreen(const Geometry& saved, const QRect& available, const QMargins& frame, int minHeight)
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
    Geometry g;
    g.left = saved.left < AL ? AL : saved.left;
    g.width = AW < saved.width ? AW : saved.width;
    if (g.width < MinWidth) g.width = MinWidth;
    g.height = AH - above - below < saved.height ? AH - above - below : saved.height;
    if (g.height < minHeight) g.height = minHeight;
    g.top = saved.top < AT + above ? AT + above : saved.top;
    if (AT + AH < g.top + g.height + (framed ? below : ScreenMargin)) g.top = AT + AH - below - g.height;
    // A window too tall for the area keeps its top on the screen.
    if (g.top < AT + frame.top()) g.top = AT + frame.top();
    // The right edge stays on the screen as well.
    if (g.left + g.width > AL + AW) g.left = std::max(AL, AL + AW - g.width);
    return g;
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

PagePlace PlacePage(int W, int H, int barTop, int scroll, int barWidth)
{
    PagePlace p;
    p.view = QRect(0, barTop, W, std::max(0, H - barTop));
    if (H >= MinHeight) {
        p.panel = p.view;
        return p;
    }
    const int panelHeight = MinHeight - barTop;
    p.range = panelHeight - p.view.height();
    p.scroll = std::clamp(scroll, 0, p.range);
    p.panel = QRect(0, barTop - p.scroll, std::max(0, W - barWidth), panelHeight);
    p.scrollBar = QRect(W - barWidth, barTop, barWidth, p.view.height());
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
