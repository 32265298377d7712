#pragma once
// What a ".new" carried from the ".new" files its run joined, and which of
// those a save took in: the trailers the two files may end with, after
// their settings records. A reader that does not know them reads the
// records before them as they are and passes over the rest.
//
// A ".new" that holds the changes of ".new" files its run joined as well as
// the run's own (it replaced the one it joined, or took the place of
// several) ends with steps: the ids of those files as its run read them and
// the run as they left it (a third settings record). A settings file
// written by a save that took ".new" files in ends with their ids (and
// those of earlier saves, the latest MaxTakenIn). Where another copy that
// joined them saved them, a start measures such a ".new" against the run as
// the latest step whose files were taken in left it, so that it brings back
// the changes made after it alone, never theirs again over a later change.

#include <QByteArray>
#include <QList>

namespace Preferences::Carried {

// A ".new" file's id: a digest of its bytes as read.
QByteArray IdOf(const QByteArray& newFileBytes);

// One step of what a ".new" carried on: the ".new" files a run joined (by
// id) and the run as they left it. A ".new" whose run read no settings file
// and joined one ".new" that carried others on (or several of one chain:
// that one and ones kept beside what it carried) carries that one's steps
// first, then its own: a save that took in any step's files took in the
// steps before it too (those files carried them).
struct Step {
    QList<QByteArray> ids;
    QByteArray after;
    bool operator==(const Step&) const = default;
};

// The parts of a ".new": its run's settings (the whole file where it holds
// one record), what they are measured against ("" for a file of one
// record), and what it carried on, oldest step first.
struct NewFile {
    QByteArray kept;
    QByteArray base;
    QList<Step> carried;
    // A ".new" kept beside the ones its run joined (they stood, and could
    // not be replaced) is measured against the run as they left it: it
    // holds its run's own changes alone. It ends with their ids as its run
    // read them and what the run had of the settings file, so that a start
    // that finds them still as read takes it in their place, measured
    // against that, with their changes as its first step.
    QList<QByteArray> besideIds;
    QByteArray besideBase;
};
NewFile Split(const QByteArray& bytes);
// kept and base as the two records a reader before the trailer reads.
QByteArray Records(const NewFile& parts);
// A ".new" of `kept` measured against `base` that carried `carried` on
// (the latest MaxSteps steps), or that stands beside the ".new" files of
// `besideIds` (see NewFile).
constexpr int MaxSteps = 8;
QByteArray NewFileBytes(const QByteArray& kept, const QByteArray& base, const QList<Step>& carried);
QByteArray BesideBytes(const QByteArray& kept, const QByteArray& joined, const QList<QByteArray>& ids,
                       const QByteArray& base);
// A ".new" kept beside the ".new" files of its ids, all of which stand as
// its run read them: as the ".new" that took their place would be.
NewFile InTheirPlace(const NewFile& beside);
// The last step of a ".new" whose every file a save took in (`takenIn`:
// the ids of the files saves took in), -1 where there is none: the
// changes it carried up to there are in the settings file.
qsizetype LastTakenIn(const NewFile& parts, const QList<QByteArray>& takenIn);
// Whether any step of the ".new" carried the file of that id on.
bool CarriesOn(const NewFile& parts, const QByteArray& id);

// The ids of the ".new" files that saves of the settings file took in, as
// the file records them (oldest first).
constexpr int MaxTakenIn = 32;
QList<QByteArray> TakenIn(const QByteArray& fileBytes);
// The settings file's record, followed by the ids of ".new" files taken in
// (the latest MaxTakenIn; none: the record alone).
QByteArray FileBytes(const QByteArray& record, QList<QByteArray> takenIn);

} // namespace Preferences::Carried
