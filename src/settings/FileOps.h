#pragma once
// The disk operations under the settings file, each giving why it failed
// (the words and the system's error number; empty when it worked): reading
// a file whole, writing one whole, copying one aside under a name no
// earlier copy has, and finding the numbered files that earlier runs left
// beside it. The settings hooks that fail a step (SetFileFailureHook) are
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
#include <QHash>
#include <QString>
#include <QStringList>

#include <chrono>

namespace Preferences::FileOps {

// The reason a test gives for a step to fail; "" lets it run.
Failure InjectedFailure(FileStep step);

// Until when the folder's lock is waited for. The default (long past)
// asks for it a few times over a few milliseconds only.
using Deadline = std::chrono::steady_clock::time_point;

// The file's bytes, or why it could not be read.
Failure Read(const QString& path, QByteArray& bytes);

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

// What the settings file must still hold when a write replaces it (what
// the write was merged with): checked just before the replace, under the
// save lock. Without `check`, the file is replaced whatever it holds.
struct Expected {
    bool check = false;
    bool there = false; // a file is there (else none is)
    QByteArray bytes;   // what it holds
};

// Writes the file whole and puts it in place of the old one. It is written
// unnamed in the folder, every write checked, and synced to the disk; then
// under the lock that every copy of the program takes on the folder before
// it names a file there (held for the naming, and where the system has no
// unnamed files for the writing too; asked for over a few milliseconds, or
// until `lockUntil` where that is later, the file written once however
// long the wait: where another still holds it then, nothing is named, and
// FolderBusy() is the failure, the file as it was; where the file system
// has no such locks, none is held), it is checked against `expected`, given a
// temporary name beside the old file ("<name>.saving.XXXXXX") and renamed
// over it at once; the folder is synced after the rename. Where the system
// has no unnamed files, it is made under the temporary name only once the
// lock is held, and written there. So a save stopped while it waits for
// the lock leaves no name behind, nor one stopped while it writes an
// unnamed file; one stopped once its file has a temporary name (between
// the two names, or, where the system has no unnamed files, while it
// writes there) leaves that name, which the next save removes under the
// lock. A write that fails or stops short (a full disk,
// a size limit) keeps the previous file and gives the system's reason.
// Where the file is no longer what `expected` says (another copy saved it
// meanwhile), nothing is replaced, `changed` is set, and the reason says
// so: the caller reads and merges again. A link in the file's place is
// written through, as the file it leads to. The new file keeps the
// permissions and the owner of the one it replaces (see OwnerFor), or has
// the umask's where there was none. The folder of the settings file is
// made first when missing.
// `goWithIt`: files beside the settings file (the ".new" files whose
// changes the new file holds) that go in the same step as it replaces the
// old one, under the same lock (where the settings file is a link into
// another folder, those beside the link go under their own folder's lock,
// and stay where another holds it), each only while it holds the bytes
// given: a save stopped after the replace never leaves one to be brought
// back again.
Failure Write(const QString& path, const QByteArray& bytes, const Expected& expected = {}, bool* changed = nullptr,
              const QHash<QString, QByteArray>& goWithIt = {}, Deadline lockUntil = {});
// The reason Write gives where the file changed meanwhile.
QString ChangedMeanwhile();
// The failure Write and WriteNew give where another holds the lock on the
// folder (error EWOULDBLOCK): nothing was named, and the caller may try
// again later.
Failure FolderBusy();

// Whether WriteNew may replace a file at its name: never, or the one
// ".new" a close of this run replaces (a file this program made).
enum class OverNewFile { Never,
                         Replace };
// What WriteNew does where another still holds the folder's lock: fails
// with FolderBusy(), nothing named; or, for a name that replaces no file
// (OverNewFile::Never), names the file all the same. Such a name is given
// by a link, which never replaces a file that is there: no other copy's
// file can be lost by it, so it needs no lock to keep names from crossing
// (what a stopped save left under the settings file's temporary name is
// cleared under the lock by a later save; where the system has no unnamed
// files, a ".new" named so is made and filled under its temporary name
// without the lock, and what a stopped one left there stays).
enum class WhileBusy { Fail,
                       NameAnyway };
// Writes a file that is not there yet, never over one that is (but the
// ".new" it replaces): written whole (unnamed where the system can), every
// write checked and synced to the disk before it takes its name under the
// folder's lock, as Write names its file (busy: FolderBusy(), nothing
// named, unless `whileBusy` names it all the same), and its folder synced
// after, so a write that fails leaves nothing at that name. mode: its
// permissions (-1: what the learner's umask gives a new file); its owner
// as OwnerFor gives. A ".new" is replaced only while it is what
// `replaced` says (checked under the lock, as Write checks the settings
// file): where another copy replaced or removed it meanwhile, nothing is
// named, `changed` is set, and the reason is ChangedMeanwhile().
// `goWithIt`: as for Write, the ".new" files the new one holds, which go
// in the step that names it (only under the lock: where it is named
// without it, they stay, and the next start joins them too).
Failure WriteNew(const QString& path, const QByteArray& bytes, int mode = -1, OverNewFile over = OverNewFile::Never,
                 const Expected& replaced = {}, bool* changed = nullptr, const QHash<QString, QByteArray>& goWithIt = {},
                 WhileBusy whileBusy = WhileBusy::Fail);

// Whether a new file can be made in the folder: it is there, and this run
// may make files in it (write and search it). "" or why not.
Failure FolderTakesNewFiles(const QString& folder);

// Removes the file under the folder's lock, only while it holds `bytes`
// (what this run read or wrote there): one that another copy replaced
// meanwhile stays. "" or why not.
Failure RemoveIfHolds(const QString& path, const QByteArray& bytes);

// Whether a new file of `bytes` fits in the room left on the disk of the
// folder (what this run may use of it, and the files it may still make):
// "" or why not (ENOSPC).
Failure RoomFor(const QString& folder, qint64 bytes);

// The first of "<path><suffix>", "<path><suffix>-2", "-3"... that names
// nothing yet.
QString FreeName(const QString& path, const QString& suffix);

// Copies the file to the first free name with the suffix, never over an
// earlier copy: the copy's path in `copy`, or why none could be made.
Failure CopyAside(const QString& path, const QString& suffix, QString& copy);

// The files beside `path` named "<name><suffix>" or "<name><suffix>-2",
// "-3"..., in that order.
QStringList Numbered(const QString& path, const QString& suffix);

} // namespace Preferences::FileOps
