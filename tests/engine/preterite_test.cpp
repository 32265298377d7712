// Preterite: forms, marks and English glosses.
#include "IndicativeVerbs.h"

#include "engine/VerbList.h"

#include <gtest/gtest.h>

using namespace VerbList;
using namespace IndicativeVerbs;
using namespace Qt::StringLiterals;

namespace {

// Checks the preterite of the built verb table: six Spanish forms a verb, their marks and the
// English glosses. Build runs once for the suite, and Check compares its tables with
// comma-separated forms and a marks string. That string has one group of stem, rule and irregular
// digits for each person, then a slash and four digits for any mark, stem, rule and irregular. The
// flag test calculates its verbs again in the shared table, present step first.
struct Case {
    const char* inf;
    const char* forms;
    const char* marks;
};

// Marks of a verb whose six forms are all irregular of kind 1. The cases keep just the pointer
// from c_str(), so the string has to outlive them, which it does at namespace scope.
const std::string kAllIrr1 = "001 001 001 001 001 001/1001";

class PreteriteTense : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Build(); }

    // Reads the preterite tables by the index of the infinitive, which must therefore be in the
    // table. A mismatch is reported under the verb's name and the next case still runs.
    static void Check(std::initializer_list<Case> cases)
    {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.inf);
            const int v = Idx(QString::fromUtf8(c.inf));
            EXPECT_EQ(Join(Preterite[v]), c.forms);
            EXPECT_EQ(Marks(PreteriteIrreg[v]), c.marks);
        }
    }
};

TEST_F(PreteriteTense, RegularFormsAndStemChanges)
{
    // In the preterite a stem change reaches only él and ellos, and only in some -ir verbs. Dormir
    // gives durmió and durmieron, so the third and sixth groups are 100 and the ending is 1100.
    // Entender changes its stem in the present but has no mark here.
    Check({
        {"bailar", "bailé,bailaste,bailó,bailamos,bailasteis,bailaron", kNoMarks.c_str()},
        {"comer", "comí,comiste,comió,comimos,comisteis,comieron", kNoMarks.c_str()},
        // -ar and -er verbs keep their stem in the preterite.
        {"entender", "entendí,entendiste,entendió,entendimos,entendisteis,entendieron", kNoMarks.c_str()},
        {"dormir", "dormí,dormiste,durmió,dormimos,dormisteis,durmieron", "000 000 100 000 000 100/1100"},
        {"pedir", "pedí,pediste,pidió,pedimos,pedisteis,pidieron", "000 000 400 000 000 400/1100"},
        {"preferir", "preferí,preferiste,prefirió,preferimos,preferisteis,prefirieron",
         "000 000 200 000 000 200/1100"},
        // Stem change i>ie (adquirir) does not reach the preterite.
        {"adquirir", "adquirí,adquiriste,adquirió,adquirimos,adquiristeis,adquirieron", kNoMarks.c_str()},
        {"seguir", "seguí,seguiste,siguió,seguimos,seguisteis,siguieron", "000 000 400 000 000 400/1100"},
        // e>ie in the present only.
        {"discernir", "discerní,discerniste,discernió,discernimos,discernisteis,discernieron", kNoMarks.c_str()},
    });
}

TEST_F(PreteriteTense, SpellingRules)
{
    // Where a rule applies depends on the ending. Before the é of yo, buscar, pagar and empezar
    // change their last consonant, so the first group alone is 010. Construir and bullir change in
    // él and ellos. Leer is marked from tú on, for the accent in leíste and the y in leyó, while
    // leí is regular. Stem and rule meet in tiñó: 480, with 1110 after the slash.
    Check({
        {"buscar", "busqué,buscaste,buscó,buscamos,buscasteis,buscaron", "010 000 000 000 000 000/1010"},
        {"pagar", "pagué,pagaste,pagó,pagamos,pagasteis,pagaron", "010 000 000 000 000 000/1010"},
        {"empezar", "empecé,empezaste,empezó,empezamos,empezasteis,empezaron",
         "010 000 000 000 000 000/1010"},
        {"averiguar", "averigüé,averiguaste,averiguó,averiguamos,averiguasteis,averiguaron",
         "020 000 000 000 000 000/1010"},
        {"construir", "construí,construiste,construyó,construimos,construisteis,construyeron",
         "000 000 030 000 000 030/1010"},
        {"bullir", "bullí,bulliste,bulló,bullimos,bullisteis,bulleron", "000 000 040 000 000 040/1010"},
        {"leer", "leí,leíste,leyó,leímos,leísteis,leyeron", "000 050 050 050 050 050/1010"},
        {"caer", "caí,caíste,cayó,caímos,caísteis,cayeron", "000 050 050 050 050 050/1010"},
        {"oír", "oí,oíste,oyó,oímos,oísteis,oyeron", "000 070 070 070 070 070/1010"},
        {"desoír", "desoí,desoíste,desoyó,desoímos,desoísteis,desoyeron", "000 070 070 070 070 070/1010"},
        // Stem and rule marks together on él and ellos.
        // Today's spelling: rio, of one syllable, takes no accent; sonrió keeps it.
        {"reír", "reí,reíste,rio,reímos,reísteis,rieron", "000 060 460 060 060 460/1110"},
        {"sonreír", "sonreí,sonreíste,sonrió,sonreímos,sonreísteis,sonrieron",
         "000 060 460 060 060 460/1110"},
        {"gruñir", "gruñí,gruñiste,gruñó,gruñimos,gruñisteis,gruñeron", "000 000 080 000 000 080/1010"},
        {"teñir", "teñí,teñiste,tiñó,teñimos,teñisteis,tiñeron", "000 000 480 000 000 480/1110"},
    });
}

TEST_F(PreteriteTense, IrregularVerbs)
{
    // An irregular form carries only its irregular mark. Digit 1 covers stems such as tuv- and
    // hic-, 2 the forms that ser and ir share, and 3 the stems in j, whose ellos ends in -jeron
    // and not -jieron. In ver only vi and vio are marked 4, for their missing accent; the other
    // persons are regular, and so is all of prever, which keeps the accent in preví and previó.
    Check({
        {"tener", "tuve,tuviste,tuvo,tuvimos,tuvisteis,tuvieron", kAllIrr1.c_str()},
        {"obtener", "obtuve,obtuviste,obtuvo,obtuvimos,obtuvisteis,obtuvieron", kAllIrr1.c_str()},
        {"hacer", "hice,hiciste,hizo,hicimos,hicisteis,hicieron", kAllIrr1.c_str()},
        {"satisfacer", "satisfice,satisficiste,satisfizo,satisficimos,satisficisteis,satisficieron",
         kAllIrr1.c_str()},
        // The stem marks of an -ir verb are cleared by the irregular mark.
        {"venir", "vine,viniste,vino,vinimos,vinisteis,vinieron", kAllIrr1.c_str()},
        {"andar", "anduve,anduviste,anduvo,anduvimos,anduvisteis,anduvieron", kAllIrr1.c_str()},
        {"estar", "estuve,estuviste,estuvo,estuvimos,estuvisteis,estuvieron", kAllIrr1.c_str()},
        {"caber", "cupe,cupiste,cupo,cupimos,cupisteis,cupieron", kAllIrr1.c_str()},
        {"haber", "hube,hubiste,hubo,hubimos,hubisteis,hubieron", kAllIrr1.c_str()},
        {"poder", "pude,pudiste,pudo,pudimos,pudisteis,pudieron", kAllIrr1.c_str()},
        {"saber", "supe,supiste,supo,supimos,supisteis,supieron", kAllIrr1.c_str()},
        {"querer", "quise,quisiste,quiso,quisimos,quisisteis,quisieron", kAllIrr1.c_str()},
        {"ser", "fui,fuiste,fue,fuimos,fuisteis,fueron", "002 002 002 002 002 002/1001"},
        {"ir", "fui,fuiste,fue,fuimos,fuisteis,fueron", "002 002 002 002 002 002/1001"},
        {"irse", "me fui,te fuiste,se fue,nos fuimos,os fuisteis,se fueron", "002 002 002 002 002 002/1001"},
        {"decir", "dije,dijiste,dijo,dijimos,dijisteis,dijeron", "003 003 003 003 003 003/1001"},
        {"bendecir", "bendije,bendijiste,bendijo,bendijimos,bendijisteis,bendijeron",
         "003 003 003 003 003 003/1001"},
        {"conducir", "conduje,condujiste,condujo,condujimos,condujisteis,condujeron",
         "003 003 003 003 003 003/1001"},
        // traer meets no vowel + er rule, only the j-stem.
        {"traer", "traje,trajiste,trajo,trajimos,trajisteis,trajeron", "003 003 003 003 003 003/1001"},
        {"dar", "di,diste,dio,dimos,disteis,dieron", "004 004 004 004 004 004/1001"},
        {"ver", "vi,viste,vio,vimos,visteis,vieron", "004 000 004 000 000 000/1001"},
        {"prever", "preví,previste,previó,previmos,previsteis,previeron", kNoMarks.c_str()},
        {"entrever", "entreví,entreviste,entrevió,entrevimos,entrevisteis,entrevieron", kNoMarks.c_str()},
        {"levantarse", "me levanté,te levantaste,se levantó,nos levantamos,os levantasteis,se levantaron",
         kNoMarks.c_str()},
    });
}

TEST_F(PreteriteTense, EnglishGlosses)
{
    struct Gloss {
        const char* inf;
        const char* eng;
    };
    const Gloss cases[] = {
        {"bailar", "I danced,you danced,he danced,we danced,you (plural) danced,they danced"},
        {"buscar", "I looked for,you looked for,he looked for,we looked for,you (plural) looked for,"
                   "they looked for"},
        {"ser", "I was,you were,he was,we were,you (plural) were,they were"},
        {"poder", "I was able to,you were able to,he was able to,we were able to,"
                  "you (plural) were able to,they were able to"},
        {"haber", "I had,you had,he had,we had,you (plural) had,they had"},
        {"levantarse", "I got up,you got up,he got up,we got up,you (plural) got up,they got up"},
    };
    for (const Gloss& c : cases) {
        SCOPED_TRACE(c.inf);
        EXPECT_EQ(Join(PreteriteEng[Idx(QString::fromUtf8(c.inf))]), c.eng);
    }
    // Looked up once and compared in slot 2, the third person singular, where the English pronoun
    // is it and not he.
    const int llover = Idx(u"llover"_s);
    EXPECT_EQ(Preterite[llover][2], u"llovió"_s);
    EXPECT_EQ(PreteriteEng[llover][2], u"it rained"_s);
}

// What the past subjunctive builds on: ellos always ends in "ron" (verbs
// with only the third person singular have it blanked after the build).
TEST_F(PreteriteTense, ThirdPluralEndsInRon)
{
    // The whole table is walked rather than a choice of verbs, since one form with another ending
    // would upset what is built on it. The loop stops at nVerbs, the number of verbs in use.
    for (int v = 0; v < nVerbs; ++v) {
        // These verbs have an empty ellos form by now, which could not end in ron.
        if (ThirdPerson[v] == 1) continue;
        SCOPED_TRACE(Infinitive[v].toStdString());
        // Slot 5 is ellos, as in bailaron, fueron or dijeron. The check is not fatal, so one run
        // names each verb that breaks the rule.
        EXPECT_TRUE(Preterite[v][5].endsWith(u"ron"_s));
    }
}

TEST_F(PreteriteTense, RaisesRuleAndIrregularFlags)
{
    struct Flags {
        const char* inf;
        bool rules, irreg;
    };
    // A stem mark alone raises neither flag, as dormir shows. Teñir has both a stem and a rule
    // mark, 480, and raises the rule flag only. Ver needs no more than its two irregular forms to
    // raise the other one.
    const Flags cases[] = {
        {"dormir", false, false},
        {"buscar", true, false},
        {"decir", false, true},
        {"teñir", true, false},
        {"ver", false, true},
    };
    for (const Flags& c : cases) {
        SCOPED_TRACE(c.inf);
        const int v = Idx(QString::fromUtf8(c.inf));
        // Marks of both tenses are cleared because both steps run again below, and old marks
        // should not pass for new ones.
        for (auto& row : PresentIrreg[v]) row.fill(0);
        for (auto& row : PreteriteIrreg[v]) row.fill(0);
        CalcPresentTense(v); // the English pieces of this verb
        // The flags are cleared after the present step, not before it, since that step raises them
        // too. For decir, the irregular digo could otherwise set the flag and the check would pass
        // without the preterite having raised anything.
        ThisRules[v] = false;
        ThisIrreg[v] = false;
        CalcPreteriteTense(v);
        EXPECT_EQ(ThisRules[v], c.rules);
        EXPECT_EQ(ThisIrreg[v], c.irreg);
    }
}

} // namespace
