// Reading and writing the settings file under a throw-away home folder.
#include "StartValues.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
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
    EXPECT_EQ(FormWidth, 0);   // the geometry is not copied either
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
    nCustomLists = 17;   // written as is, not recomputed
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
    EXPECT_EQ(nCustomLists, 2);   // the blank name does not count
}

// Too short, empty, or not a file at all: a first run, and the damaged
// file is kept for recovery.
TEST_F(SettingsFile, DamagedFileIsKeptAsideAndDefaultsApply)
{
    const QByteArray inputs[] = {
        QByteArray(),
        QByteArray("not a settings file"),
        QByteArray(70981, '\1'),
    };
    for (const QByteArray& bad : inputs) {
        SCOPED_TRACE(bad.size());
        ResetToStartValues();
        SetHomeFolder(home.path());
        SetScreenAreaSource([] { return QRect(0, 0, 1280, 640); });
        writeAll(path, bad);
        CustomListNames[0] = QStringLiteral("before");
        ReadPreferences();
        EXPECT_TRUE(EnterOptions);
        EXPECT_EQ(FormWidth, 800);
        EXPECT_EQ(FormHeight, 578);
        EXPECT_EQ(GridSizeIdx, 1);
        EXPECT_EQ(CustomListNames[0], QStringLiteral("before"));
        EXPECT_FALSE(QFileInfo::exists(path));
        EXPECT_EQ(readAll(path + QStringLiteral(".damaged")), bad);
    }
}

TEST_F(SettingsFile, OutOfBoundsValuesAreRepairedOnLoad)
{
    ReadPreferences();
    ProgramOK = true;
    XWordIdx = 2;
    WritePreferences();
    QByteArray bytes = readAll(path);
    bytes[62] = 9;      // VerbTestIdx 9
    bytes[79] = 120;    // CustomListNo 120
    writeAll(path, bytes);

    ResetToStartValues();
    SetHomeFolder(home.path());
    ReadPreferences();
    EXPECT_FALSE(EnterOptions);
    EXPECT_EQ(VerbTestIdx, 0);
    EXPECT_EQ(CustomListNo, -1);
    EXPECT_EQ(XWordIdx, 2);
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral(".damaged")));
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
    WritePreferences();
    setrlimit(RLIMIT_FSIZE, &saved);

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
