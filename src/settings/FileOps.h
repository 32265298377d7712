#pragma once
// The disk operations under the settings file, each giving why it failed
// (the words and the system's error number; empty when it worked): reading
// a file whole, writing one whole, and copying one aside under a name no
// earlier copy has. The settings hooks that fail a step (SetFileFailureHook) are
// asked here.
//
// A file takes its name only once it is whole and on the disk (fdatasync),
// and its folder is synced (fsync) before the program relies on the name:
// a power cut leaves the old file or the new one, never one cut short. A
// new file gets the permissions the learner's umask gives, whichever way
// it is made, unless its caller gives them; one that replaces a file gets
// that file's. The
// one file written in place is the lock file's note (ui/shell/OneCopy),
// which must keep its place to stay the file that is locked.

#include "settings/Preferences.h"

#include <QByteArray>
#include <QString>

namespace Preferences::FileOps {

// The ".new" beside the settings file, which keeps a run that could not
// save.
inline const QString NewFileSuffix = QStringLiteral(".new");

// The most of a file that is read: far above any settings file or ".new"
// the program writes (two records of 101 lists with the longest names come
// under 200 KB), far below what could fill the memory.
constexpr qsizetype LargestFile = 1024 * 1024;

// The file's bytes, or why it could not be read. Only a regular file is
// read, through links: a named pipe, a device, a folder or a socket is no
// settings file, and is neither waited on nor read. Of a file larger than
// LargestFile only that much is read, and `cut` is set; without `cut` such
// a file is not read at all.
Failure Read(const QString& path, QByteArray& bytes, bool* cut = nullptr);

// Why the folder of the settings file cannot be had, "" when it is there
// (made when missing).
Failure FolderFailure();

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
Failure GiveTo(int fd, const Owner& owner);
Failure GiveTo(const QString& path, const Owner& owner);
// Makes the folder and every folder missing above it, each owned as the
// folder it stands in; false when the folder is not there afterwards, with
// errno the failed mkdir's.
bool MakeFolders(const QString& folder);

// Writes the file whole and puts it in place of the old one: written
// unnamed in the folder where the system can (else under a temporary name
// beside the old file, "<name>.saving.XXXXXX"), every write checked, synced
// to the disk, renamed over the old file, and the folder synced after. A
// write that fails or stops short (a full disk, a size limit) keeps the
// previous file and gives the system's reason; a save stopped once its file
// has the temporary name leaves it, for the next start to remove. A link in
// the file's place is written through, as the file it leads to. The new
// file gets the permissions of the one it replaces (a read-only file is not
// replaced), or the umask's where there was none; its owner as OwnerFor
// gives. The folder of the settings file is
// made first when missing. `goesWithIt`: a file whose content the new one
// holds (the ".new" it took in), removed at once after the rename, before
// the folder is synced: a save stopped before the rename leaves it, one
// stopped after leaves none to be brought back over what the file holds. No
// lock is taken: the one-copy lock keeps any other copy of the program from
// writing there (ui/shell/OneCopy). `unsynced`, where given: the file is in
// place, so the write is done (""), but its folder could not be synced
// after the rename, and why. (A ".new" in place is kept likewise.)
Failure Write(const QString& path, const QByteArray& bytes, const QString& goesWithIt = {},
              Failure* unsynced = nullptr);

// Writes the ".new" beside the settings file as Write writes that file, in
// place of the one there, if any, with `mode` (-1: what the learner's umask
// gives a new file).
Failure WriteNew(const QString& path, const QByteArray& bytes, int mode = -1);

// Removes what saves of the settings file, or of its ".new", that were
// stopped between naming their file and putting it in place left.
void RemoveLeftFromStoppedSaves(const QString& path);

// Whether a new file can be made in the folder: it is there, and this run
// may make files in it (write and search it). "" or why not.
Failure FolderTakesNewFiles(const QString& folder);

// Removes the file: "" or why not.
Failure Remove(const QString& path);

// Whether a new file of `bytes` fits in the room left on the disk of the
// folder (what this run may use of it, and the files it may still make):
// "" or why not (ENOSPC).
Failure RoomFor(const QString& folder, qint64 bytes);

// Copies the file to the first free name with the suffix, never over an
// earlier copy: the copy's path in `copy`, or why none could be made.
Failure CopyAside(const QString& path, const QString& suffix, QString& copy);

} // namespace Preferences::FileOps
