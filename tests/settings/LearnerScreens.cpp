/*
 * Plays a learner's random choices straight onto the global Preferences and the CustomListStore,
 * and returns a line of text telling what was done. Each choice is a number from the caller's
 * DrawIn, so the same numbers from the same state repeat the same acts. ListEditor carries one
 * edit from Open through calls of Act until it is saved or left, or until Drop or KeepAtSessionEnd
 * closes it. Meanwhile CustomListNo serves the editor: Open has the store keep the earlier choice,
 * and each ending but a save asks for it back.
 */
#include "LearnerScreens.h"

#include "ui/pages/customlists/CustomListStore.h"
#include "ui/pages/options/SettingsPanels.h"

#include <QStringList>

#include <algorithm>

namespace LearnerScreens {

using namespace Preferences;

namespace {

// Both ends of the draw count, so 30 holds for 1 to 30, which is 30 numbers of 100.
bool chance(const DrawIn& in, int percent)
{
    return in(1, 100) <= percent;
}

// A tense group's box: ticked, it ticks the group's tenses; unticked, it
// leaves them.
void setGroup(int group, bool on)
{
    TenseGroups[std::size_t(group)] = on;
    if (on)
        for (int code : SettingsPanels::GroupTenseCodes()[std::size_t(group)])
            Tenses[std::size_t(code)] = true;
}

// Back on the lists' manager: a list is selected, the first where none is.
void backToManager()
{
    // With 3 lists, 2 stays while -1 and 3 become 0; with no lists the number ends at 0 as well.
    if (CustomListNo < 0 || CustomListNo > nCustomLists - 1) CustomListNo = 0;
}

} // namespace

QString ForcedOverview(const DrawIn& in)
{
    QStringList done;
    // The same group may come twice, which turns it back; both turns are still told in the text.
    for (int n = in(0, 2); n > 0; --n) {
        const int group = in(0, 3);
        setGroup(group, !TenseGroups[std::size_t(group)]);
        done << QStringLiteral("group %1 %2").arg(group).arg(TenseGroups[std::size_t(group)] ? "ticked" : "unticked");
    }
    if (chance(in, 30)) {
        NoShowVOS = !NoShowVOS;
        done << QStringLiteral("vosotros");
    }
    if (chance(in, 20)) {
        ShowOverview = !ShowOverview;
        done << QStringLiteral("the overview's box");
    }
    if (chance(in, 30)) {
        ChooseMainFont(in(14, 22));
        done << QStringLiteral("text size");
    }
    // It goes on only with a group to practise ("There are no verb tenses
    // selected"): the learner ticks one.
    if (std::none_of(TenseGroups.begin(), TenseGroups.end(), [](bool on) { return on; })) {
        const int group = in(0, 3);
        setGroup(group, true);
        done << QStringLiteral("group %1 ticked to go on").arg(group);
    }
    ForcedOverviewDone();
    return QStringLiteral("the overview: ") + (done.isEmpty() ? QStringLiteral("Continue") : done.join(QStringLiteral(", ")));
}

QString ListEditor::Open(const DrawIn& in)
{
    // The manager shows the lists compact and in name order, one selected.
    CustomListNo = CustomListStore::Sort(CustomListNo);
    backToManager();
    // Mode 0 is a new list, 1 an edit and 2 a copy; without lists there is nothing to edit or
    // copy.
    const int mode = nCustomLists == 0 ? 0 : in(0, 2);
    // A new list and a copy both need a free place, while an edit keeps its own. Leaving here
    // comes before the editor's own state is touched.
    if ((mode == 0 || mode == 2) && !CustomListStore::HasRoom()) return QString();
    const int row = mode == 0 ? -1 : in(0, nCustomLists - 1);
    // As the manager's buttons open it.
    CustomChanges = false;
    CustomListMode = mode;
    // Has to come before the next line, which overwrites the choice with the editor's row.
    CustomListStore::KeepChoice(CustomListNo);
    CustomListNo = row;
    CustomListStore::Load(CustomListNo, verbs_.data(), CustomListWidth);
    CustomListStore::Open(mode == 1 ? row : -1);
    name_ = mode == 1 ? CustomListNames[std::size_t(row)] : QString();
    // Only after Load has used the row: from here on the copy belongs to no stored list, which is
    // why the text below names its source by row.
    if (mode == 2) CustomListNo = -1;
    open_ = true;
    switch (mode) {
    case 0: return QStringLiteral("editor: a new list");
    case 1: return QStringLiteral("editor: ") + name_.trimmed();
    default: return QStringLiteral("editor: a copy of ") + CustomListNames[std::size_t(row)].trimmed();
    }
}

QString ListEditor::Act(const DrawIn& in, bool& save)
{
    // Of six equal draws three move verbs, one types a name, one saves and one leaves. Whether the
    // editor is open is not checked here, so the caller has to know it.
    save = false;
    switch (in(0, 5)) {
    case 0:
    case 1:
    case 2: {
        for (int n = in(1, 3); n > 0; --n) {
            const std::size_t verb = std::size_t(in(0, 40));
            verbs_[verb] = !verbs_[verb];
        }
        CustomChanges = true;
        return QStringLiteral("  verbs moved");
    }
    case 3:
        name_ = ListNames[in(0, int(ListNames.size()) - 1)];
        return QStringLiteral("  name typed: ") + name_;
    case 4: {
        // Only an edit has a slot to save back into; -1 marks a new list or a copy.
        const int ownSlot = CustomListMode == 1 ? CustomListStore::OpenedSlot() : -1;
        const bool hasVerbs = std::find(verbs_.begin(), verbs_.end(), true) != verbs_.end();
        CustomListStore::SaveError e = CustomListStore::CheckSave(name_, hasVerbs, ownSlot);
        QString second;
        const int saved = e == CustomListStore::SaveError::None
            ? CustomListStore::StoreEdited(name_, verbs_.data(), CustomListWidth, ownSlot, second)
            : -1;
        // The check passed but storing gave no slot, which is reported as too many lists. A
        // refusal leaves open_ true, so the edit can go on.
        if (e == CustomListStore::SaveError::None && saved < 0) e = CustomListStore::SaveError::TooManyLists;
        if (e != CustomListStore::SaveError::None) return QStringLiteral("  refused: ") + CustomListStore::MessageFor(e).message;
        // The saved list becomes the selected one, so the earlier choice is not asked back.
        CustomListNo = saved;
        CustomChanges = false;
        open_ = false;
        backToManager();
        // A list saved is written at once.
        save = true;
        return QStringLiteral("  saved as ") + name_.trimmed() + (second.isEmpty() ? QString() : QStringLiteral(", and ") + second);
    }
    default:
        // Back to the manager, unsaved ("Return without saving changes ?": O.K.).
        open_ = false;
        CustomListStore::GiveChoiceBack();
        backToManager();
        return QStringLiteral("  left unsaved");
    }
}

void ListEditor::Drop()
{
    if (open_) CustomListStore::GiveChoiceBack();
    open_ = false;
}

QString ListEditor::KeepAtSessionEnd()
{
    if (!open_) return QString();
    open_ = false;
    const bool hasVerbs = std::find(verbs_.begin(), verbs_.end(), true) != verbs_.end();
    QString done;
    // An edit without changes or without a verb is let go silently, and the returned text stays
    // empty.
    if (CustomListUnsaved(name_) && hasVerbs) {
        QString keptAs;
        if (CustomListStore::KeepUnsaved(name_, verbs_.data(), CustomListWidth, keptAs) < 0) {
            done = QStringLiteral("  the list being edited is lost: no room");
        } else {
            CustomChanges = false;
            done = QStringLiteral("  the list being edited kept as ") + keptAs;
        }
    }
    // Done whether the list was kept, lost or not worth keeping.
    CustomListStore::GiveChoiceBack();
    return done;
}

} // namespace LearnerScreens
