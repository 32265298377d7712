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
#include "help/SmallWindowPlace.h"
#include "ui/pages/conjugation/ConjPage.h"
#include "ui/pages/crossword/PuzzlePage.h"
#include "ui/pages/crossword/WordSearchPlay.h"
#include "ui/pages/wordgames/WordGameRules.h"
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

// A page reached with help open: from the page help is opened on, a
// top-bar button and then, where given, a button of the page it opens.
struct PageRoute {
    int from;   // the top-bar button of the page help opens on
    int area;   // the top-bar button then pressed; -1 none
    int button; // then pressed: 0 none, 1 "Start" (the test or game `kind`), 2 the conjugation tables' "Print options", 3 "Search for words", 4 "New list"
    int kind;
    int screen; // the page it opens
};

Q_DECLARE_METATYPE(PageRoute)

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

    // The setup page's choices for a test or game of `kind` started from
    // the top-bar button `area`: three tenses, the first person only (so
    // that every test opens on the same answer row), the kind chosen.
    void chooseOnSetup(int area, int kind)
    {
        for (int p = 0; p < 6; ++p)
            if (w->vt0cbPronoun(p)->Value() != (p == 0)) HelpFixture::Click(w->vt0cbPronoun(p));
        if (area == 0 || area == 3)
            for (int t : {0, 1, 2})
                if (!w->vt0cbTense(t)->Value()) HelpFixture::Click(w->vt0cbTense(t));
        if (area == 1 && !w->vt0cbLV(0)->Value()) HelpFixture::Click(w->vt0cbLV(0));
        HelpFixture::Click(area == 3 ? w->vt0rbXWord(kind) : w->vt0rbTest(kind));
    }

    // The page a route starts from, its choices made.
    void reachFrom(const PageRoute& r)
    {
        f.openArea(r.from);
        if (r.button == 1) chooseOnSetup(r.from, r.kind);
    }

    // The route's change of page.
    void change(const PageRoute& r)
    {
        if (r.area >= 0) f.openArea(r.area);
        switch (r.button) {
        case 1: HelpFixture::ClickButton(w->vt0bnStart); break;
        case 2: HelpFixture::ClickButton(w->cn0bnPrint); break;
        case 3: HelpFixture::ClickButton(w->op0bnSearch); break;
        case 4: HelpFixture::ClickButton(w->cl0bnTop(0)); break;
        default: break;
        }
    }

    // Where the small window stands and how far the page is scrolled.
    QString placed() const
    {
        return QStringLiteral("small window %1, scrolled %2").arg(Where(wndHintsSmall()->geometry())).arg(bar()->value());
    }

    // The main buttons of the page out of view or under the small window;
    // empty when none.
    QString mainButtonsHidden() const
    {
        QString what;
        for (const QRect& k : HelpPageView::Of(*w).keep) {
            if (!view().contains(k)) what += QStringLiteral(" %1 out of view").arg(Where(k));
            else if (wndHintsSmall()->geometry().intersects(k)) what += QStringLiteral(" %1 under it").arg(Where(k));
        }
        return what;
    }

    // A game's piece taken where the learner sees it, clear of the small
    // window where it is open: a word search's first letter (left waiting
    // for the click on its last), a letter of select letters' lower grid, a
    // Spanish word of match words, a letter of code words' alphabet. The
    // cell clicked, on the screen; null where none could be taken.
    QRect takePiece()
    {
        // Where the small window leaves none in view, the learner scrolls
        // the page until one shows.
        for (int v = bar()->value(), tries = 0; tries < 100; ++tries) {
            if (const QRect piece = takePieceInView(); piece.isValid()) return piece;
            v = (v + 20) % (bar()->maximum() + 20);
            bar()->setValue(v);
            HelpFixture::Settle();
        }
        return QRect();
    }

    // The same with the page as it stands.
    QRect takePieceInView()
    {
        const QRect small = SmallHintsShown() ? wndHintsSmall()->geometry() : QRect();
        const auto tryCell = [&](QWidget* canvas, const QRect& cell, const std::function<bool()>& taken) {
            const QRect onScreen = cell.translated(canvas->mapToGlobal(QPoint(0, 0)));
            if (!view().contains(onScreen) || onScreen.intersects(small)) return false;
            Press(canvas, QRectF(cell).center());
            return taken();
        };
        const auto inner = [](double left, double top, double right, double bottom) {
            return QRect(QPoint(int(left) + 2, int(top) + 2), QPoint(int(right) - 2, int(bottom) - 2));
        };
        switch (w->ThisScreen) {
        case Screen::WordSearch: {
            const ClickEdges& e = w->cw1Edges;
            const int n = XWords::ThisGridSize;
            for (int r = 0; r < n; ++r)
                for (int c = 0; c < n; ++c) {
                    const QRect cell = inner(e.colStart[std::size_t(c)], e.rowStart[std::size_t(r)],
                                             e.colStart[std::size_t(c + 1)], e.rowStart[std::size_t(r + 1)]);
                    if (tryCell(w->cw1Canvas, cell, [] { return WordSearchPlay::StartWaiting(); }))
                        return cell.translated(w->cw1Canvas->mapToGlobal(QPoint(0, 0)));
                }
            return QRect();
        }
        case Screen::MatchWords: {
            const ClickEdges& e = w->wg2Edges;
            for (int r = 0; r < e.nRows; ++r) {
                const QRect cell = inner(e.colStart[2], e.rowStart[std::size_t(r)], e.colEnd[2], e.rowStart[std::size_t(r + 1)]);
                if (tryCell(w->wg2Canvas, cell, [] { return Boards().FromCol == 2; }))
                    return cell.translated(w->wg2Canvas->mapToGlobal(QPoint(0, 0)));
            }
            return QRect();
        }
        case Screen::SelectLetters:
        case Screen::CodeWords: {
            const ClickEdges& e = w->wg1Edges;
            const bool select = w->ThisScreen == Screen::SelectLetters;
            for (int r = select ? 6 : 0; r < (select ? 12 : 5); ++r)
                for (int c = 0; c < (select ? e.nCols : 7); ++c) {
                    const double bottom = select ? e.rowEnd[std::size_t(r)] : e.rowStart[std::size_t(r + 1)];
                    const QRect cell = inner(e.colStart[std::size_t(c)], e.rowStart[std::size_t(r)],
                                             e.colStart[std::size_t(c + 1)], bottom);
                    if (tryCell(w->wg1Canvas, cell, [] { return Boards().FromRow >= 0; }))
                        return cell.translated(w->wg1Canvas->mapToGlobal(QPoint(0, 0)));
                }
            return QRect();
        }
        default:
            return QRect();
        }
    }

    // Where the next click must land once the piece is taken, on the
    // screen: a word search's whole grid; select letters' answer grid;
    // match words' answer column, all its rows; code words' legend.
    QRect landing() const
    {
        const auto onScreen = [](const QWidget* canvas, const QRect& r) { return r.translated(canvas->mapToGlobal(QPoint(0, 0))); };
        switch (w->ThisScreen) {
        case Screen::WordSearch: {
            const ClickEdges& e = w->cw1Edges;
            const auto n = std::size_t(int(XWords::ThisGridSize));
            return onScreen(w->cw1Canvas, QRect(QPoint(e.colStart[0], int(e.rowStart[0])), QPoint(e.colStart[n], int(e.rowStart[n]))));
        }
        case Screen::MatchWords: {
            const ClickEdges& e = w->wg2Edges;
            return onScreen(w->wg2Canvas, QRect(QPoint(e.colStart[1], int(e.rowStart[0])), QPoint(e.colEnd[1], int(e.rowStart[std::size_t(e.nRows)]))));
        }
        case Screen::SelectLetters: {
            const ClickEdges& e = w->wg1Edges;
            return onScreen(w->wg1Canvas, QRect(QPoint(e.colStart[0], int(e.rowStart[0])), QPoint(e.colStart[std::size_t(e.nCols)], int(e.rowEnd[5]))));
        }
        case Screen::CodeWords: {
            const ClickEdges& e = w->wg1Edges;
            const int rows = WordGameRules::LegendRows(VerbTestData::nCodes);
            const int pairs = WordGameRules::LegendPairs(VerbTestData::nCodes);
            return onScreen(w->wg1Canvas, QRect(QPoint(e.colStart[10], int(e.rowStart[10])), QPoint(e.colStart[std::size_t(10 + pairs)], int(e.rowStart[std::size_t(10 + rows)]))));
        }
        default:
            return QRect();
        }
    }

    // The move finished with a click on the board it lands on, where the
    // learner sees it: in the piece's column for select letters, down the
    // middle of the board for the others. Whether the piece was let go.
    bool finishMove(const QRect& piece)
    {
        const QRect board = landing();
        QWidget* canvas = w->ThisScreen == Screen::WordSearch ? static_cast<QWidget*>(w->cw1Canvas)
            : w->ThisScreen == Screen::MatchWords             ? static_cast<QWidget*>(w->wg2Canvas)
                                                              : static_cast<QWidget*>(w->wg1Canvas);
        const int x = w->ThisScreen == Screen::SelectLetters ? piece.center().x() : board.center().x();
        for (int y = board.top() + 4; y < board.bottom(); y += 8) {
            const QPoint at(x, y);
            if (!view().contains(at) || wndHintsSmall()->geometry().contains(at)) continue;
            if (w->ThisScreen == Screen::WordSearch && piece.contains(at)) continue;
            Press(canvas, canvas->mapFromGlobal(at));
            if (w->ThisScreen == Screen::WordSearch ? !WordSearchPlay::StartWaiting() : Boards().FromRow < 0) return true;
        }
        return false;
    }

    // What of the landing board the learner cannot see beyond what it
    // must, the piece in view: a board that fits in the view with the piece
    // beside the small window at its least height lies whole in view and
    // clear of it; of a taller one (or one too far from the piece) the view
    // shows as much as it holds beside the piece and a window of that least
    // height, which lies between them where there is room. Empty when
    // nothing more is hidden.
    QString boardHidden(const QRect& piece, const QString& when) const
    {
        const QRect board = landing();
        const QRect small = wndHintsSmall()->geometry();
        const int strip = HelpPlacement::LeastSmallHeight;
        const QString where = QStringLiteral("%1: board %2, piece %3, view %4, %5")
                                  .arg(when, Where(board), Where(piece), Where(view()), placed());
        if (small.intersects(piece)) return where + QStringLiteral(": the piece is under the small window");
        if (!view().contains(piece)) return where + QStringLiteral(": the piece lies out of view");
        const QRect both = board.united(piece);
        if (both.height() <= view().height() - strip) {
            if (!view().contains(board)) return where + QStringLiteral(": the board lies partly out of view");
            if (small.intersects(board)) return where + QStringLiteral(": the board is partly under the small window");
            return QString();
        }
        if (small.intersects(board) && small.height() > strip)
            return where + QStringLiteral(": the small window over the board is higher than it need be");
        const int beyond = both.height() - board.height();    // the piece and the gap to it
        const int gap = std::max(0, beyond - piece.height()); // room for the window between
        const int room = view().height() - beyond - std::max(0, strip - gap);
        const QRect inView = board.intersected(view());
        const int shown = inView.height() - inView.intersected(small).height();
        // A pixel either way where the page's view and the test's differ.
        if (shown < std::min(board.height(), room) - 2)
            return where + QStringLiteral(": %1 of the board's %2 pixels shown, %3 would fit").arg(shown).arg(board.height()).arg(room);
        return QString();
    }

private slots:
    void cleanup() { f.tearDown(); }

    void aNewPageIsPlacedForAsOpeningHelpOnIt_data()
    {
        QTest::addColumn<PageRoute>("route");
        QTest::addColumn<bool>("inView"); // its main buttons brought into view, else only kept clear of
        // The pages whose main buttons a window fits beside.
        QTest::newRow("Verb Tests, from the conjugation tables") << PageRoute{2, 0, 0, 0, Screen::VerbTestSetup} << true;
        QTest::newRow("Linked Verbs, from the options") << PageRoute{6, 1, 0, 0, Screen::LinkedSetup} << true;
        QTest::newRow("Crosswords, from the options") << PageRoute{6, 3, 0, 0, Screen::CrosswordSetup} << true;
        QTest::newRow("Word Games, from the custom lists") << PageRoute{5, 4, 0, 0, Screen::WordGameSetup} << true;
        QTest::newRow("Options, from the custom lists") << PageRoute{5, 6, 0, 0, Screen::Options} << true;
        QTest::newRow("Custom lists, from the conjugation tables") << PageRoute{2, 5, 0, 0, Screen::CustomLists} << true;
        QTest::newRow("the verb search, from the options") << PageRoute{6, -1, 3, 0, Screen::VerbSearch} << true;
        QTest::newRow("match words, started") << PageRoute{4, -1, 1, 1, Screen::MatchWords} << true;
        // Those whose work leaves no room for a window beside the buttons.
        QTest::newRow("the print selection, from the conjugation tables") << PageRoute{2, -1, 2, 0, Screen::PrintSelection} << false;
        QTest::newRow("the list editor, from the custom lists") << PageRoute{5, -1, 4, 0, Screen::ListEditor} << false;
        QTest::newRow("a verb test one at a time, started") << PageRoute{0, -1, 1, 0, Screen::VerbTestOne} << false;
        QTest::newRow("a translation grid, started") << PageRoute{0, -1, 1, 1, Screen::VerbTestGrid} << false;
        QTest::newRow("a linked verbs test, started") << PageRoute{1, -1, 1, 0, Screen::LinkedOne} << false;
    }

    // A page reached with the small window open is placed for as opening
    // help on it (the page shown anew at its top) places it: the window
    // where it then stands, the page scrolled as far, its main buttons
    // brought into view beside the window where a window fits there (else
    // kept clear of). The learner's own scroll afterwards is left as it is.
    void aNewPageIsPlacedForAsOpeningHelpOnIt()
    {
        QFETCH(PageRoute, route);
        QFETCH(bool, inView);
        const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')).remove(QLatin1Char(','));
        w = f.start(QRect(100, 100, 800, 400), 100, 100, 800, 578, [] { Preferences::NoShowVOS = false; });
        QVERIFY(w);
        QVERIFY(w->height() <= 400);

        // Opened on the page the learner leaves, then the page changed.
        reachFrom(route);
        f.pressHelp();
        QVERIFY(SmallHintsShown());
        change(route);
        QCOMPARE(w->ThisScreen, route.screen);
        QVERIFY(SmallHintsShown());
        QVERIFY(!HelpPageView::Of(*w).keep.empty());
        f.saveWithPane(QStringLiteral("newpage-%1").arg(name));
        const QRect afterChange = wndHintsSmall()->geometry();
        const int scrollAfterChange = bar()->value();
        const QString hiddenAfterChange = mainButtonsHidden();
        for (const QRect& k : HelpPageView::Of(*w).keep) QVERIFY(!afterChange.intersects(k));

        // The learner scrolls back to the top: left there.
        bar()->setValue(0);
        HelpFixture::Settle();
        QCOMPARE(bar()->value(), 0);

        // Opened again on the page at its top, as it was shown anew (the
        // same question where it is a test's).
        HelpFixture::ClickButton(wndHintsSmall()->bnClose);
        QVERIFY(!SmallHintsShown());
        f.pressHelp();
        QVERIFY(SmallHintsShown());
        QVERIFY2(wndHintsSmall()->geometry() == afterChange && bar()->value() == scrollAfterChange,
                 qPrintable(QStringLiteral("opened on the page, %1; after the change, small window %2, scrolled %3%4")
                                .arg(placed(), Where(afterChange))
                                .arg(scrollAfterChange)
                                .arg(hiddenAfterChange)));
        const QString hidden = mainButtonsHidden();
        QVERIFY2(hidden.isEmpty() == inView, qPrintable(hidden));
        HelpFixture::ClickButton(wndHintsSmall()->bnClose);
    }

    void theBoardTheNextClickLandsOnStaysInView_data()
    {
        QTest::addColumn<PageKind>("kind");
        QTest::addColumn<bool>("helpFirst"); // help open when the piece is taken, else opened after
        const PageKind games[] = {
            {"word-search", 3, 2, Screen::WordSearch},
            {"select", 4, 3, Screen::SelectLetters},
            {"match", 4, 1, Screen::MatchWords},
            {"code", 4, 2, Screen::CodeWords},
        };
        for (const PageKind& k : games) {
            QTest::newRow(qPrintable(QStringLiteral("%1, help open first").arg(QLatin1String(k.name)))) << k << true;
            QTest::newRow(qPrintable(QStringLiteral("%1, help opened after").arg(QLatin1String(k.name)))) << k << false;
        }
    }

    // A game's piece taken: the board it goes to next stays in view, clear
    // of the small window where it fits beside the window at its least
    // height, and otherwise hidden only under a window of that height; the
    // piece itself stays clear of it.
    void theBoardTheNextClickLandsOnStaysInView()
    {
        QFETCH(PageKind, kind);
        QFETCH(bool, helpFirst);
        const QString name = QStringLiteral("%1-%2").arg(QLatin1String(kind.name), helpFirst ? QStringLiteral("help-first") : QStringLiteral("help-after"));
        w = f.start(QRect(100, 100, 800, 400), 100, 100, 800, 578, [] { Preferences::NoShowVOS = false; });
        QVERIFY(w);
        startPractice(kind, -1);
        QCOMPARE(w->ThisScreen, kind.screen);
        QVERIFY(bar() && bar()->isVisible());
        if (helpFirst) {
            f.pressHelp();
            QVERIFY(SmallHintsShown());
            f.saveWithPane(QStringLiteral("board-%1-opened").arg(name));
        }
        const QRect piece = takePiece();
        QVERIFY2(piece.isValid(), "no piece taken");
        const int scrolled = bar()->value();
        if (!helpFirst) f.pressHelp();
        QVERIFY(SmallHintsShown());
        HelpFixture::Settle();
        f.saveWithPane(QStringLiteral("board-%1-taken").arg(name));
        // The piece where the page now puts it.
        const QString hidden = boardHidden(workNow(piece, scrolled), QStringLiteral("piece taken"));
        QVERIFY2(hidden.isEmpty(), qPrintable(hidden));

        // The move finished: the window over none of the work that is left.
        QVERIFY(finishMove(workNow(piece, scrolled)));
        HelpFixture::Settle();
        f.saveWithPane(QStringLiteral("board-%1-finished").arg(name));
        const HelpPlacement::PageView page = HelpPageView::Of(*w);
        QVERIFY(page.board.empty());
        QVERIFY(!HelpPlacement::CoversTheWork(wndHintsSmall()->geometry(), SmallFrame(), page));
        QVERIFY(!HelpPlacement::CoversAMainButton(wndHintsSmall()->geometry(), SmallFrame(), page));
        HelpFixture::ClickButton(wndHintsSmall()->bnClose);
    }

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

    void theConjugationTableShowsWholeAtThePagesEnd_data()
    {
        QTest::addColumn<bool>("vosotros"); // the table's vosotros row shown
        QTest::addColumn<bool>("stepwise"); // scrolled down a step at a time, else at once
        QTest::newRow("scrolled to the end at once") << false << false;
        QTest::newRow("scrolled to the end at once, vosotros shown") << true << false;
        QTest::newRow("scrolled to the end a step at a time") << false << true;
        QTest::newRow("scrolled to the end a step at a time, vosotros shown") << true << true;
    }

    // The conjugation page at 800 x 400, help open, scrolled by the learner
    // as far as it goes: its table, which the go-to box and the list drive,
    // shows whole, every person's row of it, the small window made as short
    // as it is ever made where that leaves room beside the go-to box, which
    // stays clear of it too.
    void theConjugationTableShowsWholeAtThePagesEnd()
    {
        QFETCH(bool, vosotros);
        QFETCH(bool, stepwise);
        const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')).remove(QLatin1Char(','));
        w = f.start(QRect(100, 100, 800, 400), 100, 100, 800, 578, [vosotros] { Preferences::NoShowVOS = !vosotros; });
        QVERIFY(w);
        f.openArea(2);
        QCOMPARE(w->ThisScreen, Screen::Conjugation);
        QVERIFY(bar() && bar()->isVisible());
        f.pressHelp();
        QVERIFY(SmallHintsShown());
        const int step = stepwise ? std::max(1, bar()->singleStep()) : bar()->maximum();
        for (int v = bar()->value() + step; v < bar()->maximum() + step; v += step) {
            bar()->setValue(std::min(v, bar()->maximum()));
            HelpFixture::Settle();
        }
        QCOMPARE(bar()->value(), bar()->maximum());
        f.saveWithPane(QStringLiteral("conjugation-table-%1").arg(name));
        // The table's rows, from its first band's top to its last row's foot.
        const ConjLayout l = ConjPage::Compute(*w);
        const int foot = l.bandLayout == 1 ? l.rowEnd[1] : l.rowEnd[5];
        const QRect table(w->cn0Canvas->mapToGlobal(QPoint(l.tableLeft, l.bandTop[1])),
                          w->cn0Canvas->mapToGlobal(QPoint(l.tableLeft + l.tableWidth - 1, foot - 1)));
        const QRect small = wndHintsSmall()->geometry();
        const QString where = QStringLiteral("table %1, small window %2, view %3").arg(Where(table), Where(small), Where(view()));
        QVERIFY2(view().contains(table), qPrintable(where));
        QVERIFY2(!small.intersects(table), qPrintable(where));
        const QRect box = OnScreen(w->vtEdit(TextBox::GoTo));
        QVERIFY2(view().contains(box) && !small.intersects(box), qPrintable(QStringLiteral("%1, the go-to box %2").arg(where, Where(box))));
        HelpFixture::ClickButton(wndHintsSmall()->bnClose);
    }
};

HELP_TEST_MAIN(SmallWorkTest)
#include "smallwork_test.moc"
