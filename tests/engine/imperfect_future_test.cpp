// Imperfect, future and conditional: forms, marks and English glosses.
#include "IndicativeVerbs.h"

#include "engine/VerbList.h"

#include <gtest/gtest.h>

using namespace VerbList;
using namespace IndicativeVerbs;
using namespace Qt::StringLiterals;

namespace {

// Build runs once for the suite. The forms and glosses are only read, but
// RaiseRuleAndIrregularFlags recalculates four verbs in place.
class ImperfectFuture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Build(); }
};

// One group of three digits for each person, holding columns 1 to 3, then after the slash the
// summary row with columns 0 to 3. Here each person has 1 in column 3, so the summary has 1 in
// column 0 and in column 3.
const std::string kAllIrr1 = "001 001 001 001 001 001/1001";

TEST_F(ImperfectFuture, ImperfectForms)
{
    struct Case {
        const char* inf;
        const char* forms;
        const std::string& marks;
    };
    // The endings replace the whole -ar, -er or -ir, so comer gives comía. By that pattern ver
    // would lose its e, and since it gives veía instead, all six persons are marked in column 3,
    // as are those of ser and ir. Reflexive verbs put the pronoun before the form as a separate
    // word.
    const Case cases[] = {
        {"bailar", "bailaba,bailabas,bailaba,bailábamos,bailabais,bailaban", kNoMarks},
        {"comer", "comía,comías,comía,comíamos,comíais,comían", kNoMarks},
        {"vivir", "vivía,vivías,vivía,vivíamos,vivíais,vivían", kNoMarks},
        {"reír", "reía,reías,reía,reíamos,reíais,reían", kNoMarks},
        {"ser", "era,eras,era,éramos,erais,eran", kAllIrr1},
        {"ir", "iba,ibas,iba,íbamos,ibais,iban", kAllIrr1},
        {"irse", "me iba,te ibas,se iba,nos íbamos,os ibais,se iban", kAllIrr1},
        {"ver", "veía,veías,veía,veíamos,veíais,veían", kAllIrr1},
        {"prever", "preveía,preveías,preveía,preveíamos,preveíais,preveían", kAllIrr1},
        // Compounds of ver keep its e, like prever.
        {"entrever", "entreveía,entreveías,entreveía,entreveíamos,entreveíais,entreveían", kAllIrr1},
        {"levantarse", "me levantaba,te levantabas,se levantaba,nos levantábamos,os levantabais,"
                       "se levantaban",
         kNoMarks},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inf);
        const int v = Idx(QString::fromUtf8(c.inf));
        EXPECT_EQ(Join(Imperfect[v]), c.forms);
        EXPECT_EQ(Marks(ImperfectIrreg[v]), c.marks);
    }
}

// Both tenses are built on the same stem and differ only in their endings, as in pondré and
// pondría, which is why one string of marks serves for both.
TEST_F(ImperfectFuture, FutureAndConditionalForms)
{
    struct Case {
        const char* inf;
        const char* future;
        const char* conditional;
        const char* marks; // the same for both tenses
    };
    // The digits show the kind of stem. In reír the lost accent is a 1 in column 2, while column 3
    // has 1 for cabr-, 2 for pondr- and 3 for dir-. The summary after the slash only says whether
    // a column is used, so poner has 1001 and not 1002.
    const Case cases[] = {
        {"bailar", "bailaré,bailarás,bailará,bailaremos,bailaréis,bailarán",
         "bailaría,bailarías,bailaría,bailaríamos,bailaríais,bailarían", kNoMarks.c_str()},
        // -ír verbs lose the accent (rule mark 1).
        {"reír", "reiré,reirás,reirá,reiremos,reiréis,reirán", "reiría,reirías,reiría,reiríamos,reiríais,reirían",
         "010 010 010 010 010 010/1010"},
        {"caber", "cabré,cabrás,cabrá,cabremos,cabréis,cabrán",
         "cabría,cabrías,cabría,cabríamos,cabríais,cabrían", "001 001 001 001 001 001/1001"},
        {"poner", "pondré,pondrás,pondrá,pondremos,pondréis,pondrán",
         "pondría,pondrías,pondría,pondríamos,pondríais,pondrían", "002 002 002 002 002 002/1001"},
        {"decir", "diré,dirás,dirá,diremos,diréis,dirán", "diría,dirías,diría,diríamos,diríais,dirían",
         "003 003 003 003 003 003/1001"},
        {"irse", "me iré,te irás,se irá,nos iremos,os iréis,se irán",
         "me iría,te irías,se iría,nos iríamos,os iríais,se irían", kNoMarks.c_str()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inf);
        const int v = Idx(QString::fromUtf8(c.inf));
        EXPECT_EQ(Join(Future[v]), c.future);
        EXPECT_EQ(Join(Conditional[v]), c.conditional);
        EXPECT_EQ(Marks(FutureIrreg[v]), c.marks);
        EXPECT_EQ(Marks(ConditionalIrreg[v]), c.marks);
    }
}

// Stem groups, matched by the end of the infinitive so compounds follow.
TEST_F(ImperfectFuture, FutureStemGroups)
{
    // The number is the mark in column 3: 0 for the whole infinitive, 1 when its last vowel drops
    // out (haber, habré), 2 when a d takes that vowel's place (salir, saldré), and 3 for a
    // shortened stem (hacer, haré). The ending alone does not settle it: contradecir and desdecir
    // follow decir, but bendecir, maldecir and predecir keep the full stem. For oír the 0 means
    // only that column 3 is empty.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"oír", "oiré", 0},
        {"haber", "habré", 1},
        {"poder", "podré", 1},
        {"saber", "sabré", 1},
        {"querer", "querré", 1},
        {"bienquerer", "bienquerré", 1},
        {"salir", "saldré", 2},
        {"tener", "tendré", 2},
        {"valer", "valdré", 2},
        {"venir", "vendré", 2},
        {"componer", "compondré", 2},
        {"detener", "detendré", 2},
        {"sobresalir", "sobresaldré", 2},
        {"equivaler", "equivaldré", 2},
        {"prevenir", "prevendré", 2},
        {"contradecir", "contradiré", 3},
        {"desdecir", "desdiré", 3},
        {"hacer", "haré", 3},
        {"deshacer", "desharé", 3},
        {"satisfacer", "satisfaré", 3},
        {"bendecir", "bendeciré", 0},
        {"maldecir", "maldeciré", 0},
        {"predecir", "predeciré", 0},
        {"entrever", "entreveré", 0},
    };
    for (const auto& [inf, yo, code] : cases) {
        SCOPED_TRACE(inf);
        const int v = Idx(QString::fromUtf8(inf));
        // Only the yo form is compared, which is enough to show the stem. The loop below checks
        // the mark in all six persons of both tenses.
        EXPECT_EQ(Future[v][0].toStdString(), yo);
        for (int p = 0; p < 6; ++p) {
            EXPECT_EQ(FutureIrreg[v][p][3], code);
            EXPECT_EQ(ConditionalIrreg[v][p][3], code);
        }
        // The summary holds 1 for a code above 0, not the code itself: componer has 2 for each
        // person and 1 here.
        EXPECT_EQ(FutureIrreg[v][6][3], code > 0 ? 1 : 0);
    }
}

TEST_F(ImperfectFuture, EnglishGlosses)
{
    const int bailar = Idx(u"bailar"_s);
    EXPECT_EQ(Join(ImperfectEng[bailar]), "I used to dance,you used to dance,he used to dance,"
                                          "we used to dance,you (plural) used to dance,they used to dance");
    EXPECT_EQ(Join(FutureEng[bailar]), "I will dance,you will dance,he will dance,we will dance,"
                                       "you (plural) will dance,they will dance");
    EXPECT_EQ(Join(ConditionalEng[bailar]), "I would dance,you would dance,he would dance,we would dance,"
                                            "you (plural) would dance,they would dance");
    // Reflexive and irregular verbs gloss like any other.
    EXPECT_EQ(ImperfectEng[Idx(u"irse"_s)][3], u"we used to go away"_s);
    // English can has no infinitive to put after will, so the gloss needs "be able to".
    EXPECT_EQ(FutureEng[Idx(u"poder"_s)][0], u"I will be able to"_s);
    const int llover = Idx(u"llover"_s);
    // The third singular of llover takes it as its subject, where bailar has he.
    EXPECT_EQ(ImperfectEng[llover][2], u"it used to rain"_s);
    EXPECT_EQ(FutureEng[llover][2], u"it will rain"_s);
    EXPECT_EQ(ConditionalEng[llover][2], u"it would rain"_s);
}

// Shows which flags the imperfect, future and conditional raise by themselves. An accent lost as
// in reiré raises the rule flag. A mark in column 3 raises the irregular flag, which ser gets from
// era and caber from cabré, while bailar raises neither.
TEST_F(ImperfectFuture, RaiseRuleAndIrregularFlags)
{
    struct Flags {
        const char* inf;
        bool rules, irreg;
    };
    const Flags cases[] = {
        {"bailar", false, false},
        {"ser", false, true},
        {"reír", true, false},
        {"caber", false, true},
    };
    for (const Flags& c : cases) {
        SCOPED_TRACE(c.inf);
        const int v = Idx(QString::fromUtf8(c.inf));
        // Marks left by Build are cleared, so that what follows starts from an empty state. The
        // rows are taken by reference, since filling copies would leave the table unchanged.
        for (auto& row : PresentIrreg[v]) row.fill(0);
        for (auto& row : ImperfectIrreg[v]) row.fill(0);
        for (auto& row : FutureIrreg[v]) row.fill(0);
        for (auto& row : ConditionalIrreg[v]) row.fill(0);
        // Must come before the two calls below, which use the English pieces it prepares.
        CalcPresentTense(v); // the English pieces of this verb
        // Cleared only after the present has been calculated, since that tense may raise the flags
        // too: caber has the irregular quepo. Cleared earlier, the flags could no longer be put
        // down to the tenses under test.
        ThisRules[v] = false;
        ThisIrreg[v] = false;
        CalcImperfectTense(v);
        CalcFutureCondTense(v);
        EXPECT_EQ(ThisRules[v], c.rules);
        EXPECT_EQ(ThisIrreg[v], c.irreg);
    }
}

} // namespace
