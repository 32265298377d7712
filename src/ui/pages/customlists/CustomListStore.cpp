/*
 * Keeps named verb lists in the arrays CustomListNames and CustomLists, where a slot number
 * identifies a list just until the next sort. An edit starts with Open, which remembers the list's
 * name and verbs; OpenedSlot finds that list again after the arrays may have moved, and
 * StoreEdited compares against the remembered verbs. Storing and deleting end in Sort, which
 * closes gaps, orders by name and sets nCustomLists, so a caller must go on with the slot that is
 * returned. The remembered version is one shared record and serves one editor at a time.
 */
#include "ui/pages/customlists/CustomListStore.h"

#include "settings/SettingsMerge.h"

#include <algorithm>
#include <memory>
#include <numeric>
#include <vector>

namespace CustomListStore {

using namespace Preferences;

namespace {

int ClampVerbs(int nVerbs) { return std::clamp(nVerbs, 0, CustomListWidth); }

bool ValidSlot(int slot) { return slot >= 0 && slot < CustomListSlots; }

// A character's weight before accents and case count: its base letter in
// lower case, doubled so that ñ finds room between n and o.
int LetterWeight(QChar c)
{
    QChar lower = c.toLower();
    // Tested before the decomposition below, which would reduce ñ to n. Doubling leaves an odd
    // number free: n weighs 220, ñ 221 and o 222, while á becomes a, 194.
    if (lower == QChar(0x00F1)) return 2 * 'n' + 1; // ñ
    if (lower.decompositionTag() == QChar::Canonical) {
        const QString parts = lower.decomposition();
        if (!parts.isEmpty()) lower = parts.at(0).toLower();
    }
    return 2 * int(lower.unicode());
}

int Sign(int v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }

using Verbs = std::array<bool, CustomListWidth>;

// The list the editor opened (no name: a new list or a copy).
struct Opened {
    QString name;
    Verbs verbs{};
    QString chosenBefore; // the list chosen as the editor opened
};

Opened& opened()
{
    static Opened list;
    return list;
}

int CompareLetters(const QString& a, const QString& b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const int d = LetterWeight(a.at(i)) - LetterWeight(b.at(i));
        if (d != 0) return Sign(d);
    }
    return Sign(int(a.size() - b.size()));
}

} // namespace

bool IsFree(const QString& name) { return name.trimmed().isEmpty(); }

// Accents and case count just when the step before ties. "mas" and "más" tie on letters and the
// accent puts "mas" first; "Ser" and "ser" tie twice and the capital's lower code puts "Ser"
// first. A result of 0 therefore means identical trimmed names.
int CompareNames(const QString& a, const QString& b)
{
    const QString x = a.trimmed();
    const QString y = b.trimmed();
    if (const int letters = CompareLetters(x, y)) return letters;
    if (const int accents = Sign(QString::compare(x.toLower(), y.toLower(), Qt::CaseSensitive))) return accents;
    return Sign(QString::compare(x, y, Qt::CaseSensitive));
}

bool HasRoom()
{
    return std::any_of(CustomListNames.begin(), CustomListNames.end(), [](const QString& n) { return IsFree(n); });
}

SaveError CheckSave(const QString& typedName, bool hasVerbs, int ownSlot)
{
    const QString name = typedName.trimmed();
    if (name.isEmpty()) return SaveError::NoName;
    // A count outside the slot range would index past the array.
    const int n = std::clamp(nCustomLists, 0, CustomListSlots);
    for (int k = 0; k < n; ++k) {
        // An edited list may keep its own name, so its slot is left out of the comparison.
        if (k == ownSlot || IsFree(CustomListNames[std::size_t(k)])) continue;
        if (CompareNames(name, CustomListNames[std::size_t(k)]) == 0) return SaveError::DuplicateName;
    }
    if (!hasVerbs) return SaveError::NoVerbs;
    if (!ValidSlot(ownSlot) && !HasRoom()) return SaveError::TooManyLists;
    return SaveError::None;
}

Message MessageFor(SaveError e)
{
    switch (e) {
    case SaveError::NoName:
        return {QStringLiteral("Error - No list name"),
                QStringLiteral("Please enter a name for your custom list in the box provided.")};
    case SaveError::DuplicateName:
        return {QStringLiteral("Error - Duplicate list name"), QStringLiteral("There is another list with this list name.")};
    case SaveError::NoVerbs:
        return {QStringLiteral("Error - No verbs entered"),
                QStringLiteral("Please select the required verbs and add them to the list on the right hand side of the "
                               "screen, using the arrows between the lists.")};
    case SaveError::TooManyLists:
        return {QStringLiteral("Error - Too many lists"),
                QStringLiteral("There is no room for another custom list. Please delete a list first.")};
    case SaveError::None:
        break;
    }
    return {};
}

// Does not repeat CheckSave. A blank name would leave the slot counted as free, and Sort would
// then drop the list and return -1.
int Store(const QString& typedName, const bool* chosen, int nVerbs, int ownSlot)
{
    int slot = ownSlot;
    if (!ValidSlot(slot)) {
        // The first free slot; the sort that follows closes any gap.
        const auto it = std::find_if(CustomListNames.begin(), CustomListNames.end(),
                                     [](const QString& n) { return IsFree(n); });
        if (it == CustomListNames.end()) return -1;
        slot = int(it - CustomListNames.begin());
    }
    CustomListNames[std::size_t(slot)] = typedName.trimmed();
    auto& flags = CustomLists[std::size_t(slot)];
    // Clearing first also wipes former verbs beyond nVerbs. `chosen` must therefore not point into
    // this slot's own flags.
    flags.fill(false);
    const int n = ClampVerbs(nVerbs);
    for (int v = 0; v < n; ++v) flags[std::size_t(v)] = chosen[v];
    return Sort(slot);
}

int KeepUnsaved(const QString& typedName, const bool* chosen, int nVerbs, QString& keptAs)
{
    keptAs.clear();
    if (!HasRoom()) return -1;
    keptAs = UnsavedName(typedName);
    return Store(keptAs, chosen, nVerbs, -1);
}

QString UnsavedName(const QString& typedName)
{
    QString name = typedName.trimmed();
    if (name.isEmpty()) name = opened().name;
    if (name.isEmpty()) name = QStringLiteral("New list");
    const auto taken = [](const QString& candidate) {
        return std::any_of(CustomListNames.begin(), CustomListNames.end(),
                           [&](const QString& n) { return !IsFree(n) && CompareNames(n, candidate) == 0; });
    };
    QString candidate = name + QStringLiteral(" (not saved)");
    // The number goes into the suffix before the name is joined on, so a "%1" typed in a name
    // stays as typed. With "Ir (not saved)" taken, the next try is "Ir (not saved 2)".
    for (int n = 2; taken(candidate); ++n) candidate = name + QStringLiteral(" (not saved %1)").arg(n);
    return candidate;
}

void Open(int slot)
{
    Opened& o = opened();
    // Cleared before the slot is checked, so an invalid or free slot leaves the record of a new
    // list. chosenBefore is left alone; KeepChoice sets it.
    o.name.clear();
    o.verbs.fill(false);
    if (!ValidSlot(slot) || IsFree(CustomListNames[std::size_t(slot)])) return;
    o.name = CustomListNames[std::size_t(slot)].trimmed();
    o.verbs = CustomLists[std::size_t(slot)];
}

void KeepChoice(int chosenNo)
{
    opened().chosenBefore = ValidSlot(chosenNo) ? CustomListNames[std::size_t(chosenNo)].trimmed() : QString();
}

void GiveChoiceBack()
{
    const QString& name = opened().chosenBefore;
    // A list chosen in the meantime wins. If no slot has the name now, CustomListNo stays
    // negative.
    if (CustomListNo >= 0 || name.isEmpty()) return;
    for (int s = 0; s < CustomListSlots; ++s)
        if (CustomListNames[std::size_t(s)].trimmed() == name) {
            CustomListNo = s;
            return;
        }
}

int OpenedSlot()
{
    const Opened& o = opened();
    if (o.name.isEmpty()) return -1;
    // Names are told apart as the merge tells them; a file that no editor
    // wrote may hold two alike: the one with the opened verbs first.
    int found = -1;
    for (int s = 0; s < CustomListSlots; ++s) {
        if (CustomListNames[std::size_t(s)].trimmed() != o.name) continue;
        if (CustomLists[std::size_t(s)] == o.verbs) return s;
        if (found < 0) found = s;
    }
    return found;
}

// Compares three versions: the one opened, the one now in the slot and the edit. A slot still
// equal to the opened version, or already equal to the edit, holds nothing to preserve and takes a
// plain Store.
int StoreEdited(const QString& typedName, const bool* chosen, int nVerbs, int ownSlot, QString& second)
{
    second.clear();
    if (!ValidSlot(ownSlot) || IsFree(CustomListNames[std::size_t(ownSlot)])
        || CustomLists[std::size_t(ownSlot)] == opened().verbs)
        return Store(typedName, chosen, nVerbs, ownSlot);
    // Filled to the full row width, false beyond nVerbs, as Store would write it, so that it can
    // be compared with a whole slot.
    Verbs edited{};
    for (int v = 0; v < ClampVerbs(nVerbs); ++v) edited[std::size_t(v)] = chosen[v];
    // Copied before Store overwrites the slot and Sort moves the rows.
    const QString otherName = CustomListNames[std::size_t(ownSlot)].trimmed();
    const Verbs other = CustomLists[std::size_t(ownSlot)];
    if (other == edited) return Store(typedName, chosen, nVerbs, ownSlot);
    // Changed on both sides: both are kept.
    if (std::count_if(CustomListNames.begin(), CustomListNames.end(), [](const QString& n) { return IsFree(n); }) < 1)
        return -1;
    const int slot = Store(typedName, chosen, nVerbs, ownSlot);
    // Gathered after Store, so that the edit's new name counts. Opening "A" and saving as "B"
    // leaves the name "A" to the other version; saving as "A" again sends it to SecondName.
    QSet<QString> taken;
    for (const QString& name : CustomListNames)
        if (!IsFree(name)) taken.insert(name.trimmed());
    second = taken.contains(otherName) ? SecondName(otherName, taken) : otherName;
    // Looked up after Store, whose sort may have moved the free slots. Filling one moves no list,
    // so `slot` still names the edit when the last Sort follows it.
    const auto free = std::find_if(CustomListNames.begin(), CustomListNames.end(), [](const QString& n) { return IsFree(n); });
    const std::size_t at = std::size_t(free - CustomListNames.begin());
    CustomListNames[at] = second;
    CustomLists[at] = other;
    return Sort(slot);
}

Message KeptTwice(const QString& saved, const QString& second)
{
    // Cut as the editor's box would hold it, so that a long name read from
    // a file cannot run off the message.
    auto quoted = [](const QString& name) {
        const QString shown = name.trimmed();
        return QLatin1Char('"') + (shown.size() > NameLength ? shown.left(NameLength) + QChar(0x2026) : shown)
            + QLatin1Char('"');
    };
    // One arg call places all three names and does not scan inserted text again, so a name
    // containing "%2" stays intact.
    return {QStringLiteral("Your list was kept beside the other version"),
            QStringLiteral("While you edited it, the custom list %1 was changed outside this window (by another copy "
                           "of the program, or a file put back). Both versions are kept: yours as %2, the other as %3.")
                .arg(quoted(opened().name), quoted(saved), quoted(second))};
}

bool Delete(int slot)
{
    if (!ValidSlot(slot) || IsFree(CustomListNames[std::size_t(slot)])) return false;
    CustomListNames[std::size_t(slot)].clear();
    Sort();
    return true;
}

// Sorts slot numbers first, then copies whole rows. With "ser" in slot 0, slot 1 free and "Ir" in
// slot 2, `used` goes from {0, 2} to {2, 0}, "ser" ends in slot 1 and nCustomLists is 2; follow 0
// returns 1. CustomListNo is not adjusted.
int Sort(int follow)
{
    std::vector<int> used;
    for (int s = 0; s < CustomListSlots; ++s)
        if (!IsFree(CustomListNames[std::size_t(s)])) used.push_back(s);
    std::stable_sort(used.begin(), used.end(), [](int a, int b) {
        return CompareNames(CustomListNames[std::size_t(a)], CustomListNames[std::size_t(b)]) < 0;
    });

    // The flags are 101 x 711 bytes: keep the working copy off the stack.
    auto names = std::make_unique<std::array<QString, CustomListSlots>>();
    // make_unique value-initialises the arrays, so rows not copied below hold false. Delete relies
    // on this: it clears just the name.
    auto lists = std::make_unique<std::array<std::array<bool, CustomListWidth>, CustomListSlots>>();
    int followed = -1;
    for (std::size_t t = 0; t < used.size(); ++t) {
        (*names)[t] = CustomListNames[std::size_t(used[t])];
        (*lists)[t] = CustomLists[std::size_t(used[t])];
        if (used[t] == follow) followed = int(t);
    }
    // Slots from used.size() on are left empty: name "" and no verb.
    CustomListNames = *names;
    CustomLists = *lists;
    nCustomLists = int(used.size());
    return followed;
}

// A slot breaks the rule when it is free below nCustomLists or used from there on, which is when
// both tests give the same answer.
bool IsCompact()
{
    for (int s = 0; s < CustomListSlots; ++s)
        if (IsFree(CustomListNames[std::size_t(s)]) == (s < nCustomLists)) return false;
    return true;
}

bool InOrder()
{
    if (!IsCompact()) return false;
    // Equal neighbours pass, as just a positive comparison fails.
    for (int s = 1; s < nCustomLists; ++s)
        if (CompareNames(CustomListNames[std::size_t(s - 1)], CustomListNames[std::size_t(s)]) > 0) return false;
    return true;
}

void Load(int slot, bool* chosen, int nVerbs)
{
    const int n = ClampVerbs(nVerbs);
    for (int v = 0; v < n; ++v) chosen[v] = false;
    if (!ValidSlot(slot)) return;
    for (int v = 0; v < n; ++v) chosen[v] = CustomLists[std::size_t(slot)][std::size_t(v)];
}

} // namespace CustomListStore
