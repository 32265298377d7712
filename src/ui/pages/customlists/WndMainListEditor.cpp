// The custom-list editor (screen 18): the verb-type filter, the verbs to
// choose and the verbs of the list with the four move buttons between them,
// and the name row with Return and Save. The list rules live in
// VerbListPair and CustomListStore; here they meet the widgets.

#include "ui/layout/WndMain.h"

#include "engine/VerbList.h"
#include "settings/Preferences.h"
#include "ui/pages/customlists/CustomListStore.h"
#include "ui/pages/customlists/CustomListsLayout.h"
#include "ui/pages/customlists/VerbListPair.h"
#include "ui/shell/Graphics.h"
#include "ui/shell/Pictures.h"

#include <QFontMetrics>
#include <QHeaderView>

namespace {

using namespace CustomListsLayout;

QRect PageRect(const WndMain& w) { return QRect(w.Pages->Left(), w.Pages->Top(), w.Pages->Width(), w.Pages->Height()); }

QSize SizeOf(const Control* c) { return QSize(c->Width(), c->Height()); }

void Move(Control* c, QPoint p)
{
    c->SetLeft(p.x());
    c->SetTop(p.y());
}

void Resize(Control* c, QSize s)
{
    c->SetWidth(s.width());
    c->SetHeight(s.height());
}

// The sizes the refresh gave the controls, read back for the paint.
EditorSizes CurrentSizes(const WndMain& w)
{
    EditorSizes s;
    s.checkBox = SizeOf(w.cl1cbVerbTypes(0));
    s.list = SizeOf(w.cl1lbVerbs(0));
    s.move = SizeOf(w.cl1bnMove(0));
    s.count = SizeOf(w.cl1Text(0));
    s.label = SizeOf(w.cl1lblName);
    s.nameBox = SizeOf(w.vtEdit(23));
    s.button = SizeOf(w.cl1bnCancel);
    return s;
}

int TextHeight() { return QFontMetrics(TextFont(Preferences::MainFont)).height(); }

// Puts the canvas over the page and every control where the drawing expects
// it; only what changed is moved, so painting never loops.
EditorLayout PlaceEditor(WndMain& w)
{
    const QRect page = PageRect(w);
    const EditorLayout l = LayOutEditor(page, TextHeight(), w.HeadHeight, CurrentSizes(w));
    w.cl1Canvas->SetBounds(page.left(), page.top(), page.width(), page.height());
    for (int i = 0; i < 12; ++i) Move(w.cl1cbVerbTypes(i), l.checkBoxes[std::size_t(i)]);
    for (int i = 0; i < 2; ++i) {
        Move(w.cl1lbVerbs(i), l.lists[std::size_t(i)]);
        Move(w.cl1Text(i), l.counts[std::size_t(i)]);
    }
    for (int i = 0; i < 4; ++i) Move(w.cl1bnMove(i), l.moves[std::size_t(i)]);
    Move(w.cl1lblName, l.label);
    Move(w.vtEdit(23), l.nameBox);
    Move(w.cl1bnCancel, l.cancel);
    Move(w.cl1bnSave, l.save);
    return l;
}

// The verbs each list shows, read from the rows' tags.
VerbListPair::Rows ShownRows(const WndMain& w)
{
    VerbListPair::Rows r;
    for (int i = 0; i < 2; ++i) {
        const Listbox* box = w.cl1lbVerbs(i);
        std::vector<int>& verbs = i == 0 ? r.left : r.right;
        verbs.reserve(std::size_t(box->ListCount()));
        for (int row = 0; row < box->ListCount(); ++row) verbs.push_back(box->RowTag(row).toInt());
    }
    return r;
}

std::vector<int> SelectedRows(const Listbox* box)
{
    std::vector<int> rows;
    for (int row = 0; row < box->ListCount(); ++row)
        if (box->Selected(row)) rows.push_back(row);
    return rows;
}

// Fills a list box with one row per verb: the infinitive, "to " and the
// English, the verb's index as the row's tag.
void FillRows(Listbox* box, const std::vector<int>& verbs)
{
    box->DeleteAllRows();
    box->setRowCount(int(verbs.size()));
    const QString to = QStringLiteral("to ");
    for (int row = 0; row < int(verbs.size()); ++row) {
        const auto v = std::size_t(verbs[std::size_t(row)]);
        box->SetCell(row, 0, VerbList::Infinitive[v]);
        box->SetCell(row, 1, to + VerbList::EngInfShort[v]);
        box->SetRowTag(row, int(v));
    }
}

void ApplySelectedButtons(WndMain& w, int list)
{
    const VerbListPair::SelectedButtons b = VerbListPair::ButtonsFor(list, ShownRows(w));
    if (list == 0 && b.in) w.cl1bnMove(0)->SetEnabled(true);
    if (list == 1 && b.out) w.cl1bnMove(2)->SetEnabled(true);
    const int other = list == 0 ? 2 : 0;
    w.cl1bnMove(other)->SetEnabled(false);
    w.cl1bnMove(other)->Refresh();
}

void GoToManager(WndMain& w)
{
    w.ThisScreen = 17;
    w.Pages->SetValue(w.iPage[17]);
}

VerbListPair::VerbTypes CurrentTypes()
{
    VerbListPair::VerbTypes t{};
    for (std::size_t i = 0; i < t.size(); ++i) t[i] = Preferences::VerbTypes[i];
    return t;
}

} // namespace

void WndMain::UpdateCL1Screen()
{
    using namespace Preferences;
    CLFirstTime = true;
    const int font = MainFont;
    const QFontMetrics fm(TextFont(font));
    auto width = [&](const QString& s) { return fm.horizontalAdvance(s); };

    EditorTexts t;
    t.th = fm.height();
    // One width for all twelve boxes, so the column stands centred: that of
    // the widest caption, so that none is cut.
    for (int i = 0; i < 12; ++i) t.typeCaption = std::max(t.typeCaption, width(cl1cbVerbTypes(i)->Caption()));
    t.cancelCaption = width(cl1bnCancel->Caption());
    t.selected = width(QStringLiteral("xSelectedx"));
    t.countSample = width(QStringLiteral("xxxVerbs to print : 700xxx"));
    t.nameSample = width(QStringLiteral("1234567890123456789012345"));
    t.label = width(cl1lblName->Text());
    t.infinitive = width(QStringLiteral("xacostumbrarx"));
    t.english = width(QStringLiteral("xto be accustomedx"));
    t.arrowHeight = PictureHeight(ArrowLeft());
    t.frame = cl1lbVerbs(0)->frameWidth();
    const EditorSizes s = EditorSizesFor(t, Pages->Height(), HeadHeight);

    for (int i = 0; i < 12; ++i) {
        CheckBox* b = cl1cbVerbTypes(i);
        b->SetTextSize(font);
        Resize(b, s.checkBox);
        b->SetValue(VerbTypes[std::size_t(i)]);
    }
    cl1bnCancel->SetTextSize(font);
    Resize(cl1bnCancel, s.button);
    cl1bnSave->SetEnabled(CustomChanges);
    cl1bnSave->SetTextSize(font);
    Resize(cl1bnSave, s.button);
    for (int i = 0; i < 4; ++i) {
        cl1bnMove(i)->SetTextSize(font);
        Resize(cl1bnMove(i), s.move);
    }
    for (int i = 0; i < 2; ++i) {
        Listbox* box = cl1lbVerbs(i);
        box->SetTextSize(font);
        box->verticalHeader()->setMinimumSectionSize(1);
        box->verticalHeader()->setDefaultSectionSize(s.rowHeight);
        box->setColumnWidth(0, s.columns[0]);
        box->setColumnWidth(1, s.columns[1]);
        Resize(box, s.list);
        cl1Text(i)->SetTextSize(font);
        Resize(cl1Text(i), s.count);
    }
    vtEdit(23)->SetTextSize(font);
    Resize(vtEdit(23), s.nameBox);
    cl1lblName->SetTextSize(font);
    Resize(cl1lblName, s.label);
    nRows = s.nRows;
    // The two header canvases have no part on this page; shown, they would
    // lie over the left list's rows and take their clicks.
    for (int i = 0; i < 2; ++i) cl1CanvasHeader(i)->SetVisible(false);

    CLFirstTime = false;
    ListIdx = 0;
    FillCustomList();
    for (int i = 0; i < 2; ++i) {
        cl1lbVerbs(i)->SetListIndex(-1);
        cl1lbVerbs(i)->SetScrollPosition(0);
        cl1lbVerbs(i)->SetVisible(true);
    }
    if (cl1lbVerbs(0)->ListCount() > 0) cl1lbVerbs(0)->SetListIndex(0);
    cl1lbVerbs(0)->setFocus();
    ApplySelectedButtons(*this, 0);

    PlaceEditor(*this);
    cl1Canvas->Refresh();
}

void WndMain::FillCustomList()
{
    if (CLFirstTime) return;
    const int active = ListIdx == 1 ? 1 : 0;
    const int r0 = cl1lbVerbs(active)->ListIndex();
    for (int i = 0; i < 2; ++i) cl1lbVerbs(i)->SetVisible(false);

    const int n = std::clamp(VerbList::nVerbs, 0, VerbList::MaxVerbs);
    const VerbListPair::Rows rows =
        VerbListPair::Split(n, VerbList::InThis2.data(), CurrentTypes(), VerbList::InThis.data());
    FillRows(cl1lbVerbs(0), rows.left);
    FillRows(cl1lbVerbs(1), rows.right);
    nVerbsToPrint = int(rows.right.size());
    const int nLeft = int(rows.left.size());

    for (int i = 0; i < 2; ++i) {
        cl1lbVerbs(i)->SetListIndex(-1);
        cl1lbVerbs(i)->SetScrollPosition(0);
        cl1lbVerbs(i)->SetVisible(true);
    }
    cl1Text(0)->SetText(QStringLiteral("Verbs to choose : ") + QString::number(nLeft));
    cl1Text(1)->SetText(QStringLiteral("Verbs in list : ") + QString::number(nVerbsToPrint));
    cl1bnMove(0)->SetEnabled(nLeft > 0);
    cl1bnMove(1)->SetEnabled(nLeft > 0);
    cl1bnMove(2)->SetEnabled(false);
    cl1bnMove(2)->Refresh();
    cl1bnMove(3)->SetEnabled(nVerbsToPrint > 0);

    ListIdx = VerbListPair::ActiveList(ListIdx, rows);
    Listbox* box = cl1lbVerbs(ListIdx);
    box->SetListIndex(VerbListPair::RowAfterRefill(r0, box->ListCount()));
    box->setFocus();
    // The focus may already be in this list, and then no focus event comes:
    // the "Selected" buttons follow the active list here.
    ApplySelectedButtons(*this, ListIdx);
}

void WndMain::SortCustomLists()
{
    Preferences::CustomListNo = CustomListStore::Sort(Preferences::CustomListNo);
}

void WndMain::cl1Canvas_Paint(Graphics& g)
{
    const EditorLayout l = PlaceEditor(*this);
    const QRect page = PageRect(*this);
    g.SetForeColor(ColorBox);
    g.FillRect(0, 0, page.width(), page.height());
    g.SetForeColor(Color(0x000000));
    g.SetTextSize(Preferences::MainFont);
    auto box = [&](const QRect& r, const QString& title) {
        DrawBox(g, r.x(), r.y(), r.width(), r.height(), 0x4C4C4C, ColorBox, title, HeadHeight);
    };
    box(l.typesBox, QStringLiteral("Select verb types"));
    for (const QRect& f : l.frames) DrawBox(g, f.x(), f.y(), f.width(), f.height(), 0x4C4C4C, 0, QString(), 0);
    box(l.step2Box, QStringLiteral("Step 2 - Select the verbs to be included"));
    box(l.step3Box, QStringLiteral("Step 3 - Save the changes"));
}

void WndMain::cl1cbVerbTypes_Action(int index)
{
    if (index < 0 || index > 11) return;
    Preferences::VerbTypes[std::size_t(index)] = cl1cbVerbTypes(index)->Value();
    ListIdx = 0;
    if (cl1lbVerbs(0)->ListCount() > 0) cl1lbVerbs(0)->SetListIndex(0);
    FillCustomList();
}

void WndMain::cl1lbVerbs_GotFocus(int index)
{
    if (index < 0 || index > 1) return;
    ApplySelectedButtons(*this, index);
}

void WndMain::cl1bnMove_Action(int index)
{
    if (index < 0 || index > 3) return;
    const VerbListPair::Rows rows = ShownRows(*this);
    const VerbListPair::MoveResult m =
        VerbListPair::Apply(VerbListPair::Move(index), rows, SelectedRows(cl1lbVerbs(0)), SelectedRows(cl1lbVerbs(1)),
                            VerbList::InThis2.data());
    ListIdx = m.listIdx;
    if (m.selectRow >= 0) {
        Listbox* box = cl1lbVerbs(ListIdx);
        box->SetListIndex(m.selectRow < box->ListCount() ? m.selectRow : -1);
    }
    FillCustomList();
    Preferences::CustomChanges = true;
    cl1bnSave->SetEnabled(true);
}

void WndMain::cl1bnSave_Action()
{
    using namespace Preferences;
    const QString name = vtEdit(23)->Text();
    const int ownSlot = CustomListMode == 1 ? CustomListNo : -1;
    const CustomListStore::SaveError e = CustomListStore::CheckSave(name, cl1lbVerbs(1)->ListCount() > 0, ownSlot);
    if (e != CustomListStore::SaveError::None) {
        const CustomListStore::Message m = CustomListStore::MessageFor(e);
        MsgResult = OKCancelMessage(m.message, m.explanation, false);
        return;
    }
    // The manager comes back with the saved list selected, wherever the
    // sort put it.
    CustomListNo = CustomListStore::Store(name, VerbList::InThis2.data(), VerbList::nVerbs, ownSlot);
    CustomChanges = false;
    GoToManager(*this);
}

void WndMain::cl1bnCancel_Action()
{
    using namespace Preferences;
    if (CustomChanges) {
        const QString cr(QChar(13));
        MsgResult = OKCancelMessage(
            QStringLiteral("Confirmation : Return without saving changes ?"),
            QStringLiteral("Press 'O.K.' to return to the main screen without saving the changes.") + cr + cr
                + QStringLiteral("Press 'Cancel' to cancel the return request"),
            true);
        if (!MsgResult) return;
    }
    GoToManager(*this);
}
