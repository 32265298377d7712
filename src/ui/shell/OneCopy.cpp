#include "ui/shell/OneCopy.h"

#include "settings/dialogs/Messages.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSysInfo>
#include <QThread>
#include <QWidget>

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
    if (lock_) lock_->unlock();
}

OneCopy::Start OneCopy::Begin(int waitMs)
{
    // The lock stands beside the settings file; its folder is made as the
    // file's would be. Where it cannot be made (no home folder, a file in
    // the folder's place) the settings cannot be saved either: run alone.
    if (!QDir().mkpath(QFileInfo(lockPath_).absolutePath())) return Start::Alone;
    lock_ = std::make_unique<QLockFile>(lockPath_);
    // Held for the whole run: only a lock whose process is gone is stale.
    lock_->setStaleLockTime(0);
    if (lock_->tryLock(0)) {
        listen();
        return Start::Alone;
    }
    if (lock_->error() != QLockFile::LockFailedError) {
        lock_.reset();
        return Start::Alone;
    }
    lock_.reset();

    // A copy on another computer (a shared home folder) cannot be reached.
    qint64 pid = 0;
    QString host, app;
    if (QLockFile(lockPath_).getLockInfo(&pid, &host, &app) && !host.isEmpty()
        && host != QSysInfo::machineHostName())
        return Start::Blocked;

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
