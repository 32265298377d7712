#include "settings/FileOps.h"

#include "settings/SettingsNotices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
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

QString errnoText()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

QString NotWhole()
{
    return QStringLiteral("The file could not be written whole");
}

// Writes every byte to the open file, each write checked: "" or why not.
QString writeAllTo(int fd, const QByteArray& bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, std::size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errnoText();
        if (n == 0)
            return NotWhole();
        done += n;
    }
    return QString();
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
    struct stat st { };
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
    return errnoText();
}

QString GiveTo(const QString& path, const Owner& owner)
{
    if (!owner.give || ::lchown(QFile::encodeName(path).constData(), owner.uid, owner.gid) == 0)
        return QString();
    return errnoText();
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
    // Unbuffered: a buffered QSaveFile takes what a write could not put on
    // the disk into its buffer, and commit() renames the file into place
    // even when flushing that buffer failed. Here every write reaches the
    // disk at once, and one that stops short (a full disk, a size limit)
    // says why at the next.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    QString failed;
    for (qsizetype done = 0; done < bytes.size() && failed.isEmpty();) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0)
            failed = errorOf(file).isEmpty() ? NotWhole() : errorOf(file);
        else
            done += n;
    }
    if (failed.isEmpty() && !file.flush())
        failed = errorOf(file).isEmpty() ? NotWhole() : errorOf(file);
    if (failed.isEmpty() && file.error() != QFileDevice::NoError)
        failed = errorOf(file);
    if (failed.isEmpty())
        failed = InjectedFailure(FileStep::Commit);
    if (failed.isEmpty())
        failed = GiveTo(file.handle(), OwnerFor(path));
    if (!failed.isEmpty()) {
        file.cancelWriting();
        return failed;
    }
    if (!file.commit()) {
        const QString why = errorOf(file);
        return why.isEmpty() ? QStringLiteral("The file could not be completed") : why;
    }
    return QString();
}

QString WriteNew(const QString& path, const QByteArray& bytes, int mode)
{
    if (QString failed = FolderFailure(); !failed.isEmpty())
        return failed;
    const Owner owner = OwnerFor(path);
    const QByteArray name = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    // Written unnamed where the system can, and named only once whole: a
    // write cut short (the program killed) then leaves nothing behind.
    bool named = false;
    int fd = ::access("/proc/self/fd", X_OK) == 0 ? ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666)
                                                  : -1;
    if (fd < 0) {
        // O_EXCL: a file that is there already stays as it is.
        named = true;
        fd = ::open(name.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0)
            return errnoText();
    }
    QString failed = writeAllTo(fd, bytes);
    if (failed.isEmpty() && mode >= 0 && ::fchmod(fd, mode_t(mode)) != 0)
        failed = errnoText();
    if (failed.isEmpty())
        failed = GiveTo(fd, owner);
    if (failed.isEmpty() && !named) {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
        // linkat never replaces a file that is there.
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) != 0)
            failed = errnoText();
    }
    if (::close(fd) != 0 && failed.isEmpty())
        failed = errnoText();
    if (!failed.isEmpty() && named)
        ::unlink(name.constData()); // made here (O_EXCL), and not whole
    return failed;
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
    // Through the same checked writer as every other file: a copy that
    // could not be made whole is no copy, and the reason is the system's.
    QByteArray bytes;
    if (QString failed = Read(path, bytes); !failed.isEmpty())
        return failed;
    struct stat st { };
    const int mode = ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
    if (QString failed = WriteNew(target, bytes, mode); !failed.isEmpty())
        return failed;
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

} // namespace Preferences::FileOps

namespace Preferences {

void SetFileFailureHook(FileFailureHook hook)
{
    FileOps::failureHook() = std::move(hook);
}

} // namespace Preferences
