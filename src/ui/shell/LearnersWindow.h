#pragma once
// The learner's main window. The window is the learner's and the window
// manager's: the program changes it only at start (the settings' window
// fitted to the screen), for a size the learner chooses, when help opens
// and closes, and when a screen change leaves it off the work area. This
// record keeps the program's last change, so that it can be undone while
// the window still stands as the change left it, and the learner's window
// the settings keep: the window as it stands when not maximised, with the
// program's change that still stands taken back. It judges nothing by who
// made it: a window of the size the change left it (or still as the change
// found it, the window system not having made it yet) carries the change,
// any other is the learner's, and nothing is undone then.
// A plain model: the window's handlers tell it where the window stands and
// what the program asks, and ask what it answers.

#include <QRect>
#include <QSize>

#include <optional>

class LearnersWindow {
public:
    // The settings' window at start, before anything is asked.
    void Start(const QRect& saved);

    // The program asks the window, standing at `now`, to stand at `made`,
    // for the learner's window `learners`.
    void Made(const QRect& learners, const QRect& now, const QRect& made);
    // Whether the program's change stands for a window standing at `now`.
    bool Stands(const QRect& now) const;
    // The learner's window for a window standing at `now`, not maximised:
    // `now`, or where the program's change stands, what it changed taken
    // back (kept where the window stands where it was moved since).
    QRect Of(const QRect& now) const;

    // The work area the window is handled on: at start and after each
    // change of the screen.
    void AreaIs(const QRect& area) { area_ = area; }
    // The window stands at `now`, not maximised: the learner's window
    // taken (kept for the settings and for while the window is maximised);
    // a change that no longer stands is gone, and the learner's window
    // stands where the learner left it on the area it is handled on.
    QRect Take(const QRect& now);
    // The learner's window as last taken (the settings' window).
    QRect Kept() const { return kept_; }
    // A size the learner chose: the learner's window takes it in its
    // place, fitted to the area until it has stood there.
    void Choose(const QSize& size)
    {
        kept_.setSize(size);
        home_ = QRect();
    }
    // Whether the learner's window stands on the work area `area` as the
    // learner left it there (where it may run past an edge): else the
    // program fits it to the area.
    bool Home(const QRect& area) const { return !home_.isNull() && home_ == area; }

    // A change the program could not make while the window is maximised
    // at `maximised`: made for the learner's window as kept once the X
    // server shows the window not maximised and standing as it last stood
    // not maximised, or not at all.
    void Wait(const QRect& maximised);
    bool Waiting() const { return waiting_; }
    // The window not maximised, standing at `now`: the learner's window to
    // place where a change waits for it; none while the window still
    // stands at the maximised size (the state may go before the size), and
    // none for good where it stands at any other.
    std::optional<QRect> Restored(const QRect& now);

    // Whether a window standing at `now` stands as a change left it at
    // `left`: a window manager may keep it a pixel or two off (its
    // reckoning of the frame).
    static bool AsLeft(const QRect& now, const QRect& left);

private:
    struct Change {
        QRect learners; // the learner's window the change was made for
        QRect from;     // the window as the change found it
        QRect made;     // the window the change asked for
    };
    std::optional<Change> change_;
    QRect kept_;
    QRect area_;
    QRect home_;
    QRect standing_; // the window as it last stood, taken, not maximised
    bool waiting_ = false;
    QSize expected_;
    QSize maximised_;
};
