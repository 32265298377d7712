// Present and past participles: forms and marks of verbs that exercise each
// rule, including the mended forms (predicho, entrevisto).
#include "SubjunctiveImperativeVerbs.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace VerbList;
using SubjunctiveImperativeVerbs::S;
using SubjunctiveImperativeVerbs::U;
using SubjunctiveImperativeVerbs::V;

namespace {

// Compares the participles and their marks in the verb table with rows written out by hand. The
// fixture calls Build once for the suite, and the tests then only read the shared tables. Two
// tests feed rows to checkRows, which looks up each infinitive and compares its form and four
// marks. The third reads the verb flags, to see which participle marks raise them.
struct PartRow {
    const char* infinitive;
    const char* form;
    int stem, rule, irreg; // columns 1..3
};

// The static setup runs once, before the first test of the suite, so what the tests read has to
// stay unchanged between them.
class ParticiplesB : public ::testing::Test {
protected:
    static void SetUpTestSuite() { SubjunctiveImperativeVerbs::Build(); }
};

// Serves both participles: the caller passes a table of forms together with the marks that belong
// to it. Swapping in the marks of the other participle would still compile, since both have the
// same type.
void checkRows(const std::vector<PartRow>& rows, const PerVerb<QString>& forms, const PartMarks& marks)
{
    for (const PartRow& r : rows) {
        // The rows are UTF-8 literals with accents and ñ, so the infinitive is converted before
        // the lookup.
        const int v = V(U(r.infinitive));
        SCOPED_TRACE(r.infinitive);
        // A negative index must not reach the arrays below. The fatal check returns from
        // checkRows, so the rows after an unknown infinitive are not compared, while the EXPECT
        // checks let the loop go on.
        ASSERT_GE(v, 0);
        EXPECT_EQ(S(forms[v]), S(U(r.form)));
        EXPECT_EQ(marks[v][1], r.stem);
        EXPECT_EQ(marks[v][2], r.rule);
        EXPECT_EQ(marks[v][3], r.irreg);
        // Column 0 sums up the other three: it is 1 as soon as one of them is set. For teñir, 4,
        // 5, 0 gives 1; for hablar, 0, 0, 0 gives 0.
        EXPECT_EQ(marks[v][0], (r.stem || r.rule || r.irreg) ? 1 : 0);
    }
}

TEST_F(ParticiplesB, PresentParticiple)
{
    // Stem and rule marks are independent and can meet in one verb: tiñendo has stem 4 and rule 5.
    // Similar looking forms may be marked differently: durmiendo has stem mark 1, but pudiendo has
    // only the irregular mark, and oyendo has rule 3 where leyendo has rule 1.
    const std::vector<PartRow> rows = {
        // clang-format off
        {"hablar", "hablando", 0, 0, 0},     {"comer", "comiendo", 0, 0, 0},
        {"vivir", "viviendo", 0, 0, 0},      {"pensar", "pensando", 0, 0, 0},
        {"volver", "volviendo", 0, 0, 0},    {"dormir", "durmiendo", 1, 0, 0},
        {"morir", "muriendo", 1, 0, 0},      {"sentir", "sintiendo", 2, 0, 0},
        {"preferir", "prefiriendo", 2, 0, 0}, {"venir", "viniendo", 2, 0, 0},
        {"erguir", "irguiendo", 3, 0, 0},    {"pedir", "pidiendo", 4, 0, 0},
        {"servir", "sirviendo", 4, 0, 0},    {"seguir", "siguiendo", 4, 0, 0},
        {"adquirir", "adquiriendo", 0, 0, 0}, {"leer", "leyendo", 0, 1, 0},
        {"caer", "cayendo", 0, 1, 0},        {"traer", "trayendo", 0, 1, 0},
        {"construir", "construyendo", 0, 1, 0}, {"huir", "huyendo", 0, 1, 0},
        {"ir", "yendo", 0, 1, 0},            {"oír", "oyendo", 0, 3, 0},
        {"reír", "riendo", 4, 2, 0},         {"sonreír", "sonriendo", 4, 2, 0},
        {"freír", "friendo", 4, 2, 0},       {"bullir", "bullendo", 0, 4, 0},
        {"gruñir", "gruñendo", 0, 5, 0},     {"teñir", "tiñendo", 4, 5, 0},
        {"poder", "pudiendo", 0, 0, 1},
        // Reflexive verbs: accented ending, pronoun after it.
        {"lavarse", "lavándose", 0, 0, 0},   {"levantarse", "levantándose", 0, 0, 0},
        {"ponerse", "poniéndose", 0, 0, 0},  {"vestirse", "vistiéndose", 4, 0, 0},
        {"dormirse", "durmiéndose", 1, 0, 0}, {"caerse", "cayéndose", 0, 1, 0},
        {"irse", "yéndose", 0, 1, 0},        {"reírse", "riéndose", 4, 2, 0},
        // clang-format on
    };
    checkRows(rows, PresentPart, PresentPartIrreg);
}

TEST_F(ParticiplesB, PastParticiple)
{
    // No past participle here has a stem mark, and rule and irregular marks do not meet. Rule 1
    // goes with the accented í after a, e or o, as in caído, leído and oído; construido and huido,
    // after u, stay unmarked. A compound need not follow its base verb: predecir gives predicho,
    // but bendecir gives bendecido.
    const std::vector<PartRow> rows = {
        // clang-format off
        {"hablar", "hablado", 0, 0, 0},      {"comer", "comido", 0, 0, 0},
        {"vivir", "vivido", 0, 0, 0},        {"ir", "ido", 0, 0, 0},
        {"leer", "leído", 0, 1, 0},          {"creer", "creído", 0, 1, 0},
        {"caer", "caído", 0, 1, 0},          {"traer", "traído", 0, 1, 0},
        {"oír", "oído", 0, 1, 0},            {"reír", "reído", 0, 1, 0},
        {"sonreír", "sonreído", 0, 1, 0},    {"construir", "construido", 0, 0, 0},
        {"huir", "huido", 0, 0, 0},          {"abrir", "abierto", 0, 0, 1},
        {"descubrir", "descubierto", 0, 0, 1}, {"escribir", "escrito", 0, 0, 1},
        {"describir", "descrito", 0, 0, 1},  {"hacer", "hecho", 0, 0, 1},
        {"deshacer", "deshecho", 0, 0, 1},   {"satisfacer", "satisfecho", 0, 0, 1},
        {"poner", "puesto", 0, 0, 1},        {"componer", "compuesto", 0, 0, 1},
        {"morir", "muerto", 0, 0, 1},        {"romper", "roto", 0, 0, 1},
        {"resolver", "resuelto", 0, 0, 1},   {"volver", "vuelto", 0, 0, 1},
        {"devolver", "devuelto", 0, 0, 1},   {"pudrir", "podrido", 0, 0, 1},
        {"freír", "frito", 0, 0, 1},         {"sofreír", "sofrito", 0, 0, 1},
        {"decir", "dicho", 0, 0, 1},         {"contradecir", "contradicho", 0, 0, 1},
        {"desdecir", "desdicho", 0, 0, 1},   {"predecir", "predicho", 0, 0, 1},
        {"bendecir", "bendecido", 0, 0, 0},  {"maldecir", "maldecido", 0, 0, 0},
        {"ver", "visto", 0, 0, 1},           {"prever", "previsto", 0, 0, 1},
        {"entrever", "entrevisto", 0, 0, 1}, {"tener", "tenido", 0, 0, 0},
        // Reflexive verbs: the bare participle, no pronoun.
        {"lavarse", "lavado", 0, 0, 0},      {"ponerse", "puesto", 0, 0, 1},
        {"caerse", "caído", 0, 1, 0},
        // clang-format on
    };
    checkRows(rows, PastPart, PastPartIrreg);
}

TEST_F(ParticiplesB, ParticipleMarksRaiseVerbFlags)
{
    // abrir and escribir are regular in every tense: only the irregular past
    // participle raises ThisIrreg.
    for (const char* inf : {"abrir", "escribir"}) {
        // The flags are read as the whole build left them, with nothing cleared first, so a false
        // flag means that no tense or participle left it raised.
        SCOPED_TRACE(inf);
        EXPECT_TRUE(ThisIrreg[V(U(inf))]);
        EXPECT_FALSE(ThisRules[V(U(inf))]);
    }
    // dormir's stem marks (durmiendo) raise neither flag.
    EXPECT_FALSE(ThisRules[V(QStringLiteral("dormir"))]);
    EXPECT_FALSE(ThisIrreg[V(QStringLiteral("dormir"))]);
}

} // namespace
