// The record of the learner's window: only the learner's moves, resizes,
// maximises and restores change it; what the program asks of the window
// (help's pane, a screen's fit, the window given back after a restore) and
// a window manager's answers to those asks, late, out of order, fitted to
// the work area or its own after a change of the screen, never do. Each
// case is a sequence of what the program asks, the window's state and where
// the window then stands, as the window managers tried answer, on a clock
// the case moves on.

#include "ui/shell/LearnersWindow.h"
#include "ui/shell/WindowFit.h"

#include <QtTest>

#include <vector>

namespace {

using Standing = LearnersWindow::Standing;
using State = LearnersWindow::State;

// Where a window manager puts a maximised window on the large screen.
const QRect kMaximised(0, 24, 1920, 1056);

struct Step {
    enum Kind { Ask,
                Stands,
                Follow,
                Wait,
                ScreenChanged,
                ToolkitNamed,
                Area } kind;
    QRect g;                             // the ask, the window standing, or the work area
    int pane = 0;                        // help's pane at the window's foot as it stands; ms for Wait
    Standing expected = Standing::Asked; // for Stands
    bool maximised = false;              // for Follow
    State state = State::Normal;         // for Follow
};

Step ask(const QRect& g) { return {Step::Ask, g}; }
Step stands(const QRect& g, Standing s, int pane = 0) { return {Step::Stands, g, pane, s}; }
// The window manager has the window maximised, at `g`.
Step maximise(const QRect& g = kMaximised) { return {Step::Follow, g, 0, Standing::Asked, true, State::Maximised}; }
// The state gone, the window at `g`: a restore finished, or (at the
// maximised place) still under way.
Step restore(const QRect& g = QRect(1, 1, 1, 1)) { return {Step::Follow, g, 0, Standing::Asked, false, State::Restored}; }
Step stillRestoring(const QRect& g = kMaximised)
{
    return {Step::Follow, g, 0, Standing::Asked, false, State::Restoring};
}
// The X server not (yet) showing the window maximised, the window at `g`,
// while the toolkit has named a maximise.
Step notYetOnTheServer(const QRect& g)
{
    return {Step::Follow, g, 0, Standing::Asked, false, State::Maximised};
}
Step toolkitNamed(bool maximised) { return {Step::ToolkitNamed, {}, 0, Standing::Asked, maximised}; }
Step wait(int ms) { return {Step::Wait, {}, ms}; }
Step screenChanged() { return {Step::ScreenChanged, {}}; }
Step area(const QRect& g) { return {Step::Area, g}; }

struct Case {
    const char* name;
    QRect start;
    std::vector<Step> steps;
    QRect learners; // the record at the end
};

const QRect kLarge(0, 0, 1920, 1080);
const QRect kWindow(100, 100, 1000, 678);
const QRect kWithPane(100, 100, 1000, 878);
const QSize kLeast(800, 578);

QString Text(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height());
}

const char* Name(Standing s)
{
    switch (s) {
    case Standing::Asked: return "asked";
    case Standing::Late: return "late";
    case Standing::Learners: return "the learner's";
    }
    return "?";
}

// The window asked for on a work area as the screen-change handling asks:
// the learner's window fitted to it.
QRect Fitted(const QRect& g, const QRect& a) { return WindowFit::ClampToScreen(g, a); }

std::vector<Case> Cases()
{
    const QRect laptop(0, 0, 1366, 768);
    const QRect netbook(0, 0, 1024, 600);
    const QRect smallest(0, 0, 800, 578);
    const QRect tiny(0, 0, 800, 400);
    return {
        // Help open, maximised, help closed, restored: the window manager
        // gives back help's window after the program asked for the
        // learner's (openbox), or before it (IceWM, fluxbox).
        {"help, maximise, close, restore: help's window late",
         kWindow,
         {ask(kWithPane), stands(kWithPane, Standing::Asked, 200), maximise(), restore(), ask(kWindow),
          stands(kWithPane, Standing::Late), stands(kWindow, Standing::Asked)},
         kWindow},
        {"help, maximise, close, restore: help's window first",
         kWindow,
         {ask(kWithPane), stands(kWithPane, Standing::Asked, 200), maximise(), restore(),
          stands(kWithPane, Standing::Asked), ask(kWindow), stands(kWindow, Standing::Asked)},
         kWindow},
        // Help pressed again while maximised, or a screen change while
        // maximised: nothing is asked of a maximised window, and the
        // record keeps the learner's window.
        {"help, maximise, screen changes, close, restore",
         kWindow,
         {ask(kWithPane), stands(kWithPane, Standing::Asked, 200), maximise(), area(laptop), area(kLarge), restore(),
          ask(kWindow), stands(kWithPane, Standing::Late), stands(kWindow, Standing::Asked)},
         kWindow},
        // Help closed, the screen shrunk in steps and grown back; the
        // window manager answers an ask after the next one was made, and
        // fits the window as it stood to a new area on its own.
        {"screen shrunk in steps and grown back, answers late",
         kWindow,
         {area(laptop), ask(Fitted(kWindow, laptop)), area(netbook), ask(Fitted(kWindow, netbook)), area(smallest),
          ask(Fitted(kWindow, smallest)), stands(Fitted(kWindow, netbook), Standing::Late),
          stands(Fitted(kWindow, smallest), Standing::Asked), area(tiny), ask(Fitted(kWindow, tiny)),
          stands(Fitted(kWindow, tiny), Standing::Asked), area(smallest), ask(Fitted(kWindow, smallest)),
          stands(Fitted(kWindow, tiny), Standing::Late), area(kLarge), ask(kWindow),
          stands(Fitted(kWindow, smallest), Standing::Late), stands(kWindow, Standing::Asked)},
         kWindow},
        // A window manager that keeps the window as it stood on the new
        // area on its own, right after the screen changed, is no learner.
        {"the window manager keeps the old window on a grown area on its own",
         kWindow,
         {area(netbook), ask(Fitted(kWindow, netbook)), stands(Fitted(kWindow, netbook), Standing::Asked),
          screenChanged(), area(laptop), ask(Fitted(kWindow, laptop)),
          stands(Fitted(kWindow, netbook), Standing::Late), stands(Fitted(kWindow, laptop), Standing::Asked)},
         kWindow},
        // The learner's own changes with help's pane open: a move keeps
        // the learner's size at the new place, a resize is the window less
        // the pane, no shorter than the window can be.
        {"moved with help open",
         kWindow,
         {ask(kWithPane), stands(kWithPane, Standing::Asked, 200),
          stands(QRect(150, 60, 1000, 878), Standing::Learners, 200)},
         QRect(150, 60, 1000, 678)},
        {"resized with help open",
         kWindow,
         {ask(kWithPane), stands(QRect(100, 100, 1200, 900), Standing::Learners, 200)},
         QRect(100, 100, 1200, 700)},
        {"resized shorter than the window can be with help open",
         kWindow,
         {ask(kWithPane), stands(QRect(100, 100, 1000, 650), Standing::Learners, 200)},
         QRect(100, 100, 1000, 578)},
        {"resized, then moved, with help open",
         kWindow,
         {ask(kWithPane), stands(QRect(100, 100, 1200, 900), Standing::Learners, 200),
          stands(QRect(10, 20, 1200, 900), Standing::Learners, 200)},
         QRect(10, 20, 1200, 700)},
        // On a screen that cut the window, a move is only a move: the
        // learner's size comes back on a larger screen.
        {"moved on a screen that cut the window",
         kWindow,
         {area(netbook), ask(Fitted(kWindow, netbook)), stands(Fitted(kWindow, netbook), Standing::Asked),
          stands(QRect(0, 22, 1000, 578), Standing::Learners)},
         QRect(0, 22, 1000, 678)},
        // The learner's maximise and restore with help closed: the window
        // manager gives back the window as it stood, which the program
        // asks for again where it lands after its own ask.
        {"maximised and restored by the learner",
         kWindow,
         {stands(QRect(200, 150, 900, 700), Standing::Learners), wait(5000), maximise(), restore(),
          ask(QRect(200, 150, 900, 700)), stands(QRect(200, 150, 900, 700), Standing::Asked)},
         QRect(200, 150, 900, 700)},
        // The window manager gives back the window as it stood before the
        // maximise (the learner's) after the program asked, with help
        // opened meanwhile, for help's window: a late answer, not a resize.
        {"restored with help open, the window manager's own restore late",
         kWindow,
         {stands(QRect(200, 150, 900, 700), Standing::Learners), wait(5000), maximise(), restore(),
          ask(QRect(200, 150, 900, 900)), stands(QRect(200, 150, 900, 900), Standing::Asked, 200),
          stands(QRect(200, 150, 900, 700), Standing::Late, 200)},
         QRect(200, 150, 900, 700)},
        // The window manager takes the state away before it gives the
        // size back: the window at its maximised place is no restored
        // window of the learner's, however often the state is read.
        {"the state gone before the size",
         kWindow,
         {ask(kWindow), stands(kWindow, Standing::Asked), maximise(), maximise(QRect(0, 0, 1920, 1080)),
          stillRestoring(QRect(0, 0, 1920, 1080)), stillRestoring(QRect(0, 0, 1920, 1080)), restore(kWindow),
          ask(kWindow), stands(kWindow, Standing::Asked)},
         kWindow},
        // A window asked to stand at the area's corner is kept on it by a
        // frame the program may not know of: the window manager's, not
        // the learner's; a move of a few pixels within the area is the
        // learner's.
        {"kept on the area by the window manager's frame",
         kWindow,
         {area(smallest), ask(QRect(0, 0, 800, 578)), stands(QRect(2, 2, 800, 578), Standing::Asked),
          area(kLarge), ask(kWindow), stands(QRect(5, 0, 800, 578), Standing::Late),
          stands(kWindow, Standing::Asked)},
         kWindow},
        {"mapped a pixel above the ask, put right later",
         kWindow,
         {ask(kWindow), stands(QRect(100, 99, 1000, 678), Standing::Asked), stands(kWindow, Standing::Asked)},
         kWindow},
        {"nudged by the learner",
         kWindow,
         {ask(kWindow), stands(QRect(103, 98, 1000, 678), Standing::Learners)},
         QRect(103, 98, 1000, 678)},
        // A restore still under way after the program asked for the
        // learner's window: the window manager puts back its frame, and the
        // window passes through a place on the way (fluxbox).
        {"a restore that passes through another place",
         kWindow,
         {ask(kWindow), maximise(), restore(), ask(kWindow), stands(QRect(100, 60, 1000, 678), Standing::Late),
          stands(kWindow, Standing::Asked), stands(QRect(100, 60, 1000, 678), Standing::Learners)},
         QRect(100, 60, 1000, 678)},
        // The program's own maximise, or one the toolkit read before the
        // window is judged: a step of it (fluxbox maximises across first)
        // comes before the X server has the state, and is no resize of the
        // learner's. The X server's restore counts, though the toolkit's
        // record stays maximised (fluxbox's title bar takes the state away
        // whole).
        {"a maximise the toolkit names before the X server has it",
         kWindow,
         {ask(kWindow), stands(kWindow, Standing::Asked), wait(5000), toolkitNamed(true),
          notYetOnTheServer(QRect(1, 100, 1918, 678)), maximise(), restore(kWindow), ask(kWindow),
          stands(kWindow, Standing::Asked), wait(5000), stands(QRect(300, 200, 1000, 678), Standing::Learners)},
         QRect(300, 200, 1000, 678)},
        // A window manager that maximises in steps moves the frame to the
        // area's top before it names the state (fluxbox): that move was the
        // maximise's. One the learner made long before, or away from the
        // area's edges, stays the learner's.
        {"a maximise that first moves the frame to the area's top",
         kWindow,
         {ask(kWindow), stands(kWindow, Standing::Asked), stands(QRect(100, 0, 1000, 678), Standing::Learners),
          wait(300), maximise(), restore(), ask(kWindow), stands(kWindow, Standing::Asked)},
         kWindow},
        {"a maximise that first moves the frame to the area's left edge",
         kWindow,
         {ask(kWindow), stands(kWindow, Standing::Asked), stands(QRect(0, 100, 1000, 678), Standing::Learners),
          wait(900), maximise(), restore(), ask(kWindow), stands(kWindow, Standing::Asked)},
         kWindow},
        {"moved to the area's top by the learner, maximised later",
         kWindow,
         {ask(kWindow), stands(kWindow, Standing::Asked), stands(QRect(100, 0, 1000, 678), Standing::Learners),
          wait(1500), maximise(), restore(), ask(QRect(100, 0, 1000, 678)),
          stands(QRect(100, 0, 1000, 678), Standing::Asked)},
         QRect(100, 0, 1000, 678)},
        {"moved within the area right before a maximise",
         kWindow,
         {ask(kWindow), stands(kWindow, Standing::Asked), stands(QRect(300, 200, 1000, 678), Standing::Learners),
          wait(300), maximise(), restore(), ask(QRect(300, 200, 1000, 678)),
          stands(QRect(300, 200, 1000, 678), Standing::Asked)},
         QRect(300, 200, 1000, 678)},
        // Moved past the area's foot (a taskbar below), with help open: the
        // learner's place, which nothing asks to undo.
        {"moved past the area's foot with help open",
         QRect(45, 24, 1100, 578),
         {area(QRect(0, 0, 1366, 742)), ask(QRect(45, 24, 1100, 702)),
          stands(QRect(45, 24, 1100, 702), Standing::Asked, 124),
          stands(QRect(45, 254, 1100, 702), Standing::Learners, 124)},
         QRect(45, 254, 1100, 578)},
        // A change of the screen: the window manager throws the window to
        // the new area's corner on its own (IceWM), after the program asked
        // for the learner's window there; that is no move of the learner's,
        // and a move two seconds on is.
        {"thrown to the corner by a screen change",
         QRect(100, 100, 1050, 578),
         {ask(QRect(100, 100, 1050, 578)), stands(QRect(100, 100, 1050, 578), Standing::Asked), wait(5000),
          screenChanged(), area(laptop), ask(QRect(100, 100, 1050, 578)), wait(500),
          stands(QRect(5, 24, 1050, 578), Standing::Late), stands(QRect(100, 100, 1050, 578), Standing::Asked),
          wait(2500), stands(QRect(200, 120, 1050, 578), Standing::Learners)},
         QRect(200, 120, 1050, 578)},
        // What the learner does after a late answer is the learner's.
        {"a resize after a late answer",
         kWindow,
         {ask(kWithPane), ask(QRect(100, 100, 1000, 858)), stands(kWithPane, Standing::Late, 180),
          stands(QRect(100, 100, 1100, 880), Standing::Learners, 180)},
         QRect(100, 100, 1100, 700)},
    };
}

} // namespace

class LearnersWindowTest : public QObject {
    Q_OBJECT
private slots:
    void onlyTheLearnerChangesTheRecord()
    {
        for (const Case& c : Cases()) {
            LearnersWindow w;
            qint64 clock = 100000;
            w.SetClock([&clock] { return clock; });
            w.Start(c.start);
            QRect workArea = kLarge;
            int n = 0;
            for (const Step& s : c.steps) {
                ++n;
                switch (s.kind) {
                case Step::Ask: w.Asked(s.g); break;
                case Step::Area: workArea = s.g; break;
                case Step::Wait: clock += s.pane; break;
                case Step::ScreenChanged: w.ScreenChanged(); break;
                case Step::ToolkitNamed: w.ToolkitNamed(s.maximised); break;
                case Step::Follow: {
                    const State got = w.Follow(s.maximised, s.g, s.g);
                    QVERIFY2(got == s.state, qPrintable(QStringLiteral("%1, step %2: state %3, not %4").arg(QLatin1String(c.name)).arg(n).arg(int(got)).arg(int(s.state))));
                    break;
                }
                case Step::Stands: {
                    const Standing got = w.Stands(s.g, workArea, {}, s.pane, kLeast);
                    QVERIFY2(got == s.expected, qPrintable(QStringLiteral("%1, step %2 (%3): %4, not %5").arg(QLatin1String(c.name)).arg(n).arg(Text(s.g)).arg(QLatin1String(Name(got))).arg(QLatin1String(Name(s.expected)))));
                    break;
                }
                }
            }
            QVERIFY2(w.Normal() == c.learners, qPrintable(QStringLiteral("%1: %2, not %3").arg(QLatin1String(c.name)).arg(Text(w.Normal())).arg(Text(c.learners))));
            QVERIFY2(!w.Maximised(), c.name);
        }
    }

    // A window manager that keeps answering an old ask is asked again twice
    // for the window the program wants, not for ever; a new ask starts
    // the count anew.
    void aLateAnswerIsMetTwicePerAsk()
    {
        LearnersWindow w;
        w.Start(kWindow);
        w.Asked(kWithPane);
        w.Asked(kWindow);
        QVERIFY(w.Stands(kWithPane, kLarge, {}, 0, kLeast) == Standing::Late);
        QVERIFY(w.AskAgain());
        QVERIFY(w.AskAgain());
        QVERIFY(!w.AskAgain());
        QCOMPARE(w.LastAsked(), kWindow);
        w.Asked(QRect(0, 0, 900, 700));
        QVERIFY(w.AskAgain());
    }
};

QTEST_GUILESS_MAIN(LearnersWindowTest)
#include "learnerswindow_test.moc"
