// The small help window on a screen too short for the pane (800 x 400): on
// every kind of page a learner works on, it never covers what the learner
// is working in (the box with the keyboard and the list it drives, the
// cell or word clicked, the verb clicked in a list), nor
// a main button, whether help is opened with the page as it stands, kept
// open while the learner scrolls the page down to its end and back, or
// opened with the page scrolled to its end, where the work touches the
// view's foot.

#include "HelpFixture.h"
#include "generate/VerbTestData.h"
#include "help/HelpPageView.h"
#include "ui/pages/crossword/PuzzlePage.h"
#include "ui/shell/Screen.h"

#include <QScrollBar>

namespace {

QRect OnScreen(const QWidget* c) { return QRect(c->mapToGlobal(QPoint(0, 0)), c->size()); }

QString Where(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height());
}

} // namespace

// A kind of page the learner works on, and how it is started.
struct PageKind {
    const char* name;
    int area;   // the top-bar button of its setup page, or of the page itself
    int kind;   // the test, puzzle or game chosen there
    int screen; // the page it opens
};

Q_DECLARE_METATYPE(PageKind)

class SmallWorkTest : public QObject {
    Q_OBJECT
    HelpFixture f;
    WndMain* w = nullptr;

    QScrollBar* bar() const { return w->findChild<QScrollBar*>(QStringLiteral("PageScrollBar")); }

    // The part of the screen the page shows in: below the top bar, clear
    // of the scroll bars.
    QRect view() const
    {
        const auto* across = w->findChild<QScrollBar*>(QStringLiteral("PageScrollBarX"));
        const int right = bar() && bar()->isVisible() ? bar()->x() : w->width();
        const int foot = across && across->isVisible() ? across->y() : w->height();
        return QRect(w->mapToGlobal(QPoint(0, 60)), QSize(right, foot - 60));
    }

    // `person`: -1 any; else the only person asked for (5: the answer row
    // the page's last).
    void startPractice(const PageKind& k, int person)
    {
        f.openArea(k.area);
        // The pages reached without a setup page: the conjugation tables,
        // and from them the print selection; the options' verb search; the
        // custom lists' editor, a new list.
        if (k.area == 2 || k.area == 5 || k.area == 6) {
            if (k.screen == Screen::PrintSelection) HelpFixture::ClickButton(w->cn0bnPrint);
            if (k.screen == Screen::VerbSearch) HelpFixture::ClickButton(w->op0bnSearch);
            if (k.screen == Screen::ListEditor) HelpFixture::ClickButton(w->cl0bnTop(0));
            return;
        }
        if (person >= 0)
            for (int p = 0; p < 6; ++p)
                if (w->vt0cbPronoun(p)->Value() != (p == person)) HelpFixture::Click(w->vt0cbPronoun(p));
        if (k.area == 0 || k.area == 3)
            for (int t : {0, 1, 2})
                if (!w->vt0cbTense(t)->Value()) HelpFixture::Click(w->vt0cbTense(t));
        if (k.area == 1 && !w->vt0cbLV(0)->Value()) HelpFixture::Click(w->vt0cbLV(0));
        HelpFixture::Click(k.area == 3 ? w->vt0rbXWord(k.kind) : w->vt0rbTest(k.kind));
        if (QScrollBar* b = bar(); b && b->isVisible()) b->setValue(b->maximum());
        HelpFixture::Settle();
        HelpFixture::ClickButton(w->vt0bnStart);
    }

    // A press on a canvas at a point of its own, as the learner's click.
    static void Press(QWidget* canvas, const QPointF& at)
    {
        QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, at.toPoint());
        HelpFixture::Settle();
    }

    // The learner takes up work on the page: the answer box of a test row
    // (`row` of the grid), a crossword's cell, a word search's first list
    // line and a letter of its grid, a letter or word of a word game. The
    // spot worked in, on the screen: the box with the keyboard, or the
    // cell clicked.
    QRect takeUpWork(int row)
    {
        switch (w->ThisScreen) {
        case Screen::VerbTestOne:
        case Screen::LinkedOne:
            if (row > 0 && VerbTestData::Pronoun[std::size_t(VerbTestData::ShowTestNo)] != row) return QRect();
            return OnScreen(w->vtEdit(TextBox::Answer));
        case Screen::VerbTestGrid:
        case Screen::LinkedGrid: {
            EditField* box = w->vtEdit(row);
            QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(4, box->height() / 2));
            HelpFixture::Settle();
            return w->focusWidget() == box ? OnScreen(box) : QRect();
        }
        case Screen::FreeCrossword:
        case Screen::StandardCrossword:
        case Screen::WordSearch: {
            const ClickEdges& e = w->cw1Edges;
            const int n = XWords::ThisGridSize;
            if (w->WordSearch) {
                // The first line of the word list, then a letter of the grid.
                const auto first = std::size_t(n + 1);
                const QPointF line(e.colStart[first] + 6, (e.rowStart[first] + e.rowStart[first + 1]) / 2);
                Press(w->cw1Canvas, line);
                if (w->SelectedClueRow != 0) return QRect();
            }
            // A white cell near the middle of the grid.
            for (int c = n / 2; c < n; ++c)
                for (int r = n / 2; r < n; ++r) {
                    if (!w->WordSearch && XWords::GridColor[std::size_t(c)][std::size_t(r)] == 1) continue;
                    const QRect cell(QPoint(e.colStart[std::size_t(c)] + 1, int(e.rowStart[std::size_t(r)]) + 1),
                                     QPoint(e.colStart[std::size_t(c + 1)] - 1, int(e.rowStart[std::size_t(r + 1)]) - 1));
                    Press(w->cw1Canvas, QRectF(cell).center());
                    return cell.translated(w->cw1Canvas->mapToGlobal(QPoint(0, 0)));
                }
            return QRect();
        }
        case Screen::MatchWords: {
            // A Spanish word of the third column.
            const ClickEdges& e = w->wg2Edges;
            const QRect cell(QPoint(e.colStart[2] + 1, int(e.rowStart[2]) + 1),
                             QPoint(e.colEnd[2] - 1, int(e.rowStart[3]) - 1));
            Press(w->wg2Canvas, QRectF(cell).center());
            return Boards().FromCol == 2 ? cell.translated(w->wg2Canvas->mapToGlobal(QPoint(0, 0))) : QRect();
        }
        case Screen::ScrambledWords:
        case Screen::SelectLetters:
        case Screen::CodeWords: {
            // Scrambled words: a letter of the third word's letter row;
            // select letters: a letter of the lower grid; code words: a
            // letter of the alphabet. Tried along the row until one is taken.
            const ClickEdges& e = w->wg1Edges;
            const int screen = w->ThisScreen;
            const int r = screen == Screen::ScrambledWords ? 5 : screen == Screen::SelectLetters ? 6
                                                                                                 : 0;
            const float bottom = screen == Screen::CodeWords ? e.rowStart[std::size_t(r + 1)] : e.rowEnd[std::size_t(r)];
            const int columns = screen == Screen::CodeWords ? 7 : e.nCols;
            for (int c = 0; c < columns; ++c) {
                const QRect cell(QPoint(e.colStart[std::size_t(c)] + 1, int(e.rowStart[std::size_t(r)]) + 1),
                                 QPoint(e.colStart[std::size_t(c + 1)] - 1, int(bottom) - 1));
                Press(w->wg1Canvas, QRectF(cell).center());
                const bool taken = screen == Screen::ScrambledWords ? Boards().WordWorked == 2 : Boards().FromRow >= 0;
                if (taken) return cell.translated(w->wg1Canvas->mapToGlobal(QPoint(0, 0)));
            }
            return QRect();
        }
        case Screen::Conjugation: {
            // "ab" typed into the verb list goes to the go-to box, which
            // takes the keyboard and moves the list to the verb it finds.
            QTest::keyClicks(w->cn0lbVerbs, QStringLiteral("ab"));
            HelpFixture::Settle();
            EditField* box = w->vtEdit(TextBox::GoTo);
            if (w->focusWidget() != box || box->Text() != QStringLiteral("ab")) return QRect();
            return OnScreen(box).united(OnScreen(w->cn0lbVerbs));
        }
        case Screen::VerbSearch: {
            // "ab" searched for in Spanish: the box and the list it fills.
            EditField* box = w->vtEdit(TextBox::Search);
            QTest::keyClicks(box, QStringLiteral("ab"));
            QTest::keyClick(box, Qt::Key_Return);
            HelpFixture::Settle();
            if (w->focusWidget() != box || w->op1List->rowCount() == 0) return QRect();
            return OnScreen(box).united(firstRow(w->op1List));
        }
        case Screen::PrintSelection:
        case Screen::ListEditor: {
            // The third verb of the list to choose from, clicked: the list
            // from its top to that verb.
            Listbox* from = w->ThisScreen == Screen::PrintSelection ? w->cn1lbVerbs(0) : w->cl1lbVerbs(0);
            const QRect third = from->visualItemRect(from->item(2, 0));
            QTest::mouseClick(from->viewport(), Qt::LeftButton, Qt::NoModifier, third.center());
            HelpFixture::Settle();
            if (w->focusWidget() != from || from->currentRow() != 2) return QRect();
            const QPoint foot = from->viewport()->mapToGlobal(third.bottomRight());
            return QRect(OnScreen(from).topLeft(), QPoint(OnScreen(from).right(), foot.y()));
        }
        default:
            return QRect();
        }
    }

    // A list's first row, what a search found first, on the screen.
    static QRect firstRow(const QTableWidget* list)
    {
        const QRect row = list->visualItemRect(list->item(0, 0));
        return QRect(list->viewport()->mapToGlobal(QPoint(0, row.top())), QSize(list->viewport()->width(), row.height()));
    }

    // What help hides that it must not, the page as it stands: the part of
    // `work` in view, the reported work where it misses the spot, a main
    // button; empty when nothing.
    QString hidden(const QRect& work, const QString& when) const
    {
        const QRect small = wndHintsSmall()->geometry();
        const HelpPlacement::PageView page = HelpPageView::Of(*w);
        const QRect shown = work.intersected(view());
        QString what;
        if (!shown.isEmpty() && small.intersects(shown)) what = QStringLiteral("covers the work at %1").arg(Where(shown));
        else if (!shown.isEmpty()
                 && std::none_of(page.work.begin(), page.work.end(), [&](const QRect& k) { return k.intersects(shown); }))
            what = QStringLiteral("reports no work at %1").arg(Where(shown));
        for (const QRect& k : page.keep)
            if (what.isEmpty() && small.intersects(k.intersected(view()))) what = QStringLiteral("covers a main button at %1").arg(Where(k));
        if (what.isEmpty()) return what;
        QString reported;
        for (const QRect& k : page.work) reported += QStringLiteral("; work %1").arg(Where(k));
        for (const QRect& k : page.keep) reported += QStringLiteral("; main button %1").arg(Where(k));
        return QStringLiteral("%1: the small window at %2 %3 (view %4, scrolled %5 of %6%7)")
            .arg(when, Where(small), what, Where(view()))
            .arg(bar()->value())
            .arg(bar()->maximum())
            .arg(reported);
    }

    // The spot worked in, where the page now puts it.
    QRect workNow(const QRect& workAtOpen, int scrollAtOpen) const
    {
        return workAtOpen.translated(0, scrollAtOpen - bar()->value());
    }

private slots:
    void cleanup() { f.tearDown(); }

    void theSmallWindowNeverCoversTheWork_data()
    {
        QTest::addColumn<PageKind>("kind");
        QTest::addColumn<int>("row");
        QTest::newRow("verb test, one at a time") << PageKind{"one", 0, 0, Screen::VerbTestOne} << 0;
        QTest::newRow("verb test, the answer row the page's last") << PageKind{"one-last", 0, 0, Screen::VerbTestOne} << 5;
        QTest::newRow("translation grid, row 1") << PageKind{"grid", 0, 1, Screen::VerbTestGrid} << 1;
        QTest::newRow("translation grid, the last row") << PageKind{"grid-last", 0, 1, Screen::VerbTestGrid} << 19;
        QTest::newRow("linked verbs, one at a time") << PageKind{"linked-one", 1, 0, Screen::LinkedOne} << 0;
        QTest::newRow("linked verbs, the answer row the page's last") << PageKind{"linked-one-last", 1, 0, Screen::LinkedOne} << 5;
        QTest::newRow("linked verbs, grid") << PageKind{"linked-grid", 1, 1, Screen::LinkedGrid} << 1;
        QTest::newRow("free crossword") << PageKind{"free-crossword", 3, 0, Screen::FreeCrossword} << 0;
        QTest::newRow("standard crossword") << PageKind{"crossword", 3, 1, Screen::StandardCrossword} << 0;
        QTest::newRow("word search") << PageKind{"word-search", 3, 2, Screen::WordSearch} << 0;
        QTest::newRow("scrambled words") << PageKind{"scrambled", 4, 0, Screen::ScrambledWords} << 0;
        QTest::newRow("match words") << PageKind{"match", 4, 1, Screen::MatchWords} << 0;
        QTest::newRow("code words") << PageKind{"code", 4, 2, Screen::CodeWords} << 0;
        QTest::newRow("select letters") << PageKind{"select", 4, 3, Screen::SelectLetters} << 0;
        QTest::newRow("conjugation, a verb typed") << PageKind{"conjugation", 2, 0, Screen::Conjugation} << 0;
        QTest::newRow("print selection") << PageKind{"print", 2, 0, Screen::PrintSelection} << 0;
        QTest::newRow("options, the verb search") << PageKind{"search", 6, 0, Screen::VerbSearch} << 0;
        QTest::newRow("custom lists, the list editor") << PageKind{"list-editor", 5, 0, Screen::ListEditor} << 0;
    }

    void theSmallWindowNeverCoversTheWork()
    {
        QFETCH(PageKind, kind);
        QFETCH(int, row);
        const QString name = QString::fromLatin1(kind.name);
        w = f.start(QRect(100, 100, 800, 400), 100, 100, 800, 578, [] { Preferences::NoShowVOS = false; });
        QVERIFY(w);
        QCOMPARE(w->geometry(), QRect(100, 100, 800, 400));
        const bool one = kind.screen == Screen::VerbTestOne || kind.screen == Screen::LinkedOne;
        startPractice(kind, one && row > 0 ? row : -1);
        QVERIFY2(w->ThisScreen == kind.screen,
                 qPrintable(QStringLiteral("screen %1: %2").arg(w->ThisScreen).arg(f.messages.join(QLatin1Char('|')))));
        QVERIFY(bar() && bar()->isVisible());

        // Opened on the page as it stands, the work taken up.
        const QRect work = takeUpWork(row);
        QVERIFY2(work.isValid(), "no work taken up");
        const int scrolled = bar()->value();
        f.pressHelp();
        QVERIFY(SmallHintsShown());
        HelpFixture::Settle();
        QString broken = hidden(workNow(work, scrolled), QStringLiteral("opened"));
        QVERIFY2(broken.isEmpty(), qPrintable(broken));
        QVERIFY2(view().contains(workNow(work, scrolled)), "the work lies out of view");
        f.saveWithPane(QStringLiteral("smallwork-%1-opened").arg(name));

        // Kept open while the learner scrolls down to the end and back.
        std::vector<int> values;
        const int step = std::max(1, bar()->pageStep() / 3);
        for (int v = bar()->value(); v < bar()->maximum(); v += step) values.push_back(v);
        values.push_back(bar()->maximum());
        for (int v = bar()->maximum(); v > 0; v -= step) values.push_back(v);
        values.push_back(0);
        for (const int v : values) {
            bar()->setValue(v);
            HelpFixture::Settle();
            broken = hidden(workNow(work, scrolled), QStringLiteral("scrolled to %1").arg(v));
            QVERIFY2(broken.isEmpty(), qPrintable(broken));
        }
        f.saveWithPane(QStringLiteral("smallwork-%1-scrolled-back").arg(name));

        // Opened with the page scrolled to its end, the work touching the
        // view's foot or out of view: the page scrolled for it if need be.
        HelpFixture::ClickButton(wndHintsSmall()->bnClose);
        QVERIFY(!SmallHintsShown());
        bar()->setValue(bar()->maximum());
        HelpFixture::Settle();
        f.pressHelp();
        QVERIFY(SmallHintsShown());
        HelpFixture::Settle();
        broken = hidden(workNow(work, scrolled), QStringLiteral("opened at the end"));
        QVERIFY2(broken.isEmpty(), qPrintable(broken));
        QVERIFY2(view().contains(workNow(work, scrolled)), "the work lies out of view");
        f.saveWithPane(QStringLiteral("smallwork-%1-opened-at-the-end").arg(name));
        HelpFixture::ClickButton(wndHintsSmall()->bnClose);
    }
};

HELP_TEST_MAIN(SmallWorkTest)
#include "smallwork_test.moc"
