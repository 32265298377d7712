#pragma once
// The learner's own main window, one record: where and how large the
// learner left it, and whether the learner maximised it. Only the learner
// changes it, by a move, a resize, a maximise or a restore. What the
// program asks of the window (help's pane or small window, the fit to a
// screen, the window given back after a restore) is derived from it and
// the work area; a window manager's answer to such an ask, however late,
// as asked or fitted to the work area, is no change of the learner's. The
// settings file keeps it (Preferences' FormLeft, FormTop, FormWidth and
// FormHeight are its place and size when saved).
// A plain model: the window's handlers tell it what the program asked and
// where the window stands once the window system has finished with it.

#include <QList>
#include <QMargins>
#include <QRect>
#include <QSize>

#include <optional>

class LearnersWindow {
public:
    // What a window standing somewhere is.
    enum class Standing {
        // Where the program last asked it to stand, as asked or as the
        // work area fits that ask.
        Asked,
        // A late answer to an earlier ask (or fitted to the work area), the
        // window manager's restore of the window as it stood before the
        // learner's maximise, or its own fit to the work area of a window
        // the learner left past it: not where the program asked the window
        // to stand now, and no new change of the learner's.
        Late,
        // The learner moved or resized the window: the record took it.
        Learners,
    };

    // The learner's window when not maximised (the content, frame
    // excluded).
    QRect Normal() const { return normal_; }
    // Whether the learner has the window maximised.
    bool Maximised() const { return maximised_; }

    // The window read from the settings at start, nothing asked yet.
    void Start(const QRect& normal);

    // The program asks the window to stand at `g`.
    void Asked(const QRect& g);
    // The window last asked for; null before any ask.
    QRect LastAsked() const { return asked_.isEmpty() ? QRect() : asked_.last(); }
    // Whether a late answer may be met by asking again for the last ask:
    // twice per ask, so that a window manager that keeps answering an old
    // ask is not fought for ever (a restore that never lands as asked is
    // given up then too). Asking for the last ask once more counts too.
    bool AskAgain();

    // The window, not maximised, stands at `now` once the window system
    // has finished with it, on the work area `area` with the window
    // manager's `frame`. Where the learner moved it (a window of the size
    // it last stood at, somewhere else) the record keeps its size at the
    // new place; where the learner resized it the record takes it, less
    // help's pane of `pane` at its foot, no smaller than `least`.
    Standing Stands(const QRect& now, const QRect& area, const QMargins& frame, int pane, const QSize& least);

    // Whether a window standing at `now` answers the ask `g` on the work
    // area `area` with the window manager's `frame`: as asked, fitted to
    // the area as the program fits a window, a pixel or two off (a
    // window manager's reckoning of its border), or kept on the area by a
    // frame the program may not know (moved inwards from an edge of the
    // area by no more than a frame's border).
    static bool Answers(const QRect& g, const QRect& now, const QRect& area, const QMargins& frame);
    // Whether `now` is `g` or a pixel or two off it, of the same size: a
    // window manager's reckoning of its frame (fluxbox maps a window a
    // pixel above where it was asked, and puts it right later).
    static bool APixelOrTwoOff(const QRect& g, const QRect& now);

    // The learner maximised the window: the window manager's restore will
    // give back the window as it stood before, which is no change of the
    // learner's. Some window managers maximise in steps, first moving the
    // window's frame to the area's top or left edge, and name the new state
    // only after: where the maximise comes `rightAfterAMove` (the caller
    // knows how soon) and that move put the frame flush with such an edge,
    // the move was the maximise's own and is undone.
    void Maximise(bool rightAfterAMove = false);
    // The learner chose the window's size while it is maximised (a size
    // the options page or the overview offers): the restore that follows
    // gives back a window of that size where the learner's window stood.
    void Resize(const QSize& size) { normal_.setSize(size); }
    // The learner's restore has finished on the window system's side: the
    // window to ask for is the record's again. Until the window stands as
    // the program then asks, what the window manager still sends of its
    // restore (a frame put back, a place on the way) is its own, not the
    // learner's.
    void Restore()
    {
        maximised_ = false;
        restoring_ = true;
    }
    // Whether a restore is under way: the window not yet standing as the
    // program asked after it.
    bool Restoring() const { return restoring_; }

private:
    bool AnAsk(const QRect& now, const QRect& area, const QMargins& frame, qsizetype from, qsizetype to) const;

    QRect normal_;
    bool maximised_ = false;
    // What the program asked since the learner's last change, newest last.
    QList<QRect> asked_;
    // The window as it last stood by the program's ask or the learner's
    // doing: a window of its size elsewhere has only been moved.
    QRect standing_;
    // The window as the learner's last change left it, where that was past
    // the work area, until the program's ask to keep it on the area is
    // answered: a window manager may fit it to the area itself, late.
    QRect learnersPastTheArea_;
    int askedAgain_ = 0;
    bool restoring_ = false;
    // The record and the standing before the learner's last change, where
    // that was a move that put the frame flush with the area's top or left
    // edge; empty otherwise.
    struct Before {
        QRect normal;
        QRect standing;
    };
    std::optional<Before> beforeFlushMove_;
};
