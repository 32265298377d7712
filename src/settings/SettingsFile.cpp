// Reading and writing the settings file under the home folder; the byte
// layout itself lives in SettingsCodec, the disk operations in FileOps, the
// learner's messages about the file in SettingsNotices, the joining of the
// ".new" files a close kept in NewFilesJoin.
#include "settings/CarriedChanges.h"
#include "settings/FileOps.h"
#include "settings/Preferences.h"
#include "settings/SettingsCodec.h"
#include "settings/SettingsMerge.h"
#include "settings/SettingsFileState.h"
#include "settings/SettingsNotices.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <memory>
#include <utility>
#include <sys/resource.h>
#include <sys/stat.h>

namespace Preferences {

using namespace Detail;
using Notices::Notice;

namespace {
const QString FileName = QStringLiteral("com.spanish.quorel.preferences");
const QString DamagedSuffix = QStringLiteral(".damaged");

QString& homeOverride()
{
    static QString folder;
    return folder;
}

std::function<QRect()>& windowGeometrySource()
{
    static std::function<QRect()> source;
    return source;
}

void firstRun()
{
    EnterOptions = true;
    Init();
}

// A write took settings of the file into this run: the window is to show
// them.
bool& settingsTaken()
{
    static bool taken = false;
    return taken;
}

// The run's settings from now on count as unchanged since the file was
// read or written.
void takeAsUnchanged()
{
    fileState().since = captured();
}

// Takes `bytes` as what the file holds now.
void knowFile(const QByteArray& bytes)
{
    FileState& st = fileState();
    st.known = true;
    st.bytes = bytes;
}

// Copies a damaged file aside so that nothing in it is lost; the original
// stays in its place until it is written over. Until a copy is made it is
// not written over.
Notices::Copy keepDamaged()
{
    FileState& st = fileState();
    Notices::Copy copy;
    copy.failure = FileOps::CopyAside(st.path, DamagedSuffix, copy.path).reason;
    st.uncopied = copy.path.isEmpty();
    return copy;
}

// The values a first run starts from, lists all free.
void firstRunValues(SavedSettings& saved)
{
    Init();
    Capture(saved);
    saved.PrintIdx = 0;
    saved.CustomListSelected = false;
    saved.CustomListNo = -1;
    saved.CustomListNames.fill(QString());
    for (auto& list : saved.CustomLists)
        list.fill(false);
}

// A file that is not whole: every setting and list read whole is kept over
// the first-run values, the file is copied aside, what was kept is written
// over it at once (so that it is kept even when the program closes before
// its settings are saved), and the learner is told once. Settings with a
// value out of bounds in a damaged file are not the learner's: none of them
// is kept. Without the settings the overview asks for them again.
void recoverDamaged(const QByteArray& bytes)
{
    auto saved = std::make_unique<SavedSettings>();
    firstRunValues(*saved);
    DecodeReport found;
    Decode(bytes, *saved, &found);
    if (!found.settingsInBounds) {
        auto fresh = std::make_unique<SavedSettings>();
        firstRunValues(*fresh);
        fresh->CustomListNames = saved->CustomListNames;
        fresh->CustomLists = saved->CustomLists;
        saved = std::move(fresh);
    }
    Apply(*saved);
    nCustomLists = CountNamedLists(CustomListNames);
    EnterOptions = !found.settingsWhole || !found.settingsInBounds;
    // What was kept is the file as far as this run is concerned: the rest
    // is in the copy.
    knowFile(bytes);
    takeAsUnchanged();
    const Notices::Copy copy = keepDamaged();
    QString writeFailure;
    if (!copy.path.isEmpty()) {
        const QByteArray kept = Encode(*saved);
        // Over the damaged file only while it is still the one copied.
        FileOps::Expected expected;
        expected.check = true;
        expected.there = true;
        expected.bytes = bytes;
        writeFailure = FileOps::Write(fileState().path, kept, expected).reason;
        if (writeFailure.isEmpty()) knowFile(kept);
    }
    fileState().owed = copy.path.isEmpty() || !writeFailure.isEmpty();
    pendingNotice() = Notices::Damaged(found, copy, writeFailure);
}

} // namespace

namespace Detail {

Notices::Notice& pendingNotice()
{
    static Notices::Notice notice;
    return notice;
}

FileState& fileState()
{
    static FileState state;
    if (state.path != PreferencesFilePath()) {
        state = FileState();
        state.path = PreferencesFilePath();
    }
    return state;
}

std::unique_ptr<SavedSettings> captured()
{
    auto saved = std::make_unique<SavedSettings>();
    Capture(*saved);
    return saved;
}

std::unique_ptr<SavedSettings> firstRunSettings()
{
    const int shown = MainFont;
    auto run = captured();
    auto first = std::make_unique<SavedSettings>();
    firstRunValues(*first);
    Apply(*run);
    if (MainFont != shown) FitMainFont(shown);
    return first;
}

} // namespace Detail

namespace {

// A run that could not read the file at start: the first-run values, and
// no lists but those it makes, to join the file's once it can be read.
void startUnread(const QString& reason)
{
    firstRun();
    CustomListNames.fill(QString());
    for (auto& list : CustomLists)
        list.fill(false);
    nCustomLists = 0;
    // No list is chosen: a list made later is chosen only where the
    // learner chooses it.
    CustomListNo = -1;
    FileState& st = fileState();
    st.readableAgain = true;
    st.unreadReason = reason;
    takeAsUnchanged();
    pendingNotice() = Notices::Unreadable(st.path, reason);
}

std::unique_ptr<SavedSettings> sinceForMerge(const SavedSettings& now);

// The lists of `after` that `before` has no list of that name for: what
// ".new" files saved elsewhere brought into what the run has of the file.
void noteListsSavedElsewhere(const SavedSettings& before, const SavedSettings& after)
{
    FileState& st = fileState();
    for (std::size_t k = 0; k < CustomListSlots; ++k) {
        const QString name = after.CustomListNames[k].trimmed();
        if (name.isEmpty()) continue;
        const bool known = std::ranges::any_of(before.CustomListNames, [&name](const QString& n) { return n.trimmed() == name; });
        if (!known) st.listsSavedElsewhere.insert(name, after.CustomLists[k]);
    }
}

// The changes from `from` to `to`, which a save elsewhere took into the
// settings file, taken into what the run had of the file, merged as that
// save merged them (the file's names for its lists kept): they are the
// file's now, no changes of this run's.
void takeIntoWhatTheRunHad(const SavedSettings& from, const SavedSettings& to)
{
    FileState& st = fileState();
    auto since = std::make_unique<SavedSettings>();
    MergeReport report;
    if (!MergeWithFile(from, to, *st.since, FileIs::Whole, *since, report)) return;
    keepFilesNames(report, *since);
    noteListsSavedElsewhere(*st.since, *since);
    st.since = std::move(since);
}

// A ".new" this run joined, with what it carried on: where it took the
// place of the others, as it stands for them.
QByteArray stepsOf(const QString& file)
{
    const FileState& st = fileState();
    return !st.inTheirPlace.isEmpty() && file == st.newFiles.front() ? st.inTheirPlace : st.newFilesRead.value(file);
}

// Where a save has taken in ".new" files that a ".new" this run joined
// carried on (its start could not read the settings file that says so, or
// the save came later), their changes are the file's, no changes of this
// run's any more: what the run had of the file takes them in, so that the
// run never sets them again over a later save.
void countTakenInAsTheFiles(const QList<QByteArray>& takenIn)
{
    FileState& st = fileState();
    if (takenIn.isEmpty()) return;
    std::unique_ptr<SavedSettings> firstRun;
    for (const QString& file : std::as_const(st.newFiles)) {
        const Carried::NewFile parts = Carried::Split(stepsOf(file));
        const qsizetype last = Carried::LastTakenIn(parts, takenIn);
        const qsizetype counted = st.stepCounted.value(file, -1);
        if (last <= counted) continue;
        if (!firstRun) firstRun = firstRunSettings();
        auto from = std::make_unique<SavedSettings>(*firstRun);
        auto to = std::make_unique<SavedSettings>(*firstRun);
        if (Decode(counted >= 0 ? parts.carried[counted].after : parts.base, *from) == DecodeStatus::Damaged
            || Decode(parts.carried[last].after, *to) == DecodeStatus::Damaged)
            continue;
        takeIntoWhatTheRunHad(*from, *to);
        st.stepCounted.insert(file, last);
    }
}

// What a write found on disk.
struct OnDisk {
    bool read = false;    // a file was read (not missing, no folder)
    QByteArray bytes;     // what it held
    bool changed = false; // not what this run last read or wrote
};

// The file as it is on disk now, merged with this run (`now`) into `out`:
// what must come first so that nothing in it is lost (a copy of a damaged
// file), then the merge. The reason it must not be written over yet, ""
// when `out` may be written.
QString mergeWithDisk(const SavedSettings& now, SavedSettings& out, MergeReport& report, OnDisk& disk)
{
    FileState& st = fileState();
    const QFileInfo info(st.path);
    if (info.isSymLink() && !info.exists()) {
        st.refused = Refusal::BrokenLink;
        return Notices::LinkNotWrittenOver(info.symLinkTarget());
    }
    if (!info.exists() || info.isDir()) {
        // Nothing is left in it to lose.
        out = now;
        return QString();
    }
    if (const Failure failed = FileOps::Read(st.path, disk.bytes); !failed.isEmpty()) {
        st.refused = Refusal::Unreadable;
        return Notices::NotWrittenOver(failed.reason);
    }
    disk.read = true;
    disk.changed = !st.known || disk.bytes != st.bytes;
    countTakenInAsTheFiles(Carried::TakenIn(disk.bytes));

    // Settings a damaged file does not give whole are taken as this run's.
    auto file = std::make_unique<SavedSettings>(now);
    DecodeReport found;
    const bool damaged = Decode(disk.bytes, *file, &found) == DecodeStatus::Damaged;
    if (damaged && !found.settingsInBounds) {
        auto lists = std::move(file);
        file = std::make_unique<SavedSettings>(now);
        file->CustomListNames = lists->CustomListNames;
        file->CustomLists = lists->CustomLists;
    }
    if (damaged && (disk.changed || st.uncopied)) {
        const Notices::Copy copy = keepDamaged();
        if (copy.path.isEmpty()) {
            st.refused = Refusal::NoCopy;
            return Notices::NoCopyOfDamaged(copy.failure);
        }
        // The copy is kept whether or not the write that follows works.
        pendingNotice() = disk.changed ? Notices::Joined(found, copy, st.readableAgain)
                                       : Notices::CopyKeptLater(copy.path);
    }
    // A list of this run's that another copy's save kept beside its own
    // version under a second name is that list: what this run did to it is
    // done to it there.
    const auto since = sinceForMerge(now);
    const auto run = std::make_unique<SavedSettings>(now);
    const auto shown = st.joined ? std::make_unique<SavedSettings>(*st.joined) : nullptr;
    if (!damaged) nameAsTheFile(*since, *run, *file, shown.get());
    if (!MergeWithFile(*since, *run, *file, damaged ? FileIs::Damaged : FileIs::Whole, out, report, shown.get())) {
        st.refused = Refusal::TooManyLists;
        return Notices::TooManyLists();
    }
    // A damaged file was told with its copy.
    if (damaged) disk.changed = false;
    return QString();
}

// What a write that worked put in the file comes into this run: its lists
// and its settings, so that the window shows what the file holds (the
// window's place aside: the window stands where it stands). All of it now
// counts as unchanged. True where a setting of the run took the file's
// value.
bool takeWritten(const SavedSettings& written)
{
    FileState& st = fileState();
    auto now = captured();
    auto shown = std::make_unique<SavedSettings>(written);
    shown->FormHeight = now->FormHeight;
    shown->FormWidth = now->FormWidth;
    shown->FormTop = now->FormTop;
    shown->FormLeft = now->FormLeft;
    const bool settingsChanged = !SameChoices(*now, *shown);
    if (*shown != *now) {
        const bool listsChanged = shown->CustomListNames != now->CustomListNames || shown->CustomLists != now->CustomLists;
        Apply(*shown);
        if (listsChanged) nCustomLists = CountNamedLists(CustomListNames);
    }
    takeAsUnchanged();
    st.readableAgain = false;
    st.owed = false;
    // Each ".new" this run joined goes, but one another copy replaced
    // since: that holds its changes, for a later start to join.
    for (const QString& file : std::as_const(st.newFiles))
        FileOps::RemoveIfHolds(file, st.newFilesRead.value(file));
    st.newFiles.clear();
    st.newFilesRead.clear();
    st.stepCounted.clear();
    st.inTheirPlace.clear();
    st.chainCarrier.clear();
    st.listsSavedElsewhere.clear();
    st.joined.reset();
    st.joinedBeforeOverview.reset();
    st.joinedAfterOverview.reset();
    st.judgedFrom.reset();
    st.judgedTo.reset();
    return settingsChanged;
}

// The settings as they are now, with the window's geometry.
std::unique_ptr<SavedSettings> currentSettings()
{
    if (windowGeometrySource()) {
        const QRect g = windowGeometrySource()();
        FormHeight = g.height();
        FormWidth = g.width();
        FormTop = g.y();
        FormLeft = g.x();
    }
    return captured();
}
// What this run's changes are measured against (see FileState::since),
// but for each setting and box this run changed since the ".new" files it
// joined left it, back to the value that the file held (or, where it read
// none, that such a ".new"'s run read): there, the value the run showed
// before, so that a change back counts as a change, as the learner made it.
std::unique_ptr<SavedSettings> sinceForMerge(const SavedSettings& now)
{
    const FileState& st = fileState();
    auto since = std::make_unique<SavedSettings>(*st.since);
    if (!st.joined) return since;
    TakeChangedSettings(now, *st.joined, *since);
    TakeChangedSettings(now, *st.since, *since);
    // The same for the list chosen: where the run chose the list that the
    // file had chosen (or showed first) while the joined files had it show
    // another, the file's counts as that other, or as any but this one.
    const QString chosen = ChosenListName(now);
    const QString shown = ShownListName(*st.joined);
    if (chosen.isEmpty() || chosen == shown || chosen != ShownListName(*since)) return since;
    int other = -1;
    for (std::size_t k = 0; k < CustomListSlots; ++k) {
        const QString name = since->CustomListNames[k].trimmed();
        if (name == shown && !name.isEmpty()) other = int(k);
        else if (other < 0 && !name.isEmpty() && name != chosen) other = int(k);
    }
    if (other >= 0) since->CustomListNo = other;
    return since;
}
} // namespace

void SetHomeFolder(const QString& folder)
{
    homeOverride() = folder;
}

QString HomeFolder()
{
    return homeOverride().isEmpty() ? QDir::homePath() : homeOverride();
}

QString PreferencesFilePath()
{
    return HomeFolder() + QStringLiteral("/library/preferences/") + FileName;
}

void SetWindowGeometrySource(std::function<QRect()> source)
{
    windowGeometrySource() = std::move(source);
}

void ReadPreferences()
{
    pendingNotice() = Notice();
    settingsTaken() = false;
    FileState& st = fileState();
    st = FileState();
    st.path = PreferencesFilePath();
    const QString& path = st.path;
    const QFileInfo info(path);
    if (info.isDir()) {
        firstRun();
        takeAsUnchanged();
        pendingNotice() = Notices::FolderInPlace(path);
        return;
    }
    // A link that leads nowhere may lead to the learner's file again later
    // (a folder not there yet, a disk not mounted): it is told and left as
    // it is, as a file that cannot be read.
    if (info.isSymLink() && !info.exists()) {
        startUnread(Notices::BrokenLink(info.symLinkTarget()));
        joinNewFiles();
        st.asStarted = captured();
        return;
    }
    if (!info.exists()) {
        firstRun();
        takeAsUnchanged();
        joinNewFiles();
        return;
    }

    QByteArray bytes;
    // A file that is there but cannot be read is not damaged: it stays as
    // it is, and is not written over while it cannot be read.
    if (const Failure failed = FileOps::Read(path, bytes); !failed.isEmpty()) {
        startUnread(failed.reason);
        joinNewFiles();
        st.asStarted = captured();
        return;
    }

    auto saved = std::make_unique<SavedSettings>();
    if (Decode(bytes, *saved) != DecodeStatus::Damaged) {
        EnterOptions = false;
        Apply(*saved);
        nCustomLists = CountNamedLists(CustomListNames);
        knowFile(bytes);
        takeAsUnchanged();
    } else {
        recoverDamaged(bytes);
    }
    joinNewFiles();
}

bool TakeReadNotice(QString& message, QString& explanation)
{
    Notice& notice = pendingNotice();
    if (notice.message.isEmpty())
        return false;
    message = notice.message;
    explanation = notice.explanation;
    notice = Notice();
    return true;
}

void ForcedOverviewDone()
{
    FileState& st = fileState();
    if (!st.readableAgain || !st.asStarted)
        return;
    // A tense group ticked there ticks its tenses; a tense that ".new"
    // files brought back ticked or unticked stays as they left it: the
    // learner chose the group, not that tense.
    const bool noted = st.broughtFrom && st.broughtTo;
    if (st.joined)
        for (std::size_t i = 0; i < Tenses.size(); ++i)
            if (Tenses[i] != st.asStarted->Tenses[i]
                && (st.joined->Tenses[i] != st.since->Tenses[i]
                    || (noted && st.broughtFrom->Tenses[i] != st.broughtTo->Tenses[i])))
                Tenses[i] = st.asStarted->Tenses[i];
    // Each setting the overview set counts as the file's from now on; what
    // ".new" files brought back (where the run started apart from what it
    // counts as the file's) stays this run's change.
    const auto now = currentSettings();
    const auto before = std::make_unique<SavedSettings>(*st.since);
    TakeChangedSettings(*st.asStarted, *now, *st.since);
    TakeChangedSettings(*st.asStarted, *before, *st.since);
    // So too where their runs changed it to what the run counts as the
    // file's (a later run that read the file found it so): the run showed
    // their value, and the learner set another.
    if (noted) takeMarked(*st.broughtFrom, *st.broughtTo, *before, *st.since);
    if (st.joined) {
        // Where they did, the joined files stay as they left it: the
        // overview's value is the learner's change of theirs.
        const auto asked = std::make_unique<SavedSettings>(*now);
        TakeChangedSettings(*before, *st.joined, *asked);
        if (noted) takeMarked(*st.broughtFrom, *st.broughtTo, *st.joined, *asked);
        st.joinedBeforeOverview = std::make_unique<SavedSettings>(*st.joined);
        TakeChangedSettings(*st.asStarted, *asked, *st.joined);
        st.joinedAfterOverview = std::make_unique<SavedSettings>(*st.joined);
    }
    st.asStarted.reset();
}

namespace {
// The ".new" files this start joined, each one that another of them
// carried on (or took the place of) before that other: what the run had
// of the file takes their changes in in the order they were made.
QStringList oldestCarriedFirst(const QStringList& files)
{
    const FileState& st = fileState();
    const auto carries = [&st](const QString& carrier, const QString& file) {
        const Carried::NewFile parts = Carried::Split(st.newFilesRead.value(carrier));
        const QByteArray id = Carried::IdOf(st.newFilesRead.value(file));
        return parts.besideIds.contains(id) || Carried::CarriesOn(parts, id);
    };
    QStringList left = files;
    QStringList ordered;
    while (!left.isEmpty()) {
        qsizetype next = 0;
        for (qsizetype i = 0; i < left.size(); ++i) {
            const bool carriesAnother = std::ranges::any_of(left, [&](const QString& other) {
                return other != left[i] && carries(left[i], other);
            });
            if (!carriesAnother) {
                next = i;
                break;
            }
        }
        ordered << left.takeAt(next);
    }
    return ordered;
}

// A ".new" this start joined that another copy's save took in and removed
// since: the settings file holds its changes now, and saves after that one
// may have changed them again. This run no longer counts them as its own
// (it would set them again over those saves): what it had of the file
// takes them in. But one that another copy's ".new" carried on (that copy
// could not save, and kept it there in its place), and that no save took
// in, is still this run's to save.
void forgetNewFilesSavedElsewhere()
{
    FileState& st = fileState();
    std::unique_ptr<SavedSettings> firstRun;
    bool looked = false;
    QList<Carried::NewFile> standing;
    QList<QByteArray> takenIn;
    for (const QString& file : oldestCarriedFirst(st.newFiles)) {
        // Still there as this start read it (or this run last wrote it); a
        // ".new" under its name since is another's, as if it had gone.
        const QFileInfo there(file);
        if (there.isSymLink()) continue;
        if (QByteArray bytes; there.exists() && (!FileOps::Read(file, bytes).isEmpty() || bytes == st.newFilesRead.value(file)))
            continue;
        if (!looked) {
            looked = true;
            for (const QString& other : FileOps::Numbered(st.path, NewFileSuffix)) {
                QByteArray bytes;
                if (FileOps::Read(other, bytes).isEmpty()) standing << Carried::Split(bytes);
            }
            QByteArray bytes;
            if (!standing.isEmpty() && FileOps::Read(st.path, bytes).isEmpty()) takenIn = Carried::TakenIn(bytes);
        }
        const QByteArray id = Carried::IdOf(st.newFilesRead.value(file));
        const auto carries = [&id](const Carried::NewFile& other) { return Carried::CarriesOn(other, id); };
        if (std::ranges::any_of(standing, carries) && !takenIn.contains(id)) continue;
        if (!firstRun) firstRun = firstRunSettings();
        auto kept = std::make_unique<SavedSettings>();
        auto base = std::make_unique<SavedSettings>();
        if (decodeNewFile(st.newFilesRead.value(file), *firstRun, *kept, *base))
            takeIntoWhatTheRunHad(*base, *kept);
        st.newFiles.removeAll(file);
        st.newFilesRead.remove(file);
        st.stepCounted.remove(file);
    }
}

// A list a ".new" saved elsewhere brought in, which the file holds under
// another name: the copy that saved it kept it beside a list of the file
// of that name ("alfa (2)" beside "alfa"), and the file's "alfa" is
// another list. What the run has of the file, and the run, take the name
// the file gives it, so that what the run did to it since (changed,
// renamed, deleted) is done to that list, not to the file's "alfa".
void nameListsAsTheFileDoes()
{
    FileState& st = fileState();
    if (st.listsSavedElsewhere.isEmpty()) return;
    QByteArray bytes;
    auto file = std::make_unique<SavedSettings>();
    if (!FileOps::Read(st.path, bytes).isEmpty() || Decode(bytes, *file) == DecodeStatus::Damaged) return;
    bool renamed = false;
    for (auto it = st.listsSavedElsewhere.cbegin(); it != st.listsSavedElsewhere.cend(); ++it) {
        const QString& name = it.key();
        const int there = slotOf(file->CustomListNames, name);
        const int inSince = slotOf(st.since->CustomListNames, name);
        if (inSince < 0 || (there >= 0 && file->CustomLists[std::size_t(there)] == it.value())) continue;
        QString other = nameBeside(*file, name, it.value(), *st.since);
        if (std::ranges::any_of(CustomListNames, [&other](const QString& n) { return n.trimmed() == other; }))
            other.clear();
        if (other.isEmpty()) continue;
        st.since->CustomListNames[std::size_t(inSince)] = other;
        if (const int inRun = slotOf(CustomListNames, name); inRun >= 0) {
            CustomListNames[std::size_t(inRun)] = other;
            renamed = true;
        }
    }
    st.listsSavedElsewhere.clear();
    if (renamed) settingsTaken() = true;
}

// WritePreferences, waiting for the folder's lock up to `lockUntil`.
bool writePreferences(Failure* failure, FileOps::Deadline lockUntil)
{
    if (failure) *failure = Failure();
    if (!ProgramOK)
        return true;

    forgetNewFilesSavedElsewhere();
    nameListsAsTheFileDoes();
    FileState& st = fileState();
    st.refused = Refusal::None;
    auto now = currentSettings();
    const QFileInfo info(st.path);
    const bool fileThere = info.isFile() || info.isSymLink();
    // A run that changed nothing leaves the file as it is, whoever wrote it
    // meanwhile; a first run writes its settings all the same (and is told
    // why it cannot where a folder stands in the file's place).
    if (fileThere && !st.owed && st.newFiles.isEmpty() && SameChoices(*st.since, *now))
        return true;

    // Read, merged and replaced as one step: where another copy saved the
    // file between the read and the replace, nothing is replaced, and the
    // file is read and merged again.
    Failure failed;
    for (int attempt = 0;; ++attempt) {
        auto out = std::make_unique<SavedSettings>(*now);
        MergeReport report;
        report.runListNo = now->CustomListNo;
        OnDisk disk;
        failed = mergeWithDisk(*now, *out, report, disk);
        if (!failed.isEmpty()) break;
        // The file says which ".new" files it took in: a ".new" that carried
        // them on brings back its own changes alone.
        QList<QByteArray> takenIn = disk.read ? Carried::TakenIn(disk.bytes) : QList<QByteArray>{};
        for (const QString& file : std::as_const(st.newFiles))
            if (const QByteArray id = Carried::IdOf(st.newFilesRead.value(file)); !takenIn.contains(id)) takenIn << id;
        const QByteArray bytes = Carried::FileBytes(Encode(*out), takenIn);
        // A merge that gives what the file holds already writes nothing.
        if (!disk.read || disk.bytes != bytes) {
            FileOps::Expected expected;
            // (A folder in the file's place fails the write by itself.)
            expected.check = disk.read || !QFileInfo::exists(st.path);
            expected.there = disk.read;
            expected.bytes = disk.bytes;
            bool changed = false;
            // The ".new" files this run joined go as the file that holds
            // their changes takes its place.
            failed = FileOps::Write(st.path, bytes, expected, &changed, st.newFilesRead, lockUntil);
            if (changed && attempt < 20) continue;
        }
        if (failed.isEmpty()) {
            const bool readableAgain = st.readableAgain;
            knowFile(bytes);
            if (takeWritten(*out)) settingsTaken() = true;
            if (disk.changed && (report.ListsJoined() || report.settingsFromFile || readableAgain))
                pendingNotice() = Notices::Merged(report, readableAgain);
        }
        break;
    }
    if (failure) *failure = failed;
    return failed.isEmpty();
}
} // namespace

bool WritePreferences(Failure* failure)
{
    return writePreferences(failure, FileOps::Deadline{});
}

bool TakeSettingsFromFile()
{
    return std::exchange(settingsTaken(), false);
}

Refusal WriteRefusal()
{
    return fileState().refused;
}

bool WriteRefused()
{
    return WriteRefusal() != Refusal::None;
}

namespace {
// Whether the ".new" this start joined is still as this run read or wrote
// it: not replaced by another copy that joined it too, nor removed.
bool joinedNewFileAsRead()
{
    const FileState& st = fileState();
    if (st.newFiles.isEmpty()) return false;
    QByteArray bytes;
    return FileOps::Read(st.newFiles.front(), bytes).isEmpty() && bytes == st.newFilesRead.value(st.newFiles.front());
}
} // namespace

QStringList ListsOfThisRun()
{
    const FileState& st = fileState();
    // A list as the ".new" this start joined holds it is kept there while
    // that stands as read: the next start brings it back.
    const SavedSettings* standing = st.joined && joinedNewFileAsRead() ? st.joined.get() : nullptr;
    const auto holds = [](const SavedSettings& s, std::size_t k) {
        for (std::size_t f = 0; f < CustomListSlots; ++f)
            if (s.CustomListNames[f].trimmed() == CustomListNames[k].trimmed() && s.CustomLists[f] == CustomLists[k])
                return true;
        return false;
    };
    QStringList lists;
    for (std::size_t k = 0; k < CustomListSlots; ++k) {
        if (CustomListNames[k].trimmed().isEmpty()) continue;
        if (!holds(*st.since, k) && !(standing && holds(*standing, k))) lists << CustomListNames[k];
    }
    return lists;
}

QString NewFilePath(bool folderBusy)
{
    // One ".new" at a time: the one this start joined, which this run
    // holds all of, is replaced, unless another copy replaced it since, or
    // another holds the lock it is replaced under.
    if (!folderBusy && joinedNewFileAsRead()) return fileState().newFiles.front();
    return FileOps::FreeName(PreferencesFilePath(), NewFileSuffix);
}

namespace {
// The run of the one ".new" a run that read no file joined, as that ".new"
// left it, with what the overview the start asked for set there as the
// file's: once a save took that ".new" in, the overview's values are no
// change of this run's (as against its base, where they are the file's).
QByteArray withOverviewsValues(const QByteArray& thatOnesRun)
{
    const FileState& st = fileState();
    if (!st.joinedBeforeOverview || !st.joinedAfterOverview) return thatOnesRun;
    auto run = std::make_unique<SavedSettings>();
    if (Decode(thatOnesRun, *run) == DecodeStatus::Damaged) return thatOnesRun;
    const QByteArray before = Encode(*run);
    TakeChangedSettings(*st.joinedBeforeOverview, *st.joinedAfterOverview, *run);
    const QByteArray after = Encode(*run);
    return after == before ? thatOnesRun : after;
}

// What a ".new" of this run is measured against: what the merge of a save
// would be, but a selection its start's join kept whole (see judgedTo).
std::unique_ptr<SavedSettings> newFileBase(const SavedSettings& now)
{
    const FileState& st = fileState();
    auto base = sinceForMerge(now);
    if (!st.judgedFrom || !st.judgedTo) return base;
    EachSelection(*st.judgedFrom, *st.judgedTo, *base, [](const auto& from, const auto& to, auto& boxes) {
        if (boxes == from) boxes = to;
    });
    return base;
}

// What KeepInNewFile writes: this run's settings, then what it had of the
// settings file, so that a later start knows what it changed; where the
// run joined ".new" files, their ids and the run as they left it, so that
// a start that finds them taken in by a save brings back this run's own
// changes alone.
QByteArray newFileBytes()
{
    const FileState& st = fileState();
    const auto now = currentSettings();
    QList<Carried::Step> carried;
    if (!st.newFiles.isEmpty() && st.joined) {
        Carried::Step step;
        for (const QString& file : st.newFiles)
            step.ids << Carried::IdOf(st.newFilesRead.value(file));
        // As a ".new" kept beside the one it joined is measured (see
        // keepInNewFile): a run that read no file and joined one ".new"
        // against that one's own run, after what that one carried on.
        const Carried::NewFile front = Carried::Split(stepsOf(st.newFiles.front()));
        const bool asThatOnesRun
            = !st.known && (st.newFiles.size() == 1 || !st.inTheirPlace.isEmpty()) && RecordSize(front.kept) > 0;
        step.after = asThatOnesRun ? withOverviewsValues(front.kept) : Encode(*st.joined);
        // Of several of one chain, the steps of the one that carried the
        // others on come first in the same way.
        if (!asThatOnesRun && !st.chainCarrier.isEmpty()) {
            carried = Carried::Split(st.newFilesRead.value(st.chainCarrier)).carried;
            for (Carried::Step& earlier : carried)
                earlier.after = withOverviewsValues(earlier.after);
        }
        if (asThatOnesRun) {
            // The overview's values are the file's in each run it carried
            // on too: no change of those runs either, once a save took
            // some of them in.
            carried = front.carried;
            for (Carried::Step& earlier : carried)
                earlier.after = withOverviewsValues(earlier.after);
        }
        carried << step;
    }
    return Carried::NewFileBytes(Encode(*now), Encode(*newFileBase(*now)), carried);
}
} // namespace

bool NewFileHoldsTheRun()
{
    const FileState& st = fileState();
    return !st.newFiles.isEmpty() && st.joined && SameChoices(*st.joined, *currentSettings());
}

namespace {
// Why the new file would not fit, "" where it would: see NewFileFits.
Failure newFileRoom()
{
    const qsizetype size = newFileBytes().size();
    struct rlimit limit { };
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && rlim_t(size) > limit.rlim_cur)
        return Failure::OfError(EFBIG);
    return FileOps::RoomFor(QFileInfo(PreferencesFilePath()).absolutePath(), size);
}

// Why no new file can be made beside the settings file, "" where one can.
Failure newFileFolder()
{
    return FileOps::FolderTakesNewFiles(QFileInfo(PreferencesFilePath()).absolutePath());
}

// The ".new" files this start joined but `path`, with what each held: a
// ".new" that holds their changes goes in their place as it is named.
QHash<QString, QByteArray> othersJoined(const QString& path)
{
    QHash<QString, QByteArray> others = fileState().newFilesRead;
    others.remove(path);
    return others;
}

// KeepInNewFile; `whileBusy`: what a free name does where another holds the
// folder's lock (the ".new" this start joined is replaced only under it);
// `beside`: a free name only, the joined one left as it is; `tried`: the
// path last written, whether or not it worked.
QString keepInNewFile(Failure* failure, FileOps::WhileBusy whileBusy, bool beside = false, QString* tried = nullptr)
{
    FileState& st = fileState();
    // As private as the settings file (through a link, the file it leads
    // to): what its group and others may do, they may do with it, and
    // nothing more; its owner may always read it back, even where the
    // settings file was made unreadable. Where there is no file, as a new
    // file gets it.
    struct stat file { };
    const int mode = ::stat(QFile::encodeName(PreferencesFilePath()).constData(), &file) == 0 && S_ISREG(file.st_mode)
        ? int((file.st_mode & 0077) | 0600)
        : -1;
    // What the run changed is what comes back: its settings, then what it
    // had of the settings file. It takes the place of the ".new" this
    // start joined, whose changes it holds, while that is as this start
    // read it; where another copy that joined it too replaced it (or
    // removed it) since, this run is kept under a free name beside it, and
    // that one stays.
    const bool joined = !st.newFiles.isEmpty();
    const bool replacing = !beside && joinedNewFileAsRead();
    QByteArray bytes = newFileBytes();
    QString path;
    bool changed = false;
    Failure failed;
    if (replacing) {
        path = st.newFiles.front();
        // Checked again under the lock, where the name is given.
        FileOps::Expected asRead;
        asRead.check = true;
        asRead.there = true;
        asRead.bytes = st.newFilesRead.value(path);
        failed = FileOps::WriteNew(path, bytes, mode, FileOps::OverNewFile::Replace, asRead, &changed,
                                   othersJoined(path));
    }
    // Where the lock another holds keeps the joined one from being
    // replaced, a name beside it may still be free to take.
    const bool busy = failed.error == EWOULDBLOCK && whileBusy == FileOps::WhileBusy::NameAnyway;
    // Under a free name beside the ".new" files this start joined, the
    // changes those brought are carried elsewhere while the joined file
    // stands, or the one another copy that joined it too put in its place
    // (which holds them too). This one says so: what it was measured against is the run as
    // they left it, so that it brings back this run's own changes alone
    // and never sets theirs again over a later change; and they stay.
    const bool carriedElsewhere
        = joined && st.joined && (!replacing || changed || busy) && QFileInfo::exists(st.newFiles.front());
    if (carriedElsewhere) {
        // A run that read no file and joined one ".new" holds all that one
        // held: it is measured against that one's own run, which tells the
        // next start that the two come back as one.
        const QByteArray front = st.newFilesRead.value(st.newFiles.front());
        const qsizetype size = RecordSize(front);
        const bool asThatOnesRun = !st.known && st.newFiles.size() == 1 && size > 0 && joinedNewFileAsRead();
        // Beside them, it says so: a start that finds them as this start
        // read them takes it in their place (see Carried::NewFile).
        QList<QByteArray> ids;
        for (const QString& file : std::as_const(st.newFiles))
            ids << Carried::IdOf(st.newFilesRead.value(file));
        const auto now = currentSettings();
        bytes = Carried::BesideBytes(Encode(*now), asThatOnesRun ? withOverviewsValues(front.left(size)) : Encode(*st.joined), ids,
                                     Encode(*newFileBase(*now)));
    }
    if (!replacing || changed || busy) {
        // A free name another copy took meanwhile is no failure: the next.
        for (int tries = 0; tries < 5; ++tries) {
            path = FileOps::FreeName(PreferencesFilePath(), NewFileSuffix);
            failed = FileOps::WriteNew(path, bytes, mode, FileOps::OverNewFile::Never, {}, nullptr,
                                       carriedElsewhere ? QHash<QString, QByteArray>{} : othersJoined(path), whileBusy);
            if (failed.error != EEXIST) break;
        }
    }
    if (failed.isEmpty() && carriedElsewhere) {
        // This one first: a later ".new" of this run replaces it, holding
        // all of the run again, and the others go with it.
        st.newFiles.prepend(path);
        st.newFilesRead.insert(path, bytes);
        st.stepCounted.insert(path, -1);
        st.inTheirPlace.clear();
        st.chainCarrier.clear();
        st.joined = currentSettings();
    } else if (failed.isEmpty() && joined) {
        // The others this start joined are held in it too.
        for (const QString& other : std::as_const(st.newFiles))
            if (other != path) FileOps::RemoveIfHolds(other, st.newFilesRead.value(other));
        // What it carried on from the one it joined, as far as this run
        // counts it as the file's.
        const QString carrier = st.chainCarrier.isEmpty() ? st.newFiles.front() : st.chainCarrier;
        const qsizetype counted = Carried::Split(bytes).carried.size() > 1 ? st.stepCounted.value(carrier, -1) : -1;
        st.newFiles = QStringList{path};
        st.newFilesRead = {{path, bytes}};
        st.stepCounted = {{path, counted}};
        st.inTheirPlace.clear();
        st.chainCarrier.clear();
        st.joined = currentSettings();
    }
    if (failure) *failure = failed;
    if (tried) *tried = path;
    return failed.isEmpty() ? path : QString();
}
} // namespace

bool NewFileFits()
{
    return newFileRoom().isEmpty();
}

QString KeepInNewFile(Failure* failure, bool folderBusy)
{
    if (folderBusy) return keepInNewFile(failure, FileOps::WhileBusy::NameAnyway, true);
    return keepInNewFile(failure, FileOps::WhileBusy::Fail);
}

bool NewFileCanBeWritten()
{
    return newFileFolder().isEmpty();
}

void WriteWithoutQuestion()
{
    if (!ProgramOK)
        return;
    // Another copy names its file under the folder's lock for a moment
    // only: the window is going away and no later save comes, so the save
    // waits for it here, up to SessionEndLockWaitMs from now (where the
    // system has unnamed files, the file is written once, before the wait).
    Failure failure;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(SessionEndLockWaitMs);
    if (writePreferences(&failure, until) || NewFileHoldsTheRun())
        return;
    // Kept where the next start brings it back: a ".new", named even where
    // another holds the lock still (a free name replaces no file).
    QString newFile; // the one tried, "" where none could be made
    Failure newFailure = newFileRoom();
    if (newFailure.isEmpty()) newFailure = newFileFolder();
    if (newFailure.isEmpty() && !keepInNewFile(&newFailure, FileOps::WhileBusy::NameAnyway, false, &newFile).isEmpty())
        return;
    // Nothing keeps it: said where it can still be seen, on the program's
    // error output.
    const QString told = Notices::LostAtEnd(PreferencesFilePath(), failure, newFile, newFailure, ListsOfThisRun());
    std::fputs(told.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
}

} // namespace Preferences
