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
#include <sys/stat.h>
#include <sys/statvfs.h>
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

// The file whose reading the hook is asked about.
QString& stepPath()
{
    static QString path;
    return path;
}

// The failure the system gave last (errno).
Failure lastError()
{
    return Failure::OfError(errno);
}

Failure NotWhole()
{
    return Failure(QStringLiteral("The file could not be written whole"), EIO);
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
Failure writeAllTo(int fd, const QByteArray& bytes)
{
    const SizeLimitAsFailure limit;
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, std::size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return lastError();
        if (n == 0)
            return NotWhole();
        done += n;
    }
    return Failure();
}
// Syncs the folder's names to the disk: "" or why not. A file system that
// cannot sync a folder (it says EINVAL) keeps its names its own way.
Failure syncNames(const QByteArray& folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return lastError();
    const int synced = ::fsync(fd);
    const int error = errno;
    ::close(fd);
    if (synced == 0 || error == EINVAL)
        return Failure();
    return Failure::OfError(error);
}
} // namespace

namespace {
// The reason a test gives for a step to fail; "" lets it run.
Failure InjectedFailure(FileStep step)
{
    return failureHook() ? failureHook()(step) : Failure();
}

// What a file that is not a regular file is, for the learner.
QString kindOf(mode_t mode)
{
    if (S_ISFIFO(mode)) return QStringLiteral("a named pipe");
    if (S_ISCHR(mode) || S_ISBLK(mode)) return QStringLiteral("a device");
    if (S_ISDIR(mode)) return QStringLiteral("a folder");
    if (S_ISSOCK(mode)) return QStringLiteral("a socket");
    return QStringLiteral("no file");
}

// Opens a regular file (through links) for reading: `fd`, or why not. What
// else stands there is not opened (a named pipe would wait for a writer, a
// device might be read for ever), nor read where it took the file's place
// between the look and the open.
Failure openRegular(const QString& path, int& fd)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st { };
    if (::stat(name.constData(), &st) != 0)
        return lastError();
    if (S_ISREG(st.st_mode))
        fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (S_ISREG(st.st_mode) && fd < 0)
        return lastError();
    if (S_ISREG(st.st_mode) && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode))
        return Failure();
    if (fd >= 0) ::close(fd);
    fd = -1;
    return Failure(Notices::NotAFile(kindOf(st.st_mode)));
}

// Reads up to `most` bytes more from the open file into `bytes`: "" or why
// not.
Failure readUpTo(int fd, QByteArray& bytes, qsizetype most)
{
    char block[65536];
    for (qsizetype left = most; left > 0;) {
        const ssize_t n = ::read(fd, block, std::size_t(std::min<qsizetype>(left, qsizetype(sizeof block))));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return lastError();
        if (n == 0)
            break;
        bytes.append(block, n);
        left -= n;
    }
    return Failure();
}
} // namespace

namespace {
// The hook's answer for the reading of that file.
Failure readingFailure(const QString& path)
{
    stepPath() = path;
    const Failure injected = InjectedFailure(FileStep::OpenForReading);
    stepPath().clear();
    return injected;
}
} // namespace

Failure Read(const QString& path, QByteArray& bytes, bool* cut)
{
    if (Failure injected = readingFailure(path); !injected.isEmpty())
        return injected;
    bytes.clear();
    if (cut) *cut = false;
    int fd = -1;
    if (Failure failed = openRegular(path, fd); !failed.isEmpty())
        return failed;
    // One byte past the most tells a file larger than that.
    const Failure failed = readUpTo(fd, bytes, LargestFile + 1);
    ::close(fd);
    if (!failed.isEmpty() || bytes.size() <= LargestFile)
        return failed;
    bytes.truncate(LargestFile);
    if (cut) {
        *cut = true;
        return Failure();
    }
    bytes.clear();
    return Failure::OfError(EFBIG);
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

Failure GiveTo(int fd, const Owner& owner)
{
    if (!owner.give || ::fchown(fd, owner.uid, owner.gid) == 0)
        return Failure();
    return lastError();
}

Failure GiveTo(const QString& path, const Owner& owner)
{
    if (!owner.give || ::lchown(QFile::encodeName(path).constData(), owner.uid, owner.gid) == 0)
        return Failure();
    return lastError();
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
    if (const Failure hooked = InjectedFailure(FileStep::MakeFolder); !hooked.isEmpty()) {
        errno = hooked.error;
        return false;
    }
    if (::mkdir(QFile::encodeName(path).constData(), 0777) != 0) {
        // Made meanwhile by another: there all the same. Else mkdir's
        // reason stays in errno for the caller, not what the look
        // afterwards left there.
        const int error = errno;
        if (error == EEXIST && QFileInfo(path).isDir())
            return true;
        errno = error;
        return false;
    }
    GiveTo(path, owner);
    // The new folder's name on the disk before a file in it is relied on.
    syncNames(QFile::encodeName(above));
    return true;
}

Failure FolderFailure()
{
    const QString settingsFolder = QFileInfo(PreferencesFilePath()).absolutePath();
    if (!QDir(HomeFolder()).exists())
        return Failure(Notices::NoHomeFolder(HomeFolder()), ENOENT);
    const bool made = MakeFolders(settingsFolder);
    const int error = errno;
    if (made)
        return Failure();
    QString folder = HomeFolder();
    for (const QString& name : {LibraryFolder, PreferencesFolder}) {
        folder += QLatin1Char('/') + name;
        const QFileInfo there(folder);
        if (there.exists() && !there.isDir())
            return Failure(Notices::NoFolder(folder, true), ENOTDIR);
    }
    // mkdir's reason: a folder above that the learner may not write to.
    return Failure(Notices::NoFolder(settingsFolder, false, Failure::OfError(error).reason), error);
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
Failure syncFolder(const QByteArray& folder)
{
    if (Failure failed = InjectedFailure(FileStep::SyncFolder); !failed.isEmpty())
        return failed;
    return syncNames(folder);
}

// The permissions a new file gets from the learner's umask.
mode_t newFileMode()
{
    const mode_t mask = ::umask(077);
    ::umask(mask);
    return 0666 & ~mask;
}

// The temporary name under which a file is put in place of another:
// "<name>.saving.XXXXXX", six letters or digits chosen at random, a name no
// learner gives a file.
const QByteArray SavingSuffix = ".saving.XXXXXX";

// A file being written in a folder, to take a name there once it is whole
// and on the disk. It is unnamed while it is written where the system has
// unnamed files; elsewhere it is made under a temporary name beside the
// one it is for ("<name>.saving.XXXXXX"). Whatever this run named and did not
// put in place goes when it is dropped.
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

    // Made unnamed, where the system can: false where it cannot (no /proc
    // to name it from, a file system without unnamed files).
    bool OpenUnnamed()
    {
        if (!InjectedFailure(FileStep::MakeFile).isEmpty())
            return false; // OpenNamed tells why
        if (::access("/proc/self/fd", X_OK) == 0)
            fd_ = ::open(folder_.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
        return fd_ >= 0;
    }
    bool IsOpen() const { return fd_ >= 0; }

    // Made under a temporary name: "" or why not.
    Failure OpenNamed()
    {
        if (Failure failed = InjectedFailure(FileStep::MakeFile); !failed.isEmpty())
            return failed;
        temp_ = name_ + SavingSuffix;
        fd_ = ::mkostemp(temp_.data(), O_CLOEXEC);
        if (fd_ >= 0)
            return Failure();
        const Failure failed = lastError();
        temp_.clear();
        return failed;
    }

    // Its bytes, every write checked.
    Failure Put(const QByteArray& bytes) { return writeAllTo(fd_, bytes); }

    // Its mode and owner, then synced to the disk.
    Failure Seal(mode_t mode, const Owner& owner)
    {
        Failure failed;
        if (::fchmod(fd_, mode) != 0)
            failed = lastError();
        if (failed.isEmpty())
            failed = GiveTo(fd_, owner);
        if (failed.isEmpty())
            failed = InjectedFailure(FileStep::SyncData);
        if (failed.isEmpty() && ::fdatasync(fd_) != 0)
            failed = lastError();
        return failed;
    }

    // Gives it the name, never over a file that is there: "" or why not.
    Failure LinkAs(const QByteArray& name)
    {
        if (temp_.isEmpty()) {
            const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd_);
            return ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0
                ? Failure()
                : lastError();
        }
        if (::link(temp_.constData(), name.constData()) != 0)
            return lastError();
        ::unlink(temp_.constData());
        temp_.clear();
        return Failure();
    }

    // Puts it in place of the file at its name. An unnamed file takes a
    // temporary name beside that one first, only now: the rename that
    // follows at once needs a name to move.
    Failure Replace()
    {
        if (temp_.isEmpty()) {
            const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd_);
            for (int attempt = 0; temp_.isEmpty(); ++attempt) {
                QByteArray temp = name_ + SavingSuffix;
                const int probe = ::mkostemp(temp.data(), O_CLOEXEC);
                if (probe < 0)
                    return lastError();
                // Only the random name is wanted: the empty file goes at once.
                ::close(probe);
                ::unlink(temp.constData());
                if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, temp.constData(), AT_SYMLINK_FOLLOW) == 0)
                    temp_ = temp;
                else if (errno != EEXIST || attempt == 100)
                    return lastError();
            }
        }
        if (::rename(temp_.constData(), name_.constData()) != 0)
            return lastError();
        temp_.clear();
        return Failure();
    }

    Failure Close()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0 ? Failure() : lastError();
    }

private:
    QByteArray folder_;
    QByteArray name_;
    QByteArray temp_;
    int fd_ = -1;
};

// Removes what a save stopped between naming its file and putting it in
// place left (a crash, a kill): files at the temporary name of `target`.
void removeLeft(const QString& target)
{
    const QFileInfo file(target);
    QDir folder(file.absolutePath());
    const QRegularExpression left(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(file.fileName() + QString::fromLatin1(SavingSuffix).chopped(6))
        + QStringLiteral("[A-Za-z0-9]{6}")));
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (left.match(name).hasMatch()) folder.remove(name);
}

// How a file written takes its name.
enum class Naming {
    OverOld, // renamed over what has the name, if anything
    OnlyNew, // linked in where nothing has the name, never over a file
};

// Writes a file whole under `name`: made unnamed where the system can (else
// under its temporary name beside it), filled by `fill` (every write
// checked), given `mode` and `owner`, synced, then named as `naming` says
// (`step`: the step asked just before). `goesWithIt` is removed once it is
// named; then the folder is synced. Named, the file is in place: a folder
// sync that fails then gives its reason in `unsynced`, and the write is
// done all the same. (QSaveFile does the core of this, but tells no error
// number, which chooses the learner's advice; names no file without
// replacing one, as a copy must; syncs no folder; and gives a test no step
// between its sync and its rename.)
template <typename Fill>
Failure putFile(const QByteArray& name, mode_t mode, const Owner& owner, FileStep step, Naming naming, Fill fill,
                const QString& goesWithIt = {}, Failure* unsynced = nullptr)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(name)).absolutePath());
    Unfinished file(folder, name);
    Failure failed;
    if (!file.OpenUnnamed()) failed = file.OpenNamed();
    if (failed.isEmpty()) failed = fill(file);
    if (failed.isEmpty()) failed = file.Seal(mode, owner);
    if (failed.isEmpty()) failed = InjectedFailure(step);
    if (failed.isEmpty()) failed = naming == Naming::OverOld ? file.Replace() : file.LinkAs(name);
    if (!failed.isEmpty()) return failed;
    if (!goesWithIt.isEmpty()) ::unlink(QFile::encodeName(goesWithIt).constData());
    // In place: a close that fails now loses nothing written and synced.
    file.Close();
    const Failure synced = syncFolder(folder);
    if (unsynced) *unsynced = synced;
    return Failure();
}
} // namespace

void RemoveLeftFromStoppedSaves(const QString& path)
{
    // The file is saved where a link in its place leads, its ".new" beside
    // the link (WriteNew puts the ".new" itself in place, link or not).
    removeLeft(finalPath(path));
    removeLeft(QFileInfo(path).absoluteFilePath() + NewFileSuffix);
}

Failure Write(const QString& path, const QByteArray& bytes, const QString& goesWithIt, Failure* unsynced)
{
    if (Failure failed = FolderFailure(); !failed.isEmpty())
        return failed;
    if (Failure failed = InjectedFailure(FileStep::OpenForWriting); !failed.isEmpty())
        return failed;

    const QString target = finalPath(path);
    const QByteArray name = QFile::encodeName(target);
    struct stat old { };
    const bool replacing = ::stat(name.constData(), &old) == 0;
    if (replacing && ::access(name.constData(), W_OK) != 0)
        return lastError(); // a file the learner made read-only stays so
    const mode_t mode = replacing ? old.st_mode & 07777 : newFileMode();
    const auto fill = [&bytes](Unfinished& file) {
        const Failure failed = file.Put(bytes);
        return failed.isEmpty() ? InjectedFailure(FileStep::Commit) : failed;
    };
    return putFile(name, mode, OwnerFor(target), FileStep::Replace, Naming::OverOld, fill, goesWithIt, unsynced);
}

Failure WriteNew(const QString& path, const QByteArray& bytes, int mode)
{
    if (Failure failed = FolderFailure(); !failed.isEmpty())
        return failed;
    const QByteArray name = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    return putFile(name, mode >= 0 ? mode_t(mode) : newFileMode(), OwnerFor(path), FileStep::Name, Naming::OverOld,
                   [&bytes](Unfinished& file) { return file.Put(bytes); });
}

Failure FolderTakesNewFiles(const QString& folder)
{
    if (Failure failed = InjectedFailure(FileStep::MakeFile); !failed.isEmpty())
        return failed;
    const QFileInfo there(folder);
    if (!there.isDir())
        return Failure::OfError(there.exists() ? ENOTDIR : ENOENT);
    return ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0 ? Failure() : lastError();
}

Failure RoomFor(const QString& folder, qint64 bytes)
{
    if (Failure failed = InjectedFailure(FileStep::Room); !failed.isEmpty())
        return failed;
    struct statvfs disk { };
    // Not known: the write itself will tell.
    if (::statvfs(QFile::encodeName(folder).constData(), &disk) != 0 || disk.f_frsize == 0)
        return Failure();
    // Root may use the blocks kept back from others; a block more for the
    // file's own records.
    const bool root = ::geteuid() == 0;
    const unsigned long long blocks = root ? disk.f_bfree : disk.f_bavail;
    const unsigned long long files = root ? disk.f_ffree : disk.f_favail;
    const unsigned long long need = (static_cast<unsigned long long>(bytes) + disk.f_frsize - 1) / disk.f_frsize + 1;
    // A file system that counts no files (f_files 0) has no limit on them.
    if (blocks >= need && (disk.f_files == 0 || files > 0))
        return Failure();
    return Failure::OfError(ENOSPC);
}

Failure Remove(const QString& path)
{
    return ::unlink(QFile::encodeName(path).constData()) == 0 ? Failure() : lastError();
}

namespace {
// The first of "<path><suffix>", "<path><suffix>-2", "-3"... that names
// nothing yet.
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
} // namespace

Failure CopyAside(const QString& path, const QString& suffix, QString& copy)
{
    copy.clear();
    const QString target = FreeName(path, suffix);
    if (Failure failed = InjectedFailure(FileStep::CopyAside); !failed.isEmpty())
        return failed;
    if (QFileInfo(target).exists())
        return Failure(QStringLiteral("Every name for a copy is taken"), EEXIST);
    // Through the same checked writer as every other file, block by block
    // however large the file: a copy that could not be made whole is no
    // copy, and the reason is the system's.
    if (Failure injected = readingFailure(path); !injected.isEmpty())
        return injected;
    int from = -1;
    if (Failure failed = openRegular(path, from); !failed.isEmpty())
        return failed;
    struct stat st { };
    const mode_t mode = ::fstat(from, &st) == 0 ? st.st_mode & 07777 : newFileMode();
    Failure failed = FolderFailure();
    if (failed.isEmpty())
        failed = putFile(QFile::encodeName(QFileInfo(target).absoluteFilePath()), mode, OwnerFor(target),
                         FileStep::Name, Naming::OnlyNew, [from](Unfinished& file) {
                             for (QByteArray block;; block.clear()) {
                                 if (Failure failed = readUpTo(from, block, 65536); !failed.isEmpty() || block.isEmpty())
                                     return failed;
                                 if (Failure failed = file.Put(block); !failed.isEmpty())
                                     return failed;
                             }
                         });
    ::close(from);
    if (!failed.isEmpty())
        return failed;
    copy = target;
    return Failure();
}

} // namespace Preferences::FileOps

namespace Preferences {

Failure Failure::OfError(int number)
{
    return Failure(QString::fromLocal8Bit(std::strerror(number)), number);
}

void SetFileFailureHook(FileFailureHook hook)
{
    FileOps::failureHook() = std::move(hook);
}

QString FileStepPath()
{
    return FileOps::stepPath();
}

} // namespace Preferences
