/*
 * Reads positions, sizes and text widths off the window, hands them to QuestionLayout::Compute and
 * moves the controls to what comes back. Place first fits the canvas to the page panel, then
 * measures, moves the controls and stores the letter squares' edges in vt1Edges. Current takes the
 * same measures without moving anything, so it relies on the canvas bounds and button visibility
 * that already stand.
 */
#include "ui/pages/verbtests/QuestionPage.h"

#include "generate/VerbTestData.h"
#include "settings/Preferences.h"
#include "ui/layout/ControlGeometry.h"
#include "ui/layout/WndMain.h"
#include "ui/shell/Graphics.h"

#include <QImage>

namespace QuestionPage {

namespace {

// What the layout needs of the page: the canvas, the text height, the
// table's or the linked question's measured texts and the controls' sizes.
QuestionLayout::Input Measures(WndMain& w, Graphics& g, bool linked, const QuestionTable& tab)
{
    QuestionLayout::Input in;
    in.canvasPos = QPoint(w.vt1Canvas->Left(), w.vt1Canvas->Top());
    in.W = w.vt1Canvas->Width();
    in.H = w.vt1Canvas->Height();
    in.head = w.HeadHeight;
    in.textH = g.TextHeight();
    in.linked = linked;
    in.noVos = Preferences::NoShowVOS;
    if (!linked) {
        in.tableRows = tab.k;
        in.answerRow = tab.answerRow;
        in.labelW = g.StringWidth(tab.labelSample);
        in.quickShown = {w.vt1bn(0)->Visible(), w.vt1bn(1)->Visible()};
    } else {
        in.definitionW = g.StringWidth(QStringLiteral("Definition :   "));
        in.verbW = g.StringWidth(QStringLiteral("empezar a"));
    }
    // Place gives the score canvas this same width back, so placing the page repeatedly does not
    // make it drift.
    in.scoreW = w.vt1CanvasAns->Width();
    for (int i = 0; i < w.vt1bn.Count; ++i) in.buttons[std::size_t(i)] = SizeOf(w.vt1bn(i));
    for (int i = 0; i < w.vt1bnAdd.Count; ++i) in.add[std::size_t(i)] = SizeOf(w.vt1bnAdd(i));
    return in;
}

} // namespace

QuestionTable TableOf(const WndMain& w, int n)
{
    return w.VerbTests ? TableFor(n, Preferences::NoShowVOS) : QuestionTable{};
}

QuestionLayout::Layout Place(WndMain& w, Graphics& measure, const QuestionTable& tab)
{
    const bool linked = !w.VerbTests;
    // This must come before Measures, which reads the canvas's position and size for the whole
    // layout.
    w.vt1Canvas->SetBounds(w.Pages->Left(), w.Pages->Top(), w.Pages->Width(), w.Pages->Height());
    const QuestionLayout::Layout l = QuestionLayout::Compute(Measures(w, measure, linked, tab));

    if (linked) {
        for (int i = 0; i < w.vt1bnAdd.Count; ++i) MoveTo(w.vt1bnAdd(i), l.add[std::size_t(i)]);
    } else if (!l.quickBox.isEmpty()) {
        // A hidden quick-add button keeps its left.
        for (int i = 0; i < 2; ++i) {
            PushButton* b = w.vt1bn(i);
            // With one quick-add button showing, the layout sets an x for that one only; the
            // other's stays 0, and using it would throw the hidden button to the window's left
            // edge.
            if (b->Visible()) b->SetLeft(l.quick[std::size_t(i)].x());
            b->SetTop(l.quick[std::size_t(i)].y());
        }
    }
    SetBounds(w.vtEdit(TextBox::Answer), l.edit);
    SetBounds(w.vt1CanvasAns, l.score);
    for (int i = 0; i < 4; ++i) MoveTo(w.vt1bn(2 + i), l.actions[std::size_t(i)]);
    for (int i = 0; i < 2; ++i) MoveTo(w.vt1bn(6 + i), l.quit[std::size_t(i)]);

    ClickEdges& e = w.vt1Edges;
    e.nCols = LetterSquares::Columns;
    e.nRows = LetterSquares::Rows;
    // The loops run to Columns and Rows inclusive because each array also holds the closing edge
    // of the last square.
    for (int i = 0; i <= LetterSquares::Columns; ++i) e.colStart[std::size_t(i)] = l.squares.col[std::size_t(i)];
    for (int j = 0; j <= LetterSquares::Rows; ++j) e.rowStart[std::size_t(j)] = l.squares.row[std::size_t(j)];
    return l;
}

QuestionLayout::Layout Current(WndMain& w)
{
    // Nothing is drawn on this single pixel; it only gives Graphics a surface to measure text on.
    // The text size must be set before Measures takes any width.
    QImage surface(1, 1, QImage::Format_ARGB32);
    Graphics g(&surface);
    g.SetTextSize(Preferences::MainFont);
    return QuestionLayout::Compute(Measures(w, g, !w.VerbTests, TableOf(w, VerbTestData::ShowTestNo)));
}

} // namespace QuestionPage
