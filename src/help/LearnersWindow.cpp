#include "help/LearnersWindow.h"

#include "settings/Preferences.h"
#include "ui/layout/WndMain.h"
#include "ui/shell/WindowFit.h"
#include "ui/shell/WindowFrame.h"
#include "ui/shell/WindowOnScreen.h"

#include <QPointer>
#include <QTimer>
#include <QWindowStateChangeEvent>

#include <algorithm>

void SetMainGeometry(const QRect& want)
{
    WndMain* m = wndMain();
    // Shorter than its smallest size only while help needs it so (its page
    // scrolls meanwhile): the smallest size is set first, lowered so that
    // the window manager lets it shrink, or raised so that the window's own
    // keeping on the screen (WndMain::CheckResize), which each step of the
    // way runs, never takes the lowered size for the learner's.
    const int least = std::min(want.height(), WindowFit::MinHeight);
    Learners().lowered = least;
    if (least != m->minimumHeight()) m->setMinimumHeight(least);
    // Each step asked of the window system too where the window stands
    // elsewhere than the toolkit records (a request a busy window manager
    // dropped), which the toolkit would take as done (PutAt).
    QRect g = m->geometry();
    g.setSize(want.size());
    PutAt(m, g);
    g = m->geometry();
    g.moveTopLeft(want.topLeft());
    PutAt(m, g);
}

LearnersWindow& Learners()
{
    return HelpNow().learners;
}

QRect LearnersGeometry()
{
    const WndMain* m = wndMain();
    return QRect(m->OldLeft, m->OldTop, m->OldWidth, m->OldHeight);
}

void LearnersGeometry(const QRect& g)
{
    WndMain* m = wndMain();
    m->OldHeight = g.height();
    m->OldTop = g.top();
    m->OldWidth = g.width();
    m->OldLeft = g.left();
}

void KeepLearnersWindow(const QRect& window)
{
    LearnersGeometry(window);
    Learners() = {};
}

namespace {
// The frame of the window when it is not maximised, which is what closing
// help gives back: a window manager may draw a maximised window without
// its borders. The one help last saw, where the window is maximised now.
QMargins NormalFrame(const QWidget* m)
{
    return Maximised(m) && !HelpNow().frame.isNull() ? HelpNow().frame : WindowFrame(m);
}

// The smallest unmaximised window the screen holds now.
QSize Least(const QWidget* m)
{
    return WindowFit::Smallest(Preferences::ScreenArea(), NormalFrame(m), WindowFit::MinHeight);
}
} // namespace

namespace {
// The learner's window RestoreMainWindow gave the main window just before
// maximising it again, given back once when the window next leaves the
// maximised state: a window manager gives back the size and place it last
// saw before a maximise, which may be those help made, as it may not have
// taken the learner's in before the maximise reached it. Given back once
// the window manager's own answer to the unmaximise has come and ended, so
// that the answer does not undo it: a window manager may give back the
// width and the height in steps, each reported apart, and the toolkit's
// record of the window holds the last only once every report is in; the
// answer has ended when no report has come for a moment. Given back after
// a second where none comes. A busy window manager's late step may still
// undo it: the window is given back again once such a step has ended, a
// few times at most, until it stands where it was given (or the learner
// takes it: a mouse button held).
class GiveBackOnUnmaximise : public QObject {
public:
    GiveBackOnUnmaximise(QWidget* window, const QRect& learners, const QSize& least)
        : QObject(window), window_(window), learners_(learners), least_(least)
    {
        window->installEventFilter(this);
        late_.setSingleShot(true);
        late_.setInterval(1000);
        connect(&late_, &QTimer::timeout, this, [this] { giveBack(); });
        answered_.setSingleShot(true);
        answered_.setInterval(300);
        connect(&answered_, &QTimer::timeout, this, [this] { giveBack(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched != window_) return false;
        if (given_ > 0) {
            // Given back: a report of the window manager's elsewhere is a late
            // step of its answer, to be undone once it has ended.
            if (e->spontaneous() && (e->type() == QEvent::Move || e->type() == QEvent::Resize)) answered_.start();
            return false;
        }
        if (e->type() == QEvent::WindowStateChange) {
            const auto* change = static_cast<QWindowStateChangeEvent*>(e);
            const bool left = (change->oldState() & kMaximisedStates) && !Maximised(window_)
                && !(window_->windowState() & Qt::WindowMinimized);
            if (left && !late_.isActive() && !answered_.isActive()) late_.start();
        } else if ((late_.isActive() || answered_.isActive()) && e->spontaneous()
                   && (e->type() == QEvent::Move || e->type() == QEvent::Resize)) {
            late_.stop();
            answered_.start(); // again at each report
        }
        return false;
    }

private:
    void giveBack()
    {
        const bool away = Maximised(window_) || (window_->windowState() & Qt::WindowMinimized) || MouseButtonHeld();
        if (away || (given_ > 0 && StandsAt(window_) == learners_) || given_ == kMostGivings) {
            window_->removeEventFilter(this);
            late_.stop();
            answered_.stop();
            deleteLater();
            return;
        }
        SetMainGeometry(learners_);
        if (window_->minimumSize() != least_) window_->setMinimumSize(least_);
        ++given_;
        late_.start(); // looked at once more where no report comes
    }
    static constexpr int kMostGivings = 3;
    int given_ = 0;
    QWidget* window_;
    QRect learners_;
    QSize least_;
    QTimer late_;     // no answer yet
    QTimer answered_; // the answer's last report, a moment ago
};

QPointer<GiveBackOnUnmaximise>& GivingBack()
{
    static QPointer<GiveBackOnUnmaximise> giving;
    return giving;
}
} // namespace

void StopGivingBack()
{
    delete GivingBack().data();
}

QRect LearnersOnTheScreen()
{
    WndMain* m = wndMain();
    const QRect area = Preferences::ScreenArea();
    const QMargins frame = NormalFrame(m);
    const QSize least = Least(m);
    const QRect g = LearnersGeometry();
    const WindowFit::Geometry on = WindowFit::ClampToScreen({g.left(), g.top(), g.width(), g.height()}, area, frame);
    // Clamped only where it must be: a window within the area stays where
    // it is. One as wide as the area may stand past its edges by a side
    // border (a window manager's, or the two pixels a platform with no
    // window manager keeps for one).
    const QRect outer = g.marginsAdded(frame);
    const int border = std::max({2, frame.left(), frame.right()});
    const bool across = g.width() >= area.width() - frame.left() - frame.right()
        ? g.left() >= area.left() - border && g.right() <= area.right() + border
        : outer.left() >= area.left() && outer.right() <= area.right();
    const bool down = outer.top() >= area.top() && outer.bottom() <= area.bottom();
    const bool large = g.width() >= least.width() && g.height() >= least.height();
    return across && down && large ? g : QRect(on.left, on.top, on.width, on.height);
}

void RestoreMainWindow()
{
    WndMain* m = wndMain();
    // A window maximised at this moment keeps the place the window manager
    // gives it; any other takes the learner's size and place first, which
    // is also what it comes back to when the learner unmaximises it.
    LearnersWindow& learners = Learners();
    const QSize least = Least(m);
    const bool maximisedNow = Maximised(m);
    const QRect given = LearnersOnTheScreen();
    if (!maximisedNow) SetMainGeometry(given);
    // The smallest size help lowered for the while.
    if (m->minimumSize() != least) m->setMinimumSize(least);
    StopGivingBack();
    if (maximisedNow || learners.state) GivingBack() = new GiveBackOnUnmaximise(m, given, least);
    if (learners.state) m->setWindowState(m->windowState() | learners.state);
    learners = {};
}
