// A model of runs: sequences of starts of the program, one copy at a time,
// on one settings file, through the real settings code without a window.
// Each run reads the file or cannot (unreadable, a link that leads nowhere;
// put right or not while it runs; a copy of the file put back by cp or mv,
// or the file touched, while it runs). A start that asks for the first-run
// overview goes through it as the learner does (its group boxes, vosotros,
// text size). The run changes random boxes, settings and lists, edits lists
// in the list editor (a new list, a list or a copy of one; saved, left, or
// being edited at the end), saves now and then, and ends: a close that
// saves, keeps a ".new" or is refused one, a close where nothing can be
// written (a full disk, a limit on file sizes, a read-only folder), the
// session's end (which keeps the list being edited), or a kill at a random
// step of a save. The oracle applies each run's own changes, in order, once
// (runs that reach the file in one step, through the ".new", as one chain).
// After every save and every run the file holds what the oracle holds,
// chosen list and all; at the end, with the ".new" brought back, too; at
// most one ".new" stands; and a close that kept nothing said what it lost.
//
// The seed is printed; QUOREL_TEST_SEED replays it. QUOREL_MODEL_SEQUENCES
// sets how many sequences run (scripts/settings-soak runs many).
#include "FileBytes.h"
#include "LearnerScreens.h"
#include "RunsModel.h"
#include "StartOnHome.h"
#include "StartValues.h"

#include "ui/messages/Messages.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Preferences;
using RunsModel::FileModel;

namespace {

class Draw {
public:
    explicit Draw(quint64 seed) : rng_(seed) { }
    int In(int lo, int hi) { return lo + int(rng_() % quint64(hi - lo + 1)); }
    bool Chance(int percent) { return In(1, 100) <= percent; }
    quint64 Seed() { return rng_(); }

private:
    std::mt19937_64 rng_;
};

using LearnerScreens::ListNames;

int slotOf(const QString& name)
{
    for (std::size_t k = 0; k < CustomListSlots; ++k)
        if (CustomListNames[k].trimmed() == name) return int(k);
    return -1;
}

QStringList namedLists()
{
    QStringList names;
    for (const QString& name : CustomListNames)
        if (!name.trimmed().isEmpty()) names << name.trimmed();
    return names;
}

// One act of the learner on the settings or the lists.
QString act(Draw& d)
{
    const QStringList lists = namedLists();
    switch (d.In(0, 9)) {
    case 0: ChooseMainFont(d.In(14, 22)); return QStringLiteral("text size");
    case 1: nFreeWords = d.In(10, 20); return QStringLiteral("free words");
    case 2: nSearchWords = d.In(10, 25); return QStringLiteral("search words");
    case 3:
        switch (d.In(0, 6)) {
        case 0: GridSizeIdx = d.In(1, 5); break;
        case 1: VerbTestIdx = d.In(0, 1); break;
        case 2: XWordIdx = d.In(0, 3); break;
        case 3: WordGameIdx = d.In(0, 3); break;
        case 4: PrintIdx = d.In(0, 8); break;
        case 5: AutoCheck = !AutoCheck; break;
        default: NoShowVOS = !NoShowVOS; break;
        }
        return QStringLiteral("a choice");
    case 4:
    case 5: {
        switch (d.In(0, 4)) {
        case 0: {
            const std::size_t i = std::size_t(d.In(0, 3));
            TenseGroups[i] = !TenseGroups[i];
            break;
        }
        case 1: {
            const std::size_t i = std::size_t(d.In(0, 5));
            Pronouns[i] = !Pronouns[i];
            break;
        }
        case 2: {
            const std::size_t i = std::size_t(d.In(0, 11));
            VerbTypes[i] = !VerbTypes[i];
            break;
        }
        case 3: {
            const std::size_t i = std::size_t(d.In(0, 16));
            Tenses[i] = !Tenses[i];
            break;
        }
        default: {
            const std::size_t i = std::size_t(d.In(0, 9));
            LinkVerbs[i] = !LinkVerbs[i];
            break;
        }
        }
        return QStringLiteral("a box");
    }
    default: break;
    }
    // The lists: make, rename, change, delete, choose.
    const int what = lists.isEmpty() ? 0 : d.In(0, 4);
    if (what == 0 || what == 1) {
        const QString name = ListNames[d.In(0, int(ListNames.size()) - 1)];
        if (slotOf(name) >= 0) return QString();
        if (what == 0) {
            const int k = slotOf(QString());
            if (k < 0) return QString();
            CustomListNames[std::size_t(k)] = name;
            CustomLists[std::size_t(k)].fill(false);
            for (int n = d.In(1, 3); n > 0; --n)
                CustomLists[std::size_t(k)][std::size_t(d.In(0, CustomListWidth - 1))] = true;
            nCustomLists = CountNamedLists(CustomListNames);
            return QStringLiteral("list made: ") + name;
        }
        const QString old = lists[d.In(0, int(lists.size()) - 1)];
        CustomListNames[std::size_t(slotOf(old))] = name;
        return QStringLiteral("list renamed: %1 -> %2").arg(old, name);
    }
    const std::size_t k = std::size_t(slotOf(lists[d.In(0, int(lists.size()) - 1)]));
    if (what == 2) {
        const std::size_t verb = std::size_t(d.In(0, 40));
        CustomLists[k][verb] = !CustomLists[k][verb];
        if (std::find(CustomLists[k].begin(), CustomLists[k].end(), true) == CustomLists[k].end()) CustomLists[k][verb] = true;
        return QStringLiteral("list changed: ") + CustomListNames[k];
    }
    if (what == 3) {
        const QString old = CustomListNames[k];
        CustomListNames[k].clear();
        CustomLists[k].fill(false);
        nCustomLists = CountNamedLists(CustomListNames);
        return QStringLiteral("list deleted: ") + old;
    }
    CustomListNo = int(k);
    CustomListSelected = true;
    return QStringLiteral("list chosen: ") + CustomListNames[k];
}

std::unique_ptr<SavedSettings> capturedNow()
{
    auto s = std::make_unique<SavedSettings>();
    Capture(*s);
    return s;
}

// The tense groups, tenses, linked verbs and text size, for QUOREL_MODEL_DEBUG's notes.
QString groups(const SavedSettings& s)
{
    const auto bits = [](const auto& boxes) {
        QString text;
        for (bool on : boxes) text += on ? QLatin1Char('1') : QLatin1Char('0');
        return text;
    };
    return QStringLiteral(" groups %1 tenses %2 links %3 text %4")
        .arg(bits(s.TenseGroups), bits(s.Tenses), bits(s.LinkVerbs))
        .arg(s.MainFont);
}

// What a run's changes are: what it showed, what it left.
struct Change {
    int id = 0;
    std::shared_ptr<SavedSettings> shown;
    std::shared_ptr<SavedSettings> left;
    bool readNoFile = false;             // the run could not read the settings file at its start
    std::shared_ptr<SavedSettings> read; // the file as the run read it (at its start or last save)
};

// The files in the settings folder that a run's end may change.
struct Disk {
    QByteArray file;
    QHash<QString, QByteArray> newFiles;
    bool operator==(const Disk&) const = default;
};

enum class Start { Readable,
                   Unreadable,
                   BrokenLink };
enum class End { Close,
                 CloseRefusingNew,
                 SessionEnd,
                 Kill,
                 NothingWritable };

const char* startName(Start s)
{
    switch (s) {
    case Start::Readable: return "readable";
    case Start::Unreadable: return "unreadable";
    case Start::BrokenLink: return "a link to nothing";
    }
    return "";
}

const char* endName(End e)
{
    switch (e) {
    case End::Close: return "close";
    case End::CloseRefusingNew: return "close, .new refused";
    case End::SessionEnd: return "session end";
    case End::Kill: return "killed in a save";
    case End::NothingWritable: return "close, nothing can be written";
    }
    return "";
}

// One sequence of runs on a fresh home folder, with its oracle.
class Sequence {
public:
    Sequence(const QString& home, quint64 seed) : home_(home), d_(seed)
    {
        file_ = home_ + QStringLiteral("/library/preferences/com.spanish.quorel.preferences");
    }

    // The runs; "" where every check held, else what went wrong.
    QString Run()
    {
        firstFile();
        const int runs = d_.In(2, 7);
        for (int r = 0; r < runs && failure_.isEmpty(); ++r)
            run(r);
        if (failure_.isEmpty()) finalCheck();
        return failure_.isEmpty() ? QString() : log_.join(QLatin1Char('\n')) + QStringLiteral("\n") + failure_;
    }

private:
    void note(const QString& line) { log_ << line; }
    void fail(const QString& why)
    {
        if (failure_.isEmpty()) failure_ = why;
    }

    // The learner's first run writes a file of random settings and lists.
    void firstFile()
    {
        StartOnHome(home_);
        Init();
        ProgramOK = true;
        for (int n = d_.In(0, 6); n > 0; --n) act(d_);
        if (!WritePreferences()) fail(QStringLiteral("the first file was not written"));
        model_ = RunsModel::ModelOf(*capturedNow());
        ResetToStartValues();
        note(QStringLiteral("first file written"));
    }

    Disk disk() const
    {
        Disk disk;
        disk.file = readAll(file_);
        for (const QString& name : QDir(QFileInfo(file_).absolutePath()).entryList({QStringLiteral("*.new*")}, QDir::Files))
            disk.newFiles.insert(name, readAll(QFileInfo(file_).absolutePath() + QLatin1Char('/') + name));
        return disk;
    }

    // The file where a link leads nowhere: moved aside, a link to where it
    // will be put back in its place.
    void breakLink()
    {
        const QString real = QFileInfo(file_).canonicalFilePath();
        ++links_;
        away_ = home_ + QStringLiteral("/away%1").arg(links_);
        mounted_ = home_ + QStringLiteral("/mount%1").arg(links_);
        QFile::rename(real, away_);
        QFile::remove(file_);
        QFile::link(mounted_ + QStringLiteral("/settings"), file_);
    }
    void mendLink()
    {
        if (away_.isEmpty()) return;
        QDir().mkpath(mounted_);
        QFile::rename(away_, mounted_ + QStringLiteral("/settings"));
        away_.clear();
    }

    // Whether the run showed (at start or at its last save) or shows a list
    // named "<name> (2)".
    bool showsASecondName() const
    {
        const auto second = [](const QString& name) { return RunsModel::BaseName(name) != name.trimmed(); };
        return std::any_of(CustomListNames.begin(), CustomListNames.end(), second)
            || (shownNow_ && std::any_of(shownNow_->CustomListNames.begin(), shownNow_->CustomListNames.end(), second));
    }

    // Something the learner does to the file while a run runs.
    // (No copy is put back in a run that joined a ".new": whether what that
    // ".new" brought stays over the copy is no order of the learner's acts.
    // Nor where the run shows a list a merge named "<name> (2)": lists are
    // matched by name, and a copy that holds it under its first name holds
    // another list of that name.)
    void meddle(Start start, bool& unreadable, bool joinedANewFile)
    {
        if (start == Start::Unreadable && d_.Chance(40)) {
            unreadable = false;
            note(QStringLiteral("  the file readable again"));
        } else if (start == Start::BrokenLink && d_.Chance(40)) {
            mendLink();
            note(QStringLiteral("  the link put right"));
        } else if (start == Start::Readable && !joinedANewFile && !showsASecondName() && !backups_.isEmpty()
                   && d_.Chance(30)) {
            const int b = d_.In(0, int(backups_.size()) - 1);
            // Copied over the file (cp), or put in its place (mv).
            const bool moved = d_.Chance(50);
            const QString real = QFileInfo(file_).canonicalFilePath();
            QFile f(moved ? real + QStringLiteral(".backup") : real);
            if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(backups_[b].first);
            f.close();
            if (moved) ::rename(QFile::encodeName(f.fileName()).constData(), QFile::encodeName(real).constData());
            model_ = backups_[b].second;
            note(QStringLiteral("  backup %1 %2 back; oracle: %3").arg(b).arg(moved ? "moved" : "copied").arg(RunsModel::ListsText(model_)));
        } else if (start == Start::Readable && d_.Chance(30)) {
            QFile f(QFileInfo(file_).canonicalFilePath());
            if (f.open(QIODevice::ReadWrite))
                f.setFileTime(QDateTime::currentDateTimeUtc().addSecs(d_.In(-100, 100)), QFileDevice::FileModificationTime);
            note(QStringLiteral("  the file touched"));
        }
    }

    // The oracle once a run's changes (and the ".new" files it joined)
    // reached the file.
    void landed(const QList<int>& joined, const Change& own)
    {
        // A run that read the file joined the ".new" files at its start: it
        // showed what they brought on the file (a selection they left with
        // nothing to practise judged then), and changed that.
        if (own.readNoFile) {
            RunsModel::ApplyChain(model_, chain(joined, own));
        } else {
            RunsModel::ApplyChain(model_, chain(joined));
            RunsModel::ApplyChain(model_, chain({}, own));
        }
        for (int id : joined)
            applied_.insert(id);
        applied_.insert(own.id);
        pending_.removeIf([this](int id) { return applied_.contains(id); });
    }

    // The changes of `joined` not applied yet, then `own` (where given):
    // they reach the file in one step.
    QList<RunsModel::Step> chain(const QList<int>& joined, const Change& own = {}) const
    {
        QList<RunsModel::Step> steps;
        for (int id : joined)
            if (!applied_.contains(id)) steps.append({changes_[id].shown.get(), changes_[id].left.get(), changes_[id].readNoFile, changes_[id].read.get()});
        if (own.shown) steps.append({own.shown.get(), own.left.get(), own.readNoFile, own.read.get()});
        return steps;
    }

    Change recordChange(const std::shared_ptr<SavedSettings>& shown)
    {
        Change c{++lastId_, shown, std::shared_ptr<SavedSettings>(capturedNow()), readNoFile_, readNoFile_ ? nullptr : fileRead_};
        changes_.insert(c.id, c);
        return c;
    }

    // Whether applying these changes would leave the file as it is.
    bool changesNothing(const QList<int>& joined, const Change& own) const
    {
        FileModel m = model_;
        RunsModel::ApplyChain(m, chain(joined, own));
        return *m.settings == *model_.settings && sameLists(m, model_);
    }
    static bool sameLists(const FileModel& a, const FileModel& b)
    {
        auto x = a.lists, y = b.lists;
        const auto order = [](const RunsModel::List& p, const RunsModel::List& q) {
            return p.base != q.base ? p.base < q.base : p.flags < q.flags;
        };
        std::sort(x.begin(), x.end(), order);
        std::sort(y.begin(), y.end(), order);
        return x == y && a.chosen == b.chosen;
    }

    // Whether a ".new" was written: one not there before, or replaced.
    static bool keptANewFile(const Disk& before, const Disk& after)
    {
        for (auto it = after.newFiles.cbegin(); it != after.newFiles.cend(); ++it)
            if (!before.newFiles.contains(it.key()) || before.newFiles.value(it.key()) != it.value()) return true;
        return false;
    }

    // Settings as encoded, or none where the bytes hold none.
    static std::shared_ptr<SavedSettings> decoded(const QByteArray& bytes)
    {
        auto s = std::make_shared<SavedSettings>();
        return bytes.isEmpty() || Decode(bytes, *s) == DecodeStatus::Damaged ? nullptr : s;
    }

    void run(int r)
    {
        Start start = Start::Readable;
        if (const int s = d_.In(1, 100); s <= 20)
            start = Start::Unreadable;
        else if (s <= 35)
            start = Start::BrokenLink;
        if (QFileInfo(file_).isSymLink() && !QFileInfo(file_).exists()) start = Start::BrokenLink;
        // A copy of the file as it stands, to put back later.
        if (const QByteArray bytes = readAll(file_); !bytes.isEmpty()) backups_.append({bytes, model_});

        if (start == Start::BrokenLink && away_.isEmpty()) breakLink();
        StartOnHome(home_);
        fileRead_ = decoded(readAll(file_));
        bool unreadable = start == Start::Unreadable;
        const QString settingsFile = file_;
        SetFileFailureHook([&unreadable, settingsFile](FileStep step) {
            return unreadable && step == FileStep::OpenForReading && FileStepPath() == settingsFile ? Failure::OfError(EACCES)
                                                                                                    : Failure();
        });
        QStringList messages;
        ReadPreferences();
        QString message, explanation;
        TakeReadNotice(message, explanation);
        ProgramOK = true;
        // The overview the start asked for comes first: what it sets is
        // what the run starts from.
        note(QStringLiteral("run %1: %2, %3 .new joined").arg(r).arg(QLatin1String(startName(start))).arg(pending_.size()));
        // A start that read the file and found that the ".new" files
        // brought nothing it does not hold removed them: their changes are
        // the file's.
        if (start == Start::Readable && !pending_.isEmpty() && disk().newFiles.isEmpty()) {
            note(QStringLiteral("  the .new files brought nothing the file holds; removed"));
            landed(pending_, Change{});
        }
        QList<int> joined = pending_;
        auto shown = std::shared_ptr<SavedSettings>(capturedNow());
        if (EnterOptions) {
            note(QStringLiteral("  ") + LearnerScreens::ForcedOverview(in_));
            shown = RunsModel::OverviewShown(*shown, *capturedNow(), chain(joined));
        }
        readNoFile_ = start != Start::Readable;
        shownNow_ = shown;

        const int acts = d_.In(1, 8);
        LearnerScreens::ListEditor editor;
        const int meddleAt = d_.Chance(50) ? d_.In(0, acts) : -1;
        for (int a = 0; a < acts && failure_.isEmpty(); ++a) {
            if (a == meddleAt) meddle(start, unreadable, !joined.isEmpty());
            // An act on the settings or the lists, or in the list editor.
            bool listSaved = false;
            QString what;
            if (editor.IsOpen())
                what = editor.Act(in_, listSaved);
            else if (d_.Chance(8))
                what = editor.Open(in_);
            else
                what = act(d_);
            if (!what.isEmpty()) note(QStringLiteral("  ") + what);
            // The save a moment after the learner's acts (a page left), or
            // of a list the editor saved; none while the editor is open.
            if (listSaved || (!editor.IsOpen() && d_.Chance(15))) {
                // What the run changed is what it held before the save took
                // in what the file holds.
                const Change c = recordChange(shown);
                // Where the file still cannot be read, a save that
                // succeeds is one of a run that changed nothing: it wrote
                // nothing, and the run still read no file.
                const bool cannotRead = unreadable || (QFileInfo(file_).isSymLink() && !QFileInfo(file_).exists());
                const bool saved = WritePreferences();
                if (saved && cannotRead) {
                    note(QStringLiteral("  nothing changed, nothing saved"));
                } else if (saved) {
                    landed(joined, c);
                    joined.clear();
                    readNoFile_ = false;
                    // What the file holds now is what the run shows.
                    shown = std::shared_ptr<SavedSettings>(capturedNow());
                    shownNow_ = shown;
                    fileRead_ = decoded(readAll(file_));
                    note(QStringLiteral("  saved"));
                    checkFile();
                }
                TakeReadNotice(message, explanation);
            }
        }
        if (!failure_.isEmpty()) return;

        // The end.
        End end = End::Close;
        switch (d_.In(0, 9)) {
        case 0: end = End::CloseRefusingNew; break;
        case 1: end = End::SessionEnd; break;
        case 2:
        case 3: end = End::Kill; break;
        case 4: end = d_.Chance(50) ? End::SessionEnd : End::Close; break;
        case 5: end = d_.Chance(40) ? End::NothingWritable : End::Close; break;
        default: break;
        }
        note(QStringLiteral("  ends: %1").arg(QLatin1String(endName(end))));
        // A list being edited: the session's end keeps it as it keeps the
        // rest; a close asks first, and the learner lets it go.
        if (end == End::SessionEnd) {
            if (const QString kept = editor.KeepAtSessionEnd(); !kept.isEmpty()) note(kept);
        }
        editor.Drop();
        const Change own = recordChange(shown);
        const Disk before = disk();
        bool killedAfterNaming = false;
        const auto okToAll = [&messages](const QString& m, const QString& e, bool) {
            messages << m + QChar(13) + e;
            return true;
        };
        switch (end) {
        case End::Close:
            SetMessageHook(okToAll);
            WriteAtClose();
            break;
        case End::CloseRefusingNew: {
            bool refused = false;
            SetMessageHook([&](const QString& m, const QString& e, bool cancel) {
                messages << m + QChar(13) + e;
                if (cancel && e.contains(QStringLiteral("keep it in a new file"))) {
                    refused = true;
                    return false;
                }
                return true;
            });
            if (!WriteAtClose() && refused) {
                // Back in the program: the learner puts the file right and
                // closes again.
                unreadable = false;
                mendLink();
                note(QStringLiteral("  the file put right after the refusal"));
                SetMessageHook(okToAll);
                WriteAtClose();
            }
            break;
        }
        case End::SessionEnd: {
            if (qEnvironmentVariableIsSet("QUOREL_MODEL_DEBUG")) {
                Failure f;
                const bool w = WritePreferences(&f);
                note(QStringLiteral("  debug: write %1 %2 no %3 refusal %4").arg(w).arg(f.reason).arg(CustomListNo).arg(int(WriteRefusal())));
            }
            WriteWithoutQuestion();
            break;
        }
        case End::NothingWritable: {
            // A full disk, a limit on the size of the files the program
            // writes (ulimit -f) or a read-only folder: each as the system
            // fails it.
            const int error = std::array{ENOSPC, EFBIG, EROFS}[std::size_t(d_.In(0, 2))];
            note(QStringLiteral("  writing fails: %1").arg(QString::fromLocal8Bit(std::strerror(error))));
            SetFileFailureHook([&unreadable, settingsFile, error](FileStep step) {
                if (unreadable && step == FileStep::OpenForReading && FileStepPath() == settingsFile) return Failure::OfError(EACCES);
                const bool fails = step == FileStep::Commit                          ? error != EROFS
                    : step == FileStep::Room                                         ? error == ENOSPC
                    : step == FileStep::MakeFile || step == FileStep::OpenForWriting ? error == EROFS
                                                                                     : false;
                return fails ? Failure::OfError(error) : Failure();
            });
            SetMessageHook(okToAll);
            WriteAtClose();
            break;
        }
        case End::Kill: {
            const int at = d_.In(1, 6);
            const pid_t saver = ::fork();
            if (saver == 0) {
                int steps = 0;
                auto hook = [&unreadable, settingsFile, &steps, at](FileStep step) {
                    if (unreadable && step == FileStep::OpenForReading && FileStepPath() == settingsFile)
                        return Failure::OfError(EACCES);
                    if (step != FileStep::OpenForReading && step != FileStep::Room && ++steps == at) ::raise(SIGKILL);
                    return Failure();
                };
                SetFileFailureHook(hook);
                SetMessageHook([](const QString&, const QString&, bool) { return true; });
                WriteAtClose();
                ::_exit(0);
            }
            int status = 0;
            ::waitpid(saver, &status, 0);
            killedAfterNaming = WIFSIGNALED(status);
            note(killedAfterNaming ? QStringLiteral("  killed at step %1").arg(at) : QStringLiteral("  not killed: fewer steps"));
            break;
        }
        }
        SetFileFailureHook({});
        SetMessageHook({});
        const Disk after = disk();
        // A save that brought nothing new to the file but removed the ".new"
        // files it joined (the run undid what they brought) saved too.
        const bool newFilesTakenIn = !keptANewFile(before, after) && after.newFiles.size() < before.newFiles.size();
        if (after.file != before.file || newFilesTakenIn) {
            note(QStringLiteral("  -> saved"));
            landed(joined, own);
        } else if (keptANewFile(before, after)) {
            note(QStringLiteral("  -> kept in a .new"));
            for (int id : joined)
                if (!pending_.contains(id)) pending_ << id;
            pending_ << own.id;
        } else if (changesNothing({}, own)) {
            note(QStringLiteral("  -> nothing to save"));
        } else {
            note(QStringLiteral("  -> not kept"));
            // What was lost was said, naming each list the run made.
            if (end != End::Kill) {
                const QString told = messages.join(QChar(13));
                if (told.isEmpty()) fail(QStringLiteral("a close that kept nothing said nothing"));
                for (const QString& name : ListsOfThisRun())
                    if (!told.contains(QLatin1Char('"') + name + QLatin1Char('"')))
                        fail(QStringLiteral("a close that kept nothing did not name the list \"%1\": %2").arg(name, told));
            }
        }
        (void)killedAfterNaming;
        ResetToStartValues();
        checkFile();
        noteNewFiles();
        // At most one ".new" stands.
        if (disk().newFiles.size() > 1)
            fail(QStringLiteral("%1 .new files stand: %2").arg(disk().newFiles.size()).arg(QStringList(disk().newFiles.keys()).join(QLatin1Char(' '))));
    }

    // QUOREL_MODEL_DEBUG=1: what each ".new" holds, to follow a sequence.
    void noteNewFiles()
    {
        if (qEnvironmentVariableIsSet("QUOREL_MODEL_DEBUG")) {
            const Disk d = disk();
            for (auto it = d.newFiles.begin(); it != d.newFiles.end(); ++it) {
                const qsizetype size = RecordSize(it.value());
                auto kept = std::make_unique<SavedSettings>();
                auto base = std::make_unique<SavedSettings>();
                Decode(it.value().left(size), *kept);
                Decode(it.value().mid(size), *base);
                const QDateTime when = QFileInfo(QFileInfo(file_).absolutePath() + QLatin1Char('/') + it.key()).lastModified();
                note(QStringLiteral("  %1 (%4) holds %2, measured against %3")
                         .arg(it.key(), RunsModel::ListsText(RunsModel::ModelOf(*kept)) + groups(*kept),
                              RunsModel::ListsText(RunsModel::ModelOf(*base)) + groups(*base),
                              when.toString(QStringLiteral("hh:mm:ss.zzz"))));
            }
        }
    }

    // What the settings file holds after a run (a ".new" kept aside): what
    // the oracle holds, chosen list and all.
    void checkFile()
    {
        // Where the link leads nowhere, the file is where it was moved.
        const QString path = away_.isEmpty() ? file_ : away_;
        auto onDisk = std::make_unique<SavedSettings>();
        if (Decode(readAll(path), *onDisk) != DecodeStatus::Ok) {
            fail(QStringLiteral("the file cannot be read whole after a run"));
            return;
        }
        if (qEnvironmentVariableIsSet("QUOREL_MODEL_DEBUG"))
            note(QStringLiteral("  file: ") + RunsModel::ListsText(RunsModel::ModelOf(*onDisk)) + groups(*onDisk)
                 + QStringLiteral(" | oracle: ") + RunsModel::ListsText(model_) + groups(*model_.settings));
        else
            note(QStringLiteral("  file: ") + RunsModel::ListsText(RunsModel::ModelOf(*onDisk)) + QStringLiteral(" | oracle: ")
                 + RunsModel::ListsText(model_));
        if (const QStringList differences = RunsModel::Differences(model_, *onDisk); !differences.isEmpty())
            fail(differences.join(QLatin1Char('\n')));
    }

    // A last start that can read the file brings every ".new" back and
    // saves: the file holds what the oracle holds.
    void finalCheck()
    {
        noteNewFiles();
        mendLink();
        StartOnHome(home_);
        ReadPreferences();
        QString message, explanation;
        TakeReadNotice(message, explanation);
        ProgramOK = true;
        // Saved even where nothing changed: the file is compared, and a
        // joined ".new" goes.
        WritePreferences();
        ResetToStartValues();
        RunsModel::ApplyChain(model_, chain(pending_));
        for (int id : std::as_const(pending_))
            applied_.insert(id);
        auto onDisk = std::make_unique<SavedSettings>();
        if (Decode(readAll(file_), *onDisk) != DecodeStatus::Ok) {
            fail(QStringLiteral("the file cannot be read whole at the end"));
            return;
        }
        const QStringList differences = RunsModel::Differences(model_, *onDisk);
        if (!differences.isEmpty()) fail(differences.join(QLatin1Char('\n')));
        if (!disk().newFiles.isEmpty())
            fail(QStringLiteral(".new files stand after a save: ") + QStringList(disk().newFiles.keys()).join(QLatin1Char(' ')));
    }

    QString home_;
    QString file_;
    Draw d_;
    const LearnerScreens::DrawIn in_ = [this](int lo, int hi) { return d_.In(lo, hi); };
    FileModel model_;
    QHash<int, Change> changes_;
    QSet<int> applied_;
    QList<int> pending_; // changes kept in ".new" files, not in the file yet
    int lastId_ = 0;
    bool readNoFile_ = false;
    std::shared_ptr<SavedSettings> shownNow_; // what the running run showed
    std::shared_ptr<SavedSettings> fileRead_; // the file as the running run read it
    QList<QPair<QByteArray, FileModel>> backups_;
    int links_ = 0;
    QString away_, mounted_;
    QStringList log_;
    QString failure_;
};

// Without QUOREL_TEST_SEED: a fixed seed every sequence of which the
// program keeps today, so that a run of the tests tells a new fault from
// the ones still open; QUOREL_MODEL_FRESH=1 (the soak) draws one from the
// system instead.
constexpr quint64 KeptSeed = 7;

quint64 testSeed()
{
    bool ok = false;
    const quint64 given = qEnvironmentVariable("QUOREL_TEST_SEED").toULongLong(&ok);
    const bool fresh = qEnvironmentVariableIntValue("QUOREL_MODEL_FRESH") != 0;
    const quint64 seed = ok ? given : fresh ? quint64(std::random_device{}()) << 32 | std::random_device{}()
                                            : KeptSeed;
    std::fprintf(stderr, "Model of runs with seed %llu (QUOREL_TEST_SEED=%llu replays it)\n",
                 static_cast<unsigned long long>(seed), static_cast<unsigned long long>(seed));
    return seed;
}

} // namespace

TEST(RunsModel, EveryRunsChangesReachTheFileOnce)
{
    const quint64 seed = testSeed();
    bool ok = false;
    const int sequences = qEnvironmentVariable("QUOREL_MODEL_SEQUENCES").toInt(&ok);
    // QUOREL_MODEL_ONLY=<n>: sequence n of the seed alone, to follow it
    // (drawn however many sequences are asked for).
    const int only = qEnvironmentVariableIsSet("QUOREL_MODEL_ONLY") ? qEnvironmentVariable("QUOREL_MODEL_ONLY").toInt() : -1;
    const int count = std::max(ok && sequences > 0 ? sequences : 300, only + 1);
    Draw seeds(seed);
    int failed = 0;
    const int failuresShown = qEnvironmentVariableIsSet("QUOREL_MODEL_FRESH") ? count : 3;
    for (int i = 0; i < count && failed < failuresShown; ++i) {
        const quint64 one = seeds.Seed();
        if (only >= 0 && i != only) continue;
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        Sequence sequence(home.path(), one);
        const QString failure = sequence.Run();
        if (!failure.isEmpty()) {
            ++failed;
            ADD_FAILURE() << "sequence " << i << " of seed " << seed << ":\n"
                          << failure.toStdString();
        }
    }
    ResetToStartValues();
    std::fprintf(stderr, "%d sequences, %d failed (seed %llu)\n", count, failed, static_cast<unsigned long long>(seed));
}
