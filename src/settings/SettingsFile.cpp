// Reading and writing the settings file under the home folder; the byte
// layout itself lives in SettingsCodec.
#include "settings/Preferences.h"
#include "settings/SettingsCodec.h"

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

// Moves an unusable settings file aside so the learner's data can still be
// recovered; the next write then starts a fresh file.
void keepDamaged(const QString& path)
{
    const QString kept = path + QStringLiteral(".damaged");
    QFile::remove(kept);
    QFile::rename(path, kept);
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

void ReadPreferences()
{
    const QString path = PreferencesFilePath();
    const QFileInfo info(path);
    if (!info.exists() || info.isDir()) {
        firstRun();
        return;
    }

    QFile file(path);
    QByteArray bytes;
    bool readOk = file.open(QIODevice::ReadOnly);
    if (readOk) {
        bytes = file.readAll();
        readOk = file.error() == QFileDevice::NoError;
        file.close();
    }

    auto saved = std::make_unique<SavedSettings>();
    if (!readOk || Decode(bytes, *saved) == DecodeStatus::Damaged) {
        keepDamaged(path);
        firstRun();
        return;
    }
    EnterOptions = false;
    Apply(*saved);
    nCustomLists = CountNamedLists(CustomListNames);
}

void WritePreferences()
{
    if (!ProgramOK)
        return;
    // The home folder must exist; the two folders under it are made when
    // missing, or nothing would ever be saved on a new machine.
    if (!QDir(HomeFolder()).exists() || !QDir().mkpath(settingsFolder()))
        return;

    if (windowGeometrySource()) {
        const QRect g = windowGeometrySource()();
        FormHeight = g.height();
        FormWidth = g.width();
        FormTop = g.y();
        FormLeft = g.x();
    }

    auto saved = std::make_unique<SavedSettings>();
    Capture(*saved);
    const QByteArray bytes = Encode(*saved);

    // Written beside the old file and renamed over it only when complete,
    // so a failed write keeps the previous settings.
    QSaveFile file(PreferencesFilePath());
    if (!file.open(QIODevice::WriteOnly))
        return;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return;
    }
    file.commit();
}

} // namespace Preferences
