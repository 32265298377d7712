#pragma once
// The real main window on the puzzle page: settings that skip the first-run
// overview, the crossword area chosen in the top bar, a puzzle kind chosen
// and started with a fixed seed; and a learner's hand on the puzzle canvas.

#include "../support/AllTensesWindow.h"

#include "generate/VerbTestData.h"
#include "generate/xwords/XWords.h"
#include "settings/Preferences.h"

struct CwFixture : AllTensesWindow, WindowDriver<CwFixture> {
    // kind: 0 free format, 1 standard, 2 word search forward only, 3 all
    // directions. True when the puzzle page shows the new puzzle.
    bool startPuzzle(int kind, unsigned seed = 7)
    {
        Click(w->TopBtn(3));
        Click(w->vt0rbXWord(kind));
        for (int t : {0, 1, 2})
            if (!w->vt0cbTense(t)->Value()) Click(w->vt0cbTense(t));
        Preferences::RndNum.Seed(seed);
        Click(w->vt0bnStart);
        if (w->ThisScreen < Screen::FreeCrossword) qWarning() << "no puzzle:" << w->ThisScreen << messages;
        return w->ThisScreen == (kind == 0 ? Screen::FreeCrossword : kind == 1 ? Screen::StandardCrossword
                                                                               : Screen::WordSearch);
    }

    QWidget* canvas() const { return w->cw1Canvas; }

    // The rows of a test run once for each kind of word search.
    static void WordSearchKinds()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("forward only") << 2;
        QTest::newRow("all directions") << 3;
    }

    // The centre of a cell in canvas pixels.
    QPoint cellCentre(int col, int row) const
    {
        const int c = w->cw1Edges.colStart[1] - w->cw1Edges.colStart[0];
        return {w->cw1Edges.colStart[std::size_t(col)] + c / 2, int(w->cw1Edges.rowStart[std::size_t(row)]) + c / 2};
    }

    // A point a few pixels into clue line `line` of hit-test column `k`
    // (counted from the first clue column).
    QPoint cluePoint(int k, int line) const
    {
        const int n = XWords::ThisGridSize;
        return {w->cw1Edges.colStart[std::size_t(n + 1 + k)] + 4, int(w->cw1Edges.rowStart[std::size_t(n + 1 + line)]) + 3};
    }

    void press(QPoint p)
    {
        QTest::mouseClick(canvas(), Qt::LeftButton, Qt::NoModifier, p);
        Settle();
    }

    // A drag from one point to another in a few steps, then the release.
    void drag(QPoint from, QPoint to)
    {
        QTest::mousePress(canvas(), Qt::LeftButton, Qt::NoModifier, from);
        for (int k = 1; k <= 4; ++k) {
            const QPoint p = from + (to - from) * k / 4;
            QMouseEvent move(QEvent::MouseMove, p, canvas()->mapToGlobal(p), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(canvas(), &move);
        }
        QTest::mouseRelease(canvas(), Qt::LeftButton, Qt::NoModifier, to);
        Settle();
    }

    void keys(const QString& k)
    {
        QTest::keyClicks(canvas(), k);
        Settle();
    }

    // The word of clue line `line` of list d, read from the grid's answers.
    static QString Answer(int d, int line)
    {
        using namespace XWords;
        int c = ClueToGridCol[d][line];
        int r = ClueToGridRow[d][line];
        QString s;
        while (c < ThisGridSize && r < ThisGridSize && GridColor[c][r] == 0) {
            s += LetterActual[c][r];
            if (d == 0) ++c;
            else ++r;
        }
        return s;
    }

    static int Lines(int d)
    {
        int k = 0;
        while (k < XWords::MaxClueLines && XWords::CluesIdx[d][k] >= 0) ++k;
        return k;
    }

    void shot(const QString& name)
    {
        Settle();
        SaveShot(w, name);
    }
};

#define CW_TEST_MAIN(TestClass) WINDOW_TEST_MAIN(TestClass)
