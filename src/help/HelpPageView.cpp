#include "help/HelpPageView.h"

#include "ui/layout/WndMain.h"
#include "ui/shell/Screen.h"
#include "ui/shell/TopBarLayout.h"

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
        return {w.vt1bn(3), w.vt1bn(7)};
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

// What the learner works on: on a question page, the question at the top
// of the page down to the answer box being typed into, across the question
// column; none elsewhere.
std::vector<QRect> Work(WndMain& w)
{
    if (w.ThisScreen != Screen::VerbTestOne && w.ThisScreen != Screen::LinkedOne) return {};
    const QWidget* box = w.vtEdit(20);
    if (!box->isVisible()) return {};
    const QRect answer = OnScreen(box);
    // The page shows from below the top bar.
    const int top = std::max(OnScreen(w.Pages).top(), w.mapToGlobal(QPoint(0, TopBar::BarHeight)).y());
    const QRect page = OnScreen(w.Pages);
    return {QRect(QPoint(page.left(), std::min(top, answer.top())), QPoint(answer.right(), answer.bottom()))};
}

} // namespace

HelpPlacement::PageView Of(WndMain& w)
{
    HelpPlacement::PageView v;
    v.panel = OnScreen(w.Pages);
    for (QWidget* c : MainButtons(w))
        if (c && c->isVisible()) v.keep.push_back(OnScreen(c));
    v.work = Work(w);
    return v;
}

} // namespace HelpPageView
