// Present tense: forms, marks, English glosses and the English pieces.
#include "IndicativeVerbs.h"

#include "engine/EnglishGloss.h"
#include "engine/VerbList.h"

#include <gtest/gtest.h>

using namespace VerbList;
using namespace IndicativeVerbs;
using namespace Qt::StringLiterals;

namespace {

// Checks the present tense of the built verb table: six Spanish forms a verb, their marks, the
// English glosses and the pieces the step leaves behind. Build runs once for the suite, and most
// checks compare its tables with text. A marks string has one group for each person, from yo to
// ellos, with the digits stem, rule and irregular; after the slash come four digits for any mark,
// stem, rule and irregular. Tests of leftover state and flags go through Rerun, which calculates
// one verb again in the shared table.
struct Case {
    const char* inf;
    const char* forms;
    const char* marks;
};

class PresentTense : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Build(); }

    // Joins the six forms with commas and turns the marks into text, so that one string comparison
    // covers a whole verb. Mismatches don't stop the loop, and the trace names the verb they
    // belong to.
    static void Check(std::initializer_list<Case> cases)
    {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.inf);
            // The index is used at once to read the tables, so each infinitive given here must be
            // one that the table holds.
            const int v = Idx(QString::fromUtf8(c.inf));
            EXPECT_EQ(Join(Present[v]), c.forms);
            EXPECT_EQ(Marks(PresentIrreg[v]), c.marks);
        }
    }

    // Runs the present step alone on a built, non-reflexive verb, on cleared
    // marks and flags, so the flags show what this step raised.
    static int Rerun(const char* inf)
    {
        const int v = Idx(QString::fromUtf8(inf));
        // The reference matters: filling a copy of the row would leave the old marks in the table.
        for (auto& row : PresentIrreg[v]) row.fill(0);
        // Both flags belong to the verb as a whole, so another tense may have raised them during
        // the build. After this call they tell of the present step alone, and the shared table
        // stays that way for later tests.
        ThisRules[v] = false;
        ThisIrreg[v] = false;
        // Also sets the English pieces, which are shared by all verbs and so hold those of the
        // verb calculated last.
        CalcPresentTense(v);
        return v;
    }
};

TEST_F(PresentTense, RegularVerbsAndStemChanges)
{
    // A stem change marks yo, tú, él and ellos, while nosotros and vosotros keep the stem. So
    // entender has 200 in the first three groups and the last, and 1100 after the slash: some mark
    // is set, and it is a stem mark. In reír the nosotros group is 080, a rule mark without a stem
    // change, which turns the ending into 1110.
    Check({
        {"comer", "como,comes,come,comemos,coméis,comen", kNoMarks.c_str()},
        {"bailar", "bailo,bailas,baila,bailamos,bailáis,bailan", kNoMarks.c_str()},
        {"decidir", "decido,decides,decide,decidimos,decidís,deciden", kNoMarks.c_str()},
        {"pagar", "pago,pagas,paga,pagamos,pagáis,pagan", kNoMarks.c_str()},
        {"entender", "entiendo,entiendes,entiende,entendemos,entendéis,entienden",
         "200 200 200 000 000 200/1100"},
        {"dormir", "duermo,duermes,duerme,dormimos,dormís,duermen", "100 100 100 000 000 100/1100"},
        {"pedir", "pido,pides,pide,pedimos,pedís,piden", "400 400 400 000 000 400/1100"},
        {"errar", "yerro,yerras,yerra,erramos,erráis,yerran", "300 300 300 000 000 300/1100"},
        {"adquirir", "adquiero,adquieres,adquiere,adquirimos,adquirís,adquieren",
         "500 500 500 000 000 500/1100"},
        {"jugar", "juego,juegas,juega,jugamos,jugáis,juegan", "600 600 600 000 000 600/1100"},
        {"oler", "huelo,hueles,huele,olemos,oléis,huelen", "700 700 700 000 000 700/1100"},
        // -ír with e>i: accented í, and nosotros keeps the accent (rule mark 8).
        {"reír", "río,ríes,ríe,reímos,reís,ríen", "800 800 800 080 000 800/1110"},
        {"sonreír", "sonrío,sonríes,sonríe,sonreímos,sonreís,sonríen", "800 800 800 080 000 800/1110"},
        // Only the last e of the stem changes.
        {"preferir", "prefiero,prefieres,prefiere,preferimos,preferís,prefieren",
         "200 200 200 000 000 200/1100"},
        {"discernir", "discierno,disciernes,discierne,discernimos,discernís,disciernen",
         "200 200 200 000 000 200/1100"},
    });
}

TEST_F(PresentTense, SpellingRules)
{
    // Most rules here touch yo alone, where the ending o follows the stem: a vowel before cer
    // gives conozco with mark 1, a consonant gives venzo with mark 2. The rules for construir,
    // huir and prohibir reach tú, él and ellos too. Both kinds of mark can meet in one group:
    // elijo is 430, stem 4 and rule 3, while eliges is 400.
    Check({
        {"conocer", "conozco,conoces,conoce,conocemos,conocéis,conocen", "010 000 000 000 000 000/1010"},
        {"conducir", "conduzco,conduces,conduce,conducimos,conducís,conducen",
         "010 000 000 000 000 000/1010"},
        {"vencer", "venzo,vences,vence,vencemos,vencéis,vencen", "020 000 000 000 000 000/1010"},
        {"esparcir", "esparzo,esparces,esparce,esparcimos,esparcís,esparcen",
         "020 000 000 000 000 000/1010"},
        // The rules read the stem-changed word: tuercer is consonant + cer.
        {"torcer", "tuerzo,tuerces,tuerce,torcemos,torcéis,tuercen", "120 100 100 000 000 100/1110"},
        {"coger", "cojo,coges,coge,cogemos,cogéis,cogen", "030 000 000 000 000 000/1010"},
        {"elegir", "elijo,eliges,elige,elegimos,elegís,eligen", "430 400 400 000 000 400/1110"},
        {"traer", "traigo,traes,trae,traemos,traéis,traen", "040 000 000 000 000 000/1010"},
        {"seguir", "sigo,sigues,sigue,seguimos,seguís,siguen", "450 400 400 000 000 400/1110"},
        {"distinguir", "distingo,distingues,distingue,distinguimos,distinguís,distinguen",
         "050 000 000 000 000 000/1010"},
        {"delinquir", "delinco,delinques,delinque,delinquimos,delinquís,delinquen",
         "060 000 000 000 000 000/1010"},
        {"construir", "construyo,construyes,construye,construimos,construís,construyen",
         "070 070 070 000 000 070/1010"},
        // Today's spelling: huis, of one syllable, takes no accent.
        {"huir", "huyo,huyes,huye,huimos,huis,huyen", "070 070 070 000 000 070/1010"},
        {"prohibir", "prohíbo,prohíbes,prohíbe,prohibimos,prohibís,prohíben",
         "090 090 090 000 000 090/1010"},
        // -ar verbs meet no present rule.
        {"empezar", "empiezo,empiezas,empieza,empezamos,empezáis,empiezan",
         "200 200 200 000 000 200/1100"},
    });
}

TEST_F(PresentTense, IrregularVerbs)
{
    // The third digit tells kinds of irregular verb apart. With 1, yo alone is irregular, as in
    // hago; with 3, in dar and ver, yo and vosotros are, because dais and veis have no accent.
    // With 2 the marked persons vary: habéis is regular and so stays 000 among the marked forms of
    // haber. In oír, oímos has rule mark 8 while the other marked forms are irregular, hence 1011.
    Check({
        // An irregular yo keeps only its irregular mark; the others keep the stem change.
        {"decir", "digo,dices,dice,decimos,decís,dicen", "001 400 400 000 000 400/1101"},
        {"bendecir", "bendigo,bendices,bendice,bendecimos,bendecís,bendicen",
         "001 400 400 000 000 400/1101"},
        {"hacer", "hago,haces,hace,hacemos,hacéis,hacen", "001 000 000 000 000 000/1001"},
        {"satisfacer", "satisfago,satisfaces,satisface,satisfacemos,satisfacéis,satisfacen",
         "001 000 000 000 000 000/1001"},
        {"obtener", "obtengo,obtienes,obtiene,obtenemos,obtenéis,obtienen", "001 200 200 000 000 200/1101"},
        {"venir", "vengo,vienes,viene,venimos,venís,vienen", "001 200 200 000 000 200/1101"},
        {"saber", "sé,sabes,sabe,sabemos,sabéis,saben", "001 000 000 000 000 000/1001"},
        {"caber", "quepo,cabes,cabe,cabemos,cabéis,caben", "001 000 000 000 000 000/1001"},
        {"salir", "salgo,sales,sale,salimos,salís,salen", "001 000 000 000 000 000/1001"},
        {"valer", "valgo,vales,vale,valemos,valéis,valen", "001 000 000 000 000 000/1001"},
        {"asir", "asgo,ases,ase,asimos,asís,asen", "001 000 000 000 000 000/1001"},
        {"cocer", "cuezo,cueces,cuece,cocemos,cocéis,cuecen", "001 100 100 000 000 100/1101"},
        {"haber", "he,has,ha,hemos,habéis,han", "002 002 002 002 000 002/1001"},
        {"oír", "oigo,oyes,oye,oímos,oís,oyen", "002 002 002 080 000 002/1011"},
        {"ir", "voy,vas,va,vamos,vais,van", "002 002 002 002 002 002/1001"},
        {"ser", "soy,eres,es,somos,sois,son", "002 002 002 002 002 002/1001"},
        {"estar", "estoy,estás,está,estamos,estáis,están", "002 002 002 000 000 002/1001"},
        {"prever", "preveo,prevés,prevé,prevemos,prevéis,prevén", "002 002 002 000 000 002/1001"},
        {"dar", "doy,das,da,damos,dais,dan", "003 000 000 000 003 000/1001"},
        {"ver", "veo,ves,ve,vemos,veis,ven", "003 000 000 000 003 000/1001"},
        // Ending in dar is not dar.
        {"andar", "ando,andas,anda,andamos,andáis,andan", kNoMarks.c_str()},
    });
}

TEST_F(PresentTense, AccentChangesAndReflexives)
{
    // An accent that moves onto the i or u of the stem counts as irregular, mark 4, and not as a
    // spelling rule. The pronoun of a reflexive verb adds no mark: irse has the same marks as ir,
    // and levantarse has none at all.
    Check({
        {"enviar", "envío,envías,envía,enviamos,enviáis,envían", "004 004 004 000 000 004/1001"},
        {"continuar", "continúo,continúas,continúa,continuamos,continuáis,continúan",
         "004 004 004 000 000 004/1001"},
        {"ponerse", "me pongo,te pones,se pone,nos ponemos,os ponéis,se ponen",
         "001 000 000 000 000 000/1001"},
        {"irse", "me voy,te vas,se va,nos vamos,os vais,se van", "002 002 002 002 002 002/1001"},
        {"levantarse", "me levanto,te levantas,se levanta,nos levantamos,os levantáis,se levantan",
         kNoMarks.c_str()},
    });
    // Slot 2 is the third person singular, the person that matters for a weather verb, so the
    // other forms are not compared.
    EXPECT_EQ(Present[Idx(u"llover"_s)][2], u"llueve"_s);
}

// Forms where the plain rules give wrong Spanish.
TEST_F(PresentTense, MendedForms)
{
    // These verbs need exceptions, and the marks show which way each one is treated. Escuezo
    // counts as irregular, 001, though tuerzo, which looks alike, comes from a rule and is 120.
    // Mezo has rule mark 2 like venzo, although a vowel stands before cer, which gives conocer its
    // zc. The ü of avergüenzo adds no rule mark: the group stays 100.
    Check({
        // Compounds of salir and valer take the irregular yo.
        {"sobresalir", "sobresalgo,sobresales,sobresale,sobresalimos,sobresalís,sobresalen",
         "001 000 000 000 000 000/1001"},
        {"equivaler", "equivalgo,equivales,equivale,equivalemos,equivaléis,equivalen",
         "001 000 000 000 000 000/1001"},
        // Compounds of ver are written like prever.
        {"entrever", "entreveo,entrevés,entrevé,entrevemos,entrevéis,entrevén",
         "002 002 002 000 000 002/1001"},
        // After g the changed vowel is written üe.
        {"avergonzar", "avergüenzo,avergüenzas,avergüenza,avergonzamos,avergonzáis,avergüenzan",
         "100 100 100 000 000 100/1100"},
        // Compounds of cocer: escuezo, not escuezco.
        {"escocer", "escuezo,escueces,escuece,escocemos,escocéis,escuecen", "001 100 100 000 000 100/1101"},
        // mecer: mezo, not mezco.
        {"mecer", "mezo,meces,mece,mecemos,mecéis,mecen", "020 000 000 000 000 000/1010"},
        // Compounds of oír.
        {"desoír", "desoigo,desoyes,desoye,desoímos,desoís,desoyen", "002 002 002 080 000 002/1011"},
        // The accent falls on the stem's last i or u, also outside -iar/-uar.
        {"reunir", "reúno,reúnes,reúne,reunimos,reunís,reúnen", "004 004 004 000 000 004/1001"},
    });
}

TEST_F(PresentTense, EnglishGlosses)
{
    struct Gloss {
        const char* inf;
        const char* eng;
    };
    const Gloss cases[] = {
        {"comer", "I eat,you eat,he eats,we eat,you (plural) eat,they eat"},
        {"buscar", "I look for,you look for,he looks for,we look for,you (plural) look for,they look for"},
        {"ser", "I am,you are,he is,we are,you (plural) are,they are"},
        {"nacer", "I am born,you are born,he is born,we are born,you (plural) are born,they are born"},
        {"haber", "I have,you have,he has,we have,you (plural) have,they have"},
        {"levantarse", "I get up,you get up,he gets up,we get up,you (plural) get up,they get up"},
        {"zumbar", "I buzz,you buzz,he buzzes,we buzz,you (plural) buzz,they buzz"},
    };
    for (const Gloss& c : cases) {
        SCOPED_TRACE(c.inf);
        EXPECT_EQ(Join(PresentEng[Idx(QString::fromUtf8(c.inf))]), c.eng);
    }
    // In these verbs the third person singular is where the English spelling can go wrong, so only
    // slot 2 is compared. The rows cover added es, y turned into ies, a form of be inside the
    // gloss, and it as the pronoun.
    const std::pair<const char*, const char*> third[] = {
        {"pagar", "he pays"},
        {"ir", "he goes"},
        {"lavar", "he washes"},
        {"mirar", "he watches"},
        {"arreglar", "he fixes"},
        {"estudiar", "he studies"},
        {"yacer", "he lies"},
        {"tatuar", "he tattoos"},
        {"valer", "he is worth"},
        {"llover", "it rains"},
    };
    for (const auto& [inf, eng] : third) {
        SCOPED_TRACE(inf);
        // Converted to a standard string, the gloss is compared with the literal by content.
        EXPECT_EQ(PresentEng[Idx(QString::fromUtf8(inf))][2].toStdString(), eng);
    }
}

TEST_F(PresentTense, LeavesEnglishPiecesForLaterSteps)
{
    // The pieces outlive the step and belong to the last verb calculated, so the verb has to be
    // run again right before they are read.
    Rerun("buscar");
    // The verb is kept in its plain form, look and not looks, so that a later step can build its
    // own form from it.
    EXPECT_EQ(EngWord1, u"look"_s);
    // The spaces are part of the pieces, one before the second word and one after the pronoun, so
    // they can be joined without adding any: "he " + "looks" + " for".
    EXPECT_EQ(EngWord2, u" for"_s);
    EXPECT_EQ(EngPronoun, u"he "_s);
    Rerun("comer");
    EXPECT_EQ(EngWord1, u"eat"_s);
    // Comer runs after buscar on purpose: if the step did not empty the second word, " for" would
    // still be here.
    EXPECT_TRUE(EngWord2.isEmpty());
    Rerun("llover");
    EXPECT_EQ(EngPronoun, u"it "_s);
}

TEST_F(PresentTense, RaisesRuleAndIrregularFlags)
{
    struct Flags {
        const char* inf;
        bool rules, irreg;
    };
    // The flags follow the marks that remain at the end. Oír raises both, because oímos has a rule
    // mark and the other marked forms are irregular; enviar raises the irregular flag, since its
    // accent change is marked in that column.
    const Flags cases[] = {
        {"comer", false, false},
        {"entender", false, false}, // a stem change raises neither
        {"conocer", true, false},
        {"hacer", false, true}, // rule mark cleared by the irregular yo
        {"oír", true, true},
        {"enviar", false, true},
    };
    for (const Flags& c : cases) {
        SCOPED_TRACE(c.inf);
        // Rerun clears both flags first, so a true flag can only come from the present step.
        const int v = Rerun(c.inf);
        EXPECT_EQ(ThisRules[v], c.rules);
        EXPECT_EQ(ThisIrreg[v], c.irreg);
    }
}

TEST(EnglishThirdPerson, OrdinarySpelling)
{
    // Needs no verb table, only the English word. Y becomes ies after a consonant, as in studies,
    // but stays after a vowel, as in pays; lay is an exception and gives lies. Go and do take es,
    // while tattoo takes a plain s.
    const std::pair<const char*, const char*> cases[] = {
        {"eat", "eats"},
        {"be", "is"},
        {"have", "has"},
        {"lay", "lies"},
        {"go", "goes"},
        {"do", "does"},
        {"tattoo", "tattoos"},
        {"fix", "fixes"},
        {"kiss", "kisses"},
        {"buzz", "buzzes"},
        {"waltz", "waltzes"},
        {"wash", "washes"},
        {"watch", "watches"},
        {"pay", "pays"},
        {"obey", "obeys"},
        {"enjoy", "enjoys"},
        {"buy", "buys"},
        {"study", "studies"},
        {"cry", "cries"},
    };
    // The word is added to the message because no trace is set in this loop.
    for (const auto& [word, third] : cases)
        EXPECT_EQ(English::ThirdSingular(QString::fromUtf8(word)).toStdString(), third) << word;
}

} // namespace
