// Reading and writing the settings file under a throw-away home folder.
#include "FileBytes.h"
#include "StartValues.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Preferences;

namespace {

constexpr int FirstRunFileSize = 70982 + 1010;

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
    QFile::remove(PreferencesFilePath());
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

// Runs `write` with files limited to `limit` bytes, SIGXFSZ as a program
// started from a shell has it (it ends the process): the writers must turn
// a write past the limit into a failure that stops short, as on a full
// disk. The limit holds for root too.
void underSizeLimit(rlim_t limit, const std::function<void()>& write)
{
    const auto oldHandler = std::signal(SIGXFSZ, SIG_DFL);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = limit;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    write();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
}

} // namespace

// Every writer, with a write that stops short at once and one that stops
// past the first 64 KB (the rest would fit a write buffer): the old file
// stays whole, nothing is left beside it, the reason is the system's, and
// the run still counts as unsaved.
TEST_F(SettingsFile, AWriteThatStopsShortNeverReplacesAFile)
{
    enum class Writer { Settings,
                        NewFile,
                        DamagedCopy };
    struct Case {
        const char* what;
        Writer writer;
        rlim_t limit;
    };
    const Case cases[] = {
        {"the settings file, at once", Writer::Settings, 4096},
        {"the settings file, past 64 KB", Writer::Settings, 70 * 1024},
        {"a .new, at once", Writer::NewFile, 4096},
        {"a .new, past 64 KB", Writer::NewFile, 70 * 1024},
        {"the copy of a damaged file, at once", Writer::DamagedCopy, 4096},
        {"the copy of a damaged file, past 64 KB", Writer::DamagedCopy, 70 * 1024},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir caseHome;
        QByteArray old = learnersFile(caseHome.path());
        ASSERT_GT(old.size(), qsizetype(c.limit));
        if (c.writer == Writer::DamagedCopy) {
            old.chop(16);
            writeAll(PreferencesFilePath(), old);
        }
        QString message, explanation;
        if (c.writer != Writer::DamagedCopy) {
            ReadPreferences();
            EXPECT_FALSE(TakeReadNotice(message, explanation));
        }
        ProgramOK = true;
        GridSizeIdx = 5;
        Failure reason;
        underSizeLimit(c.limit, [&] {
            switch (c.writer) {
            case Writer::Settings:
                EXPECT_FALSE(WritePreferences(&reason)) << "a write that stopped short is no save";
                break;
            case Writer::NewFile:
                EXPECT_EQ(KeepInNewFile(&reason), QString());
                break;
            case Writer::DamagedCopy:
                ReadPreferences();
                ASSERT_TRUE(TakeReadNotice(message, explanation));
                reason = explanation.section(QStringLiteral("No copy of the damaged file could be kept.\rReason: "), 1)
                             .section(QLatin1Char('.'), 0, 0);
                break;
            }
        });
        EXPECT_EQ(reason.reason, QStringLiteral("File too large")) << explanation.toStdString();
        EXPECT_EQ(readAll(PreferencesFilePath()), old) << "the old file stays whole";
        const QStringList left = QDir(QFileInfo(PreferencesFilePath()).absolutePath()).entryList(QDir::Files);
        EXPECT_EQ(left, QStringList{QStringLiteral("com.spanish.quorel.preferences")}) << "nothing cut short is left";
        if (c.writer == Writer::Settings) {
            EXPECT_TRUE(WritePreferences()) << "still unsaved: the next save writes";
            EXPECT_NE(readAll(PreferencesFilePath()), old);
        }
        SetHomeFolder(home.path());
    }
}

// A run as root with the learner's home folder (sudo keeps HOME) gives what
// it writes there to the learner: the settings file it replaces keeps its
// owner, and a file it makes (the settings file, the copy of a damaged
// file, a .new) gets the folder's. Only root can show it.
TEST_F(SettingsFile, ARunAsRootLeavesTheLearnersFilesTheLearners)
{
    if (::geteuid() != 0) GTEST_SKIP() << "needs root";
    constexpr uid_t Learner = 54321;
    constexpr gid_t Group = 54322;
    auto ownedBy = [](const QString& file, uid_t uid, gid_t gid) {
        struct stat st { };
        return ::lstat(QFile::encodeName(file).constData(), &st) == 0 && st.st_uid == uid && st.st_gid == gid;
    };
    const QByteArray learners = learnersFile(home.path());
    const QString folder = QFileInfo(path).absolutePath();
    ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), Learner, Group), 0);
    ASSERT_EQ(::chown(QFile::encodeName(path).constData(), Learner, Group), 0);

    // The file it replaces: its owner stays.
    ReadPreferences();
    ProgramOK = true;
    GridSizeIdx = 5;
    ASSERT_TRUE(WritePreferences());
    EXPECT_TRUE(ownedBy(path, Learner, Group));
    // A .new beside it.
    const QString newFile = KeepInNewFile();
    ASSERT_FALSE(newFile.isEmpty());
    EXPECT_TRUE(ownedBy(newFile, Learner, Group));
    // The copy of a damaged file, and the file written over it.
    writeAll(path, learners.left(70000));
    ASSERT_EQ(::chown(QFile::encodeName(path).constData(), Learner, Group), 0);
    ReadPreferences();
    EXPECT_TRUE(ownedBy(path + QStringLiteral(".damaged"), Learner, Group));
    EXPECT_TRUE(ownedBy(path, Learner, Group));
    // A settings file made anew: the folder's owner.
    QFile::remove(path);
    GridSizeIdx = 3;
    ASSERT_TRUE(WritePreferences());
    EXPECT_TRUE(ownedBy(path, Learner, Group));
}

// Bytes that no run of this program wrote: every list name read is one the
// editor could make, the message never says the settings were kept, and it
// says the file is not one of this program's rather than naming fragments
// of it as lists. Settings of only zeros (what a power cut can leave) are
// damage too.
TEST_F(SettingsFile, ForeignFilesAreNotTakenForSettings)
{
    const unsigned seed = std::random_device{}();
    std::printf("random bytes drawn with seed %u\n", seed);
    std::mt19937 rng(seed);
    QByteArray random(70000, '\0');
    for (char& c : random)
        c = static_cast<char>(rng());
    QByteArray text;
    while (text.size() < 70000)
        text += "This is a text file, not settings. ";
    const QString foreign = QStringLiteral("The file is not a settings file of this program; your settings are back "
                                           "to their first-run values.");
    const QString zeros = QStringLiteral("The file holds only zeros where your settings should be; they are back "
                                         "to their first-run values.");
    struct Case {
        const char* what;
        QByteArray bytes;
        QString says; // the first line
    };
    const Case cases[] = {
        {"70,000 random bytes", random, foreign},
        {"a text file", text, foreign},
        {"70,000 bytes of R", QByteArray(70000, 'R'), foreign},
        {"a full file's length of R", QByteArray(FirstRunFileSize + 101 * 82, 'R'), foreign},
        {"70,000 bytes of 1", QByteArray(70000, '\x01'), foreign},
        {"70,000 bytes of 0xFF", QByteArray(70000, '\xFF'), foreign},
        {"72 KB of zeros", QByteArray(72 * 1024, '\0'), zeros},
        {"a first-run file's length of zeros", QByteArray(FirstRunFileSize, '\0'), zeros},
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
        EXPECT_EQ(FormWidth, 1000);
        EXPECT_EQ(Pronouns, (std::array<bool, 6>{true, true, true, true, true, true}));
        QString message, explanation;
        ASSERT_TRUE(TakeReadNotice(message, explanation));
        EXPECT_EQ(message, QStringLiteral("The settings file was damaged"));
        const QStringList lines = explanation.split(QLatin1Char('\r'));
        EXPECT_EQ(lines.value(0), c.says);
        EXPECT_FALSE(explanation.contains(QLatin1Char('"'))) << "no list named: " << explanation.toStdString();
        EXPECT_FALSE(explanation.contains(QStringLiteral("custom list"))) << explanation.toStdString();
        for (const QString& line : lines)
            EXPECT_LE(line.size(), 250) << "no name runs off the message";
        EXPECT_EQ(readAll(path + QStringLiteral(".damaged")), c.bytes);
        auto onDisk = std::make_unique<SavedSettings>();
        EXPECT_EQ(Decode(readAll(path), *onDisk), DecodeStatus::Ok) << "first-run values written over it";
    }
}

// The lists of a file with one bad byte in a name: only the list of that
// name is left out and named (as well as it can be shown); the message
// names no list that was kept.
TEST_F(SettingsFile, OneBadByteInANameCostsOnlyItsList)
{
    ReadPreferences();
    ProgramOK = true;
    const QStringList names{"Buena", "Mala", "Otra", "Cuarta", "Quinta"};
    for (int k = 0; k < names.size(); ++k) {
        CustomListNames[std::size_t(k)] = names[k];
        CustomLists[std::size_t(k)][std::size_t(10 + k)] = true;
    }
    ASSERT_TRUE(WritePreferences());
    const QByteArray good = readAll(path);
    struct Case {
        const char* what;
        int offset; // from the first byte of the names
        char byte;
        QStringList kept;
        const char* says;
    };
    const Case cases[] = {
        {"0xFF in the first name", 2, '\xFF', {"Mala", "Otra", "Cuarta", "Quinta"}, "4 custom lists were kept.\rThe custom list \"B\xEF\xBF\xBD"
                                                                                    "ena\" could not be read whole and was left out."},
        {"a control character in the second name", 6 + 2, '\x01', {"Buena", "Otra", "Cuarta", "Quinta"}, "The custom list \"M\xEF\xBF\xBDla\" could not be read whole"},
        {"invalid UTF-8 in the second name", 6 + 1, '\xC3', {"Buena", "Otra", "Cuarta", "Quinta"}, "The custom list \"\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetToStartValues();
        SetHomeFolder(home.path());
        QByteArray bad = good;
        bad[80 + c.offset] = c.byte;
        writeAll(path, bad);
        ReadPreferences();
        QStringList kept;
        for (const QString& name : CustomListNames)
            if (!name.isEmpty()) kept << name;
        EXPECT_EQ(kept, c.kept);
        QString message, explanation;
        ASSERT_TRUE(TakeReadNotice(message, explanation));
        EXPECT_TRUE(explanation.contains(QString::fromUtf8(c.says))) << explanation.toStdString();
        for (const QString& name : c.kept)
            EXPECT_FALSE(explanation.contains(name)) << "a list kept is not blamed: " << explanation.toStdString();
        EXPECT_EQ(readAll(path + QStringLiteral(".damaged")), bad);
        QFile::remove(path + QStringLiteral(".damaged"));
    }
}

// A damaged file of which no copy can be kept (a full disk) is not written
// over: the message says why no copy was made. At the next save the copy is
// made first, then the file written, so the lists that could not be read
// whole are still in the copy.
TEST_F(SettingsFile, DamagedFileIsNotWrittenOverUntilACopyIsKept)
{
    ReadPreferences();
    ProgramOK = true;
    CustomListNames[0] = QStringLiteral("alpha");
    CustomListNames[1] = QStringLiteral("beta");
    CustomListNames[2] = QStringLiteral("gamma");
    for (int k = 0; k < 3; ++k)
        CustomLists[std::size_t(k)][std::size_t(k)] = true;
    ASSERT_TRUE(WritePreferences());
    const QByteArray cut = readAll(path).left(80 + 6 + 5 + 6 + 98 + 701 + 300); // alpha whole
    writeAll(path, cut);

    ResetToStartValues();
    SetHomeFolder(home.path());
    bool diskFull = true;
    SetFileFailureHook([&diskFull](FileStep step) {
        return diskFull && step == FileStep::CopyAside ? QStringLiteral("No space left on device") : QString();
    });
    ReadPreferences();
    QString message, explanation;
    ASSERT_TRUE(TakeReadNotice(message, explanation));
    EXPECT_TRUE(explanation.contains(QStringLiteral("No copy of the damaged file could be kept.\rReason: No space "
                                                    "left on device.\rSo that nothing in it is lost, it is not "
                                                    "written over until a copy can be made")))
        << explanation.toStdString();
    EXPECT_EQ(readAll(path), cut);
    EXPECT_EQ(nCustomLists, 1);

    ProgramOK = true;
    CustomListNames[1] = QStringLiteral("delta");
    CustomLists[1][5] = true;
    Failure reason;
    EXPECT_FALSE(WritePreferences(&reason));
    EXPECT_EQ(WriteRefusal(), Refusal::NoCopy);
    EXPECT_TRUE(reason.reason.contains(QStringLiteral("no copy of it could be kept (No space left on device)")))
        << reason.reason.toStdString();
    EXPECT_EQ(readAll(path), cut) << "not written over while no copy exists";
    EXPECT_EQ(ListsOfThisRun(), QStringList{"delta"});

    diskFull = false;
    EXPECT_TRUE(WritePreferences(&reason)) << reason.reason.toStdString();
    EXPECT_EQ(readAll(path + QStringLiteral(".damaged")), cut) << "the copy holds the cut lists";
    ASSERT_TRUE(TakeReadNotice(message, explanation));
    EXPECT_TRUE(explanation.endsWith(path + QStringLiteral(".damaged"))) << explanation.toStdString();
    auto onDisk = std::make_unique<SavedSettings>();
    ASSERT_EQ(Decode(readAll(path), *onDisk), DecodeStatus::Ok);
    EXPECT_EQ(onDisk->CustomListNames[1], QStringLiteral("delta"));
    EXPECT_TRUE(WritePreferences());
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral(".damaged-2"))) << "one copy only";
}

// A run that changed nothing writes nothing: a file replaced meanwhile (by
// the learner, by a backup) stays as it is. A change is written.
TEST_F(SettingsFile, AnUntouchedRunWritesNothing)
{
    learnersFile(home.path());
    ReadPreferences();
    ProgramOK = true;
    const QByteArray replaced = QByteArray("replaced while the program ran");
    writeAll(path, replaced);
    EXPECT_TRUE(WritePreferences());
    EXPECT_EQ(readAll(path), replaced);
    GridSizeIdx = 2;
    EXPECT_TRUE(WritePreferences());
    auto onDisk = std::make_unique<SavedSettings>();
    ASSERT_EQ(Decode(readAll(path), *onDisk), DecodeStatus::Ok);
    EXPECT_EQ(onDisk->GridSizeIdx, 2);
}

// A file that is there but cannot be read is not damaged: it stays as
// it is, the learner is told why, and it is not written over while it
// cannot be read. Each save reads it again; once it can be read, it is
// joined with this run as a file changed elsewhere would be, from no
// common ground: the settings this run changed are this run's, every other
// keeps the file's value (not the first-run value this run started from),
// and a list of the same name made on both sides is kept twice.
TEST_F(SettingsFile, UnreadableFileJoinsThisRunOnceItCanBeRead)
{
    learnersFile(home.path()); // alpha, beta; grid size 4
    auto file = std::make_unique<SavedSettings>();
    ASSERT_EQ(Decode(readAll(path), *file), DecodeStatus::Ok);
    file->FormWidth = 900;
    file->MainFont = 14;
    file->ShowOverview = false;
    const QByteArray bytes = Encode(*file);
    writeAll(path, bytes);
    bool unreadable = true;
    SetFileFailureHook([&unreadable](FileStep step) {
        return unreadable && step == FileStep::OpenForReading ? QStringLiteral("Permission denied") : QString();
    });
    ReadPreferences();
    EXPECT_TRUE(EnterOptions);
    EXPECT_EQ(nCustomLists, 0);
    EXPECT_EQ(FormWidth, 1000) << "the first-run window";
    EXPECT_EQ(MainFont, 16);
    QString message, explanation;
    ASSERT_TRUE(TakeReadNotice(message, explanation));
    EXPECT_EQ(message, QStringLiteral("The settings file could not be read"));
    EXPECT_TRUE(explanation.startsWith(path + QStringLiteral("\rReason: Permission denied.\r\r")))
        << explanation.toStdString();
    EXPECT_FALSE(explanation.contains(QStringLiteral("damaged")));
    EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files),
              QStringList{QStringLiteral("com.spanish.quorel.preferences")});

    // This run: a list of its own, one named as the file's, a setting.
    ProgramOK = true;
    CustomListNames[0] = QStringLiteral("perdida");
    CustomLists[0][30] = true;
    CustomListNames[1] = QStringLiteral("beta");
    CustomLists[1][31] = true;
    CustomListNo = 1;
    nFreeWords = 18;
    Failure reason;
    EXPECT_FALSE(WritePreferences(&reason));
    EXPECT_EQ(WriteRefusal(), Refusal::Unreadable);
    EXPECT_EQ(reason.reason, QStringLiteral("The file cannot be read (Permission denied), so it is not written over"));
    EXPECT_EQ(readAll(path), bytes);
    EXPECT_EQ(ListsOfThisRun(), (QStringList{"perdida", "beta"}));

    unreadable = false;
    EXPECT_TRUE(WritePreferences(&reason)) << reason.reason.toStdString();
    ASSERT_TRUE(TakeReadNotice(message, explanation)) << "what was joined is told";
    EXPECT_EQ(explanation,
              QStringLiteral("The settings file can be read again, so what you changed in this run was added to what "
                             "it holds, with the other settings as it has them (the window shows "
                             "them so), its custom list \"alpha\" kept and the custom list \"beta\", changed both "
                             "here and there, kept twice, the file's as \"beta (2)\"."));
    EXPECT_FALSE(TakeReadNotice(message, explanation)) << "told once";
    QStringList names;
    for (const QString& name : CustomListNames)
        if (!name.isEmpty()) names << name;
    EXPECT_EQ(names, (QStringList{"perdida", "beta", "alpha", "beta (2)"})) << "the run's lists keep their slots";
    EXPECT_EQ(nCustomLists, 4);
    EXPECT_EQ(CustomListNo, 1);
    EXPECT_TRUE(CustomLists[1][31]) << "this run's beta";
    EXPECT_TRUE(CustomLists[3][4]) << "the file's beta beside it";
    EXPECT_TRUE(CustomLists[2][3]) << "the file's alpha";
    EXPECT_TRUE(ListsOfThisRun().isEmpty());

    ResetToStartValues();
    SetHomeFolder(home.path());
    ReadPreferences();
    EXPECT_EQ(nCustomLists, 4);
    EXPECT_EQ(nFreeWords, 18) << "this run's change";
    EXPECT_EQ(GridSizeIdx, 4) << "the file's, which this run never changed";
    EXPECT_EQ(FormWidth, 900) << "the file's window, not the first-run one";
    EXPECT_EQ(MainFont, 14);
    EXPECT_FALSE(ShowOverview);
    EXPECT_FALSE(EnterOptions);
}

// A file that changed on disk while the program ran (another copy saved
// it, a backup was put back) is read again before the next write and
// joined with this run: what this run changed since it last read or wrote
// the file wins, everything else on disk is kept, and the learner is told
// once, in one sentence.
TEST_F(SettingsFile, AFileChangedOnDiskIsJoinedBeforeTheNextWrite)
{
    auto named = [](int k, const char* name, int verb) {
        CustomListNames[std::size_t(k)] = QString::fromUtf8(name);
        CustomLists[std::size_t(k)].fill(false);
        CustomLists[std::size_t(k)][std::size_t(verb)] = true;
    };
    struct Case {
        const char* what;
        std::function<void()> there; // what the other side did to the file
        std::function<void()> here;  // what this run did
        QStringList lists;           // on disk afterwards, slot order
        int gridSize;                // on disk afterwards
        bool autoCheck;              // on disk afterwards
        const char* told;            // the sentence's end, "" when nothing is told
    };
    const Case cases[] = {
        {"a backup put back", [&] { named(2, "restaurada", 9); GridSizeIdx = 3; }, [] { AutoCheck = true; }, {"alpha", "beta", "restaurada"}, 3, true, ", with the other settings as it has them (the window shows them so) and its custom list \"restaurada\" kept."},
        {"another copy deleted a list", [] { CustomListNames[1].clear(); }, [] { AutoCheck = true; }, {"alpha"}, 4, true, ", with the custom list \"beta\", deleted there, gone."},
        {"a list changed on both sides", [&] { named(0, "alpha", 7); }, [&] { named(0, "alpha", 8); }, {"alpha", "beta", "alpha (2)"}, 4, false, ", with the custom list \"alpha\", changed both here and there, kept twice, the file's as \"alpha (2)\"."},
        {"a list this run deleted, changed there", [&] { named(1, "beta", 6); }, [] { CustomListNames[1].clear(); }, {"alpha", "beta"}, 4, false, ", with its custom list \"beta\" kept."},
        {"a setting changed on both sides", [] { GridSizeIdx = 2; AutoCheck = true; }, [] { GridSizeIdx = 5; }, {"alpha", "beta"}, 5, true, ", with the other settings as it has them (the window shows them so)."},
        {"nothing changed there", [] {}, [] { AutoCheck = true; }, {"alpha", "beta"}, 4, true, ""},
        {"another copy moved its window", [] { FormLeft += 40; FormTop += 20; }, [] { AutoCheck = true; }, {"alpha", "beta"}, 4, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The file as the other side leaves it.
        learnersFile(home.path());
        ReadPreferences();
        ProgramOK = true;
        c.there();
        ASSERT_TRUE(WritePreferences());
        const QByteArray there = readAll(path);
        // This run read the file before that.
        learnersFile(home.path());
        ReadPreferences();
        ProgramOK = true;
        writeAll(path, there);

        c.here();
        ASSERT_TRUE(WritePreferences());
        auto onDisk = std::make_unique<SavedSettings>();
        ASSERT_EQ(Decode(readAll(path), *onDisk), DecodeStatus::Ok);
        QStringList lists;
        for (const QString& name : onDisk->CustomListNames)
            if (!name.isEmpty()) lists << name;
        EXPECT_EQ(lists, c.lists);
        EXPECT_EQ(onDisk->GridSizeIdx, c.gridSize);
        EXPECT_EQ(onDisk->AutoCheck, c.autoCheck);
        QString message, explanation;
        const bool told = TakeReadNotice(message, explanation);
        EXPECT_EQ(told, *c.told != '\0');
        if (told) {
            EXPECT_EQ(message, QStringLiteral("Your settings were joined with the settings file"));
            // Only what changed since the last save was added: a change
            // saved before a backup was put back is the backup's now.
            EXPECT_TRUE(explanation.startsWith(QStringLiteral(
                "The settings file was changed outside this window (by another copy of the program, or a file put "
                "back), so what you changed here since your settings were last saved was added to what it holds")))
                << explanation.toStdString();
            EXPECT_TRUE(explanation.endsWith(QString::fromUtf8(c.told))) << explanation.toStdString();
            EXPECT_EQ(explanation.count(QLatin1Char('.')), 1) << "one sentence";
        }
        // The lists joined are this run's now: the next write joins nothing.
        QStringList here;
        for (const QString& name : CustomListNames)
            if (!name.isEmpty()) here << name;
        here.sort();
        lists.sort();
        EXPECT_EQ(here, lists);
        nSearchWords += 1;
        const QByteArray joined = readAll(path);
        EXPECT_TRUE(WritePreferences());
        EXPECT_NE(readAll(path), joined);
        EXPECT_FALSE(TakeReadNotice(message, explanation));
    }
}

// A file that must not be written over at close: still unreadable, a link
// in its place that leads nowhere, damaged with no room for its copy, or
// with lists that do not fit with this run's. The close question names the
// real cause, says what this run made would be lost and offers a new file
// beside the old one, by name; O.K. writes it there, Cancel goes back. The
// old file keeps its bytes.
TEST_F(SettingsFile, ACloseThatMustNotWriteOverOffersANewFile)
{
    enum class Why { Unreadable,
                     BrokenLink,
                     NoCopy,
                     TooManyLists };
    struct Case {
        const char* what;
        Why why;
        const char* reason; // %1: where the link leads
        const char* mend;
    };
    const Case cases[] = {
        {"still unreadable", Why::Unreadable,
         "Reason: The file cannot be read (Permission denied), so it is not written over.",
         "to make the settings file readable again"},
        {"a link that leads nowhere", Why::BrokenLink,
         "Reason: The file is a link to %1, which is not there, so it is not written over.",
         "to put back the file that the link leads to"},
        {"damaged, no room for its copy", Why::NoCopy,
         "Reason: The file is damaged and no copy of it could be kept (No space left on device), so it is not "
         "written over.",
         "to make room on the disk for a copy of the damaged file"},
        {"too many lists together", Why::TooManyLists,
         "Reason: The custom lists in the file and those of this run are more than the 101 the file holds, so it is "
         "not written over.",
         "to delete custom lists you no longer need"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir caseHome;
        ResetToStartValues();
        SetHomeFolder(caseHome.path());
        Init(QRect(0, 0, 1000, 700));
        ProgramOK = true;
        const int fileLists = c.why == Why::TooManyLists ? 100 : 2;
        for (int k = 0; k < fileLists; ++k)
            CustomListNames[std::size_t(k)] = QStringLiteral("file %1").arg(k);
        ASSERT_TRUE(WritePreferences());
        const QString target = caseHome.path() + QStringLiteral("/elsewhere/gone");
        if (c.why == Why::BrokenLink) {
            QFile::remove(PreferencesFilePath());
            ASSERT_TRUE(QFile::link(target, PreferencesFilePath()));
        } else if (c.why == Why::NoCopy) {
            writeAll(PreferencesFilePath(), readAll(PreferencesFilePath()).left(80));
        }
        const QByteArray bytes = readAll(PreferencesFilePath());
        ResetToStartValues();
        SetHomeFolder(caseHome.path());
        SetFileFailureHook([&c](FileStep step) {
            if (c.why == Why::NoCopy)
                return step == FileStep::CopyAside ? QStringLiteral("No space left on device") : QString();
            return step == FileStep::OpenForReading ? QStringLiteral("Permission denied") : QString();
        });
        ReadPreferences();
        QString message, explanation;
        ASSERT_TRUE(TakeReadNotice(message, explanation)) << "told at start";
        if (c.why == Why::TooManyLists) SetFileFailureHook({});
        ProgramOK = true;
        for (int k = 0; k < 2; ++k) {
            CustomListNames[std::size_t(k)] = QStringLiteral("run %1").arg(k);
            CustomLists[std::size_t(k)][std::size_t(k)] = true;
        }

        QList<Shown> shown;
        recordMessages(shown, false);
        EXPECT_FALSE(WriteAtClose());
        ASSERT_EQ(shown.size(), 1);
        const QString newFile = PreferencesFilePath() + QStringLiteral(".new");
        EXPECT_EQ(NewFilePath(), newFile);
        EXPECT_TRUE(shown[0].cancel);
        EXPECT_EQ(shown[0].message, QStringLiteral("Error - Your settings could not be saved"));
        EXPECT_EQ(shown[0].explanation,
                  QStringLiteral("The settings file could not be written:\r") + PreferencesFilePath() + QStringLiteral("\r")
                      + QString::fromUtf8(c.reason).arg(target)
                      + QStringLiteral("\r\rIf the program closes without saving, what was made in this run is lost: "
                                       "your settings and the custom lists \"run 0\", \"run 1\".\r\rPress 'O.K.' to "
                                       "keep it in a new file beside the old one, and close the program:\r")
                      + newFile + QStringLiteral("\r\rPress 'Cancel' to go back to the program, for example ")
                      + QString::fromUtf8(c.mend) + QLatin1Char('.'));
        EXPECT_FALSE(QFileInfo::exists(newFile));

        recordMessages(shown, true);
        EXPECT_TRUE(WriteAtClose());
        EXPECT_EQ(shown.size(), 2);
        auto kept = std::make_unique<SavedSettings>();
        ASSERT_EQ(Decode(readAll(newFile), *kept), DecodeStatus::Ok);
        EXPECT_EQ(kept->CustomListNames[1], QStringLiteral("run 1"));
        EXPECT_TRUE(kept->CustomLists[1][1]);
        EXPECT_EQ(readAll(PreferencesFilePath()), bytes) << "the old file keeps its bytes";
        if (c.why == Why::BrokenLink) {
            EXPECT_EQ(QFileInfo(PreferencesFilePath()).symLinkTarget(), target) << "the link stays";
        }

        // Without a question (a termination signal), straight to the new
        // file, in place of the one there: one ".new" holds the run.
        nSearchWords = 21;
        WriteWithoutQuestion();
        EXPECT_FALSE(QFileInfo::exists(newFile + QStringLiteral("-2")));
        ASSERT_EQ(Decode(readAll(newFile).left(RecordSize(readAll(newFile))), *kept), DecodeStatus::Ok);
        EXPECT_EQ(kept->nSearchWords, 21);
        EXPECT_EQ(readAll(PreferencesFilePath()), bytes);
        SetMessageHook({});
        SetFileFailureHook({});
    }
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
    Failure reason;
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
        bool newFile;                                     // the folder takes a new file: the close offers one
    };
    auto failAt = [](FileStep failing, const char* why) {
        return [failing, why](const QString&) {
            SetFileFailureHook([failing, why](FileStep step) {
                return step == failing ? QString::fromUtf8(why) : QString();
            });
        };
    };
    const Case cases[] = {
        {"read-only file", failAt(FileStep::OpenForWriting, "Permission denied"), "Reason: Permission denied.", true},
        {"read-only folder", failAt(FileStep::OpenForWriting, "Read-only file system"),
         "Reason: Read-only file system.", true},
        {"full disk", failAt(FileStep::Commit, "No space left on device"), "Reason: No space left on device.", true},
        {"a folder where the file should be",
         [](const QString& home) {
             QFile::remove(home + QStringLiteral("/library/preferences/com.spanish.quorel.preferences"));
             QDir().mkpath(home + QStringLiteral("/library/preferences/com.spanish.quorel.preferences"));
         },
         "Reason: ", true},
        {"a file where the folder should be",
         [](const QString& home) {
             QDir(home + QStringLiteral("/library")).removeRecursively();
             writeAll(home + QStringLiteral("/library"), "not a folder");
         },
         "/library should be.", false},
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

        Failure reason;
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

        // At close: Cancel goes back to the program; O.K. keeps the run in
        // a new file where the folder takes one, else closes unsaved.
        shown.clear();
        recordMessages(shown, false);
        EXPECT_FALSE(WriteAtClose());
        recordMessages(shown, true);
        EXPECT_TRUE(WriteAtClose());
        ASSERT_EQ(shown.size(), 2);
        EXPECT_TRUE(shown[0].cancel);
        EXPECT_TRUE(shown[0].explanation.contains(QString::fromUtf8(c.reason))) << shown[0].explanation.toStdString();
        const QString newFile = file + QStringLiteral(".new");
        if (c.newFile) {
            EXPECT_TRUE(shown[0].explanation.contains(QStringLiteral("Press 'O.K.' to keep it in a new file beside "
                                                                     "the old one, and close the program:\r")
                                                      + newFile))
                << shown[0].explanation.toStdString();
            EXPECT_TRUE(shown[0].explanation.contains(QStringLiteral("your settings and the custom list \"gamma\"")));
            auto kept = std::make_unique<SavedSettings>();
            EXPECT_NE(Decode(readAll(newFile), *kept), DecodeStatus::Damaged);
            EXPECT_EQ(kept->CustomListNames[2], QStringLiteral("gamma"));
            // Without a question (a termination signal), straight to the new
            // file, in place of the one there.
            CustomListNames[3] = QStringLiteral("delta");
            WriteWithoutQuestion();
            EXPECT_FALSE(QFileInfo::exists(newFile + QStringLiteral("-2")));
            EXPECT_NE(Decode(readAll(newFile).left(RecordSize(readAll(newFile))), *kept), DecodeStatus::Damaged);
            EXPECT_EQ(kept->CustomListNames[3], QStringLiteral("delta"));
        } else {
            EXPECT_TRUE(shown[0].explanation.contains(
                QStringLiteral("Press 'O.K.' to close the program without saving your settings and custom lists.")));
            EXPECT_FALSE(QFileInfo::exists(newFile));
        }
        EXPECT_TRUE(shown[0].explanation.contains(QStringLiteral("Press 'Cancel' to go back to the program")));

        EXPECT_EQ(readAll(file), kept) << "the file keeps what it held";
        if (QFileInfo(file).isFile()) {
            EXPECT_EQ(kept, before);
        }
        SetMessageHook({});
        SetFileFailureHook({});
    }
}

// A save whose file took its place, but whose folder the disk did not
// confirm after it, is a save: the file holds the new settings, and the
// run holds them as saved; the learner is told that the disk did not
// confirm it, after what the save tells besides, with what to do.
TEST_F(SettingsFile, ASaveInPlaceIsASaveWhenItsFolderIsNotConfirmed)
{
    struct Case {
        const char* what;
        std::function<void()> save;
        const char* toldFirst;
    };
    const Case cases[] = {
        {"a save",
         [] {
             ReadPreferences();
             ProgramOK = true;
             GridSizeIdx = 2;
             EXPECT_TRUE(WritePreferences());
         },
         "Your settings were saved, but the disk did not confirm it"},
        {"the kept part of a damaged file, written at start",
         [this] {
             writeAll(path, readAll(path).chopped(100));
             ReadPreferences();
         },
         "The settings file was damaged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        learnersFile(home.path());
        SetFileFailureHook([](FileStep step) {
            return step == FileStep::SyncFolder ? Failure::OfError(EIO) : Failure();
        });
        c.save();
        SetFileFailureHook({});
        // The file holds what the run holds: what was written.
        auto onDisk = std::make_unique<SavedSettings>();
        ASSERT_EQ(Decode(readAll(path), *onDisk), DecodeStatus::Ok);
        auto now = std::make_unique<SavedSettings>();
        Capture(*now);
        EXPECT_TRUE(*onDisk == *now);
        QString message, explanation;
        ASSERT_TRUE(TakeReadNotice(message, explanation));
        EXPECT_EQ(message, QString::fromUtf8(c.toldFirst));
        EXPECT_TRUE(explanation.contains(QStringLiteral("Your settings are in the settings file:\r") + path
                                         + QStringLiteral("\rbut the disk did not confirm that its folder keeps the "
                                                          "file as it now is.\rReason: Input/output error.")))
            << explanation.toStdString();
        EXPECT_TRUE(explanation.endsWith(QStringLiteral("have the disk that holds your home folder checked.")));
        // Nothing is left to save: the next save writes nothing.
        EXPECT_TRUE(WritePreferences());
        EXPECT_FALSE(TakeReadNotice(message, explanation));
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

// A run that changed nothing writes nothing, however the pages show what it
// read: a chosen list of -1 (none) in a file that holds lists is shown as
// the first list, and that is no change. A file another program owns stays
// its own.
TEST_F(SettingsFile, WhatThePagesMakeOfTheFileIsNoChange)
{
    learnersFile(home.path());
    auto file = std::make_unique<SavedSettings>();
    ASSERT_EQ(Decode(readAll(path), *file), DecodeStatus::Ok);
    file->CustomListNo = -1;
    const QByteArray bytes = Encode(*file);
    writeAll(path, bytes);
    ReadPreferences();
    ProgramOK = true;
    CustomListNo = 0; // what the setup page does as it opens
    EXPECT_TRUE(WritePreferences());
    EXPECT_TRUE(WriteAtClose());
    EXPECT_EQ(readAll(path), bytes);
    CustomListNo = 1; // the learner chooses beta
    EXPECT_TRUE(WritePreferences());
    EXPECT_NE(readAll(path), bytes);
}

// A link in the file's place that leads nowhere (a disk not mounted, a
// folder not there yet) is told at start as a file that cannot be read,
// and left as it is; once the file it leads to is there, it is joined.
TEST_F(SettingsFile, ALinkThatLeadsNowhereIsToldAtStart)
{
    const QString target = home.path() + QStringLiteral("/elsewhere/com.spanish.quorel.preferences");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    ASSERT_TRUE(QFile::link(target, path));
    ReadPreferences();
    EXPECT_TRUE(EnterOptions);
    QString message, explanation;
    ASSERT_TRUE(TakeReadNotice(message, explanation));
    EXPECT_EQ(message, QStringLiteral("The settings file could not be read"));
    EXPECT_TRUE(explanation.startsWith(path + QStringLiteral("\rReason: It is a link to ") + target
                                       + QStringLiteral(", which is not there.\r\r")))
        << explanation.toStdString();

    ProgramOK = true;
    CustomListNames[0] = QStringLiteral("mía");
    Failure reason;
    EXPECT_FALSE(WritePreferences(&reason));
    EXPECT_EQ(WriteRefusal(), Refusal::BrokenLink);
    EXPECT_EQ(QFileInfo(path).symLinkTarget(), target) << "the link stays";

    // The disk is back with the learner's file.
    const QString settings = path;
    learnersFile(home.path()); // writes alpha, beta through the link's place
    const QByteArray theirs = readAll(settings);
    QFile::remove(settings);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(target).absolutePath()));
    writeAll(target, theirs);
    ASSERT_TRUE(QFile::link(target, settings));
    ResetToStartValues();
    SetHomeFolder(home.path());
    ReadPreferences();
    EXPECT_EQ(nCustomLists, 2) << "read through the link";
}

// The program deletes no file beside the settings file that it cannot
// know it made: copies of the learner's, whatever their names or age, stay.
// (A save writes its new file unnamed and names it only to put it in place,
// so a save cut short leaves nothing to clean up.)
TEST_F(SettingsFile, FilesBesideTheSettingsFileStayAtStart)
{
    learnersFile(home.path());
    const QString folder = QFileInfo(path).absolutePath() + QLatin1Char('/');
    const QDateTime longAgo = QDateTime::currentDateTimeUtc().addSecs(-3600);
    const char* names[] = {
        "com.spanish.quorel.preferences.myCopy",
        "com.spanish.quorel.preferences.MyCopy",
        "com.spanish.quorel.preferences.oldOne",
        "com.spanish.quorel.preferences.keepMe",
        "com.spanish.quorel.preferences.SaveMe",
        "com.spanish.quorel.preferences.BackUp",
        "com.spanish.quorel.preferences.kXbQzT",
        "com.spanish.quorel.preferences.backup",
        "com.spanish.quorel.preferences.lock",
    };
    const QByteArray copy = readAll(path);
    for (const char* name : names) {
        writeAll(folder + QString::fromUtf8(name), copy);
        QFile f(folder + QString::fromUtf8(name));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(longAgo, QFileDevice::FileModificationTime));
    }
    ReadPreferences();
    ProgramOK = true;
    GridSizeIdx = 2;
    EXPECT_TRUE(WritePreferences());
    for (const char* name : names)
        EXPECT_EQ(readAll(folder + QString::fromUtf8(name)), copy) << name;
    EXPECT_EQ(nCustomLists, 2);
}

// The ".new" that a close which could not save left beside the file (here
// of one record, as an earlier version kept it: its base the first-run
// values) comes back at the next start: its lists join the run's (beside
// one of the same name that differs, the file's keeping its name), its
// settings apart from the first-run values count as that run's changes,
// the learner is told where they came from, naming the chosen list as it
// is now named, and the file goes only once the settings file holds it
// all. A ".new-2" an earlier version left is no ".new" of this one's: it
// stays as it is.
TEST_F(SettingsFile, NewFilesJoinTheNextStart)
{
    learnersFile(home.path()); // alpha (verb 3), beta (verb 4), grid 4
    auto kept = std::make_unique<SavedSettings>();
    ASSERT_EQ(Decode(readAll(path), *kept), DecodeStatus::Ok);
    kept->CustomListNames[1] = QStringLiteral("beta");
    kept->CustomLists[1][9] = true; // unlike the file's
    kept->CustomListNames[2] = QStringLiteral("nueva");
    kept->CustomLists[2][5] = true;
    kept->CustomListNames[3] = QStringLiteral("otra");
    kept->CustomListNo = 3;
    kept->CustomListSelected = true;
    kept->GridSizeIdx = 5;
    kept->Tenses[3] = true;
    writeAll(path + QStringLiteral(".new"), Encode(*kept));
    writeAll(path + QStringLiteral(".new-2"), Encode(*kept));
    const QByteArray bytes = readAll(path);

    ReadPreferences();
    QString message, explanation;
    ASSERT_TRUE(TakeReadNotice(message, explanation));
    EXPECT_EQ(message, QStringLiteral("Custom lists kept in a new file were added"));
    EXPECT_EQ(explanation, QStringLiteral("What you changed in your settings then and the custom lists \"beta (2)\", "
                                          "\"nueva\", \"otra\" were kept in a new file when your settings could not "
                                          "be saved as the program closed or was ended, and are back:\r")
                  + path + QStringLiteral(".new\r\rWhere the settings file held other values, what you changed then "
                                          "was kept:\rKept: grid size 19 x 19. Not kept: grid size 17 x 17, which the "
                                          "settings file held.\rKept: the custom list \"otra\" chosen. Not kept: the custom "
                                          "list \"alpha\" chosen, which the settings file held."));
    EXPECT_EQ(nCustomLists, 5);
    EXPECT_EQ(GridSizeIdx, 5) << "the .new's settings";
    EXPECT_TRUE(Tenses[3]);
    EXPECT_EQ(CustomListNames[std::size_t(CustomListNo)], QStringLiteral("otra")) << "its chosen list, by name";
    EXPECT_TRUE(CustomListSelected);
    EXPECT_EQ(readAll(path), bytes) << "not written before the program may write";

    // Not yet in the file: the file stays.
    ProgramOK = true;
    SetFileFailureHook([](FileStep step) {
        return step == FileStep::Commit ? QStringLiteral("No space left on device") : QString();
    });
    EXPECT_FALSE(WritePreferences());
    SetFileFailureHook({});
    EXPECT_TRUE(QFileInfo::exists(path + QStringLiteral(".new")));

    EXPECT_TRUE(WritePreferences()) << "what came back is a change to write";
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral(".new")));
    EXPECT_EQ(readAll(path + QStringLiteral(".new-2")), Encode(*kept)) << "no .new of this version";
    ResetToStartValues();
    SetHomeFolder(home.path());
    ReadPreferences();
    EXPECT_EQ(nCustomLists, 5);
    EXPECT_EQ(GridSizeIdx, 5);
    EXPECT_TRUE(Tenses[3]);
    EXPECT_FALSE(TakeReadNotice(message, explanation)) << "joined once";
}

// What the close question promises to keep in a new file is what the next
// start gives back: a run whose settings file was a link that led nowhere
// (so it started from first-run values) ticked a tense and made a list;
// once the link leads to the file again, both come back, every other
// setting keeps the file's value, and only once that reaches the file does
// the new file go.
TEST_F(SettingsFile, WhatACloseKeptInANewFileComesBack)
{
    learnersFile(home.path());
    const QString target = home.path() + QStringLiteral("/elsewhere");
    ASSERT_TRUE(QFile::rename(path, target));
    ASSERT_TRUE(QFile::link(target, path));
    QFile::rename(target, target + QStringLiteral(".away"));
    ReadPreferences();
    QString message, explanation;
    ASSERT_TRUE(TakeReadNotice(message, explanation));
    ProgramOK = true;
    ASSERT_FALSE(Tenses[5]);
    Tenses[5] = true;
    CustomListNames[0] = QStringLiteral("nuevo");
    CustomLists[0][7] = true;
    QList<Shown> shown;
    recordMessages(shown, true);
    EXPECT_TRUE(WriteAtClose());
    SetMessageHook({});
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].explanation.contains(
        QStringLiteral("what was made in this run is lost: your settings and the custom list \"nuevo\".")));
    const QString newFile = path + QStringLiteral(".new");
    ASSERT_TRUE(QFileInfo::exists(newFile));

    QFile::rename(target + QStringLiteral(".away"), target);
    ResetToStartValues();
    SetHomeFolder(home.path());
    ReadPreferences();
    ASSERT_TRUE(TakeReadNotice(message, explanation));
    EXPECT_TRUE(explanation.startsWith(QStringLiteral("What you changed in your settings then and the custom list "
                                                      "\"nuevo\" were kept in a new file")))
        << explanation.toStdString();
    EXPECT_TRUE(Tenses[5]) << "what the run changed came back";
    EXPECT_EQ(GridSizeIdx, 4) << "the file's, not the first-run value the run started from";
    ProgramOK = true;
    EXPECT_TRUE(WritePreferences());
    EXPECT_FALSE(QFileInfo::exists(newFile));
    auto onDisk = std::make_unique<SavedSettings>();
    ASSERT_EQ(Decode(readAll(path), *onDisk), DecodeStatus::Ok);
    EXPECT_TRUE(onDisk->Tenses[5]);
    QStringList names;
    for (const QString& name : onDisk->CustomListNames)
        if (!name.isEmpty()) names << name;
    names.sort();
    EXPECT_EQ(names, (QStringList{"alpha", "beta", "nuevo"}));
}

// A ".new" file that cannot be joined (its lists do not fit beside the
// file's, it is damaged) is told at every start, with why and what to do,
// and kept as it is; once there is room, its lists come back.
TEST_F(SettingsFile, NewFilesThatCannotBeJoinedAreToldAndKept)
{
    struct Case {
        const char* what;
        bool damaged;
        const char* says;
    };
    const Case cases[] = {
        {"too many lists", false,
         "Its custom lists and yours are more than the 101 the settings file holds, so nothing was taken from it. "
         "Delete custom lists you no longer need: what it holds comes back when the program next starts."},
        {"damaged", true,
         "It is damaged (cut short, or changed by another program), so nothing was taken from it. Delete it once "
         "you no longer need what it holds."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir caseHome;
        ResetToStartValues();
        SetHomeFolder(caseHome.path());
        Init(QRect(0, 0, 1000, 700));
        ProgramOK = true;
        for (int k = 0; k < 99; ++k)
            CustomListNames[std::size_t(k)] = QStringLiteral("file %1").arg(k);
        ASSERT_TRUE(WritePreferences());
        auto kept = std::make_unique<SavedSettings>();
        for (int k = 0; k < 3; ++k) {
            kept->CustomListNames[std::size_t(k)] = QStringLiteral("kept %1").arg(k);
            kept->CustomLists[std::size_t(k)][std::size_t(k)] = true;
        }
        kept->GridSizeIdx = 5;
        QByteArray newBytes = Encode(*kept);
        if (c.damaged) newBytes.truncate(30000);
        const QString newFile = PreferencesFilePath() + QStringLiteral(".new");
        writeAll(newFile, newBytes);

        for (int start = 0; start < 2; ++start) {
            SCOPED_TRACE(start);
            ResetToStartValues();
            SetHomeFolder(caseHome.path());
            ReadPreferences();
            QString message, explanation;
            ASSERT_TRUE(TakeReadNotice(message, explanation)) << "told at every start";
            EXPECT_EQ(message, QStringLiteral("Settings kept in a new file could not be added"));
            EXPECT_TRUE(explanation.contains(newFile + QStringLiteral("\r") + QString::fromUtf8(c.says)))
                << explanation.toStdString();
            EXPECT_EQ(nCustomLists, 99);
            EXPECT_EQ(GridSizeIdx, 1) << "nothing taken from it";
            ProgramOK = true;
            XWordIdx = 2 + start;
            EXPECT_TRUE(WritePreferences());
            EXPECT_EQ(readAll(newFile), newBytes) << "kept as it is";
        }
        // Two lists deleted: room for three.
        CustomListNames[98].clear();
        CustomListNames[97].clear();
        EXPECT_TRUE(WritePreferences());
        ResetToStartValues();
        SetHomeFolder(caseHome.path());
        ReadPreferences();
        QString message, explanation;
        ASSERT_TRUE(TakeReadNotice(message, explanation));
        if (c.damaged) {
            EXPECT_EQ(message, QStringLiteral("Settings kept in a new file could not be added"));
            EXPECT_EQ(nCustomLists, 97);
        } else {
            EXPECT_EQ(message, QStringLiteral("Custom lists kept in a new file were added"));
            EXPECT_EQ(nCustomLists, 100);
            EXPECT_EQ(GridSizeIdx, 5);
        }
    }
}

// Settings of only 0xFF bytes (a window of height and width -1) are no
// settings: the file is damage, copied aside, its lists kept, and -1 is
// never written back.
TEST_F(SettingsFile, SettingsOfOnly0xFFAreDamage)
{
    QByteArray bytes = learnersFile(home.path());
    bytes.replace(0, 80, QByteArray(80, '\xFF'));
    writeAll(path, bytes);
    ReadPreferences();
    QString message, explanation;
    ASSERT_TRUE(TakeReadNotice(message, explanation));
    EXPECT_EQ(message, QStringLiteral("The settings file was damaged"));
    EXPECT_EQ(readAll(path + QStringLiteral(".damaged")), bytes);
    EXPECT_EQ(nCustomLists, 2);
    EXPECT_TRUE(EnterOptions);
    auto onDisk = std::make_unique<SavedSettings>();
    ASSERT_EQ(Decode(readAll(path), *onDisk), DecodeStatus::Ok);
    EXPECT_EQ(onDisk->FormHeight, 678) << "first-run values";
    EXPECT_EQ(onDisk->FormWidth, 1000);
}

// At close, where the settings file cannot be written and the new file
// that was to keep the run cannot be either (a full disk): the message
// names the new file, says plainly that nothing of the run is kept, and
// suggests what mends the cause. Under a size limit on files, a new file
// (twice the settings file) would fail as the file did: none is offered,
// and nothing is suggested that cannot reach the running program's limit.
// Nor is one offered where the disk is measured to have less room than it
// takes: the learner is told the settings file's reason and its mend.
TEST_F(SettingsFile, ANewFileThatCannotBeWrittenIsToldByItsName)
{
    enum class Limit { Disk,        // a full disk that a new file seemed to fit
                       DiskRoom,    // a full disk, measured too small for a new file
                       SizeLimit }; // a limit on the size of files
    struct Case {
        const char* what;
        Limit limit;
        const char* reason;
        const char* mend;
    };
    const Case cases[] = {
        {"a full disk", Limit::Disk, "No space left on device", "to free some disk space"},
        {"a full disk with less room than a new file", Limit::DiskRoom, "No space left on device",
         "to free some disk space"},
        {"a size limit on files", Limit::SizeLimit, "File too large", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        learnersFile(home.path());
        ReadPreferences();
        ProgramOK = true;
        CustomListNames[2] = QStringLiteral("gamma");
        CustomLists[2][9] = true;
        const bool roomMeasured = c.limit == Limit::DiskRoom;
        if (c.limit != Limit::SizeLimit)
            SetFileFailureHook([roomMeasured](FileStep step) {
                return step == FileStep::SyncData || (roomMeasured && step == FileStep::Room) ? Failure::OfError(ENOSPC)
                                                                                              : Failure();
            });
        QList<Shown> shown;
        recordMessages(shown, true);
        if (c.limit == Limit::SizeLimit)
            underSizeLimit(4096, [] { EXPECT_TRUE(WriteAtClose()); });
        else
            EXPECT_TRUE(WriteAtClose());
        SetFileFailureHook({});
        SetMessageHook({});
        const QString newFile = PreferencesFilePath() + QStringLiteral(".new");
        EXPECT_FALSE(QFileInfo::exists(newFile)) << "nothing cut short is left";
        if (c.limit != Limit::Disk) {
            ASSERT_EQ(shown.size(), 1) << "no new file offered";
            EXPECT_TRUE(shown[0].explanation.contains(QStringLiteral("Reason: %1.").arg(c.reason)))
                << shown[0].explanation.toStdString();
            EXPECT_TRUE(shown[0].explanation.contains(QStringLiteral("\r\rNo new file can be made beside it either:\r")
                                                      + newFile + QStringLiteral("\rReason: %1.\r\r").arg(c.reason)))
                << "and why: " << shown[0].explanation.toStdString();
            EXPECT_FALSE(shown[0].explanation.contains(QStringLiteral("keep it in a new file")));
            const QString example = *c.mend ? QStringLiteral("%1 or ").arg(c.mend) : QString();
            EXPECT_TRUE(shown[0].explanation.endsWith(
                QStringLiteral("Press 'Cancel' to go back to the program, for example %1to note your lists.").arg(example)))
                << shown[0].explanation.toStdString();
            EXPECT_TRUE(shown[0].cancel);
            continue;
        }
        ASSERT_EQ(shown.size(), 2);
        EXPECT_EQ(shown[1].message, QStringLiteral("Error - Your settings could not be saved"));
        EXPECT_TRUE(shown[1].explanation.startsWith(QStringLiteral("The new file could not be written either:\r")
                                                    + newFile + QStringLiteral("\rReason: %1.").arg(c.reason)))
            << shown[1].explanation.toStdString();
        EXPECT_TRUE(shown[1].explanation.contains(
            QStringLiteral("nothing was kept in a new file.\rIf the program closes without saving, what was made in "
                           "this run is lost: your settings and the custom list \"gamma\".")))
            << shown[1].explanation.toStdString();
        EXPECT_TRUE(shown[1].explanation.endsWith(
            QStringLiteral("Press 'Cancel' to go back to the program, for example %1 or to note your lists.").arg(c.mend)))
            << shown[1].explanation.toStdString();
        EXPECT_TRUE(shown[1].cancel);
        EXPECT_FALSE(QFileInfo::exists(newFile)) << "nothing cut short is left";
    }
}

// Lists are matched by their names alone, and no rename is guessed: a list
// the learner named "verbos (ar)", with the verbs "verbos" had, is no
// second name of "verbos". Where the file is put back (or saved elsewhere)
// holding it, this run's delete of "verbos" leaves it, whatever became of
// "verbos" there.
TEST_F(SettingsFile, AListNamedLikeASecondNameIsNoOtherList)
{
    enum class Verbos { Deleted,
                        Changed,
                        AsItWas };
    struct Case {
        const char* what;
        Verbos verbos; // in the file put back
        QStringList onDisk;
    };
    const Case cases[] = {
        {"\"verbos\" deleted there", Verbos::Deleted, {"otra", "verbos (ar)"}},
        {"\"verbos\" changed there", Verbos::Changed, {"otra", "verbos", "verbos (ar)"}},
        {"\"verbos\" as it was there", Verbos::AsItWas, {"otra", "verbos (ar)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir caseHome;
        ResetToStartValues();
        SetHomeFolder(caseHome.path());
        Init();
        ProgramOK = true;
        CustomListNames[0] = QStringLiteral("verbos");
        CustomLists[0][1] = CustomLists[0][2] = true;
        CustomListNames[1] = QStringLiteral("otra");
        CustomLists[1][5] = true;
        ASSERT_TRUE(WritePreferences());
        const QString file = PreferencesFilePath();
        ResetToStartValues();
        SetHomeFolder(caseHome.path());
        ReadPreferences();
        ProgramOK = true;

        // The file put back holds a list "verbos (ar)" with those verbs.
        auto back = std::make_unique<SavedSettings>();
        ASSERT_EQ(Decode(readAll(file), *back), DecodeStatus::Ok);
        back->CustomListNames[2] = QStringLiteral("verbos (ar)");
        back->CustomLists[2] = back->CustomLists[0];
        if (c.verbos == Verbos::Deleted) {
            back->CustomListNames[0].clear();
            back->CustomLists[0].fill(false);
        } else if (c.verbos == Verbos::Changed) {
            back->CustomLists[0][7] = true;
        }
        writeAll(file, Encode(*back));

        // This run deletes "verbos".
        CustomListNames[0].clear();
        CustomLists[0].fill(false);
        ASSERT_TRUE(WritePreferences());
        auto onDisk = std::make_unique<SavedSettings>();
        ASSERT_EQ(Decode(readAll(file), *onDisk), DecodeStatus::Ok);
        QStringList names;
        for (std::size_t k = 0; k < CustomListSlots; ++k) {
            if (onDisk->CustomListNames[k].isEmpty()) continue;
            names << onDisk->CustomListNames[k];
            if (onDisk->CustomListNames[k] == QStringLiteral("verbos (ar)")) {
                EXPECT_TRUE(onDisk->CustomLists[k][1] && onDisk->CustomLists[k][2]);
            }
        }
        names.sort();
        EXPECT_EQ(names, c.onDisk);
    }
}
