#include "settings/FileOps.h"

#include "settings/SettingsNotices.h"

#include <QDir>
#include <QFile>
#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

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

Owner OwnerFor(const QString& path)
{
    Owner owner;
    if (::geteuid() != 0)
        return owner;
    struct stat st {};
    const QFileInfo file(path);
    const QByteArray there = QFile::encodeName(file.exists() ? file.absoluteFilePath() : file.absolutePath());
    if (::stat(there.constData(), &st) != 0)
        return owner;
    owner.give = st.st_uid != ::geteuid() || st.st_gid != ::getegid();
    owner.uid = st.st_uid;
    owner.gid = st.st_gid;
    return owner;
}

QString GiveTo(int fd, const Owner& owner)
{
    if (!owner.give || ::fchown(fd, owner.uid, owner.gid) == 0)
        return QString();
    return QString::fromLocal8Bit(std::strerror(errno));
}

QString GiveTo(const QString& path, const Owner& owner)
{
    if (!owner.give || ::lchown(QFile::encodeName(path).constData(), owner.uid, owner.gid) == 0)
        return QString();
    return QString::fromLocal8Bit(std::strerror(errno));
}

bool MakeFolders(const QString& folder)
{
    const QString path = QFileInfo(folder).absoluteFilePath();
    if (QFileInfo(path).isDir())
        return true;
    const QString above = QFileInfo(path).absolutePath();
    if (above == path || !MakeFolders(above))
        return false;
    const Owner owner = OwnerFor(path);
    if (!QDir().mkdir(path))
        return QFileInfo(path).isDir();
    GiveTo(path, owner);
    return true;
}

QString FolderFailure()
{
    const QString settingsFolder = QFileInfo(PreferencesFilePath()).absolutePath();
    if (!QDir(HomeFolder()).exists())
        return Notices::NoHomeFolder(HomeFolder());
    if (MakeFolders(settingsFolder))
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

QStringList Numbered(const QString& path, const QString& suffix)
{
    const QFileInfo file(path);
    const QRegularExpression numbered(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(file.fileName() + suffix) + QStringLiteral("(-([1-9][0-9]*))?")));
    QList<std::pair<int, QString>> found;
    for (const QString& name : QDir(file.absolutePath()).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QRegularExpressionMatch m = numbered.match(name);
        if (m.hasMatch()) found.append({m.captured(2).isEmpty() ? 1 : m.captured(2).toInt(), name});
    }
    std::sort(found.begin(), found.end());
    QStringList paths;
    for (const auto& [n, name] : found)
        paths << file.absolutePath() + QLatin1Char('/') + name;
    return paths;
}

void RemoveCutShortSaves(const QString& path)
{
    // QSaveFile names the new file "<name>." and six letters drawn at random
    // from both cases before it takes the old one's place. A name of one
    // case, or a capitalised word ("backup", "Backup"), is more likely the
    // learner's own copy: it is left alone.
    const QFileInfo file(path);
    const QRegularExpression cutShort(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(file.fileName()) + QStringLiteral("\\.([A-Za-z]{6})")));
    const QRegularExpression word(QStringLiteral("^([a-z]+|[A-Z]+|[A-Z][a-z]+)$"));
    constexpr int InFlightSeconds = 10;
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-InFlightSeconds);
    const QDir folder(file.absolutePath());
    for (const QFileInfo& left : folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QRegularExpressionMatch m = cutShort.match(left.fileName());
        if (m.hasMatch() && !word.match(m.captured(1)).hasMatch() && !left.isSymLink()
            && left.lastModified() < before)
            QFile::remove(left.absoluteFilePath());
    }
}

} // namespace Preferences::FileOps

namespace Preferences {

void SetFileFailureHook(FileFailureHook hook)
{
    FileOps::failureHook() = std::move(hook);
}

} // namespace Preferences
