#pragma once
// Joining the settings file with this run when the file on disk is not what
// this run last read or wrote: another copy of the program saved it, a
// backup was put back, a file that could not be read can be read again.
// What this run changed since then wins, everything else the file holds is
// kept, and a custom list changed on both sides is kept under both names.
// Lists are matched by name (trimmed), never by slot: the file of another
// copy may hold them in any order.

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
    // The slot that this run's own chosen list stands in after the merge
    // (its slots stay; -1 where the file removed it).
    int runListNo = -1;

    bool ListsJoined() const { return !fromFile.isEmpty() || !removed.isEmpty() || !keptTwice.isEmpty(); }
};

// Whether the file of a merge was read whole: a list missing from a
// damaged file was cut off, not deleted.
enum class FileIs { Whole,
                    Damaged };
// Whether a selection the merge leaves with nothing to practise is judged
// there (`now`'s whole, as below) or later, once several merges are done
// (KeepSomethingToPractise).
enum class Selections { JudgedHere,
                        JudgedLater };
// `since`: this run's settings when it last read or wrote the file (its
// lists are the ones the file held then; none when it could not be read);
// `now`: this run's settings now; `file`: what the file holds now. Each
// setting this run changed since then comes from `now`, every other from
// `file`; where both changed it, `now`'s wins (noted in the report's
// conflicts). A selection of several boxes (tense groups, tenses, pronouns,
// verb types, first verbs) goes box by box: each box `now` ticked or
// unticked since takes its state, every other box keeps the file's (where
// that leaves none ticked and both sides had one, `now`'s whole, unless
// `selections` leaves that to later). Each
// list goes the same way, by name: a list this run deleted stays deleted
// unless the file changed it, and one changed on both sides is kept twice,
// the file's under the first free name of "<name> (2)", "(3)"... The lists
// of `now` keep their slots (the pages hold slot numbers), the file's fill
// free slots in the file's order. False when the lists do not all fit;
// `out` is then unusable.
// `shown`, where given: what the run showed when it last took the file in
// (`since` with what ".new" files it joined brought): a list chosen is this
// run's choice where it is not the one the file had chosen, or not the one
// the run showed chosen, or where the run showed it chosen and the file
// chose none; where the file removed that list by its name, it is the one
// list the file holds under another name with its verbs (another copy
// renamed it), if any. Where the run chose none, the file's choice stands,
// by name; a file that chose none leaves none chosen.
bool MergeWithFile(const SavedSettings& since, const SavedSettings& now, const SavedSettings& file, FileIs fileIs,
                   SavedSettings& out, MergeReport& report, const SavedSettings* shown = nullptr,
                   Selections selections = Selections::JudgedHere);

// Each setting (not the lists, nor the chosen list) that differs between
// `before` and `after` takes its value from `after` in `into`; the others
// stay as `into` has them. A selection goes box by box, even where that
// leaves no box ticked: `into` is what a run measures its changes against,
// not a selection to practise.
void TakeChangedSettings(const SavedSettings& before, const SavedSettings& after, SavedSettings& into);

// The ".new" files a start joined are the learner's acts one after
// another, and a selection is judged once, against the settings file as
// read (`file`) and the last of their runs (`last`): where they leave it
// (`run`) with nothing to practise, though the file had something and the
// last run left something (each merge saw only the one before it leave
// none), the last run's selection is kept whole, as its learner left it.
void KeepSomethingToPractise(const SavedSettings& file, const SavedSettings& last, SavedSettings& run);

// `f(a.boxes, b.boxes, into.boxes)` for each selection a learner ticks
// boxes of (tense groups, pronouns, verb types, tenses, linked verbs).
template <typename F>
void EachSelection(const SavedSettings& a, const SavedSettings& b, SavedSettings& into, F&& f)
{
    f(a.TenseGroups, b.TenseGroups, into.TenseGroups);
    f(a.Pronouns, b.Pronouns, into.Pronouns);
    f(a.VerbTypes, b.VerbTypes, into.VerbTypes);
    f(a.Tenses, b.Tenses, into.Tenses);
    f(a.LinkVerbs, b.LinkVerbs, into.LinkVerbs);
}

// Each list of `from` that `into` does not hold as it is joins `into` in a
// free slot, under its own name or, where `into` has another list of that
// name, the first free of "<name> (2)", "(3)"...; the names joined go to
// `added`. False when they do not all fit; `into` is then unchanged.
bool AddLists(const SavedSettings& from, SavedSettings& into, QStringList& added);

// The first of "<name> (2)", "(3)"... (the name trimmed, cut short enough
// for the file to keep whole) that is not among the trimmed names `taken`.
QString SecondName(const QString& name, const QSet<QString>& taken);

// Whether two settings hold the same choices: every setting alike (the
// window's place too), the same lists by name whatever their slots, and
// the same list chosen (a chosen slot that holds no list chooses the first
// list, as the pages do).
bool SameChoices(const SavedSettings& a, const SavedSettings& b);

} // namespace Preferences
