// One running copy per settings file, in one process: a second start on
// the same file hands over to the first (whose window comes to the front)
// instead of running; a lock left by a process that is gone is taken over;
// another settings file runs its own copy.

#include "ShellFixture.h"

#include "ui/shell/OneCopy.h"

#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>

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
        QVERIFY(!QFile::exists(second.LockPath()));
        OneCopy third(settingsFile(*home));
        QCOMPARE(third.Begin(), OneCopy::Start::Alone);
    }

    // A crash leaves the lock behind, naming a process that is gone.
    void aLockLeftByACrashIsTakenOver()
    {
        const QString lockPath = settingsFile(*home) + QStringLiteral(".lock");
        QDir().mkpath(QFileInfo(lockPath).absolutePath());
        QByteArray lockText;
        {
            QLockFile lock(lockPath);
            QVERIFY(lock.tryLock());
            QFile f(lockPath);
            QVERIFY(f.open(QIODevice::ReadOnly));
            lockText = f.readAll();
        }
        QProcess gone;
        gone.start(QStringLiteral("true"), QStringList());
        QVERIFY(gone.waitForStarted());
        const qint64 pid = gone.processId();
        QVERIFY(gone.waitForFinished());
        QList<QByteArray> lines = lockText.split('\n');
        lines[0] = QByteArray::number(pid);
        QFile f(lockPath);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(lines.join('\n'));
        f.close();

        OneCopy next(settingsFile(*home));
        QCOMPARE(next.Begin(500), OneCopy::Start::Alone);

        // A live copy's lock is not: the following start hands over.
        OneCopy after(settingsFile(*home));
        QCOMPARE(after.Begin(2000), OneCopy::Start::HandedOver);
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

    // Where no lock can be made (a file where the folder should be), the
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
