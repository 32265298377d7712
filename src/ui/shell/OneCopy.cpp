#include "ui/shell/OneCopy.h"

#include "settings/FileOps.h"
#include "settings/dialogs/Messages.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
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

// The socket is a plain local one of the system: the program asks nothing
// more of it than a connection and a word back, and a network library
// would only slow every start.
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
// The file the settings path leads to: through a link (two home folders
// may link one file), wherever it leads even when nothing is there yet.
QString Resolved(const QString& path)
{
    const QFileInfo file(path);
    if (file.exists()) return file.canonicalFilePath();
    if (file.isSymLink()) return QFileInfo(file.symLinkTarget()).absoluteFilePath();
    return file.absoluteFilePath();
}

// The file whose folder is locked: the one the path leads to where its
// folder is there; a link into a folder that is not (a disk not mounted)
// locks the link's own folder, which is never made elsewhere.
QString LockedFile(const QString& path)
{
    const QString resolved = Resolved(path);
    return QFileInfo(resolved).absoluteDir().exists() ? resolved : QFileInfo(path).absoluteFilePath();
}
} // namespace

OneCopy::OneCopy(const QString& settingsFile, QObject* parent)
    : QObject(parent), settingsFile_(QFileInfo(settingsFile).absoluteFilePath()),
      lockPath_(LockedFile(settingsFile_) + QStringLiteral(".lock")),
      lockedFolder_(QFileInfo(LockedFile(settingsFile_)).absolutePath())
{
    // A socket name is short (the system allows about a hundred bytes) and
    // lives in the temporary folder: this user's, for the file the settings
    // path leads to.
    const QByteArray hash = QCryptographicHash::hash(Resolved(settingsFile_).toUtf8(), QCryptographicHash::Sha256).toHex();
    serverName_ = QStringLiteral("quorel-%1-%2").arg(::getuid()).arg(QString::fromLatin1(hash.left(16)));
}

OneCopy::~OneCopy()
{
    if (server_ >= 0) {
        delete requests_;
        ::close(server_);
        ::unlink(QFile::encodeName(SocketPath()).constData());
    }
    if (lock_ >= 0) ::close(lock_);
}

QString OneCopy::SocketPath() const
{
    return QDir::tempPath() + QLatin1Char('/') + serverName_;
}

OneCopy::Start OneCopy::Begin(int waitMs)
{
    // The lock is the system's lock on the folder that holds the settings
    // file (the file a link leads to): any copy that can read that folder
    // can take it, whoever made the folder or any file in it, and two home
    // folders that link one file share it. The folder is made as the file's
    // would be. Where no lock can be had at all (no home folder, a file in
    // the folder's place, a file system without locks), this copy runs
    // alone all the same: each save joins what another copy wrote.
    Preferences::FileOps::MakeFolders(lockedFolder_);
    const int fd = ::open(QFile::encodeName(lockedFolder_).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Start::Alone;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        lock_ = fd;
        noteHolder();
        listen();
        return Start::Alone;
    }
    const bool held = errno == EWOULDBLOCK;
    ::close(fd);
    if (!held) return Start::Alone;

    // A copy on another computer (a shared home folder) cannot be reached.
    QFile note(lockPath_);
    const QString host = note.open(QIODevice::ReadOnly)
        ? QString::fromUtf8(note.read(256)).section(QLatin1Char('\n'), 0, 0)
        : QString();
    if (!host.isEmpty() && host != QSysInfo::machineHostName()) return Start::Blocked;

    const QByteArray socket = QFile::encodeName(SocketPath());
    const QDeadlineTimer deadline(waitMs);
    do {
        switch (Ask(socket, deadline)) {
        case Answer::Raised: return Start::HandedOver;
        case Answer::Silent:
        case Answer::Foreign: return Start::Blocked;
        case Answer::NoOne: break;
        }
        QThread::msleep(100);
    } while (!deadline.hasExpired());
    return Start::Blocked;
}

void OneCopy::noteHolder()
{
    // The computer that holds the lock, for a start that finds it held;
    // without it that start waits for an answer before it says so. Written
    // only when the note names another computer (or none), so that an
    // ordinary start reads the disk and never waits to write it.
    const QByteArray holder = QSysInfo::machineHostName().toUtf8() + '\n';
    QFile note(lockPath_);
    if (note.open(QIODevice::ReadOnly) && note.read(256) == holder) return;
    note.close();
    QSaveFile fresh(lockPath_);
    if (fresh.open(QIODevice::WriteOnly) && fresh.write(holder) == holder.size()) fresh.commit();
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
    server_ = Listen(QFile::encodeName(SocketPath()));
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
