#pragma once
// The conjugation table's columns as plain values: each column's cell
// string (header first, then "> " and the form of every shown row) and the
// fill of each cell by the form's change marks. The page's paint draws them;
// the table's clicks read the same forms and marks.

#include "ui/shell/Graphics.h"

#include <QString>
#include <array>

namespace ConjColumns {

constexpr Color HeaderFill = 0x66CCFF;
constexpr Color Regular = 0xFFFFFF;
constexpr Color StemFill = 0xFFCC66;
constexpr Color RuleFill = 0xF0FB41;
constexpr Color StemRuleFill = 0xFF822C;
constexpr Color IrregularFill = 0xFF8E7B;

// The fill of a form by its marks (above 0 counts): stem and rule, stem,
// rule, irregular, none, the first that holds.
Color Fill(int stem, int rule, int irregular);

// "yo>tú>él, ella, usted>nosotros/as>[vosotros/as>]ellos/as, ustedes".
QString PronounCells(bool noVos);

// The simple-tense columns, numbered as the clicked tense is (ThisTenseIdx).
enum class Simple {
    Present = 0,
    Preterite,
    Imperfect,
    ImperativePos,
    ImperativeNeg,
    Future,
    Conditional,
    PresentSubj,
    PastSubj
};
QString Header(Simple t);
bool IsImperative(Simple t);

// The person (0..5) or imperative entry (0..9) of each form row 1.., with
// vosotros skipped when noVos is set; -1 past the column's rows.
std::array<int, 7> RowEntries(Simple t, bool noVos);

// A form and its marks (k 1 stem, 2 rule, 3 irregular) by verb and person
// or imperative entry.
QString Form(Simple t, int v, int entry);
int Mark(Simple t, int v, int entry, int k);

struct Column {
    QString cells;
    std::array<Color, 7> fills{}; // [0] the header, [r] form row r
    int rows = 0;                 // cells in the column
};

// A simple-tense column of verb v (-1: every form cell a single space on
// white). Imperative columns have one row fewer: their header stands in
// the yo row.
Column SimpleColumn(Simple t, int v, bool noVos);

// The haber tense a compound column takes its auxiliary from.
enum class Aux {
    Present,
    Imperfect,
    Future,
    Conditional,
    PresentSubj,
    PastSubj
};
// [reflexive pronoun] + haber's form + " " + the past participle; "" for a
// person the verb's simple forms lack (a verb used only in the third person).
QString CompoundForm(Aux aux, int v, int person, const std::array<QString, 6>& reflexPronouns);
// haber's English gloss + " " + the English past participle, with the
// verb's own third-person subject ("it has rained").
QString CompoundEnglish(Aux aux, int v, int person);
// A compound column: every form cell white.
Column CompoundColumn(const QString& header, Aux aux, int v, bool noVos,
                      const std::array<QString, 6>& reflexPronouns);

// The participles' fills by their marks.
Color PresentPartFill(int v);
Color PastPartFill(int v);

} // namespace ConjColumns
