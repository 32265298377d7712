#pragma once
// What a printed conjugation table holds, without a printer: each column's
// forms with changed forms marked bold, the pronoun and form columns as
// cell strings, the page units of the three layouts and the page counts
// the print-selection page announces.

#include <QString>
#include <QStringList>
#include <array>

namespace ConjugationSheet {

// Print kinds: 0..6 the simple tenses (Present, Preterite, Imperfect,
// Future, Conditional, Present subjunctive, Past subjunctive), 7 the
// positive imperative, 8 the negative imperative, 9 the two participles.
constexpr int Participles = 9;

// The forms of one print kind for verb v in person order (six for a tense,
// five for an imperative, two for the participles; none for any other
// kind). A form with any change mark starts with "++", once.
QStringList Forms(int v, int kind);

// The pronoun column, with or without the vosotros row.
QString PronounColumn(bool vosotros);

// A label cell followed by the forms of `forms`, the vosotros entry
// (vosIndex) left out when vosotros is False.
QString FormColumn(const QString& label, const std::array<QString, 6>& forms, int count, int vosIndex,
                   bool vosotros);

// The title of the one-tense layout for tense 0..6.
QString TenseTitle(int tense);

// Verbs a page (28 one tense, 7 group A, 3 group B) by the tense choice,
// and the pages a print of n verbs takes (0 for none).
int VerbsPerPage(int printIdx);
int PageCount(int nVerbs, int printIdx);
// "Print (<pages> pages)" for at least one verb, "Print" for none.
QString PrintCaption(int nVerbs, int printIdx);

// Page units, whole points by truncation.
struct OneTenseUnits {
    int rows = 8;    // header rows and form rows of a verb column
    int rowH = 0;    // A
    int colW = 0;    // B
};
OneTenseUnits OneTense(int W, int H, int T16, bool vosotros);

struct GroupAUnits {
    int rows = 8;    // t
    int rowH = 0;    // v
    int colW = 0;    // w
};
GroupAUnits GroupA(int W, int H, bool vosotros);

struct GroupBUnits {
    int rows = 7;    // M
    int rowH = 0;    // N
    int narrow = 0;  // O
    int wide = 0;    // P
};
GroupBUnits GroupB(int W, int H, bool vosotros);

} // namespace ConjugationSheet
