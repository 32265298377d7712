// The custom-list manager (`Screen::CustomLists`): the named lists sorted by name, and
// the buttons that add, edit, copy or delete one. Add, Edit and Copy open
// the list editor with the working set of verbs and a name.

#include "ui/layout/ControlGeometry.h"
#include "ui/layout/WndMain.h"

#include "engine/VerbList.h"
#include "settings/Preferences.h"
#include "ui/messages/Messages.h"
#include "ui/pages/customlists/CustomListStore.h"
#include "ui/pages/customlists/CustomListsLayout.h"
#include "ui/shell/Graphics.h"
#include "ui/window/SettingsSaving.h"

#include <QFontMetrics>
#include <QHeaderView>

#include <algorithm>

namespace {

using namespace CustomListsLayout;

const QString kLongestName = QStringLiteral("1234567890123456789012345");

QRect PageRect(const WndMain& w) { return QRect(w.Pages->Left(), w.Pages->Top(), w.Pages->Width(), w.Pages->Height()); }

// The sizes the refresh gave the controls, read back.
ManagerSizes CurrentSizes(const WndMain& w)
{
    ManagerSizes s;
    s.button = QSize(w.cl0bnTop(0)->Width(), w.cl0bnTop(0)->Height());
    s.rowHeight = w.cl0lbLists->verticalHeader()->defaultSectionSize();
    s.list = QSize(w.cl0lbLists->Width(), w.cl0lbLists->Height());
    return s;
}

// Puts the canvas in the middle of the page and its controls in it. Only
// what changed is moved, so painting never loops.
ManagerLayout PlaceManager(WndMain& w)
{
    const ManagerLayout l = LayOutManager(PageRect(w), w.HeadHeight, CurrentSizes(w));
    w.cl0Canvas->SetBounds(l.canvas.x(), l.canvas.y(), l.canvas.width(), l.canvas.height());
    for (int i = 0; i < w.cl0bnTop.Count; ++i) MoveTo(w.cl0bnTop(i), l.buttons[std::size_t(i)]);
    MoveTo(w.cl0lbLists, l.list);
    return l;
}

bool HasList(int row) { return row >= 0 && row < Preferences::nCustomLists; }

} // namespace

void WndMain::UpdateCLScreen()
{
    using namespace Preferences;
    // Lists read from a settings file with a free slot among the used ones,
    // or in another order, are closed up and sorted first, so that every
    // list has its row in name order.
    if (!CustomListStore::InOrder()) SortCustomLists();
    const int font = MainFont;
    const QFontMetrics fm(TextFont(font));
    const int n = nCustomLists;
    const ManagerSizes s = ManagerSizesFor(fm.height(), fm.horizontalAdvance(cl0bnTop(2)->Caption()),
                                           fm.horizontalAdvance(kLongestName), n, cl0lbLists->frameWidth());

    // A full table takes no new list: Add and Copy wait for a delete.
    const bool room = CustomListStore::HasRoom();
    for (int i = 0; i < cl0bnTop.Count; ++i) {
        PushButton* b = cl0bnTop(i);
        b->SetTextSize(font);
        b->SetWidth(s.button.width());
        b->SetHeight(s.button.height());
        const bool needsList = i != 0;
        const bool needsRoom = i == 0 || i == 2;
        b->SetEnabled((!needsList || n >= 1) && (!needsRoom || room));
    }

    cl0lbLists->SetTextSize(font);
    cl0lbLists->verticalHeader()->setMinimumSectionSize(1);
    cl0lbLists->verticalHeader()->setDefaultSectionSize(s.rowHeight);
    cl0lbLists->SetWidth(s.list.width());
    cl0lbLists->SetHeight(s.list.height());
    cl0lbLists->DeleteAllRows();
    for (int r = 0; r < n && r < CustomListSlots; ++r) cl0lbLists->AddRow(CustomListNames[std::size_t(r)]);

    if (CustomListNo < 0 || CustomListNo > n - 1) CustomListNo = 0;
    if (n > 0) cl0lbLists->SetListIndex(CustomListNo);

    PlaceManager(*this);
    cl0Canvas->Refresh();
}

void WndMain::cl0Canvas_Paint(Graphics& g)
{
    const ManagerLayout l = PlaceManager(*this);
    g.SetForeColor(ColorBox);
    g.FillRect(0, 0, l.canvas.width(), l.canvas.height());
    g.SetForeColor(Color(0x000000));
    g.SetTextSize(Preferences::MainFont);
    DrawBox(g, 0, 0, l.canvas.width(), l.canvas.height(), 0x4C4C4C, ColorBox, QStringLiteral("Manage custom lists"),
            HeadHeight);
}

void WndMain::cl0bnTop_Action(int index)
{
    using namespace Preferences;
    if (index < 0 || index > 3) return;
    const int row = cl0lbLists->ListIndex();
    // Edit, Copy and Delete work on the selected list; without one they do nothing.
    if (index != 0 && !HasList(row)) return;

    if (index == 3) {
        const QString question = QStringLiteral("Confirmation : Delete custom list : ") + CustomListNames[std::size_t(row)] + QStringLiteral(" ?");
        MsgResult = OKCancelMessage(question, QString(), true);
        if (!MsgResult) return;
        CustomListStore::Delete(row);
        CustomListNo = 0;
        // Written first: a file read again adds its lists to the page.
        WriteAfterListChange([this] { SettingsSaving::ShowSettingsTaken(*this); });
        UpdateCLScreen();
        return;
    }

    // A new list needs a free slot.
    if ((index == 0 || index == 2) && !CustomListStore::HasRoom()) return;

    CustomChanges = false;
    CustomListMode = index;
    ShowScreen(Screen::ListEditor);

    const int nVerbs = VerbList::nVerbs;
    CustomListStore::KeepChoice(CustomListNo);
    CustomListNo = index == 0 ? -1 : row;
    CustomListStore::Load(CustomListNo, VerbList::InThis2.data(), nVerbs);
    CustomListStore::Open(index == 1 ? row : -1);
    // A name read from the settings file may be longer than the box takes
    // from the keyboard: it is kept whole, not cut when the list is saved.
    const QString name = index == 1 ? CustomListNames[std::size_t(row)] : QString();
    vtEdit(TextBox::ListName)->SetLimitText(std::max(CustomListStore::NameLength, int(name.size())));
    vtEdit(TextBox::ListName)->SetText(name);
    if (index == 2) CustomListNo = -1;
    // The page's refresh ran before the name was in the box.
    cl1bnSave->SetEnabled(CustomListUnsaved(vtEdit(TextBox::ListName)->Text()));
    FillCustomList();
}

void WndMain::cl0lbLists_Change()
{
    for (int r = Preferences::nCustomLists - 1; r >= 0; --r) {
        if (cl0lbLists->Selected(r)) {
            Preferences::CustomListNo = r;
            return;
        }
    }
}
