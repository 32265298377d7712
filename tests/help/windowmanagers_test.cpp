// A seeded model of window managers drives the real main window offscreen,
// standing in for the window system (WindowSystemStandIn): it answers what
// the program asks late, in steps or at once, with the window's events
// merged or apart; it maximises and restores naming the state before or
// after the size, restores in place or where a drag of the title bar puts
// the window, and throws the window to the area's corner after a change of
// the screen. Among its answers the learner drags and resizes the window,
// opens and closes help, chooses sizes and changes the screen. After each
// act, once the window manager has answered and the settings have been
// taken as a save takes them, the settings hold the learner's window, and
// with help closed on the learner's own screen the window stands as the
// learner last made it.

#include "HelpFixture.h"
#include "ui/pages/options/PageControls.h"
#include "ui/shell/LearnersWindow.h"
#include "ui/shell/WindowOnScreen.h"

#include <QWindowStateChangeEvent>

#include <deque>
#include <functional>
#include <random>

namespace {

const QRect kHome(0, 0, 1920, 1080);
const QRect kLaptop(0, 0, 1366, 768);
const QRect kNetbook(0, 0, 1024, 600);

QString Text(const QRect& r) { return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

class ModelWindowManager : public WindowSystemStandIn {
public:
    ModelWindowManager(WndMain* w, std::mt19937& rng) : w_(w), rng_(rng), server_(w->geometry())
    {
        SetStandIn(w, this);
    }
    ~ModelWindowManager() override { SetStandIn(w_, nullptr); }

    bool Maximised() const override { return maximised_; }
    QRect Stands() const override { return server_; }
    // The program's ask, answered when its turn comes: at once or the move
    // before the size.
    void Put(const QRect& g) override
    {
        if (Draw(2) == 0) {
            Later([this, g] { Show(QRect(g.topLeft(), server_.size())); });
        }
        Later([this, g] { Show(g); });
    }

    // The learner's acts through the window manager, after what it has to
    // do already; `done` runs once the act has been made.
    // Within the area: where a learner leaves a window past an edge, the
    // next change of the screen fits it (tested on the X server).
    void Drag(QPoint by, std::function<void(const QRect&)> done)
    {
        Later([this, by, done] {
            if (maximised_ || !OnTheArea(server_.translated(by))) return;
            Show(server_.translated(by));
            done(server_);
        });
    }
    void Resize(QSize to, std::function<void(const QRect&)> done)
    {
        Later([this, to, done] {
            if (maximised_ || !OnTheArea(QRect(server_.topLeft(), to))) return;
            Show(QRect(server_.topLeft(), to));
            done(server_);
        });
    }
    void Maximise(const QRect& area)
    {
        Later([this, area] {
            if (maximised_) return;
            before_ = server_;
            const bool stateFirst = Draw(2) == 0;
            if (stateFirst) Name(true);
            Show(area);
            if (!stateFirst) Name(true);
        });
    }
    // Restored as it stood, or by a drag of the title bar that puts it
    // `by` away.
    void Restore(QPoint by, std::function<void(const QRect&)> done)
    {
        Later([this, by, done] {
            if (!maximised_) return;
            const bool stateFirst = Draw(2) == 0;
            if (stateFirst) Name(false);
            const bool moved = !by.isNull() && OnTheArea(before_.translated(by));
            Show(moved ? before_.translated(by) : before_);
            if (!stateFirst) Name(false);
            if (moved) done(server_);
        });
    }
    // Moves every window to the area's corner on a change of the screen.
    void ThrowToTheCorner(const QRect& area, std::function<void(const QRect&)> done)
    {
        Later([this, area, done] {
            if (maximised_) return;
            // Its frame in the corner: without one, the margin the
            // program keeps above a window stands for its title bar.
            const QRect was = server_;
            Show(QRect(area.topLeft() + QPoint(0, WindowFit::ScreenMargin), server_.size()));
            // Where the program's fit had put it already, it has not moved.
            if (!LearnersWindow::AsLeft(server_, was)) done(server_);
        });
    }

    // A maximised window given the new area of a changed screen.
    void FollowTheArea(const QRect& area)
    {
        area_ = area;
        Later([this, area] {
            if (maximised_) Show(area);
        });
    }

    // Some of what it has to do, or all.
    void Answer(bool all)
    {
        int n = all ? int(jobs_.size()) : Draw(int(jobs_.size()) + 1);
        while (n-- > 0 && !jobs_.empty()) {
            auto job = std::move(jobs_.front());
            jobs_.pop_front();
            job();
            // The window's events merged with the next step's, or apart.
            if (Draw(2) == 0) QCoreApplication::processEvents();
        }
    }
    bool Idle() const { return jobs_.empty(); }

private:
    bool OnTheArea(const QRect& g) const { return WindowFit::ClampToScreen(g, area_) == g; }
    int Draw(int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(rng_)); }
    void Later(std::function<void()> job) { jobs_.push_back(std::move(job)); }
    void Show(QRect g)
    {
        g.setSize(g.size().expandedTo(w_->minimumSize()));
        server_ = g;
        w_->setGeometry(g);
    }
    void Name(bool maximised)
    {
        maximised_ = maximised;
        QWindowStateChangeEvent e(maximised ? Qt::WindowNoState : Qt::WindowMaximized);
        QCoreApplication::sendEvent(w_, &e);
    }

    WndMain* w_;
    std::mt19937& rng_;
    QRect server_;
    QRect before_;
    QRect area_ = kHome;
    bool maximised_ = false;
    std::deque<std::function<void()>> jobs_;
};

} // namespace

class WindowManagersTest : public QObject {
    Q_OBJECT
    HelpFixture f;

private slots:
    void cleanup() { f.tearDown(); }

    void theLearnersWindowThroughEverySequence()
    {
        const int sequences = qEnvironmentVariableIntValue("QUOREL_WINDOW_SEQUENCES") > 0
            ? qEnvironmentVariableIntValue("QUOREL_WINDOW_SEQUENCES")
            : 60;
        const std::uint32_t seed = HelpFixture::Seed();
        std::mt19937 rng(seed);
        const auto draw = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
        int steps = 0;
        for (int sequence = 0; sequence < sequences; ++sequence) {
            QRect learners(draw(2, 300), draw(22, 150), 1000, 678);
            WndMain* w = f.start(kHome, learners.left(), learners.top(), learners.width(), learners.height());
            QVERIFY(w);
            QCOMPARE(w->geometry(), learners);
            ModelWindowManager wm(w, rng);
            QRect area = kHome;
            bool maximised = false;
            bool helpOpen = false;
            QStringList acts;
            // A size chosen is fitted to the area until the window has
            // stood somewhere as the learner or the window manager put it.
            bool chosen = false;
            const auto learnersAct = [&](const QRect& g) {
                learners.moveTopLeft(g.topLeft());
                chosen = false;
            };
            for (int step = 0; step < 14; ++step, ++steps) {
                // Some of the answers still to come as the learner acts.
                wm.Answer(false);
                const int act = draw(0, 9);
                if (act == 0) {
                    acts << QStringLiteral("help");
                    f.pressHelp();
                    helpOpen = true;
                } else if (act == 1 && helpOpen) {
                    acts << QStringLiteral("close");
                    HelpFixture::ClickButton(HelpFixture::Shown()->bnClose);
                    helpOpen = false;
                } else if (act == 2) {
                    // Far enough to be a move (a window manager's reckoning
                    // of its frame may put a window a pixel or two off).
                    QPoint by(draw(-80, 80), draw(-20, 20));
                    if (std::abs(by.x()) <= 2 && std::abs(by.y()) <= 2) by.setX(10);
                    acts << QStringLiteral("drag %1,%2").arg(by.x()).arg(by.y());
                    wm.Drag(by, learnersAct);
                } else if (act == 3) {
                    const QSize to(draw(820, 1150), draw(600, 850));
                    acts << QStringLiteral("resize %1x%2").arg(to.width()).arg(to.height());
                    wm.Resize(to, [&](const QRect& g) {
                        learners = g;
                        chosen = false;
                    });
                } else if (act == 4 && !maximised) {
                    acts << QStringLiteral("maximise");
                    wm.Maximise(area);
                    maximised = true;
                } else if (act == 5 && maximised) {
                    QPoint by = draw(0, 1) ? QPoint() : QPoint(draw(-40, 40), draw(0, 30));
                    if (std::abs(by.x()) <= 2 && std::abs(by.y()) <= 2) by = QPoint();
                    acts << QStringLiteral("restore %1,%2").arg(by.x()).arg(by.y());
                    wm.Restore(by, learnersAct);
                    maximised = false;
                } else if (act == 6) {
                    const int preset = draw(0, 2);
                    acts << QStringLiteral("size %1").arg(preset);
                    learners.setSize(QSize(WindowFit::PresetWidth(preset), WindowFit::PresetHeight(preset)));
                    chosen = true;
                    PageControls::ApplySizePreset(*w, preset);
                } else if (act == 7 || act == 8) {
                    const QRect to = area != kHome ? kHome : draw(0, 1) ? kLaptop : kNetbook;
                    acts << QStringLiteral("screen %1").arg(Text(to));
                    area = to;
                    f.changeArea(to);
                    wm.FollowTheArea(to);
                    if (draw(0, 2) == 0) {
                        acts << QStringLiteral("thrown to the corner");
                        wm.ThrowToTheCorner(to, learnersAct);
                    }
                } else {
                    continue;
                }
                // Every answer in, the settings taken as a save takes them.
                while (!wm.Idle()) {
                    wm.Answer(true);
                    HelpFixture::Settle();
                }
                const QRect kept = w->LearnersNow();
                const QString said = QStringLiteral("seed %1, sequence %2: %3: ").arg(seed).arg(sequence).arg(acts.join(QStringLiteral(", ")));
                QVERIFY2(kept == learners,
                         qPrintable(said + QStringLiteral("the settings keep %1, not %2").arg(Text(kept), Text(learners))));
                if (!maximised && !helpOpen && area == kHome && !w->learners.Waiting()) {
                    const QRect expected = chosen ? WindowFit::ClampToScreen(learners, area) : learners;
                    QVERIFY2(wm.Stands() == expected,
                             qPrintable(said + QStringLiteral("the window stands at %1, not %2").arg(Text(wm.Stands()), Text(expected))));
                }
            }
        }
        std::fprintf(stderr, "%d sequences, %d steps checked\n", sequences, steps);
    }
};

HELP_TEST_MAIN(WindowManagersTest)
#include "windowmanagers_test.moc"
