// The record of the learner's window: the program's last change stands
// while the window stands at the size it left (or still as it found it,
// the answer not yet in), and is taken back from the learner's window the
// settings keep; any other window is the learner's and ends the change. A
// change that waits for a restore is made only where the window comes back
// as it stood. Each case is a sequence of what the program asks and where
// the window then stands.

#include "ui/shell/LearnersWindow.h"

#include <QtTest>

#include <optional>
#include <vector>

namespace {

const QRect kArea(0, 0, 1920, 1080);
const QRect kLearners(100, 100, 1000, 678);
const QRect kHelps(100, 100, 1000, 878);
const QRect kMaximised(0, 0, 1920, 1080);

struct Step {
    enum Kind { Made, Take, Area, Choose, Wait, Restored } kind;
    QRect a;         // the window standing (Take, Restored, Wait), the ask (Made), the area
    QRect b;         // Made: the learner's window; Take: the learner's window expected
    QRect expected;  // Restored: the learner's window to place (null: none)
    bool stands = false; // Take: whether the change still stood
};

Step made(const QRect& learners, const QRect& now, const QRect& g) { return {Step::Made, g, learners, now}; }
Step take(const QRect& now, const QRect& learners, bool stands) { return {Step::Take, now, learners, {}, stands}; }
Step area(const QRect& a) { return {Step::Area, a, {}, {}}; }
Step choose(const QSize& s) { return {Step::Choose, QRect(QPoint(), s), {}, {}}; }
Step waitFor(const QRect& maximised) { return {Step::Wait, maximised, {}, {}}; }
Step restored(const QRect& now, const QRect& place) { return {Step::Restored, now, {}, place}; }

struct Case {
    const char* name;
    QRect saved;
    std::vector<Step> steps;
    bool waiting; // at the end
    bool home;    // whether the learner's window stands where the learner left it on kArea
};

QString Text(const QRect& r) { return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

} // namespace

class LearnersWindowTest : public QObject {
    Q_OBJECT
private slots:
    void eachSequenceLeavesTheLearnersWindow()
    {
        const QRect moved(150, 60, 1000, 878);
        const QRect resized(100, 100, 1200, 900);
        const QRect cut(0, 22, 1366, 724);
        const QRect big(40, 30, 1800, 1000);
        const QRect smallArea(0, 0, 1366, 768);
        const Case cases[] = {
            {"help's window: the learner's is the one before it", kLearners,
             {area(kArea), made(kLearners, kLearners, kHelps), take(kHelps, kLearners, true)}, false, false},
            {"help's ask not yet answered: still the learner's", kLearners,
             {area(kArea), made(kLearners, kLearners, kHelps), take(kLearners, kLearners, true),
              take(kHelps, kLearners, true)}, false, false},
            {"help's window moved: the learner's size where it stands", kLearners,
             {area(kArea), made(kLearners, kLearners, kHelps), take(moved, QRect(150, 60, 1000, 678), true)}, false,
             true},
            {"help's window resized: the learner's, pane and all, for good", kLearners,
             {area(kArea), made(kLearners, kLearners, kHelps), take(resized, resized, false),
              take(kHelps, kHelps, false)}, false, true},
            {"help closed: the window given back has nothing left to undo", kLearners,
             {area(kArea), made(kLearners, kLearners, kHelps), take(kHelps, kLearners, true),
              made(kLearners, kHelps, kLearners), take(kHelps, kLearners, true), take(kLearners, kLearners, true),
              take(QRect(300, 200, 1000, 878), QRect(300, 200, 1000, 878), false)}, false, true},
            {"a fit's cut: the learner's size kept", big,
             {area(smallArea), made(big, big, cut), take(cut, big, true), take(cut.translated(10, 0), QRect(10, 22, 1800, 1000), true)},
             false, false},
            {"the learner's own window on its area", kLearners, {area(kArea), take(kLearners, kLearners, false)}, false, true},
            {"a size chosen is fitted until it has stood", kLearners,
             {area(kArea), take(kLearners, kLearners, false), choose(QSize(900, 628))}, false, false},
            {"a restore as it stood: the change made", kLearners,
             {area(kArea), take(kLearners, kLearners, false), waitFor(kMaximised), restored(kLearners, kLearners)},
             false, true},
            {"the state gone before the size: still waiting", kLearners,
             {area(kArea), take(kLearners, kLearners, false), waitFor(kMaximised), restored(kMaximised, QRect())},
             true, true},
            {"a restore elsewhere: not at all", kLearners,
             {area(kArea), take(kLearners, kLearners, false), waitFor(kMaximised),
              restored(QRect(0, 0, 1000, 600), QRect()), restored(kLearners, QRect())}, false, true},
            {"a restore moved, as it stood: made", kLearners,
             {area(kArea), made(kLearners, kLearners, kHelps), take(kHelps, kLearners, true), waitFor(kMaximised),
              restored(moved, QRect(150, 60, 1000, 678))}, false, false},
        };
        for (const Case& c : cases) {
            LearnersWindow w;
            w.Start(c.saved);
            for (const Step& s : c.steps) {
                switch (s.kind) {
                case Step::Area: w.AreaIs(s.a); break;
                case Step::Made: w.Made(s.b, s.expected, s.a); break;
                case Step::Take: {
                    const bool stood = w.Stands(s.a);
                    QVERIFY2(stood == s.stands, qPrintable(QStringLiteral("%1: at %2").arg(QLatin1String(c.name)).arg(Text(s.a))));
                    QCOMPARE(w.Of(s.a), s.b);
                    const QRect got = w.Take(s.a);
                    QVERIFY2(got == s.b, qPrintable(QStringLiteral("%1: %2, not %3").arg(QLatin1String(c.name)).arg(Text(got)).arg(Text(s.b))));
                    QCOMPARE(w.Kept(), s.b);
                    break;
                }
                case Step::Choose: w.Choose(s.a.size()); break;
                case Step::Wait: w.Wait(s.a); break;
                case Step::Restored: {
                    const std::optional<QRect> place = w.Restored(s.a);
                    QVERIFY2(place.value_or(QRect()) == s.expected, qPrintable(QLatin1String(c.name)));
                    break;
                }
                }
            }
            QVERIFY2(w.Waiting() == c.waiting, c.name);
            QVERIFY2(w.Home(kArea) == c.home, c.name);
        }
    }
};

QTEST_APPLESS_MAIN(LearnersWindowTest)
#include "learnerswindow_test.moc"
