#pragma once
// What a printed conjugation table holds, without a printer: each column's
// forms with changed forms marked bold, the pronoun and form columns as
// cell strings and the page units of the three layouts (the pages they
// take: ConjugationPages.h).

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace ConjugationSheet {

// Print kinds: what one column of a printed table holds. The simple tenses
// come first, in the order of the one-tense layout's choices, so a one-tense
// choice is its kind. They are not the tense codes of a test item
// (TenseCode): the tables have no compound tenses, and an imperative of
// each sign.
namespace PrintKind {
constexpr int Present = 0;
constexpr int Preterite = 1;
constexpr int Imperfect = 2;
constexpr int Future = 3;
constexpr int Conditional = 4;
constexpr int PresentSubjunctive = 5;
constexpr int PastSubjunctive = 6;
constexpr int PositiveImperative = 7;
constexpr int NegativeImperative = 8;
constexpr int Participles = 9;

constexpr bool IsImperative(int kind) { return kind == PositiveImperative || kind == NegativeImperative; }
} // namespace PrintKind

// The forms of one print kind for verb v in person order (six for a tense,
// five for an imperative, two for the participles; none for any other
// kind). A form with any change mark starts with "++", once.
QStringList Forms(int v, int kind);

// A table's cell string from its cells, column by column: the table
// painter's form, the cells joined by ">".
QString CellList(const QStringList& cells);

// The pronoun column, with or without the vosotros row.
QString PronounColumn(bool vosotros);

// A label cell followed by the forms of `forms`, the vosotros entry
// (vosIndex) left out when vosotros is False.
QString FormColumn(const QString& label, const std::array<QString, 6>& forms, int count, int vosIndex,
                   bool vosotros);
// The same for the forms of print kind `kind` (a tense's six persons, an
// imperative's five) given as a list.
QString KindColumn(const QString& label, const QStringList& forms, int kind, bool vosotros);

// The title of the one-tense layout for tense 0..6.
QString TenseTitle(int tense);

// The paper a conjugation print is laid out on, in points: the printable
// width and height, the text height of the one-tense title (size 16) and
// the top of the footer's line, above which every table ends; and, in the
// printer's fonts, the least row that holds a line of the least type size
// and the width of a text at that size, plain or bold (no least row and
// no width: every row and cell holds its text).
struct Paper {
    int W = 0, H = 0;
    int titleHeight = 0;
    int footerTop = 0;
    int leastRow = 0;
    std::function<int(const QString& text, bool bold)> width;
};

// Page units, whole points by truncation.
struct OneTenseUnits {
    int rows = 8; // header rows and form rows of a verb column
    int rowH = 0; // A
    int colW = 0; // B
};
OneTenseUnits OneTense(int W, int H, int T16, bool vosotros);

struct GroupAUnits {
    int rows = 8; // t
    int rowH = 0; // v
    int colW = 0; // w
};
GroupAUnits GroupA(int W, int H, bool vosotros);

struct GroupBUnits {
    int rows = 7;    // M
    int rowH = 0;    // N
    int narrow = 0;  // O
    int wide = 0;    // P
    int pronoun = 0; // the pronoun column: O, or less where narrowed
};
GroupBUnits GroupB(int W, int H, bool vosotros);
// The same bands with a pronoun column `pronoun` wide, the form columns
// sharing the rest of the width W.
GroupBUnits NarrowPronouns(const GroupBUnits& u, int W, int pronoun);

// One table of a printed block: a cell string (a cell beginning "++" prints
// bold), its grid, its place and its colours.
struct Table {
    QString cells;
    int cols = 1, rows = 1;
    double top = 0; // rows of the block's row height below the block's top
    int x = 0, width = 0;
    quint32 fill = 0;     // every cell's fill; 0: grey label cells, white forms
    QList<int> grey = {}; // with fill 0, the grey cells
};

// The all-tenses block of one verb, in drawing order: the header, the
// first tense band with the imperatives, the second tense band and the
// participle row. forms(kind) gives the forms of a print kind in person
// order, and is asked for each kind right before its table is made.
std::vector<Table> GroupBBlock(const QString& header, const GroupBUnits& u, bool vosotros,
                               const std::function<QStringList(int kind)>& forms);

// The narrowest cell each text of a job is printed in, by the text ("++"
// taken off) and whether it prints bold.
using CellWidths = std::map<std::pair<QString, bool>, int>;
// Adds the cells of a cell string, each cellWidth wide.
void AddCells(CellWidths& widths, const QString& cells, int cellWidth);

} // namespace ConjugationSheet
