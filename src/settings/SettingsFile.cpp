// Reading and writing the settings file under the home folder, and the one
// ".new" beside it that keeps a run whose settings could not be saved. The
// byte layout lives in SettingsCodec, the disk operations in FileOps, the
// one rule of a save in SettingsMerge, the learner's messages in
// SettingsNotices.
//
// No lock is taken here: the one-copy lock (ui/shell/OneCopy), held for the
// whole run, keeps any other copy of the program from writing the file.
#include "settings/FileOps.h"
#include "settings/Preferences.h"
#include "settings/SettingsCodec.h"
#include "settings/SettingsMerge.h"
#include "settings/SettingsNotices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <utility>
#include <sys/resource.h>
#include <sys/stat.h>

namespace Preferences {

using Notices::Notice;

namespace {
const QString FileName = QStringLiteral("com.spanish.quorel.preferences");
const QString DamagedSuffix = QStringLiteral(".damaged");

// What this run knows of the settings file. It belongs to one path: under
// another home folder a run starts afresh.
struct FileState {
    QString path;
    // What the file held when this run last read or wrote it, if known.
    bool known = false;
    QByteArray bytes;
    // This run's settings when it last read or wrote the file (its base):
    // what the run changed since is what a save applies over the file.
    // Where the file could not be read: the first-run values and no lists,
    // or the base of the ".new" the run started from.
    std::unique_ptr<SavedSettings> since = std::make_unique<SavedSettings>();
    // The file could not be read at start, and why.
    bool unreadable = false;
    QString unreadReason;
    // Such a run's first-run settings as it started: what the overview the
    // start asked for sets counts as the file's (ForcedOverviewDone).
    std::unique_ptr<SavedSettings> asStarted;
    // The file is damaged and no copy of it is kept yet: it is not written
    // over until one is.
    bool uncopied = false;
    // What was read at start is still to be written: a damaged file's kept
    // part that could not be written at once.
    bool owed = false;
    // The ".new" this start took in, removed once the file holds what it
    // brought, and the run as it stood then: while the run is still so,
    // that ".new" holds all of the run that is not saved.
    QString newFile;
    std::unique_ptr<SavedSettings> heldByNewFile;
    // The list the run showed chosen as that ".new" left it, where that is
    // not the one the file shows chosen: a choice of another is a change.
    QString shownChosen;
    // What the run showed as that ".new" left it (and the overview the
    // start asked for): a setting it changed that this run changes again
    // is this run's change, even back to the value `since` holds.
    std::unique_ptr<SavedSettings> shownAtStart;
    // A ".new" that could not be taken in (unreadable, damaged, too many
    // lists): it is kept, and no other is written over it.
    bool newFileLeft = false;
    // Why the last write that failed was refused.
    Refusal refused = Refusal::None;
};

FileState& fileState()
{
    static FileState state;
    if (state.path != PreferencesFilePath()) {
        state = FileState();
        state.path = PreferencesFilePath();
    }
    return state;
}

Notice& pendingNotice()
{
    static Notice notice;
    return notice;
}

// Tells `one` with what is to be told already, after it.
void tell(const Notice& one)
{
    Notice& notice = pendingNotice();
    if (notice.message.isEmpty()) notice = one;
    else notice.explanation += QChar(13) + QString(QChar(13)) + one.explanation;
}

// What a write in place whose folder could not be synced after it tells,
// after what it tells besides.
void tellUnsynced(const Failure& unsynced)
{
    if (!unsynced.isEmpty()) tell(Notices::NotConfirmed(fileState().path, unsynced));
}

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

// A write took settings of the file into this run: the window is to show
// them.
bool& settingsTaken()
{
    static bool taken = false;
    return taken;
}

std::unique_ptr<SavedSettings> captured()
{
    auto saved = std::make_unique<SavedSettings>();
    Capture(*saved);
    return saved;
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

// Takes the run's settings as unchanged since the file was read or written.
void takeAsUnchanged()
{
    fileState().since = captured();
}

void knowFile(const QByteArray& bytes)
{
    FileState& st = fileState();
    st.known = true;
    st.bytes = bytes;
}

void firstRun()
{
    EnterOptions = true;
    Init();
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

// The first-run values, the run's own settings left as they are.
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

// The settings record at the start of `bytes`: what a save of an earlier
// version wrote after it (the ids of ".new" files it took in) is passed
// over.
QByteArray firstRecord(const QByteArray& bytes)
{
    const qsizetype size = RecordSize(bytes);
    return size > 0 ? bytes.left(size) : bytes;
}

bool anyTenseGroup(const SavedSettings& s)
{
    return std::ranges::any_of(s.TenseGroups, [](bool on) { return on; });
}

int freeSlot(const SavedSettings& s)
{
    for (std::size_t k = 0; k < CustomListSlots; ++k)
        if (s.CustomListNames[k].trimmed().isEmpty()) return int(k);
    return -1;
}

// Whether `s` holds a list of that name with those verbs.
bool holdsList(const SavedSettings& s, const QString& name, const std::array<bool, CustomListWidth>& verbs)
{
    for (std::size_t k = 0; k < CustomListSlots; ++k)
        if (s.CustomListNames[k].trimmed() == name && s.CustomLists[k] == verbs) return true;
    return false;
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

// A file that is not whole: every setting and list read whole is kept over
// the first-run values, the file is copied aside, what was kept is written
// over it at once (so that it is kept even when the program closes before
// its settings are saved), and the learner is told once. Settings with a
// value out of bounds in a damaged file are not the learner's: none of them
// is kept. Without the settings the overview asks for them again.
void recoverDamaged(const QByteArray& bytes, bool tooLarge)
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
    Failure unsynced;
    if (!copy.path.isEmpty()) {
        const QByteArray kept = Encode(*saved);
        writeFailure = FileOps::Write(fileState().path, kept, {}, &unsynced).reason;
        if (writeFailure.isEmpty()) knowFile(kept);
    }
    fileState().owed = copy.path.isEmpty() || !writeFailure.isEmpty();
    pendingNotice() = Damaged(found, copy, writeFailure, tooLarge);
    tellUnsynced(unsynced);
}

// A run that could not read the file at start: the first-run values, and
// no lists but those it makes, to join the file's once it can be read. No
// list is chosen: a list made later is chosen only where the learner
// chooses it.
void startUnread(const QString& reason)
{
    firstRun();
    CustomListNames.fill(QString());
    for (auto& list : CustomLists)
        list.fill(false);
    nCustomLists = 0;
    CustomListNo = -1;
    FileState& st = fileState();
    st.unreadable = true;
    st.unreadReason = reason;
    takeAsUnchanged();
    st.asStarted = captured();
    pendingNotice() = Notices::Unreadable(st.path, reason);
}

// A ".new" file: the run's settings as it closed (`kept`), then what that
// run counted as the settings file's (`base`): what it changed is where the
// two differ. A ".new" of one record (an earlier version's) has the
// first-run values as its base; what follows the two records (what earlier
// versions carried on) is passed over. False where it is damaged.
bool decodeNewFile(const QByteArray& bytes, SavedSettings& kept, SavedSettings& base)
{
    const qsizetype size = RecordSize(bytes);
    if (size <= 0 || Decode(bytes.left(size), kept) == DecodeStatus::Damaged) return false;
    base = *firstRunSettings();
    const QByteArray rest = bytes.mid(size);
    const qsizetype baseSize = RecordSize(rest);
    return baseSize <= 0 || Decode(rest.left(baseSize), base) != DecodeStatus::Damaged;
}

// The lists of `after` that `before` does not hold as they are, by name.
QStringList listsBroughtIn(const SavedSettings& before, const SavedSettings& after)
{
    QStringList names;
    for (std::size_t k = 0; k < CustomListSlots; ++k) {
        const QString name = after.CustomListNames[k].trimmed();
        if (!name.isEmpty() && !holdsList(before, name, after.CustomLists[k])) names << name;
    }
    return names;
}

// A ".new" merged in at start: a list changed on both sides keeps its name
// as the file has it, the ".new"'s comes in beside it; a list chosen that
// gave way is told under the name it now has.
void keepFilesNames(MergeReport& report, SavedSettings& out)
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
    for (Conflict& c : report.conflicts)
        if (c.setting == Setting::ChosenList) c.kept = ChosenListName(out);
}

// The ".new" a close or a session's end kept where the file could not be
// saved, taken in at start. Where the file was read, it is merged over it
// by the rule of every save: what its run changed comes back as this run's
// change, saved at the next save, which removes it. Where no file was read
// (it cannot be read, or is not there), the run starts from it: its run's
// settings, and its base as what the file holds.
void takeNewFile()
{
    FileState& st = fileState();
    const QString path = st.path + FileOps::NewFileSuffix;
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) return;
    QByteArray bytes;
    auto kept = std::make_unique<SavedSettings>();
    auto base = std::make_unique<SavedSettings>();
    auto run = captured();
    auto out = std::make_unique<SavedSettings>();
    MergeReport report;
    // Where no file was read, the run starts from it.
    const bool startFrom = !st.known;
    Notice& notice = pendingNotice();
    const auto left = [&](Notices::NewFileUnused why, const QString& reason = {}) {
        st.newFileLeft = true;
        tell(Notices::NewFileLeft(path, why, reason));
    };
    bool tooLarge = false;
    if (const Failure failed = FileOps::Read(path, bytes, &tooLarge); !failed.isEmpty())
        return left(Notices::NewFileUnused::Unreadable, failed.reason);
    if (tooLarge || !decodeNewFile(bytes, *kept, *base)) return left(Notices::NewFileUnused::Damaged);
    if (startFrom)
        *out = *kept;
    else if (!MergeWithFile(*base, *kept, *run, FileIs::Whole, *out, report))
        return left(Notices::NewFileUnused::TooManyLists);
    keepFilesNames(report, *out);
    if (SameChoices(*run, *out) && st.known && !st.owed) {
        // It brings nothing the file does not hold already.
        FileOps::Remove(path);
        return;
    }
    Apply(*out);
    nCustomLists = CountNamedLists(CustomListNames);
    st.newFile = path;
    st.heldByNewFile = captured();
    auto settingsOnly = std::make_unique<SavedSettings>(*out);
    settingsOnly->CustomListNames = run->CustomListNames;
    settingsOnly->CustomLists = run->CustomLists;
    settingsOnly->CustomListNo = run->CustomListNo;
    const bool settingsBack = !SameChoices(*run, *settingsOnly);
    if (startFrom) {
        // No first run: the run starts from what the ".new" holds, and the
        // overview asks for nothing while there is a tense group.
        EnterOptions = !anyTenseGroup(*out);
        st.asStarted.reset();
        *st.since = *base;
        if (st.unreadable) {
            st.asStarted = captured();
            notice = Notices::UnreadableFromNewFiles(st.path, st.unreadReason, EnterOptions);
        }
    }
    if (ShownListName(*out) != ShownListName(*st.since)) st.shownChosen = ShownListName(*out);
    st.shownAtStart = captured();
    // What gave way is told only against a file that was read: first-run
    // values are no value of the learner's.
    tell(Notices::NewFileJoined(path, listsBroughtIn(*run, *out), settingsBack,
                                st.known ? report.conflicts : QList<Conflict>{}));
}

// What this run's changes are measured against: `since`, but for each
// setting and box a ".new" this start took in changed and this run changed
// again: there, the value the run showed, so that a change back counts.
std::unique_ptr<SavedSettings> sinceFor(const SavedSettings& now)
{
    const FileState& st = fileState();
    auto since = std::make_unique<SavedSettings>(*st.since);
    if (st.shownAtStart) TakeChangedTwice(*st.since, *st.shownAtStart, now, *since);
    return since;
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
    bool tooLarge = false;
    if (const Failure failed = FileOps::Read(st.path, disk.bytes, &tooLarge); !failed.isEmpty()) {
        st.refused = Refusal::Unreadable;
        return Notices::NotWrittenOver(failed.reason);
    }
    disk.read = true;
    disk.changed = !st.known || disk.bytes != st.bytes;

    // Settings a damaged file does not give whole are taken as this run's.
    auto file = std::make_unique<SavedSettings>(now);
    DecodeReport found;
    const bool damaged = Decode(firstRecord(disk.bytes), *file, &found) == DecodeStatus::Damaged || tooLarge;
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
        pendingNotice() = disk.changed ? Notices::Joined(found, copy, st.unreadable, tooLarge) : Notices::CopyKeptLater(copy.path);
    }
    if (!MergeWithFile(*sinceFor(now), now, *file, damaged ? FileIs::Damaged : FileIs::Whole, out, report,
                       st.shownChosen)) {
        st.refused = Refusal::TooManyLists;
        return Notices::TooManyLists();
    }
    // A damaged file was told with its copy.
    if (damaged) disk.changed = false;
    return QString();
}

// What a write that worked put in the file comes into this run: its lists
// and its settings, so that the window shows what the file holds (the
// window's place aside: the window stands where it stands), but the list
// in `fileOnly` (a slot, or -1), which the file alone holds. The ".new"
// this start took in goes. True where a setting of the run took the file's
// value.
bool takeWritten(const SavedSettings& written, int fileOnly)
{
    FileState& st = fileState();
    auto now = captured();
    auto shown = std::make_unique<SavedSettings>(written);
    shown->FormHeight = now->FormHeight;
    shown->FormWidth = now->FormWidth;
    shown->FormTop = now->FormTop;
    shown->FormLeft = now->FormLeft;
    if (fileOnly >= 0) {
        now->CustomListNames[std::size_t(fileOnly)] = written.CustomListNames[std::size_t(fileOnly)];
        now->CustomLists[std::size_t(fileOnly)] = written.CustomLists[std::size_t(fileOnly)];
    }
    const bool settingsChanged = !SameChoices(*now, *shown);
    const bool listsChanged = shown->CustomListNames != now->CustomListNames || shown->CustomLists != now->CustomLists;
    // (A write recomputes nothing where it takes nothing in.)
    if (*shown != *now) Apply(*shown);
    takeAsUnchanged();
    if (fileOnly >= 0) {
        st.since->CustomListNames[std::size_t(fileOnly)] = written.CustomListNames[std::size_t(fileOnly)];
        st.since->CustomLists[std::size_t(fileOnly)] = written.CustomLists[std::size_t(fileOnly)];
        // The run goes on without it: its next save writes the file so.
        CustomListNames[std::size_t(fileOnly)].clear();
        CustomLists[std::size_t(fileOnly)].fill(false);
        if (CustomListNo == fileOnly) CustomListNo = -1;
    }
    if (listsChanged || fileOnly >= 0) nCustomLists = CountNamedLists(CustomListNames);
    st.unreadable = false;
    st.owed = false;
    st.asStarted.reset();
    if (!st.newFile.isEmpty()) FileOps::Remove(st.newFile);
    st.newFile.clear();
    st.heldByNewFile.reset();
    st.shownChosen.clear();
    st.shownAtStart.reset();
    return settingsChanged;
}

// Writes `now` (the run's settings, and a list `fileOnly` for the file
// alone): see WritePreferences.
bool writeSettings(const SavedSettings& now, Failure* failure, int fileOnly = -1)
{
    if (failure) *failure = Failure();
    FileState& st = fileState();
    st.refused = Refusal::None;
    const QFileInfo info(st.path);
    const bool fileThere = info.isFile() || info.isSymLink();
    // A run that changed nothing leaves the file as it is, whoever wrote it
    // meanwhile; a first run writes its settings all the same (and is told
    // why it cannot where a folder stands in the file's place).
    if (fileThere && !st.owed && st.newFile.isEmpty() && SameChoices(*st.since, now)) return true;

    auto out = std::make_unique<SavedSettings>(now);
    MergeReport report;
    OnDisk disk;
    Failure failed = mergeWithDisk(now, *out, report, disk);
    const QByteArray bytes = Encode(*out);
    // A merge that gives what the file holds already writes nothing.
    Failure unsynced;
    if (failed.isEmpty() && (!disk.read || disk.bytes != bytes))
        failed = FileOps::Write(st.path, bytes, st.newFile, &unsynced);
    if (failed.isEmpty()) {
        const bool readableAgain = st.unreadable;
        knowFile(bytes);
        if (takeWritten(*out, fileOnly)) settingsTaken() = true;
        if (disk.changed && (report.ListsJoined() || report.settingsFromFile || readableAgain))
            pendingNotice() = Notices::Merged(report, readableAgain);
        tellUnsynced(unsynced);
    }
    if (failure) *failure = failed;
    return failed.isEmpty();
}

// Whether the ".new" this start took in (or this run kept) holds all of
// `now` that is not saved.
bool newFileHolds(const SavedSettings& now)
{
    const FileState& st = fileState();
    return !st.newFile.isEmpty() && st.heldByNewFile && SameChoices(*st.heldByNewFile, now)
        && QFileInfo::exists(st.newFile);
}

// The lists of `now` kept nowhere yet: unlike those the file held when last
// read or written, and those of the ".new" that holds the run.
QStringList listsOf(const SavedSettings& now)
{
    const FileState& st = fileState();
    const bool standing = !st.newFile.isEmpty() && st.heldByNewFile && QFileInfo::exists(st.newFile);
    QStringList lists;
    for (std::size_t k = 0; k < CustomListSlots; ++k) {
        const QString name = now.CustomListNames[k].trimmed();
        if (name.isEmpty() || holdsList(*st.since, name, now.CustomLists[k])) continue;
        if (standing && holdsList(*st.heldByNewFile, name, now.CustomLists[k])) continue;
        lists << now.CustomListNames[k];
    }
    return lists;
}

// What the ".new" holds: `now`, then what the run counts as the file's.
QByteArray newFileBytes(const SavedSettings& now)
{
    return Encode(now) + Encode(*sinceFor(now));
}

// Why no ".new" can keep `now`, "" where one can: see WhyNoNewFile.
Failure noNewFile(const SavedSettings& now)
{
    const qsizetype size = newFileBytes(now).size();
    const QString folder = QFileInfo(PreferencesFilePath()).absolutePath();
    struct rlimit limit { };
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && rlim_t(size) > limit.rlim_cur)
        return Failure::OfError(EFBIG);
    if (Failure failed = FileOps::RoomFor(folder, size); !failed.isEmpty())
        return failed;
    if (fileState().newFileLeft && QFileInfo::exists(NewFilePath()))
        return Failure(QStringLiteral("A new file kept earlier that could not be added is in its place"), EEXIST);
    return FileOps::FolderTakesNewFiles(folder);
}

// Keeps `now` in the ".new", in place of the one there: "" or why not.
Failure keepInNewFile(const SavedSettings& now)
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
    const Failure failed = FileOps::WriteNew(NewFilePath(), newFileBytes(now), mode);
    if (failed.isEmpty()) {
        st.newFile = NewFilePath();
        st.heldByNewFile = std::make_unique<SavedSettings>(now);
    }
    return failed;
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
    // What a save of this program stopped by a crash or a kill left: no
    // other copy saves while this one holds the one-copy lock.
    FileOps::RemoveLeftFromStoppedSaves(path);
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
    QByteArray bytes;
    bool tooLarge = false;
    if (info.isSymLink() && !info.exists()) {
        startUnread(Notices::BrokenLink(info.symLinkTarget()));
    } else if (!info.exists()) {
        firstRun();
        takeAsUnchanged();
    } else if (const Failure failed = FileOps::Read(path, bytes, &tooLarge); !failed.isEmpty()) {
        // A file that is there but cannot be read is not damaged: it stays
        // as it is, and is not written over while it cannot be read; nor is
        // what is no file (a named pipe, a device).
        startUnread(failed.reason);
    } else if (auto saved = std::make_unique<SavedSettings>();
               !tooLarge && Decode(firstRecord(bytes), *saved) != DecodeStatus::Damaged) {
        EnterOptions = false;
        Apply(*saved);
        nCustomLists = CountNamedLists(CustomListNames);
        knowFile(bytes);
        takeAsUnchanged();
    } else {
        recoverDamaged(bytes, tooLarge);
    }
    takeNewFile();
}

bool TakeReadNotice(QString& message, QString& explanation)
{
    Notice& notice = pendingNotice();
    if (notice.message.isEmpty()) return false;
    message = notice.message;
    explanation = notice.explanation;
    notice = Notice();
    return true;
}

void ForcedOverviewDone()
{
    FileState& st = fileState();
    if (!st.unreadable || !st.asStarted) return;
    // Where the run started from a ".new": a tense a group's tick ticked or
    // unticked over one that ".new" changed stays as it left it (the
    // learner chose the group, not that tense).
    for (std::size_t i = 0; i < Tenses.size(); ++i)
        if (Tenses[i] != st.asStarted->Tenses[i] && st.asStarted->Tenses[i] != st.since->Tenses[i])
            Tenses[i] = st.asStarted->Tenses[i];
    // Each setting the overview set counts as the file's from now on, but
    // one that ".new" changed: the overview showed its value, and what the
    // learner set over it there is the learner's change of that value.
    const auto before = std::make_unique<SavedSettings>(*st.since);
    const auto now = currentSettings();
    TakeChangedSettings(*st.asStarted, *now, *st.since);
    TakeChangedSettings(*st.asStarted, *before, *st.since);
    TakeChangedTwice(*before, *st.asStarted, *now, *st.since);
    st.asStarted.reset();
    if (st.shownAtStart) st.shownAtStart = currentSettings();
}

bool WritePreferences(Failure* failure)
{
    if (failure) *failure = Failure();
    if (!ProgramOK) return true;
    return writeSettings(*currentSettings(), failure);
}

bool TakeSettingsFromFile()
{
    return std::exchange(settingsTaken(), false);
}

Refusal WriteRefusal()
{
    return fileState().refused;
}

QStringList ListsOfThisRun()
{
    return listsOf(*captured());
}

QString NewFilePath()
{
    return PreferencesFilePath() + FileOps::NewFileSuffix;
}

bool NewFileHoldsTheRun()
{
    return newFileHolds(*currentSettings());
}

Failure WhyNoNewFile()
{
    return noNewFile(*currentSettings());
}

QString KeepInNewFile(Failure* failure)
{
    const Failure failed = keepInNewFile(*currentSettings());
    if (failure) *failure = failed;
    return failed.isEmpty() ? NewFilePath() : QString();
}

bool WriteWithoutQuestion(const ListForTheFile* fileOnly)
{
    if (!ProgramOK) return true;
    auto now = currentSettings();
    const int slot = fileOnly ? freeSlot(*now) : -1;
    if (slot >= 0) {
        now->CustomListNames[std::size_t(slot)] = fileOnly->name;
        now->CustomLists[std::size_t(slot)] = fileOnly->verbs;
    }
    Failure failure;
    if (writeSettings(*now, &failure, slot) || newFileHolds(*now)) return !fileOnly || slot >= 0;
    // Kept where the next start brings it back: the ".new".
    const bool lostList = fileOnly && slot < 0;
    Failure newFailure = noNewFile(*now);
    const bool tried = newFailure.isEmpty();
    if (tried) newFailure = keepInNewFile(*now);
    if (newFailure.isEmpty()) return !lostList;
    // Nothing keeps it: said where it can still be seen, on the program's
    // error output.
    const QString told
        = Notices::LostAtEnd(PreferencesFilePath(), failure, tried ? NewFilePath() : QString(), newFailure, listsOf(*now));
    std::fputs(told.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    return !lostList;
}

} // namespace Preferences
