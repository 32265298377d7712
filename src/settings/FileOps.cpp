#include "settings/FileOps.h"

#include "settings/SettingsNotices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace Preferences::FileOps {

namespace {
const QString LibraryFolder = QStringLiteral("library");
const QString PreferencesFolder = QStringLiteral("preferences");

FileFailureHook& failureHook()
{
    static FileFailureHook hook;
    return hook;
}

QString errorOf(const QFileDevice& file)
{
    return file.error() == QFileDevice::NoError ? QString() : file.errorString();
}
} // namespace

QString InjectedFailure(FileStep step)
{
    return failureHook() ? failureHook()(step) : QString();
}

QString Read(const QString& path, QByteArray& bytes)
{
    if (QString failed = InjectedFailure(FileStep::OpenForReading); !failed.isEmpty())
        return failed;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    bytes = file.readAll();
    return errorOf(file);
}

QString FolderFailure()
{
    const QString settingsFolder = QFileInfo(PreferencesFilePath()).absolutePath();
    if (!QDir(HomeFolder()).exists())
        return Notices::NoHomeFolder(HomeFolder());
    if (QDir().mkpath(settingsFolder))
        return QString();
    QString folder = HomeFolder();
    for (const QString& name : {LibraryFolder, PreferencesFolder}) {
        folder += QLatin1Char('/') + name;
        const QFileInfo there(folder);
        if (there.exists() && !there.isDir())
            return Notices::NoFolder(folder, true);
    }
    return Notices::NoFolder(settingsFolder, false);
}

QString Write(const QString& path, const QByteArray& bytes)
{
    if (QString failed = FolderFailure(); !failed.isEmpty())
        return failed;

    QSaveFile file(path);
    if (QString failed = InjectedFailure(FileStep::OpenForWriting); !failed.isEmpty())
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
    if (QString failed = InjectedFailure(FileStep::Commit); !failed.isEmpty()) {
        file.cancelWriting();
        return failed;
    }
    if (!file.commit()) {
        const QString failed = errorOf(file);
        return failed.isEmpty() ? QStringLiteral("The file could not be completed") : failed;
    }
    return QString();
}

QString FreeName(const QString& path, const QString& suffix)
{
    QString name;
    for (int n = 1; n < 100000; ++n) {
        name = path + suffix;
        if (n > 1) name += QLatin1Char('-') + QString::number(n);
        const QFileInfo there(name);
        if (!there.exists() && !there.isSymLink())
            break;
    }
    return name;
}

QString CopyAside(const QString& path, const QString& suffix, QString& copy)
{
    copy.clear();
    const QString target = FreeName(path, suffix);
    if (QString failed = InjectedFailure(FileStep::CopyAside); !failed.isEmpty())
        return failed;
    if (QFileInfo(target).exists())
        return QStringLiteral("Every name for a copy is taken");
    QFile file(path);
    if (!file.copy(target))
        return file.errorString().isEmpty() ? QStringLiteral("The copy could not be made") : file.errorString();
    copy = target;
    return QString();
}

} // namespace Preferences::FileOps

namespace Preferences {

void SetFileFailureHook(FileFailureHook hook)
{
    FileOps::failureHook() = std::move(hook);
}

} // namespace Preferences
