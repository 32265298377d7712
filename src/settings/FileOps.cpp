#include "settings/FileOps.h"

#include "settings/SettingsNotices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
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

// While it lives, a write past the size limit of files (ulimit -f) fails
// with the system's reason ("File too large") instead of ending the
// program, which would lose the run's changes without a word.
class SizeLimitAsFailure {
public:
    SizeLimitAsFailure()
    {
        struct sigaction ignore { };
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        restore_ = ::sigaction(SIGXFSZ, &ignore, &old_) == 0;
    }
    ~SizeLimitAsFailure()
    {
        if (restore_) ::sigaction(SIGXFSZ, &old_, nullptr);
    }
    SizeLimitAsFailure(const SizeLimitAsFailure&) = delete;
    SizeLimitAsFailure& operator=(const SizeLimitAsFailure&) = delete;

private:
    struct sigaction old_ { };
    bool restore_ = false;
};

// Writes every byte to the open file, each write checked: "" or why not.
QString writeAllTo(int fd, const QByteArray& bytes)
{
    const SizeLimitAsFailure limit;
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
// Syncs the folder's names to the disk: "" or why not. A file system that
// cannot sync a folder (it says EINVAL) keeps its names its own way.
QString syncNames(const QByteArray& folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errnoText();
    const int synced = ::fsync(fd);
    const int error = errno;
    ::close(fd);
    if (synced == 0 || error == EINVAL)
        return QString();
    errno = error;
    return errnoText();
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
    // The new folder's name on the disk before a file in it is relied on.
    syncNames(QFile::encodeName(above));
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

namespace {
// The file a path leads to through links, where it leads even when nothing
// is there: the file a write puts in place.
QString finalPath(const QString& path)
{
    QFileInfo file(QFileInfo(path).absoluteFilePath());
    for (int depth = 0; depth < 40 && file.isSymLink(); ++depth)
        file.setFile(QFileInfo(file.absolutePath(), file.symLinkTarget()).absoluteFilePath());
    return file.absoluteFilePath();
}

// Syncs the folder, so that a name given or replaced in it is on the disk.
QString syncFolder(const QByteArray& folder)
{
    if (QString failed = InjectedFailure(FileStep::SyncFolder); !failed.isEmpty())
        return failed;
    return syncNames(folder);
}

// A file being written in a folder: unnamed where the system can, else
// under a temporary name beside the one it is for ("<name>.XXXXXX").
class Unfinished {
public:
    Unfinished(const QByteArray& folder, const QByteArray& name) : folder_(folder), name_(name) { }
    ~Unfinished()
    {
        if (fd_ >= 0) ::close(fd_);
        if (!temp_.isEmpty()) ::unlink(temp_.constData());
    }
    Unfinished(const Unfinished&) = delete;
    Unfinished& operator=(const Unfinished&) = delete;

    QString Open()
    {
        if (::access("/proc/self/fd", X_OK) == 0)
            fd_ = ::open(folder_.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (fd_ >= 0)
            return QString();
        temp_ = name_ + ".XXXXXX";
        fd_ = ::mkostemp(temp_.data(), O_CLOEXEC);
        if (fd_ < 0) {
            temp_.clear();
            return errnoText();
        }
        // mkostemp makes it this user's alone: a file it replaces passes
        // on its own permissions, and a new one stays private.
        return QString();
    }
    int Fd() const { return fd_; }

    // Written whole, with its mode and owner: synced to the disk.
    QString Sync()
    {
        if (QString failed = InjectedFailure(FileStep::SyncData); !failed.isEmpty())
            return failed;
        return ::fdatasync(fd_) == 0 ? QString() : errnoText();
    }

    // Gives it the name, never over a file that is there: "" or why not.
    QString LinkAs(const QByteArray& name)
    {
        if (temp_.isEmpty()) {
            const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd_);
            return ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0
                ? QString()
                : errnoText();
        }
        if (::link(temp_.constData(), name.constData()) != 0)
            return errnoText();
        ::unlink(temp_.constData());
        temp_.clear();
        return QString();
    }

    // Gives it a temporary name beside the one it is for, from which it can
    // replace that one: "" or why not.
    QString NameForReplace()
    {
        if (!temp_.isEmpty())
            return QString();
        for (int attempt = 0; attempt < 100; ++attempt) {
            QByteArray temp = name_ + ".XXXXXX";
            const int probe = ::mkostemp(temp.data(), O_CLOEXEC);
            if (probe < 0)
                return errnoText();
            // Only the random name is wanted: the empty file goes at once.
            ::close(probe);
            ::unlink(temp.constData());
            const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd_);
            if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, temp.constData(), AT_SYMLINK_FOLLOW) == 0) {
                temp_ = temp;
                return QString();
            }
            if (errno != EEXIST)
                return errnoText();
        }
        return NotWhole();
    }

    // Replaces the file at its name with this one.
    QString Replace()
    {
        if (::rename(temp_.constData(), name_.constData()) != 0)
            return errnoText();
        temp_.clear();
        return QString();
    }

    QString Close()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0 ? QString() : errnoText();
    }

private:
    QByteArray folder_;
    QByteArray name_;
    QByteArray temp_;
    int fd_ = -1;
};

// The lock every copy of the program takes on the settings folder while it
// checks the file and replaces it, so that no other copy replaces it in
// between. It is short and never waited on for long: where it cannot be
// had in time (a file system without such locks, a process that holds it
// and hangs), the check alone stands.
class SaveLock {
public:
    explicit SaveLock(const QByteArray& folder)
    {
        fd_ = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd_ < 0)
            return;
        for (int tries = 0; tries < 200; ++tries) {
            if (::flock(fd_, LOCK_EX | LOCK_NB) == 0)
                return;
            if (errno != EWOULDBLOCK)
                break;
            ::usleep(5000);
        }
        ::close(fd_);
        fd_ = -1;
    }
    ~SaveLock()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

private:
    int fd_ = -1;
};

// Whether the file at the path is what `expected` says.
bool stillAsExpected(const QString& path, const Expected& expected)
{
    QFile file(path);
    if (!file.exists())
        return !expected.there;
    if (!expected.there || !file.open(QIODevice::ReadOnly))
        return false;
    return file.readAll() == expected.bytes && file.error() == QFileDevice::NoError;
}
} // namespace

QString ChangedMeanwhile()
{
    return QStringLiteral("The file was changed by another program while it was being saved");
}

QString Write(const QString& path, const QByteArray& bytes, const Expected& expected, bool* changed)
{
    if (changed) *changed = false;
    if (QString failed = FolderFailure(); !failed.isEmpty())
        return failed;
    if (QString failed = InjectedFailure(FileStep::OpenForWriting); !failed.isEmpty())
        return failed;

    const QString target = finalPath(path);
    const QByteArray name = QFile::encodeName(target);
    const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
    struct stat old { };
    const bool replacing = ::stat(name.constData(), &old) == 0;
    if (replacing && ::access(name.constData(), W_OK) != 0)
        return errnoText(); // a file the learner made read-only stays so
    Unfinished file(folder, name);
    QString failed = file.Open();
    if (failed.isEmpty())
        failed = writeAllTo(file.Fd(), bytes);
    if (failed.isEmpty())
        failed = InjectedFailure(FileStep::Commit);
    if (failed.isEmpty() && replacing && ::fchmod(file.Fd(), old.st_mode & 07777) != 0)
        failed = errnoText();
    if (failed.isEmpty())
        failed = GiveTo(file.Fd(), OwnerFor(target));
    if (failed.isEmpty())
        failed = file.Sync();
    if (failed.isEmpty())
        failed = file.NameForReplace();
    if (!failed.isEmpty())
        return failed;
    {
        const SaveLock lock(folder);
        if (QString hooked = InjectedFailure(FileStep::Replace); !hooked.isEmpty())
            return hooked;
        if (expected.check && !stillAsExpected(target, expected)) {
            if (changed) *changed = true;
            return ChangedMeanwhile();
        }
        if (QString notReplaced = file.Replace(); !notReplaced.isEmpty())
            return notReplaced;
    }
    // In place: a close that fails now loses nothing written and synced.
    file.Close();
    return syncFolder(folder);
}

QString WriteNew(const QString& path, const QByteArray& bytes, int mode)
{
    if (QString failed = FolderFailure(); !failed.isEmpty())
        return failed;
    const Owner owner = OwnerFor(path);
    const QByteArray name = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    Unfinished file(folder, name);
    QString failed = file.Open();
    if (failed.isEmpty())
        failed = writeAllTo(file.Fd(), bytes);
    if (failed.isEmpty() && mode >= 0 && ::fchmod(file.Fd(), mode_t(mode)) != 0)
        failed = errnoText();
    if (failed.isEmpty())
        failed = GiveTo(file.Fd(), owner);
    if (failed.isEmpty())
        failed = file.Sync();
    if (failed.isEmpty())
        failed = InjectedFailure(FileStep::Name);
    // Never over a file that is there.
    if (failed.isEmpty())
        failed = file.LinkAs(name);
    if (!failed.isEmpty())
        return failed;
    file.Close();
    return syncFolder(folder);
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
