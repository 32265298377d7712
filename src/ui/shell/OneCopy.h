#pragma once
// One running copy of the program per settings file, so that two windows
// never write the file by turns: this lock, taken before the window is
// built, is the only lock the settings take (a save takes none of its
// own). The first start holds the system's lock on
// a file beside the settings file (the file a link leads to, so that two
// home folders linking one file share it) for its whole run; a later start
// asks it, through a local socket of this user, to bring its window to the
// front, and ends. The socket lives where only this user can make names,
// so no other user can take its name first. The lock file is this user's
// alone (no one else may open it; another user's file at its name is
// replaced), so no other user's process can hold the lock; the system
// releases it when its process ends, however it ends, so a copy that
// crashed leaves no lock behind. The lock file's content is a note of the
// computer that holds the lock, for a shared home folder; it is written in
// place under the lock (the file must stay the one that is locked)
// wherever it does not name this computer already (at a first start it
// names none). Where no lock can be had at all, the program runs, and each
// save still applies what this run changed over what the file holds (see
// Preferences::WritePreferences); nothing more is promised between two
// such copies.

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

    // The lock file (with the note of the computer that holds the lock), the
    // folder it stands in, and the local socket's name (per user and
    // settings file) and path: in the user's runtime folder, or a folder of
    // this user's alone, where no other user can make a name; else beside
    // the lock file in the learner's own folder ("" where there is none).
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
    int lock_ = -1;     // the lock file, held open and locked for the run
    int server_ = -1;   // the listening socket
    QString listening_; // its path
    QSocketNotifier* requests_ = nullptr;
    QPointer<QWidget> window_;
};
