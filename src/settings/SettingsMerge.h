#pragma once
// Joining the settings file with this run when the file on disk is not what
// this run last read or wrote: a backup was put back, a sync tool wrote it,
// a file that could not be read can be read again.
// What this run changed since then wins, everything else the file holds is
// kept, and a custom list changed on both sides is kept under both names.
// Lists are matched by name (trimmed), never by slot: a file written
// elsewhere may hold them in any order. No rename is guessed: a list
// renamed is one deleted and one made.

#include "settings/SettingsCodec.h"

#include <QSet>
#include <QStringList>

namespace Preferences {

// The settings a merge names where both sides changed one: this run's
// value is kept, the file's is not. The window's place and the boxes of a
// selection are never among them (a box has two states: changed on both
// sides, it went the same way).
enum class Setting {
    Other,
    Window,
    TextSize,
    VerbTest,
    Puzzle,
    WordGame,
    GridSize,
    FreeWords,
    SearchWords,
    Print,
    ChosenList,
};
struct Conflict {
    Setting setting = Setting::Other;
    QString kept;    // this run's value (a number, or a list's name)
    QString notKept; // the file's
};

// What a merge took from the file, for the learner's one sentence.
struct MergeReport {
    QStringList fromFile; // lists added or changed in the file, kept as it has them
    QStringList removed;  // lists the file no longer holds that this run left alone: gone here too
    // Lists changed on both sides: this run's keeps its name (keptTwice),
    // the file's comes in under the name beside it (secondNames).
    QStringList keptTwice;
    QStringList secondNames;
    bool settingsFromFile = false; // a setting took the file's value (the window's place aside)
    QList<Conflict> conflicts;     // changed on both sides, to other values

    bool ListsJoined() const { return !fromFile.isEmpty() || !removed.isEmpty() || !keptTwice.isEmpty(); }
};

// Whether the file of a merge was read whole: a list missing from a
// damaged file was cut off, not deleted.
enum class FileIs { Whole,
                    Damaged };
// `since`: this run's settings when it last read or wrote the file (its
// lists are the ones the file held then; none when it could not be read);
// `now`: this run's settings now; `file`: what the file holds now. Each
// setting this run changed since then comes from `now`, every other from
// `file`; where both changed it, `now`'s wins (noted in the report's
// conflicts). A selection of several boxes (tense groups, tenses, pronouns,
// verb types, first verbs) goes box by box: each box `now` ticked or
// unticked since takes its state, every other box keeps the file's (where
// that leaves none ticked and both sides had one, `now`'s whole). Each
// list goes the same way, by name: a list this run deleted stays deleted
// unless the file changed it, and one changed on both sides is kept twice,
// the file's under the first free name of "<name> (2)", "(3)"... The lists
// of `now` keep their slots (the pages hold slot numbers), the file's fill
// free slots in the file's order. False when the lists do not all fit;
// `out` is then unusable.
// The chosen list goes by name: this run's where it chose another list
// since (its chosen slot holds it) and the list is still there, else the
// file's; a file that chose none leaves none chosen. `shownChosen`: where
// the run showed another list chosen than `since` does (a ".new" brought
// that choice back), that list: a choice of any other is the learner's,
// even of the one `since` shows first.
bool MergeWithFile(const SavedSettings& since, const SavedSettings& now, const SavedSettings& file, FileIs fileIs,
                   SavedSettings& out, MergeReport& report, const QString& shownChosen = {});

// Each setting (not the lists, nor the chosen list) that differs between
// `before` and `after` takes its value from `after` in `into`; the others
// stay as `into` has them. A selection goes box by box, even where that
// leaves no box ticked: `into` is what a run measures its changes against,
// not a selection to practise.
void TakeChangedSettings(const SavedSettings& before, const SavedSettings& after, SavedSettings& into);

// Each setting and box (not the lists, nor the window's place) changed
// from `first` to `mid` and again from `mid` to `last` takes its value in
// `mid` in `into`.
void TakeChangedTwice(const SavedSettings& first, const SavedSettings& mid, const SavedSettings& last, SavedSettings& into);

// The first of "<name> (2)", "(3)"... (the name trimmed, cut short enough
// for the file to keep whole) that is not among the trimmed names `taken`.
QString SecondName(const QString& name, const QSet<QString>& taken);

// Whether two settings hold the same choices: every setting alike (the
// window's place too), the same lists by name whatever their slots, and
// the same list chosen (a chosen slot that holds no list chooses the first
// list, as the pages do).
bool SameChoices(const SavedSettings& a, const SavedSettings& b);

} // namespace Preferences
