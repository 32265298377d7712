#pragma once
// What the learner is told about the settings file: a damaged file and what
// was kept of it, a file that could not be read, a folder where the file
// should be, and a save that failed. Texts only; the reading and writing are
// in SettingsFile.cpp.

#include "settings/SettingsCodec.h"
#include "settings/SettingsMerge.h"

#include <QString>

namespace Preferences::Notices {

struct Notice {
    QString message;
    QString explanation;
};

// Where the copy of a damaged file was kept, or why none could be made.
struct Copy {
    QString path;    // "" when none could be made
    QString failure; // why, when none could be made
};

// A damaged file: what was kept, what was left out, the copy of the file
// and, when what was kept could not be written at once, why (writeFailure,
// "" after a write that worked). A file of which nothing could be kept is
// said to be no settings file of this program, and its fragments are not
// named as lists. `tooLarge`: the file is larger than any settings file,
// and only its beginning was read.
Notice Damaged(const DecodeReport& found, const Copy& copy, const QString& writeFailure, bool tooLarge = false);

// A file read at a save that was not what this run last read or wrote
// (readableAgain: it could not be read at start), and was damaged: what it
// gave whole joined this run's; what was left out, and the copy of the file.
Notice Joined(const DecodeReport& found, const Copy& copy, bool readableAgain, bool tooLarge = false);

// A file that was not what this run last read or wrote, joined with this
// run's changes: one sentence on what came from it. readableAgain: it could
// not be read at start.
Notice Merged(const MergeReport& report, bool readableAgain);

// What came back at start from the ".new" (kept there when a close could
// not save): the file, the lists joined by name, whether the settings of
// that run came back too, and each setting that run changed which the
// settings file holds another value of (that run's kept, the file's not).
Notice NewFileJoined(const QString& file, const QStringList& lists, bool settings,
                     const QList<Conflict>& conflicts = {});

// Why a ".new" could not be taken in at start; it is kept.
enum class NewFileUnused { Unreadable,
                           Damaged,
                           TooManyLists };
// The ".new" left as it is, with why and what to do (`reason`: the
// system's, for Unreadable).
Notice NewFileLeft(const QString& file, NewFileUnused why, const QString& reason = {});

// The copy of a damaged file made at a later save, as none could be made
// when the file was read.
Notice CopyKeptLater(const QString& copy);

// A file that is there but could not be read, and why.
Notice Unreadable(const QString& path, const QString& reason);
// The same for a run that starts from the settings ".new" files kept (the
// message that says so follows); `overviewFollows`: the first-run
// overview asks for a tense group all the same.
Notice UnreadableFromNewFiles(const QString& path, const QString& reason, bool overviewFollows);
// Why a link in the file's place cannot be read: it leads nowhere.
QString BrokenLink(const QString& target);
// Why what stands in a file's place is not read: it is `kind` ("a named
// pipe", "a device"...), no file.
QString NotAFile(const QString& kind);

// A save whose file took its place, but whose folder the disk did not
// confirm (its sync failed, `failure`): the settings are in the file, and
// may be the earlier ones after a power cut.
Notice NotConfirmed(const QString& path, const Failure& failure);

// A folder where the settings file should be.
Notice FolderInPlace(const QString& path);

// A save that failed, and why. closing: the program is about to close, and
// the learner chooses between closing without saving (O.K.), which loses
// the run's settings and its lists (by name), and going back to the
// program (Cancel), with what might mend the failure (chosen by the
// system's error number). `noNewFile`: why no new file could keep the run
// beside the file either, said after the file's own reason; where the
// file's failure suggests no mend, this one's does.
Notice SaveFailed(const QString& path, const Failure& failure, bool closing, const QStringList& lists = {},
                  const Failure& noNewFile = {});

// At close, after the settings file could not be written: the new file
// that was to keep the run could not be written either. Nothing of the run
// is kept; the learner chooses between closing (O.K.) and going back to
// the program (Cancel).
Notice NewFileFailed(const QString& newFile, const Failure& failure, const QStringList& lists);

// At close, when the file is not written over so that nothing in it is
// lost (why: `refusal`), or the disk failed the write (Refusal::None, why:
// `failure`): what this run made would be lost (its lists by name), and the
// learner chooses between keeping it in newFile and closing (O.K.) and
// going back to the program (Cancel), for example to mend what the refusal
// names.
Notice KeepInNewFile(const QString& path, const Failure& failure, const QStringList& lists, const QString& newFile,
                     Refusal refusal);

// The reasons a write gives when the platform gives none of its own. The
// first four refuse to write over a file so that nothing in it is lost: a
// file that cannot be read, a link in its place that leads nowhere, a
// damaged file of which no copy could be kept, and a file whose lists and
// this run's do not fit in one file.
QString NotWrittenOver(const QString& readFailure);
QString LinkNotWrittenOver(const QString& target);
QString NoCopyOfDamaged(const QString& copyFailure);
QString TooManyLists();
QString NoHomeFolder(const QString& folder);
// fileThere: a file stands where the folder should be; else the folder
// could not be made, and makeFailure is the system's reason.
QString NoFolder(const QString& folder, bool fileThere, const QString& makeFailure = QString());

// At the session's end, where no question can be asked: the settings file
// could not be written, nor the new file that was to keep the run (newFile;
// "" where none could be made beside it), each with its reason, and what
// is lost: the run's settings and its lists (by name). Lines for the
// program's error output.
QString LostAtEnd(const QString& path, const Failure& failure, const QString& newFile, const Failure& newFailure,
                  const QStringList& lists);

} // namespace Preferences::Notices
