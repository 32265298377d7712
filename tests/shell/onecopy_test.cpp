// One running copy per settings file, in one process: a second start on
// the same file hands over to the first (whose window comes to the front)
// instead of running; a lock whose process is gone is free; another
// settings file runs its own copy.

#include "ShellFixture.h"
#include "../support/AsAnotherUser.h"

#include "ui/shell/OneCopy.h"

#include <QDateTime>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QSysInfo>
#include <QSignalSpy>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <functional>
#include <cstring>
#include <thread>
#include <vector>
#include <fcntl.h>
#include <grp.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

class OneCopyTest : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> home;
    // The runtime folder of each test, its own; the one the tests found is
    // set back after each.
    std::unique_ptr<QTemporaryDir> runtime;
    QByteArray machinesRuntime;
    // The folder of this user's alone in /tmp, where the socket goes without
    // a runtime folder: taken away again where a test made it.
    const QString ownTmpFolder = QStringLiteral("/tmp/quorel-%1").arg(::getuid());
    bool ownTmpFolderWasThere = false;

    QString settingsFile(const QTemporaryDir& dir) const
    {
        return dir.path() + QStringLiteral("/library/preferences/com.spanish.quorel.preferences");
    }

    // The socket address of a path (cut short where too long for one).
    static sockaddr_un AddressOf(const QString& socketPath)
    {
        const QByteArray path = QFile::encodeName(socketPath);
        sockaddr_un a = {};
        a.sun_family = AF_UNIX;
        std::memcpy(a.sun_path, path.constData(), std::min(std::size_t(path.size()), sizeof a.sun_path - 1));
        return a;
    }

    // How a copy holding the lock hangs, if it does.
    enum class Hung {
        No,
        NeverAnswers, // the system still queues requests for it
        QueueFull,    // its queue of requests is full
    };

    // A socket at the path that answers no request: listening, its queue
    // full if asked for.
    static std::vector<int> HungSocket(const QString& socketPath, Hung hung)
    {
        const sockaddr_un a = AddressOf(socketPath);
        std::vector<int> fds{::socket(AF_UNIX, SOCK_STREAM, 0)};
        QFile::remove(socketPath);
        if (::bind(fds[0], reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0 || ::listen(fds[0], 0) != 0
            || hung != Hung::QueueFull)
            return fds;
        for (;;) {
            const int c = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
            fds.push_back(c);
            if (::connect(c, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0) return fds;
        }
    }

    // Holds the lock as a running copy would, its note naming the holder's
    // computer (none when empty); the descriptor to close, -1 on failure.
    static int HoldLock(const QString& settingsFile, const QByteArray& holder)
    {
        const OneCopy copy(settingsFile);
        QDir().mkpath(copy.LockedFolder());
        const int fd = ::open(QFile::encodeName(copy.LockPath()).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0) return -1;
        if (::write(fd, holder.constData(), std::size_t(holder.size())) != holder.size()) return -1;
        return fd;
    }

    // A file of the given mode and content at the path.
    static bool MakeFile(const QString& path, const QByteArray& content, mode_t mode)
    {
        QFile file(path);
        if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !file.open(QIODevice::WriteOnly)
            || file.write(content) != content.size())
            return false;
        file.close();
        return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
    }

    // What a learner's start, and a later one, find where a lock file of
    // the learner (content `note`, mode `mode`) stood at the lock's name:
    // the first runs, holding a lock file only the learner may open, with a
    // note naming this computer; the later one finds the lock held. "" or
    // what failed.
    static QString LockFileReplaced(const QString& file, const QByteArray& note, mode_t mode)
    {
        OneCopy first(file);
        if (!MakeFile(first.LockPath(), note, mode)) return QStringLiteral("the lock file could not be made");
        if (first.Begin(300) != OneCopy::Start::Alone) return QStringLiteral("the first start did not run");
        if (OneCopy(file).Begin(300) != OneCopy::Start::Blocked)
            return QStringLiteral("a later start did not find the lock held");
        struct stat st { };
        if (::stat(QFile::encodeName(first.LockPath()).constData(), &st) != 0 || st.st_uid != ::getuid()
            || (st.st_mode & 0777) != 0600)
            return QStringLiteral("the lock file is not the learner's alone");
        QFile lock(first.LockPath());
        if (!lock.open(QIODevice::ReadOnly)
            || lock.readAll()
                != QSysInfo::machineHostName().toUtf8() + '\n' + QFile::encodeName(first.SocketPath()) + '\n')
            return QStringLiteral("the note does not name this computer and where its copy listens");
        return QString();
    }

    // A second start on a thread of its own, while this thread's event loop
    // lets the first answer.
    static OneCopy::Start SecondStart(const QString& settingsFile, int waitMs)
    {
        OneCopy::Start second = OneCopy::Start::Alone;
        std::atomic<bool> done = false;
        std::thread start([&] {
            second = OneCopy(settingsFile).Begin(waitMs);
            done = true;
        });
        while (!done)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        start.join();
        return second;
    }

private slots:
    void initTestCase() { machinesRuntime = qgetenv("XDG_RUNTIME_DIR"); }

    void init()
    {
        home = std::make_unique<QTemporaryDir>();
        runtime = std::make_unique<QTemporaryDir>();
        qputenv("XDG_RUNTIME_DIR", runtime->path().toUtf8());
        ownTmpFolderWasThere = QFileInfo::exists(ownTmpFolder);
    }

    void cleanup()
    {
        if (!ownTmpFolderWasThere) ::rmdir(QFile::encodeName(ownTmpFolder).constData());
        qputenv("XDG_RUNTIME_DIR", machinesRuntime);
        if (machinesRuntime.isNull()) qunsetenv("XDG_RUNTIME_DIR");
    }

    // Also where a copy that crashed left its socket behind: the next start
    // listens in its place, where no other user can reach it, and takes it
    // away when it ends.
    void aSecondStartHandsOverToTheFirst_data()
    {
        QTest::addColumn<bool>("leftByACrash");
        QTest::newRow("no socket before") << false;
        QTest::newRow("a socket left by a crash") << true;
    }

    void aSecondStartHandsOverToTheFirst()
    {
        QFETCH(bool, leftByACrash);
        auto first = std::make_unique<OneCopy>(settingsFile(*home));
        const QString socketPath = first->SocketPath();
        if (leftByACrash) {
            const int stale = ::socket(AF_UNIX, SOCK_STREAM, 0);
            const sockaddr_un a = AddressOf(socketPath);
            QCOMPARE(::bind(stale, reinterpret_cast<const sockaddr*>(&a), sizeof a), 0);
            ::close(stale);
            QVERIFY(QFileInfo::exists(socketPath));
        }
        QCOMPARE(first->Begin(), OneCopy::Start::Alone);
        QVERIFY(QFile::exists(first->LockPath()));
        const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
        QCOMPARE(QFileInfo(socketPath).permissions() & ~ownerOnly, QFile::Permissions());
        QCOMPARE(QFileInfo(first->LockPath()).permissions() & ~ownerOnly, QFile::Permissions());
        QWidget window;
        first->RaiseOnRequest(&window);
        QSignalSpy raised(first.get(), &OneCopy::Raised);

        // The second start waits for the first's answer: it runs beside
        // this thread, whose event loop the first answers from.
        OneCopy::Start second = OneCopy::Start::Alone;
        std::thread start([&] { second = OneCopy(settingsFile(*home)).Begin(2000); });
        const bool wasRaised = raised.wait(2000);
        start.join();
        QVERIFY(wasRaised);
        QCOMPARE(second, OneCopy::Start::HandedOver);
        QVERIFY(window.isVisible());

        // Once the first has ended, its socket is gone and the next start
        // runs.
        first.reset();
        QVERIFY(!QFileInfo::exists(socketPath));
        OneCopy third(settingsFile(*home));
        QCOMPARE(third.Begin(), OneCopy::Start::Alone);
    }

    // A lock held without an answer (a copy that hangs) blocks the start;
    // once released, as the system releases it when its process ends, crash
    // or not, the next start runs. A holder on another computer (a shared
    // home folder) cannot be reached: the start says so at once. Nor can a
    // copy that hangs, whether the system still queues its requests or its
    // queue is full: the start gives up when its wait is over rather than
    // end as if handed over, or wait on it for ever.
    void aHeldLockBlocksUntilItsHolderIsGone_data()
    {
        QTest::addColumn<QByteArray>("holder");
        QTest::addColumn<int>("waitMs");
        QTest::addColumn<int>("hung");
        QTest::newRow("this computer") << QByteArray() << 300 << int(Hung::No);
        QTest::newRow("another computer") << QByteArray("another-computer\n") << 5000 << int(Hung::No);
        QTest::newRow("a copy that never answers") << QByteArray() << 300 << int(Hung::NeverAnswers);
        QTest::newRow("a copy that takes no more requests") << QByteArray() << 300 << int(Hung::QueueFull);
    }

    void aHeldLockBlocksUntilItsHolderIsGone()
    {
        QFETCH(QByteArray, holder);
        QFETCH(int, waitMs);
        QFETCH(int, hung);
        const bool hangs = Hung(hung) != Hung::No;
        const int fd = HoldLock(settingsFile(*home), holder);
        QVERIFY(fd >= 0);
        {
            OneCopy blocked(settingsFile(*home));
            const std::vector<int> held = hangs ? HungSocket(blocked.SocketPath(), Hung(hung)) : std::vector<int>();
            QElapsedTimer t;
            t.start();
            QCOMPARE(blocked.Begin(waitMs), OneCopy::Start::Blocked);
            QVERIFY(t.elapsed() < TestTime::Ms(2000));
            for (int h : held) ::close(h);
            if (hangs) QFile::remove(blocked.SocketPath());
        }
        ::close(fd);
        OneCopy next(settingsFile(*home));
        QCOMPARE(next.Begin(300), OneCopy::Start::Alone);
    }

    // The running copy answers only once its window has come to the front:
    // before it has a window, a later start's request waits, and is told
    // as blocked when its wait is over rather than end as if handed over.
    void aLaterStartWaitsForAWindowToRaise()
    {
        OneCopy first(settingsFile(*home));
        QCOMPARE(first.Begin(), OneCopy::Start::Alone);
        QCOMPARE(SecondStart(settingsFile(*home), 300), OneCopy::Start::Blocked);
        QWidget window;
        first.RaiseOnRequest(&window);
        QCOMPARE(SecondStart(settingsFile(*home), 2000), OneCopy::Start::HandedOver);
        QVERIFY(window.isVisible());
    }

    // The lock holds whatever stands beside the settings file: at the lock
    // file's name a file this user cannot open, one that others may read (an
    // older program's note), a link; and a settings file that two home
    // folders link. No process of another user can hold the lock: not
    // through the settings folder, which others may read (Debian's home
    // folders are 755), nor through a lock file others could read, set
    // aside for one of this user's alone. (A lock file of another user, left
    // by a run as root, is replaced the same way; making one needs the
    // administrator's rights.)
    void theLockHoldsWhateverStandsBesideTheFile_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("a lock file this user cannot open") << "closed";
        QTest::newRow("a lock file others may read, locked through it") << "readable";
        QTest::newRow("another user's lock file naming another computer, locked through it") << "foreign";
        QTest::newRow("a link at the lock file's name") << "link";
        QTest::newRow("the settings folder locked through a descriptor for reading") << "folder";
        QTest::newRow("two home folders linking one file") << "two homes";
    }

    void theLockHoldsWhateverStandsBesideTheFile()
    {
        QFETCH(QString, how);
        const QString file = settingsFile(*home);
        const QString lockPath = OneCopy(file).LockPath();
        QString second = file;
        QTemporaryDir otherHome;
        QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
        int other = -1; // what another user's process holds locked
        if (how == QLatin1String("closed")) {
            // Root may open it: the case is run as another user there.
            if (::getuid() == 0) {
                const QString failed = AsAnotherUser(home->path(), [file] {
                    return LockFileReplaced(file, "another-computer\n", 0);
                });
                QVERIFY2(failed.isEmpty(), qPrintable(failed));
                return;
            }
            QVERIFY(MakeFile(lockPath, "another-computer\n", 0));
        } else if (how == QLatin1String("readable")) {
            QVERIFY(MakeFile(lockPath, QByteArray(), 0644));
            other = ::open(QFile::encodeName(lockPath).constData(), O_RDONLY | O_CLOEXEC);
        } else if (how == QLatin1String("foreign")) {
            // As a run as root leaves it; another user's file needs the
            // administrator's rights to make.
            if (::getuid() != 0) QSKIP("making another user's file needs the administrator's rights");
            QVERIFY(MakeFile(lockPath, "another-computer\n", 0644));
            QCOMPARE(::chown(QFile::encodeName(lockPath).constData(), 65534, 65534), 0);
            other = ::open(QFile::encodeName(lockPath).constData(), O_RDONLY | O_CLOEXEC);
        } else if (how == QLatin1String("link")) {
            QVERIFY(MakeFile(otherHome.filePath(QStringLiteral("elsewhere")), QByteArray(), 0644));
            QVERIFY(QFile::link(otherHome.filePath(QStringLiteral("elsewhere")), lockPath));
        } else if (how == QLatin1String("folder")) {
            other = ::open(QFile::encodeName(QFileInfo(file).absolutePath()).constData(),
                           O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        } else {
            QFile shared(file);
            QVERIFY(shared.open(QIODevice::WriteOnly));
            second = settingsFile(otherHome);
            QVERIFY(QDir().mkpath(QFileInfo(second).absolutePath()));
            QVERIFY(QFile::link(file, second));
        }
        if (how == QLatin1String("readable") || how == QLatin1String("foreign") || how == QLatin1String("folder")) {
            QVERIFY(other >= 0);
            QCOMPARE(::flock(other, LOCK_EX | LOCK_NB), 0);
        }
        OneCopy first(file);
        QCOMPARE(first.Begin(300), OneCopy::Start::Alone);
        QWidget window;
        first.RaiseOnRequest(&window);
        QCOMPARE(SecondStart(second, 2000), OneCopy::Start::HandedOver);
        if (other >= 0) ::close(other);
        if (how == QLatin1String("foreign") || how == QLatin1String("readable"))
            QCOMPARE(QFileInfo(lockPath).ownerId(), uint(::getuid()));
        if (how == QLatin1String("link"))
            QCOMPARE(QFileInfo(otherHome.filePath(QStringLiteral("elsewhere"))).size(), qint64(0)); // never written through
    }

    // The name of the guard (its socket, its lock file) for a settings file
    // is the same before the file and its folders are made as after: a home
    // folder that is a link to the real one hands over to the first copy,
    // which made the file meanwhile.
    void aLinkedHomeHasOneGuardBeforeAndAfterTheFileIsMade()
    {
        QTemporaryDir links;
        const QString linkedHome = links.filePath(QStringLiteral("home"));
        QVERIFY(QFile::link(home->path(), linkedHome));
        const QString file = linkedHome + QStringLiteral("/library/preferences/com.spanish.quorel.preferences");
        OneCopy first(file);
        QCOMPARE(first.Begin(), OneCopy::Start::Alone);
        QWidget window;
        first.RaiseOnRequest(&window);
        QVERIFY(MakeFile(file, "settings", 0644));
        const OneCopy later(file);
        QCOMPARE(later.ServerName(), first.ServerName());
        QCOMPARE(later.LockPath(), first.LockPath());
        QCOMPARE(OneCopy(settingsFile(*home)).ServerName(), first.ServerName());
        QCOMPARE(SecondStart(file, 2000), OneCopy::Start::HandedOver);
    }

    // A note naming another computer that no copy holds (a run there ended
    // long ago, or a run as root left it, readable by all and not this
    // user's to write) keeps no start from running, nor a later start from
    // handing over to this computer's copy.
    void aStaleNoteOfAnotherComputerKeepsNoStartOut_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("this user's to write") << 0644;
        QTest::newRow("readable by all, not this user's to write") << 0444;
    }

    void aStaleNoteOfAnotherComputerKeepsNoStartOut()
    {
        QFETCH(int, mode);
        const QString file = settingsFile(*home);
        if (::getuid() == 0 && (mode & 0200) == 0) {
            // Root may write to it: the case is run as another user there.
            const QString failed = AsAnotherUser(home->path(), [file, mode] {
                return LockFileReplaced(file, "another-computer\n", mode_t(mode));
            });
            QVERIFY2(failed.isEmpty(), qPrintable(failed));
            return;
        }
        OneCopy first(file);
        QVERIFY(MakeFile(first.LockPath(), "another-computer\n", mode_t(mode)));
        QCOMPARE(first.Begin(300), OneCopy::Start::Alone);
        QWidget window;
        first.RaiseOnRequest(&window);
        QCOMPARE(SecondStart(file, 2000), OneCopy::Start::HandedOver);
    }

    // The socket lives where only this user can make names, and where every
    // start of this user finds it: the user's runtime folder where it is
    // set and this user's alone; else a folder of this user's alone.
    // Another user's name at the socket's former place in the temporary
    // folder, or another temporary folder for the later start, keeps no
    // start from handing over to the first.
    void theSocketIsWhereOnlyThisUserMakesNames_data()
    {
        QTest::addColumn<QString>("runtime");
        QTest::newRow("the user's runtime folder") << "private";
        QTest::newRow("a runtime folder others may write to") << "open";
        QTest::newRow("another user's runtime folder") << "foreign";
        QTest::newRow("no runtime folder") << "none";
        QTest::newRow("another temporary folder for the later start") << "other temp";
        QTest::newRow("no runtime folder for the later start") << "later none";
        QTest::newRow("another runtime folder for the later start") << "later other";
        QTest::newRow("another user's socket where the temporary folder had it") << "taken";
    }

    void theSocketIsWhereOnlyThisUserMakesNames()
    {
        QFETCH(QString, runtime);
        const bool root = ::getuid() == 0;
        if ((runtime == QLatin1String("foreign") || runtime == QLatin1String("taken")) && !root)
            QSKIP("making another user's folder or socket needs the administrator's rights");
        QTemporaryDir folder, temp, otherTemp, otherRuntime;
        const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
        const QByteArray savedTemp = qgetenv("TMPDIR");
        qputenv("TMPDIR", temp.path().toUtf8());
        QFile::setPermissions(folder.path(), runtime == QLatin1String("open") ? QFile::Permissions(0x7777) : QFile::Permissions(0x7700));
        if (runtime == QLatin1String("foreign"))
            QCOMPARE(::chown(QFile::encodeName(folder.path()).constData(), 65534, 65534), 0);
        if (runtime == QLatin1String("none"))
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", folder.path().toUtf8());
        pid_t other = -1;
        if (runtime == QLatin1String("taken")) {
            // Where the temporary folder held the socket: another user's,
            // made before this user's first start.
            const QString taken = temp.filePath(OneCopy(settingsFile(*home)).ServerName());
            QCOMPARE(::chmod(QFile::encodeName(temp.path()).constData(), 01777), 0);
            int ready[2];
            QCOMPARE(::pipe(ready), 0);
            other = ::fork();
            if (other == 0) {
                const sockaddr_un a = AddressOf(taken);
                const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
                if (::setgid(65534) != 0 || ::setuid(65534) != 0
                    || ::bind(s, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0 || ::listen(s, 8) != 0)
                    ::_exit(1);
                if (::write(ready[1], "r", 1) != 1) ::_exit(1);
                for (;;) {
                    const int c = ::accept(s, nullptr, nullptr);
                    if (c >= 0 && ::send(c, "raised\n", 7, MSG_NOSIGNAL) < 0) ::_exit(1);
                    ::close(c);
                }
            }
            ::close(ready[1]);
            char r = 0;
            const ssize_t n = ::read(ready[0], &r, 1);
            ::close(ready[0]);
            QCOMPARE(n, ssize_t(1));
        }

        auto first = std::make_unique<OneCopy>(settingsFile(*home));
        const QString socketFolder = QFileInfo(first->SocketPath()).absolutePath();
        struct stat st { };
        QCOMPARE(::lstat(QFile::encodeName(socketFolder).constData(), &st), 0);
        QVERIFY(S_ISDIR(st.st_mode));
        QCOMPARE(st.st_uid, ::getuid());
        QCOMPARE(st.st_mode & 022, mode_t(0));
        QCOMPARE(socketFolder == folder.path(), runtime == QLatin1String("private") || runtime == QLatin1String("other temp") || runtime == QLatin1String("taken") || runtime.startsWith(QLatin1String("later")));
        QVERIFY(!first->SocketPath().startsWith(temp.path()));

        QCOMPARE(first->Begin(), OneCopy::Start::Alone);
        QWidget window;
        first->RaiseOnRequest(&window);
        if (runtime == QLatin1String("other temp"))
            qputenv("TMPDIR", otherTemp.path().toUtf8());
        if (runtime == QLatin1String("later none"))
            qunsetenv("XDG_RUNTIME_DIR");
        if (runtime == QLatin1String("later other")) {
            QFile::setPermissions(otherRuntime.path(), QFile::Permissions(0x7700));
            qputenv("XDG_RUNTIME_DIR", otherRuntime.path().toUtf8());
        }
        const OneCopy::Start second = SecondStart(settingsFile(*home), 2000);
        if (other > 0) {
            ::kill(other, SIGKILL);
            ::waitpid(other, nullptr, 0);
        }
        first.reset();
        qputenv("XDG_RUNTIME_DIR", savedRuntime);
        if (savedRuntime.isNull()) qunsetenv("XDG_RUNTIME_DIR");
        qputenv("TMPDIR", savedTemp);
        if (savedTemp.isNull()) qunsetenv("TMPDIR");
        QCOMPARE(second, OneCopy::Start::HandedOver);
    }

    // The note of the computer holding the lock and of its socket is
    // written wherever it does not name them already (none: a first start):
    // an ordinary start only reads it.
    void theHoldersNoteIsWrittenWhereItDoesNotNameThisComputer_data()
    {
        // "<socket>": where this copy listens.
        const QByteArray socket = "<socket>\n";
        QTest::addColumn<QByteArray>("note");
        QTest::addColumn<bool>("written");
        QTest::newRow("this computer") << QSysInfo::machineHostName().toUtf8() + '\n' + socket << false;
        QTest::newRow("this computer, another socket")
            << QSysInfo::machineHostName().toUtf8() + "\n/elsewhere/socket\n"
            << true;
        QTest::newRow("this computer, no socket") << QSysInfo::machineHostName().toUtf8() + '\n'
                                                  << true;
        QTest::newRow("another computer") << QByteArray("another-computer\n") + socket << true;
        QTest::newRow("none") << QByteArray() << true;
    }

    void theHoldersNoteIsWrittenWhereItDoesNotNameThisComputer()
    {
        QFETCH(QByteArray, note);
        QFETCH(bool, written);
        OneCopy copy(settingsFile(*home));
        note.replace("<socket>", QFile::encodeName(copy.SocketPath()));
        QVERIFY(MakeFile(copy.LockPath(), note, 0600));
        QFile file(copy.LockPath());
        QVERIFY(file.open(QIODevice::ReadWrite));
        const QDateTime longAgo = QDateTime::currentDateTimeUtc().addSecs(-3600);
        QVERIFY(file.setFileTime(longAgo, QFileDevice::FileModificationTime));
        file.close();
        QCOMPARE(copy.Begin(), OneCopy::Start::Alone);
        QCOMPARE(QFileInfo(copy.LockPath()).lastModified() != longAgo, written);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QSysInfo::machineHostName().toUtf8() + '\n' + QFile::encodeName(copy.SocketPath()) + '\n');
    }

    void anotherSettingsFileRunsItsOwnCopy()
    {
        QTemporaryDir other;
        OneCopy first(settingsFile(*home));
        OneCopy second(settingsFile(other));
        QCOMPARE(first.Begin(), OneCopy::Start::Alone);
        QCOMPARE(second.Begin(), OneCopy::Start::Alone);
        QVERIFY(first.ServerName() != second.ServerName());
    }

    // Where no lock can be had (a file where the folder should be), the
    // program runs: it cannot save there either, and says so when it tries.
    void noPlaceForALockStillRuns()
    {
        QFile blocker(home->path() + QStringLiteral("/library"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        OneCopy first(settingsFile(*home));
        QCOMPARE(first.Begin(), OneCopy::Start::Alone);
    }
};

SHELL_TEST_MAIN(OneCopyTest)
#include "onecopy_test.moc"
