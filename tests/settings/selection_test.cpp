// A change to a selection is the box the learner ticked or unticked, never
// the selection as the run saw it: whatever the run started from (the file,
// or first-run values where it could not read it) and however the file came
// back (put back while the run went on, readable again, or newer than the
// ".new" that kept the run), the file's other boxes stay and the learner's
// box is applied; and after the save the run holds what the file holds.
#include "FileBytes.h"
#include "StartValues.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

using namespace Preferences;

namespace {

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// The run's settings as they stand.
std::unique_ptr<SavedSettings> current()
{
    auto s = std::make_unique<SavedSettings>();
    Capture(*s);
    return s;
}

void setTime(const QString& file, qint64 secondsAgo)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-secondsAgo), QFileDevice::FileModificationTime));
}

// One selection of the setup page: its boxes in settings, and which boxes
// the learner's file holds apart from their first-run state (fileFlips)
// and which one box the learner changes in the run (learnerFlip).
struct Selection {
    const char* name;
    std::function<std::vector<bool>(const SavedSettings&)> boxes;
    std::function<void(SavedSettings&, int)> flip;
    std::vector<int> fileFlips;
    int learnerFlip;
};

template <auto Member>
Selection selection(const char* name, std::vector<int> fileFlips, int learnerFlip)
{
    return {name,
            [](const SavedSettings& s) { return std::vector<bool>((s.*Member).begin(), (s.*Member).end()); },
            [](SavedSettings& s, int box) { (s.*Member)[std::size_t(box)] = !(s.*Member)[std::size_t(box)]; },
            std::move(fileFlips), learnerFlip};
}

// How the run met the file.
enum class Met {
    Readable,      // read at start; a backup put back while it ran
    Unreadable,    // could not be read at start; readable at the save
    NewFromRead,   // read; the close kept a ".new"; a backup put back later
    NewFromUnread, // could not be read; the close kept a ".new"; the file touched later
};

class Selections : public ::testing::Test {
protected:
    void TearDown() override { ResetToStartValues(); }

    void startOn(const QString& folder, bool unreadable)
    {
        ResetToStartValues();
        SetHomeFolder(folder);
        SetScreenAreaSource([] { return QRect(0, 22, 1000, 700); });
        SetFileFailureHook([unreadable](FileStep step) {
            return unreadable && step == FileStep::OpenForReading ? Failure::OfError(EACCES) : Failure();
        });
        ReadPreferences();
        QString message, explanation;
        told = TakeReadNotice(message, explanation) ? explanation : QString();
        // The overview that a start which could not read the file asks for,
        // left as it came.
        if (EnterOptions) ForcedOverviewDone();
        ProgramOK = true;
    }

    // The learner ticks or unticks one box.
    static void learnerFlips(const Selection& sel)
    {
        auto now = current();
        sel.flip(*now, sel.learnerFlip);
        Apply(*now);
    }

    QString told;
};

} // namespace

TEST_F(Selections, TheLearnersBoxIsAppliedToTheFilesSelection)
{
    const Selection selections[] = {
        selection<&SavedSettings::Tenses>("tenses: Future and Conditional in the file, Imperfect here", {3, 4}, 2),
        selection<&SavedSettings::Pronouns>("pronouns: \"él\" unticked in the file, \"tú\" here", {2}, 1),
        selection<&SavedSettings::VerbTypes>("verb types: Uncommon in the file, Less common here", {5}, 4),
        selection<&SavedSettings::LinkVerbs>("first verbs: two in the file, another here", {3, 4}, 1),
        selection<&SavedSettings::TenseGroups>("tense groups: minor in the file, subjunctive here", {1}, 2),
    };
    const struct {
        const char* what;
        Met met;
    } runs[] = {
        {"read, a backup put back while the run went on", Met::Readable},
        {"unreadable, readable again at the save", Met::Unreadable},
        {"a .new from a run that read the file, a backup put back later", Met::NewFromRead},
        {"a .new from a run that could not read it, the file touched later", Met::NewFromUnread},
    };
    for (const Selection& sel : selections) {
        for (const auto& r : runs) {
            SCOPED_TRACE(std::string(sel.name) + " / " + r.what);
            QTemporaryDir home;
            ASSERT_TRUE(home.isValid());
            // The first-run values, and the learner's file apart from them.
            ResetToStartValues();
            SetHomeFolder(home.path());
            SetScreenAreaSource([] { return QRect(0, 22, 1000, 700); });
            Init();
            const auto first = current();
            auto learners = std::make_unique<SavedSettings>(*first);
            learners->GridSizeIdx = 4;
            for (int box : sel.fileFlips) sel.flip(*learners, box);
            ASSERT_NE(sel.boxes(*learners), sel.boxes(*first));
            const QString path = PreferencesFilePath();
            ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
            // What the file will hold: the learner's settings with the box.
            std::vector<bool> expected = sel.boxes(*learners);
            expected[std::size_t(sel.learnerFlip)] = !expected[std::size_t(sel.learnerFlip)];
            ASSERT_EQ(sel.boxes(*first)[std::size_t(sel.learnerFlip)],
                      sel.boxes(*learners)[std::size_t(sel.learnerFlip)])
                << "the box the learner changes is alike in both, so ticking it means the same";

            const bool readsTheFile = r.met == Met::Readable || r.met == Met::NewFromRead;
            // A run that reads the file reads the first-run values; the
            // learner's own file comes back while it runs or later.
            writeAll(path, Encode(readsTheFile ? *first : *learners));
            startOn(home.path(), !readsTheFile);
            EXPECT_EQ(sel.boxes(*current()), sel.boxes(*first)) << "the run shows the first-run selection";
            learnerFlips(sel);

            if (r.met == Met::Readable) {
                writeAll(path, Encode(*learners));
                ASSERT_TRUE(WritePreferences());
            } else if (r.met == Met::Unreadable) {
                EXPECT_FALSE(WritePreferences());
                SetFileFailureHook({});
                ASSERT_TRUE(WritePreferences());
            } else {
                // The close could not save: the run goes to a ".new".
                if (r.met == Met::NewFromRead)
                    SetFileFailureHook([](FileStep step) {
                        return step == FileStep::Commit ? Failure::OfError(ENOSPC) : Failure();
                    });
                EXPECT_FALSE(WritePreferences());
                SetFileFailureHook({});
                const QString kept = KeepInNewFile();
                ASSERT_FALSE(kept.isEmpty());
                setTime(kept, 3600);
                if (r.met == Met::NewFromRead) writeAll(path, Encode(*learners)); // the backup, newer
                else setTime(path, 0);                                            // touched
                startOn(home.path(), false);
                EXPECT_TRUE(told.contains(kept)) << told.toStdString();
                ASSERT_TRUE(WritePreferences());
                EXPECT_FALSE(QFileInfo::exists(kept)) << "the file holds what it brought";
            }

            auto onDisk = std::make_unique<SavedSettings>();
            ASSERT_EQ(Decode(readAll(path), *onDisk), DecodeStatus::Ok);
            EXPECT_EQ(sel.boxes(*onDisk), expected) << "the file's boxes, with the learner's";
            EXPECT_EQ(onDisk->GridSizeIdx, 4) << "the file's, which the run never changed";
            // The run holds what the file holds: the window shows it.
            EXPECT_EQ(sel.boxes(*current()), expected);
            EXPECT_EQ(GridSizeIdx, 4);
        }
    }
}
