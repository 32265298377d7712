// The word-game pages' buttons and refresh on the real window: New puzzle on
// the page already shown, the page's Fill and Check, Change options keeping
// the game, the keyboard kept off the page buttons, the sizes of the buttons
// at two text sizes, a resize in the middle of a game, and a code-words
// legend of every one of the 33 letters.

#include "WgFixture.h"

#include "ui/pages/wordgames/WordGameLayout.h"

using namespace VerbTestData;

class PagesTest : public QObject {
    Q_OBJECT
    WgFixture f;

    GameBoards& b() { return Boards(); }

    // The four games and their screens.
    struct Game {
        int game, screen;
    };
    static constexpr Game kGames[] = {{0, Screen::ScrambledWords}, {1, Screen::MatchWords}, {2, Screen::CodeWords}, {3, Screen::SelectLetters}};

    static bool All(const std::array<bool, 6>& a)
    {
        return std::all_of(a.begin(), a.end(), [](bool x) { return x; });
    }

    // One move by clicks: a letter placed (or, in match words, a word
    // picked and dropped on the first prompt).
    void playAMove(int game)
    {
        if (game == 0) {
            f.clickCell(1, 0);
        } else if (game == 1) {
            f.click(f.matchCell(2, 0));
            f.click(f.matchCell(1, 0));
        } else if (game == 2) {
            f.click(f.alphabet(Scrambled[1]));
            f.click(f.code(1));
        } else {
            int k = 0;
            while (k < 6 && !Boards().Show2[std::size_t(k)][0].startsWith('+')) ++k;
            f.clickCell(6 + k, 0);
            f.clickCell(0, 0);
        }
    }

private slots:
    void init() { QVERIFY(f.start()); }
    void cleanup() { f.stop(); }

    void newPuzzleStaysInItsGameAndStartsAfresh()
    {
        const struct {
            int game, screen;
        } games[] = {{0, Screen::ScrambledWords}, {2, Screen::CodeWords}, {3, Screen::SelectLetters}, {1, Screen::MatchWords}};
        for (const auto& g : games) {
            f.startGame(g.game, 5);
            WndMain* w = f.w;
            const QString before = Answer[0] + Answer[1] + Answer[2];
            // Some play first, so the new board has something to undo.
            if (g.game == 1) {
                QTest::mouseClick(w->wg2bn(3), Qt::LeftButton);
                QVERIFY(w->CheckIt[0]);
            } else {
                QTest::mouseClick(w->wg1bnShowEng(2), Qt::LeftButton);
                QTest::mouseClick(w->wg1bn(3), Qt::LeftButton); // hidden in scrambled words: no effect
                w->CheckIt.fill(true);
            }
            Preferences::RndNum.Seed(99);
            QTest::mouseClick(g.game == 1 ? static_cast<QWidget*>(w->wg2bn(1)) : w->wg1bn(1), Qt::LeftButton);
            WgFixture::paint();
            QCOMPARE(w->ThisScreen, g.screen);
            QVERIFY2(Answer[0] + Answer[1] + Answer[2] != before, "a new board");
            QVERIFY(std::none_of(w->CheckIt.begin(), w->CheckIt.end(), [](bool x) { return x; }));
            QCOMPARE(w->FromRow, -1);
            if (g.game == 1) {
                QCOMPARE(w->SelectedRow, 0);
                QCOMPARE(b().Show1[0][0], QStringLiteral(" "));
            } else {
                QCOMPARE(w->SelectedRow, -1);
                for (int k = 0; k < w->wg1bnShowEng.Count; ++k) {
                    QVERIFY(w->wg1bnShowEng(k)->isVisible());
                    QVERIFY(!w->wg1bnDetails(k)->Visible());
                }
                // The page measured the new board.
                int longest = 0;
                for (int k = 0; k < 6; ++k) longest = std::max(longest, int(Answer[std::size_t(k)].size()));
                QCOMPARE(w->MaxLen[0], longest);
            }
        }
    }

    void fillAndCheckOfCodeWords()
    {
        f.startGame(2);
        WndMain* w = f.w;
        // One letter placed wrong, then Check: that cell red, empty ones white.
        const QString wrong = Scrambled[1] == "a" ? "b" : "a";
        const QPoint letter = f.alphabet(wrong), code = f.code(1);
        f.clickAt(letter.x(), letter.y());
        f.clickAt(code.x(), code.y());
        QTest::mouseClick(w->wg1bn(3), Qt::LeftButton);
        WgFixture::paint();
        QVERIFY(All(w->CheckIt));
        QCOMPARE(f.pixel(code + QPoint(0, -6)).rgb() & 0xFFFFFF, 0xFF603Au);

        QTest::mouseClick(w->wg1bn(2), Qt::LeftButton);
        WgFixture::paint();
        for (int c = 1; c <= nCodes; ++c) QCOMPARE(b().Show4[std::size_t(c)], Scrambled[std::size_t(c)]);
        for (const auto& row : b().Show3)
            for (const QString& cell : row) QVERIFY(cell.startsWith('-'));
        for (int k = 0; k < w->wg1bnShowEng.Count; ++k) QVERIFY(w->wg1bnDetails(k)->isVisible() && !w->wg1bnShowEng(k)->Visible());
        QCOMPARE(w->SelectedRow, 5);
        QCOMPARE(f.pixel(code + QPoint(0, -6)).rgb() & 0xFFFFFF, 0x80FAB6u);
        VtFixture::grab(w, QStringLiteral("code-filled"));
        // Filled means solved: a press on a grid cell changes nothing.
        f.clickAt(letter.x(), letter.y());
        QCOMPARE(w->FromRow, -1);
    }

    // Fill in select letters: the answers above, and below every letter
    // marked used (grey), as code words greys its alphabet.
    void fillOfSelectLettersUsesUpTheBottomGrid()
    {
        f.startGame(3);
        WndMain* w = f.w;
        const auto bottom = b().Show2;
        QTest::mouseClick(w->wg1bn(2), Qt::LeftButton);
        WgFixture::paint();
        for (int k = 0; k < 6; ++k)
            for (int c = 0; c < w->MaxLen[0]; ++c)
                QCOMPARE(b().Show1[std::size_t(k)][std::size_t(c)], Answer[std::size_t(k)].mid(c, 1));
        for (int k = 0; k < 6; ++k) {
            for (int c = 0; c < w->MaxLen[0]; ++c) {
                const QString& was = bottom[std::size_t(k)][std::size_t(c)];
                QCOMPARE(b().Show2[std::size_t(k)][std::size_t(c)], QStringLiteral("-") + was.right(1));
            }
        }
        QVERIFY(All(w->CheckIt));
        VtFixture::grab(w, QStringLiteral("select-filled"));
    }

    void matchFillAndCheck()
    {
        f.startGame(1);
        WndMain* w = f.w;
        QTest::mouseClick(w->wg2bn(3), Qt::LeftButton);
        WgFixture::paint();
        QVERIFY(w->CheckIt[0]);
        QCOMPARE(f.pixel(f.matchCell(1, 0) + QPoint(0, -6)).rgb() & 0xFFFFFF, 0xFFFFFFu); // an empty cell stays white
        QTest::mouseClick(w->wg2bn(2), Qt::LeftButton);
        WgFixture::paint();
        for (int r = 0; r < 16; ++r) QCOMPARE(b().Show1[0][std::size_t(r)], Answer[std::size_t(r)]);
        QCOMPARE(f.pixel(f.matchCell(1, 15) + QPoint(0, -6)).rgb() & 0xFFFFFF, 0x80FAB6u);
    }

    // "Change options" keeps the game half-done: the top bar's Word Games
    // shows it again, and Start asks before a new board replaces it.
    void changeOptionsKeepsTheGameForTheTopBar()
    {
        for (const Game& g : kGames) {
            f.startGame(g.game);
            WndMain* w = f.w;
            playAMove(g.game);
            const auto board = b().Show1;
            QTest::mouseClick(f.pageButton(0), Qt::LeftButton);
            WgFixture::paint();
            QCOMPARE(w->ThisScreen, Screen::WordGameSetup);
            QVERIFY(w->vt0bnStart->isVisible());

            QTest::mouseClick(w->TopBtn(4), Qt::LeftButton);
            WgFixture::paint();
            QCOMPARE(w->ThisScreen, g.screen);
            QCOMPARE(b().Show1, board);

            // Back to the options; Start asks, and Cancel keeps the game.
            QTest::mouseClick(f.pageButton(0), Qt::LeftButton);
            WgFixture::paint();
            f.messages.clear();
            f.answer = false;
            QTest::mouseClick(w->vt0bnStart, Qt::LeftButton);
            WgFixture::paint();
            QCOMPARE(f.messages.size(), 1);
            QVERIFY2(f.messages[0].contains("word game"), qPrintable(f.messages[0]));
            QCOMPARE(w->ThisScreen, Screen::WordGameSetup);
            f.answer = true;
            QTest::mouseClick(w->TopBtn(4), Qt::LeftButton);
            WgFixture::paint();
            QCOMPARE(w->ThisScreen, g.screen);
            QCOMPARE(b().Show1, board);
        }
    }

    // The board takes no focus, so the keyboard must not rest on a page
    // button: Space (the gap of "se apure") or Return after a few clicks on
    // the board leave the game as it was.
    void spaceAndReturnAfterClicksLeaveTheGame()
    {
        for (const Game& g : kGames) {
            f.startGame(g.game);
            WndMain* w = f.w;
            playAMove(g.game);
            // A page button pressed with the mouse keeps no focus either.
            if (g.game != 0) QTest::mouseClick(f.pageButton(3), Qt::LeftButton);
            playAMove(g.game);
            const auto board = b();
            const QString first = Answer[0];
            for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
                QWidget* focus = QApplication::focusWidget();
                QVERIFY2(!qobject_cast<QPushButton*>(focus),
                         qPrintable(QStringLiteral("game %1: the focus on a push button").arg(g.game)));
                QTest::keyClick(focus ? focus : static_cast<QWidget*>(w), key);
                WgFixture::paint();
                QCOMPARE(w->ThisScreen, g.screen);
                QCOMPARE(Answer[0], first);
                QCOMPARE(b().Show1, board.Show1);
                QCOMPARE(b().Show2, board.Show2);
            }
        }
    }

    void buttonsShareTheirWidthsAtEveryTextSize()
    {
        f.startGame(0);
        WndMain* w = f.w;
        for (int size : {14, 22}) {
            f.w->resize(1400, 1000);
            WgFixture::paint();
            Preferences::MainFont = size;
            for (int screen : {Screen::ScrambledWords, Screen::CodeWords}) {
                w->ThisScreen = screen;
                w->Pages->SetValue(w->iPage[std::size_t(screen)]);
                WgFixture::paint();
                QCOMPARE(w->wg1bn(0)->Width(), w->wg1bn(1)->Width());
                QCOMPARE(w->wg1bnClue(0)->Width(), w->wg1bnCheck(0)->Width());
                QCOMPARE(w->wg1bnFill(3)->Width(), w->wg1bnCheck(3)->Width());
                QVERIFY(w->wg1bn(0)->fontMetrics().horizontalAdvance("Change options") < w->wg1bn(0)->Width() - 20);
            }
            QCOMPARE(w->wg1bn(2)->Width(), w->wg1bn(3)->Width());
        }
    }

    void aResizeKeepsTheGameAsItWas()
    {
        f.startGame(0);
        WndMain* w = f.w;
        QTest::mouseClick(w->wg1bnFill(2), Qt::LeftButton);
        QTest::mouseClick(w->wg1bnCheck(4), Qt::LeftButton);
        WgFixture::paint();
        w->resize(800, 578);
        WgFixture::paint();
        QVERIFY(w->wg1bnDetails(2)->Visible());
        QVERIFY(!w->wg1bnClue(2)->Visible());
        QVERIFY(w->CheckIt[4]);
        QCOMPARE(w->SelectedRow, 2);
        VtFixture::grab(w, QStringLiteral("scrambled-800"));
    }

    void matchWordsKeepsItsPromptAndColoursThroughResizesAndStrayClicks()
    {
        f.startGame(1);
        WndMain* w = f.w;
        // A point of a cell's fill, clear of its text and frame.
        auto fill = [&](int c, int r) { return QPoint(w->wg2Edges.colStart[std::size_t(c)] + 4, f.matchCell(c, r).y()); };
        f.click(f.matchCell(0, 6)); // the English prompt of row 6
        QCOMPARE(w->SelectedRow, 6);
        w->resize(1100, 760);
        WgFixture::paint();
        QCOMPARE(w->SelectedRow, 6);
        QCOMPARE(f.pixel(fill(0, 6)).rgb() & 0xFFFFFF, 0xFFCC66u);

        // A solved board stays coloured whatever is clicked.
        QTest::mouseClick(w->wg2bn(2), Qt::LeftButton); // Fill
        WgFixture::paint();
        for (const QPoint& p : {f.matchCell(1, 3), f.matchCell(2, 0), f.matchCell(1, 15)}) {
            f.click(p);
            w->wg2Canvas->repaint();
            QVERIFY(w->CheckIt[0]);
            QCOMPARE(f.pixel(fill(1, 3)).rgb() & 0xFFFFFF, 0x80FAB6u);
        }
        VtFixture::grab(w, QStringLiteral("match-solved-after-clicks"));
    }

    void aLegendOfAllThirtyThreeLettersIsColouredToItsEnd()
    {
        f.startGame(2);
        WndMain* w = f.w;
        // 33 letters over six words.
        const QStringList words = {"abcdef", "ghijkl", "mnopqr", "stuvwx", "yzáéíó", "úñü"};
        for (int k = 0; k < 6; ++k) Answer[std::size_t(k)] = words[k];
        FillCodeBoard();
        QCOMPARE(nCodes, 33);
        w->UpdateWG1Screen(true);
        w->wg1Canvas->Refresh();
        WgFixture::paint();
        // Every code through the grids, right.
        for (int c = 1; c <= nCodes; ++c) {
            const QPoint letter = f.alphabet(Scrambled[std::size_t(c)]), code = f.code(c);
            f.clickAt(letter.x(), letter.y());
            f.clickAt(code.x(), code.y());
        }
        QVERIFY(All(w->CheckIt));
        QVERIFY(w->wg1bnDetails(0)->isVisible());
        VtFixture::grab(w, QStringLiteral("code-33"));
        // The last codes are green like the first; three pairs of columns.
        const QImage shot = w->wg1Canvas->grab().toImage();
        QCOMPARE(WordGameRules::LegendRows(33), 11);
        for (int c : {1, 11, 22, 30, 31, 32, 33}) {
            const int pair = (c - 1) / 11, row = (c - 1) % 11;
            const int x = w->wg1Edges.colStart[std::size_t(11 + pair)] - 7;
            const int y = int(w->wg1Edges.rowStart[std::size_t(10 + row)]) + 3;
            QCOMPARE(shot.pixelColor(x, y).rgb() & 0xFFFFFF, 0x80FAB6u);
        }
    }
};

WINDOW_TEST_MAIN(PagesTest)
#include "pages_test.moc"
