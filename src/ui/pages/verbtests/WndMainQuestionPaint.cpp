// The one-question test page's paint: lays out the page for the window and
// text size, draws the question (a tense table with a blank cell, or a
// linked-verb phrase), the button box, the score, the letter squares, the
// accent legend and the quit box, places the page's controls and stores the
// letter squares' edges for the mouse handler.

#include "ui/layout/WndMain.h"

#include "engine/VerbList.h"
#include "generate/VerbTestData.h"
#include "settings/Preferences.h"
#include "ui/pages/verbtests/LetterSquares.h"
#include "ui/pages/verbtests/OneAtATime.h"
#include "ui/pages/verbtests/QuestionTable.h"
#include "ui/pages/verbtests/RightColumn.h"
#include "ui/shell/Graphics.h"

#include <QtGlobal>

namespace {

int Px(double v) { return int(v); }

constexpr Color kBand = 0xFFFBBA;
constexpr Color kWhite = 0xFFFFFF;
constexpr Color kBlue = 0x66CCFF;

} // namespace

void WndMain::vt1Canvas_Paint(Graphics& g)
{
    using namespace VerbTestData;
    const int n = ShowTestNo;
    if (n < 0 || n >= MaxScores) return;
    const bool linked = !VerbTests;
    const int v = Index[n];
    const bool validVerb = v >= 0 && v < int(VerbList::Infinitive.size());
    const int HH = HeadHeight;

    // 1. Frame.
    vt1Canvas->SetBounds(Pages->Left(), Pages->Top(), Pages->Width(), Pages->Height());
    const int W = vt1Canvas->Width();
    const int H = vt1Canvas->Height();
    const int cl = vt1Canvas->Left();
    const int ct = vt1Canvas->Top();
    g.SetForeColor(Color(0xE6E6E6));
    g.FillRect(0, 0, W, H);
    g.SetForeColor(Color(0));
    g.SetTextSize(Preferences::MainFont);
    const int th = g.TextHeight();

    // 2. Columns.
    int LW = 480;
    int RW = 240;
    int extra = Px((W - 480 - 240 - 80) / 5.0);
    if (extra > 0) {
        extra = qMin(extra, 100);
        LW = 480 + 3 * extra;
        RW = 240 + 2 * extra;
    }
    const int M = Px((W - LW - RW) / 3.0);
    const int LX = M;
    const int RX = M + LW + M;

    // 3. Base heights of the left column.
    int QH, MH, BH, RH = 0, HG = 0;
    if (!linked) {
        QH = 310;
        MH = 90;
        BH = 100;
        int d = Px((H - 310 - 90 - 100 - 30) / 11.0);
        if (d > 0) {
            d = qMin(d, 40);
            QH = 310 + 7 * d;
            MH = 90 + 2 * d;
            BH = 100 + 2 * d;
        }
    } else {
        RH = vt1bn(0)->Height() + 4;
        HG = Px(RH / 2.0);
        QH = 130;
        MH = 4 * RH + 3 * HG + HH;
        BH = 90;
        int d = Px((H - 130 - MH - 90 - 30) / 2.0);
        if (d > 0) {
            d = qMin(d, 20);
            QH = 130 + d;
            BH = 90 + d;
        }
    }

    EditField* box = vtEdit(20);
    const int ansW = vt1CanvasAns->Width();
    int BT = 0;

    if (!linked) {
        // 4. A verb-test question: its tense table.
        RH = qMin(40, Px(double(QH) / (Preferences::NoShowVOS ? 8 : 9)));
        const QuestionTable tab = TableFor(n, Preferences::NoShowVOS);
        const int P = tab.k - 3;
        const int LabW = g.StringWidth(tab.labelSample);
        QH = (tab.k - 1) * RH + HH;

        const bool quickAdd = vt1bn(0)->Visible() || vt1bn(1)->Visible();
        int T, QT, gap;
        if (quickAdd) {
            gap = qMin(10, Px((H - QH - MH - BH) / 4.0));
            T = Px((H - QH - MH - BH - 2 * gap) / 2.0);
            QT = T + QH + gap;
            BT = QT + MH + gap;
        } else {
            MH = 0;
            gap = qMin(10, Px((H - QH - BH) / 3.0));
            T = Px((H - QH - BH - gap) / 2.0);
            QT = T + QH + gap;
            BT = QT;
        }

        DrawAll(g, 0, 0, QStringLiteral("Type the answer in the empty box"), kBand, 1, 1, T, LX, HH, LW);
        T += HH;
        GridColors[0] = kWhite;
        GridColors[1] = kBlue;
        const QString title = validVerb ? VerbList::Infinitive[v] + QStringLiteral("  :  ") + VerbList::EngInfLong[v]
                                        : QString(" ");
        DrawAll(g, 0, 0, title + QLatin1Char('>') + Header[n], 0, 1, 2, T, LX, 2 * RH, LW);
        DrawAll(g, 0, 0, tab.labels, kBlue, 1, P, T + 2 * RH, LX, P * RH, LabW);
        DrawAll(g, 0, Px(-ansW / 2.0), tab.forms, ColorBox, 1, P, T + 2 * RH, LX + LabW, P * RH, LW - LabW);
        const int AT = T + (2 + tab.answerRow) * RH;
        DrawAll(g, 0, 0, QStringLiteral(" "), kWhite, 1, 1, AT, LX + LabW, RH, LW - LabW);

        box->SetWidth(LW - LabW - 3 - ansW);
        box->SetHeight(th);
        box->SetLeft(cl + LX + LabW + 2);
        box->SetTop(Px(ct + AT + (RH - th) / 2.0));
        vt1CanvasAns->SetHeight(RH - 1);
        vt1CanvasAns->SetTop(ct + AT + 1);
        vt1CanvasAns->SetLeft(box->Left() + box->Width());

        if (MH > 0) {
            DrawBox(g, LX, QT, LW, MH, 0, ColorBox,
                    QStringLiteral("Quick add buttons (press to save typing these letters)"), HH);
            PushButton* b0 = vt1bn(0);
            PushButton* b1 = vt1bn(1);
            if (b0->Visible() && b1->Visible()) {
                const int s = Px((LW - b0->Width() - b1->Width()) / 3.0);
                b0->SetLeft(cl + LX + s);
                b1->SetLeft(b0->Left() + b0->Width() + s);
            } else {
                const int s = Px((LW - b0->Width()) / 2.0);
                (b0->Visible() ? b0 : b1)->SetLeft(cl + LX + s);
            }
            for (PushButton* b : {b0, b1}) b->SetTop(Px(ct + QT + HH + (MH - HH - b->Height()) / 2.0));
        }
    } else {
        // 5. A linked-verb question.
        const int gap = qMin(40, Px((H - QH - MH - BH) / 4.0));
        const int T = Px((H - QH - MH - BH - 2 * gap) / 2.0);
        const int MT = T + QH + gap;
        BT = MT + MH + gap;

        const int DX = Px(LX + g.StringWidth(QStringLiteral("Definition :   ")));
        g.SetForeColor(Color(0));
        g.DrawString(QStringLiteral("Definition :"), LX, MT + th);
        QString definition = validVerb ? VerbList::EngInfLong[v] : QString(" ");
        if (validVerb && VerbList::Reflexive[v]) definition += QStringLiteral(" (reflexive)");
        DrawAll(g, 0, 0, definition, kWhite, 1, 1, MT, DX, RH, LW - DX + LX);
        g.SetForeColor(Color(0));
        g.DrawString(QStringLiteral("Translate :"), LX, MT + RH + HG + th);
        DrawAll(g, 0, 0, EngTrans[n], kWhite, 1, 1, MT + RH + HG, DX, RH, LW - DX + LX);

        DrawBox(g, LX, MT + 2 * RH + 2 * HG, LW, 2 * RH + HH + HG, 0, ColorBox,
                QStringLiteral("Type the answer in the box below"), HH);
        const int AT = MT + 2 * RH + 2 * HG + HH;
        DrawAll(g, 0, 0, QStringLiteral(" "), kWhite, 1, 1, AT, LX, RH, LW - 1);

        box->SetLeft(cl + LX + 1);
        box->SetHeight(th);
        box->SetTop(Px(ct + AT + (RH - th) / 2.0));
        box->SetWidth(LW - 2 - ansW);
        vt1CanvasAns->SetHeight(RH - 1);
        vt1CanvasAns->SetTop(ct + AT + 1);
        vt1CanvasAns->SetLeft(box->Left() + box->Width() - 1);

        PushButton* a0 = vt1bnAdd(0);
        PushButton* a1 = vt1bnAdd(1);
        const int s = Px((LW - a0->Width() - a1->Width()) / 3.0);
        a0->SetLeft(cl + LX + s);
        a1->SetLeft(a0->Left() + a0->Width() + s);
        const int at = Px(ct + AT + RH + 1 + (RH + HG - a0->Height()) / 2.0);
        a0->SetTop(at);
        a1->SetTop(at);

        // The ten first verbs, ticked ones in black.
        DrawBox(g, LX, T, LW, QH, 0, ColorBox, QString(), 0);
        const int sample = g.StringWidth(QStringLiteral("empezar a"));
        const int c = Px((LW - 2 * sample) / 3.0);
        const int c2 = Px(c + sample + c);
        const int lg = Px((QH - 5 * th) / 6.0);
        for (int i = 0; i < 10; ++i) {
            g.SetForeColor(vt0cbLV(i)->Value() ? Color(0) : Color(0x999999));
            const int x = LX + (i < 5 ? c : c2);
            const int y = T + (i < 5 ? i + 1 : i - 4) * (lg + th);
            g.DrawString(vt0cbLV(i)->Caption(), x, y);
        }
        g.SetForeColor(Color(0));
    }

    // 6. The box of the four action buttons.
    DrawBox(g, LX, BT, LW, BH, 0, ColorBox, QString(), 0);
    {
        PushButton* b2 = vt1bn(2);
        PushButton* b3 = vt1bn(3);
        const int s = Px((LW - b2->Width() - b3->Width()) / 3.0);
        b2->SetLeft(cl + LX + s);
        b3->SetLeft(b2->Left() + b2->Width() + s);
        vt1bn(4)->SetLeft(b2->Left());
        vt1bn(5)->SetLeft(b3->Left());
        const int t = Px((BH - 2 * b2->Height()) / 3.0);
        b2->SetTop(ct + BT + t);
        b3->SetTop(b2->Top());
        vt1bn(4)->SetTop(b2->Top() + b2->Height() + t);
        vt1bn(5)->SetTop(vt1bn(4)->Top());
    }

    // 7. The right column: score, letter squares, accent legend, quit box.
    g.SetForeColor(Color(0));
    PushButton* b6 = vt1bn(6);
    const RightColumn::Layout rc = RightColumn::For(H, HH, th, b6->Height(), LetterSquares::Height);
    const int RT = rc.scoreTop;
    const int LT = rc.squaresTop;
    const int AT2 = rc.legendTop;
    const int QB = rc.quitTop;

    DrawAll(g, 0, 0, QStringLiteral("Current score"), kBand, 1, 1, RT, RX, HH, RW);
    DrawAll(g, 0, 0, OneAtATime::ScoreText(n, linked), kWhite, 1, 1, RT + HH, RX, rc.scoreHeight - HH, RW);

    DrawAll(g, 0, 0, QStringLiteral("Use keyboard - or letters below"), kBand, 1, 1, LT, RX, HH, RW);
    DrawAll(g, 0, 0, LetterSquares::Cells(), kWhite, LetterSquares::Columns, LetterSquares::Rows, LT + HH, RX,
            LetterSquares::Height, RW);
    const auto edges = LetterSquares::ComputeEdges(RX, RW, LT + HH);
    for (int i = 0; i <= LetterSquares::Columns; ++i) ColStartPos[i] = edges.col[i];
    for (int j = 0; j <= LetterSquares::Rows; ++j) RowStartPos[j] = edges.row[j];

    DrawAll(g, 0, 0, QStringLiteral("Typing accents"), kBand, 1, 1, AT2, RX, HH, RW);
    const int q = Px(RW / 8.0);
    const int lt = AT2 + HH;
    const int lh = rc.legendRows;
    DrawAll(g, 0, 0, QStringLiteral("á>é>í>ó"), kWhite, 1, 4, lt, RX, lh, q);
    DrawAll(g, 0, 0, QStringLiteral("type ' a>type ' e>type ' i>type ' o"), kWhite, 1, 4, lt, RX + q, lh, 3 * q);
    DrawAll(g, 0, 0, QStringLiteral("ú>ñ> >ü"), kWhite, 1, 4, lt, RX + 4 * q, lh, q);
    DrawAll(g, 0, 0, QStringLiteral("type ' u>type ' n> >type \" u"), kWhite, 1, 4, lt, RX + 5 * q, lh, RW - 5 * q);

    g.SetForeColor(ColorBox);
    g.FillRoundRect(RX, QB, RW, rc.quitHeight, 20, 20);
    g.SetForeColor(Color(0));
    g.DrawRoundRect(RX, QB, RW, rc.quitHeight, 20, 20);
    b6->SetTop(ct + rc.firstButtonTop);
    b6->SetLeft(Px(RX + (RW - b6->Width()) / 2.0));
    vt1bn(7)->SetTop(ct + rc.secondButtonTop);
    vt1bn(7)->SetLeft(b6->Left());
}
