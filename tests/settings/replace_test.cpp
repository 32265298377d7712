// Replacing the settings file: each file written is on the disk, its folder
// too, before the program relies on it; a save stopped at any step leaves
// the file whole, and what a stopped save left goes at the next start.
#include "FileBytes.h"
#include "StartValues.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <QFileInfo>

#include <functional>
#include <memory>
#include <csignal>
#include <dlfcn.h>
#include <fcntl.h>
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
    }
    return QString();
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

} // namespace

// A save stopped at any step (the program killed or crashed there): the
// settings file stays whole, and no name stands beside it that was not
// there before.
TEST_F(Replace, ASaveStoppedAtAnyStepLeavesNothingBesideTheFile)
{
    struct Case {
        const char* what;
        FileStep step;
    };
    const Case cases[] = {
        {"as the file is complete", FileStep::Commit},
        {"before it is synced", FileStep::SyncData},
        {"at the replace step", FileStep::Replace},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        const QByteArray before = readAll(path);
        const QStringList names = namesBeside(path);
        const pid_t saver = ::fork();
        if (saver == 0) {
            SetFileFailureHook([&c](FileStep step) {
                if (step == c.step) ::raise(SIGKILL);
                return Failure();
            });
            GridSizeIdx = 3;
            WritePreferences();
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(saver, &status, 0), saver);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the save was stopped";
        EXPECT_EQ(readAll(path), before) << "the file stays whole";
        EXPECT_EQ(namesBeside(path), names) << "nothing named is left";
    }
}

// What a save of the settings file or of its ".new" stopped between naming
// its file and putting it in place left goes as the program next starts
// (not only once it saves something), and only that: never a file of the
// learner's with a name like it. Where the settings file is a link, the
// file is saved beside the file it leads to, and the ".new" beside the
// link: each one's leftovers go from there, whether the link's file is
// there or not.
TEST_F(Replace, WhatAStoppedSaveLeftGoesAtTheNextStart)
{
    struct Left {
        const char* suffix;
        bool goes;
    };
    const Left besideTheFile[] = {
        {".saving.Ab3xZ9", true},
        {".saving.000000", true},
        {".saving.Ab3xZ", false},
        {".saving", false},
        {".backup", false},
        {".Ab3xZ9", false},
        {".damaged.saving.Ab3xZ9", false},
    };
    const Left besideTheNewFile[] = {
        {".new.saving.q1W2e3", true},
        {".new.saving.q1W2e", false},
        {".new.Ab3xZ9", false},
    };
    struct Layout {
        const char* what;
        bool link;
        bool targetThere;
    };
    const Layout layouts[] = {
        {"a file", false, true},
        {"a link to a file elsewhere", true, true},
        {"a link to a file not there", true, false},
    };
    for (const Layout& l : layouts) {
        SCOPED_TRACE(l.what);
        SetUp();
        const QString target = l.link ? home->path() + QStringLiteral("/elsewhere/") + QFileInfo(path).fileName() : path;
        if (l.link) {
            ASSERT_TRUE(QDir().mkpath(QFileInfo(target).absolutePath()));
            ASSERT_TRUE(QFile::rename(path, target));
            ASSERT_TRUE(QFile::link(target, path));
            if (!l.targetThere) {
                ASSERT_TRUE(QFile::remove(target));
            }
        }
        for (const Left& left : besideTheFile)
            writeAll(target + QString::fromLatin1(left.suffix), "left");
        for (const Left& left : besideTheNewFile)
            writeAll(path + QString::fromLatin1(left.suffix), "left");
        ReadPreferences();
        for (const Left& left : besideTheFile)
            EXPECT_EQ(QFileInfo::exists(target + QString::fromLatin1(left.suffix)), !left.goes) << left.suffix;
        for (const Left& left : besideTheNewFile)
            EXPECT_EQ(QFileInfo::exists(path + QString::fromLatin1(left.suffix)), !left.goes) << left.suffix;
        EXPECT_EQ(QFileInfo(path).isSymLink(), l.link);
    }
}
