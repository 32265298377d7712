// The ".new" files a close kept beside the settings file, joined into the
// run at a start: each merged in by the rule of every save, what carried
// what on, what was kept beside what, and what the learner is told.
#include "settings/CarriedChanges.h"
#include "settings/FileOps.h"
#include "settings/SettingsCodec.h"
#include "settings/SettingsFileState.h"

#include <QDateTime>
#include <QFileInfo>
#include <algorithm>

namespace Preferences::Detail {

using Notices::Notice;

// A ".new" file: the run's settings as it closed (`kept`), then what that
// run had last read or written of the settings file, or the first-run
// values it started from where it could read none (`base`): what it
// changed is where the two differ. A ".new" of one record (kept by an
// earlier version) has the first-run values as its base, so that only
// what that run set apart from them comes back. What it says it carried
// on (see Carried) is not read here. False where the file is damaged.
bool decodeNewFile(const QByteArray& bytes, const SavedSettings& firstRun, SavedSettings& kept, SavedSettings& base)
{
    const Carried::NewFile parts = Carried::Split(bytes);
    if (Decode(parts.kept, kept) == DecodeStatus::Damaged)
        return false;
    base = firstRun;
    if (parts.base.isEmpty())
        return true;
    return Decode(parts.base, base) != DecodeStatus::Damaged;
}

int slotOf(const std::array<QString, CustomListSlots>& names, const QString& name)
{
    for (std::size_t k = 0; k < CustomListSlots; ++k)
        if (names[k].trimmed() == name) return int(k);
    return -1;
}

namespace {
// Whether two records hold the same lists under the same names.
bool sameLists(const QByteArray& a, const QByteArray& b, const SavedSettings& firstRun)
{
    auto one = std::make_unique<SavedSettings>(firstRun);
    auto other = std::make_unique<SavedSettings>(firstRun);
    return Decode(a, *one) != DecodeStatus::Damaged && Decode(b, *other) != DecodeStatus::Damaged
        && one->CustomListNames == other->CustomListNames && one->CustomLists == other->CustomLists;
}

// A run that read no settings file, joining a ".new" of a run that read
// one: the lists that run read (and the list it had chosen) are the file's
// as far as this run can know, its base as that run's is. Each such list
// this run does not know yet joins what it counts as the file's (`since`)
// and the run itself, unchanged, so that the ".new"'s changes are measured
// against them as that run made them: a list it deleted is deleted, one it
// left alone is no change of this run's, and the list chosen stays chosen
// where that run chose none.
void takeBaseLists(const SavedSettings& base, SavedSettings& since, SavedSettings& run)
{
    const bool sinceChoseOne = !ChosenListName(since).isEmpty();
    const bool runChoseOne = !ChosenListName(run).isEmpty();
    for (std::size_t k = 0; k < CustomListSlots; ++k) {
        const QString name = base.CustomListNames[k].trimmed();
        if (name.isEmpty() || slotOf(since.CustomListNames, name) >= 0) continue;
        const int sinceSlot = slotOf(since.CustomListNames, QString());
        if (sinceSlot < 0) break;
        since.CustomListNames[std::size_t(sinceSlot)] = base.CustomListNames[k];
        since.CustomLists[std::size_t(sinceSlot)] = base.CustomLists[k];
        if (slotOf(run.CustomListNames, name) >= 0) continue;
        const int runSlot = slotOf(run.CustomListNames, QString());
        if (runSlot < 0) continue;
        run.CustomListNames[std::size_t(runSlot)] = base.CustomListNames[k];
        run.CustomLists[std::size_t(runSlot)] = base.CustomLists[k];
    }
    // The base's chosen list, where this run knew of none chosen.
    const QString chosen = ChosenListName(base);
    if (sinceChoseOne || chosen.isEmpty()) return;
    since.CustomListNo = slotOf(since.CustomListNames, chosen);
    if (!runChoseOne) run.CustomListNo = slotOf(run.CustomListNames, chosen);
}

// A run that read no settings file, joining a ".new": that run's base (what
// it read or set) is the file's as far as this run can know, for every
// setting no ".new" joined before changed: this run starts from it, and
// counts none of it as its own change (it would set those values over the
// file's once the file can be read).
void takeBaseSettings(const SavedSettings& base, SavedSettings& since, SavedSettings& run)
{
    auto runFrom = std::make_unique<SavedSettings>(base);
    TakeChangedSettings(since, run, *runFrom);
    auto sinceFrom = std::make_unique<SavedSettings>(base);
    TakeChangedSettings(run, since, *sinceFrom);
    for (SavedSettings* to : {runFrom.get(), sinceFrom.get()}) {
        const SavedSettings& from = to == runFrom.get() ? run : since;
        to->CustomListNames = from.CustomListNames;
        to->CustomLists = from.CustomLists;
        to->CustomListNo = from.CustomListNo;
    }
    run = *runFrom;
    since = *sinceFrom;
}

// A selection kept whole (`run`) where the ".new" files joined left none
// ticked (`boxByBox`): each box the keeping set is no change (`since`
// takes it), so that what differs from `since` is what their runs changed.
void countJudgedAsTheirChanges(const SavedSettings& boxByBox, const SavedSettings& run, SavedSettings& since)
{
    EachSelection(boxByBox, run, since, [](const auto& boxes, const auto& kept, auto& sinceBoxes) {
        for (std::size_t i = 0; i < kept.size(); ++i)
            if (boxes[i] != kept[i]) sinceBoxes[i] = kept[i];
    });
}

// The lists of `after` that `before` does not hold as they are, by name.
QStringList listsBroughtIn(const SavedSettings& before, const SavedSettings& after)
{
    QStringList names;
    for (std::size_t k = 0; k < CustomListSlots; ++k) {
        const QString name = after.CustomListNames[k].trimmed();
        if (name.isEmpty()) continue;
        bool held = false;
        for (std::size_t b = 0; b < CustomListSlots && !held; ++b)
            held = before.CustomListNames[b].trimmed() == name && before.CustomLists[b] == after.CustomLists[k];
        if (!held) names << name;
    }
    return names;
}
} // namespace

QString nameBeside(const SavedSettings& file, const QString& name, const std::array<bool, CustomListWidth>& flags,
                   const SavedSettings& side)
{
    const QString prefix = name + QStringLiteral(" (");
    for (std::size_t k = 0; k < CustomListSlots; ++k) {
        const QString candidate = file.CustomListNames[k].trimmed();
        if (!candidate.startsWith(prefix) || !candidate.endsWith(QLatin1Char(')')) || file.CustomLists[k] != flags)
            continue;
        if (std::ranges::none_of(side.CustomListNames, [&candidate](const QString& n) { return n.trimmed() == candidate; }))
            return candidate;
    }
    return QString();
}

namespace {
// "alfa" of "alfa (2)", the name itself where it is no second name.
QString stemOf(const QString& name)
{
    const qsizetype open = name.lastIndexOf(QStringLiteral(" ("));
    if (open <= 0 || !name.endsWith(QLatin1Char(')'))) return name;
    const QStringView number = QStringView(name).mid(open + 2, name.size() - open - 3);
    if (number.isEmpty() || !std::ranges::all_of(number, [](QChar c) { return c.isDigit(); })) return name;
    return name.left(open);
}

// Lists `base` holds under names of one stem ("alfa", "alfa (2)") that
// `file` holds each with the same verbs under another name of them: another
// copy's merge named them the other way round. All take the file's names
// at once in `base`, `kept` and `shown`, where each name taken is one of
// theirs (the swap nameBeside cannot make one list at a time). Of two
// swapped, one may have been changed there too.
void namesSwapped(SavedSettings& base, SavedSettings& kept, const SavedSettings& file, SavedSettings* shown)
{
    const auto slotNamed = [](const SavedSettings& s, const QString& name) {
        return slotOf(s.CustomListNames, name);
    };
    QHash<QString, QString> to;
    for (std::size_t k = 0; k < CustomListSlots; ++k) {
        const QString name = base.CustomListNames[k].trimmed();
        if (name.isEmpty()) continue;
        if (const int there = slotNamed(file, name); there >= 0 && file.CustomLists[std::size_t(there)] == base.CustomLists[k])
            continue;
        QStringList found;
        for (std::size_t j = 0; j < CustomListSlots; ++j) {
            const QString other = file.CustomListNames[j].trimmed();
            if (!other.isEmpty() && other != name && stemOf(other) == stemOf(name) && file.CustomLists[j] == base.CustomLists[k])
                found << other;
        }
        if (found.size() == 1) to.insert(name, found.front());
    }
    // One of two swapped that was changed too: the file holds it under the
    // name the other gave up, with verbs of its own.
    for (const QString& name : to.keys()) {
        const QString other = to.value(name);
        if (!to.contains(other) && slotNamed(base, other) >= 0 && slotNamed(file, name) >= 0 && !to.values().contains(name))
            to.insert(other, name);
    }
    if (to.size() < 2) return;
    // Each name taken is one given up: a swap among them alone.
    QStringList taken = to.values();
    taken.removeDuplicates();
    if (taken.size() != to.size() || !std::ranges::all_of(taken, [&to](const QString& n) { return to.contains(n); }))
        return;
    const auto rename = [&to](SavedSettings& s) {
        for (QString& n : s.CustomListNames)
            if (const QString t = n.trimmed(); to.contains(t)) n = to.value(t);
    };
    rename(base);
    rename(kept);
    if (shown) rename(*shown);
}
} // namespace

// A ".new" that holds a list as its run read it (`base`) under a name the
// settings file (`file`) now gives another list, or no list (another copy
// renamed its own since), while the file keeps that list under a second
// name of that one (another copy's merge named it so, "alfa (2)"): the
// ".new" names it as the file does, so that what its run did to it is
// done to that list (and `shown`, where given, what that run showed).
void nameAsTheFile(SavedSettings& base, SavedSettings& kept, const SavedSettings& file, SavedSettings* shown)
{
    namesSwapped(base, kept, file, shown);
    for (std::size_t k = 0; k < CustomListSlots; ++k) {
        const QString name = base.CustomListNames[k].trimmed();
        if (name.isEmpty()) continue;
        const auto there = std::ranges::find_if(file.CustomListNames, [&name](const QString& n) { return n.trimmed() == name; });
        if (there != file.CustomListNames.end()
            && file.CustomLists[std::size_t(there - file.CustomListNames.begin())] == base.CustomLists[k])
            continue;
        const QString other = nameBeside(file, name, base.CustomLists[k], base);
        if (other.isEmpty()) continue;
        if (std::ranges::any_of(kept.CustomListNames, [&other](const QString& n) { return n.trimmed() == other; }))
            continue;
        base.CustomListNames[k] = other;
        for (QString& keptName : kept.CustomListNames)
            if (keptName.trimmed() == name) keptName = other;
        if (shown)
            for (QString& shownName : shown->CustomListNames)
                if (shownName.trimmed() == name) shownName = other;
    }
}

// A ".new" merged into what the run has of the settings file: a list
// changed on both sides keeps its name as the file has it; the ".new"'s
// comes in beside it.
void keepFilesNames(const MergeReport& report, SavedSettings& out)
{
    for (int i = 0; i < report.keptTwice.size(); ++i) {
        QString* kept = nullptr;
        QString* second = nullptr;
        for (QString& name : out.CustomListNames) {
            if (name.trimmed() == report.keptTwice[i] && !kept) kept = &name;
            else if (name.trimmed() == report.secondNames[i] && !second) second = &name;
        }
        if (kept && second) std::swap(*kept, *second);
    }
}

namespace {
// A ".new" as a start joins it: its run's settings, measured against its
// base; but where a save took in the ".new" files it carried on (up to a
// step: see Carried), against the run as they left it, so that it brings
// back the changes made after them alone, and never theirs again over a
// later change. Each setting and box changed after that step is measured
// against the value its last change changed it from, so that a change
// back to that step's value still counts.
QByteArray measuredAfterTakenIn(const Carried::NewFile& parts, const QList<QByteArray>& takenIn)
{
    const qsizetype last = Carried::LastTakenIn(parts, takenIn);
    if (last < 0) return Carried::Records(parts);
    auto measured = std::make_unique<SavedSettings>();
    if (Decode(parts.carried[last].after, *measured) == DecodeStatus::Damaged) return Carried::Records(parts);
    auto before = std::make_unique<SavedSettings>(*measured);
    for (qsizetype i = last + 1; i <= parts.carried.size(); ++i) {
        auto next = std::make_unique<SavedSettings>(*before);
        if (Decode(i < parts.carried.size() ? parts.carried[i].after : parts.kept, *next) == DecodeStatus::Damaged)
            return Carried::Records(parts);
        TakeChangedSettings(*next, *before, *measured);
        before = std::move(next);
    }
    return parts.kept + Encode(*measured);
}

// Two ".new" files come back as one (`later` kept beside `earlier`,
// measured against the run as that one left it): what the two are measured
// against is `earlier`'s base, but for each setting and box the later run
// changed, there the value it changed from, so that a change of its own
// back to a value of that base still counts as the change the learner made.
QByteArray foldedBase(const QByteArray& earlier, const QByteArray& later, const SavedSettings& firstRun)
{
    auto earlierKept = std::make_unique<SavedSettings>();
    auto base = std::make_unique<SavedSettings>();
    auto laterKept = std::make_unique<SavedSettings>();
    auto laterBase = std::make_unique<SavedSettings>();
    if (!decodeNewFile(earlier, firstRun, *earlierKept, *base) || !decodeNewFile(later, firstRun, *laterKept, *laterBase))
        return Carried::Split(earlier).base;
    TakeChangedSettings(*laterKept, *laterBase, *base);
    return Encode(*base);
}
} // namespace

void takeMarked(const SavedSettings& markedFrom, const SavedSettings& marked, const SavedSettings& from,
                SavedSettings& into)
{
    // Where the two marks differ, one of them differs from `from`: `from`
    // with that mark there tells those settings apart from `from` itself.
    for (const auto& [a, b] : {std::pair{&markedFrom, &marked}, std::pair{&marked, &markedFrom}}) {
        auto apart = std::make_unique<SavedSettings>(from);
        TakeChangedSettings(*a, *b, *apart);
        TakeChangedSettings(*apart, from, into);
    }
}

namespace {
// A run that read no file notes what the runs of the ".new" files it
// joined changed (see FileState::broughtFrom), each file as it was read.
void noteBrought(const SavedSettings& firstRun)
{
    FileState& st = fileState();
    auto from = std::make_unique<SavedSettings>(firstRun);
    auto to = std::make_unique<SavedSettings>(firstRun);
    for (const QString& file : std::as_const(st.newFiles)) {
        auto kept = std::make_unique<SavedSettings>();
        auto base = std::make_unique<SavedSettings>();
        if (Carried::Split(st.newFilesRead.value(file)).base.isEmpty()
            || !decodeNewFile(st.newFilesRead.value(file), firstRun, *kept, *base))
            continue;
        // The window's place is no setting the overview sets.
        kept->FormHeight = base->FormHeight;
        kept->FormWidth = base->FormWidth;
        kept->FormTop = base->FormTop;
        kept->FormLeft = base->FormLeft;
        TakeChangedSettings(*base, *kept, *to);
        TakeChangedSettings(*kept, *base, *from);
    }
    st.broughtFrom = std::move(from);
    st.broughtTo = std::move(to);
}

// Of `files` (as read), the one that carried others on where each of the
// rest was kept beside what it carried (or beside it): they are one chain,
// which the changes of that one's steps came before. "" where they are not.
QString oneChain(const QStringList& files, const QHash<QString, QByteArray>& asRead)
{
    QString carrier;
    for (const QString& file : files) {
        if (Carried::Split(asRead.value(file)).carried.isEmpty()) continue;
        if (!carrier.isEmpty()) return QString();
        carrier = file;
    }
    if (carrier.isEmpty()) return QString();
    const Carried::NewFile chain = Carried::Split(asRead.value(carrier));
    const QByteArray carrierId = Carried::IdOf(asRead.value(carrier));
    for (const QString& file : files) {
        if (file == carrier) continue;
        const Carried::NewFile beside = Carried::Split(asRead.value(file));
        if (beside.besideIds.isEmpty()
            || !std::ranges::all_of(beside.besideIds, [&](const QByteArray& id) {
                   return id == carrierId || Carried::CarriesOn(chain, id);
               }))
            return QString();
    }
    return carrier;
}
} // namespace

// The ".new" files beside the settings file (a close that could not save
// kept the run there) come back as this run's own changes, to be written
// with them: each is merged into the run by the rule of every save, oldest
// first. What that run changed comes back, box by box and list by list,
// whatever the settings file's date (a backup copied back, a touch, is no
// change); every other setting keeps the value the run has from the
// settings file; a list is joined by name, and one changed on both sides
// is kept under both names. Where the settings file holds another value of
// a setting that run changed, that run's is kept, and the learner is told
// which (naming both values where they mean something without their page).
// The learner is told where it came from. A file that
// brings nothing the settings file does not hold is removed at once; each
// of the others goes once the file holds what it brought (or a later
// ".new" of this run, which holds it too, takes its place). A file that
// cannot be read, is damaged, or whose lists do not fit is kept as it is
// and told, with why and what to do, at every start until it can be
// joined.
void joinNewFiles()
{
    FileState& st = fileState();
    struct Found {
        QString file;
        QDateTime when;
    };
    QList<Found> files;
    for (const QString& file : FileOps::Numbered(st.path, NewFileSuffix))
        files.append({file, QFileInfo(file).lastModified()});
    if (files.isEmpty()) return;
    std::stable_sort(files.begin(), files.end(), [](const Found& a, const Found& b) { return a.when < b.when; });

    // The run so far is what the settings file holds: read whole, and
    // owing it nothing.
    const bool runIsFile = st.known && !st.readableAgain && !st.owed;

    const auto firstRun = firstRunSettings();
    auto run = captured();
    // The settings file as this start read it: what gave way to a ".new"
    // is told against it alone (an earlier ".new" gave way to a later one).
    const auto fromFile = captured();
    QList<Conflict> conflicts;
    QStringList added;
    QStringList joined;
    bool settingsBack = false;
    QList<Notices::NewFileLeft> left;
    // What each holds, and why it could not be read.
    QHash<QString, QByteArray> held;
    QHash<QString, Failure> unread;
    for (const Found& found : std::as_const(files)) {
        QByteArray bytes;
        if (const Failure failed = FileOps::Read(found.file, bytes); !failed.isEmpty()) unread.insert(found.file, failed);
        else held.insert(found.file, bytes);
    }
    // A ".new" kept beside one that stood (the folder's lock held by
    // another) says so: what it was measured against is that one's run as
    // it closed. The two come back as one, from the earlier one's base to
    // the later one's run: each change comes back once, whatever names a
    // merge gave the lists in between.
    const QHash<QString, QByteArray> asRead = held;
    // A ".new" that carried on the changes of ".new" files its run joined,
    // which a save has taken in since (the settings file says so), brings
    // back the changes made after them alone: it is measured against the
    // run as those left it. Else it is its two records.
    // A ".new" kept beside the ones its run joined, which all stand as that
    // run read them, takes their place: it holds them, measured against
    // what that run had of the settings file (whatever names a merge gave
    // their lists there), and they go as it does.
    const QList<QByteArray> takenIn = st.known ? Carried::TakenIn(st.bytes) : QList<QByteArray>{};
    QHash<QString, QByteArray> carried; // a ".new" taken in by the one that carried it on
    QHash<QString, qsizetype> stepCounted;
    // What the run of a ".new" that carried others on showed when its
    // learner made the run's changes: the run as those others left it. A
    // list chosen is that learner's choice where it is not the one shown
    // then, whatever what it is measured against shows (the settings file
    // as that run had it may show the chosen list first, where the joined
    // files had it show another).
    QHash<QString, QByteArray> shownByRun;
    // Which ".new" took the place of each one taken in so: a run that
    // joined such a pair and kept a ".new" beside them names both, and
    // takes the place of both.
    QHash<QString, QString> carriedBy;
    // Each one that took the place of others so, as it stands for them.
    QHash<QString, QByteArray> tookTheirPlace;
    for (const Found& found : std::as_const(files)) {
        if (!held.contains(found.file) || carried.contains(found.file)) continue;
        Carried::NewFile parts = Carried::Split(held.value(found.file));
        QStringList standing;
        for (const QByteArray& id : std::as_const(parts.besideIds)) {
            for (auto other = asRead.cbegin(); other != asRead.cend(); ++other)
                if (other.key() != found.file && Carried::IdOf(other.value()) == id) standing << other.key();
        }
        // One taken into another's place stands for this one only where
        // that other is among those it names too.
        const bool whole = std::ranges::all_of(standing, [&](const QString& file) {
            return !carried.contains(file) || standing.contains(carriedBy.value(file));
        });
        if (!parts.besideIds.isEmpty() && standing.size() == parts.besideIds.size() && whole) {
            parts = Carried::InTheirPlace(parts);
            // Beside one that carried others on, measured against that
            // one's own run (its run read no file): those come first, so
            // that where a save took them in, what this one brings back is
            // measured after them. (A run that read the file read what
            // those saves wrote.)
            if (standing.size() == 1) {
                const Carried::NewFile beside = Carried::Split(asRead.value(standing.front()));
                if (sameLists(parts.carried.back().after, beside.kept, *firstRun)) parts.carried = beside.carried + parts.carried;
            } else if (const QString carrier = oneChain(standing, asRead); !carrier.isEmpty()) {
                // Beside several of one chain: one that carried others on
                // and those kept beside what it carried. Its steps come
                // first in the same way.
                parts.carried = Carried::Split(asRead.value(carrier)).carried + parts.carried;
            }
            for (const QString& file : std::as_const(standing)) {
                carried.insert(file, asRead.value(file));
                carriedBy.insert(file, found.file);
                held.remove(file);
                stepCounted.insert(file, -1);
            }
            tookTheirPlace.insert(found.file, Carried::NewFileBytes(parts.kept, parts.base, parts.carried));
        }
        stepCounted.insert(found.file, Carried::LastTakenIn(parts, takenIn));
        if (!parts.carried.isEmpty()) shownByRun.insert(found.file, parts.carried.back().after);
        held.insert(found.file, measuredAfterTakenIn(parts, takenIn));
    }
    // The run of the last ".new" joined, as it closed.
    std::unique_ptr<SavedSettings> lastKept;
    QHash<QString, int> age; // each file's place, oldest first
    for (int i = 0; i < files.size(); ++i)
        age.insert(files[i].file, i);
    // Two runs that joined one ".new" and kept a ".new" each, one carrying
    // that one on, the other measured against the run as it left it: the
    // other's changes go onto the first one's run, so that it is measured
    // against that, and the two come back as one below. A selection the
    // two leave with nothing to practise is judged once all are joined.
    for (auto later = held.begin(); later != held.end(); ++later) {
        const Carried::NewFile parts = Carried::Split(later.value());
        if (parts.base.isEmpty()) continue;
        for (auto earlier = held.begin(); earlier != held.end(); ++earlier) {
            if (earlier.key() == later.key()) continue;
            const Carried::NewFile carrier = Carried::Split(asRead.value(earlier.key()));
            const QByteArray earlierKept = Carried::Split(earlier.value()).kept;
            // (That one's step as this one's run read it, or one that
            // joined the very ".new" this one was kept beside: their runs'
            // overviews may have set its values apart.)
            const QList<QByteArray> besideIds = Carried::Split(asRead.value(later.key())).besideIds;
            const auto besideIt = [&parts, &besideIds](const Carried::Step& step) {
                return step.after == parts.base
                    || std::ranges::any_of(besideIds, [&step](const QByteArray& id) { return step.ids.contains(id); });
            };
            if (parts.base == earlierKept || std::ranges::none_of(carrier.carried, besideIt)) continue;
            auto step = std::make_unique<SavedSettings>(*firstRun);
            auto kept = std::make_unique<SavedSettings>(*firstRun);
            auto carried = std::make_unique<SavedSettings>(*firstRun);
            auto out = std::make_unique<SavedSettings>();
            MergeReport report;
            if (Decode(parts.base, *step) == DecodeStatus::Damaged || Decode(parts.kept, *kept) == DecodeStatus::Damaged
                || Decode(earlierKept, *carried) == DecodeStatus::Damaged
                || !MergeWithFile(*step, *kept, *carried, FileIs::Whole, *out, report, nullptr, Selections::JudgedLater))
                continue;
            // Kept beside it before the one that carried it on (the lock
            // was held then): where both changed a setting, that one's
            // value is the later.
            if (age.value(earlier.key()) > age.value(later.key())) TakeChangedSettings(*step, *carried, *out);
            later.value() = Encode(*out) + earlierKept;
            break;
        }
    }
    for (bool folded = true; folded;) {
        folded = false;
        for (auto later = held.begin(); later != held.end() && !folded; ++later) {
            const qsizetype size = RecordSize(later.value());
            if (size < 0 || size == later.value().size()) continue;
            const QByteArray laterBase = later.value().mid(size);
            for (auto earlier = held.begin(); earlier != held.end(); ++earlier) {
                const qsizetype earlierSize = RecordSize(earlier.value());
                // (One that brings nothing carries nothing on. Where each
                // is measured against the other's run, the later run went
                // back to where the earlier one started: the older file is
                // the earlier.)
                if (earlier.key() == later.key() || earlierSize < 0 || earlier.value().left(earlierSize) != laterBase
                    || earlier.value().mid(earlierSize) == laterBase
                    || (earlier.value().mid(earlierSize) == later.value().left(size)
                        && age.value(later.key()) < age.value(earlier.key())))
                    continue;
                // The later run showed the earlier one's run, not the base
                // the two now share.
                if (!shownByRun.contains(later.key())) shownByRun.insert(later.key(), laterBase);
                later.value() = later.value().left(size) + foldedBase(earlier.value(), later.value(), *firstRun);
                carried.insert(earlier.key(), asRead.value(earlier.key()));
                held.erase(earlier);
                folded = true;
                break;
            }
        }
    }
    for (const Found& found : std::as_const(files)) {
        if (carried.contains(found.file)) continue;
        QByteArray bytes = held.value(found.file);
        auto kept = std::make_unique<SavedSettings>();
        auto base = std::make_unique<SavedSettings>();
        if (unread.contains(found.file)) {
            left.append({found.file, Notices::NewFileLeft::Unreadable, unread.value(found.file).reason});
            continue;
        }
        if (!decodeNewFile(bytes, *firstRun, *kept, *base)) {
            left.append({found.file, Notices::NewFileLeft::Damaged, QString()});
            continue;
        }
        std::unique_ptr<SavedSettings> shown;
        if (shownByRun.contains(found.file)) {
            shown = std::make_unique<SavedSettings>(*firstRun);
            if (Decode(shownByRun.value(found.file), *shown) == DecodeStatus::Damaged) shown.reset();
        }
        // A run that read no file measures that run's changes against the
        // lists that run read.
        auto since = std::make_unique<SavedSettings>(*st.since);
        auto withBase = std::make_unique<SavedSettings>(*run);
        if (!st.known) {
            takeBaseSettings(*base, *since, *withBase);
            // One kept beside others is measured against the run as they
            // left it, whose lists no file may hold yet: the lists of the
            // file are those its run had of it. Where none of those others
            // stands any more, nor a ".new" that carries one on, a save took
            // them in: the file holds their lists, as that run had them.
            const Carried::NewFile asKept = Carried::Split(asRead.value(found.file));
            const bool besideOneStanding = std::ranges::any_of(asKept.besideIds, [&asRead](const QByteArray& id) {
                return std::ranges::any_of(asRead, [&id](const QByteArray& bytes) {
                    return Carried::IdOf(bytes) == id || Carried::CarriesOn(Carried::Split(bytes), id);
                });
            });
            auto fileLists = std::make_unique<SavedSettings>(*firstRun);
            if (!besideOneStanding || Decode(asKept.besideBase, *fileLists) == DecodeStatus::Damaged)
                *fileLists = *base;
            takeBaseLists(*fileLists, *since, *withBase);
        } else {
            nameAsTheFile(*base, *kept, *withBase, shown.get());
        }
        auto out = std::make_unique<SavedSettings>();
        MergeReport report;
        // Against a file that was read, a selection is judged once all are
        // joined (below).
        const Selections selections = st.known ? Selections::JudgedLater : Selections::JudgedHere;
        if (!MergeWithFile(*base, *kept, *withBase, FileIs::Whole, *out, report, shown.get(), selections)) {
            left.append({found.file, Notices::NewFileLeft::TooManyLists, QString()});
            continue;
        }
        // As its run closed, not as folded onto another's above.
        lastKept = std::make_unique<SavedSettings>(*kept);
        if (Decode(Carried::Split(asRead.value(found.file)).kept, *lastKept) == DecodeStatus::Damaged) *lastKept = *kept;
        st.since = std::move(since);
        run = std::move(withBase);
        // A run that read no file has the ".new"'s own base as the file's
        // value of each setting that run changed, so that its change stays
        // a change where it is the first-run value this run started from.
        if (!st.known) TakeChangedSettings(*kept, *base, *st.since);
        keepFilesNames(report, *out);
        if (SameChoices(*run, *out)) {
            // It brings nothing the run does not hold already.
            if (runIsFile) {
                FileOps::RemoveIfHolds(found.file, asRead.value(found.file));
            } else {
                st.newFiles << found.file;
                st.newFilesRead.insert(found.file, asRead.value(found.file));
                st.stepCounted.insert(found.file, stepCounted.value(found.file));
            }
            continue;
        }
        st.newFiles << found.file;
        st.newFilesRead.insert(found.file, asRead.value(found.file));
        st.stepCounted.insert(found.file, stepCounted.value(found.file));
        joined << found.file;
        // Told only against a file that was read: first-run values are no
        // value of the learner's that gave way. One line a setting: the
        // later file's value is the one kept.
        if (st.known) {
            auto scratch = std::make_unique<SavedSettings>();
            MergeReport againstFile;
            if (MergeWithFile(*base, *kept, *fromFile, FileIs::Whole, *scratch, againstFile, shown.get())) {
                for (const Conflict& c : std::as_const(againstFile.conflicts)) {
                    conflicts.removeIf([&c](const Conflict& earlier) { return earlier.setting == c.setting; });
                    conflicts << c;
                }
            }
        }
        for (const QString& name : listsBroughtIn(*run, *out))
            if (!added.contains(name)) added << name;
        auto settingsOnly = std::make_unique<SavedSettings>(*out);
        settingsOnly->CustomListNames = run->CustomListNames;
        settingsOnly->CustomLists = run->CustomLists;
        settingsOnly->CustomListNo = run->CustomListNo;
        settingsBack = settingsBack || !SameChoices(*run, *settingsOnly);
        run = std::move(out);
    }
    // Those carried on go as the one that carried them does.
    for (auto it = carried.cbegin(); it != carried.cend(); ++it) {
        st.newFiles << it.key();
        st.newFilesRead.insert(it.key(), it.value());
        st.stepCounted.insert(it.key(), stepCounted.value(it.key()));
    }
    if (!st.known && st.newFiles.size() > 1 && tookTheirPlace.contains(st.newFiles.front())
        && std::ranges::all_of(st.newFiles.sliced(1),
                               [&](const QString& file) { return carriedBy.value(file) == st.newFiles.front(); }))
        st.inTheirPlace = tookTheirPlace.value(st.newFiles.front());
    else if (!st.known && st.newFiles.size() > 1)
        st.chainCarrier = oneChain(st.newFiles, st.newFilesRead);
    if (st.known && lastKept) {
        const auto boxByBox = std::make_unique<SavedSettings>(*run);
        KeepSomethingToPractise(*fromFile, *lastKept, *run);
        // The run showed a selection kept whole so, and its learner changed
        // that: its saves count the whole as its change. A ".new" it keeps
        // counts only what their runs changed of it, so that the start that
        // joins that ".new" judges the selection again against the file it
        // reads.
        st.judgedFrom = std::make_unique<SavedSettings>(*st.since);
        st.judgedTo = std::make_unique<SavedSettings>(*st.since);
        countJudgedAsTheirChanges(*boxByBox, *run, *st.judgedTo);
    }
    Apply(*run);
    nCustomLists = CountNamedLists(CustomListNames);
    if (!st.newFiles.isEmpty()) st.joined = captured();
    if (!st.known && !st.newFiles.isEmpty()) noteBrought(*firstRun);
    // A run that read no file but joined a ".new" starts from what that
    // holds: it is no first run, and the overview asks for nothing while
    // there is a tense group to practise.
    if (!st.known && !st.newFiles.isEmpty() && std::ranges::any_of(TenseGroups, [](bool on) { return on; }))
        EnterOptions = false;

    // A run that read no file starts from what they brought, not from
    // first-run settings, and the overview asks for nothing while there is
    // a tense group to practise: the start's message says so.
    if (st.readableAgain && !st.known && !joined.isEmpty())
        pendingNotice() = Notices::UnreadableFromNewFiles(st.path, st.unreadReason, EnterOptions);
    // Told with a start-up message of the file's own, if there is one.
    QList<Notice> told;
    if (!joined.isEmpty())
        told << Notices::NewFilesJoined(joined, added, settingsBack, conflicts);
    if (!left.isEmpty())
        told << Notices::NewFilesLeft(left);
    Notice& notice = pendingNotice();
    for (const Notice& one : std::as_const(told)) {
        if (notice.message.isEmpty())
            notice = one;
        else
            notice.explanation += QChar(13) + QString(QChar(13)) + one.explanation;
    }
}

} // namespace Preferences::Detail
