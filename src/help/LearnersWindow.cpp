#include "help/LearnersWindow.h"

#include "help/HelpState.h"
#include "settings/Preferences.h"
#include "ui/layout/WndMain.h"
#include "ui/shell/WindowFit.h"
#include "ui/shell/WindowFrame.h"
#include "ui/shell/WindowOnScreen.h"

#include <algorithm>

void KeepLearnersWindow(const QRect& window)
{
    WndMain* m = wndMain();
    m->OldHeight = window.height();
    m->OldTop = window.top();
    m->OldWidth = window.width();
    m->OldLeft = window.left();
}

namespace {

// True where the window standing at `now` is one help left (`placed`, or
// one of `earlier`), as help left it or as the screen's work area fits it:
// a window manager's late answer to help's ask, not the learner's doing.
bool HelpsWindow(const QRect& now, const QRect& placed, const QList<QRect>& earlier)
{
    const QRect area = Preferences::ScreenArea();
    const QMargins frame = WindowFrame(wndMain());
    const auto helps = [&](const QRect& left) {
        return left == now || WindowFit::ClampToScreen(left, area, frame) == now;
    };
    return helps(placed) || std::any_of(earlier.begin(), earlier.end(), helps);
}

// The learner's window, the window standing at `now`, where help made it
// `placed` (and before it `earlier`) with a pane `pane` high.
QRect Learners(const QRect& now, const QRect& placed, const QList<QRect>& earlier, int pane)
{
    const WndMain* m = wndMain();
    const QRect saved(m->OldLeft, m->OldTop, m->OldWidth, m->OldHeight);
    if (HelpsWindow(now, placed, earlier)) return saved;
    if (now.size() == placed.size()) return QRect(now.topLeft(), saved.size());
    // No shorter than the window can be.
    return QRect(now.topLeft(), QSize(now.width(), std::max(now.height() - pane, m->minimumHeight())));
}

} // namespace

QRect LearnersGeometry(const QRect& now)
{
    const HelpState& s = HelpNow();
    if (s.placed.isNull() || Maximised(wndMain())) return now;
    return Learners(now, s.placed, s.earlier, s.pane);
}

void KeepForTheRestore()
{
    HelpState& s = HelpNow();
    s.restore = {};
    if (Maximised(wndMain()) && !s.placed.isNull() && s.pane > 0) s.restore = {s.placed, s.pane};
}

void GiveBackAfterTheRestore()
{
    HelpState& s = HelpNow();
    WndMain* m = wndMain();
    if (s.restore.placed.isNull() || Maximised(m) || MaximisedOnTheServer(m)) return;
    // Where the X server has it: the toolkit may still record the
    // maximised size as the restore's state comes in.
    const QRect learners = Learners(StandsAt(m), s.restore.placed, {}, s.restore.pane);
    s.restore = {};
    GiveBackLearnersWindow(learners, false);
}

void GiveBackLearnersWindow(const QRect& learners, bool paneRoom)
{
    WndMain* m = wndMain();
    if (Maximised(m)) {
        // No resize comes: the page takes back the pane's room, and the
        // text size it holds, here.
        if (paneRoom) m->Event_Resized();
        return;
    }
    // No smaller than the window can be: a learner's window less the pane
    // may be shorter than the screen lets the window be.
    const QRect given(learners.topLeft(), learners.size().expandedTo(m->minimumSize()));
    if (!paneRoom && m->geometry() == given) return;
    // Resized, the window keeps itself on the screen as at start
    // (WndMain::Event_Resized); of the same size, no resize comes, and the
    // page takes back the pane's room and the window keeps itself on the
    // screen here.
    const bool sameSize = m->geometry().size() == given.size();
    PutAt(m, given);
    if (sameSize) m->Event_Resized();
}
