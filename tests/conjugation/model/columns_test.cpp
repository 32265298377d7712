// The table's columns: cell strings and fills for a handful of verbs, with
// and without vosotros, and a sweep over every verb and simple tense that
// checks each form cell against the verb table's form and marks.

#include "RealTable.h"

#include "ui/pages/conjugation/ConjColumns.h"

#include <QStringList>

namespace CC = ConjColumns;
using CC::Simple;

namespace {

// Brings in the verb table and the lookup by infinitive. The colour rule below needs neither and
// is a plain TEST.
class Columns : public RealTable { };

// Indexed by person 0 to 5. The trailing space is part of each pronoun, as it is put straight
// before haber's form.
const std::array<QString, 6> kPronouns = {QStringLiteral("me "), QStringLiteral("te "), QStringLiteral("se "),
                                          QStringLiteral("nos "), QStringLiteral("os "), QStringLiteral("se ")};

// Stem with rule comes first, then stem, then rule, then irregular, then white. The last two cases
// show an irregular mark losing to a stem mark and to a rule mark.
TEST(ConjFill, ColourRuleTakesTheFirstThatHolds)
{
    struct Case {
        int stem, rule, irr;
        Color fill;
    };
    // A mark counts as set when it is above 0, whatever its number: stem 1 with rule 2 gives the
    // combined colour, and rule 4 the same fill as rule 1.
    const Case cases[] = {
        {1, 2, 0, 0xFF822C},
        {3, 0, 0, 0xFFCC66},
        {0, 1, 0, 0xF0FB41},
        {0, 0, 1, 0xFF8E7B},
        {0, 0, 0, 0xFFFFFF},
        {2, 0, 1, 0xFFCC66},
        {0, 4, 1, 0xF0FB41},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CC::Fill(c.stem, c.rule, c.irr), c.fill) << c.stem << c.rule << c.irr;
}

// Hiding vosotros takes its row out and moves ellos up, and the fill must move with the form.
TEST_F(Columns, PresentOfTenerWithAndWithoutVosotros)
{
    const int v = Verb("tener");
    const CC::Column noVos = CC::SimpleColumn(Simple::Present, v, true);
    EXPECT_EQ(noVos.cells, QStringLiteral("Present> tengo> tienes> tiene> tenemos> tienen"));
    // rows includes the header, so five persons make 6.
    EXPECT_EQ(noVos.rows, 6);
    EXPECT_EQ(noVos.fills[0], CC::HeaderFill);
    EXPECT_EQ(noVos.fills[1], CC::IrregularFill); // tengo
    EXPECT_EQ(noVos.fills[2], CC::StemFill);      // tienes
    EXPECT_EQ(noVos.fills[4], CC::Regular);       // tenemos
    EXPECT_EQ(noVos.fills[5], CC::StemFill);      // tienen, person 5 in the fifth row
    // There are seven fills whatever the number of rows; the one past the last row stays white.
    EXPECT_EQ(noVos.fills[6], CC::Regular);

    const CC::Column vos = CC::SimpleColumn(Simple::Present, v, false);
    EXPECT_EQ(vos.cells, QStringLiteral("Present> tengo> tienes> tiene> tenemos> tenéis> tienen"));
    EXPECT_EQ(vos.rows, 7);
    // With tenéis in row 5, tienen and its stem colour are now in row 6.
    EXPECT_EQ(vos.fills[6], CC::StemFill);
}

// There is no yo form, so the first entry after the title is tú's, and the column is one row
// shorter than a tense: 6 with vosotros, header included.
TEST_F(Columns, ImperativeSubColumnsStartInTheTuRow)
{
    const int v = Verb("tener");
    EXPECT_EQ(CC::SimpleColumn(Simple::ImperativePos, v, true).cells,
              QStringLiteral("positive> ten> tenga> tengamos> tengan"));
    EXPECT_EQ(CC::SimpleColumn(Simple::ImperativeNeg, v, true).cells,
              QStringLiteral("negative> no tengas> no tenga> no tengamos> no tengan"));
    const CC::Column vos = CC::SimpleColumn(Simple::ImperativePos, v, false);
    EXPECT_EQ(vos.cells, QStringLiteral("positive> ten> tenga> tengamos> tened> tengan"));
    EXPECT_EQ(vos.rows, 6);
    EXPECT_EQ(vos.fills[6], CC::Regular);
}

// Without a verb the column keeps its title and number of rows. Each cell is a single space rather
// than empty, and no colour may remain.
TEST_F(Columns, NoVerbGivesBlankWhiteCells)
{
    for (Simple t : {Simple::Present, Simple::ImperativeNeg, Simple::PastSubj}) {
        const CC::Column c = CC::SimpleColumn(t, -1, false);
        EXPECT_TRUE(c.cells.endsWith(QStringLiteral("> ")));
        for (const QString& cell : c.cells.split(QLatin1Char('>')).mid(1)) EXPECT_EQ(cell, QStringLiteral(" "));
        for (int r = 1; r < 7; ++r) EXPECT_EQ(c.fills[r], CC::Regular);
    }
    const CC::Column perfect = CC::CompoundColumn(QStringLiteral("Past perfect"), CC::Aux::Imperfect, -1, true, kPronouns);
    // Five blank cells, as vosotros is hidden here.
    EXPECT_EQ(perfect.cells, QStringLiteral("Past perfect> > > > > "));
}

// The pronoun goes before haber and changes with the person, and the participle stays the same: me
// he levantado, nos hemos levantado.
TEST_F(Columns, CompoundFormsOfReflexiveVerbs)
{
    const int lev = Verb("levantarse");
    const CC::Column c = CC::CompoundColumn(QStringLiteral("Present perfect"), CC::Aux::Present, lev, true, kPronouns);
    EXPECT_EQ(c.cells, QStringLiteral("Present perfect> me he levantado> te has levantado> se ha levantado>"
                                      " nos hemos levantado> se han levantado"));
    // Compound cells stay white here; only the header has a fill of its own.
    for (int r = 1; r < 7; ++r) EXPECT_EQ(c.fills[r], CC::Regular);
    // Spanish builds this tense on haber's imperfect, but the English auxiliary "had" is taken
    // from haber's preterite entry.
    EXPECT_EQ(CC::CompoundEnglish(CC::Aux::Imperfect, lev, 0), VerbList::PreteriteEng[VerbList::HaberIdx][0] + QStringLiteral(" ") + VerbList::EngPastPart[lev]);
}

// A verb used only in the third person has in its compound forms the persons
// its simple forms have, and its English keeps the subject of its simple
// tenses ("it rains", "it has rained").
TEST_F(Columns, ThirdPersonOnlyVerbsHaveOnlyTheirOwnPersonsInCompoundForms)
{
    const CC::Aux auxes[] = {CC::Aux::Present, CC::Aux::Imperfect, CC::Aux::Future, CC::Aux::Conditional,
                             CC::Aux::PresentSubj, CC::Aux::PastSubj};
    int seen = 0;
    for (int v = 0; v < VerbList::nVerbs; ++v) {
        // 0 marks a verb with all persons; only the others are compared.
        if (VerbList::ThirdPerson[v] == 0) continue;
        ++seen;
        for (bool noVos : {true, false}) {
            // Gives the person shown in each row, slot 0 being the header. Without vosotros, row 5
            // leads to person 5.
            const std::array<int, 7> persons = CC::RowEntries(Simple::Present, noVos);
            for (CC::Aux aux : auxes) {
                const QStringList cells = CC::CompoundColumn(QStringLiteral("h"), aux, v, noVos, kPronouns).cells.split(QLatin1Char('>'));
                const QStringList simple = CC::SimpleColumn(Simple::Present, v, noVos).cells.split(QLatin1Char('>'));
                // The loop below uses one index for both lists, so a difference in length has to
                // stop the test first.
                ASSERT_EQ(cells.size(), simple.size());
                for (int r = 1; r < cells.size(); ++r) {
                    const int p = persons[std::size_t(r)];
                    // A compound cell is blank exactly where the simple one is.
                    EXPECT_EQ(cells[r] == QStringLiteral(" "), simple[r] == QStringLiteral(" "))
                        << VerbList::Infinitive[v].toStdString() << " person " << p;
                    // The same must hold one level down: the cell is blank exactly when
                    // CompoundForm returns an empty string.
                    EXPECT_EQ(cells[r] == QStringLiteral(" "), CC::CompoundForm(aux, v, p, kPronouns).isEmpty());
                }
            }
        }
    }
    EXPECT_EQ(seen, 6); // helar, llover, nevar; ocurrir, costar, acontecer

    const int llover = Verb("llover"), costar = Verb("costar"), hablar = Verb("hablar");
    const QStringList lloverPerfect = CC::CompoundColumn(QStringLiteral("Present perfect"), CC::Aux::Present, llover,
                                                         true, kPronouns)
                                          .cells.split(QLatin1Char('>'));
    // Five rows, with the one form in row 3, the third person singular.
    EXPECT_EQ(lloverPerfect, (QStringList{"Present perfect", " ", " ", " ha llovido", " ", " "}));
    const QStringList costarPerfect = CC::CompoundColumn(QStringLiteral("Future perfect"), CC::Aux::Future, costar,
                                                         false, kPronouns)
                                          .cells.split(QLatin1Char('>'));
    // With vosotros shown there are six rows, and costar fills rows 3 and 6, persons 2 and 5.
    EXPECT_EQ(costarPerfect, (QStringList{"Future perfect", " ", " ", QString::fromUtf8(" habrá costado"), " ", " ", QString::fromUtf8(" habrán costado")}));

    struct English {
        CC::Aux aux;
        int verb;
        int person;
        const char* text;
    };
    // Person 2 reads "it" for these verbs and person 5 "they"; hablar is there to show that an
    // ordinary verb keeps "he".
    const English english[] = {
        {CC::Aux::Present, llover, 2, "it has rained"},
        {CC::Aux::Imperfect, llover, 2, "it had rained"},
        {CC::Aux::PresentSubj, llover, 2, ".. that it may have rained"},
        {CC::Aux::Conditional, costar, 2, "it would have cost"},
        {CC::Aux::Conditional, costar, 5, "they would have cost"},
        {CC::Aux::Present, hablar, 2, "he has spoken"},
    };
    for (const English& e : english)
        EXPECT_EQ(CC::CompoundEnglish(e.aux, e.verb, e.person), QString::fromUtf8(e.text)) << e.text;
}

TEST_F(Columns, ParticipleFills)
{
    EXPECT_EQ(CC::PastPartFill(Verb("hacer")), CC::IrregularFill);
    EXPECT_EQ(CC::PastPartFill(Verb("hablar")), CC::Regular);
    // Verb -1 must be answered before the marks are looked up.
    EXPECT_EQ(CC::PresentPartFill(-1), CC::Regular);
    // Every participle's fill follows its marks.
    for (int v = 0; v < VerbList::nVerbs; ++v) {
        // Entry 1 is the stem mark and entry 2 the rule mark; the combined fill is due only when
        // both are set.
        const auto& m = VerbList::PresentPartIrreg[v];
        if (m[1] > 0 && m[2] > 0) {
            EXPECT_EQ(CC::PresentPartFill(v), CC::StemRuleFill) << v;
        }
    }
}

// Every form cell of every verb shows its form on the fill its marks give.
TEST_F(Columns, EveryVerbsCellsFollowTheirFormsAndMarks)
{
    const Simple tenses[] = {Simple::Present, Simple::Preterite, Simple::Imperfect, Simple::ImperativePos,
                             Simple::ImperativeNeg, Simple::Future, Simple::Conditional, Simple::PresentSubj,
                             Simple::PastSubj};
    // Counts the cells expected in colour, so that the sweep cannot pass on a table whose marks
    // are all 0.
    int coloured = 0;
    for (bool noVos : {true, false}) {
        for (int v = 0; v < VerbList::nVerbs; ++v) {
            for (Simple t : tenses) {
                const CC::Column c = CC::SimpleColumn(t, v, noVos);
                const QStringList cells = c.cells.split(QLatin1Char('>'));
                // Entries in row order: persons, or imperative entries, vosotros left out.
                QList<int> entries;
                // Tenses use entries 0 to 5, the positive imperative 0 to 4 and the negative 5 to
                // 9; vosotros is 4, 3 and 8 in turn. The negative imperative without vosotros
                // therefore gives 5, 6, 7, 9.
                const int first = t == Simple::ImperativeNeg ? 5 : 0;
                const int last = CC::IsImperative(t) ? first + 4 : 5;
                const int vos = CC::IsImperative(t) ? first + 3 : 4;
                for (int e = first; e <= last; ++e)
                    if (!(noVos && e == vos)) entries << e;
                // One cell more than entries, for the title. This has to hold before entries is
                // read at r - 1.
                ASSERT_EQ(cells.size(), entries.size() + 1);
                for (int r = 1; r < cells.size(); ++r) {
                    const int e = entries[r - 1];
                    ASSERT_EQ(cells[r], QStringLiteral(" ") + CC::Form(t, v, e));
                    const int s = CC::Mark(t, v, e, 1), ru = CC::Mark(t, v, e, 2), ir = CC::Mark(t, v, e, 3);
                    Color want = 0xFFFFFF;
                    // The order of the colour rule is written out again with plain values instead
                    // of calling Fill, so a changed constant or order there fails here.
                    if (s > 0) want = ru > 0 ? 0xFF822C : 0xFFCC66;
                    else if (ru > 0) want = 0xF0FB41;
                    else if (ir > 0) want = 0xFF8E7B;
                    ASSERT_EQ(c.fills[r], want) << v << " " << int(t) << " row " << r;
                    if (want != 0xFFFFFF) ++coloured;
                }
            }
        }
    }
    EXPECT_GT(coloured, 1000);
}

} // namespace
