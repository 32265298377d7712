// The translation grid page: its refresh (column fitting, answer boxes and
// buttons), its placement, its paint, its clicks, Return in its boxes and its
// buttons. The scoring and the geometry are in TranslationGrid.

#include "ui/layout/WndMain.h"

#include "engine/VerbList.h"
#include "generate/VerbTestData.h"
#include "settings/Preferences.h"
#include "ui/pages/verbtests/TranslationGrid.h"
#include "ui/shell/CellGrid.h"
#include "ui/shell/Generation.h"
#include "ui/shell/Graphics.h"
#include "ui/shell/Pictures.h"
#include "ui/shell/TextBoxes.h"
#include "ui/shell/WindowFit.h"
#include "ui/window/KeptWork.h"

#include <QImage>
#include <QStringList>

#include <algorithm>

namespace TG = TranslationGrid;

namespace {

int Px(double v) { return int(v); }

// Text measures on a surface of their own, at any text size.
class Measurer {
public:
    Measurer() : surface_(1, 1, QImage::Format_ARGB32), g_(&surface_) { }
    double Width(const QString& s, int size)
    {
        g_.SetTextSize(size);
        return g_.StringWidth(s);
    }
    int Height(int size)
    {
        g_.SetTextSize(size);
        return g_.TextHeight();
    }
    TG::Measure Function()
    {
        return [this](const QString& s, int size) { return Width(s, size); };
    }

private:
    QImage surface_;
    Graphics g_;
};

// What a click or Return asked for, done to the page: the same for both.
void Apply(WndMain& w, int row, const TG::Outcome& o)
{
    if (o.fill) w.vtEdit(row)->SetText(o.fillText);
    if (o.focusRow >= 0) {
        EditField* next = w.vtEdit(o.focusRow);
        next->setFocus();
        next->setCursorPosition(next->Text().size());
    }
    if (o.handled) w.vt2Canvas->Refresh();
}

// The page placed as it stands: the canvas over the page panel, the answer
// boxes and buttons moved and the click edges kept for the clicks. The
// paint and the refresh (so a resize too) both place the page.
TG::Page Place(WndMain& w)
{
    w.vt2Canvas->SetBounds(w.Pages->Left(), w.Pages->Top(), w.Pages->Width(), w.Pages->Height());
    TG::PageInput in;
    in.canvasPos = QPoint(w.vt2Canvas->Left(), w.vt2Canvas->Top());
    in.W = w.vt2Canvas->Width();
    in.H = w.vt2Canvas->Height();
    in.headHeight = w.HeadHeight;
    for (int c = 0; c < TG::Columns; ++c) in.colWidths[c] = w.ColWidths[c];
    in.boxHeight = w.vtEdit(0)->Height();
    for (int i = 0; i < w.vt2bn.Count; ++i) in.buttonWidths[i] = w.vt2bn(i)->Width();
    in.buttonHeight = w.vt2bn(0)->Height();
    in.linked = !w.VerbTests;
    const TG::Page p = TG::LayOutPage(in);

    for (int r = 0; r < TG::Rows; ++r) {
        EditField* box = w.vtEdit(r);
        box->SetLeft(p.box[r].x());
        box->SetTop(p.box[r].y());
    }
    for (int i = in.linked ? 1 : 0; i < w.vt2bn.Count; ++i) {
        w.vt2bn(i)->SetTop(p.button[i].y());
        w.vt2bn(i)->SetLeft(p.button[i].x());
    }
    w.vt2Edges = p.edges;
    return p;
}

} // namespace

void WndMain::ReturnInGridRow(int r)
{
    if (r < 0 || r >= TG::Rows) return;
    Apply(*this, r, TG::ReturnKey(r, vtEdit(r)->Text(), !VerbTests));
}

void WndMain::RevealGridRow(int r)
{
    if (r < 0 || r >= TG::Rows) return;
    TG::Reveal(r);
    vt2Canvas->Refresh();
}

void WndMain::UpdateTest2Screen()
{
    const bool linked = !VerbTests;
    Measurer m;
    // Sized for the page panel: in a window below its smallest size, the
    // smallest window's page, scrolled, beside its scroll bar.
    const TG::Fit f = TG::FitColumns(TG::MakeSamples(linked), linked, Preferences::MainFont, Pages->Width(),
                                     m.Function());
    for (int c = 0; c < TG::Columns; ++c) {
        ColWidths[c] = f.colWidths[c];
        Longest[c] = f.longest[c];
    }
    CalcFont = f.calcFont;

    const int boxHeight = m.Height(Preferences::MainFont);
    const Color stripe = vtEdit(1)->BackColor();
    for (int r = 0; r < TG::Rows; ++r) {
        EditField* box = vtEdit(r);
        box->SetVisible(true);
        box->SetWidth(ColWidths[6] - 6);
        box->SetTextSize(CalcFont);
        box->SetHeight(boxHeight);
        if (r % 2 == 1) box->SetBackColor(stripe);
    }

    vt2bn(0)->SetVisible(!linked);
    for (int i = 1; i < vt2bn.Count; ++i) vt2bn(i)->SetVisible(true);

    const int S = TG::ButtonTextSize(TG::Instruction(linked), Preferences::MainFont, f.tableWidth, m.Function());
    const int h = m.Height(S) + 6;
    const int w0 = Px(m.Width(vt2bn(0)->Caption(), S) + 20 + 1);
    const int w3 = Px(m.Width(vt2bn(3)->Caption(), S) + 20 + 1);
    for (int i = 0; i < vt2bn.Count; ++i) {
        // A click on a button leaves the keyboard in the answer box it was in.
        vt2bn(i)->setFocusPolicy(Qt::TabFocus);
        vt2bn(i)->SetTextSize(S);
        vt2bn(i)->SetHeight(h);
        vt2bn(i)->SetWidth(i < 3 ? w0 : w3);
    }
    Place(*this);
}

void WndMain::vt2Canvas_Paint(Graphics& g)
{
    using namespace VerbTestData;
    const bool linked = !VerbTests;
    const int HH = HeadHeight;

    // 1-5. The page placed: canvas, layout, answer boxes, buttons, click edges.
    const TG::Layout L = Place(*this).grid;
    g.SetForeColor(ColorBox);
    g.FillRect(0, 0, vt2Canvas->Width(), vt2Canvas->Height());
    g.SetForeColor(Color(0));

    // 6. Instruction line, as large as fits its band, in width and height.
    const QString instruction = TG::Instruction(linked);
    int size = Preferences::MainFont + 26;
    g.SetTextSize(size);
    while ((g.StringWidth(instruction + QStringLiteral("xxxx")) >= L.gridWidth || g.TextHeight() > HH) && size >= 6)
        g.SetTextSize(--size);
    DrawAll(g, 0, 0, instruction, Color(0xFFFBBA), 1, 1, L.blockTop, L.x0, HH, L.gridWidth);

    // 7. Header row.
    g.SetTextSize(CalcFont);
    const QString total = TG::TotalText();
    const QStringList headers = {QStringLiteral(" Spanish"),
                                 linked ? QStringLiteral("English verb") : QStringLiteral("English"),
                                 QStringLiteral("Tense"),
                                 QStringLiteral("R"),
                                 QStringLiteral("English translation"),
                                 QStringLiteral(" Pronoun"),
                                 QStringLiteral("Answer"),
                                 total};
    const QPixmap& arrow = ArrowDown();
    const int arrowW = PictureWidth(arrow);
    const int arrowH = PictureHeight(arrow);
    auto header = [&](int k) {
        const bool hasArrow = k == 0 || k == 5 || k == 7;
        const int offset = hasArrow ? Px(arrowW / 2.0 + 1) : 0;
        // A header and its arrow share the column: where a narrow column
        // cannot hold both and a margin, the header's text is drawn smaller
        // until it can.
        if (hasArrow) {
            const auto measure = [&g](const QString& text, int size) {
                g.SetTextSize(size);
                return g.StringWidth(text);
            };
            g.SetTextSize(TG::ArrowHeaderSize(headers[k], arrowW, ColWidths[k], CalcFont, measure));
        }
        DrawAll(g, 0, offset, headers[k], Color(0x66CCFF), 1, 1, L.gridTop, L.colX[k], HH, ColWidths[k]);
        if (hasArrow) {
            const int x = Px(L.colX[k] + (ColWidths[k] - g.StringWidth(headers[k]) - arrowW) / 2.0);
            const int y = Px(L.gridTop + 1 + (HH - arrowH) / 2.0);
            g.DrawPicture(arrow, x, y);
        }
        g.SetTextSize(CalcFont);
    };
    if (!linked) {
        header(0);
        header(1);
        header(2);
    } else {
        header(1);
    }
    for (int k = 3; k < TG::Columns; ++k) header(k);

    // 8, 9. Body columns; the score column before the Spanish one, so a
    // right answer shows its verb in the same paint.
    auto column = [&](int k) {
        QStringList cells;
        for (int r = 0; r < TG::Rows; ++r) {
            const int v = Index[r];
            const bool valid = v >= 0 && v < int(VerbList::Infinitive.size());
            switch (k) {
            case 0: cells << Show1[0][r]; break;
            case 1: cells << (valid ? VerbList::EngInfLong[v] : QStringLiteral(" ")); break;
            case 2: cells << TenseStr[r]; break;
            case 3: cells << ((valid && VerbList::Reflexive[v]) ? QStringLiteral("R") : QStringLiteral(" ")); break;
            case 4: cells << EngTrans[r]; break;
            case 5: cells << PronounStr[r]; break;
            case 6: cells << QStringLiteral(" "); break;
            default: cells << TG::ScoreCell(r, vtEdit(r)->Text(), linked); break;
            }
        }
        DrawAll(g, 0, 0, cells.join(QLatin1Char('>')), CellGrid::Striped, 1, TG::Rows, L.gridTop + HH, L.colX[k],
                TG::Rows * L.rowHeight, ColWidths[k]);
    };
    column(1);
    if (!linked) column(2);
    for (int k = 3; k < TG::Columns; ++k) column(k);
    if (!linked) column(0);
}

bool WndMain::vt2Canvas_MouseDown(int x, int y)
{
    const bool linked = !VerbTests;
    const ClickEdges& e = vt2Edges;
    const TG::Hit h = TG::HitTest(e.colStart.data(), e.colEnd.data(), e.nCols, e.rowStart.data(), e.nRows, x, y);
    if (h.zone < 0 || h.row < 0) return false;
    Apply(*this, h.row, TG::Click(h.zone, h.row, vtEdit(h.row)->Text(), linked));
    return false;
}

void WndMain::vt2bn_Action(int index)
{
    const bool linked = !VerbTests;
    const int rows = TG::Rows;
    switch (index) {
    case 0:
        TG::ShowVerbs(rows);
        vt2Canvas->Refresh();
        break;
    case 1: {
        const auto texts = TG::FillAll(rows, linked);
        for (int r = 0; r < rows; ++r) {
            vtEdit(r)->SetText(texts[r]);
            vtEdit(r)->setCursorPosition(vtEdit(r)->Text().size());
        }
        vtEdit(0)->setFocus();
        vt2Canvas->Refresh();
        break;
    }
    case 2: {
        std::array<QString, TG::Rows> texts;
        for (int r = 0; r < rows; ++r) {
            TextBoxes::SettleSpaces(vtEdit(r));
            texts[r] = vtEdit(r)->Text();
        }
        TG::CheckAll(texts, rows, linked);
        vt2Canvas->Refresh();
        break;
    }
    case 3:
        // The test waits for the top bar, as a puzzle or a game does, and
        // Start asks before it replaces it.
        KeptWork::Leave(*this);
        ShowScreen(linked ? Screen::LinkedSetup : Screen::VerbTestSetup);
        break;
    case 4:
        if (!Generation::NewActivity()) return;
        if (vt0rbTest(0)->Value())
            ThisScreen = linked ? Screen::LinkedOne : Screen::VerbTestOne;
        else if (vt0rbTest(1)->Value())
            ThisScreen = linked ? Screen::LinkedGrid : Screen::VerbTestGrid;
        ShowScreen(ThisScreen);
        break;
    case 5:
        PrintVT();
        break;
    default:
        break;
    }
}
