// Reading and writing the settings file under the home folder; the byte
// layout itself lives in SettingsCodec, the disk operations in FileOps, the
// learner's messages about the file in SettingsNotices.
#include "settings/FileOps.h"
#include "settings/ListMerge.h"
#include "settings/Preferences.h"
#include "settings/SettingsCodec.h"
#include "settings/SettingsNotices.h"

#include <QDir>
#include <QFileInfo>
#include <memory>

namespace Preferences {

namespace {
const QString FileName = QStringLiteral("com.spanish.quorel.preferences");
const QString DamagedSuffix = QStringLiteral(".damaged");
const QString NewFileSuffix = QStringLiteral(".new");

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

using Notices::Notice;

Notice& pendingNotice()
{
    static Notice notice;
    return notice;
}

// What this run knows of the settings file, from reading or writing it.
// It belongs to one path: under another home folder a run starts afresh.
struct FileState {
    QString path;
    // What the file held when this run last read or wrote it, if known.
    bool known = false;
    QByteArray bytes;
    // The lists the file held then (none when it could not be read).
    std::unique_ptr<SavedSettings> lists = std::make_unique<SavedSettings>();
    // The file could not be read at start: its lists have not joined this
    // run's yet, and it is not written over until they have.
    bool unjoined = false;
    // The file is damaged and no copy of it is kept yet: it is not written
    // over until one is.
    bool uncopied = false;
    // The last write that failed was refused so that nothing in the file
    // is lost.
    bool refused = false;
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

// Takes `bytes` as what the file holds now, and `saved`'s lists as its lists.
void knowFile(const QByteArray& bytes, const SavedSettings& saved)
{
    FileState& st = fileState();
    st.known = true;
    st.bytes = bytes;
    st.lists->CustomListNames = saved.CustomListNames;
    st.lists->CustomLists = saved.CustomLists;
}

// Writes the settings file (`bytes`, the encoded `saved`) and, when that
// worked, takes it as known.
QString writeKnown(const SavedSettings& saved, const QByteArray& bytes)
{
    const QString failed = FileOps::Write(fileState().path, bytes);
    if (failed.isEmpty()) knowFile(bytes, saved);
    return failed;
}

// Copies a damaged file aside so that nothing in it is lost; the original
// stays in its place until it is written over. Until a copy is made it is
// not written over.
Notices::Copy keepDamaged()
{
    FileState& st = fileState();
    Notices::Copy copy;
    copy.failure = FileOps::CopyAside(st.path, DamagedSuffix, copy.path);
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
    // The lists kept are the file's as far as this run is concerned: the
    // rest are in the copy.
    knowFile(bytes, *saved);
    const Notices::Copy copy = keepDamaged();
    const QString writeFailure = copy.path.isEmpty() ? QString() : writeKnown(*saved, Encode(*saved));
    pendingNotice() = Notices::Damaged(found, copy, writeFailure);
}

// A file that could not be read at start, read again before it is written:
// its lists join the run's (`saved`, and the globals), a damaged one being
// copied aside first. The reason the file must not be written over yet, ""
// when it may be.
QString joinFileLists(SavedSettings& saved)
{
    FileState& st = fileState();
    const QFileInfo info(st.path);
    if ((!info.exists() && !info.isSymLink()) || info.isDir()) {
        // Nothing is left in it to lose.
        st.unjoined = false;
        return QString();
    }
    QByteArray bytes;
    if (QString failed = FileOps::Read(st.path, bytes); !failed.isEmpty())
        return Notices::NotWrittenOver(failed);

    auto file = std::make_unique<SavedSettings>();
    DecodeReport found;
    const bool damaged = Decode(bytes, *file, &found) == DecodeStatus::Damaged;
    auto joined = std::make_unique<SavedSettings>(saved);
    if (!AddFileLists(*file, *joined))
        return Notices::TooManyLists();
    if (damaged) {
        const Notices::Copy copy = keepDamaged();
        if (copy.path.isEmpty())
            return Notices::NoCopyOfDamaged(copy.failure);
        pendingNotice() = Notices::Joined(found, copy);
    }
    st.unjoined = false;
    saved = std::move(*joined);
    CustomListNames = saved.CustomListNames;
    CustomLists = saved.CustomLists;
    nCustomLists = CountNamedLists(CustomListNames);
    return QString();
}

// What must come before the file is written over so that nothing in it is
// lost: its lists joined with the run's, a copy of a damaged file. The
// reason it must not be written over yet, "" when it may be.
QString beforeWriting(SavedSettings& saved)
{
    FileState& st = fileState();
    if (st.unjoined) {
        if (QString refused = joinFileLists(saved); !refused.isEmpty())
            return refused;
    }
    if (st.uncopied) {
        const Notices::Copy copy = keepDamaged();
        if (copy.path.isEmpty())
            return Notices::NoCopyOfDamaged(copy.failure);
        pendingNotice() = Notices::CopyKeptLater(copy.path);
    }
    return QString();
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
    auto saved = std::make_unique<SavedSettings>();
    Capture(*saved);
    return saved;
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
    FileState& st = fileState();
    st = FileState();
    st.path = PreferencesFilePath();
    const QString& path = st.path;
    const QFileInfo info(path);
    if (info.isDir()) {
        firstRun();
        pendingNotice() = Notices::FolderInPlace(path);
        return;
    }
    if (!info.exists()) {
        firstRun();
        return;
    }

    QByteArray bytes;
    // A file that is there but cannot be read is not damaged: it stays as
    // it is, and is not written over while it cannot be read.
    if (const QString failed = FileOps::Read(path, bytes); !failed.isEmpty()) {
        firstRun();
        // Every list in the run is the run's own, to join the file's later.
        CustomListNames.fill(QString());
        for (auto& list : CustomLists)
            list.fill(false);
        nCustomLists = 0;
        st.unjoined = true;
        pendingNotice() = Notices::Unreadable(path, failed);
        return;
    }

    auto saved = std::make_unique<SavedSettings>();
    if (Decode(bytes, *saved) != DecodeStatus::Damaged) {
        EnterOptions = false;
        Apply(*saved);
        nCustomLists = CountNamedLists(CustomListNames);
        knowFile(bytes, *saved);
        return;
    }
    recoverDamaged(bytes);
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

bool WritePreferences(QString* reason)
{
    if (reason) reason->clear();
    if (!ProgramOK)
        return true;

    FileState& st = fileState();
    auto saved = currentSettings();
    QString failed = beforeWriting(*saved);
    st.refused = !failed.isEmpty();
    if (failed.isEmpty()) {
        const QByteArray bytes = Encode(*saved);
        if (!st.known || st.bytes != bytes) failed = writeKnown(*saved, bytes);
    }
    if (reason) *reason = failed;
    return failed.isEmpty();
}

bool WriteRefused()
{
    return fileState().refused;
}

QStringList ListsOfThisRun()
{
    const FileState& st = fileState();
    QStringList lists;
    for (std::size_t k = 0; k < CustomListSlots; ++k) {
        if (CustomListNames[k].trimmed().isEmpty()) continue;
        bool inFile = false;
        for (std::size_t f = 0; f < CustomListSlots && !inFile; ++f)
            inFile = st.lists->CustomListNames[f] == CustomListNames[k] && st.lists->CustomLists[f] == CustomLists[k];
        if (!inFile) lists << CustomListNames[k];
    }
    return lists;
}

QString NewFilePath()
{
    return FileOps::FreeName(PreferencesFilePath(), NewFileSuffix);
}

QString KeepInNewFile(QString* reason)
{
    const QString path = NewFilePath();
    const QString failed = FileOps::Write(path, Encode(*currentSettings()));
    if (reason) *reason = failed;
    return failed.isEmpty() ? path : QString();
}

void WriteWithoutQuestion()
{
    if (!WritePreferences() && WriteRefused())
        KeepInNewFile();
}

} // namespace Preferences
