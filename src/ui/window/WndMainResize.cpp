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

#include <QScopedValueRollback>

#include <algorithm>

namespace {
// How soon after a move a maximise takes the move for its own first step,
// in milliseconds: the window manager's steps come together, and no learner
// drags a window and reaches its maximise button as fast.
constexpr qint64 kMaximiseInSteps = 1000;
} // namespace

void WndMain::CheckResize() { KeepOnTheScreen(geometry()); }

void WndMain::KeepOnTheScreen(const QRect& now)
{
    // The settings keep the learner's window.
    const QRect kept = learners.Normal();
    Preferences::FormLeft = kept.left();
    Preferences::FormTop = kept.top();
    Preferences::FormWidth = kept.width();
    Preferences::FormHeight = kept.height();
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
    const QScopedValueRollback<bool> asking(asking_, true);
    // Where the window system has it: the toolkit's record may not have
    // caught up with it yet.
    if (!LearnersWindow::Answers(r, now, area, frame)) PutAt(this, r);
    if (minimumSize() != smallest) setMinimumSize(smallest);
}

void WndMain::LowerTheLeastSize()
{
    const QSize least = minimumSize().boundedTo(WindowFit::Smallest(Preferences::ScreenArea(), WindowFrame(this)));
    if (minimumSize() == least) return;
    const QScopedValueRollback<bool> asking(asking_, true);
    setMinimumSize(least);
}

void WndMain::KeepOnScreenNow()
{
    // Where the X server has it: a window manager's restore brings the
    // window's new frame before its own size, and the size the toolkit
    // still records may be the maximised one.
    FollowTheWindow(StandsAt(this));
}

void WndMain::FollowTheWindow(const QRect& now)
{
    // A maximise whose state has not reached the program yet is the window
    // manager's too: its size is no window of the learner's.
    if (Maximised(this) || MaximisedOnTheServer(this)) {
        learners.Maximise(learnersMoved_.isValid() && learnersMoved_.elapsed() < kMaximiseInSteps);
        return;
    }
    // A restore under way: the state gone, the maximised size still there.
    if (AtItsMaximisedPlace(now) || AtItsMaximisedPlace(geometry())) return;
    if (learners.Maximised()) {
        // The learner's restore, finished: the window the record gives, as
        // help or the screen has it, not the one the window manager kept.
        learners.Restore();
        {
            // Judged below from where the X server has the window: the
            // toolkit takes what is asked here for done at once, and
            // judging that as the window would end the restore early.
            const QScopedValueRollback<bool> asking(asking_, true);
            if (!HelpHooks::PlaceAgain()) KeepOnTheScreen(now);
        }
        // Where the window already stands so, the restore is over.
        learners.Stands(StandsAt(this), Preferences::ScreenArea(), WindowFrame(this), HelpHooks::PaneHeight(),
                        minimumSize());
        return;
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
            const QScopedValueRollback<bool> asking(asking_, true);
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
            const QScopedValueRollback<bool> asking(asking_, true);
            PutAt(this, learners.LastAsked(), PutAgain::EvenWhereItStands);
        }
        // Where the X server has it so already, the restore is over.
        learners.Stands(StandsAt(this), area, frame, HelpHooks::PaneHeight(), minimumSize());
        return;
    case LearnersWindow::Standing::Learners:
        learnersMoved_.start();
        KeepOnTheScreen(now);
        return;
    }
}

void WndMain::Event_Resized()
{
    if (Maximised(this)) maximisedAt_ = geometry();
    else if (!AtItsMaximisedPlace(geometry())) maximisedAt_ = QRect();
    ResizeTop();
    // A maximised or full-screen window is the window manager's to place:
    // clamping it would fight the manager with resize after resize. A size
    // the window manager gave is judged only once the events that came
    // with it are in: a maximise may give the size before the state, where
    // the window stands (IceWM), and asking for a place then would be taken
    // as the window's unmaximise.
    if (resizedByWindowSystem_) keepOnScreen_.Request();
    else if (!asking_) FollowTheWindow(geometry());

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
