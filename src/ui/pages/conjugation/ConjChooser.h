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
    bool customList = false;   // the custom-list radio button is on
    int listNo = -1;           // Preferences.CustomListNo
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

// The row the go-to box's text selects: the first row whose infinitive
// begins with the text, else the last row that sorts before it, else 0.
int TargetRow(const QString& text, int rowCount, const std::function<QString(int)>& rowInfinitive);

} // namespace ConjChooser
