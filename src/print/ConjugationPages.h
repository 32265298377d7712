#pragma once
// How the conjugation tables fall on the paper chosen. Each layout keeps
// its usual arrangement while that holds every text at the least type size
// (print sizes are fitted to the page, so a page of usual size prints as
// it always has); on a paper too short or too narrow for it the rows grow
// to hold a line of that size and a band takes fewer verbs or tense
// columns, so a page holds fewer verbs and the print takes more pages.

#include "print/ConjugationSheet.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace ConjugationSheet {

// The print choices (the learner's PrintIdx): a one-tense layout for each
// simple tense, its choice its print kind (PrintKind::Present ..
// PastSubjunctive), then the two groups.
namespace PrintChoice {
constexpr int GroupA = 7;
constexpr int GroupB = 8;
} // namespace PrintChoice

// A layout as it falls on a paper: the units every table of it is drawn
// in.
struct Arrangement {
    int printIdx = 0; // 0..6 one tense, 7 group A, 8 and above group B
    bool vosotros = true;
    int rows = 8; // the rows of a verb column: header and forms (u, t or M)
    int rowH = 0; // the row height
    // Verbs a band in the one-tense layout; tense columns a band in groups
    // A and B, 0 for group B's usual bands of narrow and wide columns.
    int columns = 4;
    int colW = 0;    // the pronoun column, and every column but the wide ones
    int wide = 0;    // group B's usual second band
    int pronoun = 0; // the pronoun column where narrower than colW (0: colW)
    int first = 0;   // the top of a page's first block: below the title
    // Groups A and B in bands: the verb's heading over the whole table, the
    // pronoun column's width too, not over the tense columns alone.
    bool wideHeading = false;
};

// The arrangements a layout may take on a paper, its usual one first; the
// others have rows that hold a line of the least type size (or the usual
// ones where those are taller) and ever fewer, wider columns. Each is
// followed by the same with its pronoun column narrowed to what its
// pronouns need at the least size, its form columns sharing the rest.
// Last come those of groups A and B in bands again with the verb's heading
// over the whole table: where the tense columns cannot hold the heading
// (a long English meaning over one narrow column), the table's whole
// width may.
std::vector<Arrangement> Arrangements(int printIdx, const Paper& paper, bool vosotros);

// The forms of print kind `kind` of verb v in person order, asked for
// right before the column that shows them is laid out.
using FormsOf = std::function<QStringList(int v, int kind)>;

// One block: a band of up to `columns` verbs in the one-tense layout, one
// verb in the others. Its tables have their tops in rows below the
// block's top; the first of a group's tables is its header.
struct BlockTables {
    std::vector<Table> tables;
    // Where a block taller than a page goes on over the next: the tops of
    // its bands after the first and of its participle row.
    std::vector<double> breaks;
    // The top of its first band: where the band it goes on with stands,
    // below its header repeated.
    double firstBand = 0;
    double rows = 0; // its height
};
BlockTables Block(const Arrangement& a, const std::vector<int>& verbs, const FormsOf& forms);
int VerbsPerBlock(const Arrangement& a);

// The texts these verbs print in an arrangement, each with the narrowest
// cell it stands in.
CellWidths Cells(const Arrangement& a, const std::vector<int>& verbs);

// The first arrangement whose rows hold a line of the least type size and
// whose cells hold every text of these verbs at that size, with a space at
// each side; none when no arrangement does (a paper too small to print
// these verbs readably).
std::optional<Arrangement> Arrange(int printIdx, const Paper& paper, bool vosotros, const std::vector<int>& verbs);

// Where the blocks of a print fall on its pages. A page holds the blocks
// that end, bottom rule and all, above the footer, each the block step
// below the one before; a block that does not fit below the one before
// starts the next page. A block taller than a page fills it band by band
// and goes on over the next pages, each beginning with its header again;
// a band taller than a page still takes a page of its own.
struct Slice {
    int block = 0;           // the block's place in the print, from 0
    double from = 0, to = 0; // its rows shown here
    bool header = false;     // below its header repeated
    int y = 0;               // the slice's top on the page
};
using PagePlan = std::vector<std::vector<Slice>>;
PagePlan PlanPages(const Arrangement& a, const Paper& paper, int blocks);
// The blocks of n verbs.
int BlockCount(const Arrangement& a, int verbs);

// The tables of a slice of a block, each with its top on the page.
struct Placed {
    Table table;
    int y = 0;
};
std::vector<Placed> Place(const Arrangement& a, const BlockTables& block, const Slice& slice);

// The verbs to print, in table order.
std::vector<int> VerbsToPrint();
// The pages these verbs take in the layout of a tense choice on a paper
// (0 for no verb, or a paper too small for them), and "Print (<pages>
// pages)", or "Print" for none.
int PageCount(const std::vector<int>& verbs, int printIdx, const Paper& paper, bool vosotros);
QString PrintCaption(const std::vector<int>& verbs, int printIdx, const Paper& paper, bool vosotros);

// The header cells of a verb: the one-tense layout's two ("<infinitive>",
// "to <English>") and the groups' one ("<infinitive> : to <English>").
QString OneTenseHead(int v);
QString VerbHeader(int v);

} // namespace ConjugationSheet
