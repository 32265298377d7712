// The imperative: positive forms (with the reflexive pronoun and its accent),
// negative forms, marks and the English gloss; and the blanking of the
// persons that third-person-only verbs lack.
#include "SubjunctiveImperativeVerbs.h"

#include <gtest/gtest.h>

#include <vector>

using namespace VerbList;
using SubjunctiveImperativeVerbs::S;
using SubjunctiveImperativeVerbs::U;
using SubjunctiveImperativeVerbs::V;

namespace {

// The table is built once for the suite, not before each test, so tests using this fixture share
// it and should only read it.
class ImperativeB : public ::testing::Test {
protected:
    static void SetUpTestSuite() { SubjunctiveImperativeVerbs::Build(); }
};

// One verb with its expected commands. Slots 0 to 4 are the positive forms for tú, usted,
// nosotros, vosotros and ustedes, and slots 5 to 9 the negative ones in the same order: for
// hablar, slot 1 is "hable" and slot 6 is "no hable".
struct ImpRow {
    const char* infinitive;
    const char* forms; // the slots from 0 on, separated by ","; 5 or 10 of them
    const char* marks; // non-zero marks as "slot.column=value", separated by spaces
};

// Compares the listed forms, then the marks of all ten slots and the summary row. A row that lists
// only the five positive forms must still name the marks of slots 5 to 9, since those are compared
// either way.
void checkRows(const std::vector<ImpRow>& rows)
{
    for (const ImpRow& r : rows) {
        const int v = V(U(r.infinitive));
        SCOPED_TRACE(r.infinitive);
        // A failed ASSERT returns from checkRows, so an infinitive that is not found also ends the
        // rows after it, before v is used as an index.
        ASSERT_GE(v, 0);
        const QStringList want = U(r.forms).split(QLatin1Char(','));
        // The number of listed forms sets the range, so with five of them the negative forms are
        // left unchecked.
        for (int q = 0; q < want.size(); ++q) EXPECT_EQ(S(Imperative[v][q]), S(want[q])) << "slot " << q;

        // Starts at zero so that a slot or column the row does not name is expected to have no
        // mark, and a stray mark in the table fails the test.
        int expected[10][4] = {};
        for (const QString& m : U(r.marks).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // For "2.3=4" the part before the point gives slot 2, the part between point and
            // equals sign gives column 3, and the rest gives the value 4, so expected[2][3]
            // becomes 4.
            const int q = m.section(QLatin1Char('.'), 0, 0).toInt();
            const int c = m.section(QLatin1Char('.'), 1).section(QLatin1Char('='), 0, 0).toInt();
            expected[q][c] = m.section(QLatin1Char('='), 1).toInt();
        }
        // The summary is worked out from the expected marks, not listed in the row. It holds only
        // 0 or 1: irse has the values 3, 1, 4 and 5 in column 3, which give 1 in column 3 and 1 in
        // column 0, the column that says some mark is present.
        int summary[4] = {};
        for (int q = 0; q < 10; ++q) {
            for (int c = 0; c <= 3; ++c) {
                EXPECT_EQ(ImperativeIrreg[v][q][c], expected[q][c]) << "slot " << q << " column " << c;
                if (expected[q][c]) summary[c] = summary[0] = 1;
            }
        }
        for (int c = 0; c <= 3; ++c) EXPECT_EQ(ImperativeIrreg[v][10][c], summary[c]) << "summary column " << c;
    }
}

TEST_F(ImperativeB, AllTenFormsAndMarks)
{
    // In these rows column 1 goes with stem vowel changes, as in pensar, where piensa has 2 and
    // piense has 1, while pensemos and pensad keep the e and have no mark. Column 2 covers changes
    // such as acerque, and column 3 others such as vaya or gradúe. The accent that a joined
    // pronoun brings is not marked: lavarse has lávate but an empty list.
    checkRows({
        {"hablar", "habla,hable,hablemos,hablad,hablen,no hables,no hable,no hablemos,no habléis,no hablen", ""},
        {"lavarse", "lávate,lávese,lavémonos,lavaos,lávense,no te laves,no se lave,no nos lavemos,no os lavéis,no se laven", ""},
        {"acercarse", "acércate,acérquese,acerquémonos,acercaos,acérquense,no te acerques,no se acerque,"
                      "no nos acerquemos,no os acerquéis,no se acerquen",
         "1.2=1 2.2=1 4.2=1 5.2=1 6.2=1 7.2=1 8.2=1 9.2=1"},
        {"pensar", "piensa,piense,pensemos,pensad,piensen,no pienses,no piense,no pensemos,no penséis,no piensen",
         "0.1=2 1.1=1 4.1=1 5.1=1 6.1=1 9.1=1"},
        {"ir", "ve,vaya,vamos,id,vayan,no vayas,no vaya,no vayamos,no vayáis,no vayan",
         "0.3=3 1.3=1 2.3=4 4.3=1 5.3=1 6.3=1 7.3=1 8.3=1 9.3=1"},
        // irse keeps the d of id: idos, never íos.
        {"irse", "vete,váyase,vámonos,idos,váyanse,no te vayas,no se vaya,no nos vayamos,no os vayáis,no se vayan",
         "0.3=3 1.3=1 2.3=4 3.3=5 4.3=1 5.3=1 6.3=1 7.3=1 8.3=1 9.3=1"},
        {"darse", "date,dése,démonos,daos,dense,no te des,no se dé,no nos demos,no os deis,no se den",
         "1.3=1 6.3=1 8.3=1"},
        // adquiramos and no adquiráis keep the infinitive's i: unshaded.
        {"adquirir", "adquiere,adquiera,adquiramos,adquirid,adquieran,no adquieras,no adquiera,no adquiramos,"
                     "no adquiráis,no adquieran",
         "0.1=2 1.1=1 4.1=1 5.1=1 6.1=1 9.1=1"},
        {"cocer", "cuece,cueza,cozamos,coced,cuezan,no cuezas,no cueza,no cozamos,no cozáis,no cuezan",
         "0.1=2 1.3=1 2.3=1 4.3=1 5.3=1 6.3=1 7.3=1 8.3=1 9.3=1"},
        // Today's spelling: os riais has one syllable's accent no more.
        {"reírse", "ríete,ríase,riámonos,reíos,ríanse,no te rías,no se ría,no nos riamos,no os riais,no se rían",
         "0.1=2 1.1=1 2.1=1 4.1=1 5.1=1 6.1=1 7.1=1 8.1=1 9.1=1"},
        {"graduarse", "gradúate,gradúese,graduémonos,graduaos,gradúense,no te gradúes,no se gradúe,"
                      "no nos graduemos,no os graduéis,no se gradúen",
         "0.3=2 1.3=1 4.3=1 5.3=1 6.3=1 9.3=1"},
    });
}

// Covers how the pronoun joins a positive command. The stress stays where it was while the word
// grows, so levanta becomes levántate. The nosotros form drops its s before nos (levantemos,
// levantémonos), and the vosotros form drops its d before os (levantad, levantaos), with an accent
// on the i of -ir verbs, as in vestíos.
TEST_F(ImperativeB, ReflexivePronounAndAccent)
{
    // Positive forms only; each row's marks as built.
    checkRows({
        {"levantarse", "levántate,levántese,levantémonos,levantaos,levántense", ""},
        {"sentarse", "siéntate,siéntese,sentémonos,sentaos,siéntense",
         "0.1=2 1.1=1 4.1=1 5.1=1 6.1=1 9.1=1"},
        {"quejarse", "quéjate,quéjese,quejémonos,quejaos,quéjense", ""},
        {"vestirse", "vístete,vístase,vistámonos,vestíos,vístanse",
         "0.1=2 1.1=1 2.1=1 4.1=1 5.1=1 6.1=1 7.1=1 8.1=1 9.1=1"},
        {"dormirse", "duérmete,duérmase,durmámonos,dormíos,duérmanse",
         "0.1=2 1.1=1 2.1=1 4.1=1 5.1=1 6.1=1 7.1=1 8.1=1 9.1=1"},
        // A form that already carries an accent takes no second one.
        {"resfriarse", "resfríate,resfríese,resfriémonos,resfriaos,resfríense",
         "0.3=2 1.3=1 4.3=1 5.3=1 6.3=1 9.3=1"},
        {"sonreírse", "sonríete,sonríase,sonriámonos,sonreíos,sonríanse",
         "0.1=2 1.1=1 2.1=1 4.1=1 5.1=1 6.1=1 7.1=1 8.1=1 9.1=1"},
        // The u of gu and qu is silent.
        {"encargarse", "encárgate,encárguese,encarguémonos,encargaos,encárguense",
         "1.2=1 2.2=1 4.2=1 5.2=1 6.2=1 7.2=1 8.2=1 9.2=1"},
        {"distinguirse", "distínguete,distíngase,distingámonos,distinguíos,distínganse",
         "1.2=1 2.2=1 4.2=1 5.2=1 6.2=1 7.2=1 8.2=1 9.2=1"},
        // In ei, ai the strong vowel takes the accent.
        {"afeitarse", "aféitate,aféitese,afeitémonos,afeitaos,aféitense", ""},
        {"peinarse", "péinate,péinese,peinémonos,peinaos,péinense", ""},
        {"caerse", "cáete,cáigase,caigámonos,caeos,cáiganse",
         "1.2=1 2.2=1 4.2=1 5.2=1 6.2=1 7.2=1 8.2=1 9.2=1"},
        // Irregular tú commands take the pronoun without an accent.
        {"ponerse", "ponte,póngase,pongámonos,poneos,pónganse",
         "0.3=3 1.3=1 2.3=1 4.3=1 5.3=1 6.3=1 7.3=1 8.3=1 9.3=1"},
        {"hacerse", "hazte,hágase,hagámonos,haceos,háganse",
         "0.3=3 1.3=1 2.3=1 4.3=1 5.3=1 6.3=1 7.3=1 8.3=1 9.3=1"},
        {"detenerse", "detente,deténgase,detengámonos,deteneos,deténganse",
         "0.3=3 1.3=1 2.3=1 4.3=1 5.3=1 6.3=1 7.3=1 8.3=1 9.3=1"},
    });
}

// Checks the tú command of short irregular verbs and their compounds. A compound stressed on its
// last syllable needs an accent when it ends in n, s or a vowel, so ten gives detén and pon gives
// compón, while deshaz and sobresal end in other consonants and take none.
TEST_F(ImperativeB, TuCommands)
{
    // Slot 0 only; the other slots are checked through the rows above.
    const std::vector<std::pair<const char*, const char*>> rows = {
        {"ser", "sé"},
        {"haber", "he"},
        {"hacer", "haz"},
        {"deshacer", "deshaz"},
        {"satisfacer", "satisfaz"},
        {"poner", "pon"},
        {"componer", "compón"},
        {"tener", "ten"},
        {"detener", "detén"},
        {"mantener", "mantén"},
        {"obtener", "obtén"},
        {"venir", "ven"},
        {"prevenir", "prevén"},
        {"salir", "sal"},
        {"sobresalir", "sobresal"},
        // valer says vale, as its present does (val is an older form).
        {"valer", "vale"},
        {"equivaler", "equivale"},
        {"decir", "di"},
        {"contradecir", "contradice"},
        {"desdecir", "desdice"},
        {"bendecir", "bendice"},
        {"maldecir", "maldice"},
        {"predecir", "predice"},
        {"dar", "da"},
        {"estar", "está"},
        {"oír", "oye"},
        {"enviar", "envía"},
        {"prever", "prevé"},
        {"entrever", "entrevé"},
        {"buscar", "busca"},
    };
    for (const auto& [inf, tu] : rows) {
        const int v = V(U(inf));
        SCOPED_TRACE(inf);
        // Here the ASSERT returns from the test body itself, so an infinitive that is not found
        // also skips the mark checks further down.
        ASSERT_GE(v, 0);
        EXPECT_EQ(S(Imperative[v][0]), S(U(tu)));
    }
    // An irregular command replaces the present tú's marks with its own.
    for (const char* inf : {"tener", "componer", "prevenir", "decir", "ser"}) {
        const int v = V(U(inf));
        SCOPED_TRACE(inf);
        EXPECT_EQ(ImperativeIrreg[v][0][1], 0);
        EXPECT_EQ(ImperativeIrreg[v][0][2], 0);
        // The value 3 in column 3 stands for a tú command with a form of its own, as for ponte and
        // hazte in the rows above. Columns 1 and 2 must be zero, so that tener, for one, does not
        // keep the stem mark of tienes beside it.
        EXPECT_EQ(ImperativeIrreg[v][0][3], 3);
    }
    // vale is the present tú without its s: no mark at all.
    for (const char* inf : {"valer", "equivaler"}) {
        const int v = V(U(inf));
        SCOPED_TRACE(inf);
        for (int c = 1; c <= 3; ++c) EXPECT_EQ(ImperativeIrreg[v][0][c], 0);
    }
    // The decir compounds keep the present tú's stem mark (contradices).
    for (const char* inf : {"contradecir", "bendecir", "predecir"}) {
        const int v = V(U(inf));
        SCOPED_TRACE(inf);
        // The command contradice comes from contradices, whose i in place of e is the stem change
        // marked 2. Column 3 stays 0 here, the opposite of decir, whose di has 0 in column 1 and 3
        // in column 3.
        EXPECT_EQ(ImperativeIrreg[v][0][1], 2);
        EXPECT_EQ(ImperativeIrreg[v][0][3], 0);
    }
}

// The gloss is held once for each verb, with no slot index, so one English text serves all ten
// commands.
TEST_F(ImperativeB, EnglishGlossIsTheShortInfinitive)
{
    for (const char* inf : {"hablar", "buscar", "lavarse"}) {
        const int v = V(U(inf));
        EXPECT_EQ(S(ImperativeEng[v]), S(EngInfShort[v])) << inf;
    }
    // The comparison above would also pass if both texts were empty or wrong in the same way, so
    // one gloss is checked against a fixed text.
    EXPECT_EQ(S(ImperativeEng[V(QStringLiteral("buscar"))]), "look for");
}

// --- Verbs used only in the third person --------------------------------

class ThirdPersonOnlyB : public ::testing::Test {
protected:
    // One build serves the tests of this fixture. The one that calls Del3rdPerson again expects it
    // to change nothing, so the table stays fit for the others.
    static void SetUpTestSuite() { SubjunctiveImperativeVerbs::Build(); }

    // Persons run from 0 (yo) to 5 (third plural), so 2 and 5 are the third persons. A kept person
    // must have a form in all seven tenses, and a dropped one must be empty in all seven.
    static void expectPersons(int v, const std::vector<int>& kept)
    {
        // Pointers let one loop go through the seven tables without copying them. The tense number
        // in a failure message is the place in this list, from 0 for the present to 6 for the past
        // subjunctive.
        const PersonTable* forms[] = {&Present, &Preterite, &Imperfect, &Future, &Conditional, &PresentSubj, &PastSubj};
        for (int t = 0; t < 7; ++t) {
            for (int p = 0; p < 6; ++p) {
                const bool keep = std::find(kept.begin(), kept.end(), p) != kept.end();
                EXPECT_EQ((*forms[t])[v][p].isEmpty(), !keep) << "tense " << t << " person " << p;
            }
        }
        for (int p = 0; p < 6; ++p) {
            // Only dropped persons must have zero marks. A kept one may have its own, as llueve
            // does.
            if (std::find(kept.begin(), kept.end(), p) != kept.end()) continue;
            for (int c = 0; c <= 3; ++c) {
                EXPECT_EQ(PresentIrreg[v][p][c], 0);
                EXPECT_EQ(PreteriteIrreg[v][p][c], 0);
                EXPECT_EQ(ImperfectIrreg[v][p][c], 0);
                EXPECT_EQ(FutureIrreg[v][p][c], 0);
                EXPECT_EQ(ConditionalIrreg[v][p][c], 0);
                EXPECT_EQ(PresentSubjIrreg[v][p][c], 0);
                EXPECT_EQ(PastSubjIrreg[v][p][c], 0);
            }
        }
    }
    // Does for the ten commands what expectPersons does for the tenses. It stops at slot 9 and
    // leaves out row 10, because that summary may still show marks of slots that were blanked.
    static void expectSlots(int v, const std::vector<int>& kept)
    {
        for (int q = 0; q < 10; ++q) {
            const bool keep = std::find(kept.begin(), kept.end(), q) != kept.end();
            EXPECT_EQ(Imperative[v][q].isEmpty(), !keep) << "slot " << q;
            if (!keep) {
                for (int c = 0; c <= 3; ++c) EXPECT_EQ(ImperativeIrreg[v][q][c], 0) << "slot " << q;
            }
        }
    }
};

TEST_F(ThirdPersonOnlyB, OnlyThirdSingular)
{
    const int v = V(QStringLiteral("llover"));
    // The value 1 keeps the third singular alone. It is asserted first because the expectations
    // below rest on it.
    ASSERT_EQ(ThirdPerson[v], 1);
    expectPersons(v, {2});
    // Slots 1 and 6 are the positive and the negative usted command, which use the third singular
    // of the present subjunctive: llueva and no llueva.
    expectSlots(v, {1, 6});
    EXPECT_EQ(S(Present[v][2]), "llueve");
    EXPECT_EQ(S(PresentSubj[v][2]), "llueva");
    EXPECT_EQ(S(PastSubj[v][2]), "lloviera");
    EXPECT_EQ(S(Imperative[v][1]), "llueva");
    EXPECT_EQ(S(Imperative[v][6]), "no llueva");
    // The stem-change marks of the blanked persons still show in the
    // summary rows; the glosses and participles stay complete.
    EXPECT_EQ(PresentIrreg[v][2][1], 1);
    EXPECT_EQ(PresentIrreg[v][6][1], 1);
    EXPECT_EQ(ImperativeIrreg[v][10][1], 1);
    EXPECT_EQ(S(PresentEng[v][0]), "I rain");
    EXPECT_EQ(S(PresentSubjEng[v][3]), ".. that we may rain");
    EXPECT_EQ(S(ImperativeEng[v]), "rain");
    EXPECT_EQ(S(PresentPart[v]), "lloviendo");
    EXPECT_EQ(S(PastPart[v]), "llovido");

    expectPersons(V(QStringLiteral("nevar")), {2});
}

TEST_F(ThirdPersonOnlyB, OnlyThirdPersons)
{
    const int v = V(QStringLiteral("costar"));
    // The value 2 keeps both third persons, so costar has cuesta and cuestan.
    ASSERT_EQ(ThirdPerson[v], 2);
    expectPersons(v, {2, 5});
    // The usted pair, 1 and 6, is joined by the ustedes pair, 4 and 9.
    expectSlots(v, {1, 4, 6, 9});
    EXPECT_EQ(S(Present[v][2]), "cuesta");
    EXPECT_EQ(S(Present[v][5]), "cuestan");
    EXPECT_EQ(S(Imperative[v][4]), "cuesten");
    EXPECT_EQ(S(Imperative[v][9]), "no cuesten");

    const int o = V(QStringLiteral("ocurrir"));
    ASSERT_EQ(ThirdPerson[o], 2);
    expectPersons(o, {2, 5});
}

// Uses no fixture because it changes the shared table: it builds, alters two verbs, runs the
// blanking step again and builds once more at the end.
TEST(ThirdPersonOnlyEdgeB, BlankedMarkStaysInSummaryAndFlags)
{
    // No listed third-person verb has a mark in a lacking person only, so
    // mark buscar (busqué: its only preterite mark is on yo) as such a verb
    // before the blanking step runs; a value above 2 counts as 2.
    SubjunctiveImperativeVerbs::Build();
    const int b = V(QStringLiteral("buscar"));
    const int h = V(QStringLiteral("hablar"));
    // Without this mark on yo, the summary checks below would say nothing about a mark whose
    // person has been blanked.
    ASSERT_EQ(PreteriteIrreg[b][0][2], 1);
    ThirdPerson[b] = 1;
    ThirdPerson[h] = 3;
    Del3rdPerson();

    EXPECT_TRUE(Preterite[b][0].isEmpty());
    for (int c = 0; c <= 3; ++c) EXPECT_EQ(PreteriteIrreg[b][0][c], 0);
    // The summary row must not be worked out again from the persons left: the yo mark is gone, yet
    // columns 2 and 0 still show that the verb has one.
    EXPECT_EQ(PreteriteIrreg[b][6][2], 1);
    EXPECT_EQ(PreteriteIrreg[b][6][0], 1);
    EXPECT_TRUE(ThisRules[b]);
    EXPECT_EQ(S(PreteriteEng[b][0]), "I looked for");

    EXPECT_TRUE(Present[h][0].isEmpty());
    // With 3 counted as 2, hablar keeps its third plural here and the ustedes command in slot 9,
    // but loses vosotros in slot 8. Counted as 1, it would have lost hablan as well.
    EXPECT_EQ(S(Present[h][5]), "hablan");
    EXPECT_EQ(S(Imperative[h][9]), "no hablen");
    EXPECT_TRUE(Imperative[h][8].isEmpty());
    // Builds again because buscar and hablar have lost forms in the shared table, and would
    // otherwise stay that way after this test.
    SubjunctiveImperativeVerbs::Build();
}

TEST_F(ThirdPersonOnlyB, OtherVerbsUntouchedAndSecondRunChangesNothing)
{
    const int v = V(QStringLiteral("hablar"));
    EXPECT_EQ(ThirdPerson[v], 0);
    for (int p = 0; p < 6; ++p) EXPECT_FALSE(PresentSubj[v][p].isEmpty());
    for (int q = 0; q < 10; ++q) EXPECT_FALSE(Imperative[v][q].isEmpty());

    // Plain auto takes copies, not references, so the comparisons below are with the state before
    // the second run and not of a table with itself.
    const auto subj = PresentSubj;
    const auto imp = Imperative;
    const auto impMarks = ImperativeIrreg;
    // Build has already blanked the missing persons, so this is a second run. It must leave the
    // forms and the command marks, summary row included, as they were.
    Del3rdPerson();
    EXPECT_EQ(PresentSubj, subj);
    EXPECT_EQ(Imperative, imp);
    EXPECT_EQ(ImperativeIrreg, impMarks);
}

} // namespace
