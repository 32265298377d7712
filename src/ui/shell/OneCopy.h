#pragma once
// One running copy of the program per settings file, so that two windows
// never write the file by turns. The first start holds the system's lock on
// the folder that holds the settings file (the file a link leads to) for
// its whole run; a later start asks it, through a local socket of this
// user, to bring its window to the front, and ends. The system releases the
// lock when its process ends, however it ends: a copy that crashed leaves
// no lock behind, and no file that another user made can keep a copy from
// taking it. (The lock is not a lock file that names its process: taking
// that one waits for the disk at every start. A note beside the settings
// file names the computer that holds the lock, for a shared home folder;
// it is written only when it names another one.) Where no lock can be had
// at all, each save still joins what another copy wrote (see
// Preferences::WritePreferences).

#include <QObject>
#include <QPointer>
#include <QString>

class QSocketNotifier;
class QWidget;

class OneCopy : public QObject {
    Q_OBJECT
public:
    // For the settings file at this path.
    explicit OneCopy(const QString& settingsFile, QObject* parent = nullptr);
    ~OneCopy() override;

    enum class Start {
        Alone,      // this copy runs (also when no lock can be made at all)
        HandedOver, // another copy runs and answered that it came to the front
        Blocked,    // another copy holds the lock but does not answer
    };
    // Takes the lock, or hands over to the copy that holds it, trying to
    // reach it and waiting for its answer for up to waitMs (it may still be
    // starting).
    Start Begin(int waitMs = 5000);

    // From now on, a later start brings this window to the front; until
    // then its request waits.
    void RaiseOnRequest(QWidget* window);

    // The note of the computer that holds the lock, the folder locked, and
    // the local socket's name (per user and settings file) and path.
    QString LockPath() const { return lockPath_; }
    QString LockedFolder() const { return lockedFolder_; }
    QString ServerName() const { return serverName_; }
    QString SocketPath() const;

    // Tells the learner that another copy holds the settings and cannot be
    // reached.
    void TellBlocked() const;

signals:
    // A later start asked for the window (after it was raised).
    void Raised();

private:
    void noteHolder();
    void listen();
    bool raise(); // False when there is no window to raise

    QString settingsFile_;
    QString lockPath_;
    QString lockedFolder_;
    QString serverName_;
    int lock_ = -1;   // the locked folder, held open for the run
    int server_ = -1; // the listening socket
    QSocketNotifier* requests_ = nullptr;
    QPointer<QWidget> window_;
};
