#include "help/HelpPageView.h"

#include "generate/xwords/XWords.h"
#include "ui/layout/WndMain.h"
#include "ui/pages/crossword/CrosswordPlay.h"
#include "ui/pages/verbtests/QuestionPage.h"
#include "ui/shell/Screen.h"
#include "ui/shell/TopBarLayout.h"

#include <QScrollBar>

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
        return {w.cl1bnSave, w.cl1bnCancel};
    case Screen::Options:
        return {w.op0bnSearch};
    case Screen::VerbSearch:
        return {w.vtEdit(TextBox::Search), w.op1bnSearch(0), w.op1bnSearch(1)};
    case Screen::Overview:
        return {w.ovbnContinue};
    default:
        return {};
    }
}

// A rectangle of a control's own coordinates on the screen.
QRect OnScreen(const QWidget* c, const QRect& r) { return r.translated(c->mapToGlobal(QPoint(0, 0))); }

// A test question: the question (a verb test's verb line and tense, a
// linked question's definition and English) and the row of the box being
// typed into, its label and score included.
std::vector<QRect> QuestionWork(WndMain& w)
{
    const QWidget* box = w.vtEdit(TextBox::Answer);
    if (!box->isVisible()) return {};
    const QuestionLayout::Layout l = QuestionPage::Current(w);
    const QWidget* canvas = w.vt1Canvas;
    const QRect row(l.leftX, l.answerCell.top(), l.leftW, l.answerCell.height());
    const QRect answer = OnScreen(canvas, row).united(OnScreen(box));
    if (w.VerbTests) return {OnScreen(canvas, l.title), answer};
    const QRect question(QPoint(l.leftX, l.definition.top()), l.translate.bottomRight());
    return {OnScreen(canvas, question), answer};
}

// A puzzle: a crossword's selected word, the cells typing fills; the line
// of a word search's list the learner has chosen.
std::vector<QRect> PuzzleWork(WndMain& w)
{
    const ClickEdges& e = w.cw1Edges;
    const int n = XWords::ThisGridSize;
    const QWidget* canvas = w.cw1Canvas;
    if (!w.WordSearch) {
        const auto word = CrosswordPlay::SelectedWord();
        if (word.empty() || n <= 0 || n > XWords::MaxCrossSide) return {};
        const auto [c0, r0] = word.front();
        const auto [c1, r1] = word.back();
        const QRect cells(QPoint(e.colStart[std::size_t(c0)], int(e.rowStart[std::size_t(r0)])),
                          QPoint(e.colStart[std::size_t(c1 + 1)], int(e.rowStart[std::size_t(r1 + 1)])));
        return {OnScreen(canvas, cells)};
    }
    const int line = w.SelectedClueRow;
    const auto first = std::size_t(n + 1);
    if (line < 0 || n <= 0 || first + 1 >= e.rowStart.size() || e.nCols <= n + 1) return {};
    const double pitch = double(e.rowStart[first + 1]) - e.rowStart[first];
    if (pitch <= 0) return {};
    const int top = int(e.rowStart[first] + line * pitch);
    const QRect chosen(QPoint(e.colStart[first], top),
                       QPoint(e.colStart[std::size_t(std::min(e.nCols, 50))], int(top + pitch)));
    return {OnScreen(canvas, chosen)};
}

// What the learner works on, which the small window leaves visible where
// it can: the question and its answer row on a question page, the word
// being worked on a puzzle; none elsewhere (the word games are played by
// clicks on letters, no word being typed into).
std::vector<QRect> Work(WndMain& w)
{
    switch (w.ThisScreen) {
    case Screen::VerbTestOne:
    case Screen::LinkedOne:
        return QuestionWork(w);
    case Screen::FreeCrossword:
    case Screen::StandardCrossword:
    case Screen::WordSearch:
        return PuzzleWork(w);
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

} // namespace

HelpPlacement::PageView Of(WndMain& w)
{
    HelpPlacement::PageView v;
    v.panel = OnScreen(w.Pages);
    for (QWidget* c : MainButtons(w))
        if (c && c->isVisible()) v.keep.push_back(OnScreen(c));
    v.work = Work(w);
    v.view = View(w);
    if (const auto* bar = w.findChild<QScrollBar*>(QStringLiteral("PageScrollBar"), Qt::FindDirectChildrenOnly);
        bar && bar->isVisible()) {
        v.scrollUp = bar->value();
        v.scrollDown = bar->maximum() - bar->value();
    }
    return v;
}

} // namespace HelpPageView
