// The window's text boxes: the accent rewrite on every change, the
// go-to-verb box's type-ahead, and the keys each box takes. Return in a
// test's answer box runs that test page's own check, the one its buttons
// and clicks run.

#include "ui/layout/WndMain.h"

#include "generate/VerbTestData.h"
#include "ui/shell/KeyFilter.h"
#include "ui/shell/TextBoxes.h"
#include "ui/shell/TextRewrite.h"

#include <QGuiApplication>

namespace {
const char* const kLastText = "quorelLastText";
const char* const kWritten = "quorelWritten";
} // namespace

void WndMain::vtEdit_TextChange(int index)
{
    if (index < 0 || index >= TextBox::Count) return;
    EditField* box = vtEdit(index);
    // Our own write of the rewritten text below comes back here.
    if (TextBoxes::Rewriting::Active(box)) return;
    const bool learner = TextBoxes::TakeLearnerChange(box);
    const QString before = box->property(kLastText).toString();
    const auto capitals = TextBox::KeepsCapitals(index) ? TextRewrite::Capitals::Keep : TextRewrite::Capitals::Fold;
    // The text the program last wrote, kept while the program's later
    // writes (a settled doubled space) still end with it.
    QString written = box->property(kWritten).toString();
    if (!learner && !(written.startsWith(QLatin1Char(' ')) && box->Text().endsWith(written)))
        written = box->Text();
    box->setProperty(kWritten, written);
    const TextRewrite::Edit e = TextRewrite::Rewrite(box->Text(), box->cursorPosition(), learner, before, capitals, written);
    if (e.changed) {
        {
            const TextBoxes::Rewriting rewriting(box);
            box->SetText(e.text);
        }
        box->setCursorPosition(e.caret);
    }
    box->setProperty(kLastText, box->Text());

    using VerbTestData::AnsShow;
    if (TextBox::IsGridRow(index)) {
        if (!AnsShow[0][index]) box->SetHelpTag(box->Text());
    } else if (index == TextBox::Answer) {
        const int n = VerbTestData::ShowTestNo;
        if (n < 0 || n >= int(AnsShow[0].size()) || !AnsShow[0][n]) box->SetHelpTag(box->Text());
        vt1CanvasAns->Refresh();
    } else if (index == TextBox::GoTo) {
        GoToBoxTyped();
        if (ConjMode != 0) {
            ConjMode = 0;
            ResetConj();
            cn0Canvas->Refresh();
        }
    }
}

bool WndMain::vtEdit_MouseDown(int index, int, int)
{
    SelectedVTRow = index;
    return false;
}

bool WndMain::vtEdit_KeyDown(int b, const QString& k)
{
    const bool command = QGuiApplication::keyboardModifiers() & Qt::ControlModifier;

    if (VerbTests && command && TextBox::IsGridRow(b) && k == QLatin1String("i")) {
        RevealGridRow(b);
        return true;
    }
    if (b == TextBox::GoTo) {
        if (command && k == QLatin1String("x")) {
            vtEdit(TextBox::GoTo)->SetText(QString());
        } else if (k == KeyFilter::UpArrow) {
            cn0lbVerbs->setFocus();
            if (cn0lbVerbs->ListIndex() > 0) cn0lbVerbs->SetListIndex(cn0lbVerbs->ListIndex() - 1);
        } else if (k == KeyFilter::DownArrow) {
            cn0lbVerbs->setFocus();
            if (cn0lbVerbs->ListIndex() < cn0lbVerbs->ListCount() - 1)
                cn0lbVerbs->SetListIndex(cn0lbVerbs->ListIndex() + 1);
        }
    }
    if (b == TextBox::ListName && !cl1bnSave->Enabled()) cl1bnSave->SetEnabled(true);

    if (!KeyFilter::Passes(k)) return true;
    SelectedVTRow = b;
    const bool isReturn = k == KeyFilter::Return;
    // What Return checks or runs is the text as the learner leaves it.
    if (isReturn) TextBoxes::SettleSpaces(vtEdit(b));
    if (isReturn && TextBox::IsGridRow(b)) ReturnInGridRow(b);
    // Return in the one-at-a-time box is the page's "Check and continue".
    else if (isReturn && b == TextBox::Answer) vt1bn_Action(7);
    // Return in the verb search's box runs the search last used.
    else if (isReturn && b == TextBox::Search) RefillSearchList(SearchedSpanish);
    return isReturn;
}
