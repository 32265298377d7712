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
    // The window as the resize that runs this has it, the program's change
    // that still stands taken back; while maximised, the learner's window
    // as last taken (a size chosen meanwhile included).
    const QRect learners = Maximised(&w) ? w.learners.Kept() : w.learners.Of(w.geometry());
    return WindowFit::ClampToScreen(learners, Preferences::ScreenArea(), WindowFrame(&w));
}

int FontMax(const WndMain& w)
{
    // A maximised window's text is the size it holds.
    const QRect g = Maximised(&w) ? w.geometry() : Window(w);
    if (g.size() == w.size()) return w.FontMax;
    return TextSizes::WindowFontMax(std::max(g.width(), WindowFit::MinWidth),
                                    WindowFit::PlacePage(g.width(), g.height(), TopBar::BarHeight, 0, WindowFit::ScrollBarWidth).panel.height());
}

int Font(const WndMain& w) { return std::min(Preferences::LearnerFont(), FontMax(w)); }

} // namespace LearnerSize
