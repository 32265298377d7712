// The puzzle page's refresh (button sizes, widest clues, clue selection)
// and its layout and background picture, which places the page.

#include "ui/layout/WndMain.h"

#include "generate/VerbTestData.h"
#include "generate/xwords/XWords.h"
#include "settings/Preferences.h"
#include "ui/pages/crossword/CrosswordPlay.h"
#include "ui/pages/crossword/PuzzlePage.h"
#include "ui/pages/crossword/WordSearchPlay.h"
#include "ui/shell/Graphics.h"
#include "ui/shell/TextFit.h"

#include <QFontMetrics>

#include <algorithm>

using namespace PuzzlePage;

namespace {

bool IsCrossword(const WndMain& w) { return w.vt0rbXWord(0)->Value() || w.vt0rbXWord(1)->Value(); }

// The text of line i of list k, as the widest clues are measured; "" for a
// line without a clue.
QString LineText(bool crossword, int k, int i)
{
    const int item = XWords::CluesIdx[crossword ? k : 0][i];
    if (item < 0 || item >= int(VerbTestData::EngTrans.size())) return QString();
    if (!crossword && k == 0) return VerbTestData::Answer[item];
    return VerbTestData::EngTrans[item];
}

// Puts the picture's playing state aside while the background is drawn, so
// no selection, drag or hint is baked into it.
struct NeutralPlay {
    XWords::CrosswordSelection saved = XWords::Selection();
    XWords::Grid<QString, XWords::MaxSearchSide> marks = XWords::LetterTyped;
    bool wordSearch;
    explicit NeutralPlay(bool ws) : wordSearch(ws)
    {
        XWords::Selection().SelectedCol = -1;
        XWords::Selection().SelectedRow = -1;
        if (wordSearch)
            for (auto& column : XWords::LetterTyped) column.fill(QString());
    }
    ~NeutralPlay()
    {
        XWords::Selection() = saved;
        if (wordSearch) XWords::LetterTyped = marks;
    }
};

} // namespace

void WndMain::UpdateCWScreen()
{
    const int buttonSize = PuzzleLayout::ButtonTextSize(Preferences::MainFont, Pages->Width(), Measurer());
    // A click on a button leaves the keyboard on the grid, so the next
    // letter lands in the selected cell: a button takes the focus only from
    // Tab, and the grid, once it has the keyboard, keeps Tab and Shift+Tab
    // for itself (the next and the previous clue).
    for (int i = 0; i < cw1bn.Count; ++i) {
        cw1bn(i)->SetTextSize(buttonSize);
        cw1bn(i)->setFocusPolicy(Qt::TabFocus);
    }
    for (int i = 0; i < cw1bn1.Count; ++i) cw1bn1(i)->SetTextSize(buttonSize);

    const int th = TextHeight(buttonSize);
    const int wide0 = int(40 + TextWidth(cw1bn(0)->Caption(), buttonSize));
    const int wide2 = int(40 + TextWidth(cw1bn(3)->Caption(), buttonSize));
    for (int i : {0, 1}) {
        cw1bn(i)->SetWidth(wide0);
        cw1bn(i)->SetHeight(th + 4);
    }
    for (int i : {2, 3}) {
        cw1bn(i)->SetWidth(wide2);
        cw1bn(i)->SetHeight(cw1bn(0)->Height());
    }
    const bool crossword = IsCrossword(*this);
    if (crossword) {
        const int bw = TextWidth(cw1bn(2)->Caption() + QStringLiteral("xx"), buttonSize);
        for (int i = 0; i < cw1bn1.Count; ++i) {
            cw1bn1(i)->SetVisible(true);
            cw1bn1(i)->SetWidth(bw);
            cw1bn1(i)->SetHeight(th + 6);
        }
        cw1bn(4)->SetVisible(false);
        cw1bn(5)->SetVisible(false);
    } else {
        for (int i = 0; i < cw1bn1.Count; ++i) cw1bn1(i)->SetVisible(false);
        const int wide4 = int(40 + TextWidth(cw1bn(5)->Caption(), buttonSize));
        for (int i : {4, 5}) {
            cw1bn(i)->SetVisible(true);
            cw1bn(i)->SetWidth(wide4);
            cw1bn(i)->SetHeight(cw1bn(0)->Height());
        }
    }
    cw1Canvas->SetTextSize(Preferences::MainFont);

    // The clue line follows the selected word of a crossword, so a refresh
    // after a resize keeps the highlighted clue with the highlighted cells;
    // a word search keeps the line it shows (a new one starts on line 0).
    const int line = crossword ? CrosswordPlay::SelectedWordLine() : -1;
    if (line >= 0) {
        SelectedClueCol = SelectedAcross ? 0 : 1;
        SelectedClueRow = line;
    } else if (crossword || !WordSearchPlay::ClueSelectionKept()) {
        SelectedClueRow = 0;
        SelectedClueCol = 0;
    }

    const int lines = std::clamp(XWords::nClueLines, 0, XWords::MaxClueLines);
    for (int k = 0; k < 2; ++k) {
        MaxText[std::size_t(k)].clear();
        int widest = 0;
        for (int i = 0; i < lines; ++i) {
            if (crossword && XWords::CluesIdx[k][i] == -1) continue;
            const QString t = LineText(crossword, k, i);
            const int w = TextWidth(t, Preferences::MainFont);
            if (w > widest) {
                widest = w;
                MaxText[std::size_t(k)] = t;
            }
        }
    }
}

void WndMain::CreateCWBack()
{
    const int W = std::max(1, Pages->Width());
    const int H = std::max(1, Pages->Height());
    const bool crossword = !WordSearch;
    const int n = std::max(1, int(XWords::ThisGridSize));
    const int lines = std::clamp(XWords::nClueLines, 0, XWords::MaxClueLines);

    // A new picture, white made transparent.
    QImage& back = CWBack;
    CWBackG.reset();
    // Drawn at the screen's own pixel density, so text stays crisp there.
    const qreal dpr = std::max<qreal>(1.0, cw1Canvas->devicePixelRatioF());
    back = QImage(int(W * dpr), int(H * dpr), QImage::Format_ARGB32_Premultiplied);
    back.setDevicePixelRatio(dpr);
    back.fill(Qt::transparent);
    CWBackG = std::make_shared<Graphics>(&back);
    Graphics& g = *CWBackG;
    g.SetTextSize(Preferences::MainFont);

    PuzzleLayout::Input in;
    in.pagesWidth = W;
    in.pagesHeight = H;
    in.headHeight = HeadHeight;
    in.buttonHeight = cw1bn(0)->Height();
    in.mainFont = Preferences::MainFont;
    in.gridSize = n;
    in.clueLines = lines;
    in.wordSearch = WordSearch;
    in.maxText = MaxText;
    const PuzzleLayout::Geometry geo = PuzzleLayout::Compute(in, Measurer(), [](int size) {
        const QFontMetrics m(TextFont(size));
        return TextFit::CellHeight(m.height(), m.ascent(), m.descent());
    });
    CWTop = geo.top;
    CWHeight = geo.height;
    CWLeft = geo.left;
    CWWidth = geo.width;
    CWClueFont = geo.clueFont;
    cw1Edges.colStart = geo.colStart;
    cw1Edges.rowStart = geo.rowStart;
    cw1Edges.nCols = geo.nCols;
    cw1Edges.nRows = geo.nRows;

    // The instruction band at the button text size.
    g.SetTextSize(cw1bn(2)->TextSize());
    DrawAll(g, 0, 0,
            crossword ? PuzzleLayout::CrosswordInstruction() : PuzzleLayout::WordSearchInstruction(), Colour::Band,
            1, 1, CWTop[1], 5, HeadHeight, W - 10);

    g.SetTextSize(CWClueFont);
    if (crossword) {
        const std::array<QString, 4> heads = {QStringLiteral(" "), QStringLiteral("Across Clues"),
                                              QStringLiteral(" "), QStringLiteral("Down Clues")};
        for (int k = 0; k < 4; ++k)
            DrawAll(g, 0, 0, heads[std::size_t(k)], Colour::Heading, 1, 1, CWTop[2], CWLeft[std::size_t(k + 2)],
                    HeadHeight, CWWidth[std::size_t(k + 2)]);
    }
    {
        const NeutralPlay neutral(WordSearch);
        DrawGrid(g, CWTop[2], CWLeft[1], CWWidth[1], true);
    }
    PuzzlePage::ClearWhite(back, QRect(0, 0, W, H));
    // The canvas and the band's buttons follow the new layout at once, so a
    // click before the next paint finds them where the paint draws them.
    PuzzlePage::Place(*this);
}
