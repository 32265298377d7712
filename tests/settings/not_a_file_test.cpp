// What stands in the settings file's place but is no settings file: a named
// pipe or a device is told at start and left as it is, never waited on nor
// read; a file far larger than any settings file is damage, of which only
// the beginning is read, and the copy kept aside is whole.
#include "FileBytes.h"
#include "StartValues.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <random>
#include <sys/stat.h>

using namespace Preferences;

namespace {

class NotAFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        ResetToStartValues();
        SetHomeFolder(home.path());
        SetScreenAreaSource([] { return QRect(0, 22, 1000, 700); });
        path = PreferencesFilePath();
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    }
    void TearDown() override { ResetToStartValues(); }

    // The learner's file: two lists, a grid size of their own.
    QByteArray learnersBytes()
    {
        ReadPreferences();
        ProgramOK = true;
        GridSizeIdx = 4;
        CustomListNames[0] = QStringLiteral("alpha");
        CustomListNames[1] = QStringLiteral("beta");
        CustomLists[0][3] = CustomLists[1][700] = true;
        EXPECT_TRUE(WritePreferences());
        const QByteArray bytes = readAll(path);
        QFile::remove(path);
        ResetToStartValues();
        SetHomeFolder(home.path());
        return bytes;
    }

    QTemporaryDir home;
    QString path;
};

QString kindAt(const QString& path)
{
    struct stat st { };
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return QStringLiteral("nothing");
    if (S_ISLNK(st.st_mode)) return QStringLiteral("link to ") + QFileInfo(path).symLinkTarget();
    if (S_ISFIFO(st.st_mode)) return QStringLiteral("named pipe");
    return S_ISREG(st.st_mode) ? QStringLiteral("file") : QStringLiteral("other");
}

} // namespace

// A named pipe would keep the start waiting for a writer for ever, a link
// to a device that never ends would be read until memory runs out: each is
// told at start as no settings file, the start goes on with the first-run
// values as for a file that cannot be read, and it is left as it is, at a
// save too. Beside the file, in the ".new"'s place, it is told and kept.
TEST_F(NotAFile, WhatIsNoFileIsToldAndLeftAsItIs)
{
    struct Case {
        const char* what;
        const char* where; // the settings file, or its ".new"
        std::function<bool(const QString&)> make;
        const char* says;
    };
    const auto fifo = [](const QString& at) { return ::mkfifo(QFile::encodeName(at).constData(), 0600) == 0; };
    const auto endless = [](const QString& at) { return QFile::link(QStringLiteral("/dev/zero"), at); };
    const Case cases[] = {
        {"a named pipe", "", fifo, "Reason: It is a named pipe, not a settings file, so nothing was read from it."},
        {"a link to a device without end", "", endless, "Reason: It is a device, not a settings file, so nothing was read from it."},
        {"a named pipe as the .new", ".new", fifo, "Reason: It is a named pipe, not a settings file, so nothing was read from it."},
        {"a link to a device as the .new", ".new", endless, "Reason: It is a device, not a settings file, so nothing was read from it."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetToStartValues();
        SetHomeFolder(home.path());
        const QString folder = QFileInfo(path).absolutePath();
        for (const QString& name : QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
            QFile::remove(folder + QLatin1Char('/') + name);
        const QString there = path + QString::fromLatin1(c.where);
        ASSERT_TRUE(c.make(there));
        const QString before = kindAt(there);

        ReadPreferences();
        QString message, explanation;
        ASSERT_TRUE(TakeReadNotice(message, explanation));
        EXPECT_EQ(message, there == path ? QStringLiteral("The settings file could not be read") : QStringLiteral("Settings kept in a new file could not be added"));
        EXPECT_TRUE(explanation.contains(there + QStringLiteral("\r"))) << explanation.toStdString();
        EXPECT_TRUE(explanation.contains(QString::fromUtf8(c.says))) << explanation.toStdString();
        EXPECT_TRUE(EnterOptions) << "the start goes on as a first run";

        ProgramOK = true;
        GridSizeIdx = 3;
        EXPECT_EQ(WritePreferences(), there != path) << "a save never writes over it";
        EXPECT_EQ(kindAt(there), before) << "left as it is";
    }
}

// A file far larger than any settings file the program writes is damage:
// only its beginning is read (so a file of any size costs the start no
// more than that), what was read whole is kept, and the copy kept aside is
// the whole file. A ".new" so large is left as it is.
TEST_F(NotAFile, AFileFarLargerThanAnySettingsFileIsDamage)
{
    const QByteArray learners = learnersBytes();
    const unsigned seed = [] {
        const QByteArray given = qgetenv("QUOREL_TEST_SEED");
        return given.isEmpty() ? std::random_device{}() : given.toUInt();
    }();
    std::printf("QUOREL_TEST_SEED=%u\n", seed);
    std::mt19937 draw(seed);
    QByteArray noise(16 * 1024 * 1024, '\0');
    for (char& byte : noise)
        byte = char(draw());

    struct Case {
        const char* what;
        const char* where;
        QByteArray bytes;
        QStringList kept; // lists kept at start
        const char* says;
    };
    const Case cases[] = {
        {"the learner's file with 2 MB after it", "", learners + QByteArray(2 * 1024 * 1024, '\1'), {"alpha", "beta"}, "Your settings were read and kept.\r2 custom lists were kept."},
        {"16 MB of noise", "", noise, {}, "The file is not a settings file of this program"},
        {"a .new of 16 MB", ".new", noise, {"alpha", "beta"}, "It is damaged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetToStartValues();
        SetHomeFolder(home.path());
        const QString folder = QFileInfo(path).absolutePath();
        for (const QString& name : QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
            QFile::remove(folder + QLatin1Char('/') + name);
        const QString there = path + QString::fromLatin1(c.where);
        if (there != path) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_EQ(file.write(learners), learners.size());
        }
        {
            QFile file(there);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_EQ(file.write(c.bytes), c.bytes.size());
        }

        ReadPreferences();
        QStringList kept;
        for (const QString& name : CustomListNames)
            if (!name.isEmpty()) kept << name;
        EXPECT_EQ(kept, c.kept);
        QString message, explanation;
        ASSERT_TRUE(TakeReadNotice(message, explanation));
        EXPECT_TRUE(explanation.contains(QString::fromUtf8(c.says))) << explanation.toStdString();
        if (there == path) {
            EXPECT_EQ(message, QStringLiteral("The settings file was damaged"));
            EXPECT_TRUE(explanation.startsWith(
                QStringLiteral("The file is far larger than any settings file, so only its beginning was read.\r")))
                << explanation.toStdString();
            EXPECT_TRUE(readAll(path + QStringLiteral(".damaged")) == c.bytes) << "the copy is whole";
            EXPECT_LT(readAll(path).size(), 200 * 1024) << "what was kept took its place";
        } else {
            EXPECT_EQ(message, QStringLiteral("Settings kept in a new file could not be added"));
            EXPECT_TRUE(readAll(there) == c.bytes) << "left as it is";
        }
    }
}
