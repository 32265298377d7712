#include "ui/shell/OneCopy.h"

#include "settings/FileOps.h"
#include "ui/messages/Messages.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QSysInfo>
#include <QThread>
#include <QWidget>

#include <cerrno>
#include <cstring>
#include <vector>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// The socket is a plain local one of the system, made and asked through
// the system's calls. Speed does not choose it: measured (bench_onecopy),
// a first start's lock and listening socket, and a second start's
// hand-over, take as long within the noise as with the toolkit's local
// sockets (QLocalServer, QLocalSocket); only loading the toolkit's network
// library adds to every start (a small program started some tens of
// milliseconds later with it, on a busy machine). What the system's calls
// give that the toolkit's sockets do not: the user of the socket that
// answers (SO_PEERCRED), so that another user's socket at the name is never
// taken at its word.
namespace {
// A connection is the request to come to the front; the running copy
// answers it with this once its window has come to the front, and not at
// all while it has no window.
constexpr char kRaised[] = "raised\n";

// The socket address of a path; false when the path is too long for one.
bool Address(const QByteArray& path, sockaddr_un& a)
{
    std::memset(&a, 0, sizeof a);
    if (path.isEmpty() || std::size_t(path.size()) >= sizeof a.sun_path) return false;
    a.sun_family = AF_UNIX;
    std::memcpy(a.sun_path, path.constData(), std::size_t(path.size()));
    return true;
}

enum class Answer {
    NoOne,   // no copy listens there, or it takes no more requests
    Raised,  // the copy came to the front
    Silent,  // the copy took the request but did not answer in time (it hangs)
    Foreign, // another user's socket stands at the name: no copy of ours
};

// Asks the copy listening at the path to come to the front, and waits for
// its answer until the deadline. The connection itself never waits: a copy
// whose queue is full is asked again later.
Answer Ask(const QByteArray& path, const QDeadlineTimer& deadline)
{
    sockaddr_un a;
    if (!Address(path, a)) return Answer::NoOne;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return Answer::NoOne;
    Answer answer = Answer::NoOne;
    ucred peer{};
    socklen_t peerSize = sizeof peer;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0) {
        // No one listens.
    } else if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &peerSize) != 0 || peer.uid != ::getuid()) {
        // Whatever answers there is not this user's program: it is never
        // asked, nor taken at its word.
        answer = Answer::Foreign;
    } else {
        answer = Answer::Silent;
        pollfd p{fd, POLLIN, 0};
        char word[sizeof kRaised] = {};
        if (::poll(&p, 1, int(deadline.remainingTime())) == 1) {
            const ssize_t n = ::recv(fd, word, sizeof word - 1, 0);
            // Closed without a word: not a copy of this program; ask again.
            answer = n > 0 && std::strcmp(word, kRaised) == 0 ? Answer::Raised : Answer::NoOne;
        }
    }
    ::close(fd);
    return answer;
}

// A socket listening at the path that only this user can reach; -1 when
// none can be made. It is made in a folder only this user may enter and
// moved into place once it is this user's alone, so no one else can reach
// it in between; the move replaces a socket left by a copy that crashed
// (the lock is held, so whatever is there is no other copy's).
int Listen(const QByteArray& path)
{
    if (path.isEmpty()) return -1;
    QByteArray folder = path + ".XXXXXX";
    if (!::mkdtemp(folder.data())) return -1;
    const QByteArray inside = folder + "/s";
    int fd = -1;
    // The path inside the folder is the longer: where it fits, both do.
    sockaddr_un a;
    if (Address(inside, a)) {
        fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd >= 0
            && (::bind(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0
                || ::chmod(inside.constData(), 0600) != 0 || ::listen(fd, 8) != 0
                || ::rename(inside.constData(), path.constData()) != 0)) {
            ::close(fd);
            fd = -1;
        }
    }
    ::unlink(inside.constData());
    ::rmdir(folder.constData());
    return fd;
}
} // namespace

namespace {
// The path with the links among its folders resolved: the canonical path of
// the nearest folder above it that is there, and the rest as written. A
// path names the same place before its folders and file are made as after.
QString ResolvedFolders(const QString& path)
{
    QString there = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QString rest;
    while (!QFileInfo::exists(there)) {
        const QString above = QFileInfo(there).absolutePath();
        if (above == there) return QDir::cleanPath(there + rest);
        rest.prepend(QLatin1Char('/') + QFileInfo(there).fileName());
        there = above;
    }
    const QString canonical = QFileInfo(there).canonicalFilePath();
    return QDir::cleanPath((canonical.isEmpty() ? there : canonical) + rest);
}

// The file the settings path leads to: through a link (two home folders
// may link one file), wherever it leads even when nothing is there yet,
// and the same whether or not the file (or its folders) is made yet.
QString Resolved(const QString& path, int links = 0)
{
    const QFileInfo file(path);
    if (file.exists()) return file.canonicalFilePath();
    // A link to a file that is not there (yet), perhaps through more links;
    // a loop of links is taken as it stands.
    if (file.isSymLink() && links < 40) return Resolved(file.symLinkTarget(), links + 1);
    return ResolvedFolders(path);
}

// The file whose lock is taken beside it: the one the path leads to where
// its folder is there; a link into a folder that is not (a disk not
// mounted) is locked beside the link, whose folder is never made elsewhere.
QString LockedFile(const QString& path)
{
    const QString resolved = Resolved(path);
    return QFileInfo(resolved).absoluteDir().exists() ? resolved : ResolvedFolders(path);
}

// Whether the descriptor's file is the one at the path (no other start set
// it aside meanwhile).
bool StillThere(int fd, const QByteArray& path)
{
    struct stat held {
    }, there{};
    return ::fstat(fd, &held) == 0 && ::lstat(path.constData(), &there) == 0 && held.st_dev == there.st_dev
        && held.st_ino == there.st_ino;
}

// The lock file at the path, open to read and write, that no other user can
// open: a plain file of this user (or, for a run as root in the learner's
// folder, of the folder's owner) that only its owner may read. Whatever
// else stands at its name is replaced by such a file, made whole under
// another name and moved into place: another user's file (a run as root
// left it), a file others may read (their descriptor could hold the lock),
// a file this user cannot open, a link. -1 where there can be none (a
// folder in its place, a folder this user cannot write to with no such
// file in it, a full disk).
int OpenLockFile(const QByteArray& path, const Preferences::FileOps::Owner& owner)
{
    const uid_t uid = owner.give ? uid_t(owner.uid) : ::geteuid();
    for (int attempt = 0; attempt < 8; ++attempt) {
        const int fd = ::open(path.constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
        const bool missing = fd < 0 && errno == ENOENT;
        struct stat st { };
        const bool ours = fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == uid;
        if (ours && (st.st_mode & 077) == 0) return fd;
        if (fd >= 0) ::close(fd);
        if (missing) {
            // Made here, never over a file that another start made
            // meanwhile (the next round opens that one).
            const int made = ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0600);
            if (made < 0 && errno != EEXIST) return -1;
            if (made < 0) continue;
            if (::fchmod(made, 0600) == 0 && Preferences::FileOps::GiveTo(made, owner).isEmpty()) return made;
            ::close(made);
            return -1;
        }
        struct stat before { };
        if (::lstat(path.constData(), &before) != 0 || S_ISDIR(before.st_mode)) return -1;

        QByteArray temp = path + ".XXXXXX";
        const int made = ::mkostemp(temp.data(), O_CLOEXEC);
        if (made < 0) {
            // A folder this user may not write to: its own file, though
            // others may read it, is better than no lock at all.
            if (!ours) return -1;
            const int again = ::open(path.constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
            if (again >= 0 && ::fchmod(again, 0600) != 0) {
                // Others may still open it; it is locked all the same.
            }
            return again;
        }
        // Replaced only while it is still what was found there.
        struct stat now { };
        const bool moved = Preferences::FileOps::GiveTo(made, owner).isEmpty() && ::lstat(path.constData(), &now) == 0
            && now.st_dev == before.st_dev && now.st_ino == before.st_ino
            && ::rename(temp.constData(), path.constData()) == 0;
        if (!moved) ::unlink(temp.constData());
        ::close(made);
        // The next round opens what is in place now.
    }
    return -1;
}
} // namespace

namespace {
// The lock file's note: the computer that holds the lock, and the path of
// the holder's socket (none in a note of an earlier version).
struct Note {
    QString host;
    QString socket;
};
Note ReadNote(int fd)
{
    char bytes[1024] = {};
    const ssize_t n = ::pread(fd, bytes, sizeof bytes - 1, 0);
    const QByteArray note(bytes, n > 0 ? int(n) : 0);
    return {QString::fromUtf8(note.split('\n').value(0)), QFile::decodeName(note.split('\n').value(1))};
}
} // namespace

OneCopy::OneCopy(const QString& settingsFile, QObject* parent)
    : QObject(parent), settingsFile_(QFileInfo(settingsFile).absoluteFilePath()),
      lockPath_(LockedFile(settingsFile_) + QStringLiteral(".lock")),
      lockedFolder_(QFileInfo(LockedFile(settingsFile_)).absolutePath())
{
    // A socket name is short (the system allows about a hundred bytes) and
    // lives in a folder where only this user makes names: this user's, for
    // the file the settings path leads to.
    const QByteArray hash = QCryptographicHash::hash(Resolved(settingsFile_).toUtf8(), QCryptographicHash::Sha256).toHex();
    serverName_ = QStringLiteral("quorel-%1-%2").arg(::getuid()).arg(QString::fromLatin1(hash.left(16)));
}

OneCopy::~OneCopy()
{
    if (server_ >= 0) {
        delete requests_;
        ::close(server_);
        ::unlink(QFile::encodeName(listening_).constData());
    }
    if (lock_ >= 0) ::close(lock_);
}

namespace {
// Whether names in the folder can be made by this user alone: a folder (no
// link) of this user's that no one else may write to.
bool OnlyOurs(const QString& folder)
{
    struct stat st { };
    return !folder.isEmpty() && ::lstat(QFile::encodeName(folder).constData(), &st) == 0 && S_ISDIR(st.st_mode)
        && st.st_uid == ::getuid() && (st.st_mode & 022) == 0;
}

// The folder the socket lives in, where no other user can make a name and
// every start of this user finds the same one whatever its temporary folder:
// the user's runtime folder (XDG_RUNTIME_DIR, where it is set, else the
// system's /run/user/<uid>), else a folder of this user's alone in /tmp,
// made private when missing. "" where there is none (another user made that
// name first).
QString SocketFolder()
{
    const QString uid = QString::number(::getuid());
    for (const QString& runtime : {qEnvironmentVariable("XDG_RUNTIME_DIR"), QStringLiteral("/run/user/") + uid})
        if (OnlyOurs(runtime)) return runtime;
    const QString own = QStringLiteral("/tmp/quorel-") + uid;
    if (::mkdir(QFile::encodeName(own).constData(), 0700) != 0 && errno != EEXIST) return QString();
    return OnlyOurs(own) ? own : QString();
}
} // namespace

QString OneCopy::SocketPath() const
{
    const QString folder = SocketFolder();
    if (!folder.isEmpty()) return folder + QLatin1Char('/') + serverName_;
    // Else beside the lock file, in the learner's own folder where no one
    // else makes names, as long as the path fits a socket's address.
    return OnlyOurs(lockedFolder_) ? lockPath_.chopped(int(qstrlen("lock"))) + QStringLiteral("socket") : QString();
}

OneCopy::Start OneCopy::Begin(int waitMs)
{
    // The lock is the system's lock on a file beside the settings file (the
    // file a link leads to, so that two home folders linking one file share
    // it) that only this user can open: no other user's process can hold
    // it, and the system releases it when its holder ends, however it ends.
    // Its folder is made as the settings file's would be. Where no lock can
    // be had at all (no home folder, a file in the folder's place, a file
    // system without locks), this copy runs all the same: each save still
    // applies what this run changed over what the file holds.
    Preferences::FileOps::MakeFolders(lockedFolder_);
    const QByteArray path = QFile::encodeName(lockPath_);
    const Preferences::FileOps::Owner owner = Preferences::FileOps::OwnerFor(lockedFolder_);
    int held = -1; // the lock file, held by another copy
    for (int attempt = 0;; ++attempt) {
        const int fd = OpenLockFile(path, owner);
        if (fd < 0) return Start::Alone;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            // Another start may have replaced the file as this one took it.
            if (!StillThere(fd, path) && attempt < 8) {
                ::close(fd);
                continue;
            }
            lock_ = fd;
            listen();
            noteHolder();
            return Start::Alone;
        }
        if (errno != EWOULDBLOCK) {
            ::close(fd);
            return Start::Alone;
        }
        held = fd;
        break;
    }

    // The holder's socket is where its note says (it may have been started
    // with another runtime folder), else where this start would put one.
    // The note is read again at each round: a holder just started writes it
    // once it listens.
    const QDeadlineTimer deadline(waitMs);
    for (bool asking = true; asking;) {
        const Note note = ReadNote(held);
        // A copy on another computer (a shared home folder) cannot be
        // reached: where none answers here at once, the start says so
        // without waiting.
        const bool elsewhere = !note.host.isEmpty() && note.host != QSysInfo::machineHostName();
        QList<QByteArray> sockets;
        for (const QString& place : {note.socket, SocketPath()})
            if (!place.isEmpty() && !sockets.contains(QFile::encodeName(place))) sockets << QFile::encodeName(place);
        bool noOne = true;
        for (const QByteArray& socket : std::as_const(sockets)) {
            const Answer answer = Ask(socket, deadline);
            if (answer == Answer::Raised) {
                ::close(held);
                return Start::HandedOver;
            }
            noOne = noOne && answer == Answer::NoOne;
        }
        // A copy that took the request and hangs, or no copy of ours, is
        // not asked again; neither is one on another computer.
        asking = noOne && !elsewhere && !deadline.hasExpired();
        if (asking) QThread::msleep(100);
    }
    ::close(held);
    return Start::Blocked;
}

void OneCopy::noteHolder()
{
    // The computer that holds the lock and where its socket listens, for a
    // start that finds the lock held: without the computer that start
    // waits for an answer before it says so, and without the socket it
    // finds the holder only where it would listen itself. The note is the
    // lock file's content, written under the lock where it is not right
    // already: at a first start (a new lock file names nothing), after a
    // run on another computer or with another runtime folder, and never
    // again while it stays right, so that an ordinary start only reads the
    // disk.
    const QByteArray holder = QSysInfo::machineHostName().toUtf8() + '\n'
        + (server_ >= 0 ? QFile::encodeName(listening_) + '\n' : QByteArray());
    char note[1024] = {};
    const ssize_t n = ::pread(lock_, note, sizeof note, 0);
    if (n == holder.size() && QByteArray(note, int(n)) == holder) return;
    if (::ftruncate(lock_, 0) != 0 || ::pwrite(lock_, holder.constData(), std::size_t(holder.size()), 0) != holder.size()) {
        // Without the note a start that finds the lock held asks here first.
    }
}

void OneCopy::RaiseOnRequest(QWidget* window)
{
    window_ = window;
    // A request waits in the socket's queue until there is a window to
    // bring to the front.
    if (requests_) requests_->setEnabled(window_ != nullptr);
}

void OneCopy::listen()
{
    // Without a socket this copy still runs; a later start then finds the
    // lock held and no one to ask, and says so.
    listening_ = SocketPath();
    server_ = Listen(QFile::encodeName(listening_));
    if (server_ < 0) return;
    requests_ = new QSocketNotifier(server_, QSocketNotifier::Read, this);
    requests_->setEnabled(window_ != nullptr);
    connect(requests_, &QSocketNotifier::activated, this, [this] {
        std::vector<int> asking;
        for (int c; (c = ::accept4(server_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK)) >= 0;)
            asking.push_back(c);
        if (asking.empty()) return;
        // The answer says the window came to the front: without one (it
        // has closed), the start is told nothing and gives up in time.
        const bool raised = raise();
        for (int c : asking) {
            if (raised && ::send(c, kRaised, sizeof kRaised - 1, MSG_NOSIGNAL) < 0) {
                // That start has given up already.
            }
            ::close(c);
        }
    });
}

bool OneCopy::raise()
{
    if (!window_) return false;
    if (window_->isMinimized()) window_->showNormal();
    window_->show();
    window_->raise();
    window_->activateWindow();
    emit Raised();
    return true;
}

void OneCopy::TellBlocked() const
{
    const QString cr(QChar(13));
    Preferences::OKCancelModal(
        QStringLiteral("The program is already running"),
        QStringLiteral("Another copy of the program uses your settings file:") + cr + settingsFile_ + cr + cr
            + QStringLiteral("Only one copy runs at a time, so that neither writes over what the other saved. "
                             "Close the other copy, then start the program again."),
        false);
}
