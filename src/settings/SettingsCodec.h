#pragma once
// The settings file's byte layout, apart from any file: a plain value with
// every saved setting, the globals copied into and out of it, and the
// conversion of that value to and from bytes.
//
// Layout: Int16 fields big-endian, Booleans one byte (1/0), names one
// length byte and that many UTF-8 bytes.
//   0 FormHeight, 2 FormWidth, 4 FormTop, 6 FormLeft (Int16)
//   8 ShowOverview, 9 NoShowVOS, 10 MainFont (Int16)
//   12 TenseGroups(4), 16 Pronouns(6), 22 VerbTypes(12), 34 Tenses(17), 51 LinkVerbs(10)
//   61 VerbTestIdx, 63 XWordIdx, 65 WordGameIdx (Int16), 67 AutoCheck
//   68 GridSizeIdx, 70 nFreeWords, 72 nSearchWords, 74 PrintIdx (Int16)
//   76 reserved (written 0, ignored), 77 CustomListSelected, 78 CustomListNo (Int16)
//   80 the 101 list names, slot 0 first
//   then 101 x 701 list flags (verbs 0..700), list by list
//   then 101 x 10 list flags (verbs 701..710), list by list; older files
//   end before this block and read as False there.

#include "settings/Preferences.h"

#include <QByteArray>
#include <QStringList>
#include <array>

namespace Preferences {

constexpr int FixedPartSize = 80;
constexpr int ExtraListWidth = CustomListWidth - FileListWidth;      // 10
constexpr int MainListBlockSize = CustomListSlots * FileListWidth;   // 70,801
constexpr int ExtraListBlockSize = CustomListSlots * ExtraListWidth; // 1,010
constexpr int MaxNameBytes = 255;

// Every saved setting. The member initialisers are the values that a
// field read out of its bounds falls back to (the first-run defaults).
struct SavedSettings {
    int FormHeight = 0;
    int FormWidth = 0;
    int FormTop = 0;
    int FormLeft = 0;
    bool ShowOverview = true;
    bool NoShowVOS = true;
    int MainFont = 14;
    std::array<bool, 4> TenseGroups{};
    std::array<bool, 6> Pronouns{true, true, true, true, true, true};
    std::array<bool, 12> VerbTypes{true, true, true, true, false, false,
                                   true, true, true, true, true, false};
    std::array<bool, 17> Tenses{false, false, false, false, false, false, false, false, false,
                                false, false, false, false, false, false, false, true};
    std::array<bool, 10> LinkVerbs{true};
    int VerbTestIdx = 0;
    int XWordIdx = 0;
    int WordGameIdx = 0;
    bool AutoCheck = false;
    int GridSizeIdx = 1;
    int nFreeWords = 15;
    int nSearchWords = 15;
    int PrintIdx = 0;
    bool CustomListSelected = false;
    int CustomListNo = -1;
    std::array<QString, CustomListSlots> CustomListNames;
    std::array<std::array<bool, CustomListWidth>, CustomListSlots> CustomLists{};

    bool operator==(const SavedSettings&) const = default;
};

// The globals' saved settings, and the reverse (Apply leaves nCustomLists
// and every unsaved property alone).
void Capture(SavedSettings& out);
void Apply(const SavedSettings& in);

// Number of list names that are not empty once spaces are trimmed.
int CountNamedLists(const std::array<QString, CustomListSlots>& names);

// The chosen list's name, trimmed: the one in slot `no` of `names`, ""
// where no slot is chosen or the chosen one holds no list.
QString ChosenListName(const std::array<QString, CustomListSlots>& names, int no);
QString ChosenListName(const SavedSettings& s);
// The list the pages show chosen: the chosen one, else the first list
// (a list no learner chose); "" where there is none.
QString ShownListName(const SavedSettings& s);

// Settings to bytes. Int32 values outside the Int16 range are clamped to
// it; a name longer than 255 UTF-8 bytes is cut at a character boundary.
QByteArray Encode(const SavedSettings& in);

enum class DecodeStatus {
    Ok,       // every field read within its bounds
    Repaired, // readable; some fields were out of bounds and took their defaults
    Damaged,  // too short for the layout; out holds what could be read whole
};

// What a damaged input still gave.
struct DecodeReport {
    bool settingsWhole = true;    // every field before the list names was read
    bool settingsInBounds = true; // and none of them was out of its bounds
    bool settingsZero = false;    // every byte of them is 0: what a power cut leaves
    bool namesWhole = true;       // every list name was read
    int listsKept = 0;            // named lists read whole
    // Named lists left out (verbs cut off or not 0 or 1, or a name that is
    // no list name, shown with U+FFFD for what cannot be shown), slot order.
    QStringList listsLeftOut;
};

// Bytes to settings. Fields read whole are written to out; a field out of
// its bounds, or not read at all, keeps out's value. A list is kept only
// with its name and all its verbs 0..700 read, each a 0 or a 1; any other
// list slot comes out free (no name, no verbs). Verbs 701..710 read False
// where the input ends before them, as in a file written before they were
// stored. Names are normalised to NFC. A named list with a verb flag other
// than 0 or 1 is left out, and so is a list whose name is no list name (see
// IsListName) when the names can still be walked: every length byte leads
// to the next and the input ends exactly where the verbs that follow them
// end (see NamesWalk). Where they cannot, such a name ends the input there,
// as a cut would. Settings whose every byte is 0 (settingsZero), or every
// byte 0xFF, are no settings at all: out keeps its values for them. Each of
// these makes the input damaged. A window height or width below 0 is out
// of bounds.
DecodeStatus Decode(const QByteArray& bytes, SavedSettings& out, DecodeReport* report = nullptr);

// Whether the input's list names can be walked: from the end of the fixed
// part, 101 length bytes each followed by that many bytes, then exactly the
// verbs of the lists (with or without the block of verbs 701..710).
bool NamesWalk(const QByteArray& bytes);

// Where the bytes begin with a whole record of the layout (its names walk,
// and both blocks of verbs follow them), its size; -1 where they do not.
// A ".new" file holds two records, one after the other.
qsizetype RecordSize(const QByteArray& bytes);

// Whether a stored name is one a list can have: valid UTF-8 with no control
// character and no replacement character. name gets the decoded text, with
// U+FFFD for every byte sequence that is not UTF-8 and every control
// character, so that a message can show it.
bool IsListName(const QByteArray& bytes, QString& name);

// The first n bytes of name's UTF-8 form, n <= maxBytes, ending on a
// character boundary.
QByteArray Utf8Prefix(const QString& name, int maxBytes);

} // namespace Preferences
