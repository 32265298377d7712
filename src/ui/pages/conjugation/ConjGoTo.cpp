/*
 * Links the go-to box with the verb list: text in the box selects a list row, and keys pressed on
 * the list are passed to the box as text. Both ways share one timer, restarted by Typed and read
 * by ListKey to tell a pause from typing that goes on.
 */
#include "ui/pages/conjugation/ConjGoTo.h"

#include "engine/VerbList.h"
#include "generate/VerbTestData.h"
#include "ui/layout/WndMain.h"
#include "ui/pages/conjugation/ConjChooser.h"

#include <QApplication>
#include <QElapsedTimer>

namespace ConjGoTo {

namespace {

// Since the box's text last changed: the typing's pace.
QElapsedTimer& SinceLastChange()
{
    static QElapsedTimer t;
    return t;
}

QString RowName(int r)
{
    const int v = r >= 0 && r < int(VerbTestData::VerbsInCnList.size()) ? VerbTestData::VerbsInCnList[std::size_t(r)] : -1;
    return (v >= 0 && v < VerbList::MaxVerbs) ? VerbList::Infinitive[std::size_t(v)] : QString();
}

} // namespace

void Typed(WndMain& w)
{
    SinceLastChange().start();
    Listbox* list = w.cn0lbVerbs;
    const ConjChooser::GoTo g = ConjChooser::Find(w.vtEdit(TextBox::GoTo)->Text(), list->ListCount(), RowName);
    ShowFound(w, g.found);
    if (!g.found || list->ListCount() == 0) return;
    list->SetListIndex(g.row);
    // Keeps up to three rows above the found one: row 10 gives position 7, row 2 gives 0.
    list->SetScrollPosition(qMax(0, g.row - 3));
}

void ShowFound(WndMain& w, bool found)
{
    EditField* box = w.vtEdit(TextBox::GoTo);
    const Color c = found ? Found : NotFound;
    if (box->BackColor() != c) box->SetBackColor(c);
}

bool ListKey(WndMain& w, const QString& key)
{
    if (!ConjChooser::GoesToBox(key)) return false;
    const QElapsedTimer& since = SinceLastChange();
    // Read before the text is changed, since Typed restarts the timer; one never started counts as
    // a pause.
    const bool paused = !since.isValid() || since.elapsed() >= QApplication::keyboardInputInterval();
    EditField* box = w.vtEdit(TextBox::GoTo);
    const QString text = ConjChooser::ListKeyText(box->Text(), key, paused);
    box->setFocus();
    // The same text again still takes the list back to its verb.
    if (text == box->Text()) w.vtEdit_TextChange(TextBox::GoTo);
    else box->SetText(text);
    box->setCursorPosition(int(box->Text().size()));
    return true;
}

} // namespace ConjGoTo

void WndMain::GoToBoxTyped() { ConjGoTo::Typed(*this); }
