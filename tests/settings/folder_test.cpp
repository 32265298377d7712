// The settings folder as another program or the system leaves it: a lock
// on it held by another (a copy that hangs in its save) and a folder that
// cannot be made.
#include "FileBytes.h"
#include "StartOnHome.h"
#include "StartValues.h"
#include "../support/AsAnotherUser.h"
#include "settings/FileOps.h"
#include "settings/dialogs/Messages.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Preferences;

namespace {

// Another program's lock on the folder while it lives.
class HeldLock {
public:
    explicit HeldLock(const QString& folder)
        : fd_(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        held_ = fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
    }
    ~HeldLock()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;
    bool Held() const { return held_; }

private:
    int fd_;
    bool held_ = false;
};

// A first run's settings file, saved in a home folder of its own: the
// file, its folder and the bytes it holds.
struct SavedFirstRun {
    QTemporaryDir home;
    QString path;
    QString folder;
    QByteArray before;
};

// Call through ASSERT_NO_FATAL_FAILURE: a set-up that failed ends the test.
void SaveFirstRun(SavedFirstRun& run)
{
    ASSERT_TRUE(run.home.isValid());
    StartOnHome(run.home.path());
    ReadPreferences();
    ProgramOK = true;
    ASSERT_TRUE(WritePreferences());
    run.path = PreferencesFilePath();
    run.folder = QFileInfo(run.path).absolutePath();
    run.before = readAll(run.path);
}

} // namespace

// While another holds the folder's lock, a save names nothing there: the
// file stays as it was, nothing is left beside it, the change still counts
// as unsaved, and the failure says the folder is busy (the caller tries
// again). Once the lock is free, the same save goes through. A ".new" is
// named under the same lock, so none is offered at close.
TEST(SettingsFolder, ASaveNamesNothingWhileAnotherHoldsTheLock)
{
    SavedFirstRun run;
    ASSERT_NO_FATAL_FAILURE(SaveFirstRun(run));

    nSearchWords = 22;
    {
        const HeldLock other(run.folder);
        ASSERT_TRUE(other.Held());
        Failure failure;
        EXPECT_FALSE(WritePreferences(&failure));
        EXPECT_EQ(failure.error, EWOULDBLOCK);
        EXPECT_EQ(failure.reason, FileOps::FolderBusy().reason);
        EXPECT_EQ(readAll(run.path), run.before) << "not renamed without the lock";
        EXPECT_FALSE(WriteRefused()) << "no refusal: a save later may work";

        Failure newFailure;
        EXPECT_TRUE(KeepInNewFile(&newFailure).isEmpty());
        EXPECT_EQ(newFailure.error, EWOULDBLOCK);
        EXPECT_EQ(QDir(run.folder).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("com.spanish.quorel.preferences")})
            << "nothing named beside the file";

        // At close: no new file offered (it would wait on the same lock);
        // going back and closing again in a moment is.
        QStringList asked;
        SetMessageHook([&asked](const QString&, const QString& explanation, bool) {
            asked << explanation;
            return false; // back to the program
        });
        EXPECT_FALSE(WriteAtClose());
        SetMessageHook({});
        ASSERT_EQ(asked.size(), 1);
        EXPECT_FALSE(asked[0].contains(QStringLiteral("new file"))) << asked[0].toStdString();
        EXPECT_TRUE(asked[0].endsWith(QStringLiteral("Press 'Cancel' to go back to the program, for example to close "
                                                     "it again in a moment or to note your lists.")))
            << asked[0].toStdString();
    }
    ASSERT_TRUE(WritePreferences());
    auto onDisk = std::make_unique<SavedSettings>();
    ASSERT_EQ(Decode(readAll(run.path), *onDisk), DecodeStatus::Ok);
    EXPECT_EQ(onDisk->nSearchWords, 22);
    ResetToStartValues();
}

// At the session's end (a termination signal, the desktop's logout) there
// is no window to keep answering and no later save: a lock that another
// copy holds for the moment of its own save is waited for, and the run's
// change reaches the settings file, not a ".new" nor nowhere. A lock held
// all along (a copy that hangs) is waited for a bounded while only: the
// file stays as it was and nothing is named beside it.
TEST(SettingsFolder, TheSessionsEndWaitsForALockHeldAMoment)
{
    for (const bool releasedSoon : {true, false}) {
        SCOPED_TRACE(releasedSoon ? "released after the first try" : "held all along");
        SavedFirstRun run;
        ASSERT_NO_FATAL_FAILURE(SaveFirstRun(run));

        nSearchWords = 23;
        auto other = std::make_unique<HeldLock>(run.folder);
        ASSERT_TRUE(other->Held());
        // The other copy's save ends once this run has found the lock held.
        int tries = 0;
        SetFileFailureHook([&](FileStep step) {
            if (step == FileStep::OpenForWriting && ++tries == 2 && releasedSoon) other.reset();
            return Failure();
        });
        WriteWithoutQuestion();
        SetFileFailureHook({});
        other.reset();

        EXPECT_GE(tries, 2) << "tried again after the lock was found held";
        auto onDisk = std::make_unique<SavedSettings>();
        ASSERT_EQ(Decode(readAll(run.path), *onDisk), DecodeStatus::Ok);
        if (releasedSoon) {
            EXPECT_EQ(onDisk->nSearchWords, 23) << "the change is in the settings file";
        } else {
            EXPECT_EQ(readAll(run.path), run.before) << "not renamed without the lock";
        }
        EXPECT_EQ(QDir(run.folder).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("com.spanish.quorel.preferences")})
            << "no .new and nothing else beside the file";
        ResetToStartValues();
    }
}

// A settings folder that cannot be made carries the failed mkdir's error,
// not one a later look at the path left behind: under a "library" folder
// the learner may not write to, "Permission denied" (EACCES), which
// chooses the advice at close. Root may write anywhere: run as root (as CI
// runs), the check runs as another user.
TEST(SettingsFolder, AFolderThatCannotBeMadeCarriesMkdirsError)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const auto check = [&home]() -> QString {
        ResetToStartValues();
        SetHomeFolder(home.path());
        const QString library = home.path() + QStringLiteral("/library");
        if (!QDir().mkdir(library)) return QStringLiteral("no library folder");
        if (::chmod(QFile::encodeName(library).constData(), 0555) != 0) return QStringLiteral("no chmod");
        errno = 0;
        const bool made = FileOps::MakeFolders(library + QStringLiteral("/preferences"));
        const int error = errno;
        const Failure failure = FileOps::FolderFailure();
        ::chmod(QFile::encodeName(library).constData(), 0755);
        ResetToStartValues();
        if (made) return QStringLiteral("the folder was made under a folder of mode 0555");
        if (error != EACCES) return QStringLiteral("errno %1, not EACCES").arg(error);
        if (failure.error != EACCES)
            return QStringLiteral("the failure carries error %1, not EACCES: %2").arg(failure.error).arg(failure.reason);
        return QString();
    };
    const QString failed = ::geteuid() == 0 ? AsAnotherUser(home.path(), check) : check();
    EXPECT_TRUE(failed.isEmpty()) << failed.toStdString();
}
