// What the settings file's own code shares between its files: what this run
// knows of the settings file, and the steps that reading, saving and the
// joining of ".new" files take alike (SettingsFile.cpp, NewFilesJoin.cpp).
// The rest of the program uses Preferences.h.
#pragma once

#include "settings/Preferences.h"
#include "settings/SettingsMerge.h"
#include "settings/SettingsNotices.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>

namespace Preferences::Detail {

inline const QString NewFileSuffix = QStringLiteral(".new");

// What this run knows of the settings file, from reading or writing it.
// It belongs to one path: under another home folder a run starts afresh.
struct FileState {
    QString path;
    // What the file held when this run last read or wrote it, if known.
    bool known = false;
    QByteArray bytes;
    // This run's settings when it last read or wrote the file. What it has
    // changed since is what a write must keep; everything else is the
    // file's. Its lists are the file's then: none when it could not be read.
    // Where none was read, the first-run values, but for each setting a
    // joined ".new" changed: that ".new"'s base, the file its run read;
    // and that base's lists and chosen list (see takeBaseLists).
    std::unique_ptr<SavedSettings> since = std::make_unique<SavedSettings>();
    // The file could not be read at start, and why.
    bool readableAgain = false;
    QString unreadReason;
    // Such a run's settings as it started (first-run values, and what
    // ".new" files brought back): what the overview the start asked for
    // sets is told from them.
    std::unique_ptr<SavedSettings> asStarted;
    // The file is damaged and no copy of it is kept yet: it is not written
    // over until one is.
    bool uncopied = false;
    // What was read at start is still to be written: a damaged file's kept
    // part that could not be written at once.
    bool owed = false;
    // ".new" files whose lists joined this run's: removed once the file
    // holds them, or replaced by the one ".new" a close of this run keeps
    // (each only while it holds what this start read of it).
    QStringList newFiles;
    // What each of them held when this start read it (or this run wrote
    // it): another copy that joined it too may have replaced it since, with
    // changes of its own, so it is replaced or removed only while it holds
    // that.
    QHash<QString, QByteArray> newFilesRead;
    // The last step of what each of them carried on (see Carried) that
    // this run counts as the file's: a save took its ".new" files in.
    QHash<QString, qsizetype> stepCounted;
    // Where a run that read no file joined a ".new" and those kept beside
    // it, which it took the place of (see Carried::InTheirPlace): the first
    // of newFiles as it stands for them all, with what it carried on, so
    // that a ".new" this run keeps carries those steps on as it would those
    // of the one ".new" it joined. Empty otherwise.
    QByteArray inTheirPlace;
    // Else, where such a run joined ".new" files of one chain (one that
    // carried others on, and ones kept beside what it carried): that one,
    // whose steps a ".new" this run keeps carries on first. "" otherwise.
    QString chainCarrier;
    // Lists that ".new" files another copy saved brought into what the run
    // has of the file, by name, with their verbs: that copy's merge may
    // have given one another name in the file (see nameListsAsTheFileDoes).
    QHash<QString, std::array<bool, CustomListWidth>> listsSavedElsewhere;
    // The run's settings as those files left them (and the overview that
    // the start asked for): while the run is still so, they hold all of it
    // that is not saved, and a close keeps no other ".new".
    std::unique_ptr<SavedSettings> joined;
    // What the overview the start asked for made of that (before, after):
    // the values it set count as the file's for a ".new" measured against
    // the run of the one it joined too.
    std::unique_ptr<SavedSettings> joinedBeforeOverview;
    std::unique_ptr<SavedSettings> joinedAfterOverview;
    // Where a run that read the file joined ".new" files that left a
    // selection with nothing to practise, kept whole: what it had of the
    // file then (`judgedFrom`), and that with the boxes of that selection
    // set so that only what their runs changed differs from the run
    // (`judgedTo`). The run's own saves count the whole as its change (the
    // learner changed what it showed); a ".new" it keeps is measured
    // against `judgedTo`, so that the start that joins it judges that
    // selection again against the file it reads.
    std::unique_ptr<SavedSettings> judgedFrom;
    std::unique_ptr<SavedSettings> judgedTo;
    // Where a run that read no file joined ".new" files: each setting and
    // box one of their runs changed (from its value in `broughtFrom` to
    // its value in `broughtTo`), even where what it is measured against
    // now holds that value already (the file a later run read held it).
    // The overview the start asked for sets none of them as the file's.
    std::unique_ptr<SavedSettings> broughtFrom;
    std::unique_ptr<SavedSettings> broughtTo;
    // Why the last write that failed was refused.
    Refusal refused = Refusal::None;
};

FileState& fileState();

// This run's settings as they stand in the globals.
std::unique_ptr<SavedSettings> captured();

// The message the next TakeReadNotice gives.
Notices::Notice& pendingNotice();

// The values a first run starts from, the run's own settings left as they
// are: the text size the window fitted included, which putting back the
// learner's chosen size would undo while the window is up.
std::unique_ptr<SavedSettings> firstRunSettings();

// A ".new" file's two records (see NewFilesJoin.cpp); false where damaged.
bool decodeNewFile(const QByteArray& bytes, const SavedSettings& firstRun, SavedSettings& kept, SavedSettings& base);

// A list's slot by its trimmed name ("": a free slot), -1 where none.
int slotOf(const std::array<QString, CustomListSlots>& names, const QString& name);

// The name under which `file` holds the list `flags`, kept beside another
// list of `name` by a merge ("alfa (2)" beside "alfa"), "" where it holds
// none such, or where `side` has a list of that name already.
QString nameBeside(const SavedSettings& file, const QString& name, const std::array<bool, CustomListWidth>& flags,
                   const SavedSettings& side);

// A list `base` holds as its run read it, which `file` now keeps under a
// second name beside another list of its name (or none), takes that name in
// `base`, `kept` and `shown`, so that what the run did to it is done there.
void nameAsTheFile(SavedSettings& base, SavedSettings& kept, const SavedSettings& file, SavedSettings* shown);
// A ".new" merged into the run: a list changed on both sides keeps its name
// as the file has it; the ".new"'s comes in beside it.
void keepFilesNames(const MergeReport& report, SavedSettings& out);

// Each setting and box `marked` tells apart from `markedFrom` takes its
// value from `from` in `into`.
void takeMarked(const SavedSettings& markedFrom, const SavedSettings& marked, const SavedSettings& from,
                SavedSettings& into);

// The ".new" files beside the settings file come back into the run (see
// NewFilesJoin.cpp).
void joinNewFiles();

} // namespace Preferences::Detail
