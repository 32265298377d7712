// Replacing the settings file: another copy's save that lands between this
// run's read and its replace is merged, never written over; and each file
// written is on the disk, its folder too, before the program relies on it.
#include "StartValues.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <memory>

using namespace Preferences;

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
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
        QString reason;
        EXPECT_TRUE(WritePreferences(&reason)) << reason.toStdString();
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

// The order of the steps that put files on the disk: each file written is
// synced before it takes its name, and its folder after; the copy of a
// damaged file, and its folder, are on the disk before the file it keeps is
// replaced.
TEST_F(Replace, EachFileIsOnTheDiskBeforeTheProgramReliesOnIt)
{
    using S = FileStep;
    struct Case {
        const char* what;
        std::function<void()> act;
        QList<FileStep> steps;
    };
    const Case cases[] = {
        {"a save",
         [] {
             GridSizeIdx = 3;
             EXPECT_TRUE(WritePreferences());
         },
         {S::OpenForReading, S::OpenForWriting, S::Commit, S::SyncData, S::Replace, S::SyncFolder}},
        {"a .new", [] { EXPECT_FALSE(KeepInNewFile().isEmpty()); }, {S::SyncData, S::Name, S::SyncFolder}},
        {"a damaged file read at start",
         [this] {
             QByteArray bytes = readAll(path);
             bytes.chop(100);
             writeAll(path, bytes);
             ReadPreferences();
         },
         {S::OpenForReading, S::CopyAside, S::OpenForReading, S::SyncData, S::Name, S::SyncFolder, S::OpenForWriting,
          S::Commit, S::SyncData, S::Replace, S::SyncFolder}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        QList<FileStep> steps;
        bool recording = false;
        SetFileFailureHook([&](FileStep step) {
            if (recording) steps << step;
            return QString();
        });
        // Read by the act itself, not by the case's preparing.
        recording = true;
        c.act();
        recording = false;
        SetFileFailureHook({});
        EXPECT_EQ(steps, c.steps);
    }
}
