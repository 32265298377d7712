// One running copy per settings file, in one process: a second start on
// the same file hands over to the first (whose window comes to the front)
// instead of running; a lock whose process is gone is free; another
// settings file runs its own copy.

#include "ShellFixture.h"

#include "ui/shell/OneCopy.h"

#include <QElapsedTimer>
#include <QSignalSpy>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

class OneCopyTest : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> home;

    QString settingsFile(const QTemporaryDir& dir) const
    {
        return dir.path() + QStringLiteral("/library/preferences/com.spanish.quorel.preferences");
    }

private slots:
    void init() { home = std::make_unique<QTemporaryDir>(); }

    void aSecondStartHandsOverToTheFirst()
    {
        auto first = std::make_unique<OneCopy>(settingsFile(*home));
        QCOMPARE(first->Begin(), OneCopy::Start::Alone);
        QVERIFY(QFile::exists(first->LockPath()));
        QWidget window;
        first->RaiseOnRequest(&window);
        QSignalSpy raised(first.get(), &OneCopy::Raised);

        OneCopy second(settingsFile(*home));
        QCOMPARE(second.Begin(2000), OneCopy::Start::HandedOver);
        QVERIFY(raised.wait(2000));
        QVERIFY(window.isVisible());

        // Once the first has ended, the next start runs.
        first.reset();
        OneCopy third(settingsFile(*home));
        QCOMPARE(third.Begin(), OneCopy::Start::Alone);
    }

    // A lock held without an answer (a copy that hangs) blocks the start;
    // once released, as the system releases it when its process ends, crash
    // or not, the next start runs. A holder on another computer (a shared
    // home folder) cannot be reached: the start says so at once.
    void aHeldLockBlocksUntilItsHolderIsGone_data()
    {
        QTest::addColumn<QByteArray>("holder");
        QTest::addColumn<int>("waitMs");
        QTest::newRow("this computer") << QByteArray() << 300;
        QTest::newRow("another computer") << QByteArray("another-computer\n") << 5000;
    }

    void aHeldLockBlocksUntilItsHolderIsGone()
    {
        QFETCH(QByteArray, holder);
        QFETCH(int, waitMs);
        const QString lockPath = settingsFile(*home) + QStringLiteral(".lock");
        QDir().mkpath(QFileInfo(lockPath).absolutePath());
        const int fd = ::open(QFile::encodeName(lockPath).constData(), O_RDWR | O_CREAT, 0600);
        QVERIFY(fd >= 0);
        QCOMPARE(::flock(fd, LOCK_EX | LOCK_NB), 0);
        QCOMPARE(::write(fd, holder.constData(), size_t(holder.size())), ssize_t(holder.size()));
        {
            OneCopy blocked(settingsFile(*home));
            QElapsedTimer t;
            t.start();
            QCOMPARE(blocked.Begin(waitMs), OneCopy::Start::Blocked);
            QVERIFY(t.elapsed() < 2000);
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
