// Two copies of the program that joined one ".new": one cannot save and
// keeps the run in a ".new" of its own, which carries the joined one's
// changes on; the other saves them with what its learner changed since.
// That change is never set back by the carried changes at a later start, whether
// the copy that kept the ".new" read the settings file or not, and however
// many runs keep that ".new" again before the file is read. The layout
// that says so is read by a reader that knows nothing of it.
#include "FileBytes.h"
#include "StartOnHome.h"
#include "StartValues.h"

#include "settings/CarriedChanges.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <functional>
#include <memory>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Preferences;

namespace {

// A start on `home`; `readsNoFile`: the settings file cannot be read.
void start(const QString& home, bool readsNoFile = false)
{
    StartOnHome(home);
    const QString file = home + QStringLiteral("/library/preferences/com.spanish.quorel.preferences");
    SetFileFailureHook([readsNoFile, file](FileStep step) {
        return readsNoFile && step == FileStep::OpenForReading && FileStepPath() == file ? Failure::OfError(EACCES)
                                                                                         : Failure();
    });
    ReadPreferences();
    QString message, explanation;
    TakeReadNotice(message, explanation);
    ProgramOK = true;
}

// Another copy of the program runs `run` in a process of its own; true
// where it ended as `run` said it should.
bool otherCopy(const std::function<bool()>& run)
{
    const pid_t copy = ::fork();
    if (copy == 0) ::_exit(run() ? 0 : 1);
    int status = 0;
    return ::waitpid(copy, &status, 0) == copy && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

int slotOf(const QString& name)
{
    for (std::size_t k = 0; k < CustomListSlots; ++k)
        if (CustomListNames[k].trimmed() == name) return int(k);
    return -1;
}

QStringList listsNamed(const QString& name)
{
    QStringList found;
    for (std::size_t k = 0; k < CustomListNames.size(); ++k) {
        if (!CustomListNames[k].trimmed().startsWith(name)) continue;
        QStringList verbs;
        for (std::size_t v = 0; v < CustomLists[k].size(); ++v)
            if (CustomLists[k][v]) verbs << QString::number(v);
        found << CustomListNames[k].trimmed() + QLatin1Char('{') + verbs.join(QLatin1Char(',')) + QLatin1Char('}');
    }
    return found;
}

// A first run on `home` writes a file holding one list, "casa" {1}.
// Another copy of the program that does `first` at once, then waits while
// this one goes on, until Finish() lets it do `then`.
class WaitingCopy {
public:
    WaitingCopy(const std::function<void()>& first, const std::function<bool()>& then)
    {
        if (::pipe(ready_) != 0 || ::pipe(goOn_) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ready_[0]);
            ::close(goOn_[1]);
            first();
            char byte = 1;
            if (::write(ready_[1], &byte, 1) != 1 || ::read(goOn_[0], &byte, 1) != 1) ::_exit(2);
            ::_exit(then() ? 0 : 1);
        }
        // Ends seen as ends: a copy that dies says so.
        ::close(ready_[1]);
        ::close(goOn_[0]);
        ready_[1] = goOn_[0] = -1;
    }
    WaitingCopy(const WaitingCopy&) = delete;
    WaitingCopy& operator=(const WaitingCopy&) = delete;
    ~WaitingCopy()
    {
        for (int fd : {ready_[0], ready_[1], goOn_[0], goOn_[1]})
            if (fd >= 0) ::close(fd);
        if (pid_ > 0 && !reaped_) ::waitpid(pid_, nullptr, 0);
    }
    // True once the copy has done `first`.
    bool Ready() const
    {
        char byte = 0;
        return pid_ > 0 && ::read(ready_[0], &byte, 1) == 1;
    }
    // Lets it do `then`; true where it ended as that said.
    bool Finish()
    {
        const char byte = 1;
        int status = 0;
        if (pid_ <= 0 || ::write(goOn_[1], &byte, 1) != 1) return false;
        reaped_ = ::waitpid(pid_, &status, 0) == pid_;
        return reaped_ && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    int ready_[2] = {-1, -1};
    int goOn_[2] = {-1, -1};
    pid_t pid_ = -1;
    bool reaped_ = false;
};

void fileWithCasa(const QString& home)
{
    StartOnHome(home);
    Init();
    ProgramOK = true;
    CustomListNames[0] = QStringLiteral("casa");
    CustomLists[0][1] = true;
    ASSERT_TRUE(WritePreferences());
}

// What the learner does to this run's "casa": `verb` added, renamed "eco",
// or deleted.
enum class Does { Changes,
                  Renames,
                  Deletes };
void doToCasa(Does does, std::size_t verb)
{
    const std::size_t k = std::size_t(slotOf(QStringLiteral("casa")));
    switch (does) {
    case Does::Changes: CustomLists[k][verb] = true; break;
    case Does::Renames: CustomListNames[k] = QStringLiteral("eco"); break;
    case Does::Deletes:
        CustomListNames[k].clear();
        CustomLists[k].fill(false);
        break;
    }
}

// Another holds the folder's lock while `keep` runs.
template <typename F>
bool underAHeldLock(F&& keep)
{
    const int folder = ::open(QFile::encodeName(QFileInfo(PreferencesFilePath()).absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool held = folder >= 0 && ::flock(folder, LOCK_EX) == 0;
    const bool kept = keep();
    if (folder >= 0) ::close(folder);
    return held && kept;
}

QStringList newFiles(const QString& home)
{
    return QDir(home + QStringLiteral("/library/preferences")).entryList({QStringLiteral("*.new*")}, QDir::Files);
}

} // namespace

TEST(CarriedChanges, AChangeASaveTookInNeverComesBackOverALaterOne)
{
    // What the earlier run kept in the ".new", and what the learner does
    // to it after the save took it in.
    enum class Later { SettingSetAgain,
                       ListDeleted,
                       ListChanged };
    struct Case {
        const char* what;
        Later later;
        bool otherReadsNoFile;             // the copy that keeps the ".new" could not read the settings file
        int keptAgainByRunsThatReadNoFile; // runs that join that ".new" and keep it again before the file is read
        bool otherRemovesASecondNewFile;   // both copies joined two ".new" files; the other's close takes both in its own
    };
    const Case cases[] = {
        {"a setting set again", Later::SettingSetAgain, false, 0, false},
        {"a setting set again, the other read no file", Later::SettingSetAgain, true, 0, false},
        {"a list deleted, the other read no file", Later::ListDeleted, true, 0, false},
        {"a list changed, the other read no file", Later::ListChanged, true, 0, false},
        {"a list changed", Later::ListChanged, false, 0, false},
        {"a setting set again, kept again by a run that read no file", Later::SettingSetAgain, true, 1, false},
        {"a list deleted, kept again twice by runs that read no file", Later::ListDeleted, true, 2, false},
        {"a setting set again, the other took a second .new in its own", Later::SettingSetAgain, false, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        // The learner's file: 15 word-search words, 12 free words.
        StartOnHome(home.path());
        Init();
        ProgramOK = true;
        nSearchWords = 15;
        nFreeWords = 12;
        const bool filesPronoun = Pronouns[2];
        ASSERT_TRUE(WritePreferences());

        // An earlier run that could not save keeps 20 words and a list
        // "uno" in the ".new" (and, where asked, another run 11 free words
        // in a second one).
        start(home.path());
        nSearchWords = 20;
        const std::size_t k = std::size_t(slotOf(QString()));
        CustomListNames[k] = QStringLiteral("uno");
        CustomLists[k][4] = true;
        const QString newFile = KeepInNewFile();
        ASSERT_FALSE(newFile.isEmpty());
        if (c.otherRemovesASecondNewFile) {
            // Kept by a run that did not join the first.
            const QString aside = newFile + QStringLiteral(".aside");
            ASSERT_TRUE(QFile::rename(newFile, aside));
            start(home.path());
            ASSERT_EQ(nSearchWords, 15);
            nFreeWords = 11;
            ASSERT_EQ(KeepInNewFile(), newFile);
            ASSERT_TRUE(QFile::rename(newFile, newFile + QStringLiteral("-2")));
            ASSERT_TRUE(QFile::rename(aside, newFile));
        }

        // This copy joins it; so does the other, which ticks a box and
        // cannot save: its ".new" replaces the one both joined.
        start(home.path());
        ASSERT_EQ(nSearchWords, 20);
        ASSERT_TRUE(otherCopy([&] {
            start(home.path(), c.otherReadsNoFile);
            Pronouns[2] = !Pronouns[2];
            return KeepInNewFile() == newFile;
        })) << "the other copy kept its run in the .new";
        ASSERT_EQ(newFiles(home.path()), QStringList{QFileInfo(newFile).fileName()});

        // The learner changes in this copy what it joined, and saves.
        switch (c.later) {
        case Later::SettingSetAgain: nSearchWords = 22; break;
        case Later::ListDeleted: CustomListNames[std::size_t(slotOf(QStringLiteral("uno")))].clear(); break;
        case Later::ListChanged: CustomLists[std::size_t(slotOf(QStringLiteral("uno")))][5] = true; break;
        }
        ASSERT_TRUE(WritePreferences());

        // Runs that cannot read the file join the other's ".new" and keep
        // it again.
        for (int r = 0; r < c.keptAgainByRunsThatReadNoFile; ++r) {
            start(home.path(), true);
            AutoCheck = !AutoCheck;
            ASSERT_FALSE(KeepInNewFile().isEmpty());
        }

        // The next start: the learner's later change stands, and the other
        // copy's own change comes back.
        start(home.path());
        EXPECT_EQ(Pronouns[2], !filesPronoun) << "the other copy's box";
        EXPECT_EQ(nFreeWords, c.otherRemovesASecondNewFile ? 11 : 12);
        switch (c.later) {
        case Later::SettingSetAgain: EXPECT_EQ(nSearchWords, 22); break;
        case Later::ListDeleted: EXPECT_EQ(listsNamed(QStringLiteral("uno")), QStringList{}); break;
        case Later::ListChanged: EXPECT_EQ(listsNamed(QStringLiteral("uno")), QStringList{QStringLiteral("uno{4,5}")}); break;
        }
        ASSERT_TRUE(WritePreferences());
        EXPECT_TRUE(newFiles(home.path()).isEmpty());
        ResetToStartValues();
    }
}

// What a ".new" says it carried on, and which ".new" files a save took in,
// follow the records a reader before them reads: such a reader reads the
// ".new"'s two records, and the settings file's one, as they are. A ".new"
// of two records alone (as such a reader wrote it) reads as it always did.
TEST(CarriedChanges, TheLayoutReadsForAReaderThatKnowsNothingOfIt)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    StartOnHome(home.path());
    Init();
    ProgramOK = true;
    nSearchWords = 15;
    ASSERT_TRUE(WritePreferences());
    const QString file = PreferencesFilePath();
    start(home.path());
    nSearchWords = 20;
    const QString newFile = KeepInNewFile();
    const QByteArray older = readAll(newFile); // no trailer: it joined none
    start(home.path());
    nFreeWords = 11;
    ASSERT_EQ(KeepInNewFile(), newFile);
    const QByteArray carrier = readAll(newFile);
    ASSERT_EQ(Carried::Split(carrier).carried.size(), 1) << "it carried the one it joined on";
    EXPECT_EQ(Carried::Split(carrier).carried[0].ids, QList<QByteArray>{Carried::IdOf(older)});
    EXPECT_TRUE(Carried::Split(older).carried.isEmpty());

    // The ".new" as a reader before the trailer reads it: the first record,
    // then what follows it as the second.
    const qsizetype size = RecordSize(carrier);
    auto kept = std::make_unique<SavedSettings>();
    auto base = std::make_unique<SavedSettings>();
    EXPECT_EQ(Decode(carrier.left(size), *kept), DecodeStatus::Ok);
    EXPECT_EQ(Decode(carrier.mid(size), *base), DecodeStatus::Ok);
    EXPECT_EQ(kept->nSearchWords, 20);
    EXPECT_EQ(kept->nFreeWords, 11);
    EXPECT_EQ(base->nSearchWords, 15) << "measured against the file, as before";
    EXPECT_EQ(Encode(*base), Carried::Split(carrier).base);

    // A save takes it in; the settings file says so, after its record.
    start(home.path());
    ASSERT_TRUE(WritePreferences());
    const QByteArray saved = readAll(file);
    EXPECT_EQ(Carried::TakenIn(saved), QList<QByteArray>{Carried::IdOf(carrier)});
    auto read = std::make_unique<SavedSettings>();
    EXPECT_EQ(Decode(saved, *read), DecodeStatus::Ok);
    EXPECT_EQ(read->nSearchWords, 20);
    EXPECT_EQ(Encode(*read), saved.left(RecordSize(saved)));

    // A ".new" of two records, as a reader before the trailer wrote it,
    // comes back as it always did.
    QFile f(newFile);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    auto run = std::make_unique<SavedSettings>(*read);
    run->nFreeWords = 17;
    ASSERT_TRUE(f.write(Encode(*run) + Encode(*read)) > 0);
    f.close();
    start(home.path());
    EXPECT_EQ(nFreeWords, 17);
    EXPECT_EQ(nSearchWords, 20);
    ResetToStartValues();
}

// A run that could not read the file joined a ".new" holding a list "casa";
// another copy that read the file joined it too and saved it beside the
// file's own "casa", as "casa (2)". What this run then does to its "casa"
// (changed, renamed, deleted) is done to "casa (2)", never to the file's
// "casa", whether this run saves once the file can be read or keeps its run
// in a ".new" for a later start.
TEST(CarriedChanges, AListAnotherCopySavedUnderASecondNameIsThatList)
{
    struct Case {
        const char* what;
        Does does;
        bool keepsANewFile; // the file still unreadable at its close
        QStringList expected;
    };
    const Case cases[] = {
        {"changed, saved", Does::Changes, false, {"casa (2){2,3}", "casa{1}"}},
        {"renamed, saved", Does::Renames, false, {"casa{1}", "eco{2}"}},
        {"deleted, saved", Does::Deletes, false, {"casa{1}"}},
        {"changed, kept in a .new", Does::Changes, true, {"casa (2){2,3}", "casa{1}"}},
        {"deleted, kept in a .new", Does::Deletes, true, {"casa{1}"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        ASSERT_NO_FATAL_FAILURE(fileWithCasa(home.path()));

        start(home.path(), true);
        CustomListNames[5] = QStringLiteral("casa");
        CustomLists[5][2] = true;
        ASSERT_FALSE(KeepInNewFile().isEmpty());

        start(home.path(), true);
        ASSERT_EQ(listsNamed(QStringLiteral("casa")), QStringList{QStringLiteral("casa{2}")});
        ASSERT_TRUE(otherCopy([&] {
            start(home.path());
            return listsNamed(QStringLiteral("casa")) == QStringList({QStringLiteral("casa{1}"), QStringLiteral("casa (2){2}")})
                && WritePreferences() && newFiles(home.path()).isEmpty();
        })) << "the other copy saved it as \"casa (2)\"";
        doToCasa(c.does, 3);
        if (c.keepsANewFile) {
            SetFileFailureHook([file = PreferencesFilePath()](FileStep step) {
                return step == FileStep::OpenForReading && FileStepPath() == file ? Failure::OfError(EACCES) : Failure();
            });
            ASSERT_FALSE(KeepInNewFile().isEmpty());
        } else {
            SetFileFailureHook({});
            ASSERT_TRUE(WritePreferences());
        }

        start(home.path());
        ASSERT_TRUE(WritePreferences());
        QStringList lists = listsNamed(QStringLiteral("casa")) + listsNamed(QStringLiteral("eco"));
        lists.sort();
        EXPECT_EQ(lists, c.expected);
        ResetToStartValues();
    }
}

// Two copies read a list "casa"; one saves a change of it, then the other
// saves its own change and keeps the first one's beside it as "casa (2)".
// What the first then does to its "casa" (changed, renamed, deleted) is
// done to "casa (2)" at its next save, never to the other's "casa"; so too
// where the other renamed its own "casa" since, so that no list of the file
// is named "casa".
TEST(CarriedChanges, AListAnotherCopysSaveKeptUnderASecondNameIsThatList)
{
    struct Case {
        const char* what;
        Does does;
        bool otherRenamesItsOwn; // to "dedo", and saves again
        QStringList expected;
    };
    const Case cases[] = {
        {"changed", Does::Changes, false, {"casa (2){1,2,4}", "casa{1,3}"}},
        {"renamed", Does::Renames, false, {"casa{1,3}", "eco{1,2}"}},
        {"deleted", Does::Deletes, false, {"casa{1,3}"}},
        {"changed, the other's renamed", Does::Changes, true, {"casa (2){1,2,4}", "dedo{1,3}"}},
        {"renamed, the other's renamed", Does::Renames, true, {"dedo{1,3}", "eco{1,2}"}},
        {"deleted, the other's renamed", Does::Deletes, true, {"dedo{1,3}"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        ASSERT_NO_FATAL_FAILURE(fileWithCasa(home.path()));

        // The other copy reads the file, and waits while this one saves.
        WaitingCopy other([&home] { start(home.path()); },
                          [&c] {
                              CustomLists[std::size_t(slotOf(QStringLiteral("casa")))][3] = true;
                              if (!WritePreferences() || listsNamed(QStringLiteral("casa")).size() != 2) return false;
                              if (!c.otherRenamesItsOwn) return true;
                              CustomListNames[std::size_t(slotOf(QStringLiteral("casa")))] = QStringLiteral("dedo");
                              return WritePreferences();
                          });
        ASSERT_TRUE(other.Ready());
        start(home.path());
        CustomLists[std::size_t(slotOf(QStringLiteral("casa")))][2] = true;
        ASSERT_TRUE(WritePreferences());
        ASSERT_TRUE(other.Finish()) << "the other copy kept both versions";

        // This copy, not knowing, does its act on its "casa", and saves.
        doToCasa(c.does, 4);
        ASSERT_TRUE(WritePreferences());

        start(home.path());
        QStringList lists = listsNamed(QStringLiteral("casa")) + listsNamed(QStringLiteral("eco"))
            + listsNamed(QStringLiteral("dedo"));
        lists.sort();
        EXPECT_EQ(lists, c.expected);
        ResetToStartValues();
    }
}

// A copy that cannot read the settings file joins a ".new" with no tense
// group to practise, so the start asks for the overview first; what the
// learner sets there counts as the file's, not as a change of the run's.
// That copy keeps its run in a ".new" (in place of the one it joined, or
// beside it while another holds the folder's lock), and this copy saves
// the joined one: the next start that reads the file brings back that
// copy's own change alone, never the overview's values over the file's.
TEST(CarriedChanges, WhatTheOverviewSetIsNoChangeOnceTheJoinedNewIsSaved)
{
    struct Case {
        const char* what;
        bool lockHeld; // another holds the folder's lock at the copy's close
    };
    const Case cases[] = {
        {"in place of the one it joined", false},
        {"beside it, under a held lock", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        // The learner's file: no tense group ticked, the overview shown.
        StartOnHome(home.path());
        Init();
        ProgramOK = true;
        TenseGroups.fill(false);
        ShowOverview = true;
        ASSERT_TRUE(WritePreferences());
        // An earlier run that could not save keeps 20 search words.
        start(home.path());
        nSearchWords = 20;
        const QString newFile = KeepInNewFile();
        ASSERT_FALSE(newFile.isEmpty());

        start(home.path());
        ASSERT_TRUE(otherCopy([&] {
            start(home.path(), true);
            if (!EnterOptions) return false;
            // The overview: a group ticked to go on, its own box unticked.
            ShowOverview = false;
            TenseGroups[1] = true;
            ForcedOverviewDone();
            nFreeWords = 11;
            if (!c.lockHeld) return KeepInNewFile() == newFile;
            return underAHeldLock([&newFile] {
                const QString kept = KeepInNewFile(nullptr, true);
                return !kept.isEmpty() && kept != newFile;
            });
        })) << "the other copy kept its run in a .new";
        // This copy saves what it joined.
        ASSERT_TRUE(WritePreferences());

        start(home.path());
        EXPECT_EQ(nFreeWords, 11) << "the other copy's own change";
        EXPECT_EQ(nSearchWords, 20);
        EXPECT_TRUE(ShowOverview) << "the file's, not the overview's";
        EXPECT_FALSE(TenseGroups[1]) << "the file's, not the overview's";
        ASSERT_TRUE(WritePreferences());
        EXPECT_TRUE(newFiles(home.path()).isEmpty());
        ResetToStartValues();
    }
}

// A run that cannot read the settings file makes a list "beto" and keeps
// it in a ".new" with no tense group to practise. Two copies that cannot
// read the file either join it, and the overview asks each for a group;
// one keeps its run in that ".new"'s place, then the other beside it (the
// one it joined was replaced), measured against the run as the joined one
// left it, "beto" and all. A later run that joins both still counts
// "beto" as made by those runs, not as the file's: what it does to it, or
// leaves, is what the file holds once it can be read.
TEST(CarriedChanges, AListMadeByRunsThatReadNoFileStaysTheirsBesideAnotherNew)
{
    struct Case {
        const char* what;
        bool deletesBeto; // the run that joins both deletes it
        QStringList expected;
    };
    const Case cases[] = {
        {"left as it is", false, {"beto{2}", "casa{1}"}},
        {"deleted", true, {"casa{1}"}},
    };
    // The overview the start asks for: a tense group ticked to go on.
    const auto overview = [](std::size_t group) {
        if (!EnterOptions) return false;
        TenseGroups[group] = true;
        ForcedOverviewDone();
        return true;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        ASSERT_NO_FATAL_FAILURE(fileWithCasa(home.path()));

        start(home.path(), true);
        ASSERT_TRUE(overview(0));
        const std::size_t k = std::size_t(slotOf(QString()));
        CustomListNames[k] = QStringLiteral("beto");
        CustomLists[k][2] = true;
        TenseGroups[0] = false;
        const QString newFile = KeepInNewFile();
        ASSERT_FALSE(newFile.isEmpty());

        // This copy and another join it; the other keeps its run in its
        // place, this one then beside it.
        start(home.path(), true);
        ASSERT_TRUE(overview(1));
        ASSERT_TRUE(otherCopy([&] {
            start(home.path(), true);
            AutoCheck = !AutoCheck;
            return overview(2) && KeepInNewFile() == newFile;
        })) << "the other copy kept its run in place of the one it joined";
        nFreeWords = 11;
        const QString beside = KeepInNewFile();
        ASSERT_FALSE(beside.isEmpty());
        ASSERT_NE(beside, newFile);

        // A run that cannot read the file joins both.
        start(home.path(), true);
        ASSERT_EQ(listsNamed(QStringLiteral("beto")), QStringList{QStringLiteral("beto{2}")});
        nSearchWords = 17;
        if (c.deletesBeto) CustomListNames[std::size_t(slotOf(QStringLiteral("beto")))].clear();
        ASSERT_FALSE(KeepInNewFile().isEmpty());

        start(home.path());
        ASSERT_TRUE(WritePreferences());
        QStringList lists = listsNamed(QStringLiteral("casa")) + listsNamed(QStringLiteral("beto"));
        lists.sort();
        EXPECT_EQ(lists, c.expected);
        EXPECT_EQ(nFreeWords, 11);
        EXPECT_EQ(nSearchWords, 17);
        EXPECT_TRUE(newFiles(home.path()).isEmpty());
        ResetToStartValues();
    }
}

// Two copies that cannot read the settings file join one ".new" and both
// set the search words. This one closes first, while another holds the
// folder's lock, and keeps its run beside that ".new"; the other closes a
// moment later and keeps its run in that ".new"'s place. The later close's
// value is the one the next start brings back.
TEST(CarriedChanges, OfTwoNewFilesKeptOneBesideTheOtherTheLaterValueStands)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    ASSERT_NO_FATAL_FAILURE(fileWithCasa(home.path()));
    start(home.path(), true);
    nFreeWords = 11;
    const QString newFile = KeepInNewFile();
    ASSERT_FALSE(newFile.isEmpty());

    // The other copy joins it and waits while this one closes.
    WaitingCopy other(
        [&home] {
            start(home.path(), true);
            nSearchWords = 18;
        },
        [&newFile] { return KeepInNewFile() == newFile; });
    ASSERT_TRUE(other.Ready());
    start(home.path(), true);
    nSearchWords = 22;
    QString beside;
    ASSERT_TRUE(underAHeldLock([&beside] { return !(beside = KeepInNewFile(nullptr, true)).isEmpty(); }));
    ASSERT_NE(beside, newFile);
    // Kept a moment before the other's close.
    QFile besideFile(beside);
    ASSERT_TRUE(besideFile.open(QIODevice::ReadWrite));
    ASSERT_TRUE(besideFile.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-2), QFileDevice::FileModificationTime));
    besideFile.close();
    ASSERT_TRUE(other.Finish()) << "the other copy kept its run in place of the one it joined";

    start(home.path());
    EXPECT_EQ(nSearchWords, 18) << "the later close's";
    EXPECT_EQ(nFreeWords, 11);
    ASSERT_TRUE(WritePreferences());
    EXPECT_TRUE(newFiles(home.path()).isEmpty());
    ResetToStartValues();
}

// A run that cannot read the settings file keeps a ".new" with the tense
// groups its overview asked for. Two copies join it and each unticks one of
// those groups; the first to close keeps its run in that ".new"'s place, the
// other beside it. Both unticks stand: the groups left are the file's, not
// the one group a copy left ticked.
TEST(CarriedChanges, TwoCopiesThatUntickedAGroupEachBesideOneAnotherKeepBothUnticks)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    ASSERT_NO_FATAL_FAILURE(fileWithCasa(home.path()));
    TenseGroups = {false, true, false, false};
    ASSERT_TRUE(WritePreferences());
    start(home.path(), true);
    ASSERT_TRUE(EnterOptions);
    TenseGroups = {true, false, true, false};
    ForcedOverviewDone();
    nFreeWords = 11;
    const QString newFile = KeepInNewFile();
    ASSERT_FALSE(newFile.isEmpty());

    start(home.path(), true);
    ASSERT_TRUE(otherCopy([&home, &newFile] {
        start(home.path(), true);
        TenseGroups[0] = false;
        return KeepInNewFile() == newFile;
    })) << "the other copy kept its run in place of the one it joined";
    TenseGroups[2] = false;
    const QString beside = KeepInNewFile();
    ASSERT_FALSE(beside.isEmpty());
    ASSERT_NE(beside, newFile);

    start(home.path());
    EXPECT_EQ(TenseGroups, (std::array<bool, 4>{false, true, false, false}));
    EXPECT_EQ(nFreeWords, 11);
    ASSERT_TRUE(WritePreferences());
    EXPECT_TRUE(newFiles(home.path()).isEmpty());
    ResetToStartValues();
}

// A run keeps a ".new"; a second joins it, and while it runs another copy
// saves, taking that ".new" in. The second keeps its run in a ".new" that
// carries the first one's on. A third run cannot read the file, joins that
// one, and its overview asks for a tense group (none is ticked). What the
// overview set is no change of any of these runs': the next start that
// reads the file brings back the second and third runs' changes alone.
TEST(CarriedChanges, WhatTheOverviewSetIsNoChangeOfARunItCarriedOn)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    ASSERT_NO_FATAL_FAILURE(fileWithCasa(home.path()));
    TenseGroups.fill(false);
    Tenses.fill(false);
    Tenses[16] = true;
    ASSERT_TRUE(WritePreferences());
    start(home.path());
    nFreeWords = 11;
    ASSERT_FALSE(KeepInNewFile().isEmpty());

    start(home.path());
    ASSERT_TRUE(otherCopy([&home] {
        start(home.path());
        return WritePreferences();
    })) << "the other copy saved";
    nSearchWords = 18;
    ASSERT_FALSE(KeepInNewFile().isEmpty());

    start(home.path(), true);
    ASSERT_TRUE(EnterOptions);
    TenseGroups[3] = true;
    for (std::size_t t = 10; t <= 16; ++t) Tenses[t] = true;
    ForcedOverviewDone();
    const int gridSize = GridSizeIdx == 2 ? 3 : 2;
    GridSizeIdx = gridSize;
    ASSERT_FALSE(KeepInNewFile().isEmpty());

    start(home.path());
    EXPECT_EQ(TenseGroups, (std::array<bool, 4>{false, false, false, false}));
    EXPECT_FALSE(Tenses[10]);
    EXPECT_EQ(nFreeWords, 11);
    EXPECT_EQ(nSearchWords, 18);
    EXPECT_EQ(GridSizeIdx, gridSize);
    ASSERT_TRUE(WritePreferences());
    EXPECT_TRUE(newFiles(home.path()).isEmpty());
    ResetToStartValues();
}

// A run that cannot read the file makes a list and keeps its run in a
// ".new". A second run joins it and keeps its own beside it (another held
// the folder's lock); another copy that joined the first saves it and it
// goes. A third run that cannot read the file joins the one kept beside:
// the list is there, and stays once a start reads the file again.
TEST(CarriedChanges, AListOfANewSavedElsewhereStaysInTheOneKeptBesideIt)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    ASSERT_NO_FATAL_FAILURE(fileWithCasa(home.path()));
    start(home.path(), true);
    CustomListNames[5] = QStringLiteral("beto");
    CustomLists[5][30] = true;
    const QString newFile = KeepInNewFile();
    ASSERT_FALSE(newFile.isEmpty());

    WaitingCopy other([&home] { start(home.path()); }, [] { return WritePreferences(); });
    ASSERT_TRUE(other.Ready());
    start(home.path());
    nSearchWords = 18;
    QString beside;
    ASSERT_TRUE(underAHeldLock([&beside] { return !(beside = KeepInNewFile(nullptr, true)).isEmpty(); }));
    ASSERT_NE(beside, newFile);
    ASSERT_TRUE(other.Finish()) << "the other copy saved";
    ASSERT_FALSE(QFileInfo::exists(newFile)) << "the save took the first .new in";

    start(home.path(), true);
    EXPECT_GE(slotOf(QStringLiteral("beto")), 0) << "the list is shown";
    nFreeWords = 11;
    ASSERT_FALSE(KeepInNewFile().isEmpty());

    start(home.path());
    const int k = slotOf(QStringLiteral("beto"));
    ASSERT_GE(k, 0) << "the list stays";
    EXPECT_TRUE(CustomLists[std::size_t(k)][30]);
    EXPECT_EQ(nSearchWords, 18);
    EXPECT_EQ(nFreeWords, 11);
    ASSERT_TRUE(WritePreferences());
    EXPECT_TRUE(newFiles(home.path()).isEmpty());
    ResetToStartValues();
}

// A run that cannot read the file makes a list "ana" and keeps its run in
// a ".new". A second such run joins it, deletes "ana" and keeps its run in
// that one's place, while another copy that joined the first saves it
// ("ana" into the file). A third run joins the second's ".new", adds a verb
// to the file's "casa" and keeps its run beside it (another held the
// folder's lock). The start that finds the two takes them as one: "ana"
// stays deleted, after the first ".new", which a save took in, and "casa"
// is changed once, whether the third run read the file or not (one that
// read it read what that save wrote). So too where the third run keeps its
// ".new" beside one that another copy that joined the second's put in its
// place, and where a fourth run that cannot read the file joins the two
// and keeps one ".new" in their place: it carries on what they carried.
TEST(CarriedChanges, ANewKeptBesideOneThatCarriedASavedNewOnBringsBackNoListDeletedThere)
{
    const struct {
        const char* name;
        bool thirdReadsTheFile;
        bool anotherReplacedIt; // else another held the folder's lock
        bool fourthKeepsOne;
    } rows[] = {
        {"the third run read no file", false, false, false},
        {"the third run read the file", true, false, false},
        {"the third run read no file, a fourth keeps one .new", false, false, true},
        {"the third run read the file, a fourth keeps one .new", true, false, true},
        {"the third run read no file, another copy replaced the second", false, true, false},
        {"the third run read no file, another copy replaced the second, a fourth keeps one .new", false, true, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const bool thirdReadsTheFile = row.thirdReadsTheFile;
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        ASSERT_NO_FATAL_FAILURE(fileWithCasa(home.path()));
        start(home.path(), true);
        CustomListNames[5] = QStringLiteral("ana");
        CustomLists[5][7] = true;
        const QString newFile = KeepInNewFile();
        ASSERT_FALSE(newFile.isEmpty());

        WaitingCopy other([&home] { start(home.path()); }, [] { return WritePreferences(); });
        ASSERT_TRUE(other.Ready());
        start(home.path(), true);
        CustomListNames[std::size_t(slotOf(QStringLiteral("ana")))].clear();
        ASSERT_EQ(KeepInNewFile(), newFile);
        ASSERT_TRUE(other.Finish()) << "the other copy saved, \"ana\" and all";

        start(home.path(), !thirdReadsTheFile);
        nFreeWords = 11;
        if (thirdReadsTheFile) doToCasa(Does::Changes, 9);
        QString beside;
        if (row.anotherReplacedIt) {
            ASSERT_TRUE(otherCopy([&home, &newFile] {
                start(home.path(), true);
                GridSizeIdx = 3;
                return KeepInNewFile() == newFile;
            })) << "the other copy kept its run in place of the second's";
            beside = KeepInNewFile();
        } else {
            ASSERT_TRUE(underAHeldLock([&beside] { return !(beside = KeepInNewFile(nullptr, true)).isEmpty(); }));
        }
        ASSERT_FALSE(beside.isEmpty());
        ASSERT_NE(beside, newFile);
        if (row.fourthKeepsOne) {
            start(home.path(), true);
            nSearchWords = 17;
            ASSERT_FALSE(KeepInNewFile().isEmpty());
            ASSERT_EQ(newFiles(home.path()).size(), 1);
        }

        start(home.path());
        EXPECT_TRUE(listsNamed(QStringLiteral("ana")).isEmpty());
        if (row.fourthKeepsOne) {
            EXPECT_EQ(nSearchWords, 17);
        }
        if (row.anotherReplacedIt) {
            EXPECT_EQ(GridSizeIdx, 3);
        }
        EXPECT_EQ(listsNamed(QStringLiteral("casa")),
                  QStringList{thirdReadsTheFile ? QStringLiteral("casa{1,9}") : QStringLiteral("casa{1}")});
        EXPECT_EQ(nFreeWords, 11);
        ASSERT_TRUE(WritePreferences());
        EXPECT_TRUE(newFiles(home.path()).isEmpty());
        ResetToStartValues();
    }
}

// A run that read the file makes a list "dedo" and keeps its run in a
// ".new". A run that cannot read the file joins it, and so does another
// copy; the overview each start asked for ticks a group of its own. This
// one deletes "casa", renames "dedo" "foca" and keeps its run beside that
// ".new" (another held the folder's lock); the other copy then keeps its
// run in that ".new"'s place. The start that finds
// the two takes them as one, whatever their overviews set: "foca" stands
// once, "casa" stays deleted, and the other's change is there, whether that
// start reads the file or reads none and saves once it can.
TEST(CarriedChanges, ANewKeptBesideOneAnotherCopyPutInItsPlaceComesBackAsOneWithIt)
{
    for (const bool nextReadsTheFile : {true, false}) {
        SCOPED_TRACE(nextReadsTheFile ? "the next start reads the file" : "the next run reads no file, then saves");
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        ASSERT_NO_FATAL_FAILURE(fileWithCasa(home.path()));
        TenseGroups.fill(false);
        Tenses.fill(false);
        Tenses[16] = true;
        ASSERT_TRUE(WritePreferences());
        start(home.path());
        CustomListNames[5] = QStringLiteral("dedo");
        CustomLists[5][7] = true;
        const QString newFile = KeepInNewFile();
        ASSERT_FALSE(newFile.isEmpty());

        start(home.path(), true);
        ASSERT_TRUE(EnterOptions);
        TenseGroups[3] = true;
        for (std::size_t t = 10; t <= 16; ++t) Tenses[t] = true;
        ForcedOverviewDone();
        WaitingCopy other(
            [&home] {
                start(home.path(), true);
                TenseGroups[2] = true;
                Tenses[8] = Tenses[9] = true;
                ForcedOverviewDone();
            },
            [&newFile] {
                nFreeWords = 11;
                return KeepInNewFile() == newFile;
            });
        ASSERT_TRUE(other.Ready());
        doToCasa(Does::Deletes, 0);
        CustomListNames[std::size_t(slotOf(QStringLiteral("dedo")))] = QStringLiteral("foca");
        QString beside;
        ASSERT_TRUE(underAHeldLock([&beside] { return !(beside = KeepInNewFile(nullptr, true)).isEmpty(); }));
        ASSERT_NE(beside, newFile);
        ASSERT_TRUE(other.Finish()) << "the other copy kept its run in place of the one it joined";

        start(home.path(), !nextReadsTheFile);
        if (!nextReadsTheFile) {
            SetFileFailureHook({});
            ASSERT_TRUE(WritePreferences());
            start(home.path());
        }
        EXPECT_TRUE(listsNamed(QStringLiteral("dedo")).isEmpty());
        EXPECT_EQ(listsNamed(QStringLiteral("foca")), QStringList{QStringLiteral("foca{7}")});
        EXPECT_TRUE(listsNamed(QStringLiteral("casa")).isEmpty());
        EXPECT_EQ(nFreeWords, 11);
        ASSERT_TRUE(WritePreferences());
        EXPECT_TRUE(newFiles(home.path()).isEmpty());
        ResetToStartValues();
    }
}

// A run that cannot read the file makes a list "casa" of its own and keeps
// its run in a ".new". A second such run joins it, and so does another copy
// that reads the file: it shows that list as "casa (2)" beside the file's.
// The second run's file becomes readable and it saves first (its "casa"
// changed, or not): its merge gives its "casa" the name and the file's the
// second name. What the other copy's learner then does to either list is
// done to that list: "casa (2)" deleted, or the file's "casa" changed.
TEST(CarriedChanges, ListsAMergeNamedTheOtherWayRoundAreTheListsTheLearnerSaw)
{
    const struct {
        const char* name;
        bool secondChanges;   // the second run adds a verb to its "casa"
        bool otherDeletes;    // else it adds a verb to the file's "casa"
        QStringList before;   // the file after the second run's save
        QStringList expected; // and after the other copy's
    } rows[] = {
        {"the other deletes its \"casa (2)\"", false, true, {"casa (2){1}", "casa{7}"}, {"casa (2){1}"}},
        {"both change the list they saw", true, false, {"casa (2){1}", "casa{7,8}"}, {"casa (2){1,9}", "casa{7,8}"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        ASSERT_NO_FATAL_FAILURE(fileWithCasa(home.path()));
        start(home.path(), true);
        CustomListNames[5] = QStringLiteral("casa");
        CustomLists[5][7] = true;
        CustomListNo = 5;
        ASSERT_FALSE(KeepInNewFile().isEmpty());

        start(home.path(), true);
        const bool otherDeletes = row.otherDeletes;
        WaitingCopy other([&home] { start(home.path()); },
                          [otherDeletes] {
                              const int second = slotOf(QStringLiteral("casa (2)"));
                              const int first = slotOf(QStringLiteral("casa"));
                              if (second < 0 || !CustomLists[std::size_t(second)][7] || first < 0) return false;
                              if (otherDeletes) {
                                  CustomListNames[std::size_t(second)].clear();
                                  CustomLists[std::size_t(second)].fill(false);
                              } else {
                                  CustomLists[std::size_t(first)][9] = true;
                              }
                              return WritePreferences();
                          });
        ASSERT_TRUE(other.Ready());
        if (row.secondChanges) CustomLists[std::size_t(slotOf(QStringLiteral("casa")))][8] = true;
        SetFileFailureHook({});
        ASSERT_TRUE(WritePreferences());
        QStringList saved = listsNamed(QStringLiteral("casa"));
        saved.sort();
        ASSERT_EQ(saved, row.before);
        ASSERT_TRUE(other.Finish()) << "the other copy saved";

        start(home.path());
        saved = listsNamed(QStringLiteral("casa"));
        saved.sort();
        EXPECT_EQ(saved, row.expected);
        ResetToStartValues();
    }
}

// A ".new" kept beside the one its run joined (another held the folder's
// lock) takes that one's place at a start that finds both. Another copy
// saves the two, and the learner sets the search words again there; this
// copy's save, which changed nothing of them, never sets the value of
// either ".new" back over that later one.
TEST(CarriedChanges, APairANewTookThePlaceOfIsForgottenOnceAnotherCopySavedIt)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    ASSERT_NO_FATAL_FAILURE(fileWithCasa(home.path()));
    start(home.path(), true);
    nSearchWords = 20;
    const QString newFile = KeepInNewFile();
    ASSERT_FALSE(newFile.isEmpty());
    start(home.path(), true);
    nSearchWords = 23;
    ASSERT_TRUE(underAHeldLock([&newFile] {
        const QString beside = KeepInNewFile(nullptr, true);
        return !beside.isEmpty() && beside != newFile;
    }));

    start(home.path(), true);
    ASSERT_EQ(nSearchWords, 23);
    ASSERT_TRUE(otherCopy([&] {
        start(home.path());
        if (nSearchWords != 23) return false;
        nSearchWords = 25;
        return WritePreferences() && newFiles(home.path()).isEmpty();
    })) << "the other copy saved both";
    // The file can be read again; this copy saves a change of its own.
    SetFileFailureHook({});
    AutoCheck = !AutoCheck;
    ASSERT_TRUE(WritePreferences());

    start(home.path());
    EXPECT_EQ(nSearchWords, 25) << "the other copy's later value";
    ResetToStartValues();
}

// Two copies join one ".new" that made a list "foca". The other saves it
// with a change of that list, then keeps a later run of its own in a
// ".new" that takes the freed name. This copy's save counts the joined
// ".new" as saved elsewhere, name or not: "foca" stands once, as the other
// changed it.
TEST(CarriedChanges, ANewUnderTheNameOfOneSavedElsewhereIsAnothers)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    ASSERT_NO_FATAL_FAILURE(fileWithCasa(home.path()));
    start(home.path());
    const std::size_t k = std::size_t(slotOf(QString()));
    CustomListNames[k] = QStringLiteral("foca");
    CustomLists[k][2] = true;
    const QString newFile = KeepInNewFile();
    ASSERT_FALSE(newFile.isEmpty());

    start(home.path());
    ASSERT_TRUE(otherCopy([&] {
        start(home.path());
        CustomLists[std::size_t(slotOf(QStringLiteral("foca")))][3] = true;
        if (!WritePreferences() || !newFiles(home.path()).isEmpty()) return false;
        AutoCheck = !AutoCheck;
        return KeepInNewFile() == newFile;
    })) << "the other copy saved it, then kept a run under its name";
    nFreeWords = 11;
    ASSERT_TRUE(WritePreferences());

    start(home.path());
    EXPECT_EQ(listsNamed(QStringLiteral("foca")), QStringList{QStringLiteral("foca{2,3}")});
    EXPECT_EQ(nFreeWords, 11);
    ResetToStartValues();
}

// A run that cannot read the settings file changes a setting to what the
// file holds already (the overview ticked the major tenses; the learner
// unticks one the file has unticked, or sets vosotros as the file has it),
// and keeps it in a ".new". A run that reads the file joins it and, while
// another holds the folder's lock, keeps its own change beside it. A run
// that cannot read the file joins both, and the overview asks again: the
// first run's change is one a ".new" brought back, whatever the file held,
// so a group ticked there does not tick that tense again, and vosotros set
// there is the learner's change.
TEST(CarriedChanges, TheOverviewOverAChangeTheFileHeldAlreadyIsTheLearners)
{
    enum class Overview { TicksTheMajorTenses,
                          SetsVosotros };
    struct Case {
        const char* what;
        Overview overview;
    };
    const Case cases[] = {
        {"the major tenses ticked again", Overview::TicksTheMajorTenses},
        {"vosotros set again", Overview::SetsVosotros},
    };
    // A group's tick ticks its tenses.
    const auto tick = [](std::size_t group, int first, int last) {
        TenseGroups[group] = true;
        for (int t = first; t <= last; ++t) Tenses[std::size_t(t)] = true;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        // The learner's file: no tense group, no tense, vosotros not as a
        // first run has it.
        StartOnHome(home.path());
        Init();
        ProgramOK = true;
        const bool firstRunsVosotros = NoShowVOS;
        TenseGroups.fill(false);
        Tenses.fill(false);
        NoShowVOS = !firstRunsVosotros;
        ASSERT_TRUE(WritePreferences());

        // The first run cannot read it: the major tenses in the overview,
        // then the preterite unticked and vosotros set, as the file has
        // them, and more word-search words; kept in a ".new".
        start(home.path(), true);
        ASSERT_TRUE(EnterOptions);
        tick(0, 0, 2);
        ForcedOverviewDone();
        Tenses[1] = false;
        NoShowVOS = !firstRunsVosotros;
        nSearchWords = 20;
        ASSERT_FALSE(KeepInNewFile().isEmpty());

        // The second reads the file and joins it; another holds the lock
        // at its close: its run goes beside it.
        start(home.path());
        nFreeWords = 11;
        QString beside;
        ASSERT_TRUE(underAHeldLock([&beside] { return !(beside = KeepInNewFile(nullptr, true)).isEmpty(); }));
        ASSERT_EQ(newFiles(home.path()).size(), 2);

        // The third cannot read it, joins both, and the overview asks.
        start(home.path(), true);
        ASSERT_TRUE(EnterOptions) << "the \".new\" files hold no tense group";
        if (c.overview == Overview::TicksTheMajorTenses) {
            tick(0, 0, 2);
        } else {
            tick(1, 3, 7);
            NoShowVOS = firstRunsVosotros;
        }
        ForcedOverviewDone();
        ProgramOK = true;
        const bool preteriteShown = Tenses[1];
        EXPECT_FALSE(preteriteShown) << "the group ticks its tenses, but not over the first run's untick";
        // The file can be read again at its save.
        SetFileFailureHook({});
        ASSERT_TRUE(WritePreferences());

        start(home.path());
        EXPECT_EQ(Tenses[1], preteriteShown) << "as the run showed it";
        EXPECT_FALSE(Tenses[1]) << "the first run's untick";
        EXPECT_EQ(NoShowVOS, c.overview == Overview::SetsVosotros ? firstRunsVosotros : !firstRunsVosotros)
            << "set in the overview over the first run's change, or that change";
        EXPECT_EQ(nSearchWords, 20);
        EXPECT_EQ(nFreeWords, 11);
        EXPECT_TRUE(newFiles(home.path()).isEmpty());
        ResetToStartValues();
    }
}

// The file holds one tense. A run that cannot read it ticks a tense group
// in the overview and unticks that tense, and keeps its run in a ".new".
// A run that reads the file joins it: nothing of the file's is left to
// practise, so it shows the first run's selection whole.
// - Where that run ticks another tense and saves, the learner changed what
//   it showed: the whole and the tick are saved.
// - Where another holds the folder's lock at its close, its run goes beside
//   that ".new". A run that cannot read the file joins both, and the
//   overview asks for another group. Once the file can be read, the
//   selection is judged again against it: the untick leaves nothing of the
//   file's, so the last run's selection stands whole, as its learner left
//   it. No tense the second run's judging ticked counts as a change of the
//   third's.
TEST(CarriedChanges, ASelectionKeptWholeAtAJoinIsWhatTheLearnerChanged)
{
    const bool secondRunSaves[] = {true, false};
    for (const bool saves : secondRunSaves) {
        SCOPED_TRACE(saves ? "the second run saves" : "the second run is kept beside, a third joins it");
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        ASSERT_NO_FATAL_FAILURE(fileWithCasa(home.path()));
        TenseGroups.fill(false);
        Tenses.fill(false);
        Tenses[16] = true;
        ASSERT_TRUE(WritePreferences());

        start(home.path(), true);
        ASSERT_TRUE(EnterOptions);
        TenseGroups[3] = true;
        for (std::size_t t = 10; t <= 16; ++t) Tenses[t] = true;
        ForcedOverviewDone();
        Tenses[16] = false;
        ASSERT_FALSE(KeepInNewFile().isEmpty());

        start(home.path());
        for (std::size_t t = 0; t < Tenses.size(); ++t)
            EXPECT_EQ(Tenses[t], t >= 10 && t <= 15) << "tense " << t << ", as the first run left them";
        // The ticks the learner's: of the second run, or the third's group.
        std::array<bool, 17> expected{};
        if (saves) {
            Tenses[0] = true;
            ASSERT_TRUE(WritePreferences());
            for (std::size_t t = 0; t < expected.size(); ++t) expected[t] = t == 0 || (t >= 10 && t <= 15);
        } else {
            QString beside;
            ASSERT_TRUE(underAHeldLock([&beside] { return !(beside = KeepInNewFile(nullptr, true)).isEmpty(); }));
            ASSERT_EQ(newFiles(home.path()).size(), 2);

            start(home.path(), true);
            ASSERT_TRUE(EnterOptions) << "the \".new\" files hold no tense group";
            TenseGroups[1] = true;
            for (std::size_t t = 3; t <= 7; ++t) Tenses[t] = true;
            ForcedOverviewDone();
            ASSERT_FALSE(KeepInNewFile().isEmpty());
            for (std::size_t t = 0; t < expected.size(); ++t) expected[t] = (t >= 3 && t <= 7) || (t >= 10 && t <= 15);
        }

        start(home.path());
        for (std::size_t t = 0; t < Tenses.size(); ++t)
            EXPECT_EQ(Tenses[t], expected[t]) << "tense " << t << ", as the last run left them";
        ASSERT_TRUE(WritePreferences());
        EXPECT_TRUE(newFiles(home.path()).isEmpty());
        ResetToStartValues();
    }
}
