// The settings folder as the system leaves it: a file that cannot be
// written at the session's end, a folder that takes no new file, and a
// folder that cannot be made.
#include "FileBytes.h"
#include "StartOnHome.h"
#include "StartValues.h"
#include "../support/AsAnotherUser.h"
#include "settings/FileOps.h"
#include "settings/SettingsNotices.h"
#include "ui/messages/Messages.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <algorithm>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace Preferences;

namespace {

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

// A start on the first run's home; where `readsTheFile` is false, the
// settings file cannot be read, until the failure hook is set again.
void startOn(const SavedFirstRun& run, bool readsTheFile)
{
    StartOnHome(run.home.path());
    const QString file = run.path;
    SetFileFailureHook([readsTheFile, file](FileStep step) {
        return !readsTheFile && step == FileStep::OpenForReading && FileStepPath() == file ? Failure::OfError(EACCES)
                                                                                           : Failure();
    });
    ReadPreferences();
    QString message, explanation;
    TakeReadNotice(message, explanation);
    ProgramOK = true;
}

// The slot of the list of that name the pages show, -1 where none.
int slotOf(const QString& name)
{
    for (std::size_t k = 0; k < CustomListSlots; ++k)
        if (CustomListNames[k].trimmed() == name) return int(k);
    return -1;
}

} // namespace

// The session's end keeps the run in the ".new" where the settings file
// cannot be written (refused, as it cannot be read, or failed by the disk),
// replacing the one this start took in; where no ".new" can be written
// either, the error output says what is lost, with each reason. The next
// start brings the run back, and a save puts it in the file and removes the
// ".new".
TEST(SettingsFolder, TheSessionsEndKeepsTheRunInTheNewFileOrSaysWhatIsLost)
{
    enum class Kept { InNewFile,
                      Lost };
    struct Case {
        const char* what;
        bool unreadable;  // the settings file cannot be read (else the disk fails its write once)
        bool joined;      // this start took in a ".new" (its list "unida")
        FileStep failing; // a step that fails for the ".new"
        Failure why;      // its failure
        Kept kept;
        bool newFileTried; // the ".new" is named as tried where the run is lost
    };
    const Failure none;
    const Case cases[] = {
        {"the disk fails the save", false, false, FileStep::OpenForReading, none, Kept::InNewFile, false},
        {"an unreadable file", true, false, FileStep::OpenForReading, none, Kept::InNewFile, false},
        {"an unreadable file, a .new taken in", true, true, FileStep::OpenForReading, none, Kept::InNewFile, false},
        {"no room for a .new", true, false, FileStep::Room, Failure::OfError(ENOSPC), Kept::Lost, false},
        {"a folder that takes no file", true, false, FileStep::MakeFile, Failure::OfError(EACCES), Kept::Lost, false},
        {"the .new's write fails", true, false, FileStep::Name, Failure::OfError(EIO), Kept::Lost, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SavedFirstRun run;
        ASSERT_NO_FATAL_FAILURE(SaveFirstRun(run));
        const QString home = run.home.path();
        if (c.joined) {
            // An earlier run closed unable to read the file, its list kept
            // in a ".new" that this start takes in.
            startOn(run, false);
            CustomListNames[4] = QStringLiteral("unida");
            CustomLists[4][7] = true;
            ASSERT_FALSE(KeepInNewFile().isEmpty());
        }
        startOn(run, !c.unreadable);
        if (c.joined) {
            ASSERT_EQ(slotOf(QStringLiteral("unida")), 4);
        }
        nSearchWords = 23;
        CustomListNames[2] = QStringLiteral("hecha");
        CustomLists[2][9] = true;
        const QStringList before = QDir(run.folder).entryList(QDir::Files | QDir::Hidden);

        const QString file = run.path;
        int writes = 0;
        SetFileFailureHook([&](FileStep step) -> Failure {
            if (c.unreadable && step == FileStep::OpenForReading && FileStepPath() == file) return Failure::OfError(EACCES);
            if (!c.unreadable && step == FileStep::OpenForWriting && writes++ == 0) return Failure::OfError(EIO);
            return step == c.failing && FileStepPath().isEmpty() ? c.why : Failure();
        });
        testing::internal::CaptureStderr();
        WriteWithoutQuestion();
        const std::string told = testing::internal::GetCapturedStderr();
        SetFileFailureHook({});

        QStringList names = before;
        if (c.kept == Kept::InNewFile && !names.contains(QStringLiteral("com.spanish.quorel.preferences.new")))
            names << QStringLiteral("com.spanish.quorel.preferences.new");
        names.sort();
        EXPECT_EQ(QDir(run.folder).entryList(QDir::Files | QDir::Hidden, QDir::Name), names)
            << "the file and what the run keeps, nothing else";
        EXPECT_EQ(readAll(run.path), run.before);
        if (c.kept == Kept::Lost) {
            const QString reason = c.unreadable ? Notices::NotWrittenOver(Failure::OfError(EACCES).reason)
                                                : Failure::OfError(EIO).reason;
            const QString expected = QStringLiteral("Your settings could not be saved as the program ended.\n"
                                                    "The settings file could not be written:\n")
                + run.path + QStringLiteral("\nReason: ") + reason + QStringLiteral(".\n")
                + (c.newFileTried ? QStringLiteral("The new file could not be written either:\n") + run.path
                           + QStringLiteral(".new\n")
                                  : QStringLiteral("No new file could be made beside it either.\n"))
                + QStringLiteral("Reason: ") + c.why.reason
                + QStringLiteral(".\nWhat was made in this run is lost: your settings and the custom list \"hecha\".\n");
            EXPECT_EQ(QString::fromLocal8Bit(told), expected);
            ResetToStartValues();
            continue;
        }
        EXPECT_TRUE(told.empty()) << told;

        // The next start has the run's change, brought back from the
        // ".new", and a save puts it all in the file.
        StartOnHome(home);
        ReadPreferences();
        EXPECT_EQ(nSearchWords, 23);
        EXPECT_GE(slotOf(QStringLiteral("hecha")), 0);
        if (c.joined) {
            EXPECT_GE(slotOf(QStringLiteral("unida")), 0);
        }
        ProgramOK = true;
        ASSERT_TRUE(WritePreferences());
        auto onDisk = std::make_unique<SavedSettings>();
        ASSERT_EQ(Decode(readAll(run.path), *onDisk), DecodeStatus::Ok);
        EXPECT_EQ(onDisk->nSearchWords, 23);
        EXPECT_TRUE(std::ranges::any_of(onDisk->CustomListNames, [](const QString& n) { return n == QStringLiteral("hecha"); }));
        EXPECT_EQ(QDir(run.folder).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("com.spanish.quorel.preferences")})
            << "the .new gone once the file holds it";
        ResetToStartValues();
    }
}

// A new file is offered at close, and kept at the session's end, only
// where the folder takes one, whatever kept the settings file from being
// written: a file that cannot be read or a link that leads nowhere (which
// the program will not write over), or the folder itself. Where the folder
// takes none (read-only), the close names no new file and says plainly
// that the run is not kept, and O.K. closes with nothing more to tell; the
// session's end names none and says so on the error output. Root may write
// in a read-only folder: the folder's refusal is the disk's answer to the
// file made in it (FileStep::MakeFile), and the permission bits themselves
// are tried where the tests run as an ordinary user.
TEST(SettingsFolder, ANewFileIsOfferedOnlyWhereTheFolderTakesOne)
{
    enum class Cause { Unreadable,
                       BrokenLink,
                       Folder };
    struct Case {
        const char* what;
        Cause cause;
        bool takesFiles;     // the folder takes a new file
        bool permissionBits; // made so by mode 0000 and 0555, not by the hooks
    };
    const Case cases[] = {
        {"an unreadable file, a folder that takes no file", Cause::Unreadable, false, false},
        {"a link that leads nowhere, a folder that takes no file", Cause::BrokenLink, false, false},
        {"a readable file in a folder that takes no file", Cause::Folder, false, false},
        {"an unreadable file, a folder that takes one", Cause::Unreadable, true, false},
        {"a file of mode 0000 in a folder of mode 0555", Cause::Unreadable, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.permissionBits && ::geteuid() == 0) {
            std::cout << "skipped as root, whom mode bits do not stop: " << c.what << '\n';
            continue;
        }
        SavedFirstRun run;
        ASSERT_NO_FATAL_FAILURE(SaveFirstRun(run));
        const QByteArray folder = QFile::encodeName(run.folder);
        if (c.cause == Cause::BrokenLink) {
            ASSERT_TRUE(QFile::remove(run.path));
            ASSERT_TRUE(QFile::link(run.folder + QStringLiteral("/gone"), run.path));
        }
        if (c.permissionBits) {
            ASSERT_EQ(::chmod(QFile::encodeName(run.path).constData(), 0), 0);
            ASSERT_EQ(::chmod(folder.constData(), 0555), 0);
        }
        const QStringList before = QDir(run.folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
        StartOnHome(run.home.path());
        if (!c.permissionBits)
            SetFileFailureHook([&c](FileStep step) {
                if (step == FileStep::OpenForReading && c.cause == Cause::Unreadable) return Failure::OfError(EACCES);
                if (step == FileStep::MakeFile && !c.takesFiles) return Failure::OfError(EACCES);
                return Failure();
            });
        ReadPreferences();
        QString message, explanation;
        TakeReadNotice(message, explanation); // told at start
        ProgramOK = true;
        nSearchWords = 22;
        CustomListNames[3] = QStringLiteral("hecha");
        CustomLists[3][5] = true;

        QStringList asked;
        bool answer = false; // Cancel: back to the program
        SetMessageHook([&](const QString&, const QString& explanation, bool) {
            asked << explanation;
            return answer;
        });
        EXPECT_FALSE(WriteAtClose());
        ASSERT_EQ(asked.size(), 1);
        if (c.takesFiles) {
            EXPECT_TRUE(asked[0].contains(QStringLiteral("Press 'O.K.' to keep it in a new file beside the old one")))
                << asked[0].toStdString();
        } else {
            // Why none can keep the run, and what the learner can do: the
            // folder's mend where the file's own failure has none.
            EXPECT_TRUE(asked[0].contains(QStringLiteral("\r\rNo new file can be made beside it either:\r") + run.path
                                          + QStringLiteral(".new\rReason: Permission denied.\r\r")))
                << asked[0].toStdString();
            EXPECT_TRUE(asked[0].endsWith(QStringLiteral("Press 'Cancel' to go back to the program, for example to make "
                                                         "the settings folder and file writable for you or to note "
                                                         "your lists.")))
                << asked[0].toStdString();
            EXPECT_FALSE(asked[0].contains(QStringLiteral("keep it in a new file")));
            EXPECT_TRUE(asked[0].contains(QStringLiteral("what was made in this run is lost: your settings and the "
                                                         "custom list \"hecha\".\r\rPress 'O.K.' to close the program "
                                                         "without saving your settings and custom lists.")))
                << asked[0].toStdString();
            // O.K. closes: nothing more to tell, no new file tried.
            asked.clear();
            answer = true;
            EXPECT_TRUE(WriteAtClose());
            EXPECT_EQ(asked.size(), 1) << asked.join(QStringLiteral("\n----\n")).toStdString();
            EXPECT_EQ(QDir(run.folder).entryList(QDir::Files | QDir::Hidden | QDir::System), before);

            // The session's end keeps none, and says so.
            testing::internal::CaptureStderr();
            WriteWithoutQuestion();
            const QString told = QString::fromLocal8Bit(testing::internal::GetCapturedStderr());
            EXPECT_TRUE(told.contains(QStringLiteral("\nNo new file could be made beside it either.\nReason: "
                                                     "Permission denied.\nWhat was made in this run is lost: your "
                                                     "settings and the custom list \"hecha\".\n")))
                << told.toStdString();
            EXPECT_EQ(QDir(run.folder).entryList(QDir::Files | QDir::Hidden | QDir::System), before);
        }
        SetMessageHook({});
        SetFileFailureHook({});
        if (c.permissionBits) {
            ::chmod(folder.constData(), 0755);
            ::chmod(QFile::encodeName(run.path).constData(), 0644);
        }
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

// A settings folder that cannot be made is told with the system's reason,
// as every other failure is: under a "library" folder the learner may not
// write to, "Permission denied" (EACCES), which also chooses the advice at
// close. Root may write anywhere: there the refusal is the hook's
// (FileStep::MakeFolder), and the mode bits are tried as another user by
// the test above.
TEST(SettingsFolder, AFolderThatCannotBeMadeIsToldWithTheSystemsReason)
{
    struct Case {
        const char* what;
        int error;           // mkdir's
        bool permissionBits; // a "library" of mode 0555, else the hook
        const char* advice;  // what the close suggests
    };
    const Case cases[] = {
        {"a library folder of mode 0555", EACCES, true, "to make the settings folder and file writable for you"},
        {"mkdir refused", EACCES, false, "to make the settings folder and file writable for you"},
        {"a read-only disk", EROFS, false, "to make the disk that holds the settings file writable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // As root, AFolderThatCannotBeMadeCarriesMkdirsError tries the mode
        // bits as another user.
        if (c.permissionBits && ::geteuid() == 0) continue;
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        StartOnHome(home.path());
        const QString library = home.path() + QStringLiteral("/library");
        const QString folder = library + QStringLiteral("/preferences");
        ASSERT_TRUE(QDir().mkdir(library));
        if (c.permissionBits) {
            ASSERT_EQ(::chmod(QFile::encodeName(library).constData(), 0555), 0);
        } else {
            SetFileFailureHook([&c](FileStep step) {
                return step == FileStep::MakeFolder ? Failure::OfError(c.error) : Failure();
            });
        }

        errno = 0;
        EXPECT_FALSE(FileOps::MakeFolders(folder));
        EXPECT_EQ(errno, c.error);
        const Failure failure = FileOps::FolderFailure();
        EXPECT_EQ(failure.error, c.error) << failure.reason.toStdString();
        const QString reason = QStringLiteral("The folder %1 could not be made (%2)")
                                   .arg(folder, QString::fromLocal8Bit(std::strerror(c.error)));
        EXPECT_EQ(failure.reason, reason);

        // At close, with the reason and the advice it chooses.
        ReadPreferences();
        ProgramOK = true;
        QStringList asked;
        SetMessageHook([&asked](const QString&, const QString& explanation, bool) {
            asked << explanation;
            return false;
        });
        EXPECT_FALSE(WriteAtClose());
        ASSERT_EQ(asked.size(), 1);
        EXPECT_TRUE(asked[0].contains(QStringLiteral("Reason: ") + reason + QStringLiteral(".\r")))
            << asked[0].toStdString();
        EXPECT_TRUE(asked[0].endsWith(QStringLiteral("for example %1.")
                                          .arg(QString::fromUtf8(c.advice))))
            << asked[0].toStdString();

        ::chmod(QFile::encodeName(library).constData(), 0755);
        ResetToStartValues();
    }
}
