// The six-word page's paint and clicks: the page placed (WordGamePage), the
// boards drawn, and each press handed to its game's rules with the edges
// the page's placement kept.

#include "ui/layout/WndMain.h"

#include "generate/SpelledForms.h"
#include "generate/VerbTestData.h"
#include "settings/Preferences.h"
#include "ui/pages/wordgames/CodeWords.h"
#include "ui/pages/wordgames/ScrambledWords.h"
#include "ui/pages/wordgames/SelectLetters.h"
#include "ui/pages/wordgames/WordGamePage.h"
#include "ui/shell/CellGrid.h"
#include "ui/shell/TextFit.h"

#include <vector>

namespace {

namespace L = WordGameLayout;
using WordGameRules::At;

constexpr Color White = 0xFFFFFF, Right = 0x80FAB6, Wrong = 0xFF603A, Chosen = 0xFF8000, Dark = 0x4C4C4C,
                Clue = 0xFFCC66;

// Every letter a code-words grid may show.
QStringList Letters()
{
    QStringList all;
    for (QChar c : QStringLiteral("abcdefghijklmnopqrstuvwxyzáéíóúñü")) all << QString(c);
    return all;
}

// The widest code number of the board.
QString WidestCode() { return QString::number(std::max(VerbTestData::nCodes, 1)); }

// Answer row then source row of word i.
void DrawWord(WndMain& w, Graphics& g, const L::SixWord& s, int i)
{
    using VerbTestData::Answer;
    const bool select = w.ThisWordGame == L::Select;
    const QString& answer = Answer[std::size_t(i)];
    const int n = select ? std::clamp(w.MaxLen[0], 0, 31) : int(std::min<qsizetype>(answer.size(), 31));
    if (n <= 0) return;
    const auto& show1 = w.Show1[std::size_t(i)];
    const auto& show2 = w.Show2[std::size_t(i)];

    QString cells;
    for (int j = 0; j < n; ++j) {
        const QString& cell = show1[std::size_t(j)];
        cells += (cell == QLatin1String("=") ? QStringLiteral(" ") : cell) + QLatin1Char('>');
        Color fill = White;
        const bool blank = At(answer, j) == QLatin1String("=");
        if (select && blank)
            fill = Dark;
        else if (blank)
            fill = White; // the gap between two words: empty or given by Clue or Fill, always alike
        else if (select && i == w.FromRow && j == w.FromCol)
            fill = Chosen;
        else if (w.CheckIt[std::size_t(i)] && cell == At(answer, j))
            fill = Right;
        else if (w.CheckIt[std::size_t(i)] && cell != QLatin1String(" "))
            fill = Wrong;
        w.GridColors[std::size_t(j)] = fill;
    }
    const int answerRow = select ? i : 2 * i;
    const int sourceRow = select ? i + 6 : 2 * i + 1;
    const L::Edges& e = s.wordEdges;
    auto draw = [&](const QString& text, Color colour, int r) {
        const int top = int(e.rowStart[std::size_t(r)]);
        const int height = int(e.rowEnd[std::size_t(r)] - e.rowStart[std::size_t(r)]);
        w.DrawAll(g, 0, 0, text, colour, n, 1, top, e.colStart[0], height, n * s.cellW);
    };
    draw(cells, 0, answerRow);

    cells.clear();
    for (int j = 0; j < n; ++j) {
        const QString& cell = show2[std::size_t(j)];
        Color fill = White;
        QString text = cell;
        if (select && i == w.FromRow - 6 && j == w.FromCol) {
            fill = Chosen;
        } else if (cell.endsWith(QLatin1Char('='))) {
            text = cell.left(1) + QLatin1Char(' ');
            fill = Dark;
        }
        cells += text + QLatin1Char('>');
        w.GridColors[std::size_t(j)] = fill;
    }
    // Code numbers too big for their cells are drawn smaller.
    const int size = g.TextSize();
    if (w.ThisWordGame == L::Code)
        TextFit::FitCell(g, size, {WidestCode()}, s.cellW - 2,
                         int(e.rowEnd[std::size_t(sourceRow)] - e.rowStart[std::size_t(sourceRow)]));
    draw(cells, select ? 0 : White, sourceRow);
    g.SetTextSize(size);
}

// The alphabet grid and the legend of code words.
void DrawLegend(WndMain& w, Graphics& g, const L::SixWord& s)
{
    const L::Legend& lg = s.legend;
    QString cells;
    for (int c = 0; c < 7; ++c) {
        for (int r = 0; r < 5; ++r) {
            cells += w.Show3[std::size_t(r)][std::size_t(c)] + QLatin1Char('>');
            w.GridColors[std::size_t(c * 5 + r)] = (r == w.FromRow && c == w.FromCol) ? Chosen : White;
        }
    }
    // Both grids at the largest size their cells hold, the main size at most.
    const int size = g.TextSize();
    TextFit::FitCell(g, size, Letters(), s.sideW / 7 - 2, lg.alphaH / 5);
    w.DrawAll(g, 0, 0, cells, 0, 7, 5, lg.alphaTop, s.sideLeft, lg.alphaH, s.sideW);
    g.SetTextSize(size);

    const int R = lg.rows;
    if (R <= 0) return;
    const int nCodes = VerbTestData::nCodes;
    auto letterColour = [&](int code) {
        const QString& letter = w.Show4[std::size_t(code)];
        const bool placed = letter != QLatin1String(" ");
        if (w.CheckIt[0] && placed) return letter == VerbTestData::Scrambled[std::size_t(code)] ? Right : Wrong;
        if (w.FromCol == CodeWords::LegendCol && w.FromRow == code) return Chosen;
        return White;
    };
    // One colour per legend cell, as many as the legend has.
    std::vector<Color> colours;
    colours.reserve(std::size_t(2 * lg.pairs * R));
    QStringList parts;
    for (int pair = 0; pair < lg.pairs; ++pair) {
        for (int i = 1 + pair * R; i <= R + pair * R; ++i) {
            parts << (i <= nCodes ? QString::number(i) : QStringLiteral(" "));
            colours.push_back(White);
        }
        for (int i = 1 + pair * R; i <= R + pair * R; ++i) {
            const bool shown = i <= nCodes && i < int(w.Show4.size());
            parts << (shown ? w.Show4[std::size_t(i)] : QStringLiteral(" "));
            colours.push_back(shown ? letterColour(i) : White);
        }
    }
    CellGrid::Context ctx;
    ctx.gamePrefixes = w.WordGames;
    ctx.cellColor = [&colours](int i) { return i >= 0 && i < int(colours.size()) ? colours[std::size_t(i)] : White; };
    TextFit::FitCell(g, size, Letters() << WidestCode(), lg.legendW / (2 * lg.pairs) - 2, lg.legendH / R);
    CellGrid::Draw(g, ctx, 0, 0, parts.join(QLatin1Char('>')), 0, 2 * lg.pairs, R, lg.legendTop, lg.legendLeft,
                   lg.legendH, lg.legendW);
    g.SetTextSize(size);
    g.SetForeColor(Color(0));
    for (int p = 0; p + 1 < lg.pairs; ++p)
        for (int dx : {-1, 0, 1})
            g.DrawLine(lg.divider[std::size_t(p)] + dx, lg.legendTop, lg.divider[std::size_t(p)] + dx,
                       lg.legendTop + lg.legendH);
}

} // namespace

void WndMain::wg1Canvas_Paint(Graphics& g)
{
    // 1-10. The page placed: canvas, layout, buttons and click edges.
    const L::SixWord s = WordGamePage::PlaceSixWord(*this);
    const int W = wg1Canvas->Width(), H = wg1Canvas->Height();
    g.SetForeColor(ColorBox);
    g.FillRect(0, 0, W, H);
    g.SetForeColor(Color(0));
    g.SetTextSize(Preferences::MainFont);

    // 11. Frame and English clue boxes.
    if (ThisWordGame == L::Scrambled) {
        g.DrawRect(s.boardLeft, s.boardTop, s.letterW + s.sideW, s.boardH);
        g.DrawLine(s.sideLeft, s.boardTop, s.sideLeft, s.boardTop + s.boardH);
        for (int i = 0; i < 6; ++i) {
            const int y = int(s.boardTop + i * s.pitch);
            g.DrawLine(s.boardLeft, y, s.boardLeft + s.letterW + s.sideW - 1, y);
        }
    }
    for (int i = 0; i < wg1bnDetails.Count; ++i) {
        if (!wg1bnDetails(i)->Visible()) continue;
        // The clue ends before its Details button, smaller when it must.
        const QRect& box = s.engBox[std::size_t(i)];
        WordGamePage::DrawClueBox(*this, g, VerbTestData::EngTrans[std::size_t(i)], i == SelectedRow ? Clue : White,
                                  box, s.details[std::size_t(i)].x() - box.x() - 1);
        wg1bnDetails(i)->SetEnabled(i != SelectedRow);
    }

    // 12. The six words.
    for (int i = 0; i < 6; ++i) DrawWord(*this, g, s, i);

    // 13. Code words: alphabet and legend (their edges replace the words').
    if (ThisWordGame == L::Code) DrawLegend(*this, g, s);

    // 14. Details of the selected word.
    if (SelectedRow >= 0 && SelectedRow <= 5)
        WordGamePage::DrawDetailsRow(*this, g, SelectedRow, W, s.infoTop, s.infoH);

    // 15. Instructions.
    WordGamePage::DrawInstructions(g, s.band, L::InstructionLine1(ThisWordGame), L::InstructionLine2(ThisWordGame));
}

bool WndMain::wg1Canvas_MouseDown(int x, int y)
{
    using WordGameRules::HitColumn;
    using WordGameRules::HitRow;
    auto& answers = VerbTestData::Answer;
    const ClickEdges& e = wg1Edges;
    if (ThisWordGame == L::Scrambled) {
        const int col = HitColumn(e.colStart, e.nCols, x);
        const int row = HitRow(e.rowStart, e.rowEnd, 0, std::min(e.nRows, 12) - 1, y);
        WordGameRules::Outcome o = ScrambledWords::Click(Boards(), answers, row, col);
        // While its English is hidden, a word is right as any form that its
        // letters spell; the page then tells that form's verb.
        const int word = row / 2;
        if (o.repaint && wg1bnShowEng(word)->Visible()
            && ScrambledWords::FinishAsSpelled(Boards(), answers, word, o, [word](const QString& spelled) {
                   return VerbTestData::TakeFormSpelled(word, spelled);
               }))
            UpdateWG1Screen(false);
        WordGamePage::Apply(*this, o);
    } else if (ThisWordGame == L::Code) {
        const int nCodes = VerbTestData::nCodes;
        const auto t = CodeWords::HitTest(e.colStart, e.rowStart, nCodes, x, y);
        WordGamePage::Apply(*this, CodeWords::Press(Boards(), answers, nCodes, t));
    } else {
        const int row = HitRow(e.rowStart, e.rowEnd, 0, 11, y);
        const int col = row < 0 ? -1 : HitColumn(e.colStart, std::min(e.nCols, MaxLen[0]), x);
        WordGamePage::Apply(*this, SelectLetters::Press(Boards(), answers, row, col));
    }
    return false;
}
