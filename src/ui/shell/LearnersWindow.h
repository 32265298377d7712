#pragma once
// The learner's own main window, one record: where and how large the
// learner left it, whether the learner maximised it, and what the program
// has asked of the window meanwhile. Only the learner changes the window
// the record keeps: by a move, a resize, a maximise or a restore, or a size
// chosen on the options page or the overview. What the program asks of the
// window (help's pane or small window, the fit to a screen, the window
// given back after a restore) is derived from it and the work area; a
// window manager's answer to such an ask, however late, as asked or fitted
// to the work area, is no change of the learner's. The settings file keeps
// it (Preferences' FormLeft, FormTop, FormWidth and FormHeight are its
// place and size when saved).
// A plain model: the window's handlers tell it what the program asks, the
// window's state and where the window stands once the window system has
// finished with it, and do what it answers.

#include <QList>
#include <QMargins>
#include <QRect>
#include <QSize>

#include <functional>
#include <optional>

class LearnersWindow {
public:
    LearnersWindow();

    // What a window standing somewhere is.
    enum class Standing {
        // Where the program last asked it to stand, as asked or as the
        // work area fits that ask.
        Asked,
        // A late answer to an earlier ask (or fitted to the work area), or
        // the window manager's restore of the window as it stood before the
        // learner's maximise: not where the program asked the window to
        // stand now, and no new change of the learner's.
        Late,
        // The learner moved or resized the window: the record took it.
        Learners,
    };
    // The window's state, as the window system has it.
    enum class State {
        // Maximised (or full screen): the window manager's to size.
        Maximised,
        // The state gone, the window still where it stood maximised: the
        // window manager's restore is still under way.
        Restoring,
        // The learner's restore has just finished: the program asks for the
        // record's window (help's placement for it where help is open).
        Restored,
        // Neither maximised nor coming out of it.
        Normal,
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

    // While one lives, the program is putting the window where it asks:
    // the sizes and places the window passes through on the way are no
    // one's, and the window's handlers judge none of them.
    class Asking {
    public:
        explicit Asking(LearnersWindow& w) : w_(w), was_(w.asking_) { w_.asking_ = true; }
        ~Asking() { w_.asking_ = was_; }
        Asking(const Asking&) = delete;
        Asking& operator=(const Asking&) = delete;

    private:
        LearnersWindow& w_;
        bool was_;
    };
    bool IsAsking() const { return asking_; }

    // The window's state as the window system has it (`maximised`, read
    // from the X server where there is one), standing at `now` as the
    // window system has it and at `toolkit` as the toolkit records it.
    // A maximise is the learner's. Some window managers maximise in steps,
    // first moving the window's frame to the area's top or left edge, and
    // name the new state only after: a maximise that comes less than a
    // second after such a move took the move for the learner's undoes the
    // move. A restore is under way while the window stands (by either
    // reading) where it last stood maximised; once it stands elsewhere the
    // restore has finished, and until the window stands as the program
    // then asks, what the window manager still sends of its restore (a
    // frame put back, a place on the way) is its own, not the learner's.
    State Follow(bool maximised, const QRect& now, const QRect& toolkit);
    // The toolkit names the window's state anew, in the order of the window
    // system's events (the program's own maximise, or the window manager's
    // state as the toolkit read it): a maximise it names counts for Follow
    // until the X server shows the window maximised, which it may not yet
    // when the window is judged (a window manager maximising in steps, a
    // program behind the X server); a restore it names ends it. Once the X
    // server has shown the maximise, only the X server's state counts (a
    // window manager that takes the state away whole leaves the toolkit's
    // record maximised).
    void ToolkitNamed(bool maximised) { toolkitMaximise_ = maximised; }
    // Whether a restore is under way: the window not yet standing as the
    // program asked after it.
    bool Restoring() const { return restoring_; }

    // The screen changed (its size, its work area, another screen in its
    // place): for two seconds the window manager's own moves and fits of
    // the window are its own, not the learner's (IceWM throws every window
    // to the new area's corner), and the program asks for its last ask
    // again.
    void ScreenChanged() { screenChangedAt_ = clock_(); }

    // The window, not maximised, stands at `now` once the window system
    // has finished with it, on the work area `area` with the window
    // manager's `frame`. Where the learner moved it (a window of the size
    // it last stood at, somewhere else) the record keeps its size at the
    // new place; where the learner resized it the record takes it, less
    // help's pane of `pane` at its foot, no smaller than `least`.
    Standing Stands(const QRect& now, const QRect& area, const QMargins& frame, int pane, const QSize& least);

    // The learner chose the window's size (a size the options page or the
    // overview offers): the record's window takes it where the learner's
    // window stands; the program then asks for it (help's pane added
    // below it while help is open), or the restore that follows a
    // maximise gives it back.
    void Choose(const QSize& size) { normal_.setSize(size); }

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

    // The clock the record reads, in milliseconds (tests set their own).
    void SetClock(std::function<qint64()> clock) { clock_ = std::move(clock); }

private:
    bool AnAsk(const QRect& now, const QRect& area, const QMargins& frame, qsizetype from, qsizetype to) const;
    void Maximise();

    QRect normal_;
    bool maximised_ = false;
    // What the program asked since the learner's last change, newest last.
    QList<QRect> asked_;
    // The window as it last stood by the program's ask or the learner's
    // doing: a window of its size elsewhere has only been moved.
    QRect standing_;
    int askedAgain_ = 0;
    bool restoring_ = false;
    bool asking_ = false;
    // Where the window last stood maximised, until it stands elsewhere.
    QRect maximisedAt_;
    std::optional<qint64> screenChangedAt_;
    bool toolkitMaximise_ = false;
    std::function<qint64()> clock_;
    // The record and the standing before the learner's last change, and
    // when it came, where that was a move that put the frame flush with
    // the area's top or left edge.
    struct Before {
        QRect normal;
        QRect standing;
        qint64 at = 0;
    };
    std::optional<Before> beforeFlushMove_;
};
