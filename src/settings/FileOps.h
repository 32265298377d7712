#pragma once
// The disk operations under the settings file, each giving the reason it
// failed ("" when it worked): reading a file whole, writing one whole, and
// copying one aside under a name no earlier copy has, and finding the
// files that earlier runs left beside it. The settings hooks
// that fail a step (SetFileFailureHook) are asked here.

#include "settings/Preferences.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace Preferences::FileOps {

// The reason a test gives for a step to fail; "" lets it run.
QString InjectedFailure(FileStep step);

// The file's bytes, or why it could not be read.
QString Read(const QString& path, QByteArray& bytes);

// Why the folder of the settings file cannot be had, "" when it is there
// (made when missing).
QString FolderFailure();

// Whose a file or folder that this run makes in the settings folder must
// be: the owner of what it replaces, or else of the folder it stands in. A
// run as root with the learner's home folder (sudo keeps HOME) so leaves
// nothing the learner could not replace. Only root can give a file away:
// for any other run `give` is false, as it is where the owner is this run's.
struct Owner {
    bool give = false;
    unsigned uid = 0;
    unsigned gid = 0;
};
Owner OwnerFor(const QString& path);
// Gives the open file (a descriptor) or the path that owner; "" or why not.
QString GiveTo(int fd, const Owner& owner);
QString GiveTo(const QString& path, const Owner& owner);
// Makes the folder and every folder missing above it, each owned as the
// folder it stands in; false when the folder is not there afterwards.
bool MakeFolders(const QString& folder);

// Writes the file whole through QSaveFile: written beside the old file and
// renamed over it only when complete, so a failed write keeps the previous
// file. The folder of the settings file is made first when missing.
QString Write(const QString& path, const QByteArray& bytes);

// The first of "<path><suffix>", "<path><suffix>-2", "-3"... that names
// nothing yet.
QString FreeName(const QString& path, const QString& suffix);

// Copies the file to the first free name with the suffix, never over an
// earlier copy: the copy's path in `copy`, or why none could be made.
QString CopyAside(const QString& path, const QString& suffix, QString& copy);

// The files beside `path` named "<name><suffix>" or "<name><suffix>-2",
// "-3"..., in that order.
QStringList Numbered(const QString& path, const QString& suffix);

// Removes the copies that a save cut short (the program killed between
// writing the new file and renaming it over the old one) left beside
// `path`: "<name>." and six letters of both cases. One younger than a few
// seconds may be a save in flight, and is left alone.
void RemoveCutShortSaves(const QString& path);

} // namespace Preferences::FileOps
