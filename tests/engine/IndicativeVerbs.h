/*
 * Feeds a fixed set of verb records through VerbList and turns the resulting tables into short
 * strings that a test can compare in one assertion. Build has to run before any lookup, since it
 * resets the shared VerbList tables and fills them from Records. Idx then turns an infinitive into
 * a position in those tables, and Join and Marks flatten a row of texts or a grid of marks passed
 * in by the test. The tables belong to VerbList, not to this namespace, so a later build of
 * another list replaces what Build left.
 */
#pragma once
// A verb list that exercises the rules of the present, preterite, imperfect,
// future and conditional, and helpers that show forms and marks compactly.

#include "engine/VerbList.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <string>

namespace IndicativeVerbs {

using namespace Qt::StringLiterals;

// A record has ten fields, so a new one needs exactly nine ">" separators. For bailar they are V,
// N, F, 0, the infinitive, then "to dance", "dance", "danced", "danced" and "dancing". A comma is
// plain text inside a field, as in "to say, tell". The second field spells out the stem change,
// such as uue for jugar, and the third is T for enviar and reunir but F for bailar.
inline const QStringList& Records()
{
    // Initialised on the first call and then reused, so repeated builds don't construct the list
    // again. The u prefix makes the texts UTF-16, which keeps accented letters such as those in
    // "oír" and "gruñir" intact without a decoding step.
    static const QStringList records = {
        // The shipped samples.
        u"V>N>F>0>bailar>to dance>dance>danced>danced>dancing"_s,
        u"V>N>F>0>buscar>to look for>look for>looked for>looked for>looking for"_s,
        u"V>N>F>0>comer>to eat>eat>ate>eaten>eating"_s,
        u"V>N>F>0>decidir>to decide>decide>decided>decided>deciding"_s,
        u"V>ei>F>0>decir>to say, tell>say>said>said>saying"_s,
        u"V>oue>F>0>dormir>to sleep>sleep>slept>slept>sleeping"_s,
        u"V>eie>F>0>entender>to understand>understand>understood>understood>understanding"_s,
        u"V>N>F>1>haber>to have (auxiliary)>have>had>had>having"_s,
        u"V>N>F>0>pagar>to pay>pay>paid>paid>paying"_s,
        // Stem changes.
        u"V>ei>F>0>pedir>to ask for>ask for>asked for>asked for>asking for"_s,
        u"V>eye>F>2>errar>to err>err>erred>erred>erring"_s,
        u"V>iie>F>1>adquirir>to acquire>acquire>acquired>acquired>acquiring"_s,
        u"V>uue>F>0>jugar>to play>play>played>played>playing"_s,
        u"V>ohue>F>1>oler>to smell>smell>smelled>smelled>smelling"_s,
        u"V>ei>F>0>reír>to laugh>laugh>laughed>laughed>laughing"_s,
        u"V>ei>F>1>sonreír>to smile>smile>smiled>smiled>smiling"_s,
        u"V>eie>F>0>preferir>to prefer>prefer>preferred>preferred>preferring"_s,
        u"V>eie>F>0>empezar>to begin>begin>began>begun>beginning"_s,
        u"V>eie>F>2>discernir>to discern>discern>discerned>discerned>discerning"_s,
        u"V>oue>F>1>avergonzar>to shame>shame>shamed>shamed>shaming"_s,
        // Spelling rules.
        u"V>N>F>0>conocer>to know>know>knew>known>knowing"_s,
        u"V>N>F>0>conducir>to drive>drive>drove>driven>driving"_s,
        u"V>N>F>0>vencer>to defeat>defeat>defeated>defeated>defeating"_s,
        u"V>N>F>2>esparcir>to scatter>scatter>scattered>scattered>scattering"_s,
        u"V>oue>F>1>torcer>to twist>twist>twisted>twisted>twisting"_s,
        u"V>N>F>0>coger>to catch>catch>caught>caught>catching"_s,
        u"V>ei>F>0>elegir>to choose>choose>chose>chosen>choosing"_s,
        u"V>N>F>0>traer>to bring>bring>brought>brought>bringing"_s,
        u"V>ei>F>0>seguir>to follow>follow>followed>followed>following"_s,
        u"V>N>F>1>distinguir>to distinguish>distinguish>distinguished>distinguished>distinguishing"_s,
        u"V>N>F>2>delinquir>to offend>offend>offended>offended>offending"_s,
        u"V>N>F>0>construir>to build>build>built>built>building"_s,
        u"V>N>F>0>huir>to flee>flee>fled>fled>fleeing"_s,
        u"V>N>F>1>prohibir>to forbid>forbid>forbade>forbidden>forbidding"_s,
        u"V>N>F>2>averiguar>to find out>find out>found out>found out>finding out"_s,
        u"V>N>F>2>bullir>to boil>boil>boiled>boiled>boiling"_s,
        u"V>N>F>0>leer>to read>read>read>read>reading"_s,
        u"V>N>F>0>caer>to fall>fall>fell>fallen>falling"_s,
        u"V>N>F>2>gruñir>to grunt>grunt>grunted>grunted>grunting"_s,
        u"V>ei>F>2>teñir>to dye>dye>dyed>dyed>dyeing"_s,
        u"V>N>F>0>nacer>to be born>be born>was born>been born>being born"_s,
        // Irregular verbs and compounds.
        u"V>ei>F>1>bendecir>to bless>bless>blessed>blessed>blessing"_s,
        u"V>ei>F>2>maldecir>to curse>curse>cursed>cursed>cursing"_s,
        u"V>ei>F>1>predecir>to predict>predict>predicted>predicted>predicting"_s,
        u"V>ei>F>2>contradecir>to contradict>contradict>contradicted>contradicted>contradicting"_s,
        u"V>ei>F>2>desdecir>to retract>retract>retracted>retracted>retracting"_s,
        u"V>N>F>0>hacer>to do, make>do>did>done>doing"_s,
        u"V>N>F>2>deshacer>to undo>undo>undid>undone>undoing"_s,
        u"V>N>F>1>satisfacer>to satisfy>satisfy>satisfied>satisfied>satisfying"_s,
        u"V>eie>F>0>tener>to have>have>had>had>having"_s,
        u"V>eie>F>0>obtener>to obtain>obtain>obtained>obtained>obtaining"_s,
        u"V>eie>F>1>detener>to stop>stop>stopped>stopped>stopping"_s,
        u"V>N>F>0>poner>to put>put>put>put>putting"_s,
        u"R>N>F>0>ponerse>to put on>put on>put on>put on>putting on"_s,
        u"V>N>F>1>componer>to compose>compose>composed>composed>composing"_s,
        u"V>eie>F>0>venir>to come>come>came>come>coming"_s,
        u"V>eie>F>1>prevenir>to prevent>prevent>prevented>prevented>preventing"_s,
        u"V>N>F>0>saber>to know>know>knew>known>knowing"_s,
        u"V>N>F>1>caber>to fit>fit>fitted>fitted>fitting"_s,
        u"V>oue>F>0>poder>to be able to>be able to>was able to>been able to>being able to"_s,
        u"V>eie>F>0>querer>to want>want>wanted>wanted>wanting"_s,
        u"V>eie>F>2>bienquerer>to esteem>esteem>esteemed>esteemed>esteeming"_s,
        u"V>N>F>0>salir>to go out>go out>went out>gone out>going out"_s,
        u"V>N>F>2>sobresalir>to stand out>stand out>stood out>stood out>standing out"_s,
        u"V>N>F>1>valer>to be worth>be worth>was worth>been worth>being worth"_s,
        u"V>N>F>2>equivaler>to be equivalent>be equivalent>was equivalent>been equivalent>being equivalent"_s,
        u"V>N>F>2>asir>to grasp>grasp>grasped>grasped>grasping"_s,
        u"V>oue>F>2>cocer>to cook>cook>cooked>cooked>cooking"_s,
        u"V>oue>F>2>escocer>to sting>sting>stung>stung>stinging"_s,
        u"V>N>F>2>mecer>to rock>rock>rocked>rocked>rocking"_s,
        u"V>N>F>0>oír>to hear>hear>heard>heard>hearing"_s,
        u"V>N>F>2>desoír>to ignore>ignore>ignored>ignored>ignoring"_s,
        u"V>N>F>0>ir>to go>go>went>gone>going"_s,
        u"R>N>F>0>irse>to go away>go away>went away>gone away>going away"_s,
        u"V>N>F>0>ser>to be>be>was>been>being"_s,
        u"V>N>F>0>estar>to be>be>was>been>being"_s,
        u"V>N>F>0>andar>to walk>walk>walked>walked>walking"_s,
        u"V>N>F>0>dar>to give>give>gave>given>giving"_s,
        u"V>N>F>0>ver>to see>see>saw>seen>seeing"_s,
        u"V>N>F>1>prever>to foresee>foresee>foresaw>foreseen>foreseeing"_s,
        u"V>N>F>2>entrever>to glimpse>glimpse>glimpsed>glimpsed>glimpsing"_s,
        // Accent changes.
        u"V>N>T>0>enviar>to send>send>sent>sent>sending"_s,
        u"V>N>T>1>continuar>to continue>continue>continued>continued>continuing"_s,
        u"V>N>T>1>reunir>to gather>gather>gathered>gathered>gathering"_s,
        u"V>N>T>2>tatuar>to tattoo>tattoo>tattooed>tattooed>tattooing"_s,
        // Reflexive, third-person-only, English spellings.
        u"R>N>F>0>levantarse>to get up>get up>got up>got up>getting up"_s,
        u"V>oue>F>1>llover>to rain>rain>rained>rained>raining"_s,
        u"V>N>F>2>zumbar>to buzz>buzz>buzzed>buzzed>buzzing"_s,
        u"V>N>F>0>lavar>to wash>wash>washed>washed>washing"_s,
        u"V>N>F>0>mirar>to watch>watch>watched>watched>watching"_s,
        u"V>N>F>0>arreglar>to fix>fix>fixed>fixed>fixing"_s,
        u"V>N>F>0>estudiar>to study>study>studied>studied>studying"_s,
        u"V>N>F>2>yacer>to lie>lay>lay>lain>lying"_s,
        u"V>N>F>0>vivir>to live>live>lived>lived>living"_s,
    };
    // The reference stays valid after the return only because the list is static; as a plain local
    // it would dangle.
    return records;
}

// Builds the whole table from the records above.
inline void Build()
{
    // The reset comes first because VerbList is shared by the tests in a process, and an earlier
    // one may have built a different list.
    VerbList::ResetTable();
    // Loading has to precede FillVerbs, which takes no argument and so depends on what VerbList
    // already holds.
    VerbList::InitVerbs(Records());
    // The build ends here, without the Del3rdPerson and InitRegStrs steps that the
    // SubjunctiveImperativeVerbs build adds. Expectations written against one build therefore need
    // not hold after the other.
    VerbList::FillVerbs();
}

// Index of the verb with this infinitive (reflexives with their "se").
inline int Idx(const QString& inf)
{
    // Scans from the front and returns the first exact match. Case, accents and the reflexive
    // ending all count, so "ir" and "irse" are separate entries, and "oir" does not find "oír".
    for (int v = 0; v < VerbList::nVerbs; ++v)
        if (VerbList::Infinitive[v] == inf) return v;
    // ADD_FAILURE marks the test as failed but does not stop it, so the caller still receives a
    // value and carries on.
    ADD_FAILURE() << "no verb " << inf.toStdString();
    // Zero keeps the caller's indexing in range as long as the table has at least one verb. Any
    // mismatch reported after a "no verb" message may simply describe the first entry, so read
    // that message first.
    return 0;
}

// The six texts of a person row joined by ",".
inline std::string Join(const std::array<QString, 6>& row)
{
    // Empty texts keep their commas, so the position of a form shows which person it belongs to: a
    // row holding only "llueve" at index 2 gives ",,llueve,,,". toStdString produces UTF-8, so
    // expected strings with accents must be UTF-8 as well.
    return row[0].toStdString() + "," + row[1].toStdString() + "," + row[2].toStdString() + ","
        + row[3].toStdString() + "," + row[4].toStdString() + "," + row[5].toStdString();
}

// Marks as "s r i" digits (columns 1..3) per person, then "/" and the
// summary row's columns 0..3: "200 200 200 000 000 200/1100".
template <std::size_t Cols>
std::string Marks(const std::array<std::array<int, Cols>, 7>& m)
{
    // Cols must be at least 4, because column 3 is read below and std::array does not check the
    // index. Wider grids compile too, but their columns from 4 on are left out of the text.
    std::string s;
    // Rows 0 to 5 are the persons; row 6 is the summary and is written separately after the slash.
    for (int p = 0; p < 6; ++p) {
        // The space goes before every group but the first, which leaves none in front of the
        // slash.
        if (p) s += ' ';
        // Column 0 of a person row is not shown, so a wrong value there goes unnoticed by a
        // comparison of these strings. Values are written without padding: 2, 0, 0 becomes "200",
        // while a value of 10 would widen its group and blur the column borders.
        for (int c = 1; c <= 3; ++c) s += std::to_string(m[p][c]);
    }
    s += '/';
    // Unlike the person rows, the summary starts at column 0 and so has four digits: 1, 1, 0, 0
    // gives "1100".
    for (int c = 0; c <= 3; ++c) s += std::to_string(m[6][c]);
    // With single-digit marks the result is always 28 characters: six groups of three, five
    // spaces, the slash and four digits. That is the layout kNoMarks has to match.
    return s;
}

// The summary-free marks of six regular forms.
inline const std::string kNoMarks = "000 000 000 000 000 000/0000";

} // namespace IndicativeVerbs
