// Crosswords and word searches printed as puzzles with their clue lists or
// as answers, on one page, or with the clues on pages of their own where
// the paper cannot hold them readably under the grid; the puzzle on the
// screen is left exactly as it was, also when the printer fails.

#include "../support/PdfInk.h"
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

    // The dark block at the top of a print's first page: the grid, in
    // points of the printed page.
    static QRect GridBox(const QString& file)
    {
        const QImage page = PdfInk::Render(file, 1, 72);
        QRect box;
        for (int y = 0; y < page.height(); ++y) {
            int first = -1, last = -1;
            for (int x = 0; x < page.width(); ++x)
                if (page.constScanLine(y)[x] < 100) {
                    if (first < 0) first = x;
                    last = x;
                }
            if (first < 0 && !box.isNull()) break;
            if (first >= 0) box |= QRect(first, y, last - first + 1, 1);
        }
        return box;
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

    // Where the clues cannot stand under the grid at a readable size, the
    // grid has the first page to itself and every clue comes once, under
    // its list's heading, over the pages the dialog offered; the answer
    // print of a crossword is its grid alone, as large as the puzzle's, and
    // prints no clue.
    void everyClueOnceOverThePages_data()
    {
        QTest::addColumn<bool>("search");
        QTest::addColumn<int>("paper");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<int>("pages");
        QTest::addColumn<bool>("stacked");
        QTest::newRow("crossword, A4") << false << int(QPageSize::A4) << false << 1 << false;
        QTest::newRow("crossword, A5 landscape") << false << int(QPageSize::A5) << true << 2 << false;
        QTest::newRow("crossword, A6, lists one above the other") << false << int(QPageSize::A6) << false << 2 << true;
        QTest::newRow("word search, DL landscape") << true << int(QPageSize::DLE) << true << 3 << false;
    }
    void everyClueOnceOverThePages()
    {
        QFETCH(bool, search);
        QFETCH(int, paper);
        QFETCH(bool, landscape);
        QFETCH(int, pages);
        QFETCH(bool, stacked);
        const int lines = search ? 30 : 15;
        PrintFixture::Crossword(w, search ? 25 : 19, lines, {QStringLiteral("x")}, search);
        // Clues too long for half an A6 page, each its own.
        for (int item = 0; item < 2 * lines; ++item)
            VerbTestData::EngTrans[item] = QStringLiteral("clue%1 that you (plural) might have gotten used to").arg(item + 1);
        f.layout = QPageLayout(QPageSize(QPageSize::PageSizeId(paper)), landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                               QMarginsF(10, 10, 10, 10), QPageLayout::Point);
        const QString pdf = f.next(QStringLiteral("clues-%1-%2-%3").arg(search).arg(paper).arg(landscape));
        w->PrintCW(false);
        PrintFixture::Picture(pdf, QStringLiteral("print-clues-%1-%2-%3").arg(search).arg(paper).arg(landscape));
        QCOMPARE(PrintFixture::Pages(pdf), pages);
        QCOMPARE(f.offered, pages);
        const QString text = PrintFixture::Text(pdf);
        QCOMPARE(int(text.count(QStringLiteral("Quorel Spanish - Quorel Software"))), pages);
        if (pages > 1) QVERIFY(!PrintFixture::Text(pdf, 1).contains(QStringLiteral("clue")));
        // Line j of list d holds item 2j + d.
        for (int j = 0; j < lines; ++j)
            for (int d = 0; d < (search ? 1 : 2); ++d) {
                const QString clue = QStringLiteral("clue%1 ").arg(2 * j + d + 1);
                QVERIFY2(text.count(clue) == 1, qPrintable(clue));
            }
        const QStringList headings = search ? QStringList{QStringLiteral("Clues"), QStringLiteral("Answers")}
                                            : QStringList{QStringLiteral("Across clues"), QStringLiteral("Down clues")};
        for (const QString& heading : headings) QVERIFY(text.contains(heading));
        if (stacked) {
            // Every across clue stands above the down list's heading.
            const QList<QList<PdfOutput::Word>> words = PdfOutput::WordsByPage(pdf);
            auto where = [&](const QString& text) {
                for (qsizetype p = 0; p < words.size(); ++p)
                    for (const PdfOutput::Word& word : words[p])
                        if (word.text == text) return std::pair(p, word.box.top());
                return std::pair(qsizetype(-1), 0.0);
            };
            const auto down = where(QStringLiteral("Down"));
            for (int j = 0; j < lines; ++j) QVERIFY(where(QStringLiteral("clue%1").arg(2 * j + 1)) < down);
        }

        if (search) return;
        const QString answers = f.next(QStringLiteral("answers-%1-%2").arg(paper).arg(landscape));
        w->PrintCW(true);
        QCOMPARE(PrintFixture::Pages(answers), 1);
        QVERIFY(!PrintFixture::Text(answers).contains(QStringLiteral("clue")));
        // The answers' grid is the puzzle's: as large, at the same place.
        QCOMPARE(GridBox(answers), GridBox(pdf));
    }

    // A crossword's answer print has the grid of its puzzle print, as
    // large and at the same place, whether the clues stand under the grid
    // or on pages of their own; its letters are read back whole. A word
    // search's answers take the page.
    void answerGridIsThePuzzleGrid_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("paper");
        QTest::addColumn<bool>("landscape");
        const std::pair<QPageSize::PageSizeId, const char*> papers[] = {
            {QPageSize::A4, "A4"}, {QPageSize::Letter, "Letter"}, {QPageSize::A5, "A5"}, {QPageSize::A6, "A6"}};
        for (const auto& [side, lines] : {std::pair(11, 14), std::pair(19, 20)})
            for (const auto& [paper, name] : papers)
                for (const bool landscape : {false, true})
                    QTest::addRow("%d x %d, %s%s", side, side, name, landscape ? " landscape" : "")
                        << side << lines << int(paper) << landscape;
    }
    void answerGridIsThePuzzleGrid()
    {
        QFETCH(int, side);
        QFETCH(int, lines);
        QFETCH(int, paper);
        QFETCH(bool, landscape);
        PrintFixture::Crossword(w, side, lines, {QStringLiteral("I speak"), QStringLiteral("they would have eaten"), QStringLiteral("you (plural) got up")});
        for (int c = 0; c < side; ++c)
            for (int r = 0; r < side; ++r) XWords::LetterActual[c][r] = QStringLiteral("g");
        f.layout = QPageLayout(QPageSize(QPageSize::PageSizeId(paper)), landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                               QMarginsF(10, 10, 10, 10), QPageLayout::Point);
        const QString tag = QStringLiteral("%1-%2-%3").arg(side).arg(paper).arg(landscape);
        const QString puzzle = f.next(QStringLiteral("grid-puzzle-") + tag);
        w->PrintCW(false);
        const QString answers = f.next(QStringLiteral("grid-answers-") + tag);
        w->PrintCW(true);
        PrintFixture::Picture(puzzle, QStringLiteral("print-grid-puzzle-") + tag);
        PrintFixture::Picture(answers, QStringLiteral("print-grid-answers-") + tag);
        QVERIFY2(PrintFixture::Pages(puzzle) >= 1, "the paper holds the puzzle");
        QCOMPARE(PrintFixture::Pages(answers), 1);
        const QRect a = GridBox(answers), p = GridBox(puzzle);
        QVERIFY(!p.isEmpty());
        QCOMPARE(a, p);
        // Every white cell's letter, whole, and no clue.
        const QString text = PrintFixture::Text(answers);
        int white = 0;
        for (int c = 0; c < side; ++c)
            for (int r = 0; r < side; ++r) white += XWords::GridColor[c][r] == 0;
        QCOMPARE(int(text.count(QLatin1Char('g'))), white);
        QVERIFY(!text.contains(QStringLiteral("speak")));
    }

    void wordSearchAnswersTakeThePage()
    {
        PrintFixture::Crossword(w, 12, 10, {QStringLiteral("they offered")}, true);
        const QString puzzle = f.next(QStringLiteral("search-grid-puzzle"));
        w->PrintCW(false);
        const QString answers = f.next(QStringLiteral("search-grid-answers"));
        w->PrintCW(true);
        const QRect a = GridBox(answers), p = GridBox(puzzle);
        QVERIFY2(a.width() > p.width(), qPrintable(QStringLiteral("%1 against %2").arg(a.width()).arg(p.width())));
        const QSizeF page = f.layout.paintRect(QPageLayout::Point).size();
        QVERIFY2(a.width() + 19 > std::min(page.width(), page.height() - 12), qPrintable(QStringLiteral("%1 wide").arg(a.width())));
        QCOMPARE(a.center().x(), p.center().x());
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
