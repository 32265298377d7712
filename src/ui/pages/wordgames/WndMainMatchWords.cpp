// The match-words page: its refresh, placement, paint, clicks and buttons.
// The layout is WordGameLayout's, the rules MatchWords'.

#include "ui/layout/WndMain.h"

#include "generate/VerbTestData.h"
#include "settings/Preferences.h"
#include "ui/pages/wordgames/GameButtons.h"
#include "ui/pages/wordgames/MatchWords.h"
#include "ui/pages/wordgames/WordGamePage.h"
#include "ui/shell/TextFit.h"

namespace {

namespace L = WordGameLayout;

// The count of verbs in the test can pass what the board holds, so it is cut to 16: 20 verbs give
// 16 rows, and a negative count gives none. The measuring, the paint, the clicks and Fill all take
// their row count from here and so agree.
int BoardRows() { return std::clamp(VerbTestData::nVerbsInTest, 0, 16); }

// Gathers what LayOutMatch needs. The column widths (MaxLen) and the button sizes are read back
// from the window, so UpdateWG2Screen must have set them before the page is placed.
L::MatchInput MatchInputOf(const WndMain& w, int pageW, int pageH)
{
    const WordGamePage::Ruler ruler(Preferences::MainFont);
    L::MatchInput in;
    in.pageW = pageW;
    in.pageH = pageH;
    in.rows = BoardRows();
    in.englishW = w.MaxLen[0];
    in.wordW = w.MaxLen[1];
    in.bn0W = w.wg2bn(0)->Width();
    in.bn0H = w.wg2bn(0)->Height();
    in.bn2W = w.wg2bn(2)->Width();
    in.textH = ruler.Height();
    // The first instruction line alone sets the box's width, with five x's to spare.
    in.instrW = ruler.Width(L::MatchInstructionLine1() + QStringLiteral("xxxxx"));
    // The widest answer with one x beside it is the least width to which the layout may narrow the
    // answer and Spanish columns. MaxLen[1] allows four x's, so there is some slack to give up
    // first.
    for (int r = 0; r < in.rows; ++r)
        in.wordMinW = std::max(in.wordMinW, ruler.Width(VerbTestData::Answer[std::size_t(r)] + QStringLiteral("x")));
    in.rowMin = ruler.CellHeight();
    in.infoH = WordGamePage::DetailsRowHeight(ruler);
    return in;
}

// The page placed as it stands: the canvas over the page panel, the page
// buttons moved, the click edges kept in the window (wg2Edges); the layout
// is returned for the paint. The paint and the refresh (so a resize too)
// both place the page.
L::MatchPage Place(WndMain& w)
{
    // The canvas gets its bounds first, as the layout is computed from its width and height.
    w.wg2Canvas->SetBounds(w.Pages->Left(), w.Pages->Top(), w.Pages->Width(), w.Pages->Height());
    const L::MatchPage m = L::LayOutMatch(MatchInputOf(w, w.wg2Canvas->Width(), w.wg2Canvas->Height()));
    // The layout counts from the canvas's corner but the buttons do not, so the canvas's position
    // is added: with the canvas at 10, a button laid out at 300 goes to 310. The edges stay
    // relative to the canvas, as the clicks are.
    const int cl = w.wg2Canvas->Left(), ct = w.wg2Canvas->Top();
    for (int i = 0; i < w.wg2bn.Count; ++i) {
        w.wg2bn(i)->SetLeft(cl + m.band.button[std::size_t(i)].x());
        w.wg2bn(i)->SetTop(ct + m.band.button[std::size_t(i)].y());
    }
    w.wg2Edges = m.edges;
    return m;
}

} // namespace

// Sizes the buttons, then measures the columns, and places the page last, because Place reads both
// back.
void WndMain::UpdateWG2Screen()
{
    const int size = Preferences::MainFont;
    const WordGamePage::Ruler ruler(size);
    wg2Canvas->SetTextSize(size);
    const int height = ruler.Height() + 6;
    const int wide = ruler.Width(wg2bn(0)->Caption()) + 40;
    const int narrow = ruler.Width(wg2bn(3)->Caption()) + 40;
    for (int i = 0; i < wg2bn.Count; ++i) {
        // The keyboard stays off the buttons while the board is played.
        wg2bn(i)->setFocusPolicy(Qt::NoFocus);
        wg2bn(i)->SetTextSize(size);
        wg2bn(i)->SetWidth(i < 2 ? wide : narrow);
        wg2bn(i)->SetHeight(height);
    }
    // Both entries are pixel widths here, while the six-word page keeps a letter count in
    // MaxLen[0]. The pages share the array, so each needs its own refresh before it is placed.
    MaxLen[0] = 0;
    MaxLen[1] = 0;
    for (int r = 0; r < BoardRows(); ++r) {
        const auto k = std::size_t(r);
        MaxLen[0] = std::max(MaxLen[0], ruler.Width(VerbTestData::EngTrans[k] + QStringLiteral("xxxx")));
        MaxLen[1] = std::max(MaxLen[1], ruler.Width(VerbTestData::Answer[k] + QStringLiteral("xxxx")));
    }
    // A resize keeps the prompt whose details show; a new board starts on
    // the first.
    if (SelectedRow < 0 || SelectedRow >= BoardRows()) SelectedRow = 0;
    Place(*this);
}

void WndMain::wg2Canvas_Paint(Graphics& g)
{
    const L::MatchPage m = Place(*this);
    const int W = wg2Canvas->Width(), H = wg2Canvas->Height();
    g.SetForeColor(ColorBox);
    g.FillRect(0, 0, W, H);
    g.SetForeColor(Color(0));
    g.SetTextSize(Preferences::MainFont);

    const int n = BoardRows();
    // Without rows only the instructions are drawn.
    if (n > 0) {
        QString english, answers, spanish;
        for (int r = 0; r < n; ++r) {
            const auto k = std::size_t(r);
            english += VerbTestData::EngTrans[k] + QLatin1Char('>');
            GridColors[k] = r == SelectedRow ? 0xFFCC66 : 0xFFFFFF;
        }
        // Prompts too wide for a narrowed column are drawn smaller.
        QStringList prompts;
        for (int r = 0; r < n; ++r) prompts << VerbTestData::EngTrans[std::size_t(r)] + QStringLiteral("x");
        TextFit::FitCell(g, Preferences::MainFont, prompts, m.englishW, int(m.rowH));
        DrawAll(g, 0, 0, english, 0, 1, n, m.boardTop, m.edges.colStart[0], m.boardH, m.englishW);
        // Only the prompts may shrink; the other columns go back to the main size.
        g.SetTextSize(Preferences::MainFont);
        // CheckIt[0] stands for the whole board. Once it is set, a word equal to its row's answer
        // gets one colour and a different word another, while a cell holding a single space is
        // empty and stays white. GridColors is refilled here, so the English column had to be
        // drawn before.
        for (int r = 0; r < n; ++r) {
            const auto k = std::size_t(r);
            answers += Show1[0][k] + QLatin1Char('>');
            spanish += Show2[0][k] + QLatin1Char('>');
            Color c = 0xFFFFFF;
            if (CheckIt[0] && Show1[0][k] == VerbTestData::Answer[k])
                c = 0x80FAB6;
            else if (CheckIt[0] && Show1[0][k] != QLatin1String(" "))
                c = 0xFF603A;
            GridColors[k] = c;
        }
        DrawAll(g, 0, 0, answers, 0, 1, n, m.boardTop, m.edges.colStart[1], m.boardH, m.answerW);
        DrawAll(g, 0, 0, spanish, 0xFFFFFF, 1, n, m.boardTop, m.edges.colStart[2], m.boardH, m.spanishW);

        // The chosen word is drawn once more over its own cell, so this must follow both columns.
        if (FromCol >= 0 && FromRow >= 0 && FromRow < n) {
            const auto k = std::size_t(FromRow);
            const bool answerCol = FromCol == MatchWords::AnswerCol;
            DrawAll(g, 0, 0, answerCol ? Show1[0][k] : Show2[0][k], 0xFF8000, 1, 1, int(m.edges.rowStart[k]),
                    m.edges.colStart[answerCol ? 1 : 2], int(m.rowH), answerCol ? m.answerW : m.spanishW);
        }
        if (SelectedRow >= 0 && SelectedRow < n)
            WordGamePage::DrawDetailsRow(*this, g, SelectedRow, W, m.infoTop, m.infoH);
    }
    WordGamePage::DrawInstructions(g, m.band, L::MatchInstructionLine1(), L::MatchInstructionLine2());
}

bool WndMain::wg2Canvas_MouseDown(int x, int y)
{
    const ClickEdges& e = wg2Edges;
    const int col = WordGameRules::LastHit(
        x, 0, 2, [&e](int c) { return e.colStart[std::size_t(c)]; }, [&e](int c) { return e.colEnd[std::size_t(c)]; });
    const int rows = BoardRows();
    // Rows have no end edges of their own: each ends where the next starts, which is why
    // LayOutMatch writes one start more than there are rows.
    const int row = WordGameRules::LastHit(
        double(y), 0, rows - 1, [&e](int r) { return double(e.rowStart[std::size_t(r)]); },
        [&e](int r) { return double(e.rowStart[std::size_t(r) + 1]); });
    const MatchWords::Outcome o = MatchWords::Press(Boards(), VerbTestData::Answer, rows, col, row);
    // A negative row from the rules means that the press leaves the selected prompt as it was.
    if (o.selectedRow >= 0) SelectedRow = o.selectedRow;
    if (o.repaint) wg2Canvas->Refresh();
    return false;
}

void WndMain::wg2bn_Action(int index)
{
    GameButtons::Acts acts;
    acts.screen = Screen::MatchWords;
    acts.start = [this] { SelectedRow = 0; };
    acts.fill = [] { MatchWords::Fill(Boards(), VerbTestData::Answer, BoardRows()); };
    // The paint of this page looks at the first flag alone.
    acts.check = [this] { CheckIt[0] = true; };
    acts.board = wg2Canvas;
    GameButtons::Press(*this, index, acts);
}
