// One running copy per settings file, in one process: a second start on
// the same file hands over to the first (whose window comes to the front)
// instead of running; a lock whose process is gone is free; another
// settings file runs its own copy.

#include "ShellFixture.h"

#include "ui/shell/OneCopy.h"

#include <QElapsedTimer>
#include <QSignalSpy>

#include <algorithm>
#include <cstring>
#include <thread>
#include <vector>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/file.h>
#include <unistd.h>

class OneCopyTest : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> home;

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

private slots:
    void init() { home = std::make_unique<QTemporaryDir>(); }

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
        const QString lockPath = settingsFile(*home) + QStringLiteral(".lock");
        QDir().mkpath(QFileInfo(lockPath).absolutePath());
        const int fd = ::open(QFile::encodeName(lockPath).constData(), O_RDWR | O_CREAT, 0600);
        QVERIFY(fd >= 0);
        QCOMPARE(::flock(fd, LOCK_EX | LOCK_NB), 0);
        QCOMPARE(::write(fd, holder.constData(), size_t(holder.size())), ssize_t(holder.size()));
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
