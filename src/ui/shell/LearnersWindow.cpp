#include "ui/shell/LearnersWindow.h"

#include "ui/shell/WindowFit.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdlib>

namespace {
// Asks a window manager may still be answering: a screen change asks twice
// (its size, then its work area), help and a restore once each.
constexpr qsizetype kAsksKept = 8;
constexpr int kAskedAgainAtMost = 2;
// How soon after a move a maximise takes the move for its own first step,
// in milliseconds: the window manager's steps come together, and no learner
// drags a window and reaches its maximise button as fast.
constexpr qint64 kMaximiseInSteps = 1000;
// How long after a change of the screen the window manager's moves are its
// own: it answers the change together with the program, and no learner
// drags the window as soon after a monitor joins or leaves.
constexpr qint64 kScreenChangeMoves = 2000;

qint64 Monotonic()
{
    static const QElapsedTimer since = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return since.elapsed();
}
} // namespace

LearnersWindow::LearnersWindow() : clock_(&Monotonic) { }

void LearnersWindow::Start(const QRect& normal)
{
    normal_ = normal;
    maximised_ = false;
    restoring_ = false;
    asked_.clear();
    standing_ = QRect();
    maximisedAt_ = QRect();
    screenChangedAt_.reset();
    toolkitMaximise_ = false;
    askedAgain_ = 0;
    beforeFlushMove_.reset();
}

void LearnersWindow::Asked(const QRect& g)
{
    if (g.isNull()) return;
    standing_ = g;
    // The same ask again counts as asking again.
    if (!asked_.isEmpty() && asked_.last() == g) return;
    askedAgain_ = 0;
    asked_.removeAll(g);
    asked_.append(g);
    if (asked_.size() > kAsksKept) asked_.removeFirst();
}

bool LearnersWindow::AskAgain()
{
    if (asked_.isEmpty() || askedAgain_ >= kAskedAgainAtMost) {
        restoring_ = false;
        return false;
    }
    ++askedAgain_;
    return true;
}

namespace {

// Along one axis: the window asked to stand from `asked` to `askedEnd`
// stands at `now`: where asked, or moved inwards by no more than a frame's
// border from an edge of the area (`lo`..`hi`) where it was asked to stand
// (a window manager keeping its frame on the area).
bool NudgedInwards(int asked, int askedEnd, int now, int lo, int hi)
{
    constexpr int kBorder = 16;
    const int d = now - asked;
    if (d == 0) return true;
    if (d > 0) return d <= kBorder && asked <= lo;
    return -d <= kBorder && askedEnd >= hi;
}

} // namespace

bool LearnersWindow::Answers(const QRect& g, const QRect& now, const QRect& area, const QMargins& frame)
{
    if (g == now || WindowFit::ClampToScreen(g, area, frame) == now || APixelOrTwoOff(g, now)) return true;
    return g.size() == now.size() && NudgedInwards(g.left(), g.right(), now.left(), area.left(), area.right())
        && NudgedInwards(g.top(), g.bottom(), now.top(), area.top(), area.bottom());
}

bool LearnersWindow::APixelOrTwoOff(const QRect& g, const QRect& now)
{
    constexpr int kSlack = 2;
    return g.size() == now.size() && std::abs(now.left() - g.left()) <= kSlack
        && std::abs(now.top() - g.top()) <= kSlack;
}

bool LearnersWindow::AnAsk(const QRect& now, const QRect& area, const QMargins& frame, qsizetype from,
                           qsizetype to) const
{
    for (qsizetype i = from; i < to; ++i)
        if (Answers(asked_.at(i), now, area, frame)) return true;
    return false;
}

LearnersWindow::State LearnersWindow::Follow(bool maximised, const QRect& now, const QRect& toolkit)
{
    if (maximised) {
        toolkitMaximise_ = false;
        maximisedAt_ = now;
    }
    if (maximised || toolkitMaximise_) {
        Maximise();
        return State::Maximised;
    }
    if (!maximisedAt_.isNull() && (now == maximisedAt_ || toolkit == maximisedAt_)) return State::Restoring;
    maximisedAt_ = QRect();
    if (!maximised_) return State::Normal;
    maximised_ = false;
    restoring_ = true;
    return State::Restored;
}

void LearnersWindow::Maximise()
{
    if (maximised_) return;
    maximised_ = true;
    if (beforeFlushMove_ && clock_() - beforeFlushMove_->at < kMaximiseInSteps) {
        normal_ = beforeFlushMove_->normal;
        standing_ = beforeFlushMove_->standing;
    }
    beforeFlushMove_.reset();
    // The window manager's restore gives back the window as it stood: an
    // answer of the program's, though not the window it asks for now.
    if (!standing_.isNull() && !asked_.contains(standing_)) {
        asked_.prepend(standing_);
        if (asked_.size() > kAsksKept) asked_.removeAt(1);
    }
}

LearnersWindow::Standing LearnersWindow::Stands(const QRect& now, const QRect& area, const QMargins& frame, int pane,
                                                const QSize& least)
{
    const qsizetype n = asked_.size();
    if (n > 0 && AnAsk(now, area, frame, n - 1, n)) {
        restoring_ = false;
        return Standing::Asked;
    }
    if (restoring_ || AnAsk(now, area, frame, 0, n - 1)) return Standing::Late;
    if (screenChangedAt_ && clock_() - *screenChangedAt_ < kScreenChangeMoves && n > 0) return Standing::Late;
    beforeFlushMove_.reset();
    if (!standing_.isNull() && now.size() == standing_.size()) {
        if (now.top() - frame.top() == area.top() || now.left() - frame.left() == area.left())
            beforeFlushMove_ = Before{normal_, standing_, clock_()};
        normal_.moveTopLeft(now.topLeft());
    } else {
        // The window less help's pane at its foot: no shorter than the
        // window can be.
        normal_ = QRect(now.topLeft(), QSize(now.width(), std::max(now.height() - pane, least.height())));
    }
    // What the program asked before the learner's change is no window to
    // ask for again.
    asked_.clear();
    standing_ = now;
    askedAgain_ = 0;
    return Standing::Learners;
}
