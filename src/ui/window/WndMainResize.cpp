// Keeping the window on the screen and fitting the text size to it.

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

void WndMain::CheckResize()
{
    const WindowFit::Geometry saved{Preferences::FormLeft, Preferences::FormTop, Preferences::FormWidth,
                                    Preferences::FormHeight};
    const QRect area = Preferences::ScreenArea();
    const QMargins frame = WindowFrame(this);
    // A screen smaller than the smallest window lets the window be as small
    // as the screen, and no smaller, only for as long as it is so
    // (Smallest): its page scrolls meanwhile.
    const QSize smallest = WindowFit::Smallest(area, frame);
    if (minimumSize() != smallest) setMinimumSize(smallest);
    const WindowFit::Geometry g = WindowFit::ClampToScreen(saved, area, frame);
    const QRect r(g.left, g.top, g.width, g.height);
    if (geometry() != r) setGeometry(r);
}

void WndMain::KeepOnScreenNow()
{
    // A maximise whose state has not reached the program yet is the window
    // manager's too: clamping its size would become the window the restore
    // gives back.
    if (Maximised(this) || MaximisedOnTheServer(this) || AtItsMaximisedPlace(geometry())) return;
    const QRect now = geometry();
    Preferences::FormHeight = now.height();
    Preferences::FormWidth = now.width();
    Preferences::FormTop = now.top();
    Preferences::FormLeft = now.left();
    CheckResize();
}

void WndMain::Event_Resized()
{
    if (Maximised(this)) maximisedAt_ = geometry();
    else if (!AtItsMaximisedPlace(geometry())) maximisedAt_ = QRect();
    ResizeTop();
    const QRect now = geometry();
    Preferences::FormHeight = now.height();
    Preferences::FormWidth = now.width();
    Preferences::FormTop = now.top();
    Preferences::FormLeft = now.left();
    // A maximised or full-screen window is the window manager's to place:
    // clamping it would fight the manager with resize after resize. A size
    // the window manager gave is kept on the screen only once the events
    // that came with it are in: a maximise may give the size before the
    // state, where the window stands (IceWM), and asking for a place then
    // would be taken as the window's unmaximise.
    if (resizedByWindowSystem_) keepOnScreen_.Request();
    else if (!Maximised(this)) CheckResize();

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
