// The program's changes of the learner's window (LearnersWindow): the
// window on the work area at start and after a change of the screen, placed
// for the learner's window where a change waited for a restore; and the
// text size fitted to the window.

#include "ui/layout/WndMain.h"

#include "settings/Preferences.h"
#include "ui/shell/HelpHooks.h"
#include "ui/shell/TextSizes.h"
#include "ui/shell/WindowFit.h"
#include "ui/shell/WindowFrame.h"
#include "ui/shell/WindowOnScreen.h"
#include "ui/window/LearnerSize.h"
#include "ui/window/MainTextSize.h"

#include <algorithm>

QRect WndMain::LearnersNow()
{
    if (!Maximised(this)) learners.Take(StandsAt(this));
    return learners.Kept();
}

QRect WndMain::OnTheArea(const QRect& learnersWindow) const
{
    const QRect area = Preferences::ScreenArea();
    return learners.Home(area) ? learnersWindow : WindowFit::ClampToScreen(learnersWindow, area, WindowFrame(this));
}

void WndMain::AskFor(const QRect& learnersWindow, const QRect& g)
{
    const QRect now = StandsAt(this);
    learners.Made(learnersWindow, now, g);
    // A window manager keeps a window no smaller than its least size: no
    // size on the way to `g` is asked of it.
    const QSize least = WindowFit::Smallest(Preferences::ScreenArea(), WindowFrame(this)).boundedTo(g.size());
    setMinimumSize(minimumSize().boundedTo(least));
    if (!LearnersWindow::AsLeft(now, g)) PutAt(this, g);
    if (minimumSize() != least) setMinimumSize(least);
}

void WndMain::PlaceTheLearners(const QRect& learnersWindow)
{
    if (HelpHooks::PlaceFor(learnersWindow)) return;
    AskFor(learnersWindow, OnTheArea(learnersWindow));
}

void WndMain::CheckResize()
{
    const QRect area = Preferences::ScreenArea();
    if (Maximised(this)) {
        // Where the window manager sizes the window: open help fits its
        // maximised window, and the rest waits for the restore.
        learners.AreaIs(area);
        learners.Wait(StandsAt(this));
        HelpHooks::PlaceFor(learners.Kept());
        return;
    }
    const QRect now = StandsAt(this);
    // Taken on the area the learner left it on.
    const bool programs = learners.Stands(now);
    const QRect learnersWindow = learners.Take(now);
    learners.AreaIs(area);
    // As small as the area holds, and no smaller than the window stands.
    const QSize least = WindowFit::Smallest(area, WindowFrame(this)).boundedTo(now.size());
    if (minimumSize() != least) setMinimumSize(least);
    // The learner's own window, on the area: it stands.
    if (!programs && OnTheArea(learnersWindow) == now) return;
    PlaceTheLearners(learnersWindow);
}

void WndMain::FollowTheWindowNow()
{
    if (Maximised(this)) return;
    if (const auto learnersWindow = learners.Restored(StandsAt(this))) PlaceTheLearners(*learnersWindow);
}

void WndMain::Event_Resized()
{
    ResizeTop();
    // The settings follow the learner's window at once; a save takes it
    // again once the window is still.
    const QRect kept = Maximised(this) ? learners.Kept() : learners.Of(geometry());
    Preferences::FormLeft = kept.left();
    Preferences::FormTop = kept.top();
    Preferences::FormWidth = kept.width();
    Preferences::FormHeight = kept.height();
    // The size buttons show the learner's size, not one help made for a while.
    const QRect chosen = LearnerSize::Window(*this);
    const int preset = WindowFit::PresetIndex(chosen.height(), chosen.width());
    for (int i = 0; i < op0rbScreen.Count; ++i)
        if (i != preset) op0rbScreen(i)->SetValue(false);
    if (preset >= 0) op0rbScreen(preset)->SetValue(true);
    for (int i = 0; i < op0rbScreen.Count; ++i) ovrb(i)->SetValue(op0rbScreen(i)->Value());

    opFontCanvas->SetWidth(width() / 2);
    // A window narrower than the smallest shows the smallest window's page, scrolled.
    FontMax = TextSizes::WindowFontMax(std::max(width(), WindowFit::MinWidth), Pages->Height());
    MainTextSize::Fit(*this);

    Pages->SetVisible(false);
    UpdatePages();
    if (Screen::IsPuzzle(ThisScreen)) CreateCWBack();
    if (!FirstTime) Pages->SetVisible(true);
    SetTheFocus();
    // Help takes the text size just fitted, not the one before the resize.
    HelpHooks::MainResized();
}
