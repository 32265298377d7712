#pragma once
// The oracle of the model of runs: what the settings file must hold once
// each run's own changes are applied to it, in order, each once.
//
// A run's changes are what its learner did between what the run showed at
// start (or after its last save) and what it holds at its end: each
// setting and box set to another value, each list made, changed, renamed
// (deleted under one name, made under another) or deleted, and a list
// chosen. They are applied to the oracle's file as the program promises:
// a setting or box takes the run's value; a list deleted goes unless it was
// changed elsewhere meanwhile; a list changed or made is kept, and where
// another version of it came in meanwhile both are kept (the program names
// the second "<name> (2)", so lists are compared by their names without
// such endings, and by their verbs).

#include "settings/SettingsCodec.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>

namespace RunsModel {

using Preferences::SavedSettings;
using Flags = std::array<bool, Preferences::CustomListWidth>;

struct List {
    QString base; // the name without the endings " (2)", " (3)"... a merge gives
    Flags flags{};
    bool operator==(const List&) const = default;
};

struct FileModel {
    std::unique_ptr<SavedSettings> settings = std::make_unique<SavedSettings>(); // its lists unused
    QList<List> lists;
    QString chosen; // the base name of the list the learner chose last, "" for none
    // The chosen list is not checked: a list of its name was kept twice (the
    // program then chooses by name, either of them), or it was chosen in a
    // run that read no file (where the first list shown is told from a
    // choice by what the run had of the file, not by what it showed), or
    // the learner's last choice was of a list since deleted (which undid
    // the choice before it).
    bool chosenUnsure = false;

    FileModel() = default;
    FileModel(const FileModel& other)
        : settings(std::make_unique<SavedSettings>(*other.settings)), lists(other.lists), chosen(other.chosen),
          chosenUnsure(other.chosenUnsure)
    {
    }
    FileModel& operator=(const FileModel& other)
    {
        *settings = *other.settings;
        lists = other.lists;
        chosen = other.chosen;
        chosenUnsure = other.chosenUnsure;
        return *this;
    }
};

// A name without the endings a merge gives a second version of a list.
QString BaseName(const QString& name);

// The model of what the settings hold.
FileModel ModelOf(const SavedSettings& s);

// Applies one run's changes (a chain of one): what differs between `shown` (what the run
// showed at start, or after its last save) and `left` (what it held at
// its end).
// `readNoFile`: the run could not read the settings file.
void Apply(FileModel& file, const SavedSettings& shown, const SavedSettings& left, bool readNoFile = false);

// One run's changes, for a chain.
struct Step {
    const SavedSettings* shown;
    const SavedSettings* left;
    bool readNoFile = false;
    // The settings file as the run read it (at its start, or its last
    // save); none where it read none.
    const SavedSettings* read = nullptr;
};

// The changes of runs that reached the file in one step, in order: runs
// kept in ".new" files that a later run joined, and that run. They are the
// learner's acts one after another: a box ticked in one and unticked in a
// later one is no change, whatever the boxes in between held; so too a
// list deleted or changed in one and made again as it was in a later one,
// where the file did not hold it so. A list a run that read no file made
// as the file holds it is that run's, not the file's, for the runs after it
// that read none. A selection left with nothing to practise is judged
// once, against the file as it was before them and the last run's
// selection.
void ApplyChain(FileModel& file, const QList<Step>& steps);

// What a run that could not read the file showed once the overview its
// start asked for was over (`before` and `after` it): what the overview set
// is no change of the learner's (the program asked for what it could not
// read), but where the ".new" files the run joined (`joined`) had changed a
// setting or box, the run showed their value, and the overview's is the
// learner's change of it. A tense is the exception: the overview ticks a
// group, and the learner chose the group, not its tenses. A run that read
// the file keeps in its ".new" what it changed from the file as it read it:
// the changes of runs before it that it left as that file holds them are
// none there.
std::unique_ptr<SavedSettings> OverviewShown(const SavedSettings& before, const SavedSettings& after,
                                             const QList<Step>& joined);

// What differs between the oracle's file and what the settings file holds
// (one line each); empty where they agree.
QStringList Differences(const FileModel& expected, const SavedSettings& onDisk);

// The lists and the chosen list, to follow a sequence.
QString ListsText(const FileModel& model);

} // namespace RunsModel
