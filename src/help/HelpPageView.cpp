#include "help/HelpPageView.h"

#include "help/HelpRegions.h"
#include "generate/GameBoards.h"
#include "generate/VerbTestData.h"
#include "generate/xwords/XWords.h"
#include "ui/layout/WndMain.h"
#include "ui/pages/conjugation/ConjPage.h"
#include "ui/pages/crossword/CrosswordPlay.h"
#include "ui/pages/crossword/WordSearchPlay.h"
#include "ui/pages/verbtests/QuestionPage.h"
#include "ui/pages/wordgames/CodeWords.h"
#include "ui/pages/wordgames/WordGameLayout.h"
#include "ui/shell/Screen.h"
#include "ui/shell/TopBarLayout.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>

#include <algorithm>

namespace HelpPageView {

namespace {

QRect OnScreen(const QWidget* c) { return QRect(c->mapToGlobal(QPoint(0, 0)), c->size()); }

// The controls of a screen a help window must leave visible: the button
// that carries its work on, or the row of buttons it is used through.
std::vector<QWidget*> MainButtons(WndMain& w)
{
    switch (w.ThisScreen) {
    case Screen::VerbTestSetup:
    case Screen::LinkedSetup:
    case Screen::CrosswordSetup:
    case Screen::WordGameSetup:
        return {w.vt0bnStart};
    case Screen::VerbTestOne:
    case Screen::LinkedOne:
        // "Show the answer" to "Check and continue".
        return {w.vt1bn(2), w.vt1bn(3), w.vt1bn(4), w.vt1bn(5), w.vt1bn(6), w.vt1bn(7)};
    case Screen::VerbTestGrid:
    case Screen::LinkedGrid:
        return {w.vt2bn(2)};
    case Screen::PrintSelection:
        return {w.cn1bnPrint};
    case Screen::ScrambledWords:
    case Screen::CodeWords:
    case Screen::SelectLetters:
        return {w.wg1bn(3)};
    case Screen::MatchWords:
        return {w.wg2bn(3)};
    case Screen::CustomLists:
        return {w.cl0bnTop(0), w.cl0bnTop(1), w.cl0bnTop(2), w.cl0bnTop(3)};
    case Screen::ListEditor:
        // The name box stands with them, at the page's foot.
        return {w.cl1bnSave, w.cl1bnCancel, w.vtEdit(TextBox::ListName)};
    case Screen::Options:
        return {w.op0bnSearch};
    case Screen::VerbSearch:
        return {w.op1bnSearch(0), w.op1bnSearch(1)};
    case Screen::Overview:
        return {w.ovbnContinue};
    default:
        return {};
    }
}

// A rectangle of a control's own coordinates on the screen.
QRect OnScreen(const QWidget* c, const QRect& r) { return r.translated(c->mapToGlobal(QPoint(0, 0))); }

// The row of a one-at-a-time test's answer box, its label and score
// included.
std::vector<QRect> AnswerRow(WndMain& w)
{
    const QWidget* box = w.vtEdit(TextBox::Answer);
    if (!box->isVisible()) return {};
    const QuestionLayout::Layout l = QuestionPage::Current(w);
    const QRect row(l.leftX, l.answerCell.top(), l.leftW, l.answerCell.height());
    return {OnScreen(w.vt1Canvas, row).united(OnScreen(box))};
}

// A one-at-a-time test's question: a verb test's verb line and tense, a
// linked question's definition and English.
std::vector<QRect> Question(WndMain& w)
{
    if (!w.vtEdit(TextBox::Answer)->isVisible()) return {};
    const QuestionLayout::Layout l = QuestionPage::Current(w);
    if (w.VerbTests) return {OnScreen(w.vt1Canvas, l.title)};
    return {OnScreen(w.vt1Canvas, QRect(QPoint(l.leftX, l.definition.top()), l.translate.bottomRight()))};
}

// The translation grid's row being answered: that of the box with the
// keyboard, or, where a button has it, of the box last typed or clicked
// in, where the keyboard goes back to.
std::vector<QRect> GridRow(WndMain& w)
{
    int r = -1;
    for (int i = 0; i < TextBox::GridRows; ++i)
        if (w.focusWidget() == w.vtEdit(i)) r = i;
    if (r < 0) r = TextBox::IsGridRow(w.SelectedVTRow) ? w.SelectedVTRow : 0;
    const QWidget* box = w.vtEdit(r);
    if (!box->isVisible()) return {};
    // From the row's first column to its answer box.
    const ClickEdges& e = w.vt2Edges;
    const QRect row(QPoint(e.colStart[0], int(e.rowStart[std::size_t(r)])),
                    QPoint(e.colStart[0], int(e.rowStart[std::size_t(r + 1)])));
    return {OnScreen(w.vt2Canvas, row).united(OnScreen(box))};
}

// A crossword's cells from (c0, r0) to (c1, r1), on the screen.
QRect CrosswordCells(WndMain& w, int c0, int r0, int c1, int r1)
{
    return OnScreen(w.cw1Canvas, HelpRegions::CrosswordCells(w.cw1Edges, c0, r0, c1, r1));
}

// The context of a crossword's selected cell: the whole of its selected
// word, and the word's clue in its list.
std::vector<QRect> CrosswordWord(WndMain& w)
{
    const int n = XWords::ThisGridSize;
    if (w.WordSearch || n <= 0 || n > XWords::MaxCrossSide) return {};
    std::vector<QRect> context = HelpRegions::CrosswordWord(w.cw1Edges, n, CrosswordPlay::SelectedWord(),
                                                            XWords::Selection().SelectedAcross,
                                                            CrosswordPlay::SelectedWordLine());
    for (QRect& r : context) r = OnScreen(w.cw1Canvas, r);
    return context;
}

// A puzzle: a crossword's selected cell, the one typing fills; the line of
// a word search's list the learner has chosen, and the first letter of a
// word clicked in its grid, waiting for the click on the last.
std::vector<QRect> PuzzleWork(WndMain& w)
{
    const ClickEdges& e = w.cw1Edges;
    const int n = XWords::ThisGridSize;
    const QWidget* canvas = w.cw1Canvas;
    const int c = w.SelectedCol, r = w.SelectedRow;
    const bool cell = c >= 0 && r >= 0 && c < n && r < n && n <= XWords::MaxCrossSide;
    if (!w.WordSearch) {
        if (!cell || CrosswordPlay::SelectedWord().empty()) return {};
        return {CrosswordCells(w, c, r, c, r)};
    }
    std::vector<QRect> work;
    if (WordSearchPlay::StartWaiting() && cell) work.push_back(CrosswordCells(w, c, r, c, r));
    const int line = w.SelectedClueRow;
    const auto first = std::size_t(n + 1);
    if (line < 0 || n <= 0 || first + 1 >= e.rowStart.size() || e.nCols <= n + 1) return work;
    const double pitch = double(e.rowStart[first + 1]) - e.rowStart[first];
    if (pitch <= 0) return work;
    const int top = int(e.rowStart[first] + line * pitch);
    const QRect chosen(QPoint(e.colStart[first], top),
                       QPoint(e.colStart[std::size_t(std::min(e.nCols, 50))], int(top + pitch)));
    work.push_back(OnScreen(canvas, chosen));
    return work;
}

// A word game's work: the word of scrambled words last clicked (its
// answer and letter rows), the cell selected in the other games (a letter
// of select letters, an alphabet letter or a legend code of code words, a
// word of match words); none before the learner has taken one.
std::vector<QRect> GameWork(WndMain& w)
{
    using namespace WordGameLayout;
    const GameBoards& b = Boards();
    // A board's cells from left to right and top to bottom, on the screen.
    const auto cells = [](const QWidget* canvas, int left, int right, float top, float bottom) {
        return std::vector<QRect>{OnScreen(canvas, QRect(QPoint(left, int(top)), QPoint(right, int(bottom))))};
    };
    const auto r = std::size_t(b.FromRow), c = std::size_t(b.FromCol);
    if (w.ThisScreen == Screen::MatchWords) {
        const ClickEdges& e = w.wg2Edges;
        if (!IsMatchCell(e, b.FromRow, b.FromCol)) return {};
        return cells(w.wg2Canvas, e.colStart[c], e.colEnd[c], e.rowStart[r], e.rowStart[r + 1]);
    }
    const ClickEdges& e = w.wg1Edges;
    const int columns = LetterColumns(e);
    if (w.ThisScreen == Screen::ScrambledWords) {
        const int k = b.WordWorked;
        if (k < 0 || k > 5 || columns <= 0) return {};
        return cells(w.wg1Canvas, e.colStart[0], e.colStart[std::size_t(columns)], e.rowStart[std::size_t(2 * k)],
                     e.rowEnd[std::size_t(2 * k + 1)]);
    }
    if (w.ThisScreen == Screen::SelectLetters) {
        if (!IsSelectCell(e, b.FromRow, b.FromCol)) return {};
        return cells(w.wg1Canvas, e.colStart[c], e.colStart[c + 1], e.rowStart[r], e.rowEnd[r]);
    }
    if (w.ThisScreen == Screen::CodeWords) {
        const int nCodes = VerbTestData::nCodes;
        if (b.FromCol == CodeWords::LegendCol && b.FromRow >= 1 && b.FromRow <= nCodes) {
            const int rows = LegendRows(nCodes);
            const auto pair = std::size_t(LegendEdge + (b.FromRow - 1) / rows);
            const auto row = std::size_t(LegendEdge + (b.FromRow - 1) % rows);
            return cells(w.wg1Canvas, e.colStart[pair], e.colStart[pair + 1], e.rowStart[row], e.rowStart[row + 1]);
        }
        if (IsAlphabetCell(b.FromRow, b.FromCol))
            return cells(w.wg1Canvas, e.colStart[c], e.colStart[c + 1], e.rowStart[r], e.rowStart[r + 1]);
    }
    return {};
}

// The board a move under way lands on, where it reaches beyond the work:
// a word search's grid once its first letter waits for the click on its
// last; the answer grid a letter taken from the lower grid of select
// letters goes to (both grids for one taken from the answer grid, which
// goes to its column there or back below); the rows of match words, whose
// answer column a taken word goes to; the legend of code words a taken
// letter goes to (and the alphabet above it for a letter taken from the
// legend, which may go back). None while no move is under way.
std::vector<QRect> Board(WndMain& w)
{
    using namespace WordGameLayout;
    const GameBoards& b = Boards();
    switch (w.ThisScreen) {
    case Screen::WordSearch: {
        const int n = XWords::ThisGridSize;
        if (!WordSearchPlay::StartWaiting() || n <= 0 || n > XWords::MaxCrossSide) return {};
        return {CrosswordCells(w, 0, 0, n - 1, n - 1)};
    }
    case Screen::SelectLetters: {
        const ClickEdges& e = w.wg1Edges;
        if (!IsSelectCell(e, b.FromRow, b.FromCol)) return {};
        const QRect answers = SelectAnswerGrid(e);
        return {OnScreen(w.wg1Canvas, b.FromRow < SelectGridRows ? answers.united(SelectLetterGrid(e)) : answers)};
    }
    case Screen::MatchWords: {
        const ClickEdges& e = w.wg2Edges;
        if (!IsMatchCell(e, b.FromRow, b.FromCol)) return {};
        return {OnScreen(w.wg2Canvas, MatchBoard(e))};
    }
    case Screen::CodeWords: {
        const ClickEdges& e = w.wg1Edges;
        const int nCodes = VerbTestData::nCodes;
        const QRect legend = CodeLegend(e, nCodes);
        if (legend.isNull()) return {};
        if (IsAlphabetCell(b.FromRow, b.FromCol)) return {OnScreen(w.wg1Canvas, legend)};
        if (b.FromCol == CodeWords::LegendCol && b.FromRow >= 1 && b.FromRow <= nCodes)
            return {OnScreen(w.wg1Canvas, CodeAlphabet(e).united(legend))};
        return {};
    }
    default:
        return {};
    }
}

// Before a move: the letters a learner takes to begin one where they lie
// apart from where they go, and a window fits beside them (select
// letters' lower grid, code words' alphabet), the context of the game's
// work, left visible wherever room is found. None while a move is under
// way, nor on the other games, whose pieces fill the board.
std::vector<QRect> Pieces(WndMain& w)
{
    const ClickEdges& e = w.wg1Edges;
    if (w.ThisScreen == Screen::SelectLetters && WordGameLayout::LetterColumns(e) > 0)
        return {OnScreen(w.wg1Canvas, WordGameLayout::SelectLetterGrid(e))};
    if (w.ThisScreen == Screen::CodeWords) return {OnScreen(w.wg1Canvas, WordGameLayout::CodeAlphabet(e))};
    return {};
}

// The rows at the top of a list worked in: a page too short for the
// window beside it leaves this many visible, the list scrolling for the
// rest.
constexpr int kListRows = 4;

// A list's upper part on the screen: from its top, or from the top of its
// column titles drawn above it (`titles`, where it has them), down to
// kListRows rows of its own row height, filled or not yet (the same place
// before and after a search fills it).
QRect ListTop(const QTableWidget* list, const QWidget* titles = nullptr)
{
    const QRect all = OnScreen(list);
    const QWidget* rows = list->viewport();
    const int height = std::min(kListRows * list->verticalHeader()->defaultSectionSize(), rows->height());
    const int bottom = rows->mapToGlobal(QPoint(0, 0)).y() + height - 1;
    const int top = titles ? std::min(OnScreen(titles).top(), all.top()) : all.top();
    return QRect(QPoint(all.left(), top), QPoint(all.right(), std::max(bottom, top)));
}

// The pages worked through a box and a list: the conjugation page's go-to
// box and the verb list it moves (the verb found stands fourth from the
// list's top, so the whole list, which the page leaves room for); the verb
// search's box and the upper part of the list its search fills; the upper
// parts of the print selection's and the list editor's two lists, which
// the moves between them change.
std::vector<QRect> ListWork(WndMain& w)
{
    switch (w.ThisScreen) {
    case Screen::Conjugation:
        // Apart: a list the learner scrolled partly out of view may be
        // covered where need be, the box being typed in never.
        return {OnScreen(w.vtEdit(TextBox::GoTo)), OnScreen(w.cn0lbVerbs)};
    case Screen::VerbSearch:
        return {OnScreen(w.vtEdit(TextBox::Search)).united(ListTop(w.op1List, w.op1CanvasHeader))};
    case Screen::PrintSelection:
        return {ListTop(w.cn1lbVerbs(0)).united(ListTop(w.cn1lbVerbs(1)))};
    case Screen::ListEditor:
        return {ListTop(w.cl1lbVerbs(0)).united(ListTop(w.cl1lbVerbs(1)))};
    default:
        return {};
    }
}

// What the learner works in, which the small window never covers: the
// answer box's row on a test page, a crossword's selected cell, a word
// search's chosen line, the selected cell or word of a word game, the box
// and list of a page worked through them; none elsewhere.
std::vector<QRect> Work(WndMain& w)
{
    switch (w.ThisScreen) {
    case Screen::VerbTestOne:
    case Screen::LinkedOne:
        return AnswerRow(w);
    case Screen::VerbTestGrid:
    case Screen::LinkedGrid:
        return GridRow(w);
    case Screen::FreeCrossword:
    case Screen::StandardCrossword:
    case Screen::WordSearch:
        return PuzzleWork(w);
    case Screen::ScrambledWords:
    case Screen::CodeWords:
    case Screen::SelectLetters:
    case Screen::MatchWords:
        return GameWork(w);
    case Screen::Conjugation:
    case Screen::VerbSearch:
    case Screen::PrintSelection:
    case Screen::ListEditor:
        return ListWork(w);
    default:
        return {};
    }
}

// The part of the window the page shows in, on the screen: below the top
// bar, clear of the page's scroll bars.
QRect View(WndMain& w)
{
    const QWidget* pages = w.Pages;
    const QRegion mask = pages->mask();
    const QRect shown = OnScreen(pages, mask.isEmpty() ? pages->rect() : mask.boundingRect());
    const QRect below(w.mapToGlobal(QPoint(0, TopBar::BarHeight)), w.mapToGlobal(QPoint(w.width() - 1, w.height() - 1)));
    return shown.intersected(below);
}

// The conjugation page's table, every band and row of it, once the page
// shows it whole (the learner has scrolled to it, or the page is tall
// enough): what the go-to box and the list bring up is read there, so it
// is kept in view as a board is, the small window made as short as it is
// ever made beside it. None while part of it lies out of view: help does
// not scroll the page for it.
std::vector<QRect> ConjugationTable(WndMain& w, const ConjLayout& l, const QRect& view)
{
    const int foot = l.bandLayout == 1 ? l.rowEnd[1] : l.rowEnd[5];
    const QRect table = OnScreen(w.cn0Canvas, QRect(QPoint(l.tableLeft, l.bandTop[1]), QPoint(l.tableLeft + l.tableWidth - 1, foot - 1)));
    if (view.isNull() || view.top() > table.top() || view.bottom() < table.bottom()) return {};
    return {table};
}

// The conjugation table's heading rows and "Print options", which stands
// in the first, where they stand whole in the view: the tenses' names say
// what each column of forms is, whether or not the rest of the table shows.
std::vector<QRect> ConjugationHeadings(WndMain& w, const ConjLayout& l, const QRect& view)
{
    std::vector<QRect> shown;
    std::vector<QRect> rows;
    for (const QRect& r : HelpRegions::ConjugationHeadings(l)) rows.push_back(OnScreen(w.cn0Canvas, r));
    if (w.cn0bnPrint && w.cn0bnPrint->isVisible()) rows.push_back(OnScreen(w.cn0bnPrint));
    for (const QRect& r : rows)
        if (view.isNull() || view.contains(r)) shown.push_back(r);
    return shown;
}

} // namespace

HelpPlacement::PageView Of(WndMain& w)
{
    HelpPlacement::PageView v;
    v.panel = OnScreen(w.Pages);
    for (QWidget* c : MainButtons(w))
        if (c && c->isVisible()) v.keep.push_back(OnScreen(c));
    v.work = Work(w);
    v.view = View(w);
    const bool conjugation = w.ThisScreen == Screen::Conjugation;
    const ConjLayout l = conjugation ? ConjPage::Compute(w) : ConjLayout{};
    v.board = conjugation ? ConjugationTable(w, l, v.view) : Board(w);
    if (v.board.empty()) v.context = Pieces(w);
    // The table's heading rows go with the work: left visible beside it
    // where there is room, never at the cost of the box and the list the
    // learner is choosing a verb with.
    if (conjugation)
        for (const QRect& r : ConjugationHeadings(w, l, v.view)) v.context.push_back(r);
    if (w.ThisScreen == Screen::VerbTestOne || w.ThisScreen == Screen::LinkedOne) v.context = Question(w);
    if (w.ThisScreen == Screen::FreeCrossword || w.ThisScreen == Screen::StandardCrossword) v.context = CrosswordWord(w);
    // The small window lies across the whole page, so only how far up and
    // down the work reaches counts: a page a few pixels wider than the
    // window, scrolled sideways, leaves it that much past the view's side.
    const auto across = [&](std::vector<QRect>& rects) {
        for (QRect& k : rects) {
            const int left = std::max(k.left(), v.view.left()), right = std::min(k.right(), v.view.right());
            if (left <= right) k.setCoords(left, k.top(), right, k.bottom());
        }
    };
    across(v.work);
    across(v.context);
    across(v.board);
    if (const auto* bar = w.findChild<QScrollBar*>(QStringLiteral("PageScrollBar"), Qt::FindDirectChildrenOnly);
        bar && bar->isVisible()) {
        v.scrollUp = bar->value();
        v.scrollDown = bar->maximum() - bar->value();
    }
    return v;
}

} // namespace HelpPageView
