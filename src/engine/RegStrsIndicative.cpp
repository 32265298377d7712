// Rule explanation texts of the indicative tenses and the compound tenses.
// A text starts with its number of display lines; "*" breaks the lines.
#include "engine/VerbList.h"

namespace VerbList::RegStrsDetail {

// Fills the explanation texts for the indicative tenses, the conditional and the compound tenses.
// It only assigns strings to shared tables and is called from InitRegStrs along with the fillers
// for the other moods. Three kinds of numbering are in use: general endings have slot 1 with
// vosotros and slot 2 without, stem, rule and irregularity texts are numbered by change mark, and
// the compound texts by tense. For the preterite, the numbers must agree with the marks that
// CalcPreteriteTense sets.
void InitIndicativeStrs()
{
    // The two slots differ in the vosotros endings áis, éis and ís, so an edit to one usually
    // needs the same edit in the other.
    PresentStr[1] = QStringLiteral("3Replace the ar ending with o,as,a,amos,áis,an*Replace the er ending with o,es,e,emos,éis,en*Replace the  ir ending with o,es,e,imos,ís,en");
    PresentStr[2] = QStringLiteral("3Replace the ar ending with o,as,a,amos,an*Replace the er ending with o,es,e,emos,en*Replace the  ir ending with o,es,e,imos,en");

    // Slots 1 to 7 follow the StemChange codes. The üe keeps the u sounded after g: avergonzar
    // gives avergüenzo, while contar gives cuento.
    PresentStem[1] = QStringLiteral("2o->ue stem changing verb.  Replace o with ue (üe after g)*Applies to all singular and 3rd person plural");
    PresentStem[2] = QStringLiteral("2e->ie stem changing verb.  Replace e with ie*Applies to all singular and 3rd person plural");
    // errar gives yerro, since a word does not begin with ie.
    PresentStem[3] = QStringLiteral("2e->ye stem changing verb.  Replace e with ye*Applies to all singular and 3rd person plural");
    PresentStem[4] = QStringLiteral("2e->i stem changing verb.  Replace e with i*Applies to all singular and 3rd person plural");
    PresentStem[5] = QStringLiteral("2i->ie stem changing verb.  Replace i with ie*Applies to all singular and 3rd person plural");
    PresentStem[6] = QStringLiteral("2u->ue stem changing verb.  Replace u with ue*Applies to all singular and 3rd person plural");
    // oler gives huelo, as a word does not begin with ue either.
    PresentStem[7] = QStringLiteral("2o->hue stem changing verb.  Replace o with hue*Applies to all singular and 3rd person plural");
    // Not a StemChange code of its own: ír verbs share code 4 with pedir but need an accented í,
    // as in río beside pido.
    PresentStem[8] = QStringLiteral("2e->i stem changing verb with ír ending.  Replace e with í*Applies to all singular and 3rd person plural.");

    // The letter before cer decides between this rule and the next: conocer gives conozco, vencer
    // gives venzo.
    PresentRule[1] = QStringLiteral("2All verbs ending in ucir or ending in vowel + cer*Change yo ending : co to zco");
    PresentRule[2] = QStringLiteral("2All verbs ending in consonant + cer/cir*Change yo ending : co to zo");
    // g would turn hard before o, so coger gives cojo.
    PresentRule[3] = QStringLiteral("2All verbs ending in ger/gir*Change yo ending : go to jo");
    PresentRule[4] = QStringLiteral("2All verbs ending in aer*Change yo ending : ao to aigo");
    // The u is there to keep g hard before e and i, and is not needed before o: seguir gives sigo.
    PresentRule[5] = QStringLiteral("2All verbs ending in guir*Change yo ending : guo to go");
    PresentRule[6] = QStringLiteral("2All verbs ending in quir*Change yo ending : quo to co");
    // construir gives construyo and construyen, but construimos, which has no y.
    PresentRule[7] = QStringLiteral("3All verbs ending in uir but not guir*Change singular endings and 3rd person plural*endings by adding y after the u");
    // reímos keeps the accent, unlike pedimos.
    PresentRule[8] = QStringLiteral("1Verbs ending in ír : nosotros keeps the accent from the ír ending");
    PresentRule[9] = QStringLiteral("1Prohibir needs an accent in singular and 3rd person plural");

    // The present subjunctive is built on the yo form, so tengo carries its irregularity over to
    // tenga in all six persons.
    PresentIrr[1] = QStringLiteral("1Some verbs are irregular in the 1st person of the present tense.");
    PresentIrr[2] = QStringLiteral("2The verbs haber, oír, ir, ser, estar and prever*are irregular in the present tense.");
    // yo is doy or veo; vosotros is dais or veis, written without the accent of the regular
    // endings because it is one syllable.
    PresentIrr[3] = QStringLiteral("1The verbs dar and ver are irregular in yo and vosotros only.");
    // envío and continúo, but enviamos. PresSubjIrr[3] explains the same accent in the
    // subjunctive.
    PresentIrr[4] = QStringLiteral("3Some verbs ending in iar/uar*Change singular endings and 3rd person plural endings*by adding an accent to the i or u");

    PretStr[1] = QStringLiteral("2Replace the ar ending with é,aste,ó,amos,asteis,aron*Replace er/ir ending with í,iste,ió,imos,isteis,ieron");
    PretStr[2] = QStringLiteral("2Replace the ar ending with é,aste,ó,amos,aron*Replace the er/ir ending with í,iste,ió,imos,ieron");

    // Marks 1 to 4 are the verb's StemChange code, set on the two third persons: durmió,
    // durmieron.
    PretStem[1] = QStringLiteral("2o->ue stem changing verb.  Replace o with u (not ue)*Applies to ir verbs, 3rd person singular/3rd person plural only.");
    PretStem[2] = QStringLiteral("2e->ie stem changing verb.  Replace e with i (not ie)*Applies to ir verbs, 3rd person singular/3rd person plural only.");
    PretStem[3] = QStringLiteral("2e->ye stem changing verb.  Replace e with i (not ye)*Applies to ir verbs, 3rd person singular/3rd person plural only.");
    PretStem[4] = QStringLiteral("2e->i stem changing verb.  Replace e with i*Applies to ir verbs, 3rd person singular/3rd person plural only.");

    // Slots 1 to 8 are the values CalcPreteriteTense writes to its rule column.
    PretRule[1] = QStringLiteral("2All verbs ending in car/gar/zar*Change yo ending cé to qué / gé to gué / zé to cé");
    PretRule[2] = QStringLiteral("2All verbs ending in guar*Change yo ending gué to güé");
    // uir verbs have a rule apart from slot 5 because their other forms take no accent:
    // construiste, but leíste.
    PretRule[3] = QStringLiteral("3All verbs ending in uir (except those ending in guir or quir)*Change 3rd person singular ending ió to yó*Change 3rd person plural ending ieron to yeron");
    PretRule[4] = QStringLiteral("3All verbs ending in llir*Change 3rd person singular ending ió to ó *Change 3rd person plural ending ieron to eron");
    PretRule[5] = QStringLiteral("4All verbs ending in vowel + er/ir (except ending in uir and traer)*Change 3rd person singular ending ió to yó*Change 3rd person plural ending ieron to yeron*Add an accent to the i in the others");
    // reír and its compounds are tested before the remaining ír verbs. Their third-person stem
    // already ends in i, so the ending loses its own: ri + eron gives rieron, where oír has
    // oyeron.
    PretRule[6] = QStringLiteral("4The verb reír and its compound forms e.g. sonreír*Change 3rd person singular ending ió to ó*Change 3rd person plural ending ieron to eron.*Add an accent to the i in the others");
    PretRule[7] = QStringLiteral("4Verbs ending in ír (except reír and its compound forms)*Change 3rd person singular ending ió to yó*Change 3rd person plural ending ieron to yeron.*Add an accent to the i in the others.");
    PretRule[8] = QStringLiteral("3All verbs ending in ñir*Change 3rd person singular ending ió to ó*Change 3rd person plural ending ieron to eron");

    // Here the vosotros choice picks the table, not the slot: PretIrrVos and PretIrrNoVos are both
    // numbered by marks 1 to 4 and must stay parallel.
    PretIrrVos[1] = QStringLiteral("3The group of verbs andar, estar, caber, haber, poder, saber, querer,*and also verbs ending in tener, poner, hacer, facer and venir*have irregular stems and endings : e,iste,o,imos,isteis,ieron");
    PretIrrVos[2] = QStringLiteral("1The verbs ser and ir are identical and irregular in the preterite.");
    // The plural ending is jeron, without the i of ieron: dijeron, trajeron.
    PretIrrVos[3] = QStringLiteral("3The group of verbs traer, decir and their compound forms,*and also verbs ending in ducir are irregular*with endings : je,jiste,jo,jimos,jisteis,jeron");
    // For ver, the calculation marks just vi and vio, because the other four forms are already
    // regular.
    PretIrrVos[4] = QStringLiteral("2The verbs dar and ver are irregular*with endings : i,iste,io,imos,isteis,ieron");

    PretIrrNoVos[1] = QStringLiteral("3The group of verbs andar, estar, caber, haber, poder, saber, querer,*and also verbs ending in tener, poner, hacer, facer and venir*have irregular stems and endings : e,iste,o,imos,ieron");
    PretIrrNoVos[2] = QStringLiteral("1The verbs ser and ir are identical and irregular in the preterite.");
    PretIrrNoVos[3] = QStringLiteral("3The group of verbs traer, decir and their compound forms,*and also verbs ending in ducir are irregular*with endings : je,jiste,jo,jimos,jeron");
    PretIrrNoVos[4] = QStringLiteral("2The verbs dar and ver*are irregular with endings : i,iste,io,imos,ieron");

    ImperfStr[1] = QStringLiteral("2Replace the ar ending with aba,abas,aba,ábamos,abais,aban*Replace the er/ir ending with ía,ías,ía,íamos,íais,ían");
    ImperfStr[2] = QStringLiteral("2Replace the ar ending with aba,abas,aba,ábamos,aban*Replace the er/ir ending with ía,ías,ía,íamos,ían");

    // "Some" is meant: prever gives preveía, but volver is regular with volvía.
    ImperfIrr[1] = QStringLiteral("2The verbs ser, ir, ver and some verbs ending in ver*are irregular in the imperfect tense.");

    FutureStr[1] = QStringLiteral("1Add endings é,ás,á,emos,éis,án to the infinitive");
    FutureStr[2] = QStringLiteral("1Add endings é,ás,á,emos,án to the infinitive");

    ConditionalStr[1] = QStringLiteral("1Add endings ía,ías,ía,íamos,íais,ían to the infinitive");
    ConditionalStr[2] = QStringLiteral("1Add endings ía,ías,ía,íamos,ían to the infinitive");

    // The stress moves to the new ending, so reír gives reiré.
    FutCondRule[1] = QStringLiteral("1ír verbs (e.g. reír) drop the accent in the future and conditional tenses");

    // caber loses its e and becomes cabr, giving cabré and cabría.
    FutCondIrr[1] = QStringLiteral("2The group of verbs caber, haber, poder, querer, saber*and their compound forms.  Drop the e from the infinitive.");
    // poner becomes pondr, giving pondré; salir becomes saldr, giving saldré.
    FutCondIrr[2] = QStringLiteral("2The group of verbs poner, salir, tener, valer, venir and their*compound forms.  Replace the last vowel of the infinitive with a d.");
    // The endings go on these short stems: haré, satisfaré, diré.
    FutCondIrr[3] = QStringLiteral("2Most verbs ending in hacer, facer and some verbs ending in decir have irregular stems*har, far and dir instead of the infinitive.");

    // The slot is the tense of haber, from present (1) to past subjunctive (6), not a vosotros
    // variant. The wording names no endings, so one text serves both cases: he hablado, habéis
    // hablado.
    PerfectStr[1] = QStringLiteral("1Use the present tense of the verb haber + the past participle.");
    PerfectStr[2] = QStringLiteral("1Use the imperfect tense of the verb haber + the past participle.");
    PerfectStr[3] = QStringLiteral("1Use the future tense of the verb haber + the past participle.");
    PerfectStr[4] = QStringLiteral("1Use the conditional tense of the verb haber + the past participle.");
    PerfectStr[5] = QStringLiteral("1Use the present subjunctive of the verb haber + the past participle.");
    PerfectStr[6] = QStringLiteral("1Use the past subjunctive of the verb haber + the past participle.");
}

} // namespace VerbList::RegStrsDetail
