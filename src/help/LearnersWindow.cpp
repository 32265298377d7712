#include "help/LearnersWindow.h"

#include "help/HelpState.h"
#include "ui/layout/WndMain.h"
#include "ui/shell/WindowOnScreen.h"

void KeepLearnersWindow(const QRect& window)
{
    WndMain* m = wndMain();
    m->OldHeight = window.height();
    m->OldTop = window.top();
    m->OldWidth = window.width();
    m->OldLeft = window.left();
}

QRect LearnersGeometry(const QRect& now)
{
    const HelpState& s = HelpNow();
    const WndMain* m = wndMain();
    if (s.placed.isNull() || Maximised(m)) return now;
    const QRect saved(m->OldLeft, m->OldTop, m->OldWidth, m->OldHeight);
    if (now == s.placed) return saved;
    if (now.size() == s.placed.size()) return QRect(now.topLeft(), saved.size());
    return now.adjusted(0, 0, 0, -s.pane);
}

void GiveBackLearnersWindow(const QRect& learners, bool paneRoom)
{
    WndMain* m = wndMain();
    if (Maximised(m)) {
        if (paneRoom) m->ResizeTop();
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
