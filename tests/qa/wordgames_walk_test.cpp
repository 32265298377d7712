// A learner's walk through the word games: every game started from the
// setup page and played to its end at two window sizes and the largest text,
// and a long seeded run of clicks, buttons and resizes on the word-game
// pages. No Qt warning, and the page in view stays laid out.

#include "QaWalk.h"

#include "../wordgames/WgPlay.h"

#include <QRandomGenerator>

class WordGamesWalkTest : public QObject {
    Q_OBJECT
    QaFixture f;

    static QWidget* CanvasOf(WndMain* w) { return w->ThisScreen == Screen::MatchWords ? w->wg2Canvas : w->wg1Canvas; }

    static void Press(WndMain* w, const QPoint& p)
    {
        QTest::mouseClick(CanvasOf(w), Qt::LeftButton, Qt::NoModifier, p);
        QaFixture::Settle();
    }

    static void StartGame(WndMain* w, int game)
    {
        QaFixture::ToSetup(w, 4);
        QCOMPARE(w->ThisScreen, Screen::WordGameSetup);
        if (!w->vt0cbTense(0)->Value()) QaFixture::Click(w->vt0cbTense(0));
        QaFixture::Click(w->vt0rbTest(game));
        QaFixture::Click(w->vt0bnStart);
    }

    // The page's own faults; the per-word Clue, Fill and Check buttons are
    // laid one pixel over each other by design, so their frames join.
    static QStringList Faults(WndMain* w)
    {
        QStringList faults;
        for (const QString& s : QaFixture::LayoutFaults(w)) {
            const bool joined = (s.startsWith("wg1bnClue") && s.contains("overlaps wg1bnFill")) || (s.startsWith("wg1bnFill") && s.contains("overlaps wg1bnCheck")) || (s.startsWith("wg1bnFill") && s.contains("overlaps wg1bnClue")) || (s.startsWith("wg1bnCheck") && s.contains("overlaps wg1bnFill"));
            if (!joined) faults << s;
        }
        return faults;
    }

    // The game shown played to its solved board by clicks.
    static bool PlayToTheEnd(WndMain* w)
    {
        auto press = [w](const QPoint& p) { Press(w, p); };
        switch (w->ThisScreen) {
        case Screen::ScrambledWords:
            for (int k = 0; k < 6; ++k)
                if (!WgPlay::SolveScrambledWord(w, k, press)) return false;
            for (int k = 0; k < 6; ++k)
                if (!ScrambledWords::Solved(Boards(), VerbTestData::Answer, k)) return false;
            return true;
        case Screen::MatchWords:
            return WgPlay::SolveMatch(w, press) && w->CheckIt[0];
        case Screen::CodeWords:
            WgPlay::SolveCode(w, press);
            return w->wg1bnDetails(5)->isVisible();
        default:
            return WgPlay::SolveSelect(w, press) && w->wg1bnDetails(0)->isVisible();
        }
    }

private slots:
    void init() { f.setUp(); }
    void cleanup() { QaWalk::Cleanup(f); }

    void everyGamePlayedToItsEnd()
    {
        WndMain* w = QaFixture::FirstRun({0, 1, 2, 3});
        QVERIFY(w);
        const char* names[] = {"scrambled", "match", "code", "select"};
        for (int game = 0; game < 4; ++game) {
            StartGame(w, game);
            QCOMPARE(w->ThisScreen, Screen::ScrambledWords + game);
            QVERIFY2(Faults(w).isEmpty(), qPrintable(Faults(w).join("; ")));
            QaFixture::GrabTwoSizes(w, QStringLiteral("wg-%1-start").arg(names[game]));
            QaFixture::ResizeTo(w, 800, 578);
            QVERIFY2(Faults(w).isEmpty(), qPrintable(Faults(w).join("; ")));
            QVERIFY(PlayToTheEnd(w));
            QVERIFY2(Faults(w).isEmpty(), qPrintable(Faults(w).join("; ")));
            QaFixture::Grab(w, QStringLiteral("wg-%1-solved-800").arg(names[game]));
            QaFixture::ResizeTo(w, 1000, 678);
        }
    }

    void theLargestTextOnEveryGame()
    {
        WndMain* w = QaFixture::FirstRun({0, 1, 2, 3});
        QVERIFY(w);
        QaFixture::ResizeTo(w, 1400, 1000);
        QCOMPARE(w->FontMax, 22);
        // As the options page sets it: the next resize fits the header bands.
        Preferences::MainFont = 22;
        QaFixture::ResizeTo(w, 1401, 1000);
        QVERIFY(w->HeadHeight > 20);
        const char* names[] = {"scrambled", "match", "code", "select"};
        for (int game = 0; game < 4; ++game) {
            StartGame(w, game);
            QCOMPARE(Preferences::MainFont, 22);
            // Half the game, so placed letters, colours and details show.
            if (game == 0) {
                QaFixture::Click(w->wg1bnFill(1));
                QaFixture::Click(w->wg1bnShowEng(3));
            } else {
                QaFixture::Click(game == 1 ? static_cast<QWidget*>(w->wg2bn(3)) : w->wg1bn(3));
            }
            QVERIFY2(Faults(w).isEmpty(), qPrintable(Faults(w).join("; ")));
            QaFixture::Grab(w, QStringLiteral("wg-%1-text22").arg(names[game]));
        }
    }

    void aLongRunOfRandomActs()
    {
        WndMain* w = QaFixture::FirstRun({0, 1, 2, 3});
        QVERIFY(w);
        QRandomGenerator rnd(20261217);
        const QSize sizes[] = {{800, 578}, {1000, 678}, {1400, 1000}, {900, 700}};
        StartGame(w, 0);
        for (int step = 0; step < 1500; ++step) {
            const int what = int(rnd.bounded(100));
            if (what < 2) {
                const QSize s = sizes[rnd.bounded(4)];
                QaFixture::ResizeTo(w, s.width(), s.height());
                continue;
            }
            if (what < 5 || w->ThisScreen < Screen::ScrambledWords || w->ThisScreen > Screen::SelectLetters) {
                StartGame(w, int(rnd.bounded(4)));
                continue;
            }
            QWidget* canvas = CanvasOf(w);
            if (what < 80) {
                // Mostly presses on the canvas, where the boards are.
                Press(w, QPoint(int(rnd.bounded(canvas->width())), int(rnd.bounded(canvas->height()))));
            } else {
                std::vector<QWidget*> live;
                QWidget* page = w->Pages->currentWidget();
                for (Control* c : w->AllControls()) {
                    auto* widget = dynamic_cast<QWidget*>(c);
                    if (widget && widget != canvas && widget->isVisible() && widget->isEnabled() && page->isAncestorOf(widget) && qobject_cast<QAbstractButton*>(widget))
                        live.push_back(widget);
                }
                if (!live.empty()) QaFixture::Click(live[rnd.bounded(int(live.size()))]);
            }
            if (step % 100 == 0) {
                const QStringList faults = Faults(w);
                QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("step %1 screen %2: %3").arg(step).arg(w->ThisScreen).arg(faults.join("; "))));
            }
        }
        QaFixture::Grab(w, QStringLiteral("wg-random-end"));
    }
};

QA_TEST_MAIN(WordGamesWalkTest)
#include "wordgames_walk_test.moc"
