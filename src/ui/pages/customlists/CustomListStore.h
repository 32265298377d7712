#pragma once
// The learner's named verb lists as the two custom-list pages change them,
// on the settings store's arrays and without any widget: the name rules,
// the checks Save makes, storing, deleting and keeping the lists compact and
// in name order.
//
// A slot whose name is blank after trimming is free, as the settings reader
// counts it; every rule here uses that one test and one name comparison.

#include "settings/Preferences.h"

#include <QString>

namespace CustomListStore {

// Characters the editor's name box takes from the keyboard. A longer name
// read from the settings file is kept as it is.
constexpr int NameLength = 25;

// True when a slot with this name holds no list.
bool IsFree(const QString& name);

// The one comparison of list names, for the duplicate check and the sort,
// on the trimmed names and in the order a Spanish reader expects: letters
// first without their accents and case (ñ a letter of its own, after n),
// then accents, then case, then the exact characters, so that only equal
// names compare equal. <0, 0 or >0.
int CompareNames(const QString& a, const QString& b);

// Whether another list can be added (a slot is still free).
bool HasRoom();

// Why Save refuses, in the order the checks run.
enum class SaveError {
    None,
    NoName,
    DuplicateName,
    NoVerbs,
    TooManyLists
};

// Checks a list about to be saved: its name as typed, whether it has verbs,
// and the slot it was opened from (-1 for a new list). Reads the lists in
// slots 0..nCustomLists - 1.
SaveError CheckSave(const QString& typedName, bool hasVerbs, int ownSlot);

// The message and explanation the learner sees for a refusal.
struct Message {
    QString message;
    QString explanation;
};
Message MessageFor(SaveError e);

// Stores a checked list: a new one (ownSlot -1) in the first free slot,
// an edited one in its own slot; name trimmed; every verb flag of the slot
// written from `chosen` for verbs 0..nVerbs - 1 (the rest cleared). Then
// sorts. Returns the slot the list stands in after the sort.
int Store(const QString& typedName, const bool* chosen, int nVerbs, int ownSlot);

// The list the editor opened, as it stood then: an edit saved is a change
// to this version. Open(-1) for a new list or a copy.
void Open(int slot);
// The list chosen as the editor opens (`chosenNo`, the manager's
// selection): a new list or a copy is edited with no list chosen, and where
// the editor is left without a save (its cancel, the program's close or the
// session's end), GiveChoiceBack chooses that list again, found by its name,
// so that the learner's choice is not lost for the editor having been open.
void KeepChoice(int chosenNo);
void GiveChoiceBack();
// The slot of the list the editor opened, found by its name: a save while
// the editor is open may have joined the settings file into the lists,
// moving them or bringing in the file's version of this one. -1 for a new
// list or a copy, and where the file deleted the list (its edit is then
// saved as a new list).
int OpenedSlot();

// Stores an edited list as Store does, as a change to the version the
// editor opened. Where the list in ownSlot is no longer that version (a
// save meanwhile joined the settings file's version of it) and the edit is
// not that one either, that version is kept too, as a list changed on both
// sides is: under its own name where the edit took another one, else under
// "<name> (2)", "(3)"...; its name goes to `second` ("" when none is kept).
// The slot the edited list stands in after the sort, or -1 (nothing stored)
// when there is no room for the second list.
int StoreEdited(const QString& typedName, const bool* chosen, int nVerbs, int ownSlot, QString& second);

// The list being edited, not saved, as the program must end with no
// question answered (a termination signal, the desktop session's end):
// kept as a list of its own beside the saved ones, under its name as typed
// (else the name of the list the editor opened, else "New list") followed
// by " (not saved)", or " (not saved 2)", " (not saved 3)"... where that
// is taken, so that the next start shows it and says what it is; the
// saved list it was opened from stays as it is. Verbs as Store writes
// them. The slot it stands in after the sort, its name in `keptAs`; -1
// where no slot is free.
int KeepUnsaved(const QString& typedName, const bool* chosen, int nVerbs, QString& keptAs);
// The name KeepUnsaved gives the list being edited.
QString UnsavedName(const QString& typedName);

// What the learner is told when an edited list was kept beside the other
// version of it (`second`).
Message KeptTwice(const QString& saved, const QString& second);

// Frees the slot and sorts. False when the slot holds no list.
bool Delete(int slot);

// Makes the lists compact and sorted by name: the used slots move, stably,
// to 0..n - 1, every other slot is emptied (name and flags), and
// nCustomLists becomes n. Returns the new slot of the list that stood in
// `follow`, or -1 when `follow` held none.
int Sort(int follow = -1);

// True when the used slots are exactly 0..nCustomLists - 1.
bool IsCompact();
// True when the lists are compact and stand in name order.
bool InOrder();

// Loads a list's verbs 0..nVerbs - 1 into `chosen` (cleared first);
// slot -1 only clears.
void Load(int slot, bool* chosen, int nVerbs);

} // namespace CustomListStore
