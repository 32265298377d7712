// The grid and the found-word outlines drawn on a plain picture, as the
// printed page gets them: the selection's colours (and none without a
// selection), check frames, word-search marks, the outer frame, tiny sides
// and the drawing state left behind.

#include "CwFixture.h"

#include "ui/shell/Graphics.h"

using namespace XWords;

class GridDrawingTest : public QObject, public CwFixture {
    Q_OBJECT

    static constexpr int kCell = 24;

    QImage draw(bool full, int side = -1, int textSize = 10)
    {
        const int n = ThisGridSize;
        if (side < 0) side = n * kCell;
        QImage img(n * kCell + 20, n * kCell + 20, QImage::Format_RGB32);
        img.fill(Qt::white);
        Graphics g(&img);
        g.SetTextSize(textSize);
        w->DrawGrid(g, 0, 0, side, full);
        return img;
    }
    static QColor At(const QImage& img, int col, int row, int dx = kCell / 2, int dy = kCell / 2 + 8)
    {
        return img.pixelColor(col * kCell + dx, row * kCell + dy);
    }
    static bool Holds(const QImage& img, QRgb colour)
    {
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixel(x, y) == colour) return true;
        return false;
    }
    // A white cell of the grid other than the selected one.
    static std::pair<int, int> WhiteCell(int skipCol, int skipRow, int k = 0)
    {
        for (int r = 0; r < ThisGridSize; ++r)
            for (int c = 0; c < ThisGridSize; ++c)
                if (GridColor[c][r] == 0 && !(c == skipCol && r == skipRow) && k-- == 0) return {c, r};
        return {-1, -1};
    }

private slots:
    void init() { QVERIFY(start()); }
    void cleanup() { stop(); }

    void selectionColoursAndNoneWithoutASelection()
    {
        QVERIFY(startPuzzle(1));
        const int sc = w->SelectedCol;
        const int sr = w->SelectedRow;
        QImage img = draw(true);
        QCOMPARE(At(img, sc, sr), QColor(0xFF, 0x80, 0x00));
        QCOMPARE(At(img, sc + 1, sr), QColor(0xFF, 0xCC, 0x66));
        int black = -1;
        for (int c = 0; c < ThisGridSize && black < 0; ++c)
            if (GridColor[c][0] == 1) black = c;
        QCOMPARE(At(img, black, 0), QColor(Qt::black));
        // The outer frame is side + 1 pixels square.
        const int side = ThisGridSize * kCell;
        QCOMPARE(img.pixelColor(side, side / 2), QColor(Qt::black));
        QCOMPARE(img.pixelColor(side + 1, side / 2), QColor(Qt::white));

        // As printed: no selection, no orange at all; without the full
        // flag the black cells are left to the background.
        w->SelectedCol = -1;
        w->SelectedRow = -1;
        img = draw(true);
        QVERIFY(!Holds(img, qRgb(0xFF, 0x80, 0x00)));
        QVERIFY(!Holds(img, qRgb(0xFF, 0xCC, 0x66)));
        img = draw(false);
        QCOMPARE(At(img, black, 0), QColor(Qt::white));
    }

    void checkFramesRightWrongAndNone()
    {
        QVERIFY(startPuzzle(1));
        const auto right = WhiteCell(-1, -1, 0);
        const auto wrong = WhiteCell(-1, -1, 1);
        const auto mark = WhiteCell(-1, -1, 2);
        const auto empty = WhiteCell(-1, -1, 3);
        LetterTyped[right.first][right.second] = LetterActual[right.first][right.second];
        LetterTyped[wrong.first][wrong.second] = LetterActual[wrong.first][wrong.second] == "z" ? "y" : "z";
        LetterTyped[mark.first][mark.second] = "'";
        w->cw1bn1_Action(8); // check all
        w->SelectedCol = w->SelectedRow = -1;
        const QImage img = draw(true);
        QCOMPARE(At(img, right.first, right.second, 1, 1), QColor(0x00, 0xE0, 0x31));
        QCOMPARE(At(img, wrong.first, wrong.second, 1, 1), QColor(0xFF, 0x2E, 0x00));
        QCOMPARE(At(img, mark.first, mark.second, 1, 1), QColor(0xFF, 0x2E, 0x00));
        QCOMPARE(At(img, empty.first, empty.second, 1, 1), QColor(Qt::white));
    }

    // A check frame never covers a letter or a clue number, at any cell
    // size: the letters with tails, accents and a tilde, and the two-figure
    // numbers of a standard crossword, keep every pixel of their ink.
    void checkFramesLeaveEveryLetterAndNumberWhole_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<int>("textSize");
        QTest::newRow("16 px, text 14") << 16 << 14;
        QTest::newRow("20 px, text 14 (800 x 578)") << 20 << 14;
        QTest::newRow("24 px, text 14") << 24 << 14;
        QTest::newRow("30 px, text 22") << 30 << 22;
        QTest::newRow("48 px, text 22") << 48 << 22;
    }
    void checkFramesLeaveEveryLetterAndNumberWhole()
    {
        QFETCH(int, cell);
        QFETCH(int, textSize);
        QVERIFY(startPuzzle(1));
        const int n = ThisGridSize;
        const QString letters = QStringLiteral("gjpqyáéñüf");
        int k = 0;
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < n; ++c)
                if (GridColor[c][r] == 0) LetterTyped[c][r] = letters.mid(k++ % letters.size(), 1);
        w->SelectedCol = w->SelectedRow = -1;
        auto drawn = [&](bool framed) {
            for (auto& column : CheckMode) column.fill(framed);
            CheckModeOn = framed;
            QImage img(n * cell + 20, n * cell + 20, QImage::Format_RGB32);
            img.fill(Qt::white);
            Graphics g(&img);
            g.SetTextSize(textSize);
            w->DrawGrid(g, 0, 0, n * cell, true);
            return img;
        };
        const QImage plain = drawn(false), framed = drawn(true);
        SaveShot(QPixmap::fromImage(framed), QStringLiteral("cw-frames-%1px-text%2").arg(cell).arg(textSize));
        int covered = 0;
        for (int r = 0; r < n; ++r) {
            for (int c = 0; c < n; ++c) {
                if (GridColor[c][r] != 0) continue;
                // The frame is there, on the cell's own grid line (the
                // outer frame of the grid is drawn over the edge cells').
                if (c > 0) QVERIFY(framed.pixelColor(c * cell, r * cell + cell / 2) != QColor(Qt::black));
                for (int y = r * cell + 1; y < (r + 1) * cell; ++y)
                    for (int x = c * cell + 1; x < (c + 1) * cell; ++x)
                        if (qGray(plain.pixel(x, y)) < 200 && framed.pixel(x, y) != plain.pixel(x, y)) ++covered;
            }
        }
        QCOMPARE(covered, 0);
    }

    void wordSearchMarksAndOutlines()
    {
        QVERIFY(startPuzzle(2));
        LetterTyped[0][0] = "+";
        LetterTyped[1][0] = "*";
        QImage img = draw(false);
        QCOMPARE(At(img, 0, 0), QColor(0x00, 0xFF, 0xFF));
        QCOMPARE(At(img, 1, 0), QColor(0xFF, 0xFB, 0xBA));
        // Without the full flag no letters: the cell's middle row is one colour.
        for (int x = 2; x < kCell - 1; ++x) QCOMPARE(img.pixelColor(2 * kCell + x, kCell / 2), QColor(Qt::white));
        img = draw(true);
        bool letter = false;
        for (int x = 2; x < kCell - 1; ++x)
            for (int y = 2; y < kCell - 1; ++y) letter = letter || img.pixelColor(2 * kCell + x, y).value() < 128;
        QVERIFY(letter);

        // Outlines only for found words; the drawing colour is left red.
        const int c0 = ClueToGridCol[0][0];
        const int r0 = ClueToGridRow[0][0];
        auto red = [&](const QImage& im) {
            for (int x = 0; x < kCell; ++x)
                for (int y = 0; y < kCell; ++y) {
                    const QColor p = im.pixelColor(c0 * kCell + x, r0 * kCell + y);
                    if (p.red() > 200 && p.green() < 120 && p.blue() < 120) return true;
                }
            return false;
        };
        auto outline = [&] {
            QImage im(ThisGridSize * kCell + 20, ThisGridSize * kCell + 20, QImage::Format_RGB32);
            im.fill(Qt::white);
            Graphics g(&im);
            w->DrawWordSearch(g, 0, 0, ThisGridSize * kCell);
            return std::make_pair(im, g.ForeColor());
        };
        QVERIFY(!red(outline().first));
        ShowClue[0] = true;
        const auto [found, colour] = outline();
        QVERIFY(red(found));
        QCOMPARE(colour, Color(0xFF2E00));
    }

    void tinySidesAndHugeTextEndAndRestoreTheSurface()
    {
        QVERIFY(startPuzzle(1));
        for (int side : {0, 1, int(ThisGridSize), 2 * ThisGridSize}) {
            QImage img(50, 50, QImage::Format_RGB32);
            img.fill(Qt::white);
            Graphics g(&img);
            g.SetTextSize(200);
            w->DrawGrid(g, 2, 2, side, true);
            QCOMPARE(g.TextSize(), 200);
            QCOMPARE(g.PenWidth(), 1);
            QCOMPARE(g.ForeColor(), Color(0));
            QVERIFY(!g.Bold());
        }
        const QImage big = draw(true, -1, 3);
        QVERIFY(!big.isNull());
    }
};

CW_TEST_MAIN(GridDrawingTest)
#include "drawing_test.moc"
