// The puzzle page at its most crowded: a word search of 25 words and the
// standard crossword on its largest grid, with vosotros shown and every
// tense, on the smallest window and with the largest text on a wide screen.
// The clue lists, the grid with every letter in it (drawn from the sizes of
// the background and of the page) and the page itself are painted through a
// recording surface, and every text must stay inside the cell it is written
// in, tails of g, p and y included.

#include "../support/PaintRecorder.h"
#include "CwFixture.h"

#include "ui/shell/Graphics.h"

class CluesFitTest : public QObject, public CwFixture {
    Q_OBJECT

    // The window at its size and text size with the biggest puzzles chosen,
    // the crossword area shown with every tense and person ticked.
    bool open(int width, int height, int font)
    {
        setUp();
        screen = QRect(0, 0, 1920, 1200);
        writeSettings(false, 0, 40, width, height, [&] {
            Preferences::TenseGroups = {true, true, true, true};
            Preferences::NoShowVOS = false;
            Preferences::MainFont = font;
            Preferences::nSearchWords = 25;
            Preferences::GridSizeIdx = 5;
        });
        FreshProcess();
        w = OpenWindow();
        if (!w) return false;
        ResizeTo(w, width, height);
        Click(w->TopBtn(3));
        for (int t = 0; t < w->vt0cbTense.Count; ++t)
            if (w->vt0cbTense(t)->isVisible() && !w->vt0cbTense(t)->Value()) Click(w->vt0cbTense(t));
        for (int p = 0; p < w->vt0cbPronoun.Count; ++p)
            if (w->vt0cbPronoun(p)->isVisible() && !w->vt0cbPronoun(p)->Value()) Click(w->vt0cbPronoun(p));
        return Preferences::MainFont == font;
    }

    // What the page shows outside its cells: the clue lists drawn into the
    // background's surface, the grid with its letters as the background
    // holds it, and the canvas's own drawing.
    QStringList Overflows()
    {
        const int W = w->cw1Canvas->width(), H = w->cw1Canvas->height();
        PaintRecorder::Device lists(W, H), grid(W, H), page(W, H);
        const std::shared_ptr<Graphics> back = w->CWBackG;
        w->CWBackG = std::make_shared<Graphics>(&lists);
        w->CWBackG->SetTextSize(w->CWClueFont);
        {
            Graphics g(&page);
            w->cw1Canvas_Paint(g);
        }
        w->CWBackG = back;
        // The grid from the background's size and from the page's own.
        for (int size : {w->CWClueFont, Preferences::MainFont}) {
            Graphics g(&grid);
            g.SetTextSize(size);
            w->DrawGrid(g, w->CWTop[2], w->CWLeft[1], w->CWWidth[1], true);
        }
        QStringList out;
        for (const QString& s : lists.Overflows()) out << "clue list: " + s;
        for (const QString& s : grid.Overflows()) out << "grid: " + s;
        for (const QString& s : page.Overflows()) out << "page: " + s;
        int clueTexts = 0;
        for (const PaintRecorder::Text& t : lists.Texts()) clueTexts += !t.text.trimmed().isEmpty();
        if (clueTexts < XWords::nClueLines) out << QStringLiteral("only %1 clue texts drawn").arg(clueTexts);
        return out;
    }

private slots:
    void cleanup() { stop(); }

    void everyClueAndLetterFitsItsCell_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("font");
        QTest::newRow("word search 800x578") << 3 << 800 << 578 << 14;
        QTest::newRow("standard 800x578") << 1 << 800 << 578 << 14;
        QTest::newRow("word search 1920x1080") << 3 << 1920 << 1080 << 22;
        QTest::newRow("standard 1920x1080") << 1 << 1920 << 1080 << 22;
    }

    void everyClueAndLetterFitsItsCell()
    {
        QFETCH(int, kind);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, font);
        QVERIFY(open(width, height, font));
        QStringList faults;
        for (unsigned seed : {3u, 11u, 29u}) {
            QVERIFY(startPuzzle(kind, seed));
            if (kind == 3) QCOMPARE(XWords::nClueLines, 25);
            else QCOMPARE(XWords::ThisGridSize, 19);
            // Every letter in the grid; a word-search line and its hint
            // chosen, so the highlighted clue is drawn on the page.
            if (kind == 1) Click(w->cw1bn1(5));
            else press(cluePoint(2, 24));
            for (const QString& s : Overflows()) faults << QStringLiteral("seed %1: %2").arg(seed).arg(s);
            if (seed == 3u) shot(QStringLiteral("clues-fit-%1-%2").arg(kind).arg(width));
            Click(w->cw1bn(0)); // Change options
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 30).join('\n')));
    }
};

CW_TEST_MAIN(CluesFitTest)
#include "clues_fit_test.moc"
