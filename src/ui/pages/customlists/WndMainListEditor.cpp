// The custom-list editor (`Screen::ListEditor`): the verb-type filter, the verbs to
// choose and the verbs of the list with the four move buttons between them,
// and the name row with Return and Save. The list rules live in
// VerbListBoxes (shared with the print-selection page) and CustomListStore;
// here they meet the page.

#include "ui/layout/ControlGeometry.h"
#include "ui/layout/WndMain.h"

#include "engine/VerbList.h"
#include "settings/Preferences.h"
#include "ui/messages/Messages.h"
#include "ui/pages/customlists/CustomListStore.h"
#include "ui/pages/customlists/CustomListsLayout.h"
#include "ui/pages/verblists/VerbListBoxes.h"
#include "ui/shell/Graphics.h"
#include "ui/shell/Pictures.h"
#include "ui/shell/TextBoxes.h"
#include "ui/window/SettingsSaving.h"

#include <QFontMetrics>

namespace {

using namespace CustomListsLayout;

QRect PageRect(const WndMain& w) { return QRect(w.Pages->Left(), w.Pages->Top(), w.Pages->Width(), w.Pages->Height()); }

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
    s.nameBox = SizeOf(w.vtEdit(TextBox::ListName));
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
    for (int i = 0; i < w.cl1cbVerbTypes.Count; ++i) MoveTo(w.cl1cbVerbTypes(i), l.checkBoxes[std::size_t(i)]);
    for (int i = 0; i < w.cl1lbVerbs.Count; ++i) {
        MoveTo(w.cl1lbVerbs(i), l.lists[std::size_t(i)]);
        MoveTo(w.cl1Text(i), l.counts[std::size_t(i)]);
    }
    for (int i = 0; i < w.cl1bnMove.Count; ++i) MoveTo(w.cl1bnMove(i), l.moves[std::size_t(i)]);
    MoveTo(w.cl1lblName, l.label);
    MoveTo(w.vtEdit(TextBox::ListName), l.nameBox);
    MoveTo(w.cl1bnCancel, l.cancel);
    MoveTo(w.cl1bnSave, l.save);
    return l;
}

VerbListBoxes::Boxes EditorLists(const WndMain& w)
{
    return {{w.cl1lbVerbs(0), w.cl1lbVerbs(1)}, {w.cl1bnMove(0), w.cl1bnMove(1), w.cl1bnMove(2), w.cl1bnMove(3)}};
}

void GoToManager(WndMain& w)
{
    w.ShowScreen(Screen::CustomLists);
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
    for (int i = 0; i < cl1cbVerbTypes.Count; ++i) t.typeCaption = std::max(t.typeCaption, width(cl1cbVerbTypes(i)->Caption()));
    t.cancelCaption = width(cl1bnCancel->Caption());
    t.selected = width(QStringLiteral("xSelectedx"));
    t.countSample = width(QStringLiteral("xxxVerbs to print : 700xxx"));
    t.nameSample = width(QStringLiteral("1234567890123456789012345"));
    t.label = width(cl1lblName->Text());
    // The lists, 10 pixels in from either side of their box.
    const VerbListBoxes::Columns columns = VerbListBoxes::FitColumns(font, Step2Width(Pages->Width()) - 20, t.selected);
    t.infinitive = columns.spanish;
    t.english = columns.english;
    t.arrowHeight = PictureHeight(ArrowLeft());
    t.frame = cl1lbVerbs(0)->frameWidth();
    const EditorSizes s = EditorSizesFor(t, Pages->Height(), HeadHeight);

    for (int i = 0; i < cl1cbVerbTypes.Count; ++i) {
        CheckBox* b = cl1cbVerbTypes(i);
        b->SetTextSize(font);
        Resize(b, s.checkBox);
        b->SetValue(VerbTypes[std::size_t(i)]);
    }
    cl1bnCancel->SetTextSize(font);
    Resize(cl1bnCancel, s.button);
    cl1bnSave->SetEnabled(CustomListUnsaved(vtEdit(TextBox::ListName)->Text()));
    cl1bnSave->SetTextSize(font);
    Resize(cl1bnSave, s.button);
    for (int i = 0; i < cl1bnMove.Count; ++i) {
        cl1bnMove(i)->SetTextSize(font);
        Resize(cl1bnMove(i), s.move);
    }
    const VerbListBoxes::Boxes lists = EditorLists(*this);
    VerbListBoxes::SizeLists(lists, columns.textSize, s.rowHeight, s.columns[0], s.columns[1], s.list.width(),
                             s.list.height());
    for (int i = 0; i < cl1Text.Count; ++i) {
        cl1Text(i)->SetTextSize(font);
        Resize(cl1Text(i), s.count);
    }
    vtEdit(TextBox::ListName)->SetTextSize(font);
    Resize(vtEdit(TextBox::ListName), s.nameBox);
    cl1lblName->SetTextSize(font);
    Resize(cl1lblName, s.label);
    nRows = s.nRows;
    // The two header canvases have no part on this page; shown, they would
    // lie over the left list's rows and take their clicks.
    for (int i = 0; i < cl1CanvasHeader.Count; ++i) cl1CanvasHeader(i)->SetVisible(false);

    CLFirstTime = false;
    ListIdx = 0;
    FillCustomList();
    VerbListBoxes::ResetLists(lists);
    VerbListBoxes::StartAtFirstRow(lists);

    PlaceEditor(*this);
    cl1Canvas->Refresh();
}

void WndMain::FillCustomList()
{
    if (CLFirstTime) return;
    const VerbListPair::Rows rows = VerbListBoxes::Refill(EditorLists(*this), ListIdx, Preferences::VerbTypes);
    nVerbsToPrint = int(rows.right.size());
    cl1Text(0)->SetText(QStringLiteral("Verbs to choose : ") + QString::number(rows.left.size()));
    cl1Text(1)->SetText(QStringLiteral("Verbs in list : ") + QString::number(nVerbsToPrint));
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
    VerbListBoxes::ShowSelectedButtons(EditorLists(*this), index);
}

void WndMain::cl1bnMove_Action(int index)
{
    if (index < 0 || index > 3) return;
    ListIdx = VerbListBoxes::ApplyMove(EditorLists(*this), index);
    FillCustomList();
    Preferences::CustomChanges = true;
    cl1bnSave->SetEnabled(true);
}

void WndMain::cl1bnSave_Action()
{
    using namespace Preferences;
    TextBoxes::SettleSpaces(vtEdit(TextBox::ListName));
    const QString name = vtEdit(TextBox::ListName)->Text();
    // The list edited, wherever a save that joined the settings file while
    // the editor was open put it; one the file deleted is saved anew.
    const int ownSlot = CustomListMode == 1 ? CustomListStore::OpenedSlot() : -1;
    CustomListStore::SaveError e = CustomListStore::CheckSave(name, cl1lbVerbs(1)->ListCount() > 0, ownSlot);
    // The edit is a change to the list as the editor opened it: where that
    // save brought in another version of it, both are kept.
    QString second;
    const int saved = e == CustomListStore::SaveError::None
        ? CustomListStore::StoreEdited(name, VerbList::InThis2.data(), VerbList::nVerbs, ownSlot, second)
        : -1;
    if (e == CustomListStore::SaveError::None && saved < 0) e = CustomListStore::SaveError::TooManyLists;
    if (e != CustomListStore::SaveError::None) {
        const CustomListStore::Message m = CustomListStore::MessageFor(e);
        MsgResult = OKCancelMessage(m.message, m.explanation, false);
        return;
    }
    // The manager comes back with the saved list selected, wherever the
    // sort put it.
    CustomListNo = saved;
    CustomChanges = false;
    if (!second.isEmpty()) {
        const CustomListStore::Message m = CustomListStore::KeptTwice(name, second);
        MsgResult = OKCancelMessage(m.message, m.explanation, false);
    }
    // A list saved is on disk at once, not only when the window closes.
    WriteAfterListChange([this] { SettingsSaving::ShowSettingsTaken(*this); });
    GoToManager(*this);
}

void WndMain::GiveChoiceBackFromEditor()
{
    if (ThisScreen == Screen::ListEditor) CustomListStore::GiveChoiceBack();
}

QString WndMain::KeepListBeingEdited()
{
    using namespace Preferences;
    if (ThisScreen != Screen::ListEditor) return QString();
    TextBoxes::SettleSpaces(vtEdit(TextBox::ListName));
    const QString name = vtEdit(TextBox::ListName)->Text();
    QString lost;
    // A list with no verbs cannot be saved, nor is there a list to keep.
    if (CustomListUnsaved(name) && cl1lbVerbs(1)->ListCount() > 0) {
        QString keptAs;
        if (CustomListStore::KeepUnsaved(name, VerbList::InThis2.data(), VerbList::nVerbs, keptAs) >= 0)
            CustomChanges = false;
        else
            lost = ListBeingEditedLost();
    }
    // Found by its name, wherever the list kept moved it.
    GiveChoiceBackFromEditor();
    return lost;
}

bool WndMain::ListBeingEdited(Preferences::ListForTheFile& list)
{
    using namespace Preferences;
    if (ThisScreen != Screen::ListEditor) return false;
    const QString name = vtEdit(TextBox::ListName)->Text();
    if (!CustomListUnsaved(name) || cl1lbVerbs(1)->ListCount() == 0) return false;
    list.name = CustomListStore::UnsavedName(name);
    list.verbs.fill(false);
    const bool* chosen = VerbList::InThis2.data();
    const int n = std::clamp(int(VerbList::nVerbs), 0, CustomListWidth);
    for (int v = 0; v < n; ++v) list.verbs[std::size_t(v)] = chosen[v];
    return true;
}

QString WndMain::ListBeingEditedLost()
{
    const QString name = vtEdit(TextBox::ListName)->Text().trimmed();
    const QString shown = name.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(name);
    return QStringLiteral("The custom list%1 being edited was not saved and is lost: the settings file holds no "
                          "more than %2 custom lists.\n")
        .arg(shown)
        .arg(Preferences::CustomListSlots);
}

void WndMain::cl1bnCancel_Action()
{
    using namespace Preferences;
    if (CustomListUnsaved(vtEdit(TextBox::ListName)->Text())) {
        const QString cr(QChar(13));
        MsgResult = OKCancelMessage(
            QStringLiteral("Confirmation : Return without saving changes ?"),
            QStringLiteral("Press 'O.K.' to return to the 'Manage custom lists' screen without saving the changes.") + cr + cr
                + QStringLiteral("Press 'Cancel' to cancel the return request"),
            true);
        if (!MsgResult) return;
    }
    CustomListStore::GiveChoiceBack();
    GoToManager(*this);
}
