#include "ui/shell/OneCopy.h"

#include "settings/dialogs/Messages.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSysInfo>
#include <QThread>
#include <QWidget>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {
// What a later start sends; any connection is taken as the request.
constexpr char kRaise[] = "raise\n";
} // namespace

OneCopy::OneCopy(const QString& settingsFile, QObject* parent)
    : QObject(parent), settingsFile_(QFileInfo(settingsFile).absoluteFilePath()),
      lockPath_(settingsFile_ + QStringLiteral(".lock"))
{
    // A socket name is short (the system allows about a hundred bytes) and
    // lives in the temporary folder: this user's, for this settings file.
    const QByteArray hash = QCryptographicHash::hash(settingsFile_.toUtf8(), QCryptographicHash::Sha256).toHex();
    serverName_ = QStringLiteral("quorel-%1-%2").arg(::getuid()).arg(QString::fromLatin1(hash.left(16)));
}

OneCopy::~OneCopy()
{
    if (server_) server_->close();
    if (lock_ >= 0) ::close(lock_);
}

OneCopy::Start OneCopy::Begin(int waitMs)
{
    // The lock stands beside the settings file; its folder is made as the
    // file's would be. Where it cannot be had (no home folder, a file in
    // the folder's place, a file system without locks) the settings cannot
    // be saved there either: run alone.
    if (!QDir().mkpath(QFileInfo(lockPath_).absolutePath())) return Start::Alone;
    const QByteArray path = QFile::encodeName(lockPath_);
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return Start::Alone;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        // The computer that holds it, for a start that finds it held; without
        // it that start waits for an answer before it says so.
        const QByteArray holder = QSysInfo::machineHostName().toUtf8() + '\n';
        if (::ftruncate(fd, 0) != 0 || ::write(fd, holder.constData(), size_t(holder.size())) != holder.size()) {
            // Only the holder's name is missing.
        }
        lock_ = fd;
        listen();
        return Start::Alone;
    }
    const bool held = errno == EWOULDBLOCK;
    char text[256] = {};
    const ssize_t n = held ? ::pread(fd, text, sizeof text - 1, 0) : 0;
    ::close(fd);
    if (!held) return Start::Alone;

    // A copy on another computer (a shared home folder) cannot be reached.
    const QString host = QString::fromUtf8(text, n > 0 ? int(n) : 0).section(QLatin1Char('\n'), 0, 0);
    if (!host.isEmpty() && host != QSysInfo::machineHostName()) return Start::Blocked;

    const QDeadlineTimer deadline(waitMs);
    do {
        QLocalSocket socket;
        socket.connectToServer(serverName_);
        if (socket.waitForConnected(500)) {
            socket.write(kRaise);
            socket.waitForBytesWritten(1000);
            socket.disconnectFromServer();
            return Start::HandedOver;
        }
        QThread::msleep(100);
    } while (!deadline.hasExpired());
    return Start::Blocked;
}

void OneCopy::RaiseOnRequest(QWidget* window) { window_ = window; }

void OneCopy::listen()
{
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket left by a copy that crashed: the lock is ours, so it is too.
    if (!server_->listen(serverName_)) {
        QLocalServer::removeServer(serverName_);
        server_->listen(serverName_);
    }
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* s = server_->nextPendingConnection()) {
            connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
            s->disconnectFromServer();
        }
        raise();
    });
}

void OneCopy::raise()
{
    if (!window_) return;
    if (window_->isMinimized()) window_->showNormal();
    window_->show();
    window_->raise();
    window_->activateWindow();
    emit Raised();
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
