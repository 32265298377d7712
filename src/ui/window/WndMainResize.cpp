// Following the window the window system shows, asking for the learner's
// window on the screen where the program sizes it, and fitting the text
// size to the window.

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

namespace {

// The settings keep the learner's window.
void KeepInTheSettings(const QRect& learners)
{
    Preferences::FormLeft = learners.left();
    Preferences::FormTop = learners.top();
    Preferences::FormWidth = learners.width();
    Preferences::FormHeight = learners.height();
}

} // namespace

void WndMain::CheckResize() { KeepOnTheScreen(StandsAt(this)); }

void WndMain::KeepOnTheScreen(const QRect& now)
{
    KeepInTheSettings(learners.Normal());
    const QRect area = Preferences::ScreenArea();
    const QMargins frame = WindowFrame(this);
    // The learner's window; with help open, the window as it stands (help
    // left it so for the learner's, the pane's room included).
    const QRect wanted = HelpHooks::IsOpen() ? now : learners.Normal();
    const QRect r = WindowFit::ClampToScreen(wanted, area, frame);
    // A screen smaller than the smallest window lets the window be as small
    // as the screen, and no smaller, only for as long as it is so
    // (Smallest): its page scrolls meanwhile. Lowered before the window is
    // asked to shrink, raised after it has grown, so that no size on the
    // way is asked of the window system.
    const QSize smallest = WindowFit::Smallest(area, frame);
    learners.Asked(r);
    LowerTheLeastSize();
    const LearnersWindow::Asking asking(learners);
    // Where the window system has it: the toolkit's record may not have
    // caught up with it yet.
    if (!LearnersWindow::Answers(r, now, area, frame)) PutAt(this, r);
    if (minimumSize() != smallest) setMinimumSize(smallest);
}

void WndMain::LowerTheLeastSize()
{
    const QSize least = minimumSize().boundedTo(WindowFit::Smallest(Preferences::ScreenArea(), WindowFrame(this)));
    if (minimumSize() == least) return;
    const LearnersWindow::Asking asking(learners);
    setMinimumSize(least);
}

void WndMain::FollowTheWindowNow()
{
    // Where the X server has it: a window manager's restore brings the
    // window's new frame before its own size, and the size the toolkit
    // still records may be the maximised one.
    FollowTheWindow(StandsAt(this));
}

void WndMain::FollowTheWindow(const QRect& now)
{
    switch (learners.Follow(Maximised(this), now, geometry())) {
    case LearnersWindow::State::Maximised:
    case LearnersWindow::State::Restoring:
        return;
    case LearnersWindow::State::Restored:
        // The learner's restore, finished: the window the record gives, as
        // help or the screen has it, not the one the window manager kept.
        {
            // Judged below from where the X server has the window: the
            // toolkit takes what is asked here for done at once, and
            // judging that as the window would end the restore early.
            const LearnersWindow::Asking asking(learners);
            if (!HelpHooks::PlaceAgain()) KeepOnTheScreen(now);
        }
        // Where the window already stands so, the restore is over.
        learners.Stands(StandsAt(this), Preferences::ScreenArea(), WindowFrame(this), HelpHooks::PaneHeight(),
                        minimumSize());
        return;
    case LearnersWindow::State::Normal:
        break;
    }
    const QRect area = Preferences::ScreenArea();
    const QMargins frame = WindowFrame(this);
    // A window manager that fits the window to a changed screen itself may
    // keep its frame flush with one edge of an area narrower than the
    // window and its borders, pushing the page a border's width past the
    // other: the window is put back across the area, as the program fits
    // it (asked again twice at most where the window manager insists).
    if (const QRect back = WindowFit::BackAcrossTheArea(now, area, frame); back != now) {
        if (back != learners.LastAsked()) learners.Asked(back);
        else if (!learners.AskAgain()) return;
        PutAt(this, back, PutAgain::EvenWhereItStands);
        return;
    }
    switch (learners.Stands(now, area, frame, HelpHooks::PaneHeight(), minimumSize())) {
    case LearnersWindow::Standing::Asked:
        // Asked for with a frame the window manager has changed since (a
        // restored window given its borders back): placed again for the
        // frame it has now, twice at most. Judged to the pixel: a frame a
        // pixel taller pushes a window asked at the area's top a pixel past
        // it, within what an answer may be off.
        if (const QRect fits = WindowFit::ClampToScreen(now, area, frame); fits != now) {
            // The same window asked again counts against the bound; one
            // the new frame makes otherwise is a new ask.
            if ((fits != learners.LastAsked() || learners.AskAgain()) && !HelpHooks::PlaceAgain())
                KeepOnTheScreen(now);
            return;
        }
        // Where help, with its own least size, asked for the window: the
        // work area's smallest window is its least size again.
        if (const QSize smallest = WindowFit::Smallest(area, frame);
            minimumSize() != smallest && size().expandedTo(smallest) == size()) {
            const LearnersWindow::Asking asking(learners);
            setMinimumSize(smallest);
        }
        return;
    case LearnersWindow::Standing::Late:
        if (!learners.AskAgain()) return;
        if (!learners.Restoring()) {
            PutAt(this, learners.LastAsked(), PutAgain::EvenWhereItStands);
            return;
        }
        {
            // A restore is judged from where the X server has the window:
            // the toolkit takes the ask for done at once, and judging that
            // would end the restore before the window manager's last steps.
            const LearnersWindow::Asking asking(learners);
            PutAt(this, learners.LastAsked(), PutAgain::EvenWhereItStands);
        }
        // Where the X server has it so already, the restore is over.
        learners.Stands(StandsAt(this), area, frame, HelpHooks::PaneHeight(), minimumSize());
        return;
    case LearnersWindow::Standing::Learners:
        // The learner's move or resize stands where the learner left it,
        // on the screen or past its edge; the settings keep it.
        KeepInTheSettings(learners.Normal());
        return;
    }
}

void WndMain::Event_Resized()
{
    ResizeTop();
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
