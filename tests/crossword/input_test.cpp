// The puzzle page as a learner's keyboard and mouse reach it through the
// real window: text composed by an input method (a dead key and a letter),
// keys held with Ctrl, Alt or Meta, Shift+Tab, Backspace after a word's
// last letter, a word search found by two clicks or by a diagonal drag
// released beside its last letter, and the selected line kept over a resize.

#include "CwFixture.h"

#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>

using namespace XWords;

class PuzzleInputTest : public QObject, public CwFixture {
    Q_OBJECT

    // What an input method sends when it has composed text.
    void commit(const QString& text)
    {
        QInputMethodEvent e;
        e.setCommitString(text);
        QApplication::sendEvent(canvas(), &e);
        Settle();
    }

    // The first word of the list that runs diagonally, -1 when none does.
    static int DiagonalWord()
    {
        for (int i = 0; i < nClueLines; ++i) {
            const int dc = ClueToGridCol[1][i] - ClueToGridCol[0][i];
            const int dr = ClueToGridRow[1][i] - ClueToGridRow[0][i];
            if (dc != 0 && dr != 0 && std::abs(dc) >= 2) return i;
        }
        return -1;
    }

private slots:
    void init() { QVERIFY(start()); }
    void cleanup() { stop(); }

    void composedTextIsTypedAsKeysAre()
    {
        QVERIFY(startPuzzle(1));
        QVERIFY(canvas()->testAttribute(Qt::WA_InputMethodEnabled));
        QInputMethodQueryEvent query(Qt::ImEnabled);
        QApplication::sendEvent(canvas(), &query);
        QVERIFY2(query.value(Qt::ImEnabled).toBool(), "an input method may compose for the crossword");

        // A composed letter fills the cell and steps on, a capital folded;
        // a lone accent (dead key then space) is no letter.
        struct Case {
            QString text;
            QString stored;
            bool steps;
        };
        const Case cases[] = {
            {QStringLiteral("é"), QStringLiteral("é"), true},
            {QStringLiteral("Ñ"), QStringLiteral("ñ"), true},
            {QStringLiteral("u\u0308"), QStringLiteral("ü"), true}, // decomposed
            {QStringLiteral("´"), QString(), false},
        };
        for (const Case& c : cases) {
            const int col = w->SelectedCol, row = w->SelectedRow;
            LetterTyped[col][row].clear();
            commit(c.text);
            QCOMPARE(LetterTyped[col][row], c.stored);
            QCOMPARE(w->SelectedCol != col || w->SelectedRow != row, c.steps);
        }
        // Composed text completes a pending apostrophe as a typed key does.
        const int col = w->SelectedCol, row = w->SelectedRow;
        keys("'");
        commit(QStringLiteral("a"));
        QCOMPARE(LetterTyped[col][row], QStringLiteral("á"));
    }

    void keysWithCtrlAltOrMetaTypeNothing_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("mods");
        QTest::newRow("Ctrl+Z") << int(Qt::Key_Z) << int(Qt::ControlModifier);
        QTest::newRow("Ctrl+C") << int(Qt::Key_C) << int(Qt::ControlModifier);
        QTest::newRow("Ctrl+A") << int(Qt::Key_A) << int(Qt::ControlModifier);
        QTest::newRow("Ctrl+S") << int(Qt::Key_S) << int(Qt::ControlModifier);
        QTest::newRow("Alt+E") << int(Qt::Key_E) << int(Qt::AltModifier);
        QTest::newRow("Meta+N") << int(Qt::Key_N) << int(Qt::MetaModifier);
    }
    void keysWithCtrlAltOrMetaTypeNothing()
    {
        QFETCH(int, key);
        QFETCH(int, mods);
        QVERIFY(startPuzzle(1));
        keys("x");
        const int col = w->SelectedCol, row = w->SelectedRow;
        const auto before = LetterTyped;
        QTest::keyClick(canvas(), Qt::Key(key), Qt::KeyboardModifiers(mods));
        Settle();
        QCOMPARE(LetterTyped, before);
        QCOMPARE(w->SelectedCol, col);
        QCOMPARE(w->SelectedRow, row);
        // The next plain letter is typed as ever.
        QTest::keyClick(canvas(), Qt::Key_B);
        QCOMPARE(LetterTyped[col][row], QStringLiteral("b"));
    }

    void shiftTabGoesToThePreviousClue()
    {
        QVERIFY(startPuzzle(1));
        const int down = Lines(1);
        QVERIFY(down > 0);
        // Shift+Tab comes as Backtab from the keyboard; as Tab with Shift
        // from some sources.
        QTest::keyClick(canvas(), Qt::Key_Backtab, Qt::ShiftModifier);
        Settle();
        QCOMPARE(w->SelectedClueCol, 1);
        QCOMPARE(w->SelectedClueRow, down - 1);
        QVERIFY(!w->SelectedAcross);
        QCOMPARE(w->SelectedCol, ClueToGridCol[1][down - 1]);
        QTest::keyClick(canvas(), Qt::Key_Tab, Qt::ShiftModifier);
        Settle();
        QCOMPARE(w->SelectedClueRow, down > 1 ? down - 2 : Lines(0) - 1);
        QVERIFY(canvas()->hasFocus() || QGuiApplication::focusObject() == canvas());
        // Tab still goes forward.
        QTest::keyClick(canvas(), Qt::Key_Tab);
        Settle();
        QCOMPARE(w->SelectedClueCol, 1);
        QCOMPARE(w->SelectedClueRow, down - 1);
    }

    void backspaceAfterAWordsLastLetterTakesThatLetterBack()
    {
        QVERIFY(startPuzzle(0));
        QVERIFY(Lines(0) >= 2);
        const QString first = Answer(0, 0);
        const QString second = Answer(0, 1);
        const int lastCol = ClueToGridCol[0][0] + int(first.size()) - 1;
        const int lastRow = ClueToGridRow[0][0];
        const int nextCol = ClueToGridCol[0][1];
        const int nextRow = ClueToGridRow[0][1];
        const QString typo = first.endsWith(QLatin1Char('x')) ? QStringLiteral("z") : QStringLiteral("x");
        auto secondWord = [&] {
            QString s;
            for (int k = 0; k < second.size(); ++k) s += LetterTyped[nextCol + k][nextRow];
            return s;
        };
        // The second word typed first, then the first with a typo in its
        // last letter, which moves the selection to the second word.
        press(cluePoint(0, 1));
        keys(Keys(second));
        QCOMPARE(secondWord(), second);
        press(cluePoint(0, 0));
        keys(Keys(first.left(first.size() - 1)) + typo);
        QCOMPARE(w->SelectedCol, nextCol);
        QCOMPARE(w->SelectedRow, nextRow);

        QTest::keyClick(canvas(), Qt::Key_Backspace);
        Settle();
        QCOMPARE(LetterTyped[lastCol][lastRow], QString());
        QCOMPARE(secondWord(), second);
        QCOMPARE(w->SelectedCol, lastCol);
        QCOMPARE(w->SelectedRow, lastRow);
        QCOMPARE(w->SelectedClueRow, 0);
        shot("cw-typo-taken-back");
        keys(Keys(first.right(1)));
        QCOMPARE(LetterTyped[lastCol][lastRow], first.right(1));
        QVERIFY(ClueFilled[0][0]);
        QVERIFY(ClueFilled[0][1]);

        // A click between the letter and Backspace, even one that keeps
        // the selection where it is: Backspace empties the selected cell.
        press(cluePoint(0, 0));
        keys(Keys(first.left(first.size() - 1)) + typo);
        press(cluePoint(0, 1));
        QCOMPARE(w->SelectedCol, nextCol);
        QTest::keyClick(canvas(), Qt::Key_Backspace);
        Settle();
        QCOMPARE(LetterTyped[lastCol][lastRow], typo);
        QCOMPARE(LetterTyped[nextCol][nextRow], QString());
    }

    void wordSearchFoundByTwoClicks_data() { WordSearchKinds(); }
    void wordSearchFoundByTwoClicks()
    {
        QFETCH(int, kind);
        QVERIFY(startPuzzle(kind));
        for (int i = 0; i < nClueLines; ++i) {
            const int c0 = ClueToGridCol[0][i], r0 = ClueToGridRow[0][i];
            const int c1 = ClueToGridCol[1][i], r1 = ClueToGridRow[1][i];
            // The first click marks its letter and waits; either end first.
            const QPoint first = i % 2 ? cellCentre(c1, r1) : cellCentre(c0, r0);
            press(first);
            QVERIFY(!ShowClue[i]);
            QCOMPARE(LetterTyped[i % 2 ? c1 : c0][i % 2 ? r1 : r0], QStringLiteral("+"));
            if (i == 0) shot(QStringLiteral("ws-%1-first-click").arg(kind));
            press(i % 2 ? cellCentre(c0, r0) : cellCentre(c1, r1));
            QVERIFY2(ShowClue[i], qPrintable(QStringLiteral("word %1").arg(i)));
            QVERIFY(ShowSpanish[i]);
            QCOMPARE(w->SelectedRow, -1);
        }
        // A second click on the first letter gives up: the next click starts
        // afresh.
        Click(w->cw1bn(5)); // Clear
        press(cellCentre(ClueToGridCol[0][0], ClueToGridRow[0][0]));
        press(cellCentre(ClueToGridCol[0][0], ClueToGridRow[0][0]));
        QCOMPARE(w->SelectedRow, -1);
        QVERIFY(!ShowClue[0]);
    }

    void diagonalDragReleasedBesideTheLastLetterFindsTheWord()
    {
        int word = -1;
        for (unsigned seed = 7; seed < 40 && word < 0; ++seed) {
            QVERIFY(startPuzzle(3, seed));
            word = DiagonalWord();
        }
        QVERIFY(word >= 0);
        const int c0 = ClueToGridCol[0][word], r0 = ClueToGridRow[0][word];
        const int c1 = ClueToGridCol[1][word], r1 = ClueToGridRow[1][word];
        // The pointer one cell short of the last letter across: the run of
        // the mean distance still covers the whole word.
        const int sx = c1 > c0 ? 1 : -1;
        drag(cellCentre(c0, r0), cellCentre(c1 - sx, r1));
        QVERIFY(ShowClue[word]);
    }

    void resizeKeepsTheSelectedLineOfAWordSearch()
    {
        QVERIFY(startPuzzle(3));
        QVERIFY(nClueLines > 3);
        press(cluePoint(1, 3)); // English column, line 3
        ResizeTo(w, 1150, 800);
        QCOMPARE(w->SelectedClueCol, 1);
        QCOMPARE(w->SelectedClueRow, 3);
        // A hint block and its line stay together.
        press(cluePoint(2, 2));
        ResizeTo(w, 1000, 700);
        QCOMPARE(w->SelectedClueCol, 2);
        QCOMPARE(w->SelectedClueRow, 2);
        QCOMPARE(LetterTyped[ClueToGridCol[0][2]][ClueToGridRow[0][2]], QStringLiteral("*"));
        shot("ws-resized-hint-kept");
        // None selected after Clear stays none; a new puzzle starts on line 0.
        Click(w->cw1bn(5));
        ResizeTo(w, 1100, 760);
        QCOMPARE(w->SelectedClueRow, -1);
        press(cluePoint(1, 3));
        Click(w->cw1bn(1)); // New puzzle
        QCOMPARE(w->SelectedClueCol, 0);
        QCOMPARE(w->SelectedClueRow, 0);
    }
};

CW_TEST_MAIN(PuzzleInputTest)
#include "input_test.moc"
