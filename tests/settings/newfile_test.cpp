// What a close that could not save keeps in a ".new" file comes back at a
// later start as that run's own changes, merged by the rule of every save:
// what that run changed, box by box, never the first-run values it started
// from, whatever the settings file's date; one ".new" at a time.
#include "FileBytes.h"
#include "StartOnHome.h"
#include "StartValues.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cerrno>
#include <functional>
#include <memory>
#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Preferences;

namespace {

QStringList listNames()
{
    QStringList names;
    for (const QString& name : CustomListNames)
        if (!name.isEmpty()) names << name;
    names.sort();
    return names;
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QString chosenList()
{
    return CustomListNo >= 0 ? CustomListNames[std::size_t(CustomListNo)] : QString();
}

void setTime(const QString& file, qint64 secondsAgo)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-secondsAgo), QFileDevice::FileModificationTime));
}

// The settings file on a disk not mounted: moved aside, and a link in its
// place to where Mount() puts it back.
class UnmountedFile {
public:
    explicit UnmountedFile(const QString& home)
        : kept_(home + QStringLiteral("/elsewhere")), mounted_(home + QStringLiteral("/unmounted"))
    {
        EXPECT_TRUE(QFile::rename(PreferencesFilePath(), kept_));
        EXPECT_TRUE(QFile::link(mounted_ + QStringLiteral("/settings"), PreferencesFilePath()));
    }
    void Mount() const
    {
        ASSERT_TRUE(QDir().mkpath(mounted_));
        ASSERT_TRUE(QFile::rename(kept_, mounted_ + QStringLiteral("/settings")));
    }

private:
    QString kept_;
    QString mounted_;
};

class NewFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        start();
        path = PreferencesFilePath();
    }
    void TearDown() override { ResetToStartValues(); }

    // A start of the program on the home folder (or `folder`): the
    // settings read, the read's message taken, saving allowed.
    void start(bool unreadable = false, const QString& folder = QString())
    {
        StartOnHome(folder.isEmpty() ? home.path() : folder);
        if (unreadable)
            SetFileFailureHook([](FileStep step) {
                return step == FileStep::OpenForReading ? QStringLiteral("Permission denied") : QString();
            });
        ReadPreferences();
        SetFileFailureHook({});
        QString message, explanation;
        told = TakeReadNotice(message, explanation) ? explanation : QString();
        ProgramOK = true;
    }

    // A first run on `folder`, where no settings file is yet: first-run
    // values, saving allowed.
    static void firstRun(const QString& folder)
    {
        StartOnHome(folder);
        Init();
        ProgramOK = true;
    }

    // The learner's file, each setting apart from its first-run value:
    // lists alpha (chosen), beta and gamma, tense 1, fewer free-format words,
    // other verb types, no overview, another window.
    void learnersFile()
    {
        EXPECT_TRUE(WritePreferences()) << "a first run";
        GridSizeIdx = 4;
        nFreeWords = 12;
        VerbTypes.fill(false);
        VerbTypes[0] = true;
        Tenses[1] = true;
        ShowOverview = false;
        FormWidth = 900;
        CustomListNames[0] = QStringLiteral("alpha");
        CustomListNames[1] = QStringLiteral("beta");
        CustomListNames[2] = QStringLiteral("gamma");
        CustomLists[0][3] = CustomLists[1][4] = CustomLists[2][5] = true;
        CustomListNo = 0;
        CustomListSelected = true;
        EXPECT_TRUE(WritePreferences());
        fileSettings = std::make_unique<SavedSettings>();
        Capture(*fileSettings);
    }

    QTemporaryDir home;
    QString path;
    QString told;
    std::unique_ptr<SavedSettings> fileSettings;
};

} // namespace

// Each run keeps in its ".new" what it changed: a tense ticked, more
// word-search words, a list made, another list chosen. At the next start
// that comes back and nothing else: the tense is ticked among the file's
// own, and every setting that run left alone keeps the settings file's
// value, whether the run started from the file or, unable to read it, from
// first-run values. Where the file was saved later (the ".new" could not
// be joined at that start), what that save changed stays where the ".new"
// changed nothing (another tense), and where both chose (the list) the
// ".new"'s choice is kept and the start names both: the file's date says
// nothing of which change the learner meant.
TEST_F(NewFile, WhatARunChangedComesBackAndNothingElse)
{
    enum class Kept { FromTheFile,
                      FromFirstRunValues,
                      ByAnEarlierVersion };
    struct Case {
        const char* what;
        Kept kept;
        bool laterSave; // a start that could not join the ".new" saved the file after it
    };
    const Case cases[] = {
        {"a run that read the file", Kept::FromTheFile, false},
        {"a run that could not read the file", Kept::FromFirstRunValues, false},
        {"a one-record .new of an earlier version, from first-run values", Kept::ByAnEarlierVersion, false},
        {"an older .new after a newer save", Kept::FromTheFile, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir caseHome;
        firstRun(caseHome.path());
        learnersFile();
        const QString newFile = PreferencesFilePath() + QStringLiteral(".new");
        setTime(PreferencesFilePath(), 3600); // saved before that run

        // The run kept in the .new.
        StartOnHome(caseHome.path());
        SetFileFailureHook([&c](FileStep step) {
            return c.kept != Kept::FromTheFile && step == FileStep::OpenForReading ? QStringLiteral("Permission denied")
                                                                                   : QString();
        });
        ReadPreferences();
        SetFileFailureHook({});
        QString message, explanation;
        TakeReadNotice(message, explanation);
        ProgramOK = true;
        if (c.kept == Kept::FromTheFile) {
            ASSERT_EQ(GridSizeIdx, 4);
        } else {
            ASSERT_EQ(GridSizeIdx, 1) << "first-run values";
        }
        Tenses[5] = true;
        nSearchWords = 20;
        CustomListNames[7] = QStringLiteral("nuevo");
        CustomLists[7][9] = true;
        if (c.kept == Kept::FromTheFile) {
            CustomListNo = 1; // beta
        } else {
            CustomListNames[8] = QStringLiteral("beta");
            CustomLists[8][4] = true;
            CustomListNo = 8;
        }
        CustomListSelected = true;
        if (c.kept == Kept::ByAnEarlierVersion) {
            auto run = std::make_unique<SavedSettings>();
            Capture(*run);
            QFile f(newFile);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(Encode(*run));
        } else {
            ASSERT_EQ(KeepInNewFile(), newFile);
        }
        if (c.laterSave) {
            // A start that could not join it (set aside here): it ticks
            // another tense and chooses gamma, and saves.
            ASSERT_TRUE(QFile::rename(newFile, newFile + QStringLiteral(".away")));
            ResetToStartValues();
            SetHomeFolder(caseHome.path());
            ReadPreferences();
            ProgramOK = true;
            Tenses[3] = true;
            CustomListNo = 2;
            ASSERT_TRUE(WritePreferences());
            ASSERT_TRUE(QFile::rename(newFile + QStringLiteral(".away"), newFile));
        }
        // The file's tenses, with the one that run ticked (and the one the
        // later save ticked).
        auto expectedTenses = fileSettings->Tenses;
        expectedTenses[5] = true;
        if (c.laterSave) expectedTenses[3] = true;

        StartOnHome(caseHome.path());
        ReadPreferences();
        ASSERT_TRUE(TakeReadNotice(message, explanation));
        EXPECT_TRUE(explanation.startsWith(QStringLiteral("What you changed in your settings then and the custom list "
                                                          "\"nuevo\" were kept in a new file")))
            << explanation.toStdString();
        EXPECT_EQ(Tenses, expectedTenses);
        EXPECT_EQ(nSearchWords, 20) << "changed by that run alone";
        EXPECT_EQ(chosenList(), QStringLiteral("beta")) << "that run's choice";
        EXPECT_EQ(explanation.contains(QStringLiteral("Kept: the custom list \"beta\" chosen. Not kept: the custom "
                                                      "list \"gamma\" chosen, which the settings file held.")),
                  c.laterSave)
            << explanation.toStdString();
        EXPECT_TRUE(CustomListSelected);
        EXPECT_EQ(listNames(), (QStringList{"alpha", "beta", "gamma", "nuevo"}));
        // What that run left alone: the file's, not first-run values.
        EXPECT_EQ(GridSizeIdx, 4);
        EXPECT_EQ(nFreeWords, 12);
        EXPECT_EQ(VerbTypes, fileSettings->VerbTypes);
        EXPECT_FALSE(ShowOverview);
        EXPECT_EQ(FormWidth, 900);
        EXPECT_EQ(LearnerFont(), fileSettings->MainFont);

        // It reaches the file, and only then does the .new go.
        ProgramOK = true;
        EXPECT_TRUE(WritePreferences());
        EXPECT_FALSE(QFileInfo::exists(newFile));
        auto onDisk = std::make_unique<SavedSettings>();
        ASSERT_EQ(Decode(readAll(PreferencesFilePath()), *onDisk), DecodeStatus::Ok);
        EXPECT_EQ(onDisk->Tenses, Tenses);
        EXPECT_EQ(onDisk->nSearchWords, 20);
        EXPECT_EQ(onDisk->GridSizeIdx, 4);
    }
}

// A .new that brings nothing the settings file does not hold goes at
// once; one that brings something stays until the file holds what it
// brought. A later ".new" of a run takes the place of the one there.
TEST_F(NewFile, OneThatBringsNothingGoesAtOnceOneThatBringsSomethingOnceSaved)
{
    Init();
    learnersFile();
    start();
    const QString empty = KeepInNewFile();
    ASSERT_EQ(empty, path + QStringLiteral(".new"));
    start();
    EXPECT_FALSE(QFileInfo::exists(empty)) << "brought nothing";
    EXPECT_TRUE(told.isEmpty()) << told.toStdString();

    nSearchWords = 21;
    ASSERT_EQ(KeepInNewFile(), path + QStringLiteral(".new"));
    CustomListNames[5] = QStringLiteral("otra");
    CustomLists[5][1] = true;
    const QString brings = KeepInNewFile();
    ASSERT_EQ(brings, path + QStringLiteral(".new")) << "in place of the one there";
    EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList({QStringLiteral("*.new*")}, QDir::Files).size(), 1);

    start();
    EXPECT_TRUE(QFileInfo::exists(brings));
    EXPECT_EQ(nSearchWords, 21);
    EXPECT_EQ(listNames(), (QStringList{"alpha", "beta", "gamma", "otra"}));
    EXPECT_TRUE(told.startsWith(QStringLiteral("What you changed in your settings then and the custom list \"otra\" "
                                               "were kept in a new file when")))
        << told.toStdString();
    EXPECT_TRUE(told.endsWith(brings)) << told.toStdString();
    EXPECT_TRUE(WritePreferences());
    EXPECT_FALSE(QFileInfo::exists(brings));
}

// A run that could not read the settings file starts from first-run values,
// and its start asks for the tense groups in the overview. What was set
// there is the program asking, not the learner's change: once the file can
// be read (at a later start, from the ".new"; or within the run, at a save)
// the learner's tenses are kept, and what was changed after the overview
// comes back.
TEST_F(NewFile, WhatTheOverviewAskedForIsNoChangeOfTheLearners)
{
    enum class Unread { Unreadable,
                        LinkToNothing };
    struct Case {
        const char* what;
        Unread unread;
        bool readableInTheRun;   // the file can be read again before the run closes
        bool tensesChangedAfter; // the learner ticked another group after the overview
    };
    const Case cases[] = {
        {"an unreadable file, readable at the next start", Unread::Unreadable, false, false},
        {"a link to nothing, the file back at the next start", Unread::LinkToNothing, false, false},
        {"an unreadable file, readable again at a save of the run", Unread::Unreadable, true, false},
        {"tenses changed after the overview", Unread::Unreadable, false, true},
    };
    const std::array<bool, 4> minorTenses{false, true, false, false};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir caseHome;
        firstRun(caseHome.path());
        // The learner practises the minor tenses.
        TenseGroups = minorTenses;
        for (int t = 3; t <= 7; ++t) Tenses[std::size_t(t)] = true;
        ShowOverview = false;
        nFreeWords = 12;
        ASSERT_TRUE(WritePreferences());
        const int learnersFont = LearnerFont();
        const QString kept = caseHome.path() + QStringLiteral("/elsewhere");
        if (c.unread == Unread::LinkToNothing) {
            ASSERT_TRUE(QFile::rename(PreferencesFilePath(), kept));
            ASSERT_TRUE(QFile::link(caseHome.path() + QStringLiteral("/unmounted/settings"), PreferencesFilePath()));
        }

        // The run that could not read it.
        StartOnHome(caseHome.path());
        bool unreadable = c.unread == Unread::Unreadable;
        SetFileFailureHook([&unreadable](FileStep step) {
            return unreadable && step == FileStep::OpenForReading ? Failure::OfError(EACCES) : Failure();
        });
        ReadPreferences();
        QString message, explanation;
        TakeReadNotice(message, explanation);
        ASSERT_TRUE(EnterOptions) << "the overview asks for the tense groups";
        // The overview: the major tenses ticked, a larger text size.
        TenseGroups[0] = true;
        for (int t = 0; t <= 2; ++t) Tenses[std::size_t(t)] = true;
        ChooseMainFont(learnersFont == 15 ? 14 : 15);
        ForcedOverviewDone();
        ProgramOK = true;
        // After it: more word-search words, perhaps another tense group.
        nSearchWords = 20;
        if (c.tensesChangedAfter) TenseGroups[2] = true;

        if (c.readableInTheRun) {
            unreadable = false;
            ASSERT_TRUE(WritePreferences());
        } else {
            EXPECT_FALSE(WritePreferences());
            ASSERT_FALSE(KeepInNewFile().isEmpty());
            // The file can be read again.
            unreadable = false;
            if (c.unread == Unread::LinkToNothing) {
                ASSERT_TRUE(QDir().mkpath(caseHome.path() + QStringLiteral("/unmounted")));
                ASSERT_TRUE(QFile::rename(kept, caseHome.path() + QStringLiteral("/unmounted/settings")));
            }
        }
        SetFileFailureHook({});
        // The next start: what it saved, or what its ".new" brings back.
        StartOnHome(caseHome.path());
        ReadPreferences();
        TakeReadNotice(message, explanation);

        // The group ticked after the overview joins the file's own.
        const std::array<bool, 4> expected = c.tensesChangedAfter ? std::array<bool, 4>{false, true, true, false} : minorTenses;
        EXPECT_EQ(TenseGroups, expected);
        EXPECT_EQ(LearnerFont(), learnersFont) << "the file's text size";
        EXPECT_FALSE(ShowOverview) << "the file's";
        EXPECT_EQ(nFreeWords, 12);
        EXPECT_EQ(nSearchWords, 20) << "changed after the overview";
    }
}

// A run that reads no file and joins a ".new" shows the list chosen in the
// file that ".new"'s run read, where that run left it chosen; the learner
// who then chooses the first list chooses it.
TEST_F(NewFile, ARunThatReadsNoFileShowsTheListTheNewFilesRunHadChosen)
{
    learnersFile();
    CustomListNo = 1;
    ASSERT_TRUE(WritePreferences()) << "beta chosen";
    // A run reads it and, the file unreadable at its close, keeps a ".new".
    start();
    nFreeWords = 17;
    SetFileFailureHook([](FileStep step) {
        return step == FileStep::OpenForReading ? QStringLiteral("Permission denied") : QString();
    });
    EXPECT_FALSE(WritePreferences());
    ASSERT_FALSE(KeepInNewFile().isEmpty());
    SetFileFailureHook({});

    // The next cannot read the file: it joins the ".new".
    StartOnHome(home.path());
    SetFileFailureHook([file = path](FileStep step) {
        return step == FileStep::OpenForReading && FileStepPath() == file ? QStringLiteral("Permission denied") : QString();
    });
    ReadPreferences();
    SetFileFailureHook({});
    ProgramOK = true;
    EXPECT_EQ(ChosenListName(CustomListNames, CustomListNo), QStringLiteral("beta"));
    EXPECT_EQ(nFreeWords, 17);
    for (int k = 0; k < CustomListSlots; ++k)
        if (CustomListNames[std::size_t(k)] == QStringLiteral("alpha")) CustomListNo = k;
    ASSERT_TRUE(WritePreferences()) << "the file can be read again";

    start();
    EXPECT_EQ(ChosenListName(CustomListNames, CustomListNo), QStringLiteral("alpha"));
}

// A run that cannot read the settings file but joins the ".new" of an
// earlier such run starts from what that holds: the tense groups, tenses
// and text size that run's overview set, with the tense unticked after
// it. It is no first run (the overview asks for nothing), and nothing it
// did not change counts as its change: once the file can be read, the
// untick comes in and every other setting keeps the file's value.
TEST_F(NewFile, ARunThatJoinedANewFileIsNoFirstRun)
{
    struct Case {
        const char* what;
        bool secondRunChanges; // the second run changes a setting of its own
        bool readableInSecond; // the file can be read again at a save of the second run
    };
    const Case cases[] = {
        {"the second run changes nothing, the third reads the file", false, false},
        {"the second run changes the word-search words", true, false},
        {"the file can be read again in the second run", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir caseHome;
        firstRun(caseHome.path());
        // The file: the major tenses, another text size, no overview.
        TenseGroups = {true, false, false, false};
        Tenses.fill(false);
        for (int t = 0; t <= 2; ++t) Tenses[std::size_t(t)] = true;
        ShowOverview = false;
        nFreeWords = 12;
        ChooseMainFont(17);
        ASSERT_TRUE(WritePreferences());

        // It cannot be read: a link to a disk not mounted.
        const UnmountedFile unmounted(caseHome.path());
        const auto readable = [&] { ASSERT_NO_FATAL_FAILURE(unmounted.Mount()); };
        const auto start = [&] { NewFile::start(false, caseHome.path()); };
        // The first run cannot read it: the overview (the major tenses,
        // Continue), then the preterite unticked; kept in a ".new".
        start();
        ASSERT_TRUE(EnterOptions);
        TenseGroups[0] = true;
        for (int t = 0; t <= 2; ++t) Tenses[std::size_t(t)] = true;
        ForcedOverviewDone();
        ProgramOK = true;
        Tenses[1] = false;
        EXPECT_FALSE(WritePreferences());
        ASSERT_FALSE(KeepInNewFile().isEmpty());

        // The second cannot read it either: it joins the ".new".
        start();
        ProgramOK = true;
        EXPECT_FALSE(EnterOptions) << "the \".new\" holds the tense groups";
        // Its message says where it starts from, and promises no overview.
        EXPECT_TRUE(told.contains(QStringLiteral("This run starts from your settings kept in a new file."))) << qPrintable(told);
        EXPECT_FALSE(told.contains(QStringLiteral("first-run settings"))) << qPrintable(told);
        EXPECT_FALSE(told.contains(QStringLiteral("the overview that follows"))) << qPrintable(told);
        EXPECT_EQ(TenseGroups, (std::array<bool, 4>{true, false, false, false}));
        EXPECT_TRUE(Tenses[0] && !Tenses[1] && Tenses[2]) << "the preterite unticked, as the first run left it";
        if (c.secondRunChanges) nSearchWords = 20;
        if (c.readableInSecond) {
            readable();
            ASSERT_TRUE(WritePreferences());
        } else {
            EXPECT_FALSE(WritePreferences());
            if (c.secondRunChanges) {
                ASSERT_FALSE(KeepInNewFile().isEmpty());
            }
            readable();
        }

        // The file can be read: the learner's changes, the file's values.
        start();
        EXPECT_FALSE(EnterOptions);
        EXPECT_EQ(TenseGroups, (std::array<bool, 4>{true, false, false, false}));
        EXPECT_TRUE(Tenses[0]);
        EXPECT_FALSE(Tenses[1]) << "the untick of the first run";
        EXPECT_TRUE(Tenses[2]);
        EXPECT_FALSE(ShowOverview) << "the file's";
        EXPECT_EQ(nFreeWords, 12) << "the file's";
        EXPECT_EQ(LearnerFont(), 17) << "the file's";
        EXPECT_EQ(nSearchWords, c.secondRunChanges ? 20 : 15);
    }
}

// A run that could not read the file and joined a ".new" that holds no
// tense group goes through the overview again. What the learner sets there
// over what that ".new" brought back is the learner's change of it: the
// group the first run unticked and the second ticked to go on stays
// ticked. The tenses that tick ticks are no choice of the learner's: one
// the first run unticked stays unticked. What the overview set of the rest
// stays the file's.
TEST_F(NewFile, TheOverviewChangesWhatANewFileBroughtBack)
{
    const bool readableInSecond[] = {false, true};
    for (const bool readableAgain : readableInSecond) {
        SCOPED_TRACE(readableAgain ? "the file can be read again in the second run" : "the second run keeps a .new");
        QTemporaryDir caseHome;
        firstRun(caseHome.path());
        // The file: the major tenses.
        TenseGroups = {true, false, false, false};
        Tenses.fill(false);
        for (int t = 0; t <= 2; ++t) Tenses[std::size_t(t)] = true;
        nFreeWords = 12;
        ASSERT_TRUE(WritePreferences());

        // It cannot be read: a link to a disk not mounted.
        const UnmountedFile unmounted(caseHome.path());
        const auto readable = [&] { ASSERT_NO_FATAL_FAILURE(unmounted.Mount()); };
        const auto start = [&] { NewFile::start(false, caseHome.path()); };
        const auto overviewTicks = [](int group) {
            TenseGroups[std::size_t(group)] = true;
            for (int t = 3; t <= 7; ++t) Tenses[std::size_t(t)] = true;
        };
        // The first run: the overview (the minor tenses alone, Continue),
        // then the minor tenses unticked, and the conditional; kept in a
        // ".new".
        start();
        ASSERT_TRUE(EnterOptions);
        TenseGroups.fill(false);
        overviewTicks(1);
        nFreeWords = 18;
        ForcedOverviewDone();
        ProgramOK = true;
        TenseGroups[1] = false;
        Tenses[4] = false;
        EXPECT_FALSE(WritePreferences());
        ASSERT_FALSE(KeepInNewFile().isEmpty());

        // The second joins it: no group to practise, so the overview asks
        // again, and the learner ticks the minor tenses to go on.
        start();
        ASSERT_TRUE(EnterOptions) << "the \".new\" holds no tense group";
        EXPECT_TRUE(told.contains(QStringLiteral("This run starts from your settings kept in a new file. What you "
                                                 "choose in the overview that follows is for this run only")))
            << qPrintable(told);
        overviewTicks(1);
        ForcedOverviewDone();
        ProgramOK = true;
        EXPECT_FALSE(Tenses[4]) << "the group ticks its tenses, but not over the first run's untick";
        if (readableAgain) {
            readable();
            ASSERT_TRUE(WritePreferences());
        } else {
            EXPECT_FALSE(WritePreferences());
            ASSERT_FALSE(KeepInNewFile().isEmpty());
            readable();
        }

        start();
        EXPECT_FALSE(EnterOptions);
        EXPECT_TRUE(TenseGroups[1]) << "ticked by the learner over the first run's untick";
        EXPECT_FALSE(Tenses[4]) << "the first run's untick: the learner ticked the group, not the tense";
        EXPECT_TRUE(TenseGroups[0]) << "the file's: no overview unticked it";
        EXPECT_EQ(nFreeWords, 12) << "the file's: the overview set no free words, the first run asked for them";
    }
}

// A ".new" is as private as the settings file: its group and others may do
// with it what they may with the file (through a link, the file it leads
// to), and nothing more, and its owner can read it back; where there is no
// file, it has what the learner's umask gives a new file, as a settings
// file made new has.
TEST_F(NewFile, ANewFileTakesTheSettingsFilesPermissions)
{
    struct Case {
        const char* what;
        int fileMode; // -1: no settings file
        mode_t umask;
        bool throughALink;
        mode_t expected;
    };
    const Case cases[] = {
        {"a private file", 0600, 022, false, 0600},
        {"a read-only private file", 0400, 022, false, 0600},
        {"a file made unreadable", 0000, 022, false, 0600},
        {"a file the group may read", 0640, 077, false, 0640},
        {"a file every user may read", 0644, 077, false, 0644},
        {"a private file through a link", 0600, 022, true, 0600},
        {"no file, umask 022", -1, 022, false, 0644},
        {"no file, umask 077", -1, 077, false, 0600},
        {"no file, umask 027", -1, 027, false, 0640},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir caseHome;
        StartOnHome(caseHome.path());
        const QString file = PreferencesFilePath();
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
        const mode_t oldMask = ::umask(c.umask);
        if (c.fileMode >= 0) {
            Init();
            ProgramOK = true;
            ASSERT_TRUE(WritePreferences());
            if (c.throughALink) {
                ASSERT_TRUE(QFile::rename(file, caseHome.path() + QStringLiteral("/kept")));
                ASSERT_TRUE(QFile::link(caseHome.path() + QStringLiteral("/kept"), file));
            }
            ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), mode_t(c.fileMode)), 0);
        }
        ReadPreferences();
        ProgramOK = true;
        const QString kept = KeepInNewFile();
        struct stat st { };
        ASSERT_EQ(::stat(QFile::encodeName(kept).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, c.expected) << "the .new";
        if (c.fileMode < 0) {
            ASSERT_TRUE(WritePreferences());
            ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &st), 0);
            EXPECT_EQ(st.st_mode & 07777, c.expected) << "the settings file made new";
        }
        ::umask(oldMask);
    }
}

// While the settings file cannot be written, there is one ".new" at a
// time: a start that joins it and changes nothing keeps no other (nor asks
// at close), and one that changes more replaces it with one that holds it
// all. The next start that can write brings back every change, from one
// file, and says so once.
TEST_F(NewFile, OneNewFileAtATimeHoldsEveryChange)
{
    Init();
    learnersFile();
    const QByteArray fileBytes = readAll(path);
    // Each start cannot read the file; each close keeps the run aside.
    const auto close = [](bool expectAsked) {
        QStringList asked;
        SetMessageHook([&asked](const QString& message, const QString&, bool) {
            asked << message;
            return true; // keep it in a new file and close
        });
        EXPECT_TRUE(WriteAtClose());
        SetMessageHook({});
        EXPECT_EQ(!asked.isEmpty(), expectAsked) << asked.join(QStringLiteral(" / ")).toStdString();
    };
    const auto newFiles = [this] {
        return QDir(QFileInfo(path).absolutePath()).entryList({QStringLiteral("*.new*")}, QDir::Files);
    };
    // The file cannot be read: a link in its place leads where no disk is
    // mounted (the ".new" beside it can be read).
    const QString kept = home.path() + QStringLiteral("/elsewhere");
    const QString mounted = home.path() + QStringLiteral("/unmounted");
    ASSERT_TRUE(QFile::rename(path, kept));
    ASSERT_TRUE(QFile::link(mounted + QStringLiteral("/settings"), path));
    start();
    nSearchWords = 21;
    close(true);
    ASSERT_EQ(newFiles(), QStringList{QStringLiteral("com.spanish.quorel.preferences.new")});
    const QByteArray first = readAll(path + QStringLiteral(".new"));

    start(); // changes nothing
    EXPECT_EQ(nSearchWords, 21) << "back from the .new";
    close(false);
    EXPECT_EQ(newFiles(), QStringList{QStringLiteral("com.spanish.quorel.preferences.new")});
    EXPECT_EQ(readAll(path + QStringLiteral(".new")), first) << "left as it was";

    start();
    Pronouns[1] = false;
    close(true);
    EXPECT_EQ(newFiles(), QStringList{QStringLiteral("com.spanish.quorel.preferences.new")}) << "replaced, not added to";

    ASSERT_TRUE(QDir().mkpath(mounted));
    ASSERT_TRUE(QFile::rename(kept, mounted + QStringLiteral("/settings")));
    EXPECT_EQ(readAll(path), fileBytes);
    start();
    EXPECT_TRUE(told.endsWith(QStringLiteral("was kept in a new file when your settings could not be saved as the "
                                             "program closed or was ended, and is back:\r")
                              + path + QStringLiteral(".new")))
        << told.toStdString();
    EXPECT_EQ(nSearchWords, 21);
    EXPECT_FALSE(Pronouns[1]);
    EXPECT_TRUE(Pronouns[2]);
    EXPECT_EQ(GridSizeIdx, 4) << "the file's";
    EXPECT_TRUE(WritePreferences());
    EXPECT_TRUE(newFiles().isEmpty());
}

// A run that cannot read the settings file joins a ".new" of a run that
// read it, and changes something else. What the earlier run changed stays
// its change, even where its value is the first-run value this run started
// from ("él" ticked, no automatic check, the tense ticked at a first run):
// measured against the file that run read, box by box, not against
// first-run values, whether this run keeps it all in
// the ".new" again, saves once the file can be read, or never found the
// file at all.
TEST_F(NewFile, AnEarlierRunsChangesStayChangesInARunThatCouldNotReadTheFile)
{
    enum class Unread { LinkToNothing,
                        Missing };
    struct Case {
        const char* what;
        Unread unread;
        bool readableInTheRun; // the file can be read again at a save of that run
    };
    const Case cases[] = {
        {"a link to nothing, the file back at the next start", Unread::LinkToNothing, false},
        {"a link to nothing, the file back at a save of the run", Unread::LinkToNothing, true},
        {"no file, put back before the next start", Unread::Missing, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir caseHome;
        firstRun(caseHome.path());
        // The learner's file: "él" unticked, answers checked at once, one
        // tense (not the one a first run ticks), fewer free-format words.
        Pronouns[2] = false;
        AutoCheck = true;
        Tenses.fill(false);
        Tenses[3] = true;
        nFreeWords = 12;
        ShowOverview = false;
        ASSERT_TRUE(WritePreferences());
        const QString file = PreferencesFilePath();
        const QString newFile = file + QStringLiteral(".new");

        // Run 1 reads it, ticks "él" and the first-run tense, unticks the
        // check, and keeps that in a ".new".
        start(false, caseHome.path());
        ASSERT_FALSE(Pronouns[2]);
        Pronouns[2] = true;
        AutoCheck = false;
        Tenses[16] = true;
        ASSERT_EQ(KeepInNewFile(), newFile);

        // Run 2 cannot read the file (a link in its place leads where no
        // disk is mounted, or it is gone); it changes the word-search words.
        const QString away = caseHome.path() + QStringLiteral("/elsewhere");
        const QString mounted = caseHome.path() + QStringLiteral("/unmounted");
        ASSERT_TRUE(QFile::rename(file, away));
        if (c.unread == Unread::LinkToNothing) {
            ASSERT_TRUE(QFile::link(mounted + QStringLiteral("/settings"), file));
        }
        const auto putBack = [&] {
            if (c.unread == Unread::LinkToNothing) {
                ASSERT_TRUE(QDir().mkpath(mounted));
                ASSERT_TRUE(QFile::rename(away, mounted + QStringLiteral("/settings")));
            } else {
                ASSERT_TRUE(QFile::rename(away, file));
            }
        };
        start(false, caseHome.path());
        ASSERT_TRUE(Pronouns[2]);
        ASSERT_FALSE(AutoCheck);
        nSearchWords = 20;
        if (c.readableInTheRun) {
            putBack();
            ASSERT_TRUE(WritePreferences());
        } else {
            ASSERT_EQ(KeepInNewFile(), newFile) << "the one it joined, replaced";
            putBack();
        }

        // Run 3 reads the file: both runs' changes are back, the file's
        // other settings kept.
        start(false, caseHome.path());
        EXPECT_EQ(Pronouns, (std::array<bool, 6>{true, true, true, true, true, true})) << "\"él\" ticked by run 1";
        EXPECT_FALSE(AutoCheck) << "unticked by run 1";
        std::array<bool, 17> tenses{};
        tenses[3] = tenses[16] = true;
        EXPECT_EQ(Tenses, tenses) << "the file's tense and the one run 1 ticked";
        EXPECT_EQ(nSearchWords, 20) << "changed by run 2";
        EXPECT_EQ(nFreeWords, 12) << "the file's";
        EXPECT_FALSE(ShowOverview) << "the file's";
    }
}

// A run that cannot read the settings file joins the ".new" of a run that
// read it. The lists that run read, and the list it had chosen, are the
// base its changes are measured against, in this run too: a list it deleted
// stays deleted, a list it changed is kept once, a list it made without
// choosing it is no choice, and what this run does to those lists (a list
// deleted, another chosen) is its own change. Once the file can be read,
// each of them is applied once to the file's lists.
TEST_F(NewFile, ARunThatReadNoFileMeasuresListsAgainstTheBaseOfTheNewFileItJoined)
{
    enum class Unread { Unreadable,
                        LinkToNothing };
    using Lists = QMap<QString, int>; // name -> the one verb in it
    struct Case {
        const char* what;
        Unread unread;
        Lists file;
        QString fileChosen;
        std::function<void()> run1; // read the file, kept in a ".new"
        std::function<void()> run2; // could not read it, joined that ".new", kept in one too
        Lists expected;
        QString expectedChosen;
    };
    const auto slot = [](const QString& name) {
        for (std::size_t k = 0; k < CustomListSlots; ++k)
            if (CustomListNames[k] == name) return int(k);
        return -1;
    };
    const auto deleteList = [slot](const QString& name) {
        const int k = slot(name);
        ASSERT_GE(k, 0) << name.toStdString() << " is shown";
        CustomListNames[std::size_t(k)].clear();
        CustomLists[std::size_t(k)].fill(false);
    };
    const auto setList = [slot](const QString& name, int verb) {
        int k = slot(name);
        if (k < 0) k = slot(QString());
        CustomListNames[std::size_t(k)] = name;
        CustomLists[std::size_t(k)].fill(false);
        CustomLists[std::size_t(k)][std::size_t(verb)] = true;
    };
    const auto choose = [slot](const QString& name) {
        CustomListNo = slot(name);
        ASSERT_GE(CustomListNo, 0) << name.toStdString() << " is shown";
        CustomListSelected = true;
    };
    const Lists xyz{{"X", 1}, {"Y", 2}, {"Z", 3}};
    const auto run1Edits = [&] {
        deleteList(QStringLiteral("X"));
        setList(QStringLiteral("Z"), 30);
        setList(QStringLiteral("W"), 40);
        Pronouns[0] = false;
    };
    const Case cases[] = {
        {"a deleted list stays deleted, a changed one is kept once", Unread::Unreadable, xyz, QString(), run1Edits, [] {},
         Lists{{"W", 40}, {"Y", 2}, {"Z", 30}}, QString()},
        {"the same through a link to nothing", Unread::LinkToNothing, xyz, QString(), run1Edits, [] {},
         Lists{{"W", 40}, {"Y", 2}, {"Z", 30}}, QString()},
        {"a list of the base deleted in the run that could not read", Unread::Unreadable, xyz, QString(), run1Edits,
         [&] { deleteList(QStringLiteral("Y")); }, Lists{{"W", 40}, {"Z", 30}}, QString()},
        {"a list made without choosing it is no choice", Unread::Unreadable, Lists{{"X", 1}}, QStringLiteral("X"),
         [&] { setList(QStringLiteral("N"), 5); }, [] {}, Lists{{"N", 5}, {"X", 1}}, QStringLiteral("X")},
        {"a list chosen in the run that could not read", Unread::Unreadable, Lists{{"X", 1}}, QStringLiteral("X"),
         [&] { setList(QStringLiteral("N"), 5); }, [&] { choose(QStringLiteral("N")); }, Lists{{"N", 5}, {"X", 1}},
         QStringLiteral("N")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir caseHome;
        firstRun(caseHome.path());
        for (auto it = c.file.cbegin(); it != c.file.cend(); ++it)
            setList(it.key(), it.value());
        if (!c.fileChosen.isEmpty()) choose(c.fileChosen);
        ASSERT_TRUE(WritePreferences());
        const QString file = PreferencesFilePath();
        const QString newFile = file + QStringLiteral(".new");

        start(false, caseHome.path());
        c.run1();
        ASSERT_EQ(KeepInNewFile(), newFile);

        // Run 2 cannot read the settings file; the ".new" it can.
        const QString away = caseHome.path() + QStringLiteral("/elsewhere");
        const QString mounted = caseHome.path() + QStringLiteral("/unmounted");
        if (c.unread == Unread::LinkToNothing) {
            ASSERT_TRUE(QFile::rename(file, away));
            ASSERT_TRUE(QFile::link(mounted + QStringLiteral("/settings"), file));
        }
        bool unreadable = c.unread == Unread::Unreadable;
        StartOnHome(caseHome.path());
        SetFileFailureHook([&](FileStep step) {
            return unreadable && step == FileStep::OpenForReading && FileStepPath() == file ? Failure::OfError(EACCES)
                                                                                            : Failure();
        });
        ReadPreferences();
        ProgramOK = true;
        Pronouns[2] = false;
        c.run2();
        EXPECT_FALSE(WritePreferences());
        ASSERT_EQ(KeepInNewFile(), newFile) << "the one it joined, replaced";
        unreadable = false;
        SetFileFailureHook({});
        if (c.unread == Unread::LinkToNothing) {
            ASSERT_TRUE(QDir().mkpath(mounted));
            ASSERT_TRUE(QFile::rename(away, mounted + QStringLiteral("/settings")));
        }

        // Run 3 reads the file: each list as the runs left it, once.
        start(false, caseHome.path());
        Lists lists;
        for (std::size_t k = 0; k < CustomListSlots; ++k) {
            if (CustomListNames[k].isEmpty()) continue;
            const auto verb = std::find(CustomLists[k].begin(), CustomLists[k].end(), true);
            lists.insert(CustomListNames[k], int(verb - CustomLists[k].begin()));
        }
        EXPECT_EQ(lists, c.expected) << told.toStdString();
        if (!c.expectedChosen.isEmpty()) {
            EXPECT_EQ(chosenList(), c.expectedChosen);
        }
        EXPECT_FALSE(told.contains(QStringLiteral("Not kept: the custom list"))) << told.toStdString();
        EXPECT_FALSE(Pronouns[2]) << "run 2's";
        EXPECT_EQ(Pronouns[0], c.file != xyz) << "run 1's";
    }
}

// A run that joined a ".new" whose run chose another list shows that one
// chosen: the learner's choice of the file's list (its only one, or the one
// it shows first) is a choice, though the file had it so; and the ".new"'s
// choice, left as it is, stays a choice.
TEST_F(NewFile, AListChosenOverTheOneANewFileChoseIsAChoice)
{
    struct Case {
        const char* what;
        QStringList fileLists; // in slot order, none chosen
        QString chosen;        // in the run that joined the .new
    };
    const Case cases[] = {
        {"the file's only list", {"dedo"}, "dedo"},
        {"the list the file shows first", {"foca", "ana"}, "foca"},
        {"the .new's choice, left as it is", {"foca", "ana"}, "eco"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir caseHome;
        firstRun(caseHome.path());
        for (int k = 0; k < c.fileLists.size(); ++k) {
            CustomListNames[std::size_t(k)] = c.fileLists[k];
            CustomLists[std::size_t(k)][std::size_t(k + 1)] = true;
        }
        CustomListNo = -1;
        ASSERT_TRUE(WritePreferences());
        const QString file = PreferencesFilePath();

        // A run that cannot read the file makes "eco" and chooses it.
        StartOnHome(caseHome.path());
        SetFileFailureHook([&file](FileStep step) {
            return step == FileStep::OpenForReading && FileStepPath() == file ? Failure::OfError(EACCES) : Failure();
        });
        ReadPreferences();
        ProgramOK = true;
        CustomListNames[0] = QStringLiteral("eco");
        CustomLists[0][9] = true;
        CustomListNo = 0;
        ASSERT_FALSE(KeepInNewFile().isEmpty());
        SetFileFailureHook({});

        // The next run shows "eco" chosen; the learner chooses the file's.
        start(false, caseHome.path());
        ASSERT_EQ(chosenList(), QStringLiteral("eco"));
        for (std::size_t k = 0; k < CustomListSlots; ++k)
            if (CustomListNames[k] == c.chosen) CustomListNo = int(k);
        ASSERT_TRUE(WritePreferences());
        start(false, caseHome.path());
        EXPECT_EQ(chosenList(), c.chosen);
    }
}

// A list changed both in the ".new" and in the file since comes back beside
// the file's, the file's keeping its name ("alfa", "alfa (2)"). Where the
// ".new"'s run had chosen that list and the file another since, the ".new"'s
// choice is kept, and the start's message names it as it is now named.
TEST_F(NewFile, TheStartNamesTheChosenListAsItIsNamedNow)
{
    firstRun(home.path());
    CustomListNames[0] = QStringLiteral("alfa");
    CustomLists[0][1] = true;
    CustomListNames[1] = QStringLiteral("beta");
    CustomLists[1][2] = true;
    CustomListNo = 1;
    CustomListSelected = true;
    ASSERT_TRUE(WritePreferences());
    auto base = std::make_unique<SavedSettings>();
    ASSERT_EQ(Decode(readAll(path), *base), DecodeStatus::Ok);
    // The ".new": "alfa" changed and chosen.
    auto kept = std::make_unique<SavedSettings>(*base);
    kept->CustomLists[0][5] = true;
    kept->CustomListNo = 0;
    // The file since: "alfa" changed otherwise, "gama" made and chosen.
    auto file = std::make_unique<SavedSettings>(*base);
    file->CustomLists[0][7] = true;
    file->CustomListNames[2] = QStringLiteral("gama");
    file->CustomLists[2][3] = true;
    file->CustomListNo = 2;
    writeAll(path, Encode(*file));
    writeAll(path + QStringLiteral(".new"), Encode(*kept) + Encode(*base));

    start();
    EXPECT_EQ(chosenList(), QStringLiteral("alfa (2)"));
    EXPECT_EQ(listNames(), (QStringList{"alfa", "alfa (2)", "beta", "gama"}));
    EXPECT_TRUE(told.contains(QStringLiteral("Kept: the custom list \"alfa (2)\" chosen. Not kept: the custom list "
                                             "\"gama\" chosen, which the settings file held.")))
        << told.toStdString();
}
