// Forms of shipped verbs whose records decide them: the stem-change code,
// the accent flag, the kind and the -ír spelling. A wrong class field in a
// record shows up here as a wrong form.
#include "engine/VerbList.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

using namespace VerbList;

namespace {

// Checks conjugated forms in the VerbList tables against spellings written out by hand. The
// fixture sets up the tables once and maps each infinitive to its row number, and the tests then
// look a verb up by name and compare the cells of that row. One test also scans the whole table
// for a missing accent, so it covers verbs that no list here names. The tests share the tables and
// the map and only read them, so their order does not matter.
class ShippedForms : public ::testing::Test {
protected:
    // GoogleTest calls this once, before the first test of the fixture, not before each test. A
    // test that changed the tables would therefore affect those after it.
    static void SetUpTestSuite()
    {
        ResetTable();
        BuildTable();
        // The map reads the infinitives out of the table, so it has to be filled after
        // BuildTable(). Should an infinitive occur twice, insert() keeps the later row.
        for (int v = 0; v < nVerbs; ++v) index().insert(Infinitive[v], v);
    }
    static QHash<QString, int>& index()
    {
        // Built on the first call and kept until the program ends, so the setup and the tests see
        // the same map.
        static QHash<QString, int> byInf;
        return byInf;
    }
    // Gives -1 for an infinitive that is not in the table, and the lookup adds no entry. Check the
    // result before using it as a row number.
    static int verb(const char* inf) { return index().value(QString::fromUtf8(inf), -1); }
};

// The rows of kForms are filled by position, so the order of these fields must match the order of
// the columns there.
struct Forms {
    const char* inf;
    const char* yo;      // present, yo
    const char* ellos;   // present, ellos
    const char* pretEl;  // preterite, él
    const char* subjNos; // present subjunctive, nosotros
    const char* tu;      // positive imperative, tú
    const char* gerund;
    const char* pastPart;
};

// Similar verbs stand together where their forms part: decir gives "di" and "dicho" but bendecir
// "bendice" and "bendecido", and enviar takes an accent in "envío" where estudiar has none in
// "estudio".
const Forms kForms[] = {
    {"tener", "tengo", "tienen", "tuvo", "tengamos", "ten", "teniendo", "tenido"},
    {"venir", "vengo", "vienen", "vino", "vengamos", "ven", "viniendo", "venido"},
    {"decir", "digo", "dicen", "dijo", "digamos", "di", "diciendo", "dicho"},
    {"bendecir", "bendigo", "bendicen", "bendijo", "bendigamos", "bendice", "bendiciendo", "bendecido"},
    {"poder", "puedo", "pueden", "pudo", "podamos", "puede", "pudiendo", "podido"},
    {"querer", "quiero", "quieren", "quiso", "queramos", "quiere", "queriendo", "querido"},
    {"seguir", "sigo", "siguen", "siguió", "sigamos", "sigue", "siguiendo", "seguido"},
    {"dormir", "duermo", "duermen", "durmió", "durmamos", "duerme", "durmiendo", "dormido"},
    {"preferir", "prefiero", "prefieren", "prefirió", "prefiramos", "prefiere", "prefiriendo", "preferido"},
    {"pedir", "pido", "piden", "pidió", "pidamos", "pide", "pidiendo", "pedido"},
    {"reír", "río", "ríen", "rio", "riamos", "ríe", "riendo", "reído"},
    {"sonreír", "sonrío", "sonríen", "sonrió", "sonriamos", "sonríe", "sonriendo", "sonreído"},
    {"freír", "frío", "fríen", "frio", "friamos", "fríe", "friendo", "frito"},
    {"oír", "oigo", "oyen", "oyó", "oigamos", "oye", "oyendo", "oído"},
    {"cocer", "cuezo", "cuecen", "coció", "cozamos", "cuece", "cociendo", "cocido"},
    {"torcer", "tuerzo", "tuercen", "torció", "torzamos", "tuerce", "torciendo", "torcido"},
    {"jugar", "juego", "juegan", "jugó", "juguemos", "juega", "jugando", "jugado"},
    {"oler", "huelo", "huelen", "olió", "olamos", "huele", "oliendo", "olido"},
    {"errar", "yerro", "yerran", "erró", "erremos", "yerra", "errando", "errado"},
    {"erguir", "yergo", "yerguen", "irguió", "irgamos", "yergue", "irguiendo", "erguido"},
    {"adquirir", "adquiero", "adquieren", "adquirió", "adquiramos", "adquiere", "adquiriendo", "adquirido"},
    {"enviar", "envío", "envían", "envió", "enviemos", "envía", "enviando", "enviado"},
    {"continuar", "continúo", "continúan", "continuó", "continuemos", "continúa", "continuando", "continuado"},
    {"estudiar", "estudio", "estudian", "estudió", "estudiemos", "estudia", "estudiando", "estudiado"},
    {"cambiar", "cambio", "cambian", "cambió", "cambiemos", "cambia", "cambiando", "cambiado"},
    {"averiguar", "averiguo", "averiguan", "averiguó", "averigüemos", "averigua", "averiguando", "averiguado"},
    {"empezar", "empiezo", "empiezan", "empezó", "empecemos", "empieza", "empezando", "empezado"},
    {"obtener", "obtengo", "obtienen", "obtuvo", "obtengamos", "obtén", "obteniendo", "obtenido"},
    {"prevenir", "prevengo", "previenen", "previno", "prevengamos", "prevén", "previniendo", "prevenido"},
    {"construir", "construyo", "construyen", "construyó", "construyamos", "construye", "construyendo", "construido"},
    {"elegir", "elijo", "eligen", "eligió", "elijamos", "elige", "eligiendo", "elegido"},
    {"teñir", "tiño", "tiñen", "tiñó", "tiñamos", "tiñe", "tiñendo", "teñido"},
    {"prohibir", "prohíbo", "prohíben", "prohibió", "prohibamos", "prohíbe", "prohibiendo", "prohibido"},
};

} // namespace

TEST_F(ShippedForms, RecordsGiveTheRightForms)
{
    for (const Forms& f : kForms) {
        const int v = verb(f.inf);
        // An unknown verb ends the whole test here, before -1 can be used as an index. The EXPECT
        // lines below carry on after a mismatch, so one run shows all the wrong forms of a verb.
        ASSERT_GE(v, 0) << f.inf;
        // Tenses are indexed by person: 0 yo, 2 él, 3 nosotros, 5 ellos. The imperative counts
        // differently, with tú at 0. For tener, cell 0 of the present is "tengo" and cell 5
        // "tienen".
        EXPECT_EQ(Present[v][0], QString::fromUtf8(f.yo)) << f.inf;
        EXPECT_EQ(Present[v][5], QString::fromUtf8(f.ellos)) << f.inf;
        EXPECT_EQ(Preterite[v][2], QString::fromUtf8(f.pretEl)) << f.inf;
        EXPECT_EQ(PresentSubj[v][3], QString::fromUtf8(f.subjNos)) << f.inf;
        EXPECT_EQ(Imperative[v][0], QString::fromUtf8(f.tu)) << f.inf;
        EXPECT_EQ(PresentPart[v], QString::fromUtf8(f.gerund)) << f.inf;
        EXPECT_EQ(PastPart[v], QString::fromUtf8(f.pastPart)) << f.inf;
    }
}

// A vowel, a silent h, then i or u: the two vowels stand apart, and a
// stressed i or u takes the accent (rehíce, prohíbo).
TEST_F(ShippedForms, StressedVowelAfterSilentHTakesTheAccent)
{
    const int v = verb("rehacer");
    ASSERT_GE(v, 0);
    QStringList pret;
    for (const QString& f : Preterite[v]) pret << f;
    // Joining the cells compares the tense in one go, including the number and order of its
    // persons.
    EXPECT_EQ(pret.join(','), QString::fromUtf8("rehíce,rehiciste,rehízo,rehicimos,rehicisteis,rehicieron"));
    EXPECT_EQ(Preterite[verb("deshacer")][0], QStringLiteral("deshice")); // no hiatus after s
    // Here the h opens the word with no vowel before it, so the i needs no accent, unlike in
    // "rehízo".
    EXPECT_EQ(Preterite[verb("hacer")][2], QStringLiteral("hizo"));

    // Over the whole list: an unaccented i or u after vowel + h, followed by
    // one last syllable ending in a vowel, n or s, would carry the stress
    // without its accent (the fault "rehice", "prohibo" would show).
    const QRegularExpression unmarked(QString::fromUtf8("[aeiouáéíóú]h[iu][^aeiouáéíóúü ]+[aeiou][ns]?$"));
    QStringList faults;
    // The pattern is anchored at the end of the string, so a form of several words is split and
    // each word tried alone; an empty form yields no words. "rehice" matches as e, h, i, c, e.
    // "rehiciste" does not, since more than one syllable follows the first i, and "rehíce" does
    // not, since í is outside [iu].
    auto look = [&](int w, const QString& form) {
        for (const QString& word : form.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            if (unmarked.match(word).hasMatch()) faults << Infinitive[w] + QStringLiteral(": ") + word;
    };
    for (int w = 0; w < nVerbs; ++w) {
        // Pointers let one loop walk the seven tenses without copying their rows.
        for (const auto* tense : {&Present[w], &Preterite[w], &Imperfect[w], &Future[w], &Conditional[w],
                                  &PresentSubj[w], &PastSubj[w]})
            for (const QString& f : *tense) look(w, f);
        for (const QString& f : Imperative[w]) look(w, f);
        look(w, PresentPart[w]);
        look(w, PastPart[w]);
    }
    // The words are gathered first so that a failure lists every offender with its infinitive, not
    // just the first.
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QStringLiteral(", ")).toStdString();
}

// An attached pronoun adds a syllable, so the stress of "levanta" must be written in "levántate",
// while the short "ponte" needs no accent. The nosotros form also loses its s before "nos":
// "levantemos" becomes "levantémonos".
TEST_F(ShippedForms, ReflexiveCommandsKeepTheirStress)
{
    // tú, usted, nosotros, vosotros, ustedes.
    const std::array<const char*, 6> rows[] = {
        {"levantarse", "levántate", "levántese", "levantémonos", "levantaos", "levántense"},
        {"acostarse", "acuéstate", "acuéstese", "acostémonos", "acostaos", "acuéstense"},
        {"vestirse", "vístete", "vístase", "vistámonos", "vestíos", "vístanse"},
        {"ponerse", "ponte", "póngase", "pongámonos", "poneos", "pónganse"},
        {"acercarse", "acércate", "acérquese", "acerquémonos", "acercaos", "acérquense"},
        {"afeitarse", "aféitate", "aféitese", "afeitémonos", "afeitaos", "aféitense"},
        {"caerse", "cáete", "cáigase", "caigámonos", "caeos", "cáiganse"},
        {"reírse", "ríete", "ríase", "riámonos", "reíos", "ríanse"},
        {"detenerse", "detente", "deténgase", "detengámonos", "deteneos", "deténganse"},
        {"avergonzarse", "avergüénzate", "avergüéncese", "avergoncémonos", "avergonzaos", "avergüéncense"},
    };
    for (const auto& r : rows) {
        const int v = verb(r[0]);
        ASSERT_GE(v, 0) << r[0];
        // Column 0 of a row is the infinitive, so command q stands in column q + 1: q = 2,
        // nosotros, is compared with r[3].
        for (int q = 0; q < 5; ++q) EXPECT_EQ(Imperative[v][q], QString::fromUtf8(r[q + 1])) << r[0] << " " << q;
    }
}

TEST_F(ShippedForms, EnglishGlossesReadAsEnglish)
{
    struct Gloss {
        const char* inf;
        const char* presEl;
        const char* pretTu;
        const char* fut;
    };
    // The rows cover spelling changes ("studies"), irregular pasts ("had"), words trailing the
    // verb ("looks for") and verbs whose third person is "it" while the other persons keep "you"
    // and "I".
    const Gloss glosses[] = {
        {"ser", "he is", "you were", "I will be"},
        {"tener", "he has", "you had", "I will have"},
        {"buscar", "he looks for", "you looked for", "I will look for"},
        {"estudiar", "he studies", "you studied", "I will study"},
        {"levantarse", "he gets up", "you got up", "I will get up"},
        {"llamarse", "he is called", "you were called", "I will be called"},
        {"deber", "he has to", "you had to", "I will have to"},
        {"llover", "it rains", "you rained", "I will rain"},
        {"costar", "it costs", "you cost", "I will cost"},
        {"gustar", "he is pleasing to", "you were pleasing to", "I will be pleasing to"},
    };
    for (const Gloss& g : glosses) {
        const int v = verb(g.inf);
        ASSERT_GE(v, 0) << g.inf;
        // The English tables use the same person numbers as the Spanish tenses: 2 for he or it, 1
        // for you, 0 for I.
        EXPECT_EQ(PresentEng[v][2], QString::fromUtf8(g.presEl)) << g.inf;
        EXPECT_EQ(PreteriteEng[v][1], QString::fromUtf8(g.pretTu)) << g.inf;
        EXPECT_EQ(FutureEng[v][0], QString::fromUtf8(g.fut)) << g.inf;
    }
}
