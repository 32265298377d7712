// Reading and writing the settings file under the home folder; the byte
// layout itself lives in SettingsCodec, the learner's messages about the
// file in SettingsNotices.
#include "settings/Preferences.h"
#include "settings/SettingsCodec.h"
#include "settings/SettingsNotices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <memory>

namespace Preferences {

namespace {
const QString LibraryFolder = QStringLiteral("library");
const QString PreferencesFolder = QStringLiteral("preferences");
const QString FileName = QStringLiteral("com.spanish.quorel.preferences");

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

QString settingsFolder()
{
    return HomeFolder() + QLatin1Char('/') + LibraryFolder + QLatin1Char('/') + PreferencesFolder;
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

FileFailureHook& failureHook()
{
    static FileFailureHook hook;
    return hook;
}

// The reason a test gives for a step to fail; "" lets it run.
QString injectedFailure(FileStep step)
{
    return failureHook() ? failureHook()(step) : QString();
}

// The settings file that was there but could not be read at start: it is
// not written over for the rest of the run, so that nothing in it is lost.
QString& unreadFile()
{
    static QString path;
    return path;
}

// Copies a damaged settings file aside so that nothing in it is lost: as
// "<name>.damaged", or "<name>.damaged-2", "-3"... beside earlier copies,
// never over one. The original stays in its place until what was kept of
// it is written over it. The copy's path, or "" when none could be made.
QString keepDamaged(const QString& path)
{
    for (int n = 1; n < 10000; ++n) {
        QString kept = path + QStringLiteral(".damaged");
        if (n > 1) kept += QLatin1Char('-') + QString::number(n);
        const QFileInfo there(kept);
        if (there.exists() || there.isSymLink())
            continue;
        return QFile::copy(path, kept) ? kept : QString();
    }
    return QString();
}

// Why the folders of the settings file cannot be had, "" when they are
// there (made when missing).
QString folderFailure()
{
    if (!QDir(HomeFolder()).exists())
        return Notices::NoHomeFolder(HomeFolder());
    if (QDir().mkpath(settingsFolder()))
        return QString();
    QString folder = HomeFolder();
    for (const QString& name : {LibraryFolder, PreferencesFolder}) {
        folder += QLatin1Char('/') + name;
        const QFileInfo there(folder);
        if (there.exists() && !there.isDir())
            return Notices::NoFolder(folder, true);
    }
    return Notices::NoFolder(settingsFolder(), false);
}

QString errorOf(const QFileDevice& file)
{
    return file.error() == QFileDevice::NoError ? QString() : file.errorString();
}

// Writes the settings file whole through QSaveFile: written beside the old
// file and renamed over it only when complete, so a failed write keeps the
// previous settings. The reason when it fails, "" when it worked.
QString writeFile(const QByteArray& bytes)
{
    if (!unreadFile().isEmpty() && unreadFile() == PreferencesFilePath())
        return Notices::NotWrittenOver();
    if (QString failed = folderFailure(); !failed.isEmpty())
        return failed;

    QSaveFile file(PreferencesFilePath());
    if (QString failed = injectedFailure(FileStep::OpenForWriting); !failed.isEmpty())
        return failed;
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // A write may stop short (a full disk, a size limit): the next one says why.
    for (qsizetype done = 0; done < bytes.size();) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) {
            const QString failed = errorOf(file);
            file.cancelWriting();
            return failed.isEmpty() ? QStringLiteral("The file could not be written whole") : failed;
        }
        done += n;
    }
    if (QString failed = injectedFailure(FileStep::Commit); !failed.isEmpty()) {
        file.cancelWriting();
        return failed;
    }
    if (!file.commit()) {
        const QString failed = errorOf(file);
        return failed.isEmpty() ? QStringLiteral("The file could not be completed") : failed;
    }
    return QString();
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
void recoverDamaged(const QString& path, const QByteArray& bytes)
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
    const QString copy = keepDamaged(path);
    const QString writeFailure = copy.isEmpty() ? QString() : writeFile(Encode(*saved));
    pendingNotice() = Notices::Damaged(found, copy, writeFailure);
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
    return settingsFolder() + QLatin1Char('/') + FileName;
}

void SetWindowGeometrySource(std::function<QRect()> source)
{
    windowGeometrySource() = std::move(source);
}

void SetFileFailureHook(FileFailureHook hook)
{
    failureHook() = std::move(hook);
}

void ReadPreferences()
{
    pendingNotice() = Notice();
    unreadFile().clear();
    const QString path = PreferencesFilePath();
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

    QFile file(path);
    QByteArray bytes;
    QString failed = injectedFailure(FileStep::OpenForReading);
    if (failed.isEmpty()) {
        if (file.open(QIODevice::ReadOnly)) {
            bytes = file.readAll();
            failed = errorOf(file);
            file.close();
        } else {
            failed = file.errorString();
        }
    }
    // A file that is there but cannot be read is not damaged: it stays as
    // it is, and is not written over while the program runs.
    if (!failed.isEmpty()) {
        firstRun();
        unreadFile() = path;
        pendingNotice() = Notices::Unreadable(path, failed);
        return;
    }

    auto saved = std::make_unique<SavedSettings>();
    if (Decode(bytes, *saved) != DecodeStatus::Damaged) {
        EnterOptions = false;
        Apply(*saved);
        nCustomLists = CountNamedLists(CustomListNames);
        return;
    }
    recoverDamaged(path, bytes);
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

    if (windowGeometrySource()) {
        const QRect g = windowGeometrySource()();
        FormHeight = g.height();
        FormWidth = g.width();
        FormTop = g.y();
        FormLeft = g.x();
    }

    auto saved = std::make_unique<SavedSettings>();
    Capture(*saved);
    const QString failed = writeFile(Encode(*saved));
    if (reason) *reason = failed;
    return failed.isEmpty();
}

} // namespace Preferences
