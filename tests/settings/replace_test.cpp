// Replacing the settings file: another copy's save that lands between this
// run's read and its replace is merged, never written over; and each file
// written is on the disk, its folder too, before the program relies on it.
#include "FileBytes.h"
#include "StartValues.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QThread>

#include <functional>
#include <memory>
#include <csignal>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Preferences;

namespace {
// While set, told of each sync the program asks of the system: the file's
// descriptor, and whether only its data (fdatasync) is asked.
std::function<void(int, bool)>* syncRecorder = nullptr;
} // namespace

// The system's syncs, seen on their way: a test can tell a sync that is
// asked from one that is not, which the steps the program reports cannot.
extern "C" int fdatasync(int fd)
{
    using Sync = int (*)(int);
    static const Sync real = reinterpret_cast<Sync>(::dlsym(RTLD_NEXT, "fdatasync"));
    if (syncRecorder) (*syncRecorder)(fd, true);
    return real(fd);
}

extern "C" int fsync(int fd)
{
    using Sync = int (*)(int);
    static const Sync real = reinterpret_cast<Sync>(::dlsym(RTLD_NEXT, "fsync"));
    if (syncRecorder) (*syncRecorder)(fd, false);
    return real(fd);
}

namespace {

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QString stepName(FileStep step)
{
    switch (step) {
    case FileStep::OpenForReading: return QStringLiteral("OpenForReading");
    case FileStep::OpenForWriting: return QStringLiteral("OpenForWriting");
    case FileStep::Commit: return QStringLiteral("Commit");
    case FileStep::CopyAside: return QStringLiteral("CopyAside");
    case FileStep::SyncData: return QStringLiteral("SyncData");
    case FileStep::Name: return QStringLiteral("Name");
    case FileStep::Replace: return QStringLiteral("Replace");
    case FileStep::SyncFolder: return QStringLiteral("SyncFolder");
    case FileStep::Room: return QStringLiteral("Room");
    case FileStep::MakeFile: return QStringLiteral("MakeFile");
    case FileStep::MakeFolder: return QStringLiteral("MakeFolder");
    case FileStep::LockHeld: return QStringLiteral("LockHeld");
    case FileStep::LockWait: return QStringLiteral("LockWait");
    }
    return QString();
}

QStringList namesIn(const SavedSettings& s)
{
    QStringList names;
    for (const QString& name : s.CustomListNames)
        if (!name.isEmpty()) names << name;
    names.sort();
    return names;
}

class Replace : public ::testing::Test {
protected:
    void SetUp() override
    {
        home = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(home->isValid());
        ResetToStartValues();
        SetHomeFolder(home->path());
        SetScreenAreaSource([] { return QRect(0, 22, 1000, 700); });
        path = PreferencesFilePath();
        // The learner's file: one list, every pronoun.
        Init();
        ProgramOK = true;
        CustomListNames[0] = QStringLiteral("alpha");
        CustomLists[0][3] = true;
        ASSERT_TRUE(WritePreferences());
        ResetToStartValues();
        SetHomeFolder(home->path());
        ReadPreferences();
        ProgramOK = true;
    }
    void TearDown() override { ResetToStartValues(); }

    std::unique_ptr<QTemporaryDir> home; // fresh for each case
    QString path;
};

} // namespace

// Two copies of the program on one file without the lock between them
// (what the one-copy guard is for, where it cannot be had): the other
// copy's save lands while this run is saving, after this run read the
// file, at the step before the replace (the file written and complete, or
// just before it is renamed into place), once or at each try. Both saves
// land: this run merges again and keeps the other's change, and its own
// change is in the file; the run holds what the file holds, so a later
// save without a change writes nothing.
TEST_F(Replace, AnotherCopysSaveBeforeTheReplaceIsKept)
{
    struct Case {
        const char* what;
        FileStep step;
        int landings; // how many saves of the other copy land, one a try
        bool aList;   // the other copy saves a new list (else it unticks a pronoun)
    };
    const Case cases[] = {
        {"a pronoun, as the file is complete", FileStep::Commit, 1, false},
        {"a pronoun, just before the rename", FileStep::Replace, 1, false},
        {"a new list, just before the rename", FileStep::Replace, 1, true},
        {"a save at each of three tries", FileStep::Replace, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        // This run ticks a tense and makes a list.
        Tenses[4] = true;
        CustomListNames[1] = QStringLiteral("mine");
        CustomLists[1][5] = true;

        int landed = 0;
        SetFileFailureHook([&](FileStep step) {
            if (step != c.step || landed == c.landings) return QString();
            auto other = std::make_unique<SavedSettings>();
            EXPECT_EQ(Decode(readAll(path), *other), DecodeStatus::Ok);
            if (c.aList) {
                const QString name = QStringLiteral("theirs %1").arg(landed);
                for (std::size_t k = 0; k < CustomListSlots; ++k) {
                    if (!other->CustomListNames[k].isEmpty()) continue;
                    other->CustomListNames[k] = name;
                    other->CustomLists[k][10 + landed] = true;
                    break;
                }
            } else {
                other->Pronouns[2] = false;
            }
            ++landed;
            writeAll(path, Encode(*other));
            return QString();
        });
        Failure failure;
        EXPECT_TRUE(WritePreferences(&failure)) << failure.reason.toStdString();
        SetFileFailureHook({});
        EXPECT_EQ(landed, c.landings);

        auto onDisk = std::make_unique<SavedSettings>();
        ASSERT_EQ(Decode(readAll(path), *onDisk), DecodeStatus::Ok);
        EXPECT_TRUE(onDisk->Tenses[4]) << "this run's tense";
        QStringList lists{"alpha", "mine"};
        for (int n = 0; c.aList && n < c.landings; ++n)
            lists << QStringLiteral("theirs %1").arg(n);
        lists.sort();
        EXPECT_EQ(namesIn(*onDisk), lists) << "this run's list and the other's";
        EXPECT_EQ(onDisk->Pronouns[2], c.aList) << "the other's pronoun";

        auto run = std::make_unique<SavedSettings>();
        Capture(*run);
        EXPECT_EQ(namesIn(*run), lists) << "the run holds what the file holds";
        EXPECT_TRUE(ListsOfThisRun().isEmpty());
        QString message, explanation;
        EXPECT_TRUE(TakeReadNotice(message, explanation)) << "what was joined is told";
        EXPECT_EQ(message, QStringLiteral("Your settings were joined with the settings file"));
        const QByteArray saved = readAll(path);
        const QDateTime savedAt = QFileInfo(path).lastModified();
        EXPECT_TRUE(WritePreferences());
        EXPECT_EQ(readAll(path), saved);
        EXPECT_EQ(QFileInfo(path).lastModified(), savedAt) << "nothing written";
        EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("com.spanish.quorel.preferences")})
            << "no file of a try left beside it";
    }
}

// The order of the steps that put files on the disk, as the system sees
// them: each file written is synced (fdatasync) before it takes its name,
// and its folder (fsync) after; the copy of a damaged file, and its folder,
// are on the disk before the file it keeps is replaced.
TEST_F(Replace, EachFileIsOnTheDiskBeforeTheProgramReliesOnIt)
{
    struct Case {
        const char* what;
        std::function<void()> act;
        QStringList steps;
    };
    const QStringList write{"MakeFile", "Commit", "SyncData", "file synced"};
    const QStringList writeNew{"MakeFile", "SyncData", "file synced"};
    const QStringList named{"Name", "SyncFolder", "folder synced"};
    const QStringList replaced{"Replace", "SyncFolder", "folder synced"};
    const Case cases[] = {
        {"a save",
         [] {
             GridSizeIdx = 3;
             EXPECT_TRUE(WritePreferences());
         },
         QStringList{"OpenForReading", "OpenForWriting"} + write + replaced},
        {"a .new", [] { EXPECT_FALSE(KeepInNewFile().isEmpty()); }, writeNew + named},
        {"a damaged file read at start",
         [this] {
             QByteArray bytes = readAll(path);
             bytes.chop(100);
             writeAll(path, bytes);
             ReadPreferences();
         },
         QStringList{"OpenForReading", "CopyAside", "OpenForReading"} + writeNew + named
             + QStringList{"OpenForWriting"} + write + replaced},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        const QString folder = QFileInfo(path).absolutePath();
        QStringList steps;
        bool recording = false;
        SetFileFailureHook([&](FileStep step) {
            if (recording) steps << stepName(step);
            return Failure();
        });
        std::function<void(int, bool)> recorder = [&](int fd, bool dataOnly) {
            if (!recording) return;
            struct stat st { };
            ::fstat(fd, &st);
            const QString there = QFileInfo(QStringLiteral("/proc/self/fd/%1").arg(fd)).symLinkTarget();
            if (S_ISDIR(st.st_mode))
                steps << (there == folder ? QStringLiteral("folder synced") : QStringLiteral("folder synced: ") + there);
            else
                steps << (dataOnly ? QStringLiteral("file synced") : QStringLiteral("file synced whole"));
        };
        syncRecorder = &recorder;
        // Read by the act itself, not by the case's preparing.
        recording = true;
        c.act();
        recording = false;
        syncRecorder = nullptr;
        SetFileFailureHook({});
        EXPECT_EQ(steps.join(QStringLiteral(", ")).toStdString(), c.steps.join(QStringLiteral(", ")).toStdString());
    }
}

namespace {
// The names in the folder.
QStringList namesBeside(const QString& file)
{
    return QDir(QFileInfo(file).absolutePath()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Whether the process sleeps (it waits for the save lock, which is held).
bool sleeping(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return false;
    const QByteArray line = stat.readAll();
    return line.mid(line.lastIndexOf(')') + 2, 1) == "S";
}
} // namespace

// A save stopped at any step (the program killed or crashed there): the
// settings file stays whole, and no name stands beside it that was not
// there before, also where it waited for the lock another copy held.
TEST_F(Replace, ASaveStoppedAtAnyStepLeavesNothingBesideTheFile)
{
    enum class Stop { AtTheStep,
                      WaitingForTheLock };
    struct Case {
        const char* what;
        FileStep step;
        Stop stop;
    };
    const Case cases[] = {
        {"as the file is complete", FileStep::Commit, Stop::AtTheStep},
        {"before it is synced", FileStep::SyncData, Stop::AtTheStep},
        {"while it waits for the lock", FileStep::SyncData, Stop::WaitingForTheLock},
        {"at the replace step, under the lock", FileStep::Replace, Stop::AtTheStep},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        const QByteArray before = readAll(path);
        const QStringList names = namesBeside(path);
        // Another copy holds the lock throughout.
        const int locked = c.stop == Stop::WaitingForTheLock
            ? ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)
            : -1;
        if (c.stop == Stop::WaitingForTheLock) {
            ASSERT_EQ(::flock(locked, LOCK_EX), 0);
        }
        int passed[2];
        ASSERT_EQ(::pipe(passed), 0);
        const pid_t saver = ::fork();
        if (saver == 0) {
            SetFileFailureHook([&c, &passed](FileStep step) {
                if (step == c.step && c.stop == Stop::AtTheStep) ::raise(SIGKILL);
                if (step == c.step && ::write(passed[1], "p", 1) != 1) ::_exit(2);
                return Failure();
            });
            GridSizeIdx = 3;
            WritePreferences();
            ::_exit(0);
        }
        ::close(passed[1]);
        if (c.stop == Stop::WaitingForTheLock) {
            char p = 0;
            ASSERT_EQ(::read(passed[0], &p, 1), 1);
            // Past the step, it waits for the lock: then it is killed.
            const QDeadlineTimer bound(30000);
            while (!sleeping(saver) && !bound.hasExpired()) QThread::yieldCurrentThread();
            ::kill(saver, SIGKILL);
        }
        ::close(passed[0]);
        int status = 0;
        ASSERT_EQ(::waitpid(saver, &status, 0), saver);
        if (locked >= 0) ::close(locked);
        // The lock is asked for only a few milliseconds: on a busy machine
        // the save may give up before it is stopped, which must leave
        // nothing either.
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        const bool gaveUp = c.stop == Stop::WaitingForTheLock && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        EXPECT_TRUE(killed || gaveUp) << "the save was stopped";
        EXPECT_EQ(readAll(path), before) << "the file stays whole";
        EXPECT_EQ(namesBeside(path), names) << "nothing named is left";
    }
}

// What a save stopped between naming its file and putting it in place
// left goes at the next save, and only that: never a file of the learner's
// with a name like it.
TEST_F(Replace, WhatAStoppedSaveLeftGoesAtTheNextSave)
{
    struct Case {
        const char* suffix;
        bool goes;
    };
    const Case cases[] = {
        {".saving.Ab3xZ9", true},
        {".saving.000000", true},
        {".saving.Ab3xZ", false},
        {".saving", false},
        {".backup", false},
        {".Ab3xZ9", false},
    };
    for (const Case& c : cases)
        writeAll(path + QString::fromLatin1(c.suffix), "left");
    GridSizeIdx = 3;
    ASSERT_TRUE(WritePreferences());
    for (const Case& c : cases)
        EXPECT_EQ(QFileInfo::exists(path + QString::fromLatin1(c.suffix)), !c.goes) << c.suffix;
}
