// The crossword and word-search page as a learner meets it after a first
// run: every puzzle kind started, played to its end (a crossword typed full
// and checked, a word search found word by word), then random presses,
// drags, keys and buttons on the page, at two window sizes. Nothing may
// crash, print a Qt warning or lay a control outside the page.

#include "QaWalk.h"

#include "generate/xwords/XWords.h"

#include <random>

using namespace XWords;

class CrosswordWalkTest : public QObject {
    Q_OBJECT
    QaFixture f;

    // The page's faults, less the one pixel column that neighbouring
    // Letter / Word / All buttons share by design.
    static QStringList Faults(WndMain* w) { return QaWalk::FaultsBesides(w, QStringLiteral("cw1bn1")); }

    static void layoutSound(WndMain* w, const QString& where) { QaWalk::LayoutSound(Faults(w), where); }

    static WndMain* Puzzle(int kind)
    {
        WndMain* w = QaFixture::FirstRun({0});
        if (!w) return nullptr;
        QaFixture::Click(w->TopBtn(3));
        QaFixture::Click(w->vt0rbXWord(kind));
        for (int t : {0, 1, 2})
            if (!w->vt0cbTense(t)->Value()) QaFixture::Click(w->vt0cbTense(t));
        QaFixture::Click(w->vt0bnStart);
        return w;
    }

    static QPoint CellCentre(WndMain* w, int col, int row)
    {
        const int c = w->cw1Edges.colStart[1] - w->cw1Edges.colStart[0];
        return {w->cw1Edges.colStart[std::size_t(col)] + c / 2, int(w->cw1Edges.rowStart[std::size_t(row)]) + c / 2};
    }

    static void Drag(WndMain* w, QPoint from, QPoint to)
    {
        QWidget* c = w->cw1Canvas;
        QTest::mousePress(c, Qt::LeftButton, Qt::NoModifier, from);
        for (int k = 1; k <= 3; ++k) {
            const QPoint p = from + (to - from) * k / 3;
            QMouseEvent move(QEvent::MouseMove, p, c->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(c, &move);
        }
        QTest::mouseRelease(c, Qt::LeftButton, Qt::NoModifier, to);
        QaFixture::Settle();
    }

    // Random presses, drags (some far off the canvas), keys and buttons.
    static void Mischief(WndMain* w, unsigned seed)
    {
        std::mt19937 rnd(seed);
        QWidget* c = w->cw1Canvas;
        auto any = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rnd); };
        const QString keys = QStringLiteral("abcxyz'\"áéñü 7\t");
        for (int k = 0; k < 60; ++k) {
            const QPoint p(any(-20, c->width() + 20), any(-20, c->height() + 20));
            switch (any(0, 4)) {
            case 0:
                QTest::mouseClick(c, Qt::LeftButton, Qt::NoModifier, p);
                break;
            case 1:
                Drag(w, p, QPoint(any(-200, c->width() + 200), any(-200, c->height() + 200)));
                break;
            case 2: {
                // A typed character as a keyboard or input method gives it.
                QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, keys.mid(any(0, int(keys.size()) - 1), 1));
                QApplication::sendEvent(c, &key);
                break;
            }
            case 3:
                QTest::keyClick(c, any(0, 1) ? Qt::Key_Backspace : Qt::Key_Delete);
                break;
            default:
                if (w->WordSearch) QaFixture::Click(w->cw1bn(any(4, 5)));
                else QaFixture::Click(w->cw1bn1(any(0, 8)));
                break;
            }
            QaFixture::Settle();
        }
    }

private slots:
    void init() { f.setUp(); }
    void cleanup() { QaWalk::Cleanup(f); }

    void crosswordsTypedFullAndChecked_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("free format") << 0;
        QTest::newRow("standard") << 1;
    }
    void crosswordsTypedFullAndChecked()
    {
        QFETCH(int, kind);
        WndMain* w = Puzzle(kind);
        QVERIFY(w);
        QCOMPARE(w->ThisScreen, Screen::FreeCrossword + kind);
        const QString name = kind ? QStringLiteral("crossword-standard") : QStringLiteral("crossword-free");
        QaFixture::GrabTwoSizes(w, name);
        layoutSound(w, name);
        // Every letter typed where the selection stands, accents by their
        // marks, until the grid is full and checks itself.
        for (int k = 0; k < 2000 && !CheckModeOn; ++k) {
            const QString answer = LetterActual[w->SelectedCol][w->SelectedRow];
            QTest::keyClicks(w->cw1Canvas, QaFixture::Keys(answer));
        }
        QaFixture::Settle();
        QVERIFY(CheckModeOn);
        QaFixture::Grab(w, name + QStringLiteral("-full"));
        Mischief(w, 11u + unsigned(kind));
        QaFixture::ResizeTo(w, 800, 578);
        layoutSound(w, name + QStringLiteral(" at 800x578"));
        Mischief(w, 21u + unsigned(kind));
        QaFixture::Click(w->cw1bn(1)); // New puzzle
        QCOMPARE(w->ThisScreen, Screen::FreeCrossword + kind);
        QaFixture::Click(w->cw1bn(0)); // Change options
        QCOMPARE(w->ThisScreen, Screen::CrosswordSetup);
    }

    void wordSearchesFoundWordByWord_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("forward only") << 2;
        QTest::newRow("all directions") << 3;
    }
    void wordSearchesFoundWordByWord()
    {
        QFETCH(int, kind);
        WndMain* w = Puzzle(kind);
        QVERIFY(w);
        QCOMPARE(w->ThisScreen, Screen::WordSearch);
        const QString name = QStringLiteral("wordsearch-%1").arg(kind);
        QaFixture::GrabTwoSizes(w, name);
        layoutSound(w, name);
        for (int i = 0; i < nClueLines; ++i)
            Drag(w, CellCentre(w, ClueToGridCol[0][i], ClueToGridRow[0][i]),
                 CellCentre(w, ClueToGridCol[1][i], ClueToGridRow[1][i]));
        for (int i = 0; i < nClueLines; ++i) QVERIFY(ShowClue[i]);
        QaFixture::Grab(w, name + QStringLiteral("-found"));
        Mischief(w, 31u + unsigned(kind));
        QaFixture::ResizeTo(w, 800, 578);
        layoutSound(w, name + QStringLiteral(" at 800x578"));
        Mischief(w, 41u + unsigned(kind));
        QaFixture::Click(w->cw1bn(1));
        QCOMPARE(w->ThisScreen, Screen::WordSearch);
    }
};

QA_TEST_MAIN(CrosswordWalkTest)
#include "crossword_walk_test.moc"
