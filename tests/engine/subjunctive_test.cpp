// Present and past subjunctive: forms, marks and glosses of verbs that
// exercise each rule, built from the present and preterite of the same verb.
#include "SubjunctiveImperativeVerbs.h"

#include <gtest/gtest.h>

#include <array>

using namespace VerbList;
using SubjunctiveImperativeVerbs::S;
using SubjunctiveImperativeVerbs::U;
using SubjunctiveImperativeVerbs::V;

namespace {

using Six = std::array<int, 6>;
// A row with no mark in any of the six persons, for the mark columns a verb leaves empty.
constexpr Six k0{0, 0, 0, 0, 0, 0};

// What one verb must give. Forms and marks share the person index: 0 to 2 are the singular
// persons, 3 is nosotros, 4 vosotros and 5 the third person plural.
struct Row {
    const char* infinitive;
    // The split is at bare commas, so a space after a comma would become part of the next form.
    // The spaces in "me lave" belong to the form itself.
    const char* forms; // six forms separated by ","
    // Compared with mark columns 1, 2 and 3 in this order. The values are codes, not just yes or
    // no: pensar has stem 1 and dormir stem 2. A verb may have marks in more than one column, as
    // empezar has in stem and rule.
    Six stem, rule, irreg;
};

class SubjunctiveB : public ::testing::Test {
protected:
    // Runs once for the suite, not before each test, so the tests share one set of built tables.
    // They only read them; a test that wrote to them would change what later tests see.
    static void SetUpTestSuite() { SubjunctiveImperativeVerbs::Build(); }
};

// Compares forms and marks for each row. Marks are read as [verb][row][column], rows 0 to 5 being
// the persons and row 6 the summary over them. The marks' type is a template parameter, so the
// present and past tables need not have the same one.
template <typename Marks>
void checkRows(const std::vector<Row>& rows, const PersonStrs& forms, const Marks& marks)
{
    for (const Row& r : rows) {
        const int v = V(U(r.infinitive));
        SCOPED_TRACE(r.infinitive);
        // A negative index must not reach the tables. A failed ASSERT returns from this function,
        // so the remaining rows go unchecked, which is also why the function has to be void.
        ASSERT_GE(v, 0);
        const QStringList want = U(r.forms).split(QLatin1Char(','));
        // Guards want[p] below: a row with a missing comma stops here instead of reading past the
        // end of the list.
        ASSERT_EQ(want.size(), 6);
        // Worked out from the expected marks, not read from the table: slots 1 to 3 say whether
        // their column is marked in at least one person.
        std::array<int, 4> summary{};
        for (int p = 0; p < 6; ++p) {
            SCOPED_TRACE(p);
            EXPECT_EQ(S(forms[v][p]), S(want[p]));
            // Column 0 stays zero in the person rows; it has a meaning only in the summary row.
            EXPECT_EQ(marks[v][p][0], 0);
            EXPECT_EQ(marks[v][p][1], r.stem[p]);
            EXPECT_EQ(marks[v][p][2], r.rule[p]);
            EXPECT_EQ(marks[v][p][3], r.irreg[p]);
            // The summary drops the code and keeps 1. For empezar, stem code 1 and rule code 2
            // give {1, 1, 1, 0}.
            if (r.stem[p]) summary[1] = 1;
            if (r.rule[p]) summary[2] = 1;
            if (r.irreg[p]) summary[3] = 1;
        }
        summary[0] = summary[1] | summary[2] | summary[3];
        // For dar the irregular marks 2, 0, 2, 0, 2, 0 must give {1, 0, 0, 1} in row 6.
        for (int c = 0; c <= 3; ++c) EXPECT_EQ(marks[v][6][c], summary[c]) << "summary column " << c;
    }
}

TEST_F(SubjunctiveB, PresentSubjunctiveFormsAndMarks)
{
    // The same number means different things in different columns: 3 stands under stem for
    // preferir, under rule for averiguar and under irregular for enviar.
    const Six all1{1, 1, 1, 1, 1, 1}, all2{2, 2, 2, 2, 2, 2}, all3{3, 3, 3, 3, 3, 3};
    // Nosotros and vosotros are zero because they keep the infinitive's vowel: piense but
    // pensemos. Prohibir uses the same pattern in its rule column, for its accent.
    const Six arStem{1, 1, 1, 0, 0, 1};
    // Marks follow the written form person by person. Dar is marked for dé, which has an accent
    // the plain ending e lacks, and for deis, which lacks the accent of éis; des, demos and den
    // are unmarked.
    const std::vector<Row> rows = {
        {"hablar", "hable,hables,hable,hablemos,habléis,hablen", k0, k0, k0},
        {"buscar", "busque,busques,busque,busquemos,busquéis,busquen", k0, all2, k0},
        {"pagar", "pague,pagues,pague,paguemos,paguéis,paguen", k0, all2, k0},
        {"empezar", "empiece,empieces,empiece,empecemos,empecéis,empiecen", arStem, all2, k0},
        {"jugar", "juegue,juegues,juegue,juguemos,juguéis,jueguen", arStem, all2, k0},
        {"averiguar", "averigüe,averigües,averigüe,averigüemos,averigüéis,averigüen", k0, all3, k0},
        {"oler", "huela,huelas,huela,olamos,oláis,huelan", arStem, k0, k0},
        {"pensar", "piense,pienses,piense,pensemos,penséis,piensen", arStem, k0, k0},
        {"dormir", "duerma,duermas,duerma,durmamos,durmáis,duerman", all2, k0, k0},
        {"preferir", "prefiera,prefieras,prefiera,prefiramos,prefiráis,prefieran", all3, k0, k0},
        {"erguir", "yerga,yergas,yerga,irgamos,irgáis,yergan", {4, 4, 4, 4, 4, 4}, all1, k0},
        {"pedir", "pida,pidas,pida,pidamos,pidáis,pidan", {5, 5, 5, 5, 5, 5}, k0, k0},
        {"elegir", "elija,elijas,elija,elijamos,elijáis,elijan", {5, 5, 5, 5, 5, 5}, all1, k0},
        {"seguir", "siga,sigas,siga,sigamos,sigáis,sigan", {5, 5, 5, 5, 5, 5}, all1, k0},
        // i->ie: nosotros and vosotros keep the infinitive's i, regular as
        // pensemos and volvamos are.
        {"adquirir", "adquiera,adquieras,adquiera,adquiramos,adquiráis,adquieran", {6, 6, 6, 0, 0, 6}, k0, k0},
        {"reír", "ría,rías,ría,riamos,riais,rían", {7, 7, 7, 7, 7, 7}, k0, k0},
        {"enviar", "envíe,envíes,envíe,enviemos,enviéis,envíen", k0, k0, {3, 3, 3, 0, 0, 3}},
        {"continuar", "continúe,continúes,continúe,continuemos,continuéis,continúen", k0, k0, {3, 3, 3, 0, 0, 3}},
        {"prohibir", "prohíba,prohíbas,prohíba,prohibamos,prohibáis,prohíban", k0, arStem, k0},
        {"conocer", "conozca,conozcas,conozca,conozcamos,conozcáis,conozcan", k0, all1, k0},
        {"construir", "construya,construyas,construya,construyamos,construyáis,construyan", k0, all1, k0},
        {"tener", "tenga,tengas,tenga,tengamos,tengáis,tengan", k0, k0, all1},
        {"decir", "diga,digas,diga,digamos,digáis,digan", k0, k0, all1},
        {"oír", "oiga,oigas,oiga,oigamos,oigáis,oigan", k0, k0, all1},
        {"prever", "prevea,preveas,prevea,preveamos,preveáis,prevean", k0, k0, all1},
        {"entrever", "entrevea,entreveas,entrevea,entreveamos,entreveáis,entrevean", k0, k0, all1},
        {"avergonzar", "avergüence,avergüences,avergüence,avergoncemos,avergoncéis,avergüencen", arStem, all2, k0},
        {"cocer", "cueza,cuezas,cueza,cozamos,cozáis,cuezan", k0, k0, all1},
        {"sobresalir", "sobresalga,sobresalgas,sobresalga,sobresalgamos,sobresalgáis,sobresalgan", k0, k0, all1},
        {"equivaler", "equivalga,equivalgas,equivalga,equivalgamos,equivalgáis,equivalgan", k0, k0, all1},
        {"dar", "dé,des,dé,demos,deis,den", k0, k0, {2, 0, 2, 0, 2, 0}},
        {"estar", "esté,estés,esté,estemos,estéis,estén", k0, k0, {2, 2, 2, 0, 0, 2}},
        {"haber", "haya,hayas,haya,hayamos,hayáis,hayan", k0, k0, all2},
        {"ir", "vaya,vayas,vaya,vayamos,vayáis,vayan", k0, k0, all2},
        {"saber", "sepa,sepas,sepa,sepamos,sepáis,sepan", k0, k0, all2},
        {"ser", "sea,seas,sea,seamos,seáis,sean", k0, k0, all2},
        {"lavarse", "me lave,te laves,se lave,nos lavemos,os lavéis,se laven", k0, k0, k0},
        {"sentarse", "me siente,te sientes,se siente,nos sentemos,os sentéis,se sienten", arStem, k0, k0},
        {"irse", "me vaya,te vayas,se vaya,nos vayamos,os vayáis,se vayan", k0, k0, all2},
    };
    checkRows(rows, PresentSubj, PresentSubjIrreg);
}

TEST_F(SubjunctiveB, PresentSubjunctiveSpareColumnStaysZero)
{
    // Goes through every verb, not just the sample rows, and includes summary row 6. Column 4 is
    // the one checkRows doesn't read.
    for (int v = 0; v < nVerbs; ++v) {
        for (int r = 0; r <= 6; ++r) EXPECT_EQ(PresentSubjIrreg[v][r][4], 0) << Infinitive[v].toStdString();
    }
}

TEST_F(SubjunctiveB, PastSubjunctiveFormsAndMarks)
{
    const Six all1{1, 1, 1, 1, 1, 1};
    // All six forms come from one preterite form, the third person plural, so a mark here covers
    // all six persons or none: durmieron gives durmiera and also durmiéramos. Reír is marked under
    // both stem and rule, so its summary is {1, 1, 1, 0}.
    const std::vector<Row> rows = {
        {"hablar", "hablara,hablaras,hablara,habláramos,hablarais,hablaran", k0, k0, k0},
        {"comer", "comiera,comieras,comiera,comiéramos,comierais,comieran", k0, k0, k0},
        // The preterite marks only yo (busqué): no past subjunctive mark.
        {"buscar", "buscara,buscaras,buscara,buscáramos,buscarais,buscaran", k0, k0, k0},
        {"dormir", "durmiera,durmieras,durmiera,durmiéramos,durmierais,durmieran", all1, k0, k0},
        {"leer", "leyera,leyeras,leyera,leyéramos,leyerais,leyeran", k0, all1, k0},
        {"construir", "construyera,construyeras,construyera,construyéramos,construyerais,construyeran", k0, all1, k0},
        {"bullir", "bullera,bulleras,bullera,bulléramos,bullerais,bulleran", k0, all1, k0},
        {"reír", "riera,rieras,riera,riéramos,rierais,rieran", all1, all1, k0},
        {"ser", "fuera,fueras,fuera,fuéramos,fuerais,fueran", k0, k0, all1},
        {"ir", "fuera,fueras,fuera,fuéramos,fuerais,fueran", k0, k0, all1},
        {"decir", "dijera,dijeras,dijera,dijéramos,dijerais,dijeran", k0, k0, all1},
        {"tener", "tuviera,tuvieras,tuviera,tuviéramos,tuvierais,tuvieran", k0, k0, all1},
        {"dar", "diera,dieras,diera,diéramos,dierais,dieran", k0, k0, all1},
        {"lavarse", "me lavara,te lavaras,se lavara,nos laváramos,os lavarais,se lavaran", k0, k0, k0},
        {"irse", "me fuera,te fueras,se fuera,nos fuéramos,os fuerais,se fueran", k0, k0, all1},
    };
    checkRows(rows, PastSubj, PastSubjIrreg);
}

TEST_F(SubjunctiveB, GlossesUseTheVerbsEnglishAndPronoun)
{
    const int comer = V(QStringLiteral("comer"));
    // In person order, so index 4 is the one that needs "(plural)" to tell it from index 1.
    const QStringList may = {".. that I may eat", ".. that you may eat", ".. that he may eat",
                             ".. that we may eat", ".. that you (plural) may eat", ".. that they may eat"};
    const QStringList might = {".. that I might eat", ".. that you might eat", ".. that he might eat",
                               ".. that we might eat", ".. that you (plural) might eat", ".. that they might eat"};
    for (int p = 0; p < 6; ++p) {
        EXPECT_EQ(S(PresentSubjEng[comer][p]), S(may[p]));
        EXPECT_EQ(S(PastSubjEng[comer][p]), S(might[p]));
    }
    const int buscar = V(QStringLiteral("buscar"));
    // An English meaning of more than one word follows "may" whole.
    EXPECT_EQ(S(PresentSubjEng[buscar][5]), S(QStringLiteral(".. that they may look for")));
    // Reflexive verbs take the same glosses; third-person-only verbs say "it".
    const int lavarse = V(QStringLiteral("lavarse"));
    // "oneself" is not fitted to the person: even the yo form keeps it.
    EXPECT_EQ(S(PastSubjEng[lavarse][0]), S(QStringLiteral(".. that I might wash oneself")));
    const int llover = V(QStringLiteral("llover"));
    // Index 2 is the third person singular, where comer has "he".
    EXPECT_EQ(S(PresentSubjEng[llover][2]), S(QStringLiteral(".. that it may rain")));
    EXPECT_EQ(S(PastSubjEng[llover][2]), S(QStringLiteral(".. that it might rain")));
}

TEST_F(SubjunctiveB, StemChangesAloneRaiseNoFlags)
{
    // Regular verbs, and verbs whose only changes are stem changes, end the
    // whole build with both flags False.
    for (const char* inf : {"hablar", "comer", "vivir", "pensar", "dormir"}) {
        const int v = V(U(inf));
        SCOPED_TRACE(inf);
        // Pensar and dormir do have stem marks in the subjunctive tables, so these flags can't be
        // derived from the summary's column 0, which is 1 for them.
        EXPECT_FALSE(ThisRules[v]);
        EXPECT_FALSE(ThisIrreg[v]);
    }
}

} // namespace
