// The puzzle page played through the real window: crosswords filled by
// typing (accents included), checked and cleared; word searches found by
// dragging; presses on edges; a resize that keeps the selection; typing
// that goes on after a print.

#include "CwFixture.h"

#include "print/PrintJob.h"

#include <QDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>

using namespace XWords;

class PuzzlePageTest : public QObject, public CwFixture {
    Q_OBJECT

    // Types every clue's answer in turn, as the selection steps on from
    // clue to clue, and checks the whole grid then holds the answers.
    void typeEveryWord()
    {
        const int across = Lines(0);
        const int down = Lines(1);
        QVERIFY(across > 0);
        QCOMPARE(w->SelectedCol, ClueToGridCol[0][0]);
        for (int d = 0; d < 2; ++d)
            for (int line = 0; line < (d == 0 ? across : down); ++line) {
                QCOMPARE(w->SelectedClueCol, d);
                QCOMPARE(w->SelectedClueRow, line);
                keys(Keys(Answer(d, line)));
            }
        for (int c = 0; c < ThisGridSize; ++c)
            for (int r = 0; r < ThisGridSize; ++r)
                if (GridColor[c][r] == 0) QCOMPARE(LetterTyped[c][r], LetterActual[c][r]);
        QVERIFY(CheckModeOn);
        for (int d = 0; d < 2; ++d)
            for (int line = 0; line < (d == 0 ? across : down); ++line) QVERIFY(ClueFilled[d][line]);
    }

    bool anyAccent() const
    {
        for (int c = 0; c < ThisGridSize; ++c)
            for (int r = 0; r < ThisGridSize; ++r)
                if (Keys(LetterActual[c][r]).size() > 1) return true;
        return false;
    }

private slots:
    void init() { QVERIFY(start()); }
    void cleanup() { stop(); }

    void standardCrosswordTypedCheckedAndCleared()
    {
        QVERIFY(startPuzzle(1));
        QVERIFY(w->cw1Canvas->hasFocus() || QGuiApplication::focusObject() == w->cw1Canvas);
        shot("cw-standard-new");
        typeEveryWord();
        shot("cw-standard-full");
        Click(w->cw1bn1(2)); // Clear all
        for (int c = 0; c < ThisGridSize; ++c)
            for (int r = 0; r < ThisGridSize; ++r) QCOMPARE(LetterTyped[c][r], QString());
        QVERIFY(!CheckModeOn);
        QVERIFY(!ClueFilled[0][0]);
    }

    void freeCrosswordWithAccents()
    {
        // A seed whose puzzle holds an accented letter.
        bool found = false;
        for (unsigned seed = 1; seed < 40 && !found; ++seed) {
            QVERIFY(startPuzzle(0, seed));
            found = anyAccent();
        }
        QVERIFY(found);
        typeEveryWord();
        // Check all: every frame green, i.e. every entry equals its answer.
        Click(w->cw1bn1(8));
        QVERIFY(CheckModeOn);
        Click(w->cw1bn1(0)); // Clear letter ends check mode for the grid
        QVERIFY(!CheckModeOn);
        shot("cw-free-cleared-letter");
    }

    void clicksSelectCellsAndClues()
    {
        QVERIFY(startPuzzle(1));
        const int n = ThisGridSize;
        // A press on the grid's right edge line counts for the last column.
        int row = -1;
        for (int r = 0; r < n && row < 0; ++r)
            if (GridColor[n - 1][r] == 0) row = r;
        QVERIFY(row >= 0);
        press({w->cw1Edges.colStart[std::size_t(n)], cellCentre(0, row).y()});
        QCOMPARE(w->SelectedCol, n - 1);
        QCOMPARE(w->SelectedRow, row);
        // The bottom edge line counts for the last row.
        int col = -1;
        for (int c = 0; c < n && col < 0; ++c)
            if (GridColor[c][n - 1] == 0) col = c;
        press({cellCentre(col, 0).x(), int(w->cw1Edges.rowStart[std::size_t(n)])});
        QCOMPARE(w->SelectedRow, n - 1);

        // A down clue line selects its word, typing downwards.
        press(cluePoint(1, 1));
        QCOMPARE(w->SelectedClueCol, 1);
        QCOMPARE(w->SelectedClueRow, 1);
        QVERIFY(!w->SelectedAcross);
        QCOMPARE(w->SelectedCol, ClueToGridCol[1][1]);
        // The boundary of the two lists counts for the down list.
        press({w->cw1Edges.colStart[std::size_t(n + 2)], cluePoint(0, 0).y()});
        QCOMPARE(w->SelectedClueCol, 1);
        QCOMPARE(w->SelectedClueRow, 0);

        // A press on the header band, or below the last line, changes nothing.
        const int before = w->SelectedClueRow;
        press({cluePoint(0, 0).x(), int(w->cw1Edges.rowStart[std::size_t(n + 1)]) - 3});
        press({cluePoint(0, 0).x(), int(std::ceil(w->cw1Edges.rowStart[std::size_t(w->cw1Edges.nRows)])) + 1});
        QCOMPARE(w->SelectedClueCol, 1);
        QCOMPARE(w->SelectedClueRow, before);
        // A down line without a clue is ignored.
        if (Lines(1) < nClueLines) {
            press(cluePoint(1, nClueLines - 1));
            QCOMPARE(w->SelectedClueCol, 1);
            QCOMPARE(w->SelectedClueRow, before);
        }

        // Pressing a crossing cell again flips the direction.
        press(cellCentre(ClueToGridCol[1][0], ClueToGridRow[1][0]));
        const bool first = w->SelectedAcross;
        press(cellCentre(ClueToGridCol[1][0], ClueToGridRow[1][0]));
        if (StartColPosn[w->SelectedCol][w->SelectedRow] >= 0) QCOMPARE(w->SelectedAcross, !first);
    }

    void resizeKeepsTheSelectedClue()
    {
        QVERIFY(startPuzzle(1));
        press(cluePoint(1, 2));
        const int col = w->SelectedCol;
        const int row = w->SelectedRow;
        ResizeTo(w, 1200, 820);
        Settle();
        QCOMPARE(w->SelectedCol, col);
        QCOMPARE(w->SelectedRow, row);
        QCOMPARE(w->SelectedClueCol, 1);
        QCOMPARE(w->SelectedClueRow, 2);
        QVERIFY(!w->SelectedAcross);
        shot("cw-standard-resized-down-clue");
    }

    void wordSearchesFoundByDragging_data() { WordSearchKinds(); }
    void wordSearchesFoundByDragging()
    {
        QFETCH(int, kind);
        QVERIFY(startPuzzle(kind));
        QVERIFY(nClueLines > 0);
        // Keys on the word search do nothing.
        keys("abc'");
        for (int c = 0; c < ThisGridSize; ++c)
            for (int r = 0; r < ThisGridSize; ++r) QCOMPARE(LetterTyped[c][r], QString());
        for (int i = 0; i < nClueLines; ++i) {
            const QPoint a = cellCentre(ClueToGridCol[0][i], ClueToGridRow[0][i]);
            const QPoint b = cellCentre(ClueToGridCol[1][i], ClueToGridRow[1][i]);
            // Words are found from either end.
            if (i % 2) drag(b, a);
            else drag(a, b);
            QVERIFY2(ShowClue[i], qPrintable(QStringLiteral("word %1").arg(i)));
            QVERIFY(ShowSpanish[i]);
            QCOMPARE(w->SelectedRow, -1);
            if (i == 1) shot(QStringLiteral("ws-%1-two-found").arg(kind));
        }
        Click(w->cw1bn(5)); // Clear
        for (int i = 0; i < nClueLines; ++i) QVERIFY(!ShowClue[i] && !ShowSpanish[i]);
        QCOMPARE(w->SelectedClueRow, -1);
        Click(w->cw1bn(4)); // Fill
        for (int i = 0; i < nClueLines; ++i) QVERIFY(ShowClue[i]);
        shot(QStringLiteral("ws-%1-filled").arg(kind));
    }

    void wordSearchHintIsNotBakedIntoTheBackground()
    {
        QVERIFY(startPuzzle(3));
        press(cluePoint(2, 0)); // hint column, line 0
        QCOMPARE(w->SelectedClueCol, 2);
        const int c0 = ClueToGridCol[0][0];
        const int r0 = ClueToGridRow[0][0];
        QCOMPARE(LetterTyped[c0][r0], QStringLiteral("*"));
        shot("ws-hint");
        ResizeTo(w, 1100, 760);
        Settle();
        Click(w->cw1bn(5)); // Clear removes the hint
        const QPoint p = cellCentre(c0, r0) + QPoint(-3, -3);
        const QColor inPicture = w->CWBack.pixelColor(p);
        QVERIFY2(inPicture.alpha() == 0 || inPicture.rgb() != QColor(0xFF, 0xFB, 0xBA).rgb(),
                 "the hint shade stays out of the background picture");
        const QImage page = w->cw1Canvas->grab().toImage();
        QVERIFY(page.pixelColor(p) != QColor(0xFF, 0xFB, 0xBA));
    }

    void buttonsLeaveAndRebuild()
    {
        QVERIFY(startPuzzle(2));
        drag(cellCentre(ClueToGridCol[0][0], ClueToGridRow[0][0]),
             cellCentre(ClueToGridCol[1][0], ClueToGridRow[1][0]));
        QVERIFY(ShowClue[0]);
        Click(w->cw1bn(1)); // New puzzle: same kind, nothing found
        QCOMPARE(w->ThisScreen, Screen::WordSearch);
        for (int i = 0; i < nClueLines; ++i) QVERIFY(!ShowClue[i]);
        Click(w->cw1bn(0)); // Change options
        QCOMPARE(w->ThisScreen, Screen::CrosswordSetup);
        QVERIFY(w->vt0rbXWord(2)->Value());
    }

    // "Change options" keeps the puzzle half done, as the top bar does: the
    // top bar's Crosswords brings it back as it was, and Start asks before it
    // replaces it (Cancel keeps it).
    void changeOptionsKeepsThePuzzle_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("work");
        QTest::newRow("free crossword") << 0 << "crossword";
        QTest::newRow("standard crossword") << 1 << "crossword";
        QTest::newRow("word search") << 3 << "word search";
    }

    void changeOptionsKeepsThePuzzle()
    {
        QFETCH(int, kind);
        QFETCH(QString, work);
        QVERIFY(startPuzzle(kind));
        const int screen = w->ThisScreen;
        if (kind < 2) {
            keys(QStringLiteral("abc"));
        } else {
            drag(cellCentre(ClueToGridCol[0][0], ClueToGridRow[0][0]),
                 cellCentre(ClueToGridCol[1][0], ClueToGridRow[1][0]));
            QVERIFY(ShowClue[0]);
        }
        const auto typed = LetterTyped;
        const auto found = ShowClue;
        auto same = [&] { return LetterTyped == typed && ShowClue == found; };

        Click(w->cw1bn(0)); // Change options
        QCOMPARE(w->ThisScreen, Screen::CrosswordSetup);
        Click(w->TopBtn(2));
        Click(w->TopBtn(3));
        QCOMPARE(w->ThisScreen, screen);
        QVERIFY(same());
        shot(QStringLiteral("cw-kept-%1").arg(kind));

        Click(w->cw1bn(0));
        answer = false;
        messages.clear();
        Click(w->vt0bnStart);
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].startsWith(QStringLiteral("Confirmation : Start without finishing the %1 ?|").arg(work)),
                 qPrintable(messages[0]));
        QCOMPARE(w->ThisScreen, Screen::CrosswordSetup);
        Click(w->TopBtn(3));
        QCOMPARE(w->ThisScreen, screen);
        QVERIFY(same());
        answer = true;
    }

    // After Print or Print answer, printed or cancelled, the keyboard is
    // back on the grid: a typed letter lands in the selected cell, a waiting
    // accent shows at once, and Space prints nothing.
    void typingGoesOnAfterEitherPrint()
    {
        QVERIFY(startPuzzle(1));
        int asked = 0;
        bool print = false;
        QTemporaryDir dir;
        PrintJobs::SetChooser([&](QPrinter& p) {
            ++asked;
            // A dialog of its own takes the keyboard while it is open.
            QDialog dialog;
            auto* ok = new QPushButton(QStringLiteral("O.K."), &dialog);
            dialog.show();
            dialog.activateWindow();
            ok->setFocus();
            Settle();
            if (!print) return false;
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(dir.filePath(QStringLiteral("cw.pdf")));
            return true;
        });
        auto typeAtFocus = [&](const QString& k) {
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClicks(focus ? focus : static_cast<QWidget*>(w), k);
            Settle();
        };
        const std::pair<int, bool> jobs[] = {{2, false}, {2, true}, {3, false}, {3, true}};
        for (const auto& [button, printed] : jobs) {
            press(cellCentre(ClueToGridCol[0][0], ClueToGridRow[0][0]));
            typeAtFocus(QStringLiteral("a"));
            QCOMPARE(LetterTyped[ClueToGridCol[0][0]][ClueToGridRow[0][0]], QStringLiteral("a"));
            const int col = w->SelectedCol, row = w->SelectedRow;
            print = printed;
            const int before = asked;
            Click(w->cw1bn(button));
            QCOMPARE(asked, before + 1);
            // The window manager gives the window back its keyboard.
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w, TestTime::Ms(5000)));
            typeAtFocus(QStringLiteral("b"));
            QCOMPARE(LetterTyped[col][row], QStringLiteral("b"));
            typeAtFocus(QStringLiteral(" "));
            QCOMPARE(asked, before + 1);
        }
        PrintJobs::SetChooser({});

        // A waiting accent is drawn before its letter comes: the canvas is
        // painted again at once.
        struct PaintCount : QObject {
            int n = 0;
            bool eventFilter(QObject*, QEvent* e) override
            {
                if (e->type() == QEvent::Paint) ++n;
                return false;
            }
        } paints;
        const int col = w->SelectedCol, row = w->SelectedRow;
        Settle();
        w->cw1Canvas->installEventFilter(&paints);
        QTest::keyClick(w->cw1Canvas, '\'');
        Settle();
        w->cw1Canvas->removeEventFilter(&paints);
        QCOMPARE(LetterTyped[col][row], QStringLiteral("'"));
        QVERIFY2(paints.n > 0, "the mark shows at once");
    }

    void freeCrosswordWithoutWords()
    {
        // A free crossword in which no word was placed: no clue lines, no
        // selected cell. The page shows the headings and bare details;
        // presses, keys and buttons find nothing to act on.
        QVERIFY(startPuzzle(0));
        for (auto& list : CluesIdx) list.fill(-1);
        for (auto& column : GridColor) column.fill(1);
        nClueLines = 0;
        w->SelectedCol = w->SelectedRow = -1;
        w->UpdateCWScreen();
        w->CreateCWBack();
        w->cw1Canvas->repaint();
        press({w->CWLeft[3] + 5, w->CWTop[2] + w->HeadHeight + 5});
        press(cellCentre(0, 0));
        keys("ab'");
        for (int b = 0; b < w->cw1bn1.Count; ++b) Click(w->cw1bn1(b));
        QCOMPARE(w->SelectedCol, -1);
        QCOMPARE(w->SelectedClueRow, 0);
        shot("cw-free-no-words");
    }

    void smallWindowAndLargestText()
    {
        ResizeTo(w, 800, 578);
        QVERIFY(startPuzzle(1));
        shot("cw-standard-800");
        QVERIFY(startPuzzle(3));
        shot("ws-all-800");
        ResizeTo(w, 1590, 1150);
        Preferences::MainFont = 22;
        w->Event_Resized();
        Settle();
        QVERIFY(startPuzzle(1));
        shot("cw-standard-large-22");
        QVERIFY(startPuzzle(0));
        shot("cw-free-large-22");
        QVERIFY(startPuzzle(3));
        shot("ws-all-large-22");
        // The grid and lists stay inside the page.
        QVERIFY(w->cw1Edges.colStart[0] >= 0);
        QVERIFY(w->CWLeft[4] + w->CWWidth[4] <= w->Pages->Width());
    }
};

CW_TEST_MAIN(PuzzlePageTest)
#include "page_test.moc"
