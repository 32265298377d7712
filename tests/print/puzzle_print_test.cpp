// Crosswords and word searches printed on one page, as puzzles with their
// clue lists or as answers; the puzzle on the screen is left exactly as it
// was, also when the printer fails.

#include "PrintFixture.h"

#include "generate/VerbTestData.h"
#include "generate/xwords/XWords.h"

class PuzzlePrintTest : public QObject {
    Q_OBJECT
    PrintFixture f;
    WndMain* w = nullptr;

    // A 5 x 5 crossword: HABLO across row 0 (clue 1), HOLA... down column 0
    // (clue 1 down) and one more down word; the learner has typed two
    // letters and selected a cell.
    void crossword()
    {
        using namespace XWords;
        ThisGridSize = 5;
        for (int c = 0; c < MaxSearchSide; ++c)
            for (int r = 0; r < MaxSearchSide; ++r) {
                GridColor[c][r] = (c < 5 && r < 5 && (r == 0 || c == 0 || c == 4)) ? 0 : 1;
                LetterActual[c][r] = GridColor[c][r] == 0 ? QStringLiteral("A") : QString();
                LetterTyped[c][r].clear();
            }
        for (auto& col : ClueNo) col.fill(0);
        ClueNo[0][0] = 1;
        ClueNo[4][0] = 2;
        LetterTyped[0][0] = QStringLiteral("H");
        LetterTyped[4][2] = QStringLiteral("X");
        for (auto& l : CluesIdx) l.fill(-1);
        CluesIdx[0][0] = 0;
        CluesIdx[1][0] = 1;
        CluesIdx[1][1] = 2;
        nClueLines = 2;
        VerbTestData::EngTrans[0] = QStringLiteral("I speak");
        VerbTestData::EngTrans[1] = QStringLiteral("they were");
        VerbTestData::EngTrans[2] = QStringLiteral("you ate");
        VerbTestData::ClueNo[0] = 1;
        VerbTestData::ClueNo[1] = 1;
        VerbTestData::ClueNo[2] = 2;
        w->WordSearch = false;
        w->SelectedRow = 2;
        w->SelectedCol = 4;
    }

    void wordSearch()
    {
        using namespace XWords;
        ThisGridSize = 10;
        for (int c = 0; c < MaxSearchSide; ++c)
            for (int r = 0; r < MaxSearchSide; ++r) {
                GridColor[c][r] = 0;
                LetterActual[c][r] = QStringLiteral("B");
                LetterTyped[c][r].clear();
            }
        LetterTyped[3][3] = QStringLiteral("*");
        nClueLines = 3;
        for (auto& l : CluesIdx) l.fill(-1);
        // Clues whose letters the print font joins into one glyph (ff, ffi, ffl).
        const char* clues[] = {"they offered", "it sufficed", "we baffled"};
        for (int i = 0; i < 3; ++i) {
            CluesIdx[0][i] = i;
            VerbTestData::EngTrans[i] = QString::fromUtf8(clues[i]);
        }
        ShowClue.fill(false);
        ShowClue[1] = true;
        w->WordSearch = true;
        w->SelectedRow = -1;
        w->SelectedCol = -1;
    }

    struct State {
        XWords::Grid<QString, XWords::MaxSearchSide> typed;
        std::array<bool, XWords::MaxClueLines> found;
        int row, col;
        bool operator==(const State& o) const
        {
            return typed == o.typed && found == o.found && row == o.row && col == o.col;
        }
    };
    State state() const { return {XWords::LetterTyped, XWords::ShowClue, w->SelectedRow, w->SelectedCol}; }

private slots:
    void init()
    {
        w = f.open();
        QVERIFY(w);
    }
    void cleanup() { f.close(); }

    void crosswordPuzzleAndAnswers()
    {
        crossword();
        const State before = state();
        const QString puzzle = f.next(QStringLiteral("crossword"));
        w->PrintCW(false);
        QVERIFY(state() == before);
        QCOMPARE(PrintFixture::Pages(puzzle), 1);
        const QString text = PrintFixture::Text(puzzle);
        for (const char* s : {"Across clues", "Down clues", "I speak", "they were", "you ate",
                              "Quorel Spanish - Quorel Software"})
            QVERIFY2(text.contains(QString::fromUtf8(s)), s);
        PrintFixture::Picture(puzzle, QStringLiteral("print-crossword"));

        const QString answers = f.next(QStringLiteral("crossword-answers"));
        w->PrintCW(true);
        QVERIFY(state() == before);
        QCOMPARE(PrintFixture::Pages(answers), 1);
        const QString atext = PrintFixture::Text(answers);
        QVERIFY(!atext.contains(QStringLiteral("Across clues")));
        QVERIFY(atext.contains(QStringLiteral("Quorel Spanish - Quorel Software")));
    }

    void wordSearchPuzzleAndAnswers()
    {
        wordSearch();
        const State before = state();
        const QString puzzle = f.next(QStringLiteral("search"));
        w->PrintCW(false);
        QVERIFY(state() == before);
        const QString text = PrintFixture::Text(puzzle);
        for (const char* s : {"Clues", "Answers", "they offered", "it sufficed", "we baffled"})
            QVERIFY2(text.contains(QString::fromUtf8(s)), s);
        QVERIFY(!text.contains(QStringLiteral("Across")));

        const QString answers = f.next(QStringLiteral("search-answers"));
        w->PrintCW(true);
        QVERIFY(state() == before);
        QCOMPARE(PrintFixture::Pages(answers), 1);
        QVERIFY(!PrintFixture::Text(answers).contains(QStringLiteral("offered")));
    }

    void puzzleWithoutCluesStillPrints()
    {
        crossword();
        for (auto& l : XWords::CluesIdx) l.fill(-1);
        const QString pdf = f.next(QStringLiteral("noclues"));
        w->PrintCW(false);
        QCOMPARE(PrintFixture::Pages(pdf), 1);
    }

    void cancelAndFailureLeaveThePuzzle()
    {
        crossword();
        const State before = state();
        f.cancel = true;
        const QString pdf = f.next(QStringLiteral("cancelled"));
        w->PrintCW(false);
        QVERIFY(!QFile::exists(pdf));
        QVERIFY(state() == before);
        QVERIFY(f.messages.isEmpty());

        f.cancel = false;
        f.file = f.out.filePath(QStringLiteral("no-such-folder/out.pdf"));
        w->PrintCW(true);
        QVERIFY(state() == before);
        QCOMPARE(f.messages.size(), 1);
        QVERIFY(f.messages[0].startsWith(QStringLiteral("Printing failed|")));
    }
};

WINDOW_TEST_MAIN(PuzzlePrintTest)
#include "puzzle_print_test.moc"
