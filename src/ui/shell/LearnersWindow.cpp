#include "ui/shell/LearnersWindow.h"

#include <cstdlib>

bool LearnersWindow::AsLeft(const QRect& now, const QRect& left)
{
    constexpr int kSlack = 2;
    return now.size() == left.size() && std::abs(now.left() - left.left()) <= kSlack
        && std::abs(now.top() - left.top()) <= kSlack;
}

void LearnersWindow::Start(const QRect& saved)
{
    *this = LearnersWindow();
    kept_ = saved;
}

void LearnersWindow::Made(const QRect& learners, const QRect& now, const QRect& made)
{
    change_ = Change{learners, now, made};
    standing_ = made;
}

bool LearnersWindow::Stands(const QRect& now) const
{
    return change_ && (now.size() == change_->made.size() || now.size() == change_->from.size());
}

QRect LearnersWindow::Of(const QRect& now) const
{
    if (!Stands(now)) return now;
    if (AsLeft(now, change_->made) || AsLeft(now, change_->from)) return change_->learners;
    // Moved since: the learner's window where the window now stands.
    return QRect(now.topLeft(), change_->learners.size());
}

QRect LearnersWindow::Take(const QRect& now)
{
    kept_ = Of(now);
    standing_ = now;
    // A change that left the learner's window as it was has nothing left
    // to undo once the window stands so.
    if (change_ && AsLeft(now, change_->made) && change_->made == change_->learners) change_.reset();
    if (!Stands(now)) change_.reset();
    // Where the learner or the window manager put the window itself.
    if (!change_ || !(AsLeft(now, change_->made) || AsLeft(now, change_->from))) home_ = area_;
    return kept_;
}

void LearnersWindow::Wait(const QRect& maximised)
{
    waiting_ = true;
    expected_ = standing_.size();
    maximised_ = maximised.size();
}

std::optional<QRect> LearnersWindow::Restored(const QRect& now)
{
    if (!waiting_ || (now.size() == maximised_ && now.size() != expected_)) return std::nullopt;
    waiting_ = false;
    if (now.size() != expected_) return std::nullopt;
    // Restored elsewhere (a drag of the title bar): the learner's window
    // where it stands.
    return now == standing_ ? kept_ : QRect(now.topLeft(), kept_.size());
}
