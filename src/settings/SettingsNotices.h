#pragma once
// What the learner is told about the settings file: a damaged file and what
// was kept of it, a file that could not be read, a folder where the file
// should be, and a save that failed. Texts only; the reading and writing are
// in SettingsFile.cpp.

#include "settings/SettingsCodec.h"

#include <QString>

namespace Preferences::Notices {

struct Notice {
    QString message;
    QString explanation;
};

// A damaged file: what was kept, what was left out, where the copy of the
// file is ("" when none could be made) and, when what was kept could not be
// written at once, why (writeFailure, "" after a write that worked).
Notice Damaged(const DecodeReport& found, const QString& copy, const QString& writeFailure);

// A file that is there but could not be read, and why.
Notice Unreadable(const QString& path, const QString& reason);

// A folder where the settings file should be.
Notice FolderInPlace(const QString& path);

// A save that failed, and why. closing: the program is about to close, and
// the learner chooses between closing without saving (O.K.) and going back
// to the program (Cancel).
Notice SaveFailed(const QString& path, const QString& reason, bool closing);

// The reasons a write gives when the platform gives none of its own.
QString NotWrittenOver();
QString NoHomeFolder(const QString& folder);
// fileThere: a file stands where the folder should be.
QString NoFolder(const QString& folder, bool fileThere);

} // namespace Preferences::Notices
