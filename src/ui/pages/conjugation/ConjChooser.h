#pragma once
// The verb chooser's rules as plain functions: which verbs the type boxes
// or the chosen custom list let into the list, and which row the go-to
// box's text selects after a rebuild.

#include <QString>
#include <array>
#include <functional>
#include <vector>

namespace ConjChooser {

// What the list was built from; a rebuild with the same basis gives the
// same rows.
struct Basis {
    bool customList = false; // the custom-list radio button is on
    int listNo = -1;         // Preferences.CustomListNo
    std::array<bool, 12> verbTypes{};
    int nVerbs = 0;
    bool operator==(const Basis&) const = default;
};

// The current settings as a basis (customList from the radio button).
Basis CurrentBasis(bool customListOn);

// Verb v passes the type boxes: its ending, its frequency and its kind are
// each ticked.
bool PassesTypes(const std::array<bool, 12>& verbTypes, int v);

// The listed verbs in table order.
std::vector<int> ListedVerbs(const Basis& b);

// What the go-to box's text finds among the rows, whose names rowName gives
// as the list shows them: the first row whose name begins with its letters
// (accents as typed first, then set aside); row 0 for a text without
// letters; nothing (found false) when no name begins so.
struct GoTo {
    int row = 0;
    bool found = true;
};
GoTo Find(const QString& text, int rowCount, const std::function<QString(int)>& rowName);

// The row a rebuild selects: the row found; when the text finds nothing,
// the row of the verb shown before (keepRow, -1 when it is no longer
// listed), else row 0.
int TargetRow(const GoTo& found, int keepRow);

// A key typed with the focus in the verb list that belongs in the go-to
// box: a small letter, an accented one, an apostrophe or a double quote.
bool GoesToBox(const QString& key);

// The go-to box's text after such a key: after a pause the key starts a
// fresh text, typed straight on it goes on the text; an apostrophe or a
// double quote at the end still waits for its letter and is always gone on.
QString ListKeyText(const QString& boxText, const QString& key, bool paused);

} // namespace ConjChooser
