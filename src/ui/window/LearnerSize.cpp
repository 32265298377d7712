#include "ui/window/LearnerSize.h"

#include "settings/Preferences.h"
#include "ui/shell/HelpHooks.h"
#include "ui/layout/WndMain.h"
#include "ui/shell/TextSizes.h"
#include "ui/shell/TopBarLayout.h"
#include "ui/shell/WindowFit.h"
#include "ui/shell/WindowFrame.h"
#include "ui/shell/WindowOnScreen.h"

#include <algorithm>

namespace LearnerSize {

QRect Window(const WndMain& w)
{
    const QRect normal = w.learners.Normal();
    // With nothing of help's in the window, the window as it stands is the
    // learner's: also while the window system's news of the learner's own
    // resize is still to reach the record.
    if (Maximised(&w) || normal.isNull() || HelpHooks::PaneHeight() == 0) return w.geometry();
    return WindowFit::ClampToScreen(normal, Preferences::ScreenArea(), WindowFrame(&w));
}

int FontMax(const WndMain& w)
{
    const QRect g = Window(w);
    if (g.size() == w.size()) return w.FontMax;
    return TextSizes::WindowFontMax(std::max(g.width(), WindowFit::MinWidth),
                                    WindowFit::PlacePage(g.width(), g.height(), TopBar::BarHeight, 0, WindowFit::ScrollBarWidth).panel.height());
}

int Font(const WndMain& w) { return std::min(Preferences::LearnerFont(), FontMax(w)); }

} // namespace LearnerSize
