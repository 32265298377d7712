// Painting the puzzle page: the clue lists into the background picture, the
// picture and the live grid, the verb details of the selected word, and the
// button band's boxes and labels (laid out by PuzzleBand; the page and its
// buttons placed by PuzzlePage::Place).

#include "ui/layout/WndMain.h"

#include "generate/VerbTestData.h"
#include "generate/xwords/XWords.h"
#include "settings/Preferences.h"
#include "ui/pages/crossword/PuzzleBand.h"
#include "ui/pages/crossword/PuzzlePage.h"
#include "ui/pages/wordgames/WordGameLayout.h"
#include "ui/pages/wordgames/WordGamePage.h"
#include "ui/shell/Graphics.h"

#include <algorithm>
#include <functional>

using namespace XWords;
using namespace PuzzlePage;

namespace {

bool ValidItem(int k) { return k >= 0 && k < int(VerbTestData::EngTrans.size()); }

QString EnglishOf(int k) { return ValidItem(k) ? VerbTestData::EngTrans[k] : QStringLiteral(" "); }

// The three texts of the details band for item k (-1: the bare labels).
std::array<QString, 3> Details(int k)
{
    if (ValidItem(k)) return WordGamePage::DetailsTexts(k);
    return {QStringLiteral("English infinitive : "), QStringLiteral("Tense : "), QStringLiteral("Pronoun : ")};
}

// One paint's view of the clue lists: the background picture they are drawn
// into and the line edges the layout kept.
struct Lists {
    WndMain& w;
    Graphics& back;
    int n = 1;     // grid side in cells
    int lines = 0; // clue lines in use

    float edge(int i) const { return w.cw1Edges.rowStart[std::size_t(std::clamp(i, 0, 60))]; }
    int lineHeight() const { return int(edge(n + 2) - edge(n + 1)); }

    // Clue column c, one cell a line, in the picture.
    void column(int c, const std::function<QString(int)>& text, int top, int h) const
    {
        QString cells;
        for (int i = 0; i < lines; ++i) cells += text(i) + QLatin1Char('>');
        w.DrawAll(back, 0, 0, cells, 0, 1, lines, top, w.CWLeft[std::size_t(c)], h, w.CWWidth[std::size_t(c)]);
    }
};

// A clue line's fill: the chosen colour when it is the chosen line of the
// list, else its own.
Color LineColour(const WndMain& w, int list, int line, Color own)
{
    return w.SelectedClueCol == list && w.SelectedClueRow == line ? Colour::Chosen : own;
}

// The crosswords: the across and down lists (number and clue columns, the
// chosen line and the typed-out ones in their colours), then the picture
// and the live grid over it.
void PaintCrosswordLists(const Lists& s, Graphics& g, QImage& picture)
{
    WndMain& w = s.w;
    if (s.lines > 0) {
        const int top = w.CWTop[2] + w.HeadHeight;
        const int h = w.CWHeight[2] - w.HeadHeight;
        for (int d = 0; d < 2; ++d) {
            for (int i = 0; i < s.lines; ++i)
                w.GridColors[std::size_t(i)] = LineColour(w, d, i, ClueFilled[d][i] ? Colour::Done : Colour::Plain);
            const auto number = [&](int i) {
                const int k = CluesIdx[d][i];
                return ValidItem(k) ? QString::number(VerbTestData::ClueNo[k]) : QStringLiteral(" ");
            };
            const auto clue = [&](int i) { return EnglishOf(CluesIdx[d][i]); };
            s.column(2 + 2 * d, number, top, h);
            s.column(3 + 2 * d, clue, top, h);
        }
    }
    g.DrawPicture(picture, 0, 0);
    w.DrawGrid(g, w.CWTop[2], w.CWLeft[1], w.CWWidth[1], false);
}

// The word search: the Spanish column (words shown), the English clues and
// the hint column, made see-through where white; the grid under the
// picture, the chosen line over it, then the found words' outlines.
void PaintWordSearchLists(const Lists& s, Graphics& g, QImage& picture, int width)
{
    WndMain& w = s.w;
    const int lines = s.lines;
    if (lines > 0) {
        const int top = w.CWTop[2];
        const int h = w.CWHeight[2];
        for (int i = 0; i < lines; ++i) w.GridColors[std::size_t(i)] = ShowClue[i] ? Colour::Done : Colour::White;
        const auto spanish = [&](int i) {
            const int k = CluesIdx[0][i];
            return ValidItem(k) && ShowSpanish[i] ? VerbTestData::Answer[k] : QStringLiteral(" ");
        };
        const auto clue = [&](int i) { return EnglishOf(CluesIdx[0][i]); };
        s.column(2, spanish, top, h);
        s.column(3, clue, top, h);
        const auto blank = [](int) { return QStringLiteral(" "); };
        for (int i = 0; i < lines; ++i) w.GridColors[std::size_t(i)] = LineColour(w, 2, i, Colour::White);
        s.column(4, blank, top, h);
        PuzzlePage::ClearWhite(picture, QRect(w.CWLeft[2], top, width - w.CWLeft[2], h + 1));
    }
    w.DrawGrid(g, w.CWTop[2], w.CWLeft[1], w.CWWidth[1], false);
    g.DrawPicture(picture, 0, 0);
    const int i = w.SelectedClueRow;
    if (i >= 0 && i < lines) {
        const int y = int(s.edge(s.n + 1 + i));
        const int L = s.lineHeight();
        // At the size of the list it stands in, which its line holds.
        g.SetTextSize(w.CWClueFont);
        w.DrawAll(g, 0, 0, EnglishOf(CluesIdx[0][i]), Colour::Chosen, 1, 1, y, w.CWLeft[3], L, w.CWWidth[3]);
        g.SetTextSize(Preferences::MainFont);
        if (w.SelectedClueCol == 2) {
            g.SetForeColor(Colour::Band);
            g.FillRect(w.CWLeft[4] + 1, int(s.edge(s.n + 1 + i) + 1), w.CWWidth[4] - 2, L - 2);
        }
    }
    w.DrawWordSearch(g, w.CWTop[2], w.CWLeft[1], w.CWWidth[1]);
}

// The item whose details show: the chosen word search line's, or the chosen
// crossword clue's; -1 when nothing is chosen.
int DetailsItem(const WndMain& w, int lines)
{
    const int row = w.SelectedClueRow;
    if (row < 0 || row >= MaxClueLines) return -1;
    if (w.WordSearch) return row < lines ? row : -1;
    if (w.SelectedClueCol == 0 || w.SelectedClueCol == 1) return CluesIdx[w.SelectedClueCol][row];
    return -1;
}

// The verb details of the selected word, three boxes across the page.
void PaintDetails(WndMain& w, Graphics& g, int item, int width)
{
    g.SetPenWidth(1);
    g.SetForeColor(Colour::Black);
    g.SetTextSize(Preferences::MainFont);
    const std::array<QString, 3> texts = Details(item);
    std::array<int, 3> measured{};
    for (std::size_t j = 0; j < 3; ++j) measured[j] = g.StringWidth(texts[j] + QStringLiteral("xxxx"));
    const WordGameLayout::InfoBoxes boxes = WordGameLayout::DetailsRow(width, measured);
    for (std::size_t j = 0; j < 3; ++j)
        w.DrawAll(g, 0, 0, texts[j], Colour::Chosen, 1, 1, w.CWTop[3], boxes.left[j], w.CWHeight[3], boxes.width[j]);
}

// The button band, its buttons placed (b): the word search's hint box or
// the crosswords' three titled boxes.
void PaintButtonBand(WndMain& w, Graphics& g, const PuzzleBand::Band& b)
{
    const bool wordSearch = w.WordSearch;
    const std::array<QString, 3> texts = PuzzleBand::Texts(wordSearch);
    if (wordSearch) {
        const QRect& r = b.hintBox;
        g.SetForeColor(Colour::Band);
        g.FillRect(r.x(), r.y(), r.width(), r.height());
        g.SetForeColor(Colour::Black);
        g.DrawRect(r.x(), r.y(), r.width(), r.height());
        for (std::size_t k = 0; k < 2; ++k) g.DrawString(texts[k], b.text[k].x(), b.text[k].y(), r.width());
        return;
    }
    g.SetTextSize(w.cw1bn(2)->TextSize());
    g.SetForeColor(Colour::Band);
    for (const QRect& r : b.boxes) g.FillRect(r.x(), r.y(), r.width(), r.height());
    g.SetForeColor(Colour::Black);
    for (const QRect& r : b.boxes) g.DrawRect(r.x(), r.y(), r.width(), r.height());
    for (std::size_t k = 0; k < 3; ++k) g.DrawString(texts[k], b.text[k].x(), b.text[k].y());
    g.SetTextSize(Preferences::MainFont);
}

} // namespace

void WndMain::cw1Canvas_Paint(Graphics& g)
{
    const PuzzleBand::Band band = PuzzlePage::Place(*this);
    const int width = cw1Canvas->Width();
    g.SetForeColor(ColorBox);
    g.FillRect(0, 0, width, cw1Canvas->Height());
    g.SetForeColor(Colour::Black);
    g.SetTextSize(Preferences::MainFont);

    if (!CWBackG || CWBack.isNull()) return; // no puzzle laid out yet
    const Lists lists{*this, *CWBackG, std::clamp(int(ThisGridSize), 1, MaxSearchSide), std::clamp(nClueLines, 0, MaxClueLines)};
    if (WordSearch) PaintWordSearchLists(lists, g, CWBack, width);
    else PaintCrosswordLists(lists, g, CWBack);
    PaintDetails(*this, g, DetailsItem(*this, lists.lines), width);
    PaintButtonBand(*this, g, band);
}
