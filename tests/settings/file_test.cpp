// Reading and writing the settings file under a throw-away home folder.
#include "StartValues.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <sys/resource.h>

using namespace Preferences;

namespace {

constexpr int FirstRunFileSize = 70982 + 1010;

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        ResetToStartValues();
        SetHomeFolder(home.path());
        SetScreenAreaSource([] { return QRect(0, 22, 1000, 700); });
        path = PreferencesFilePath();
    }
    void TearDown() override { ResetToStartValues(); }

    QTemporaryDir home;
    QString path;
};

} // namespace

TEST_F(SettingsFile, PathIsUnderTheHomeFolder)
{
    EXPECT_EQ(path, home.path() + QStringLiteral("/library/preferences/com.spanish.quorel.preferences"));
}

// A new machine: no folders, no file. The defaults apply; nothing is saved
// until the gate opens, and then the missing folders are made.
TEST_F(SettingsFile, FirstRunThenSaveAfterTheGateOpens)
{
    PrintIdx = 4;
    CustomListNo = 0;
    ReadPreferences();
    EXPECT_TRUE(EnterOptions);
    EXPECT_EQ(FormWidth, 1000);
    EXPECT_EQ(FormTop, 33);
    EXPECT_EQ(MainFont, 16);
    EXPECT_TRUE(ShowOverview);
    EXPECT_EQ(PrintIdx, 4);
    EXPECT_EQ(CustomListNo, 0);

    WritePreferences();
    EXPECT_FALSE(QFileInfo::exists(home.path() + QStringLiteral("/library")));

    ProgramOK = true;
    WritePreferences();
    EXPECT_EQ(QFileInfo(path).size(), FirstRunFileSize);
}

TEST_F(SettingsFile, ClosedGateLeavesAnExistingFileAlone)
{
    const QByteArray old(FirstRunFileSize, '\0');
    writeAll(path, old);
    ShowOverview = true;
    SetWindowGeometrySource([] { return QRect(5, 6, 900, 700); });
    WritePreferences();
    EXPECT_EQ(readAll(path), old);
    EXPECT_EQ(FormWidth, 0); // the geometry is not copied either
}

TEST_F(SettingsFile, SavedSettingsComeBackOnTheNextRun)
{
    ReadPreferences();
    ProgramOK = true;
    SetWindowGeometrySource([] { return QRect(-40, 50, 910, 640); });
    ShowOverview = false;
    MainFont = 18;
    PrintIdx = 7;
    CustomListNo = -1;
    CustomListSelected = true;
    CustomListNames[0] = QString::fromUtf8("Mis verbos");
    CustomListNames[1] = QStringLiteral("  ");
    CustomListNames[2] = QString::fromUtf8("Ñandú");
    CustomLists[2][709] = true;
    nCustomLists = 17; // written as is, not recomputed
    WritePreferences();
    EXPECT_EQ(nCustomLists, 17);

    ResetToStartValues();
    SetHomeFolder(home.path());
    ReadPreferences();
    EXPECT_FALSE(EnterOptions);
    EXPECT_EQ(FormLeft, -40);
    EXPECT_EQ(FormTop, 50);
    EXPECT_EQ(FormWidth, 910);
    EXPECT_EQ(FormHeight, 640);
    EXPECT_FALSE(ShowOverview);
    EXPECT_EQ(MainFont, 18);
    EXPECT_EQ(PrintIdx, 7);
    EXPECT_EQ(CustomListNo, -1);
    EXPECT_TRUE(CustomListSelected);
    EXPECT_EQ(CustomListNames[1], QStringLiteral("  "));
    EXPECT_EQ(CustomListNames[2], QString::fromUtf8("Ñandú"));
    EXPECT_TRUE(CustomLists[2][709]);
    EXPECT_EQ(nCustomLists, 2); // the blank name does not count
}

// A good file of two lists ("alpha" in slot 0, "básicos" in slot 1), cut
// short anywhere: every setting and list read whole is kept, a list cut
// off is left out, the file is kept aside and the learner told once.
TEST_F(SettingsFile, DamagedFileKeepsWhatWasReadWhole)
{
    ReadPreferences();
    ProgramOK = true;
    GridSizeIdx = 4;
    MainFont = 18;
    ShowOverview = false;
    CustomListNames[0] = QStringLiteral("alpha");
    CustomListNames[1] = QString::fromUtf8("básicos");
    CustomLists[0][3] = CustomLists[0][701] = true;
    CustomLists[1][700] = true;
    WritePreferences();
    const QByteArray good = readAll(path);
    const int listsAt = 80 + 6 + 9 + 99; // the two names, then 99 empty ones
    ASSERT_EQ(good.size(), listsAt + 101 * 701 + 1010);

    struct Case {
        const char* what;
        int size;
        bool settings;    // the settings came back
        QStringList kept; // lists kept, slot order
        const char* says; // a line the message holds
    };
    const Case cases[] = {
        {"16 bytes short", int(good.size()) - 16, true, {"alpha", "básicos"}, "2 custom lists were kept."},
        {"cut to 70,000 bytes", 70000, true, {"alpha", "básicos"}, "2 custom lists were kept."},
        {"at the end of the main block", listsAt + 101 * 701 + 1, true, {"alpha", "básicos"}, "2 custom lists"},
        {"after the second list", listsAt + 2 * 701, true, {"alpha", "básicos"}, "2 custom lists were kept."},
        {"inside the second list", listsAt + 701 + 700, true, {"alpha"}, "1 custom list was kept.\rThe custom list \"básicos\" could not be read whole and was left out."},
        {"after the first list", listsAt + 701, true, {"alpha"}, "\"básicos\" could not be read whole"},
        {"inside the first list", listsAt + 1, true, {}, "The custom lists \"alpha\", \"básicos\" could not be read whole and were left out."},
        {"at the first list", listsAt, true, {}, "\"alpha\", \"básicos\""},
        {"inside the second name", 80 + 6 + 3, true, {}, "The custom list \"alpha\" could not be read whole and was left out.\rAny custom lists after these"},
        {"after the settings", 80, true, {}, "Your settings were read and kept.\rAny custom lists in it could not be read."},
        {"inside the settings", 69, false, {}, "Your settings could not all be read"},
        {"empty", 0, false, {}, "Your settings could not all be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetToStartValues();
        SetHomeFolder(home.path());
        SetScreenAreaSource([] { return QRect(0, 0, 1280, 640); });
        for (const QString& f : QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files))
            QFile::remove(QFileInfo(path).absolutePath() + QLatin1Char('/') + f);
        const QByteArray bad = good.left(c.size);
        writeAll(path, bad);
        ReadPreferences();

        EXPECT_EQ(EnterOptions, !c.settings) << "the overview asks only for lost settings";
        EXPECT_EQ(GridSizeIdx, c.settings ? 4 : 1);
        // Fields read whole before a cut in the settings are kept too.
        EXPECT_EQ(MainFont, c.size >= 12 ? 18 : 14);
        EXPECT_EQ(FormWidth, c.size >= 4 ? 1000 : 800);
        QStringList kept;
        for (int k = 0; k < CustomListSlots; ++k)
            if (!CustomListNames[k].isEmpty()) kept << CustomListNames[k];
        const QStringList& expected = c.kept;
        EXPECT_EQ(kept, expected);
        EXPECT_EQ(nCustomLists, int(expected.size()));
        if (!expected.isEmpty()) {
            EXPECT_TRUE(CustomLists[0][3]);
            EXPECT_EQ(CustomLists[0][701], c.size > listsAt + 101 * 701) << "verbs past 700 where the file holds them";
        }
        if (expected.size() == 2) {
            EXPECT_TRUE(CustomLists[1][700]);
        }
        for (int k = int(expected.size()); k < CustomListSlots; ++k)
            for (int v = 0; v < CustomListWidth; ++v)
                ASSERT_FALSE(CustomLists[k][v]) << "slot " << k << " verb " << v;

        // What the message says was kept is on disk at once, even if the
        // program closes before its settings are saved.
        auto onDisk = std::make_unique<SavedSettings>();
        ASSERT_NE(Decode(readAll(path), *onDisk), DecodeStatus::Damaged);
        auto now = std::make_unique<SavedSettings>();
        Capture(*now);
        EXPECT_TRUE(*onDisk == *now);
        const QString copy = path + QStringLiteral(".damaged");
        EXPECT_EQ(readAll(copy), bad);
        QString message, explanation;
        ASSERT_TRUE(TakeReadNotice(message, explanation));
        EXPECT_EQ(message, QStringLiteral("The settings file was damaged"));
        EXPECT_TRUE(explanation.contains(QString::fromUtf8(c.says))) << explanation.toStdString();
        EXPECT_TRUE(explanation.endsWith(QStringLiteral("A copy of the damaged file was kept as:\r") + copy))
            << explanation.toStdString();
        EXPECT_FALSE(TakeReadNotice(message, explanation)) << "told once";
    }
}

// A second damage never costs the first copy: the copies are numbered.
TEST_F(SettingsFile, EarlierDamagedCopiesAreKept)
{
    const QByteArray damages[] = {QByteArray("first"), QByteArray(), QByteArray(300, '\1')};
    QStringList copies;
    for (const QByteArray& bad : damages) {
        writeAll(path, bad);
        ReadPreferences();
        QString message, explanation;
        ASSERT_TRUE(TakeReadNotice(message, explanation));
        copies << explanation.section(QLatin1Char('\r'), -1);
    }
    EXPECT_EQ(copies, (QStringList{path + ".damaged", path + ".damaged-2", path + ".damaged-3"}));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(readAll(copies[i]), damages[i]);

    // A file that is whole says nothing.
    ResetToStartValues();
    SetHomeFolder(home.path());
    ProgramOK = true;
    WritePreferences();
    ReadPreferences();
    QString message, explanation;
    EXPECT_FALSE(TakeReadNotice(message, explanation));
}

TEST_F(SettingsFile, OutOfBoundsValuesAreRepairedOnLoad)
{
    ReadPreferences();
    ProgramOK = true;
    XWordIdx = 2;
    WritePreferences();
    QByteArray bytes = readAll(path);
    bytes[62] = 9;   // VerbTestIdx 9
    bytes[79] = 120; // CustomListNo 120
    writeAll(path, bytes);

    ResetToStartValues();
    SetHomeFolder(home.path());
    ReadPreferences();
    EXPECT_FALSE(EnterOptions);
    EXPECT_EQ(VerbTestIdx, 0);
    EXPECT_EQ(CustomListNo, -1);
    EXPECT_EQ(XWordIdx, 2);
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral(".damaged")));
    QString message, explanation;
    EXPECT_FALSE(TakeReadNotice(message, explanation)) << "values out of range are not damage";
}

// A write that fails part-way keeps the previous file whole. The limit on
// file size fails the write even for root, who ignores permissions.
TEST_F(SettingsFile, FailedWriteKeepsTheOldFile)
{
    const QByteArray old(FirstRunFileSize, '\x01');
    writeAll(path, old);
    ProgramOK = true;
    Init(QRect(0, 0, 1000, 700));

    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    QString reason;
    const bool written = WritePreferences(&reason);
    setrlimit(RLIMIT_FSIZE, &saved);

    EXPECT_FALSE(written) << "a write that stopped short is no save";
    EXPECT_EQ(reason, QStringLiteral("File too large"));

    EXPECT_EQ(readAll(path), old);
    const QStringList left = QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files);
    EXPECT_EQ(left, QStringList{QStringLiteral("com.spanish.quorel.preferences")});
}

TEST_F(SettingsFile, MissingHomeFolderSavesNothing)
{
    SetHomeFolder(home.path() + QStringLiteral("/nobody"));
    ReadPreferences();
    EXPECT_TRUE(EnterOptions);
    ProgramOK = true;
    WritePreferences();
    EXPECT_FALSE(QFileInfo::exists(home.path() + QStringLiteral("/nobody")));
}

namespace {

// A file as an earlier run leaves it: two lists and a few settings.
QByteArray learnersFile(const QString& home)
{
    ResetToStartValues();
    SetHomeFolder(home);
    Init(QRect(0, 0, 1000, 700));
    ProgramOK = true;
    GridSizeIdx = 4;
    CustomListNames[0] = QStringLiteral("alpha");
    CustomListNames[1] = QStringLiteral("beta");
    CustomLists[0][3] = CustomLists[1][4] = true;
    EXPECT_TRUE(WritePreferences());
    const QByteArray bytes = readAll(PreferencesFilePath());
    ResetToStartValues();
    SetHomeFolder(home);
    return bytes;
}

struct Shown {
    QString message;
    QString explanation;
    bool cancel = false;
};

// The message hook records each message and answers `answer`.
void recordMessages(QList<Shown>& shown, bool answer)
{
    SetMessageHook([&shown, answer](const QString& m, const QString& e, bool c) {
        shown << Shown{m, e, c};
        return answer;
    });
}

} // namespace

// Bytes that no run of this program wrote: every list name read is one the
// editor could make, and the message never says the settings were kept.
TEST_F(SettingsFile, ForeignFilesAreNotTakenForSettings)
{
    const unsigned seed = std::random_device{}();
    std::printf("random bytes drawn with seed %u\n", seed);
    std::mt19937 rng(seed);
    QByteArray random(70000, '\0');
    for (char& c : random)
        c = static_cast<char>(rng());
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"70,000 random bytes", random},
        {"70,000 bytes of R", QByteArray(70000, 'R')},
        {"a full file's length of R", QByteArray(FirstRunFileSize + 101 * 82, 'R')},
        {"70,000 bytes of 1", QByteArray(70000, '\x01')},
        {"70,000 bytes of 0xFF", QByteArray(70000, '\xFF')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetToStartValues();
        SetHomeFolder(home.path());
        QDir(QFileInfo(path).absolutePath()).removeRecursively();
        writeAll(path, c.bytes);
        ReadPreferences();

        for (const QString& name : CustomListNames) {
            QString decoded;
            EXPECT_TRUE(IsListName(name.toUtf8(), decoded)) << name.toStdString();
        }
        EXPECT_EQ(nCustomLists, 0);
        EXPECT_TRUE(EnterOptions) << "the overview asks for the settings again";
        EXPECT_EQ(MainFont, 16) << "first-run values";
        QString message, explanation;
        ASSERT_TRUE(TakeReadNotice(message, explanation));
        EXPECT_EQ(message, QStringLiteral("The settings file was damaged"));
        EXPECT_FALSE(explanation.contains(QStringLiteral("read and kept"))) << explanation.toStdString();
        EXPECT_FALSE(explanation.contains(QStringLiteral("were kept"))) << explanation.toStdString();
        EXPECT_TRUE(explanation.startsWith(QStringLiteral("Your settings could not be read; they are back to "
                                                          "their first-run values.")))
            << explanation.toStdString();
        for (const QString& line : explanation.split(QLatin1Char('\r')))
            EXPECT_LE(line.size(), 250) << "no name runs off the message";
        EXPECT_EQ(readAll(path + QStringLiteral(".damaged")), c.bytes);
    }
}

// A file that is there but cannot be read is not damaged: it stays as it
// is, the learner is told why, and the program does not save over it.
TEST_F(SettingsFile, UnreadableFileIsLeftInPlaceAndNotWrittenOver)
{
    const QByteArray bytes = learnersFile(home.path());
    SetFileFailureHook([](FileStep step) {
        return step == FileStep::OpenForReading ? QStringLiteral("Permission denied") : QString();
    });
    ReadPreferences();
    EXPECT_TRUE(EnterOptions);
    EXPECT_EQ(nCustomLists, 0);
    QString message, explanation;
    ASSERT_TRUE(TakeReadNotice(message, explanation));
    EXPECT_EQ(message, QStringLiteral("The settings file could not be read"));
    EXPECT_TRUE(explanation.startsWith(path + QStringLiteral("\rReason: Permission denied.\r\r")))
        << explanation.toStdString();
    EXPECT_FALSE(explanation.contains(QStringLiteral("damaged")));
    EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files),
              QStringList{QStringLiteral("com.spanish.quorel.preferences")});

    SetFileFailureHook({});
    ProgramOK = true;
    QString reason;
    EXPECT_FALSE(WritePreferences(&reason));
    EXPECT_TRUE(reason.contains(QStringLiteral("not written over"))) << reason.toStdString();
    EXPECT_EQ(readAll(path), bytes);

    // The next start reads it again, once it can be read.
    ResetToStartValues();
    SetHomeFolder(home.path());
    ReadPreferences();
    EXPECT_EQ(nCustomLists, 2);
    EXPECT_EQ(GridSizeIdx, 4);
}

// A folder where the file should be is told at start, not taken for a
// first run in silence; saving then fails and says why.
TEST_F(SettingsFile, FolderInPlaceOfTheFileIsTold)
{
    ASSERT_TRUE(QDir().mkpath(path));
    ReadPreferences();
    EXPECT_TRUE(EnterOptions);
    QString message, explanation;
    ASSERT_TRUE(TakeReadNotice(message, explanation));
    EXPECT_EQ(message, QStringLiteral("The settings file could not be read"));
    EXPECT_TRUE(explanation.startsWith(QStringLiteral("There is a folder where the settings file should be:\r")
                                       + path))
        << explanation.toStdString();
    ProgramOK = true;
    QString reason;
    EXPECT_FALSE(WritePreferences(&reason));
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_TRUE(QFileInfo(path).isDir());
}

// Every way a save can fail: told with the file and the reason, and the
// file keeps what it held. After a list change the message has O.K. only;
// at close the learner chooses between closing without saving and going back.
TEST_F(SettingsFile, FailedSavesAreToldAndKeepTheFile)
{
    struct Case {
        const char* what;
        std::function<void(const QString& home)> arrange; // makes the save fail
        const char* reason;                               // the reason told
    };
    auto failAt = [](FileStep failing, const char* why) {
        return [failing, why](const QString&) {
            SetFileFailureHook([failing, why](FileStep step) {
                return step == failing ? QString::fromUtf8(why) : QString();
            });
        };
    };
    const Case cases[] = {
        {"read-only file", failAt(FileStep::OpenForWriting, "Permission denied"), "Reason: Permission denied."},
        {"read-only folder", failAt(FileStep::OpenForWriting, "Read-only file system"),
         "Reason: Read-only file system."},
        {"full disk", failAt(FileStep::Commit, "No space left on device"), "Reason: No space left on device."},
        {"a folder where the file should be",
         [](const QString& home) {
             QFile::remove(home + QStringLiteral("/library/preferences/com.spanish.quorel.preferences"));
             QDir().mkpath(home + QStringLiteral("/library/preferences/com.spanish.quorel.preferences"));
         },
         "Reason: "},
        {"a file where the folder should be",
         [](const QString& home) {
             QDir(home + QStringLiteral("/library")).removeRecursively();
             writeAll(home + QStringLiteral("/library"), "not a folder");
         },
         "/library should be."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir caseHome;
        const QByteArray before = learnersFile(caseHome.path());
        const QString file = PreferencesFilePath();
        c.arrange(caseHome.path());
        const QByteArray kept = readAll(file);
        ProgramOK = true;
        CustomListNames[2] = QStringLiteral("gamma");

        QString reason;
        EXPECT_FALSE(WritePreferences(&reason));
        EXPECT_FALSE(reason.isEmpty());

        QList<Shown> shown;
        recordMessages(shown, true);
        WriteAfterListChange();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0].message, QStringLiteral("Error - Your settings could not be saved"));
        EXPECT_TRUE(shown[0].explanation.startsWith(QStringLiteral("The settings file could not be written:\r")
                                                    + file + QStringLiteral("\rReason: ")))
            << shown[0].explanation.toStdString();
        EXPECT_TRUE(shown[0].explanation.contains(QString::fromUtf8(c.reason))) << shown[0].explanation.toStdString();
        EXPECT_FALSE(shown[0].cancel);

        // At close: Cancel goes back to the program, O.K. closes unsaved.
        shown.clear();
        recordMessages(shown, false);
        EXPECT_FALSE(WriteAtClose());
        recordMessages(shown, true);
        EXPECT_TRUE(WriteAtClose());
        ASSERT_EQ(shown.size(), 2);
        EXPECT_TRUE(shown[0].cancel);
        EXPECT_TRUE(shown[0].explanation.contains(
            QStringLiteral("Press 'O.K.' to close the program without saving your settings and custom lists.")));
        EXPECT_TRUE(shown[0].explanation.contains(QStringLiteral("Press 'Cancel' to go back to the program")));

        EXPECT_EQ(readAll(file), kept) << "the file keeps what it held";
        if (QFileInfo(file).isFile()) {
            EXPECT_EQ(kept, before);
        }
        SetMessageHook({});
        SetFileFailureHook({});
    }
}

// A save that works says nothing, and a list saved is on disk at once.
TEST_F(SettingsFile, ListChangeIsWrittenAtOnce)
{
    learnersFile(home.path());
    ReadPreferences();
    ProgramOK = true;
    QList<Shown> shown;
    recordMessages(shown, true);
    CustomListNames[2] = QStringLiteral("gamma");
    CustomLists[2][9] = true;
    WriteAfterListChange();
    EXPECT_TRUE(shown.isEmpty());
    auto onDisk = std::make_unique<SavedSettings>();
    ASSERT_EQ(Decode(readAll(path), *onDisk), DecodeStatus::Ok);
    EXPECT_EQ(onDisk->CustomListNames[2], QStringLiteral("gamma"));
    EXPECT_TRUE(onDisk->CustomLists[2][9]);
    EXPECT_TRUE(WriteAtClose());
    EXPECT_TRUE(shown.isEmpty());
}
