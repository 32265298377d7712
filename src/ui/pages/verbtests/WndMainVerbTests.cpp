// The one-question-at-a-time test page: its refresh (which places the page),
// its buttons, the letter squares and the marks beside the answer box. The
// scoring itself is in OneAtATime; the placement in QuestionPage; the page's
// drawing in WndMainQuestionPaint.cpp.

#include "ui/layout/WndMain.h"

#include "engine/VerbList.h"
#include "generate/VerbTestData.h"
#include "settings/Preferences.h"
#include "ui/messages/Messages.h"
#include "ui/pages/verbtests/LetterSquares.h"
#include "ui/pages/verbtests/OneAtATime.h"
#include "ui/pages/verbtests/QuestionPage.h"
#include "ui/shell/Graphics.h"
#include "ui/shell/Pictures.h"
#include "ui/shell/TextBoxes.h"

#include <QImage>

#include <algorithm>

namespace {

const QString kCheckAndContinue = QStringLiteral("Check and continue");
const QString kShowNextVerb = QStringLiteral("Show next verb");

int Px(double v) { return int(v); }

bool ValidItem(int n) { return n >= 0 && n < VerbTestData::MaxScores; }

// Puts text in the answer box, focuses it and sets the caret, limited to
// the text the box ends up holding.
void SetBox(EditField* box, const QString& text, int caret)
{
    box->SetText(text);
    box->setFocus();
    box->setCursorPosition(LetterSquares::ClampCaret(caret, box->Text()));
}

// The caret or, with text selected, the selection's start.
int SelStart(const EditField* box)
{
    return box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
}

// "Check and continue" and "Show next verb".
void CheckAndContinue(WndMain& w)
{
    EditField* box = w.vtEdit(TextBox::Answer);
    switch (OneAtATime::CheckAndContinue(box->Text(), !w.VerbTests)) {
    case OneAtATime::Step::Stayed:
        w.vt1Canvas->Refresh();
        w.vt1CanvasAns->Refresh();
        break;
    case OneAtATime::Step::Advanced:
        w.vt1Canvas->SetVisible(false);
        box->SetText(QString());
        w.UpdateTest1Screen();
        box->setFocus();
        w.vt1Canvas->SetVisible(true);
        w.vt1bn(4)->SetEnabled(true);
        w.vt1CanvasAns->Refresh();
        break;
    case OneAtATime::Step::Finished:
        // The page behind the dialog shows the last answer's mark and the
        // final total, as the dialog does.
        w.vt1Canvas->repaint();
        w.vt1CanvasAns->repaint();
        Preferences::MsgResult = Preferences::OKCancelMessage(OneAtATime::FinalMessage(), QString(), false);
        w.ShowScreen(Screen::VerbTestSetup);
        break;
    }
}

} // namespace

void WndMain::UpdateTest1Screen()
{
    using namespace VerbTestData;
    const bool linked = !VerbTests;
    const int q = ShowTestNo;
    const int c = ThisTest;
    if (!ValidItem(q) || !ValidItem(c)) return;

    // Measures at the main text size, as the page's canvas draws.
    QImage surface(1, 1, QImage::Format_ARGB32);
    Graphics g(&surface);
    g.SetTextSize(Preferences::MainFont);

    EditField* box = vtEdit(TextBox::Answer);
    box->SetTextSize(Preferences::MainFont);
    vt1CanvasAns->SetWidth(linked ? 100 : 60);
    for (int i = 0; i < vt1bn.Count; ++i) vt1bn(i)->SetTextSize(Preferences::MainFont);
    // A click on a button leaves the keyboard in the answer box (Tab still
    // reaches the buttons).
    for (int i = 0; i < vt1bn.Count; ++i) vt1bn(i)->setFocusPolicy(Qt::TabFocus);
    for (int i = 0; i < vt1bnAdd.Count; ++i) vt1bnAdd(i)->setFocusPolicy(Qt::TabFocus);

    if (q == c) {
        // Back from a review: the text typed before it returns.
        if (vt1bn(7)->Caption() == kShowNextVerb) {
            box->SetText(Vt1ThisTyped);
            box->setCursorPosition(box->Text().size());
        }
        box->SetReadOnly(false);
    } else {
        box->SetText(OneAtATime::FullAnswer(q, linked));
        box->SetReadOnly(true);
    }
    if (q == 0) vt1bn(4)->SetEnabled(false);
    vt1bn(7)->SetCaption(q == c ? kCheckAndContinue : kShowNextVerb);

    const int height = g.TextHeight() + 8;
    const int wide = Px(60 + g.StringWidth(vt1bn(4)->Caption()) + 8);
    const int quit = Px(60 + g.StringWidth(vt1bn(7)->Caption()) + 8);
    for (int i = 0; i < vt1bn.Count; ++i) {
        vt1bn(i)->SetWidth(i < 6 ? wide : quit);
        vt1bn(i)->SetHeight(height);
    }

    const bool current = q == c;
    for (int i : {2, 3, 5}) vt1bn(i)->SetEnabled(current);
    vt1bn(6)->SetEnabled(true);
    vt1bn(7)->SetEnabled(true);

    if (!linked) {
        vt1bn(0)->SetEnabled(current);
        vt1bn(1)->SetEnabled(current);
        const QString stem = StemStr[q];
        vt1bn(0)->SetVisible(!stem.isEmpty());
        if (!stem.isEmpty()) vt1bn(0)->SetCaption(stem);
        const int t = Tense[q];
        const bool compound = t == 7 || (t >= 10 && t <= 14);
        vt1bn(1)->SetVisible(compound);
        const int v = Index[q];
        if (compound && v >= 0 && v < int(VerbList::PastPart.size()))
            vt1bn(1)->SetCaption(QStringLiteral(" ") + VerbList::PastPart[v]);
        vt1bnAdd(0)->SetVisible(false);
        vt1bnAdd(1)->SetVisible(false);
    } else {
        vt1bn(0)->SetVisible(false);
        vt1bn(1)->SetVisible(false);
        for (int i = 0; i < vt1bnAdd.Count; ++i) {
            vt1bnAdd(i)->SetVisible(true);
            vt1bnAdd(i)->SetTextSize(Preferences::MainFont);
            vt1bnAdd(i)->SetWidth(vt1bn(0)->Width());
            vt1bnAdd(i)->SetHeight(vt1bn(0)->Height());
            // Only the current question's answer can be added to: a reviewed
            // question's box holds its stored answer.
            vt1bnAdd(i)->SetEnabled(current);
        }
    }
    QuestionPage::Place(*this, g, QuestionPage::TableOf(*this, q));
}

void WndMain::vt1bn_Action(int index)
{
    const bool linked = !VerbTests;
    EditField* box = vtEdit(TextBox::Answer);
    switch (index) {
    case 0:
    case 1: {
        const auto e = OneAtATime::QuickAdd(box->Text(), SelStart(box), vt1bn(index)->Caption());
        SetBox(box, e.text, e.caret);
        break;
    }
    case 2: {
        const QString text = OneAtATime::ShowAnswer(linked);
        SetBox(box, text, text.size());
        vt1Canvas->Refresh();
        vt1CanvasAns->Refresh();
        break;
    }
    case 3:
        TextBoxes::SettleSpaces(box);
        if (OneAtATime::CheckAnswer(box->Text(), linked)) {
            vt1Canvas->Refresh();
            vt1CanvasAns->Refresh();
        }
        break;
    case 4: {
        TextBoxes::SettleSpaces(box);
        const bool reviewing = vt1bn(7)->Caption() == kShowNextVerb;
        if (OneAtATime::ReviewLast(reviewing, box->Text(), Vt1ThisTyped)) {
            vt1Canvas->SetVisible(false);
            UpdateTest1Screen();
            vt1Canvas->SetVisible(true);
            vt1CanvasAns->Refresh();
        }
        break;
    }
    case 5:
        SetBox(box, QString(), 0);
        break;
    case 6:
        ShowScreen(linked ? Screen::LinkedSetup : Screen::VerbTestSetup);
        break;
    case 7:
        TextBoxes::SettleSpaces(box);
        ::CheckAndContinue(*this);
        break;
    default:
        break;
    }
}

void WndMain::vt1bnAdd_Action(int index)
{
    EditField* box = vtEdit(TextBox::Answer);
    if (box->ReadOnly()) return;
    TextBoxes::SettleSpaces(box);
    const auto e = index == 0 ? OneAtATime::AddFirstVerb(box->Text()) : OneAtATime::AddInfinitive(box->Text());
    SetBox(box, e.text, e.caret);
    vt1Canvas->Refresh();
    vt1CanvasAns->Refresh();
}

bool WndMain::vt1Canvas_MouseDown(int x, int y)
{
    EditField* box = vtEdit(TextBox::Answer);
    if (box->ReadOnly()) return false;
    LetterSquares::Edges e;
    for (int i = 0; i <= LetterSquares::Columns; ++i) e.col[i] = vt1Edges.colStart[i];
    for (int j = 0; j <= LetterSquares::Rows; ++j) e.row[j] = vt1Edges.rowStart[j];
    const int col = LetterSquares::HitColumn(e, x);
    const int row = LetterSquares::HitRow(e, float(y));
    if (col < 0 || row < 0) return false;

    const QString before = box->Text();
    const auto ins = LetterSquares::Insert(before, SelStart(box), LetterSquares::Letter(row, col));
    // The box's typing rules apply to the new letter too (an apostrophe
    // before a clicked e gives é): a text that came out shorter lost its
    // characters at the insertion, so the caret moves back by as many, and
    // it never stands past the end.
    box->SetText(ins.text);
    const int shorter = int(ins.text.size() - box->Text().size());
    box->setFocus();
    box->setCursorPosition(LetterSquares::ClampCaret(ins.caret - qMax(0, shorter), box->Text()));
    return false;
}

void WndMain::vt1CanvasAns_Paint(Graphics& g)
{
    using OneAtATime::Mark;
    const int W = vt1CanvasAns->Width();
    const int H = vt1CanvasAns->Height();
    g.SetForeColor(Color(0xFFFFFF));
    g.FillRect(0, 0, W, H);
    g.SetForeColor(Color(0));
    const int q = VerbTestData::ShowTestNo;
    if (!ValidItem(q)) return;
    const bool linked = !VerbTests;
    const auto m = OneAtATime::MarksFor(q, vtEdit(TextBox::Answer)->Text(), linked);
    if (m.blank) return;

    // The label's width decides how large the marks may be: the pictures
    // shrink (never grow) so that label and marks share the canvas.
    const QString label = linked ? QStringLiteral("  score  ") : QStringLiteral("score");
    const int scoreSize = linked ? 18 : 26;
    g.SetTextSize(12);
    const int w = g.StringWidth(label);
    const int nMarks = linked ? 2 : 1;
    const int markW = std::max(1, std::min({PictureWidth(VTCorrect()), (W - w) / nMarks, H - 2}));
    auto draw = [&](Mark mk, int left) {
        const QPixmap& p = mk == Mark::Tick ? VTCorrect() : VTWrong();
        g.DrawPicture(p, left, Px((H - markW) / 2.0), markW, markW);
    };

    const int x = W - nMarks * markW;
    if (!linked) {
        draw(m.first, x);
    } else {
        if (m.first != Mark::None) draw(m.first, x);
        if (m.second != Mark::None) draw(m.second, x + markW);
    }
    g.DrawString(label, x - w, 9);
    g.SetTextSize(scoreSize);
    g.DrawString(m.score, Px((x - w) + (w - g.StringWidth(m.score)) / 2.0), Px(H - (H - g.TextHeight()) / 2.0));
}
