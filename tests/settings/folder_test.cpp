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
#include <chrono>
#include <cstring>
#include <iostream>
#include <fcntl.h>
#include <memory>
#include <utility>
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

// While another holds the folder's lock, a save names nothing there: the
// file stays as it was, nothing is left beside it, the change still counts
// as unsaved, and the failure says the folder is busy (the caller tries
// again). Once the lock is free, the same save goes through. At close a
// ".new" under a free name is offered, as the session's end keeps one.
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

        // At close: a new file offered (a free name needs no lock), and
        // going back to close again in a moment.
        QStringList asked;
        SetMessageHook([&asked](const QString&, const QString& explanation, bool) {
            asked << explanation;
            return false; // back to the program
        });
        EXPECT_FALSE(WriteAtClose());
        SetMessageHook({});
        ASSERT_EQ(asked.size(), 1);
        EXPECT_TRUE(asked[0].contains(QStringLiteral("keep it in a new file"))) << asked[0].toStdString();
        EXPECT_TRUE(asked[0].endsWith(QStringLiteral("Press 'Cancel' to go back to the program, for example to close "
                                                     "it again in a moment.")))
            << asked[0].toStdString();
    }
    ASSERT_TRUE(WritePreferences());
    auto onDisk = std::make_unique<SavedSettings>();
    ASSERT_EQ(Decode(readAll(run.path), *onDisk), DecodeStatus::Ok);
    EXPECT_EQ(onDisk->nSearchWords, 22);
    ResetToStartValues();
}

// A close while another holds the folder's lock (and may never let go)
// offers what the session's end would do: the run kept in a ".new" under a
// free name, beside any ".new" this start joined (which stays). What the
// question says is lost is what is kept nowhere: a list that the joined
// ".new" holds comes back from it at the next start whatever the answer.
// Where the file could not be read, the joined ".new" is offered first; its
// replacing needs the lock, so the learner is asked again, for a free name.
TEST(SettingsFolder, ACloseUnderAHeldLockKeepsTheRunAsTheSessionsEndWould)
{
    struct Case {
        const char* what;
        bool joined;                  // this start joined a ".new" holding the list "kf"
        bool makesList;               // this run makes the list "hecha"
        const char* lost;             // the question's line of what is lost
        const char* named;            // the new file offered, "" none
        bool unreadable = false;      // the settings file cannot be read
        const char* keptIn = nullptr; // where O.K. keeps the run, if not `named`
    };
    const Case cases[] = {
        {"a run that makes a list", false, true, "your settings and the custom list \"hecha\".", ".new"},
        {"a joined .new's list, settings changed", true, false, "your settings.", ".new-2"},
        {"a joined .new's list and a list made", true, true, "your settings and the custom list \"hecha\".", ".new-2"},
        {"the file unreadable, a joined .new's list", true, false, "your settings.", ".new", true, ".new-2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SavedFirstRun run;
        ASSERT_NO_FATAL_FAILURE(SaveFirstRun(run));
        if (c.joined) {
            CustomListNames[4] = QStringLiteral("kf");
            CustomLists[4][7] = true;
            ASSERT_FALSE(KeepInNewFile().isEmpty());
            startOn(run, !c.unreadable); // the file told unreadable at start
            ASSERT_EQ(CustomListNames[4], QStringLiteral("kf"));
        }
        nSearchWords = 23;
        if (c.makesList) {
            CustomListNames[2] = QStringLiteral("hecha");
            CustomLists[2][9] = true;
        }
        {
            const HeldLock other(run.folder);
            ASSERT_TRUE(other.Held());
            QStringList asked;
            bool answer = false;
            SetMessageHook([&](const QString&, const QString& explanation, bool) {
                asked << explanation;
                return answer;
            });
            EXPECT_FALSE(WriteAtClose()) << "Cancel: back to the program";
            ASSERT_EQ(asked.size(), 1);
            EXPECT_TRUE(asked[0].contains(QStringLiteral("what was made in this run is lost: ") + QString::fromUtf8(c.lost)))
                << asked[0].toStdString();
            const bool offered = *c.named != '\0';
            EXPECT_EQ(asked[0].contains(QStringLiteral("close the program:\r") + run.path + QString::fromUtf8(c.named)
                                        + QStringLiteral("\r")),
                      offered)
                << asked[0].toStdString();
            EXPECT_EQ(asked[0].contains(QStringLiteral("new file")), offered) << asked[0].toStdString();
            // O.K.: kept there, with the lock still held (or closed unsaved).
            asked.clear();
            answer = true;
            EXPECT_TRUE(WriteAtClose());
            const QString keptIn = QString::fromUtf8(c.keptIn ? c.keptIn : c.named);
            if (c.keptIn) {
                ASSERT_EQ(asked.size(), 2) << asked.join(QStringLiteral("\n----\n")).toStdString();
                EXPECT_TRUE(asked[1].contains(FileOps::FolderBusy().reason)) << asked[1].toStdString();
                EXPECT_TRUE(asked[1].contains(QStringLiteral("close the program:\r") + run.path + keptIn + QStringLiteral("\r")))
                    << asked[1].toStdString();
            } else {
                EXPECT_EQ(asked.size(), 1) << asked.join(QStringLiteral("\n----\n")).toStdString();
            }
            SetMessageHook({});
            SetFileFailureHook({});
            EXPECT_TRUE(!offered || QFileInfo::exists(run.path + keptIn));
            EXPECT_EQ(QFileInfo::exists(run.path + QStringLiteral(".new")), offered || c.joined) << "the joined one stays";
        }
        // The next start brings back what was kept.
        StartOnHome(run.home.path());
        ReadPreferences();
        EXPECT_EQ(nSearchWords, *c.named != '\0' ? 23 : 15);
        QStringList names;
        for (const QString& name : CustomListNames)
            if (!name.isEmpty()) names << name;
        names.sort();
        QStringList expected;
        if (c.makesList && *c.named != '\0') expected << QStringLiteral("hecha");
        if (c.joined) expected << QStringLiteral("kf");
        EXPECT_EQ(names, expected);
        ResetToStartValues();
    }
}

// A run that read the file joined a ".new" of a run that could not read
// it, which made a list of a name the file holds: both are kept, the
// ".new"'s as "beto (2)". It ends while another holds the folder's lock
// and keeps its run beside the ".new" it joined. A later run that cannot
// read the file joins both, and saves once it can: the file's list and the
// ".new"'s are both kept, whatever names the merge gave them in between.
TEST(SettingsFolder, ARunKeptBesideTheNewFileItJoinedLosesNoList)
{
    enum class End { Close,
                     SessionEnd };
    const std::pair<const char*, End> cases[] = {
        {"a close", End::Close},
        {"the session's end", End::SessionEnd},
    };
    for (const auto& [what, end] : cases) {
        SCOPED_TRACE(what);
        SavedFirstRun run;
        ASSERT_NO_FATAL_FAILURE(SaveFirstRun(run));
        const auto start = [&run](bool readsTheFile) { startOn(run, readsTheFile); };
        const auto lists = [] {
            QStringList found;
            for (std::size_t k = 0; k < CustomListSlots; ++k) {
                if (CustomListNames[k].isEmpty()) continue;
                QStringList verbs;
                for (std::size_t v = 0; v < CustomLists[k].size(); ++v)
                    if (CustomLists[k][v]) verbs << QString::number(v);
                found << CustomListNames[k] + QLatin1Char('{') + verbs.join(QLatin1Char(',')) + QLatin1Char('}');
            }
            found.sort();
            return found;
        };
        CustomListNames[0] = QStringLiteral("beto");
        CustomLists[0][1] = true;
        ASSERT_TRUE(WritePreferences());

        start(false);
        CustomListNames[3] = QStringLiteral("beto");
        CustomLists[3][2] = true;
        ASSERT_EQ(KeepInNewFile(), run.path + QStringLiteral(".new"));

        start(true);
        ASSERT_EQ(lists(), (QStringList{QStringLiteral("beto (2){2}"), QStringLiteral("beto{1}")}));
        nFreeWords = 13;
        {
            const HeldLock other(run.folder);
            ASSERT_TRUE(other.Held());
            SetMessageHook([](const QString&, const QString&, bool) { return true; });
            if (end == End::Close) {
                EXPECT_TRUE(WriteAtClose());
            } else {
                SetFileFailureHook([](FileStep step) { return step == FileStep::LockWait ? FileOps::FolderBusy() : Failure(); });
                WriteWithoutQuestion();
            }
            SetMessageHook({});
            SetFileFailureHook({});
        }
        ASSERT_TRUE(QFileInfo::exists(run.path + QStringLiteral(".new-2"))) << "kept beside the one it joined";

        start(false);
        SetFileFailureHook({});
        ASSERT_TRUE(WritePreferences()) << "the file readable again";
        start(true);
        EXPECT_EQ(lists(), (QStringList{QStringLiteral("beto (2){2}"), QStringLiteral("beto{1}")}));
        EXPECT_EQ(nFreeWords, 13);
        EXPECT_TRUE(QDir(run.folder).entryList({QStringLiteral("*.new*")}, QDir::Files).isEmpty());
        ResetToStartValues();
    }
}

// Two copies joined one ".new"; one ends while another holds the folder's
// lock and keeps its run beside it, the other saves (the ".new" goes into
// the file) and the learner undoes what the ".new" brought. The next start
// brings back the first copy's own change, never the ".new"'s again: the
// one kept beside says its base is the run as the joined one left it.
TEST(SettingsFolder, ARunKeptBesideAJoinedNewFileNeverSetsItsChangesAgain)
{
    struct Case {
        const char* what;
        bool list; // the ".new" made the list "vieja", else ticked tense 5
    };
    const Case cases[] = {
        {"a tense ticked", false},
        {"a list made", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SavedFirstRun run;
        ASSERT_NO_FATAL_FAILURE(SaveFirstRun(run));
        const QString home = run.home.path();
        QString message, explanation;
        const auto start = [&] {
            StartOnHome(home);
            ReadPreferences();
            TakeReadNotice(message, explanation);
            ProgramOK = true;
        };
        // An earlier run kept its change in a ".new".
        if (c.list) {
            CustomListNames[4] = QStringLiteral("vieja");
            CustomLists[4][7] = true;
        } else {
            Tenses[5] = true;
        }
        ASSERT_FALSE(KeepInNewFile().isEmpty());
        const QString newFile = run.path + QStringLiteral(".new");
        const QString beside = run.path + QStringLiteral(".new-2");

        // This copy joins it, changes the word-search words and ends while
        // another holds the lock: kept beside the joined one.
        start();
        nSearchWords = 24;
        {
            const HeldLock other(run.folder);
            ASSERT_TRUE(other.Held());
            // The session's end: the settings file's wait for the lock
            // ends at once.
            bool waitEnded = false;
            SetFileFailureHook([&waitEnded](FileStep step) {
                return step == FileStep::LockHeld && !std::exchange(waitEnded, true) ? FileOps::FolderBusy() : Failure();
            });
            WriteWithoutQuestion();
            SetFileFailureHook({});
        }
        ASSERT_TRUE(QFileInfo::exists(beside));
        ASSERT_TRUE(QFileInfo::exists(newFile));

        // The other copy (started before this one ended: the one beside is
        // not there for it) saves the ".new" into the file; the learner
        // undoes its change there, saved.
        const QString aside = home + QStringLiteral("/aside");
        ASSERT_TRUE(QFile::rename(beside, aside));
        start();
        ASSERT_TRUE(WritePreferences());
        ASSERT_FALSE(QFileInfo::exists(newFile));
        if (c.list) {
            ASSERT_EQ(CustomListNames[4], QStringLiteral("vieja"));
            CustomListNames[4].clear();
            CustomLists[4].fill(false);
        } else {
            ASSERT_TRUE(Tenses[5]);
            Tenses[5] = false;
        }
        ASSERT_TRUE(WritePreferences());
        ASSERT_TRUE(QFile::rename(aside, beside));

        // The next start: this copy's change, and the undo stands.
        start();
        EXPECT_EQ(nSearchWords, 24);
        EXPECT_FALSE(Tenses[5]) << "ticked again";
        EXPECT_FALSE(CustomListNames[4] == QStringLiteral("vieja")) << "made again";
        for (const QString& name : CustomListNames) EXPECT_TRUE(name.isEmpty()) << name.toStdString();
        ASSERT_TRUE(WritePreferences());
        ResetToStartValues();
    }
}

// Three runs, each kept beside the ".new" files it joined while another
// held the folder's lock: the first reads the file and renames "beto" to
// "casa", the second reads it too and renames "casa" to "foca", the third
// cannot read it (in one case its overview ticks a tense group) and renames
// "dedo" to "eco". A fourth run, which cannot read the file either, joins
// the three and keeps its run in a ".new". Once the file can be read,
// "foca" and "eco" are its lists, and nothing else: each rename is a change
// of the run that made it, however many ".new" files stood between.
TEST(SettingsFolder, RunsKeptBesideTheOnesTheyJoinedComeBackAsOneChain)
{
    const struct {
        const char* what;
        bool overviewInTheThird;
    } cases[] = {{"the third run changes only a list", false}, {"the third run's overview ticks a tense group", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SavedFirstRun run;
        ASSERT_NO_FATAL_FAILURE(SaveFirstRun(run));
        const auto rename = [](const QString& from, const QString& to) {
            ASSERT_GE(slotOf(from), 0) << from.toStdString() << " is shown";
            CustomListNames[std::size_t(slotOf(from))] = to;
        };
        const auto closeUnderHeldLock = [&run] {
            const HeldLock other(run.folder);
            ASSERT_TRUE(other.Held());
            SetMessageHook([](const QString&, const QString&, bool) { return true; });
            EXPECT_TRUE(WriteAtClose());
            SetMessageHook({});
        };
        CustomListNames[0] = QStringLiteral("beto");
        CustomLists[0][1] = true;
        CustomListNames[1] = QStringLiteral("dedo");
        CustomLists[1][2] = true;
        ASSERT_TRUE(WritePreferences());

        startOn(run, true);
        rename(QStringLiteral("beto"), QStringLiteral("casa"));
        ASSERT_EQ(KeepInNewFile(), run.path + QStringLiteral(".new"));
        startOn(run, true);
        rename(QStringLiteral("casa"), QStringLiteral("foca"));
        closeUnderHeldLock();
        ASSERT_TRUE(QFileInfo::exists(run.path + QStringLiteral(".new-2"))) << "kept beside the one it joined";

        startOn(run, false);
        if (c.overviewInTheThird && EnterOptions) {
            TenseGroups[1] = true;
            ForcedOverviewDone();
        } else if (c.overviewInTheThird) {
            TenseGroups[1] = !TenseGroups[1];
        }
        rename(QStringLiteral("dedo"), QStringLiteral("eco"));
        closeUnderHeldLock();
        ASSERT_TRUE(QFileInfo::exists(run.path + QStringLiteral(".new-3"))) << "kept beside the two it joined";

        startOn(run, false);
        ASSERT_FALSE(KeepInNewFile().isEmpty());
        SetFileFailureHook({});

        startOn(run, true);
        QStringList lists;
        for (const QString& name : CustomListNames)
            if (!name.isEmpty()) lists << name;
        lists.sort();
        EXPECT_EQ(lists, (QStringList{QStringLiteral("eco"), QStringLiteral("foca")}));
        ResetToStartValues();
    }
}

// The file holds the list "foca" (in a later slot, as deletes leave it)
// with no list chosen: the pages show it chosen, as the first list. A run that could not read the file made
// "casa" and kept it in a ".new"; the next run joins it and shows "casa"
// chosen (the first list now). Its learner chooses "foca" (and, in one
// case, deletes "casa"), and the run is kept in a ".new" of its own. At the
// next start "foca" is chosen: the learner chose it over the "casa" the run
// showed, whatever the file alone would have shown.
TEST(SettingsFolder, AListChosenInARunThatJoinedANewFileStaysChosen)
{
    enum class End { Kept,
                     CloseLockHeld,
                     SessionEndLockHeld };
    struct Case {
        const char* what;
        End end;
        bool deletesCasa;
    };
    const Case cases[] = {
        {"kept in the .new it joined", End::Kept, false},
        {"a close under a held lock, beside it", End::CloseLockHeld, false},
        {"the session's end under a held lock, beside it", End::SessionEndLockHeld, false},
        {"the session's end under a held lock, the joined list deleted", End::SessionEndLockHeld, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SavedFirstRun run;
        ASSERT_NO_FATAL_FAILURE(SaveFirstRun(run));
        const auto start = [&run](bool readsTheFile) {
            startOn(run, readsTheFile);
            SetFileFailureHook({});
        };
        CustomListNames[3] = QStringLiteral("foca");
        CustomLists[3][1] = true;
        CustomListNo = -1;
        ASSERT_TRUE(WritePreferences());

        start(false);
        CustomListNames[0] = QStringLiteral("casa");
        CustomLists[0][2] = true;
        ASSERT_EQ(KeepInNewFile(), run.path + QStringLiteral(".new"));

        start(true);
        auto shown = std::make_unique<SavedSettings>();
        Capture(*shown);
        ASSERT_EQ(ShownListName(*shown), QStringLiteral("casa"));
        ASSERT_GE(slotOf(QStringLiteral("foca")), 0);
        CustomListNo = slotOf(QStringLiteral("foca"));
        CustomListSelected = true;
        if (c.deletesCasa) {
            const std::size_t casa = std::size_t(slotOf(QStringLiteral("casa")));
            CustomListNames[casa].clear();
            CustomLists[casa].fill(false);
            nCustomLists = CountNamedLists(CustomListNames);
        }
        if (c.end == End::Kept) {
            ASSERT_EQ(KeepInNewFile(), run.path + QStringLiteral(".new")) << "in the place of the one it joined";
        } else {
            const HeldLock other(run.folder);
            ASSERT_TRUE(other.Held());
            SetMessageHook([](const QString&, const QString&, bool) { return true; });
            if (c.end == End::CloseLockHeld) {
                EXPECT_TRUE(WriteAtClose());
            } else {
                SetFileFailureHook([](FileStep step) { return step == FileStep::LockWait ? FileOps::FolderBusy() : Failure(); });
                WriteWithoutQuestion();
            }
            SetMessageHook({});
            SetFileFailureHook({});
            ASSERT_TRUE(QFileInfo::exists(run.path + QStringLiteral(".new-2"))) << "kept beside the one it joined";
        }

        start(true);
        EXPECT_EQ(ChosenListName(CustomListNames, CustomListNo), QStringLiteral("foca"));
        ASSERT_TRUE(WritePreferences());
        start(true);
        EXPECT_EQ(ChosenListName(CustomListNames, CustomListNo), QStringLiteral("foca")) << "as saved";
        EXPECT_EQ(slotOf(QStringLiteral("casa")) >= 0, !c.deletesCasa);
        EXPECT_TRUE(QDir(run.folder).entryList({QStringLiteral("*.new*")}, QDir::Files).isEmpty());
        ResetToStartValues();
    }
}

// Two runs that could not read the file, one after another: the first
// keeps its change in a ".new" (against the first-run values it showed),
// the second joins it, changes the same setting back to that value and
// ends at the session's end while another holds the folder's lock, kept
// beside it. Once the file is readable, the second run's change stands:
// the learner's last act, not the file's value.
TEST(SettingsFolder, TwoRunsThatReadNoFileKeepTheLastChange)
{
    enum class Setting { NeverVosotros,
                         LastTense };
    struct Case {
        const char* what;
        Setting setting;
    };
    const Case cases[] = {
        {"a setting", Setting::NeverVosotros},
        {"a box", Setting::LastTense},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SavedFirstRun run;
        ASSERT_NO_FATAL_FAILURE(SaveFirstRun(run));
        const auto value = [&c]() -> bool& { return c.setting == Setting::NeverVosotros ? NoShowVOS : Tenses[16]; };
        const bool firstRunValue = value();
        // The file holds the other value (and a tense to practise).
        value() = !firstRunValue;
        Tenses[3] = true;
        ASSERT_TRUE(WritePreferences());
        const QString file = run.path;
        bool lockWaitEnds = false;
        QString message, explanation;
        // The file unreadable; each message answered O.K.
        const auto start = [&] {
            StartOnHome(run.home.path());
            SetFileFailureHook([file, &lockWaitEnds](FileStep step) {
                if (step == FileStep::OpenForReading && FileStepPath() == file) return Failure::OfError(EACCES);
                return lockWaitEnds && step == FileStep::LockWait ? FileOps::FolderBusy() : Failure();
            });
            SetMessageHook([](const QString&, const QString&, bool) { return true; });
            ReadPreferences();
            TakeReadNotice(message, explanation);
            ProgramOK = true;
        };
        // The first: the first-run value shown, set to the file's.
        start();
        ASSERT_EQ(value(), firstRunValue);
        value() = !firstRunValue;
        EXPECT_TRUE(WriteAtClose());
        ASSERT_TRUE(QFileInfo::exists(file + QStringLiteral(".new")));
        // The second: joins it, and sets the first-run value again.
        start();
        ASSERT_EQ(value(), !firstRunValue);
        value() = firstRunValue;
        {
            const HeldLock other(run.folder);
            ASSERT_TRUE(other.Held());
            lockWaitEnds = true;
            WriteWithoutQuestion();
        }
        EXPECT_TRUE(QFileInfo::exists(file + QStringLiteral(".new-2")));
        // Readable again: both come back, the last change standing.
        StartOnHome(run.home.path());
        ReadPreferences();
        ProgramOK = true;
        EXPECT_EQ(value(), firstRunValue);
        EXPECT_TRUE(Tenses[3]);
        ASSERT_TRUE(WritePreferences());
        ResetToStartValues();
    }
}

// The ".new" files a save holds go in the step that replaces the settings
// file, under the lock it holds on their folder, wherever the file is a
// link whose target names that folder by another path (the home folder
// reached through a link, or a link to it): the folder is told by what it
// is, and no second lock is asked on it.
TEST(SettingsFolder, NewFilesGoInTheSaveWhateverPathNamesTheirFolder)
{
    struct Case {
        const char* what;
        bool homeThroughLink; // the home folder given is a link to the real one
        bool targetByLink;    // the file's link names the folder through the link
    };
    const Case cases[] = {
        {"home through a link, the target by the real path", true, false},
        {"real home, the target through a link to it", false, true},
        {"real home, the target by the real path", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir top;
        ASSERT_TRUE(top.isValid());
        const QString real = top.path() + QStringLiteral("/real");
        const QString viaLink = top.path() + QStringLiteral("/via");
        ASSERT_TRUE(QDir().mkpath(real));
        ASSERT_TRUE(QFile::link(real, viaLink));
        const QString home = c.homeThroughLink ? viaLink : real;
        StartOnHome(home);
        ReadPreferences();
        ProgramOK = true;
        ASSERT_TRUE(WritePreferences());
        const QString path = PreferencesFilePath();
        // The file becomes a link to a file beside it, named by the other path.
        const QString otherHome = c.homeThroughLink || !c.targetByLink ? real : viaLink;
        const QString target = otherHome + QStringLiteral("/library/preferences/settings.kept");
        ASSERT_TRUE(QFile::rename(path, target));
        ASSERT_TRUE(QFile::link(target, path));
        nSearchWords = 21;
        const QString newFile = KeepInNewFile();
        ASSERT_FALSE(newFile.isEmpty());

        StartOnHome(home);
        ReadPreferences();
        ProgramOK = true;
        ASSERT_EQ(nSearchWords, 21);
        int lockFoundHeld = 0;
        SetFileFailureHook([&lockFoundHeld](FileStep step) {
            if (step == FileStep::LockHeld) ++lockFoundHeld;
            return Failure();
        });
        nFreeWords = 11;
        EXPECT_TRUE(WritePreferences());
        SetFileFailureHook({});
        EXPECT_EQ(lockFoundHeld, 0) << "a second lock asked on the folder the save holds";
        EXPECT_FALSE(QFileInfo::exists(newFile));
        EXPECT_TRUE(QFileInfo(path).isSymLink()) << "written through the link";
        ResetToStartValues();
    }
}

// At the session's end (a termination signal, the desktop's logout) there
// is no window to keep answering and no later save. A lock that another
// copy holds for the moment of its own save is waited for, the file
// written once however long the wait, and the run's change reaches the
// settings file. A lock held past the wait (a copy that hangs) leaves the
// file as it was, and the run goes to a ".new" named without the lock (a
// free name replaces no file), which the next start brings back; a ".new"
// this start joined is replaced only under the lock, so the run takes the
// name beside it, and the next start brings back both. Where no new file
// can be written either, the error output says what is lost, and why.
TEST(SettingsFolder, TheSessionsEndKeepsTheRunWhateverTheLock)
{
    enum class Lock { ReleasedSoon,    // after this run found it held twice
                      HeldAllAlong,    // past the whole wait, SessionEndLockWaitMs
                      HeldShortWait }; // as long, the wait ended by the test
    enum class Kept { InFile,
                      InNewFile,
                      Lost };
    struct Case {
        const char* what;
        Lock lock;
        bool joined;      // this start joined a ".new" (its list "unida")
        FileStep failing; // a step that fails (the disk, the folder), else LockHeld
        Failure why;      // its failure
        int fills;        // the settings file filled
        Kept kept;
        const char* newFile; // the ".new" named, or tried where the run is lost ("" none)
    };
    const Failure none;
    const Case cases[] = {
        {"released soon", Lock::ReleasedSoon, false, FileStep::LockHeld, none, 1, Kept::InFile, ""},
        {"held all along", Lock::HeldAllAlong, false, FileStep::LockHeld, none, 1, Kept::InNewFile, ".new"},
        {"held, a .new joined", Lock::HeldShortWait, true, FileStep::LockHeld, none, 1, Kept::InNewFile, ".new-2"},
        {"held, no room for a .new", Lock::HeldShortWait, false, FileStep::Room, Failure::OfError(ENOSPC), 1,
         Kept::Lost, ""},
        {"held, a folder that takes no file", Lock::HeldShortWait, false, FileStep::MakeFile,
         Failure::OfError(EACCES), 0, Kept::Lost, ""},
        {"held, the .new's write fails", Lock::HeldShortWait, false, FileStep::Name, Failure::OfError(EIO), 1,
         Kept::Lost, ".new"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SavedFirstRun run;
        ASSERT_NO_FATAL_FAILURE(SaveFirstRun(run));
        const QString home = run.home.path();
        if (c.joined) {
            // An earlier run closed unable to save, its list kept in a
            // ".new" that this start joins.
            CustomListNames[4] = QStringLiteral("unida");
            CustomLists[4][7] = true;
            ASSERT_FALSE(KeepInNewFile().isEmpty());
            StartOnHome(home);
            ReadPreferences();
            ProgramOK = true;
            ASSERT_EQ(CustomListNames[4], QStringLiteral("unida"));
        }
        nSearchWords = 23;
        CustomListNames[2] = QStringLiteral("hecha");
        CustomLists[2][9] = true;
        const QStringList before = QDir(run.folder).entryList(QDir::Files | QDir::Hidden);

        auto other = std::make_unique<HeldLock>(run.folder);
        ASSERT_TRUE(other->Held());
        int fills = 0;
        int found = 0; // times the lock was found held
        bool waitEnded = false;
        SetFileFailureHook([&](FileStep step) -> Failure {
            if (step == FileStep::Commit) ++fills;
            if (step == FileStep::LockHeld) {
                ++found;
                if (c.lock == Lock::ReleasedSoon && found == 2) other.reset();
                // The settings file's wait ends here as its deadline would.
                if (c.lock == Lock::HeldShortWait && !std::exchange(waitEnded, true)) return FileOps::FolderBusy();
            }
            return step == c.failing ? c.why : Failure();
        });
        const auto started = std::chrono::steady_clock::now();
        testing::internal::CaptureStderr();
        WriteWithoutQuestion();
        const std::string told = testing::internal::GetCapturedStderr();
        const auto waited = std::chrono::steady_clock::now() - started;
        SetFileFailureHook({});
        other.reset();

        EXPECT_EQ(fills, c.fills) << "the settings file is written once, however long the wait";
        if (c.lock == Lock::HeldAllAlong) {
            EXPECT_GE(waited, std::chrono::milliseconds(SessionEndLockWaitMs)) << "the whole wait";
        }
        QStringList names = before;
        if (c.kept == Kept::InNewFile) names << QStringLiteral("com.spanish.quorel.preferences") + QString::fromUtf8(c.newFile);
        names.sort();
        EXPECT_EQ(QDir(run.folder).entryList(QDir::Files | QDir::Hidden, QDir::Name), names)
            << "the file and what the run keeps, nothing else";
        if (c.kept == Kept::InFile) {
            EXPECT_NE(readAll(run.path), run.before);
            EXPECT_TRUE(told.empty()) << told;
        } else {
            EXPECT_EQ(readAll(run.path), run.before) << "not renamed without the lock";
        }
        if (c.kept == Kept::InNewFile) {
            EXPECT_TRUE(told.empty()) << told;
        }
        if (c.kept == Kept::Lost) {
            const QString newFile = *c.newFile ? run.path + QString::fromUtf8(c.newFile) : QString();
            const QString expected = QStringLiteral("Your settings could not be saved as the program ended.\n"
                                                    "The settings file could not be written:\n")
                + run.path + QStringLiteral("\nReason: ") + FileOps::FolderBusy().reason + QStringLiteral(".\n")
                + (newFile.isEmpty() ? QStringLiteral("No new file could be made beside it either.\n")
                                     : QStringLiteral("The new file could not be written either:\n") + newFile
                           + QStringLiteral("\n"))
                + QStringLiteral("Reason: ") + c.why.reason
                + QStringLiteral(".\nWhat was made in this run is lost: your settings and the custom list \"hecha\".\n");
            EXPECT_EQ(QString::fromLocal8Bit(told), expected);
            ResetToStartValues();
            continue;
        }

        // The next start has the run's change, from the file or brought
        // back from the ".new", and a save puts it all in the file.
        StartOnHome(home);
        ReadPreferences();
        EXPECT_EQ(nSearchWords, 23);
        EXPECT_EQ(CustomListNames[2], QStringLiteral("hecha"));
        EXPECT_TRUE(CustomLists[2][9]);
        if (c.joined) {
            EXPECT_EQ(CustomListNames[4], QStringLiteral("unida"));
        }
        ProgramOK = true;
        nFreeWords = 12; // a change of this run, so that it saves
        ASSERT_TRUE(WritePreferences());
        auto onDisk = std::make_unique<SavedSettings>();
        ASSERT_EQ(Decode(readAll(run.path), *onDisk), DecodeStatus::Ok);
        EXPECT_EQ(onDisk->nSearchWords, 23);
        EXPECT_EQ(onDisk->CustomListNames[2], QStringLiteral("hecha"));
        EXPECT_EQ(QDir(run.folder).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("com.spanish.quorel.preferences")})
            << "each .new gone once the file holds it";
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
            EXPECT_FALSE(asked[0].contains(QStringLiteral("new file"))) << asked[0].toStdString();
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
