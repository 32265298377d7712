/*
 * Connects the word-game layout arithmetic to the live window. Control sizes and text widths are
 * gathered into a layout input, the computed positions are applied to the canvas and its buttons,
 * and the resulting click edges are kept in the window for later hit tests. A move's outcome goes
 * through Apply, which switches the per-word buttons before it asks for a repaint. The drawing
 * helpers at the end work directly on a Graphics surface and measure their texts with it.
 */
#include "ui/pages/wordgames/WordGamePage.h"

#include "engine/VerbList.h"
#include "generate/VerbTestData.h"
#include "settings/Preferences.h"
#include "ui/layout/WndMain.h"
#include "ui/shell/TextFit.h"

namespace WordGamePage {

int Ruler::CellHeight() const { return TextFit::CellHeight(g_); }

int Ruler::WidestLetter() const
{
    // Each letter is measured, accented ones included, because the widest depends on the font and
    // its size. Capitals are not in the list.
    int widest = 0;
    for (QChar c : QStringLiteral("abcdefghijklmnopqrstuvwxyzáéíóúñü")) widest = std::max(widest, Width(c));
    return widest;
}

// A cell height of 20 keeps the row at 25; a cell height of 30 makes it 32.
int DetailsRowHeight(const Ruler& ruler) { return std::max(25, ruler.CellHeight() + 2); }

// Button 0 of each per-word array gives the size for all six words, so those buttons must share
// one size.
WordGameLayout::SixWordInput SixWordInput(const WndMain& w)
{
    WordGameLayout::SixWordInput in;
    const Ruler ruler(Preferences::MainFont);
    in.game = w.ThisWordGame;
    in.pageW = w.Pages->Width();
    in.pageH = w.Pages->Height();
    in.maxLen0 = w.MaxLen[0];
    in.maxLen1 = w.MaxLen[1];
    in.checkW = w.wg1bnCheck(0)->Width();
    in.checkH = w.wg1bnCheck(0)->Height();
    in.clueW = w.wg1bnClue(0)->Width();
    in.detailsW = w.wg1bnDetails(0)->Width();
    in.detailsH = w.wg1bnDetails(0)->Height();
    in.showEngW = w.wg1bnShowEng(0)->Width();
    in.showEngH = w.wg1bnShowEng(0)->Height();
    in.bn0W = w.wg1bn(0)->Width();
    in.bn0H = w.wg1bn(0)->Height();
    in.bn2W = w.wg1bn(2)->Width();
    in.headHeight = w.HeadHeight;
    in.textH = ruler.Height();
    // The five added letters leave a margin around the line in the instructions box.
    in.instrW = ruler.Width(WordGameLayout::InstructionLine1(in.game) + QStringLiteral("xxxxx"));
    in.nCodes = VerbTestData::nCodes;
    in.cellMin = ruler.WidestLetter();
    in.infoH = DetailsRowHeight(ruler);
    return in;
}

namespace {

// Layout positions count from the canvas corner, so the canvas position is added: with the canvas
// at x = 8, a button laid out at 100 goes to 108.
void MoveTo(Control* c, const QPoint& canvasPos, const QPoint& at)
{
    c->SetLeft(canvasPos.x() + at.x());
    c->SetTop(canvasPos.y() + at.y());
}

} // namespace

WordGameLayout::SixWord PlaceSixWord(WndMain& w)
{
    using WordGameLayout::Scrambled;
    // The canvas is sized first because its size feeds the layout and its position feeds each
    // MoveTo below.
    w.wg1Canvas->SetBounds(w.Pages->Left(), w.Pages->Top(), w.Pages->Width(), w.Pages->Height());
    WordGameLayout::SixWordInput in = SixWordInput(w);
    in.pageW = w.wg1Canvas->Width();
    in.pageH = w.wg1Canvas->Height();
    const WordGameLayout::SixWord s = WordGameLayout::LayOutSixWord(in);

    const QPoint canvas(w.wg1Canvas->Left(), w.wg1Canvas->Top());
    const bool scrambled = w.ThisWordGame == Scrambled;
    for (int i = 0; i < w.wg1bnShowEng.Count; ++i) {
        const auto k = std::size_t(i);
        MoveTo(w.wg1bnShowEng(i), canvas, s.showEng[k]);
        // Outside the scrambled game these three buttons are not moved and keep their earlier
        // places.
        if (scrambled) {
            MoveTo(w.wg1bnClue(i), canvas, s.clue[k]);
            MoveTo(w.wg1bnFill(i), canvas, s.fill[k]);
            MoveTo(w.wg1bnCheck(i), canvas, s.check[k]);
        }
        MoveTo(w.wg1bnDetails(i), canvas, s.details[k]);
    }
    MoveTo(w.wg1bn(0), canvas, s.band.button[0]);
    MoveTo(w.wg1bn(1), canvas, s.band.button[1]);
    if (!scrambled) {
        MoveTo(w.wg1bn(2), canvas, s.band.button[2]);
        MoveTo(w.wg1bn(3), canvas, s.band.button[3]);
    }
    // The click edges are kept, not wordEdges: in code words the two differ, and presses must
    // match the alphabet and legend grids.
    w.wg1Edges = s.edges;
    return s;
}

void FinishWord(WndMain& w, int k)
{
    // Indexes outside the six words are ignored, so the default -1 of an outcome does nothing here
    // either.
    if (k < 0 || k > 5) return;
    w.wg1bnShowEng(k)->SetVisible(false);
    w.wg1bnDetails(k)->SetVisible(true);
    w.wg1bnClue(k)->SetVisible(false);
    w.wg1bnFill(k)->SetVisible(false);
    w.wg1bnCheck(k)->SetVisible(false);
    w.SelectedRow = k;
}

// Leaves SelectedRow and the Clue, Fill and Check buttons as they were, unlike FinishWord.
void ShowAllEnglish(WndMain& w)
{
    for (int k = 0; k < w.wg1bnShowEng.Count; ++k) {
        w.wg1bnShowEng(k)->SetVisible(false);
        w.wg1bnDetails(k)->SetVisible(true);
    }
}

void Apply(WndMain& w, const WordGameRules::Outcome& o)
{
    if (o.finishedWord >= 0) FinishWord(w, o.finishedWord);
    if (o.allFinished) ShowAllEnglish(w);
    // The repaint comes last so that it shows the row and buttons set above.
    if (o.repaint) w.wg1Canvas->Refresh();
}

std::array<QString, 3> DetailsTexts(int k)
{
    using namespace VerbTestData;
    const int v = Index[std::size_t(k)];
    // A verb index out of range leaves the infinitive empty after its label; k itself is not
    // checked and must be a valid word.
    const QString eng = v >= 0 && v < VerbList::MaxVerbs ? VerbList::EngInfLong[std::size_t(v)] : QString();
    return {QStringLiteral("English infinitive : ") + eng, QStringLiteral("Tense : ") + TenseStr[std::size_t(k)],
            QStringLiteral("Pronoun : ") + PronounStr[std::size_t(k)]};
}

void DrawDetailsRow(WndMain& w, Graphics& g, int k, int pageW, int top, int height)
{
    const auto texts = DetailsTexts(k);
    std::array<int, 3> measured{};
    // The four extra letters give each box a margin, and the widths must be known before the boxes
    // can share out the page.
    for (int i = 0; i < 3; ++i) measured[i] = g.StringWidth(texts[i] + QStringLiteral("xxxx"));
    const WordGameLayout::InfoBoxes boxes = WordGameLayout::DetailsRow(pageW, measured);
    for (int i = 0; i < 3; ++i)
        w.DrawAll(g, 0, 0, texts[i], 0xFFCC66, 1, 1, top, boxes.left[i], height, boxes.width[i]);
}

void DrawClueBox(WndMain& w, Graphics& g, const QString& text, Color fill, const QRect& box, int room)
{
    const int size = g.TextSize();
    // The test sets each trial size on the surface because StringWidth measures at the current
    // size. With an "X" of 10 and a text of 85, a room of 100 fits and a room of 90 does not.
    g.SetTextSize(TextFit::Largest(size, TextFit::Floor, [&](int s) {
        g.SetTextSize(s);
        return g.StringWidth(QStringLiteral("X")) + g.StringWidth(text) <= room;
    }));
    w.DrawAll(g, 1, 0, text, fill, 1, 1, box.y(), box.x(), box.height(), box.width());
    g.SetTextSize(size);
}

void DrawInstructions(Graphics& g, const WordGameLayout::Band& band, const QString& line1, const QString& line2)
{
    const QRect& r = band.box;
    g.SetForeColor(Color(0xFFFBBA));
    g.FillRect(r.x(), r.y(), r.width(), r.height());
    g.SetForeColor(Color(0));
    g.DrawRect(r.x(), r.y(), r.width(), r.height());
    g.DrawString(line1, r.x() + (r.width() - g.StringWidth(line1)) / 2, band.line1Base, r.width());
    g.DrawString(line2, r.x() + (r.width() - g.StringWidth(line2)) / 2, band.line2Base, r.width());
}

} // namespace WordGamePage
