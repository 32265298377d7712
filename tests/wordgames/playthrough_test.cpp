// Each word game started from the setup page and played to its solved board
// with clicks on the real window, with the page buttons along the way.

#include "WgFixture.h"

#include "ui/pages/wordgames/ScrambledWords.h"

using namespace VerbTestData;

// Clicks sent through the fixture f and the WgPlay solvers drive the window, and the outcome is
// read back from three places: the window's own selection and colouring flags, the boards behind
// Boards(), and pixels of the painted canvas. Answer and Scrambled hold the solution that these
// are compared with. Each test slot picks its game with startGame() on a window that init() has
// just started, so no slot depends on the moves of another.
class PlayThroughTest : public QObject {
    Q_OBJECT
    WgFixture f;

    GameBoards& b() { return Boards(); }

private slots:
    // Qt Test runs init() before each test slot and skips the slot when this check fails, so the
    // slots can use f.w without testing it.
    void init() { QVERIFY(f.start()); }
    void cleanup() { f.stop(); }

    void scrambledWords()
    {
        f.startGame(0);
        WndMain* w = f.w;
        QCOMPARE(w->ThisScreen, Screen::ScrambledWords);
        QVERIFY(!w->wg1bn(2)->Visible() && !w->wg1bn(3)->Visible());
        for (int k = 0; k < w->wg1bnShowEng.Count; ++k) {
            QVERIFY(w->wg1bnShowEng(k)->isVisible());
            QVERIFY(w->wg1bnClue(k)->isVisible() && w->wg1bnFill(k)->isVisible() && w->wg1bnCheck(k)->isVisible());
            QVERIFY(!w->wg1bnDetails(k)->Visible());
        }
        VtFixture::grab(w, QStringLiteral("scrambled-start"));

        // Word 0 by clicks: for each cell the first available tile with its letter.
        for (int word = 0; word < w->wg1bnDetails.Count; ++word) {
            if (word == 4) {
                // Word 4 by its Clue button alone; word 5 by its Fill button.
                while (w->wg1bnClue(4)->Visible()) QTest::mouseClick(w->wg1bnClue(4), Qt::LeftButton);
                // Words 4 and 5 skip the checks below; the loop over all six words after this one
                // covers them.
                continue;
            }
            if (word == 5) {
                QTest::mouseClick(w->wg1bnFill(5), Qt::LeftButton);
                continue;
            }
            QVERIFY(WgPlay::SolveScrambledWord(w, word, f.clicker()));
            QVERIFY(ScrambledWords::Solved(b(), Answer, word));
            QCOMPARE(w->SelectedRow, word);
            QVERIFY(w->wg1bnDetails(word)->isVisible());
            // The solved word is also the selected one, and the page disables the Details button
            // of the word whose details it already shows.
            QVERIFY(!w->wg1bnDetails(word)->isEnabled());
            QVERIFY(!w->wg1bnClue(word)->Visible());
            if (word == 1) VtFixture::grab(w, QStringLiteral("scrambled-two-solved"));
        }
        for (int k = 0; k < 6; ++k) QVERIFY(ScrambledWords::Solved(b(), Answer, k));
        // The Fill press on word 5 selected its row as well as completing it.
        QCOMPARE(w->SelectedRow, 5);
        VtFixture::grab(w, QStringLiteral("scrambled-solved"));

        // Details of an earlier word bring its details back.
        QTest::mouseClick(w->wg1bnDetails(2), Qt::LeftButton);
        QCOMPARE(w->SelectedRow, 2);
    }

    void scrambledWordsButtons()
    {
        f.startGame(0);
        WndMain* w = f.w;
        QTest::mouseClick(w->wg1bnShowEng(3), Qt::LeftButton);
        QVERIFY(!w->wg1bnShowEng(3)->Visible() && w->wg1bnDetails(3)->Visible());
        QCOMPARE(w->SelectedRow, 3);
        // Moving the selection to word 1 lets the next paint enable Details 3 again; a disabled
        // button would ignore the click.
        QTest::mouseClick(w->wg1bnShowEng(1), Qt::LeftButton);
        QCOMPARE(w->SelectedRow, 1);
        WgFixture::paint(); // the paint enables every Details but the selected one
        QTest::mouseClick(w->wg1bnDetails(3), Qt::LeftButton);
        QCOMPARE(w->SelectedRow, 3);
        QTest::mouseClick(w->wg1bnCheck(0), Qt::LeftButton);
        QVERIFY(w->CheckIt[0]);
        // A click that leaves the row not full clears the colouring.
        f.clickCell(1, 0);
        // Board row 2k holds the answer cells of word k and row 2k + 1 its tiles, so the click on
        // (1, 0) took the first tile of word 0.
        QVERIFY(!w->CheckIt[0]);
    }

    void codeWords()
    {
        f.startGame(2);
        WndMain* w = f.w;
        QCOMPARE(w->ThisScreen, Screen::CodeWords);
        QVERIFY(w->wg1bn(2)->isVisible() && w->wg1bn(3)->isVisible());
        QVERIFY(!w->wg1bnClue(0)->Visible());
        VtFixture::grab(w, QStringLiteral("code-start"));
        // Codes count from 1. Each round takes two clicks: the letter in the alphabet becomes the
        // pending selection, seen as FromCol >= 0, and the click on the code then writes it to
        // Show4.
        for (int c = 1; c <= nCodes; ++c) {
            const QPoint letter = f.alphabet(Scrambled[std::size_t(c)]);
            f.clickAt(letter.x(), letter.y());
            QCOMPARE(w->FromCol >= 0, true);
            const QPoint target = f.code(c);
            f.clickAt(target.x(), target.y());
            QCOMPARE(b().Show4[std::size_t(c)], Scrambled[std::size_t(c)]);
            if (c == nCodes / 2) VtFixture::grab(w, QStringLiteral("code-half"));
        }
        // Check was not pressed here: placing the last right letter turns the colouring on for
        // every word and brings up its Details button. Show1 has to spell the answers too, since a
        // letter given to a code appears in the words that use it.
        for (int k = 0; k < w->wg1bnDetails.Count; ++k) {
            QVERIFY(w->CheckIt[std::size_t(k)]);
            QVERIFY(w->wg1bnDetails(k)->isVisible());
            for (int i = 0; i < Answer[std::size_t(k)].size(); ++i)
                QCOMPARE(b().Show1[std::size_t(k)][std::size_t(i)], Answer[std::size_t(k)].mid(i, 1));
        }
        VtFixture::grab(w, QStringLiteral("code-solved"));
        // A legend letter shows green.
        QCOMPARE(f.pixel(f.code(1) + QPoint(0, -6)).rgb() & 0xFFFFFF, 0x80FAB6u);
    }

    void selectLetters()
    {
        f.startGame(3);
        WndMain* w = f.w;
        QCOMPARE(w->ThisScreen, Screen::SelectLetters);
        VtFixture::grab(w, QStringLiteral("select-start"));
        // Each letter is selected, then placed in its column.
        int presses = 0;
        QVERIFY(WgPlay::SolveSelect(w, [&](const QPoint& p) {
            f.click(p);
            // Odd presses pick a letter from the lower grid, whose board rows start at 6 below the
            // six answer rows. Even presses place it, which resets FromRow to -1.
            if (++presses % 2 == 1) QVERIFY(w->FromRow >= 6);
            else QCOMPARE(w->FromRow, -1);
            if (presses == 20) VtFixture::grab(w, QStringLiteral("select-half"));
        }));
        for (int k = 0; k < w->wg1bnDetails.Count; ++k) {
            QVERIFY(w->CheckIt[std::size_t(k)]);
            QVERIFY(w->wg1bnDetails(k)->isVisible());
        }
        VtFixture::grab(w, QStringLiteral("select-solved"));
        // Solved: a letter cell takes no more clicks.
        const auto before = b().Show1;
        // Cell (0, 0) is the first answer cell, already filled by the solver.
        f.clickCell(0, 0);
        QCOMPARE(b().Show1, before);
    }

    void matchWords()
    {
        f.startGame(1);
        WndMain* w = f.w;
        QCOMPARE(w->ThisScreen, Screen::MatchWords);
        QCOMPARE(nVerbsInTest, 16);
        // Match words opens with its first prompt selected, where the other games start with
        // SelectedRow at -1.
        QCOMPARE(w->SelectedRow, 0);
        VtFixture::grab(w, QStringLiteral("match-start"));
        int presses = 0;
        QVERIFY(WgPlay::SolveMatch(w, [&](const QPoint& p) {
            f.click(p);
            // Presses come in pairs: an odd one picks a word from column 2, an even one drops it
            // on the next prompt. Press 6, for example, must have filled row 6 / 2 - 1 = 2. With
            // 16 verbs, press 16 completes the eighth pair, half the board.
            if (++presses % 2 == 1) QCOMPARE(w->FromCol, 2);
            else QCOMPARE(b().Show1[0][std::size_t(presses / 2 - 1)], Answer[std::size_t(presses / 2 - 1)]);
            if (presses == 16) VtFixture::grab(w, QStringLiteral("match-half"));
        }));
        // The whole board shares the one flag CheckIt[0] in this game.
        QVERIFY(w->CheckIt[0]);
        // rgb() carries an alpha byte above the colour; the mask drops it so that only red, green
        // and blue are compared.
        QCOMPARE(f.pixel(f.matchCell(1, 0) + QPoint(0, -6)).rgb() & 0xFFFFFF, 0x80FAB6u);
        // Column 0 holds the English prompts, which can still be selected once the board is
        // solved.
        const QPoint eng = f.matchCell(0, 4);
        f.clickAt(eng.x(), eng.y());
        QCOMPARE(w->SelectedRow, 4);
        VtFixture::grab(w, QStringLiteral("match-solved"));
    }
};

WINDOW_TEST_MAIN(PlayThroughTest)
#include "playthrough_test.moc"
