// Rule explanation texts: the conjugation page shows the text a change mark
// names. A text starts with its number of display lines; "*" breaks the lines.
// The indicative and compound-tense texts are in RegStrsIndicative.cpp.
#include "engine/VerbList.h"

namespace VerbList {

namespace RegStrsDetail {
// Fills the shared tables of explanation texts that the conjugation page shows beside a verb's
// forms. InitRegStrs runs three fillers, one per group of tenses, and the indicative one is
// defined in another source file, hence this declaration. The slot numbers are a contract with the
// tense calculations: a mark value such as 3 in the preterite's rule column stands for slot 3 of
// the matching table. Renumbering a text therefore means changing the code that sets the mark.
// Slot 0 is left unset, since a mark of 0 means no change.
void InitIndicativeStrs();

namespace {
// Where a table has two wordings of one rule, slot 1 includes the vosotros endings and slot 2
// leaves them out. The stem, rule and irregularity tables are numbered by mark value instead.
void InitSubjunctiveStrs()
{
    // The leading 3 counts display lines, which is the number of "*" breaks plus one, so adding a
    // break means raising the digit. The "(oy)" covers estoy, where two letters go to leave est;
    // hablo loses one.
    PresSubjStr[1] = QStringLiteral("3Remove the o (oy) of the yo form of the present tense*For ar verbs add the endings : e,es,e,emos,éis,en*For er/ir verbs add the endings : a,as,a,amos,áis,an");
    PresSubjStr[2] = QStringLiteral("3Remove the o (oy) of the yo form of the present tense*For ar verbs add the endings : e,es,e,emos,en*For er/ir verbs add the endings : a,as,a,amos,an");

    // Slots 1 to 7 match the mark that stemRevert returns. Mark 1 is not set on nosotros and
    // vosotros, because pensemos is back to the infinitive's vowel.
    PresSubjStem[1] = QStringLiteral("3All ar/er verbs with stem changes in the yo of the present keep*the same changes for all singular + 3rd person plural,*but reverse the stem change in nosotros/vosotros");
    // duerm becomes durm in the plural, so durmamos still differs from dormir and keeps its mark.
    PresSubjStem[2] = QStringLiteral("3o->ue stem changing ir verb.   Keep the stem changes from the yo*of the present for all singular and 3rd person plural.  Reverse the*o->ue stem change and reapply as o->u for nosotros/vosotros");
    PresSubjStem[3] = QStringLiteral("3e->ie stem changing ir verb.  Keep the stem changes from the yo*of the present for all singular and 3rd person plural.  Reverse the*e->ie stem change and reapply as e->i for nosotros/vosotros.");
    // A yo base yerg turns into irg for nosotros: irgamos.
    PresSubjStem[4] = QStringLiteral("3e->ye stem changing ir verb.  Keep the stem changes from the yo*of the present for all singular and 3rd person plural.  Reverse the*e->ye stem change and reapply as e->i for nosotros/vosotros.");
    // stemRevert gives no vowel to undo here, so pid runs through all six forms: pida, pidamos.
    PresSubjStem[5] = QStringLiteral("2e->i stem changing ir verb.  Keep the stem changes from the yo*of the present for all singular and plural.");
    // Like mark 1, this leaves nosotros and vosotros unmarked: adquiera, but adquiramos.
    PresSubjStem[6] = QStringLiteral("3i->ie stem changing ir verb. Keep the stem changes from the yo*of the present for all singular and 3rd person plural.*Reverse the i->ie stem change for nosotros/vosotros.");
    // Needed apart from slot 5 because an ír verb has an accented í to undo: ría, but riamos.
    PresSubjStem[7] = QStringLiteral("3e->i stem changing ír verb.  Keep the stem changes from the yo*of the present for all singular and 3rd person plural.  Reverse the*e->í stem change and reapply as e->i for nosotros/vosotros.");

    // Set when the yo form has a spelling mark, as in conozco and conozca. The -car/-gar/-zar and
    // -guar steps run later and overwrite it with 2 or 3.
    PresSubjRule[1] = QStringLiteral("2All verbs with rule changes in the yo of the present tense*have the same rule changes in the present subjunctive");
    // The endings start with e, so the spelling must change to keep the sound: saque, pague,
    // cruce.
    PresSubjRule[2] = QStringLiteral("2All verbs ending in car/gar/zar*Change c to qu / g to gu / z to c throughout.");
    // Without the dots the u would be silent before e: averigüe.
    PresSubjRule[3] = QStringLiteral("2All verbs ending in guar*Change gu to gü throughout.");

    PresSubjIrr[1] = QStringLiteral("2All verbs with irregularities in the yo of the present tense*have the same irregularities in the present subjunctive");
    // Not all six forms of these verbs carry the mark. For dar, des, demos and den have a 0
    // because they are what the regular endings give.
    PresSubjIrr[2] = QStringLiteral("2The verbs dar, estar, haber, ir, saber and ser*are irregular in the present subjunctive tense.");
    // envíe is marked, while enviemos has its mark cleared along with the accent.
    PresSubjIrr[3] = QStringLiteral("2For uar/iar verbs which changed the accent in the yo present tense*Keep the accent change except for nosotros and vosotros.");

    // prohibir needs its own text because PresSubjRule[1] promises the same change throughout,
    // while the calculation swaps prohíb for prohib in nosotros and vosotros and clears their rule
    // mark.
    PresSubjProhibStr[1] = QStringLiteral("2Prohibir keeps the accent of prohíbo in singular and 3rd person*plural, but not in nosotros/vosotros : prohibamos, prohibáis");
    PresSubjProhibStr[2] = QStringLiteral("2Prohibir keeps the accent of prohíbo in singular and 3rd person*plural, but not in nosotros/vosotros : prohibamos");

    // Built from the preterite's ending, not the verb's: estuvieron, dieron
    // and anduvieron give estuviera, diera and anduviera.
    PastSubjStr[1] = QStringLiteral("3Take the 3rd person plural preterite and replace its ending*aron with : ara,aras,ara,áramos,arais,aran*eron with : era,eras,era,éramos,erais,eran  (estuvieron : estuviera)");
    // Naming eron rather than ieron also covers preterites without the i, such as dijeron and
    // fueron: dijera, fuera.
    PastSubjStr[2] = QStringLiteral("3Take the 3rd person plural preterite and replace its ending*aron with : ara,aras,ara,áramos,aran*eron with : era,eras,era,éramos,eran  (estuvieron : estuviera)");

    // durmieron gives durmiera, so the change reaches all persons, not just the third.
    PastSubjStem[1] = QStringLiteral("2All verbs with stem changes in the preterite 3rd person plural*have the same stem changes in the past subjunctive");

    PastSubjRule[1] = QStringLiteral("2All verbs with rule changes in the preterite 3rd person plural*have the same rule changes in the past subjunctive");

    PastSubjIrr[1] = QStringLiteral("2All verbs with irregularities in the preterite 3rd person plural*have the same irregularities in the past subjunctive");

    // The verbs used only in the third person, whose yo form and (llover,
    // nevar, helar) preterite ellos the table leaves blank.
    PresSubjThirdStr[1] = QStringLiteral("4A verb used only in the 3rd person : take its form of the present*tense, stem change and all, and change the vowel of the ending :*ar verbs a -> e (cuesta : cueste, nieva : nieve)*er/ir verbs e -> a (llueve : llueva, ocurre : ocurra)");
    // Changing the vowel alone would put a hard c before a; zc keeps the sound of acontece.
    PresSubjThirdStr[2] = QStringLiteral("2acontecer, used only in the 3rd person, writes zc for its c*as conocer does (conozca), and changes the final e to a : acontezca");
    // A single text with no vosotros wording, as these verbs have no such form. It starts from the
    // singular because there may be no plural preterite to build on.
    PastSubjThirdStr = QStringLiteral("2A verb used only in the 3rd person singular : replace the ó (ió)*of its preterite with ara (iera) : nevó : nevara, llovió : lloviera");
}

// Participles have no persons, so their general rule is one string. The imperative texts return to
// pairs with and without vosotros.
void InitParticipleAndImperativeStrs()
{
    PresentPartStr = QStringLiteral("2Replace the ar ending with ando*Replace the er/ir ending with iendo");

    // Slots 1 to 4 equal the StemChange code that CalcPresentPart stores in column 1: dormir has
    // code 1 and gives durmiendo.
    PresentPartStem[1] = QStringLiteral("2o->ue stem changing verb*Replace o with u (not ue).  Applies to ir verbs only.");
    PresentPartStem[2] = QStringLiteral("2e->ie stem changing verb*Replace e with i (not ie).  Applies to ir verbs only.");
    PresentPartStem[3] = QStringLiteral("2e->ye stem changing verb*Replace e with i (not ye).  Applies to ir verbs only.");
    PresentPartStem[4] = QStringLiteral("2e->i stem changing verb*Replace e with i.  Applies to ir verbs only.");

    // ir has nothing before its ending, so the result is yendo alone. The u of guir and quir is
    // silent, so seguir keeps iendo: siguiendo.
    PresentPartRule[1] = QStringLiteral("3All verbs ending in vowel + er/ir except*those ending in guir/quir and including the verb ir.*Replace the er/ir ending with yendo (not iendo)");
    // The stem change has already made re into ri, so iendo would double the i; endo gives riendo.
    PresentPartRule[2] = QStringLiteral("2The verb reír and its compound forms e.g. sonreír.*Replace the ír ending with endo (not iendo)");
    PresentPartRule[3] = QStringLiteral("2All verbs ending in ír, except reír and its compound forms.*Replace the ir ending with yendo (not iendo)");
    PresentPartRule[4] = QStringLiteral("2All verbs ending in llir.*Replace the ir ending with endo (not iendo)");
    PresentPartRule[5] = QStringLiteral("2All verbs ending in ñir.*Replace the ir ending with endo (not iendo)");

    // poder is an er verb, so the stem step passes it by and this mark accounts for the u.
    PresentPartIrr[1] = QStringLiteral("2The verb poder is irregular in the present participle.*pudiendo instead of podiendo");

    // Joining se moves the stress to the third syllable from the end, which Spanish must mark with
    // an accent.
    PresentPartReflStr = QStringLiteral("2Reflexive verbs : join se to the end, and write an accent on the*a or e before nd : levantándose, vistiéndose, yéndose");

    PastPartStr = QStringLiteral("2Replace the ar ending with ado*Replace the er/ir ending with ido");

    // The accent keeps the two vowels apart, as in leído; construido needs none.
    PastPartRule[1] = QStringLiteral("2All verbs ending in vowel + er/ir/ír (except uir)*Replace the er/ir ending with ído (not ido)");

    PastPartIrr[1] = QStringLiteral("4Verbs ending in abrir, cubrir, scribir, hacer, morir, poner, romper,*solver, volver, freír, pudrir, facer and many verbs ending in decir*and ver have irregular past participles.  freír, imprimir and proveer*have two each : frito/freído, impreso/imprimido, provisto/proveído");

    // Slots 1 and 2 are for positive commands, 3 and 4 for negative ones; the odd slot of each
    // pair mentions vosotros.
    ImpertvStr[1] = QStringLiteral("3usted/ustedes/nosotros are the same as the present subjunctive.*tu : Drop the s from the present tense tu.*vosotros : Replace the r from the infinitive with d");
    ImpertvStr[2] = QStringLiteral("2usted/ustedes/nosotros are the same as the present subjunctive*tu : Drop the s from the present tense tu");
    ImpertvStr[3] = QStringLiteral("2negative tu/vosotros are the same as present subjunctive (+ no).*For other negatives, add 'no ' to the positive form.");
    ImpertvStr[4] = QStringLiteral("2negative tu is the same as present subjunctive (+ no).*For other negatives, add 'no ' to the positive form.");

    // Same four-slot layout as ImpertvStr. The joins drop a letter: sentemos + nos gives
    // sentémonos, sentad + os gives sentaos.
    ImpertvReflStr[1] = QStringLiteral("4The pronoun follows, joined, with the accent the form then needs.*usted/ustedes/nosotros : the present subjunctive, pronoun after*(-mos + nos -> -monos).  tu : Drop the s from the present tu, + te*vosotros : Replace the infinitive's r with d, + os (-d + os -> -os; irse : idos)");
    ImpertvReflStr[2] = QStringLiteral("3The pronoun follows, joined, with the accent the form then needs.*usted/ustedes/nosotros : the present subjunctive, pronoun after*(-mos + nos -> -monos).  tu : Drop the s from the present tu, + te");
    ImpertvReflStr[3] = QStringLiteral("2All negatives are the same as the present subjunctive (+ no).*The pronoun comes before the verb : no + te/se/nos/os + verb.");
    ImpertvReflStr[4] = QStringLiteral("2All negatives are the same as the present subjunctive (+ no).*The pronoun comes before the verb : no + te/se/nos + verb.");

    // The imperative draws on two tenses, so slot 1 explains a change taken from the subjunctive
    // (duerma) and slot 2 one taken from the present tú (duerme).
    ImpertvStem[1] = QStringLiteral("2All verbs with stem changes in the present subjunctive have*the same stem changes in the corresponding imperative forms");
    ImpertvStem[2] = QStringLiteral("2All verbs with stem changes in the present tense tu have*the same stem changes in the imperative tu");

    ImpertvRule[1] = QStringLiteral("2All verbs with rule changes in the present subjunctive have*the same rule changes in the corresponding imperative forms");
    ImpertvRule[2] = QStringLiteral("2All verbs with rule changes in the present tense tu have*the same rule changes in the imperative tu");

    ImpertvIrr[1] = QStringLiteral("2All verbs with irregularities in the present subjunctive have*the same irregularities in the corresponding imperative forms");
    ImpertvIrr[2] = QStringLiteral("2All verbs with irregularities in the present tense tu have*the same irregularities in the imperative tu");
    ImpertvIrr[3] = QStringLiteral("3The verbs hacer, haber, poner, salir, tener, venir*and their compound forms, verbs ending in facer, and the verbs*decir, ir and ser have irregular tu commands.");
    // The form is vamos, not the subjunctive vayamos that the general rule would give.
    ImpertvIrr[4] = QStringLiteral("1ir is irregular in the nosotros form of the imperative.");
    // An exception to the dropped d that ImpertvReflStr[1] describes.
    ImpertvIrr[5] = QStringLiteral("1irse keeps the d of id before os : idos (iros is also said, never íos)");

    // Added to a reflexive verb's positive command whatever other text it shows.
    ImpertvReflJoinStr[1] = QStringLiteral("2Reflexive verbs : join the pronoun to the end, with the accent the*form then needs : acuéstate, siéntese, sentémonos, sentaos, idos");
    ImpertvReflJoinStr[2] = QStringLiteral("2Reflexive verbs : join the pronoun to the end, with the accent the*form then needs : acuéstate, siéntese, sentémonos");

    // Added to any form that lost its accent in 2010.
    OneSyllableStr[1] = QStringLiteral("1Since 2010 one-syllable forms take no accent : rio, riais, hui, huis");
    // riais and huis are vosotros forms, so this wording leaves them out.
    OneSyllableStr[2] = QStringLiteral("1Since 2010 one-syllable forms take no accent : rio, hui");
}
} // namespace
} // namespace RegStrsDetail

void InitRegStrs()
{
    // The three calls may run in any order, as none reads what another writes. They must run
    // before a text is looked up; running them again just assigns the same strings.
    RegStrsDetail::InitIndicativeStrs();
    RegStrsDetail::InitSubjunctiveStrs();
    RegStrsDetail::InitParticipleAndImperativeStrs();
}

} // namespace VerbList
