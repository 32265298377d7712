// The conjugation page's verb chooser and refresh: the verb list and its
// filters, the go-to box's Clear, the page's refresh, the Group boxes, and
// swapping the filter controls for the information box's Close button.

#include "ui/layout/WndMain.h"

#include "engine/VerbList.h"
#include "generate/VerbTestData.h"
#include "settings/Preferences.h"
#include "ui/pages/conjugation/ConjChooser.h"
#include "ui/pages/conjugation/ConjGoTo.h"
#include "ui/pages/conjugation/ConjPage.h"
#include "ui/shell/Graphics.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QSignalBlocker>

#include <algorithm>

namespace {

// Empties the go-to box and gives it the focus; an empty box still takes
// the list back to its first row.
void ClearGoTo(WndMain& w)
{
    EditField* box = w.vtEdit(TextBox::GoTo);
    // An empty box has no text to change, so the change handler is called directly; otherwise
    // emptying the box is the change.
    if (box->Text().isEmpty()) w.vtEdit_TextChange(TextBox::GoTo);
    else box->SetText(QString());
    box->setFocus();
}

// Keeps the two radio buttons, the pop-up and the verb type boxes in step: the pop-up is enabled
// for a custom list, the boxes for the verb types, not both at once.
void SetListMode(WndMain& w, bool custom)
{
    w.cn0rbList(0)->SetValue(!custom);
    w.cn0rbList(1)->SetValue(custom);
    w.cn0pmCustomLists->SetEnabled(custom);
    for (int i = 0; i < w.cn0cbVerbTypes.Count; ++i) w.cn0cbVerbTypes(i)->SetEnabled(!custom);
}

// The slot in Preferences::VerbTypes for a check box: boxes 0 to 5 keep their number, 6 and 7
// become 10 and 11.
int VerbTypeIndex(int box) { return box < 6 ? box : box + 4; }

} // namespace

// Rebuilds the list from the current settings, then selects the row the go-to text finds, or else
// the row of the verb shown. The basis is recorded first so that UpdateCNScreen can tell later
// whether another rebuild is needed. The list ends with the focus.
void WndMain::FillVerbSelectBox()
{
    ConjPage::State& st = ConjPage::PageState();
    st.basis = ConjChooser::CurrentBasis(cn0rbList(1)->Value());
    st.builtFor = cn0lbVerbs;
    const std::vector<int> verbs = ConjChooser::ListedVerbs(st.basis);

    {
        // One rebuild raises no change per row; the verb follows the new
        // selection once, below.
        const QSignalBlocker block(cn0lbVerbs);
        cn0lbVerbs->SetVisible(false);
        cn0lbVerbs->DeleteAllRows();
        // One text line a row, as the list's height counts them.
        QHeaderView* rows = cn0lbVerbs->verticalHeader();
        rows->setMinimumSectionSize(1);
        rows->setDefaultSectionSize(QFontMetrics(TextFont(Preferences::MainFont)).height());
        const int n = qBound(0, int(VerbList::nVerbs), VerbList::MaxVerbs);
        // Clears the old map from rows to verbs, so that a row past the end of a shorter list does
        // not lead to a verb of the longer one.
        for (int v = 0; v < n; ++v) VerbTestData::VerbsInCnList[std::size_t(v)] = -1;
        cn0lbVerbs->setRowCount(int(verbs.size()));
        for (int r = 0; r < int(verbs.size()); ++r) {
            cn0lbVerbs->SetCell(r, 0, VerbList::Infinitive[verbs[std::size_t(r)]]);
            VerbTestData::VerbsInCnList[std::size_t(r)] = verbs[std::size_t(r)];
        }
        cn0lbVerbs->SetVisible(true);
        // A text that finds nothing keeps the verb shown while it is listed.
        const ConjChooser::GoTo found = ConjChooser::Find(vtEdit(TextBox::GoTo)->Text(), int(verbs.size()), [&verbs](int r) {
            return VerbList::Infinitive[verbs[std::size_t(r)]];
        });
        // Signals are blocked, so cn0Idx still holds the verb shown before the rebuild. With verbs
        // 3, 8 and 20 listed and 8 shown, its row is 1; a verb no longer listed gives -1.
        const auto shown = std::find(verbs.begin(), verbs.end(), cn0Idx);
        const int target = ConjChooser::TargetRow(found, shown == verbs.end() ? -1 : int(shown - verbs.begin()));
        ConjGoTo::ShowFound(*this, found.found);
        cn0lbVerbs->SetListIndex(target);
        // Three rows stay above the selection: row 10 scrolls to 7, while row 1 scrolls to 0.
        cn0lbVerbs->SetScrollPosition(qMax(0, target - 3));
    }
    // Stands in for the change signal blocked above, and must come after VerbsInCnList is filled
    // because it looks the verb up there.
    cn0lbVerbs_Change();
    cn0lbVerbs->setFocus();
}

// Turns the selected row into the verb shown, -1 when there is no valid row, which the paint shows
// as a blank title and empty participle cells. An open information box belongs to the verb before,
// so it is closed.
void WndMain::cn0lbVerbs_Change()
{
    const int row = cn0lbVerbs->ListIndex();
    cn0Idx = (row >= 0 && row < VerbList::nVerbs && row < int(VerbTestData::VerbsInCnList.size()))
        ? VerbTestData::VerbsInCnList[std::size_t(row)]
        : -1;
    if (ConjMode != 0) {
        ConjMode = 0;
        ResetConj();
    }
    cn0Canvas->Refresh();
}

bool WndMain::cn0lbVerbs_KeyDown(const QString& key)
{
    // Qt reports the Command key as ControlModifier on macOS, so this covers both keyboards.
    const bool command = QGuiApplication::keyboardModifiers() & Qt::ControlModifier;
    if (command && key == QLatin1String("x")) {
        ClearGoTo(*this);
        return true;
    }
    return ConjGoTo::ListKey(*this, key);
}

void WndMain::cn0bnClear_Action() { ClearGoTo(*this); }

void WndMain::cn0cbVerbTypes_Action(int index)
{
    if (index < 0 || index > 7) return;
    Preferences::VerbTypes[std::size_t(VerbTypeIndex(index))] = cn0cbVerbTypes(index)->Value();
    FillVerbSelectBox();
}

void WndMain::cn0rbList_Action(int index)
{
    Preferences::CustomListSelected = index != 0;
    SetListMode(*this, Preferences::CustomListSelected);
    FillVerbSelectBox();
}

void WndMain::cn0pmCustomLists_Change()
{
    // While UpdateCNScreen replaces the rows the index is in passing, and taking it over would
    // lose the user's chosen list.
    if (ConjPage::PageState().refilling) return;
    Preferences::CustomListNo = cn0pmCustomLists->ListIndex();
    FillVerbSelectBox();
}

// Brings the whole page up to date with the settings: closes the information box, sizes the
// controls to the main text, refills the pop-up, rebuilds the verb list if needed and places
// everything. Sizes come before ConjPage::Place, which works from them.
void WndMain::UpdateCNScreen()
{
    ConjMode = 0;
    ResetConj();

    const int font = Preferences::MainFont;
    const QFontMetrics fm(TextFont(font));
    const int th = fm.height();
    const auto widthOf = [&fm](const QString& s) { return fm.horizontalAdvance(s); };

    cn0lbVerbs->SetTextSize(font);
    EditField* box = vtEdit(TextBox::GoTo);
    box->SetTextSize(font);
    box->SetHeight(th + 5);
    cn0bnClear->SetTextSize(font);
    cn0bnClear->SetWidth(widthOf(cn0bnClear->Caption() + QStringLiteral("  ")));
    cn0bnClear->SetHeight(box->Height());
    for (int i = 0; i < cn0cbVerbTypes.Count; ++i) {
        CheckBox* b = cn0cbVerbTypes(i);
        b->SetTextSize(font);
        b->SetWidth(20 + widthOf(b->Caption()));
        b->SetHeight(th + 2);
        b->SetValue(Preferences::VerbTypes[std::size_t(VerbTypeIndex(i))]);
    }
    cn0bnPrint->SetTextSize(font);
    // Takes the size just given to the last verb type box, so it must follow the loop above. Place
    // later fits the button to its table cell.
    cn0bnPrint->SetWidth(cn0cbVerbTypes(7)->Width());
    cn0bnPrint->SetHeight(cn0cbVerbTypes(7)->Height());
    cn0bnClose->SetTextSize(font);
    cn0bnClose->SetWidth(20 + widthOf(QStringLiteral(" Close ")));
    cn0bnClose->SetHeight(th + 2);
    for (int i = 0; i < cn0cbVerbTypes.Count; ++i) cn0cbVerbTypes(i)->SetEnabled(true);

    const bool perfect = Preferences::TenseGroups[2] || Preferences::TenseGroups[3];
    cn0lbPerfect->SetVisible(perfect);
    for (int i = 0; i < cn0cbShow.Count; ++i) cn0cbShow(i)->SetVisible(perfect);
    if (perfect) {
        cn0lbPerfect->SetTextSize(font);
        cn0lbPerfect->SetWidth(widthOf(cn0lbPerfect->Text()));
        cn0lbPerfect->SetHeight(th + 2);
        for (int i = 0; i < cn0cbShow.Count; ++i) {
            CheckBox* b = cn0cbShow(i);
            b->SetTextSize(font);
            b->SetWidth(20 + widthOf(b->Caption()));
            b->SetHeight(th + 2);
        }
    }

    PopupMenu* pm = cn0pmCustomLists;
    pm->SetVisible(true);
    pm->SetTextSize(font);
    pm->SetWidth(2 * (20 + widthOf(QStringLiteral(" Select verb groups"))));
    pm->SetHeight(th + 6);
    {
        ConjPage::State& st = ConjPage::PageState();
        st.refilling = true;
        const QSignalBlocker block(pm);
        int no = Preferences::CustomListNo;
        pm->DeleteAllRows();
        const int n = qBound(0, Preferences::nCustomLists, Preferences::CustomListSlots);
        for (int i = 0; i < n; ++i) pm->AddRow(Preferences::CustomListNames[std::size_t(i)]);
        // With no list at all there is none to choose: Start's check on the
        // setup page must still see that.
        if (n == 0) no = -1;
        else if (no < 0 || no >= n) no = 0;
        // The chosen number is brought into range: 5 with three lists becomes 0, and with no list
        // it becomes -1.
        Preferences::CustomListNo = no;
        pm->SetListIndex(no);
        st.refilling = false;
    }

    // Must follow the loop that enables the verb type boxes, which it may disable again, and
    // precede the comparison below, which reads the second radio button.
    SetListMode(*this, Preferences::CustomListSelected);
    const int nv = qBound(0, int(VerbList::nVerbs), VerbList::MaxVerbs);
    for (int v = 0; v < nv; ++v) VerbList::InThis2[std::size_t(v)] = false;

    // The list follows the settings just shown; it is rebuilt only when
    // they differ from what it was built from.
    const ConjPage::State& st = ConjPage::PageState();
    // A different list control means a new window whose list is still to be filled, even when the
    // settings are the same.
    if (st.builtFor != cn0lbVerbs || !(st.basis == ConjChooser::CurrentBasis(cn0rbList(1)->Value()))) FillVerbSelectBox();
    ConjPage::Place(*this);
}

// A repaint is enough: the paint calls ConjPage::Place, which reads the ticks afresh and so moves
// both the bands and their click zones.
void WndMain::cn0cbShow_Action(int) { cn0Canvas->Refresh(); }

// Shows either the filter controls or the Close button, as ConjMode says, so a caller must set
// ConjMode first.
void WndMain::ResetConj()
{
    const bool filters = ConjMode == 0;
    for (int i = 0; i < cn0cbVerbTypes.Count; ++i) cn0cbVerbTypes(i)->SetVisible(filters);
    cn0pmCustomLists->SetVisible(filters);
    cn0rbList(0)->SetVisible(filters);
    cn0rbList(1)->SetVisible(filters);
    cn0bnClose->SetVisible(!filters);
}

void WndMain::cn0bnClose_Action()
{
    ConjMode = 0;
    ResetConj();
    cn0Canvas->Refresh();
}
