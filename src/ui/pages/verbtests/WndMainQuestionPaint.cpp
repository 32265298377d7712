// The one-question test page's paint: the page placed for the window and
// text size (QuestionPage), then the question (a tense table with a blank
// cell, or a linked-verb phrase), the button box, the score, the letter
// squares, the accent legend and the quit box drawn.

#include "ui/layout/WndMain.h"

#include "engine/VerbList.h"
#include "generate/VerbTestData.h"
#include "settings/Preferences.h"
#include "ui/pages/verbtests/LetterSquares.h"
#include "ui/pages/verbtests/OneAtATime.h"
#include "ui/pages/verbtests/QuestionPage.h"
#include "ui/shell/Graphics.h"

namespace {

using QuestionLayout::Layout;

constexpr Color kBand = 0xFFFBBA;
constexpr Color kWhite = 0xFFFFFF;
constexpr Color kBlue = 0x66CCFF;
constexpr Color kBlack = 0;

// A single-row cell string in its rectangle.
void DrawCells(WndMain& w, Graphics& g, const QString& cells, Color colour, int rows, const QRect& r, int offset = 0)
{
    w.DrawAll(g, 0, offset, cells, colour, 1, rows, r.top(), r.left(), r.height(), r.width());
}

bool ValidVerb(int v) { return v >= 0 && v < int(VerbList::Infinitive.size()); }

// A verb test's question: its title and tense table with the blank answer
// cell, and the box of the quick-add buttons below it.
void PaintTable(WndMain& w, Graphics& g, const Layout& l, const QuestionTable& tab, int n)
{
    using namespace VerbTestData;
    const int v = Index[n];
    DrawCells(w, g, QStringLiteral("Type the answer in the empty box"), kBand, 1, l.band);
    w.GridColors[0] = kWhite;
    w.GridColors[1] = kBlue;
    const QString title = ValidVerb(v) ? VerbList::Infinitive[v] + QStringLiteral("  :  ") + VerbList::EngInfLong[v]
                                       : QString(" ");
    DrawCells(w, g, title + QLatin1Char('>') + Header[n], 0, 2, l.title);
    DrawCells(w, g, tab.labels, kBlue, l.persons, l.labels);
    DrawCells(w, g, tab.forms, w.ColorBox, l.persons, l.forms, int(-l.score.width() / 2.0));
    DrawCells(w, g, QStringLiteral(" "), kWhite, 1, l.answerCell);

    if (l.quickBox.isEmpty()) return;
    const QRect& q = l.quickBox;
    w.DrawBox(g, q.x(), q.y(), q.width(), q.height(), 0, w.ColorBox,
              QStringLiteral("Quick add buttons (press to save typing these letters)"), w.HeadHeight);
}

// A linked-verb question: the ten first verbs (ticked ones in black), the
// definition and the English to translate, and the answer panel.
void PaintLinked(WndMain& w, Graphics& g, const Layout& l, int n)
{
    using namespace VerbTestData;
    const int v = Index[n];
    g.SetForeColor(kBlack);
    g.DrawString(QStringLiteral("Definition :"), l.definitionLabel.x(), l.definitionLabel.y());
    QString definition = ValidVerb(v) ? VerbList::EngInfLong[v] : QString(" ");
    if (ValidVerb(v) && VerbList::Reflexive[v]) definition += QStringLiteral(" (reflexive)");
    DrawCells(w, g, definition, kWhite, 1, l.definition);
    g.SetForeColor(kBlack);
    g.DrawString(QStringLiteral("Translate :"), l.translateLabel.x(), l.translateLabel.y());
    DrawCells(w, g, EngTrans[n], kWhite, 1, l.translate);

    const QRect& a = l.answerPanel;
    w.DrawBox(g, a.x(), a.y(), a.width(), a.height(), 0, w.ColorBox, QStringLiteral("Type the answer in the box below"),
              w.HeadHeight);
    DrawCells(w, g, QStringLiteral(" "), kWhite, 1, l.answerCell);

    const QRect& b = l.verbsBox;
    w.DrawBox(g, b.x(), b.y(), b.width(), b.height(), 0, w.ColorBox, QString(), 0);
    for (int i = 0; i < w.vt0cbLV.Count; ++i) {
        g.SetForeColor(w.vt0cbLV(i)->Value() ? kBlack : Color(0x999999));
        g.DrawString(w.vt0cbLV(i)->Caption(), l.verbs[std::size_t(i)].x(), l.verbs[std::size_t(i)].y());
    }
    g.SetForeColor(kBlack);
}

// The box of the four action buttons.
void PaintActions(WndMain& w, Graphics& g, const Layout& l)
{
    const QRect& b = l.actionBox;
    w.DrawBox(g, b.x(), b.y(), b.width(), b.height(), 0, w.ColorBox, QString(), 0);
}

// The right column: score, letter squares, accent legend and the Quit box.
void PaintRightColumn(WndMain& w, Graphics& g, const Layout& l, int n, bool linked)
{
    const RightColumn::Layout& rc = l.right;
    const int HH = w.HeadHeight;
    const int RX = l.rightX;
    const int RW = l.rightW;
    g.SetForeColor(kBlack);
    w.DrawAll(g, 0, 0, QStringLiteral("Current score"), kBand, 1, 1, rc.scoreTop, RX, HH, RW);
    w.DrawAll(g, 0, 0, OneAtATime::ScoreText(n, linked), kWhite, 1, 1, rc.scoreTop + HH, RX, rc.scoreHeight - HH, RW);

    w.DrawAll(g, 0, 0, QStringLiteral("Use keyboard - or letters below"), kBand, 1, 1, rc.squaresTop, RX, HH, RW);
    w.DrawAll(g, 0, 0, LetterSquares::Cells(), kWhite, LetterSquares::Columns, LetterSquares::Rows,
              rc.squaresTop + HH, RX, LetterSquares::Height, RW);

    w.DrawAll(g, 0, 0, QStringLiteral("Typing accents"), kBand, 1, 1, rc.legendTop, RX, HH, RW);
    const int q = l.legendColumn;
    const int lt = rc.legendTop + HH;
    const int lh = rc.legendRows;
    w.DrawAll(g, 0, 0, QStringLiteral("á>é>í>ó"), kWhite, 1, 4, lt, RX, lh, q);
    w.DrawAll(g, 0, 0, QStringLiteral("type ' a>type ' e>type ' i>type ' o"), kWhite, 1, 4, lt, RX + q, lh, 3 * q);
    w.DrawAll(g, 0, 0, QStringLiteral("ú>ñ> >ü"), kWhite, 1, 4, lt, RX + 4 * q, lh, q);
    w.DrawAll(g, 0, 0, QStringLiteral("type ' u>type ' n> >type \" u"), kWhite, 1, 4, lt, RX + 5 * q, lh, RW - 5 * q);

    g.SetForeColor(w.ColorBox);
    g.FillRoundRect(RX, rc.quitTop, RW, rc.quitHeight, 20, 20);
    g.SetForeColor(kBlack);
    g.DrawRoundRect(RX, rc.quitTop, RW, rc.quitHeight, 20, 20);
}

} // namespace

void WndMain::vt1Canvas_Paint(Graphics& g)
{
    const int n = VerbTestData::ShowTestNo;
    if (n < 0 || n >= VerbTestData::MaxScores) return;
    const bool linked = !VerbTests;

    g.SetTextSize(Preferences::MainFont);
    const QuestionTable tab = QuestionPage::TableOf(*this, n);
    const QuestionLayout::Layout l = QuestionPage::Place(*this, g, tab);
    g.SetForeColor(Color(0xE6E6E6));
    g.FillRect(0, 0, vt1Canvas->Width(), vt1Canvas->Height());
    g.SetForeColor(kBlack);

    if (linked) PaintLinked(*this, g, l, n);
    else PaintTable(*this, g, l, tab, n);
    PaintActions(*this, g, l);
    PaintRightColumn(*this, g, l, n, linked);
}
