#pragma once
// The learner's settings and the run-time state several screens share:
// selections, choices, window geometry, custom lists, the start-up gate
// and the random generator. It needs Qt Core alone; the message dialogs and
// the writes that tell their failure are in ui/messages/Messages.h.
//
// Every property is a process-wide global. Arrays have their inclusive
// bounds as sizes (0..16 is 17 elements). Nothing here includes the window:
// what the store needs of it (the screen area, the window's geometry) is
// handed in through the setters at the end.
//
// Random numbers: Preferences::RndNum.InRange(1, 6) (an object, not a
// pointer). It exists and is seeded from the system from process start, and
// again as the window opens (RndNum.SeedAtStart, from the seed a test fixed
// with RndNum.FixStartSeed, if any); tests call RndNum.Seed(n) or
// RndNum.SetSource(...) to script the draws.

#include "random/RandomGen.h"

#include <QRect>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

namespace Preferences {

// Why a step on the disk failed: the words the learner is told ("" where
// nothing failed) and the system's error number behind them, which chooses
// the advice given with them (0 where the program refused the step itself,
// so that nothing in a file is lost, or where the words are all there is).
struct Failure {
    QString reason;
    int error = 0;

    Failure() = default;
    Failure(QString why, int number = 0) : reason(std::move(why)), error(number) { }
    // The system's words for the error number.
    static Failure OfError(int number);
    bool isEmpty() const { return reason.isEmpty(); }
};

constexpr int CustomListSlots = 101; // list slots 0..100
constexpr int CustomListWidth = 711; // verbs 0..710 in memory
constexpr int FileListWidth = 701;   // verbs 0..700 in the main block of the file

// Selections of the practice setup page (saved).
extern std::array<bool, 4> TenseGroups; // 0 major, 1 minor, 2 subjunctive, 3 additional
extern std::array<bool, 17> Tenses;     // index = tense code 0..16
extern std::array<bool, 6> Pronouns;    // index = person 0..5
extern std::array<bool, 12> VerbTypes;  // 0 AR .. 11 reflexive
extern std::array<bool, 10> LinkVerbs;  // first verbs of linked verbs 0..9

// Choices (saved).
extern int VerbTestIdx;  // 0..1
extern int WordGameIdx;  // 0..3
extern int XWordIdx;     // 0..3
extern int GridSizeIdx;  // 1..5
extern int nFreeWords;   // 10..20
extern int nSearchWords; // 10..25
extern int PrintIdx;     // 0..8
extern bool AutoCheck;
// A grid size as the setup page shows it: "11 x 11" for GridSizeIdx 1,
// "13 x 13", "15 x 15", "17 x 17", "19 x 19" for 5.
QString GridSizeCaption(int gridSizeIdx);

// Display and window (saved).
extern int MainFont; // text size in pixels the pages draw at, 14 at process start
extern int FormHeight;
extern int FormWidth;
extern int FormTop;
extern int FormLeft;
extern bool ShowOverview;
extern bool NoShowVOS;

// Custom lists (saved, except CustomListMode and CustomChanges).
extern std::array<QString, CustomListSlots> CustomListNames; // "" marks a free slot
// [list][verb]; verbs 701..710 are stored in a block after the main one.
extern std::array<std::array<bool, CustomListWidth>, CustomListSlots> CustomLists;
extern int nCustomLists;
extern int CustomListNo; // -1 for none
extern bool CustomListSelected;
extern int CustomListMode; // 0 add, 1 edit, 2 copy
extern bool CustomChanges; // verbs were moved in the list editor

// Whether the list editor holds changes that leaving would drop: moved
// verbs, or a name (as typed, trimmed) other than the one the list was
// opened with ("" for a new list or a copy).
bool CustomListUnsaved(const QString& typedName);

// Run-time state (not saved).
extern bool ProgramOK;    // the settings file is written only while True
extern bool EnterOptions; // True when no (usable) settings file was found
// The answer to the last message shown, True for O.K.: a question's caller
// reads it straight after asking (replacing or closing work left open,
// deleting a list, leaving the list editor unsaved, a settings write that
// failed at close); after a plain message nothing reads it.
extern bool MsgResult;
extern RandomGen RndNum;

// The text size. The size the learner chose (a font-size spinner, the
// settings file or the first-run default) stays in force while the window's
// fit draws the pages smaller, and MainFont comes back to it once the window
// can hold it again; it is the size the settings file keeps.
void ChooseMainFont(int size); // the learner's choice, MainFont at once
int LearnerFont();             // the size the learner chose
void FitMainFont(int fontMax); // MainFont := the learner's size, at most fontMax

// First-run defaults: window and text size by the available screen area,
// then the selections, indices and counts. Custom lists, PrintIdx and
// EnterOptions are left alone. Init() takes the area from the screen-area
// source (see SetScreenAreaSource).
void Init();
void Init(const QRect& availableArea);

// Loads the settings file, or applies Init when there is none; sets
// EnterOptions. A damaged file (cut short, or holding what no settings file
// of this program holds) gives every setting and list it holds whole, over
// the first-run values; it is copied aside as "<name>.damaged" (or "-2",
// "-3"... beside earlier copies) and what was kept is written over it at
// once. While no copy can be made, the file is not written over; each later
// write tries the copy first. Without its settings the overview asks for
// them again. A file that is there but cannot be read (a link to a file
// that is not there among them), or a folder in its place, gives the
// first-run values and is left as it is; an unreadable file is not written
// over while it cannot be read. What a save stopped by a crash or a kill
// left beside the file goes. The "<name>.new" a run kept where it could not
// save comes back: where the file was read, what that run changed is
// applied over it by the rule of every save (see MergeWithFile; a list
// changed on both sides keeps the file's name, the ".new"'s comes in beside
// it), and the ".new" goes once the file holds it; where no file was read
// (it still cannot be read, or is not there), the run starts from the
// ".new" (no first run). Where the settings file holds another value of a setting that
// run changed, that run's is kept and the message says so. A ".new" that
// cannot be read, is damaged or whose lists do not fit stays and is told.
void ReadPreferences();
// After a settings file that was damaged, unreadable or a folder, after a
// ".new" came back, or after a write that joined or copied the file: the
// message for the learner (what was kept or joined, what was left out,
// where the copy is, or why the file could not be read), handed out once;
// False when there is none.
bool TakeReadNotice(QString& message, QString& explanation);
// The first-run overview that the start asked for (EnterOptions) is over.
// In a run that could not read the settings file (and started from no
// ".new"), what was set in it was the program asking for what it could not
// read, not a change the learner made to the file: once the file can be
// read again, the file keeps its own values of those settings, and only
// what is changed after the overview is added to it.
void ForcedOverviewDone();
// Copies the window geometry into the Form properties and writes the file,
// only while ProgramOK is True (the folders under the home folder are made
// when missing). A run that changed nothing since it last read or wrote the
// file writes nothing. Before each write the file on disk is read again:
// where it is not what this run last read or wrote (a backup put back, a
// sync tool, a file readable again), what this run changed since then is
// applied over it (see MergeWithFile), and what the file holds afterwards
// comes into this run (its lists and settings, the window's place aside:
// see TakeSettingsFromFile); the learner is told once. A file that cannot
// be read, or a damaged one of which no copy can be kept, is not written
// over. False when the file could not be written; failure then says why. A
// failed write keeps the file as it was and the changes unsaved. A write
// whose file is in place counts as done even where the folder could not be
// synced after it: the file holds the new settings, and the learner is
// told that the disk did not confirm them (TakeReadNotice).
bool WritePreferences(Failure* failure = nullptr);
// Whether a write since this was last asked took settings of the file into
// this run (they are the file's now, and the window is to show them): true
// once.
bool TakeSettingsFromFile();
// Why the last write that failed was refused so that nothing in the file
// is lost, rather than failed by the disk.
enum class Refusal {
    None,         // not refused (it worked, or the disk failed it)
    Unreadable,   // the file cannot be read
    BrokenLink,   // the file is a link to a file that is not there
    NoCopy,       // the file is damaged and no copy of it can be kept
    TooManyLists, // its lists and this run's do not fit in one file
};
Refusal WriteRefusal();
// The custom lists (names, slot order) that this run made or changed and
// that are kept nowhere yet: unlike the lists the file held when it was
// last read or written, and unlike those of the ".new" that holds the run.
QStringList ListsOfThisRun();
// "<file>.new", where KeepInNewFile writes.
QString NewFilePath();
// Why no new file can keep this run beside the settings file, "" where one
// can: it would not fit (over the limit this program runs with on the size
// of the files it writes, ulimit -f, or the room left on the disk that
// holds the settings folder), its folder is not there or this run may not
// make files in it (whether or not the file itself can be written), or a
// ".new" that could not be taken in stands there. Where none can, none is
// offered, and the reason is told.
Failure WhyNoNewFile();
// Whether the ".new" this start took in (or this run kept) holds all of
// the run that is not saved (the learner changed nothing since): a close
// then keeps no new one, and that one stays.
bool NewFileHoldsTheRun();
// Writes this run's settings and lists to NewFilePath(), in place of any
// ".new" there (the one this start took in, whose changes the run holds),
// followed by what the run counts as the settings file's (its base), so
// that a later start knows what this run changed: its path, or "" with
// failure set (nothing changes where the write fails). The new file lets
// the group and others do what the settings file lets them do and nothing
// more, and its owner may always read and write it; where there is no
// settings file, it gets what a new file gets.
QString KeepInNewFile(Failure* failure = nullptr);
// A list the file is to hold that the run does not: the list editor's,
// kept as "... (not saved)" at a save request that need not end the
// program.
struct ListForTheFile {
    QString name;
    std::array<bool, CustomListWidth> verbs{};
};
// When the program must end, or may end, with no question answered (a
// termination signal, the desktop session's end or its save request):
// writes as closing does, and where the write fails (refused so that
// nothing in the file is lost, or failed by the disk), keeps this run's
// settings in the ".new" instead, for the next start to bring back (none
// where the ".new" holds them already). Where no ".new" can be written
// either (it would not fit, the folder takes none, or its write fails),
// what is lost is said on the error output (stderr), with each reason.
// `fileOnly`: a list written with the run's that the run itself does not
// take (the run goes on as it was, and its next save writes the file
// without it). False where no slot was free for that list. Nothing while
// ProgramOK is False.
bool WriteWithoutQuestion(const ListForTheFile* fileOnly = nullptr);
// ---- Hooks to the platform and the window, replaceable by tests ----

// Available area of the main screen for Init: the screen-area source when
// one is set (a test's pretend screen), else the desktop's working area
// from the desktop source, which the window sets as it opens; 1024 x 768
// when neither gives an area.
void SetScreenAreaSource(std::function<QRect()> source);
void SetDesktopAreaSource(std::function<QRect()> source);
QRect ScreenArea();

// The main window's current geometry (x = left, y = top), copied into the
// Form properties by WritePreferences; unset: the Form properties stay.
void SetWindowGeometrySource(std::function<QRect()> source);

// The folder under which "library/preferences/<file>" lives; "" restores
// the user's home folder.
void SetHomeFolder(const QString& folder);
QString HomeFolder();
// Full path of the settings file.
QString PreferencesFilePath();

// While set, the hook is asked before each step of reading or writing the
// settings file and the files beside it; a failure it returns fails that
// step with it, as the platform would (Failure::OfError(ENOSPC) for a full
// disk). An empty function restores the real steps. A hook that answers ""
// and records the steps sees their order.
enum class FileStep {
    OpenForReading,
    OpenForWriting,
    Commit,     // the file written is complete, before it is synced
    CopyAside,  // a damaged file is about to be copied aside
    SyncData,   // a file written is synced to the disk, before it takes its name
    Name,       // a new file (a copy, a ".new") takes its name
    Replace,    // the settings file is about to be renamed over the old one
    SyncFolder, // the folder is synced after a file took its name or replaced another
    Room,       // the room left on the disk is measured for a new file, before it is offered
    MakeFile,   // a file is made in the settings folder (unnamed, or under a temporary name), or the
                // folder is tried for one before a new file is offered
    MakeFolder, // a folder missing on the way to the settings file is made
};
using FileFailureHook = std::function<Failure(FileStep)>;
void SetFileFailureHook(FileFailureHook hook);
// While the hook is asked about OpenForReading: the file about to be read
// (the settings file, or a file beside it), so that a hook can fail the
// reading of one file alone; "" at every other step.
QString FileStepPath();

} // namespace Preferences
