#pragma once
// The disk operations under the settings file, each giving the reason it
// failed ("" when it worked): reading a file whole, writing one whole,
// copying one aside under a name no earlier copy has, and finding the
// numbered files that earlier runs left beside it. The settings hooks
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

// Writes the file whole through QSaveFile: written beside the old file,
// every write checked, and renamed over it only when complete, so a write
// that fails or stops short (a full disk, a size limit) keeps the previous
// file and gives the system's reason. The new file keeps the owner of the
// one it replaces (see OwnerFor). The folder of the settings file is made
// first when missing.
QString Write(const QString& path, const QByteArray& bytes);

// Writes a file that is not there yet, never over one that is: written
// whole, every write checked, before it takes its name, so a write that
// fails leaves nothing. mode: its permissions (-1: as a new file gets
// them); its owner as OwnerFor gives.
QString WriteNew(const QString& path, const QByteArray& bytes, int mode = -1);

// The first of "<path><suffix>", "<path><suffix>-2", "-3"... that names
// nothing yet.
QString FreeName(const QString& path, const QString& suffix);

// Copies the file to the first free name with the suffix, never over an
// earlier copy: the copy's path in `copy`, or why none could be made.
QString CopyAside(const QString& path, const QString& suffix, QString& copy);

// The files beside `path` named "<name><suffix>" or "<name><suffix>-2",
// "-3"..., in that order.
QStringList Numbered(const QString& path, const QString& suffix);

} // namespace Preferences::FileOps
