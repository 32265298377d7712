/*
 * Supplies a fixed set of verb records, loads them into the shared VerbList tables and offers
 * lookup and string conversion for the tests that read them. Build comes first: it takes the list
 * from Records and passes it through the VerbList steps in a set order. V then finds a verb's
 * position in the finished table, U turns a narrow literal into the QString that V and the tables
 * work with, and S goes the other way for printing. Because the tables are global to VerbList, a
 * position is good only until the next build, here or from another list.
 */
#pragma once
// A small verb list for the subjunctive, participle, imperative and
// third-person tests: the verbs each rule or mended form needs, in the
// ten-field record format (kind>stem change>accent change>frequency>
// infinitive>English with to>English>past>past participle>-ing form).

#include "engine/VerbList.h"

#include <QString>
#include <QStringList>

#include <string>

namespace SubjunctiveImperativeVerbs {

// Decodes the literals and returns a new list by value on each call, so a caller may change its
// copy without affecting later builds. The records keep the order in which they are written below.
inline QStringList Records()
{
    // The array holds only pointers to literals, so adding a verb means adding one line with ten
    // fields. Infinitives of the R records include the "se", which keeps pairs such as "dormir"
    // and "dormirse" or "reír" and "reírse" apart when V compares whole strings. gustar is the one
    // record of kind G, so removing it would leave that kind without a sample.
    static const char* const lines[] = {
        "V>N>F>0>hablar>to speak>speak>spoke>spoken>speaking",
        "V>N>F>0>bailar>to dance>dance>danced>danced>dancing",
        "V>N>F>0>comer>to eat>eat>ate>eaten>eating",
        "V>N>F>0>vivir>to live>live>lived>lived>living",
        "V>N>F>0>buscar>to look for>look for>looked for>looked for>looking for",
        "V>N>F>0>pagar>to pay>pay>paid>paid>paying",
        "V>eie>F>0>empezar>to begin>begin>began>begun>beginning",
        "V>uue>F>0>jugar>to play>play>played>played>playing",
        "V>N>F>1>averiguar>to find out>find out>found out>found out>finding out",
        "V>ohue>F>1>oler>to smell>smell>smelled>smelled>smelling",
        "V>oue>F>0>dormir>to sleep>sleep>slept>slept>sleeping",
        "V>oue>F>0>morir>to die>die>died>died>dying",
        "V>eie>F>0>preferir>to prefer>prefer>preferred>preferred>preferring",
        "V>eie>F>0>sentir>to feel>feel>felt>felt>feeling",
        "V>eie>F>0>pensar>to think>think>thought>thought>thinking",
        "V>oue>F>0>volver>to return>return>returned>returned>returning",
        "V>ei>F>0>pedir>to ask for>ask for>asked for>asked for>asking for",
        "V>ei>F>0>servir>to serve>serve>served>served>serving",
        "V>iie>F>1>adquirir>to acquire>acquire>acquired>acquired>acquiring",
        "V>eye>F>2>erguir>to raise>raise>raised>raised>raising",
        "V>ei>F>0>reír>to laugh>laugh>laughed>laughed>laughing",
        "V>ei>F>1>sonreír>to smile>smile>smiled>smiled>smiling",
        "V>ei>F>1>freír>to fry>fry>fried>fried>frying",
        "V>ei>F>2>sofreír>to fry lightly>fry lightly>fried lightly>fried lightly>frying lightly",
        "V>N>T>0>enviar>to send>send>sent>sent>sending",
        "V>N>T>1>continuar>to continue>continue>continued>continued>continuing",
        "V>N>F>1>prohibir>to forbid>forbid>forbade>forbidden>forbidding",
        "V>eie>F>0>tener>to have>have>had>had>having",
        "V>N>F>0>ir>to go>go>went>gone>going",
        "V>N>F>0>dar>to give>give>gave>given>giving",
        "V>N>F>0>estar>to be>be>was>been>being",
        "V>N>F>1>haber>to have (auxiliary)>have>had>had>having",
        "V>N>F>0>saber>to know>know>knew>known>knowing",
        "V>N>F>0>ser>to be>be>was>been>being",
        "V>N>F>0>ver>to see>see>saw>seen>seeing",
        "V>N>F>1>prever>to foresee>foresee>foresaw>foreseen>foreseeing",
        "V>N>F>2>entrever>to glimpse>glimpse>glimpsed>glimpsed>glimpsing",
        "V>oue>F>2>avergonzar>to shame>shame>shamed>shamed>shaming",
        "V>oue>F>2>cocer>to cook>cook>cooked>cooked>cooking",
        "V>N>F>2>sobresalir>to stand out>stand out>stood out>stood out>standing out",
        "V>N>F>2>equivaler>to be equivalent>be equivalent>was equivalent>been equivalent>being equivalent",
        "V>ei>F>0>decir>to say, tell>say>said>said>saying",
        "V>ei>F>1>predecir>to predict>predict>predicted>predicted>predicting",
        "V>ei>F>1>contradecir>to contradict>contradict>contradicted>contradicted>contradicting",
        "V>ei>F>2>desdecir>to retract>retract>retracted>retracted>retracting",
        "V>ei>F>2>bendecir>to bless>bless>blessed>blessed>blessing",
        "V>ei>F>2>maldecir>to curse>curse>cursed>cursed>cursing",
        "V>N>F>0>poner>to put>put>put>put>putting",
        "V>N>F>1>componer>to compose>compose>composed>composed>composing",
        "V>eie>F>1>detener>to stop>stop>stopped>stopped>stopping",
        "V>eie>F>1>mantener>to maintain>maintain>maintained>maintained>maintaining",
        "V>eie>F>1>obtener>to obtain>obtain>obtained>obtained>obtaining",
        "V>eie>F>0>venir>to come>come>came>come>coming",
        "V>eie>F>1>prevenir>to prevent>prevent>prevented>prevented>preventing",
        "V>N>F>0>hacer>to do, make>do>did>done>doing",
        "V>N>F>1>deshacer>to undo>undo>undid>undone>undoing",
        "V>N>F>1>satisfacer>to satisfy>satisfy>satisfied>satisfied>satisfying",
        "V>N>F>0>salir>to leave>leave>left>left>leaving",
        "V>N>F>1>valer>to be worth>be worth>was worth>been worth>being worth",
        "V>oue>F>0>poder>to be able to>be able to>was able to>been able to>being able to",
        "V>N>F>0>conocer>to know>know>knew>known>knowing",
        "V>ei>F>1>elegir>to choose>choose>chose>chosen>choosing",
        "V>ei>F>0>seguir>to follow>follow>followed>followed>following",
        "V>N>F>1>construir>to build>build>built>built>building",
        "V>N>F>1>huir>to flee>flee>fled>fled>fleeing",
        "V>N>F>0>leer>to read>read>read>read>reading",
        "V>N>F>0>creer>to believe>believe>believed>believed>believing",
        "V>N>F>0>caer>to fall>fall>fell>fallen>falling",
        "V>N>F>0>traer>to bring>bring>brought>brought>bringing",
        "V>N>F>0>oír>to hear>hear>heard>heard>hearing",
        "V>N>F>2>bullir>to boil>boil>boiled>boiled>boiling",
        "V>N>F>2>gruñir>to grunt>grunt>grunted>grunted>grunting",
        "V>ei>F>2>teñir>to dye>dye>dyed>dyed>dyeing",
        "V>N>F>0>abrir>to open>open>opened>opened>opening",
        "V>N>F>1>descubrir>to discover>discover>discovered>discovered>discovering",
        "V>N>F>0>escribir>to write>write>wrote>written>writing",
        "V>N>F>1>describir>to describe>describe>described>described>describing",
        "V>N>F>1>romper>to break>break>broke>broken>breaking",
        "V>oue>F>1>resolver>to resolve>resolve>resolved>resolved>resolving",
        "V>oue>F>1>devolver>to give back>give back>gave back>given back>giving back",
        "V>N>F>2>pudrir>to rot>rot>rotted>rotted>rotting",
        "R>N>F>0>lavarse>to wash oneself>wash oneself>washed oneself>washed oneself>washing oneself",
        "R>N>F>0>levantarse>to get up>get up>got up>got up>getting up",
        "R>N>F>0>irse>to go away>go away>went away>gone away>going away",
        "R>N>F>1>acercarse>to approach>approach>approached>approached>approaching",
        "R>N>F>1>darse>to give oneself>give oneself>gave oneself>given oneself>giving oneself",
        "R>eie>F>0>sentarse>to sit down>sit down>sat down>sat down>sitting down",
        "R>ei>F>0>vestirse>to get dressed>get dressed>got dressed>got dressed>getting dressed",
        "R>oue>F>0>dormirse>to fall asleep>fall asleep>fell asleep>fallen asleep>falling asleep",
        "R>ei>F>1>reírse>to laugh>laugh>laughed>laughed>laughing",
        "R>ei>F>2>sonreírse>to smile>smile>smiled>smiled>smiling",
        "R>N>T>1>graduarse>to graduate>graduate>graduated>graduated>graduating",
        "R>N>T>2>resfriarse>to catch a cold>catch a cold>caught a cold>caught a cold>catching a cold",
        "R>N>F>1>encargarse>to take charge>take charge>took charge>taken charge>taking charge",
        "R>N>F>2>distinguirse>to stand out>stand out>stood out>stood out>standing out",
        "R>N>F>1>afeitarse>to shave>shave>shaved>shaved>shaving",
        "R>N>F>1>peinarse>to comb one's hair>comb one's hair>combed one's hair>combed one's hair>combing one's hair",
        "R>N>F>0>caerse>to fall down>fall down>fell down>fallen down>falling down",
        "R>N>F>0>ponerse>to put on>put on>put on>put on>putting on",
        "R>N>F>1>hacerse>to become>become>became>become>becoming",
        "R>eie>F>2>detenerse>to stop>stop>stopped>stopped>stopping",
        "R>N>F>1>quejarse>to complain>complain>complained>complained>complaining",
        "V>oue>F>1>llover>to rain>rain>rained>rained>raining",
        "V>eie>F>2>nevar>to snow>snow>snowed>snowed>snowing",
        "V>oue>F>1>costar>to cost>cost>cost>cost>costing",
        "V>N>F>1>ocurrir>to happen>happen>happened>happened>happening",
        "G>N>F>0>gustar>to please>please>pleased>pleased>pleasing",
    };
    // Starts empty and grows by one entry per line, so the list length follows the array and there
    // is no count to keep in step.
    QStringList out;
    // The literals are narrow, so accented letters span several bytes. Decoding them as UTF-8
    // turns the two bytes of "í" in "oír" into one character; a Latin-1 conversion would give two
    // wrong ones, and V would no longer find the verb.
    for (const char* l : lines) out << QString::fromUtf8(l);
    return out;
}

// Builds the table from the records above, as start-up does.
inline void Build()
{
    // Clears the way for this list, since the tables may still hold verbs built by another test,
    // such as the IndicativeVerbs list. bailar is the first record there but the second here, so
    // look a verb up again after every build instead of keeping its index.
    VerbList::ResetTable();
    // The list returned by Records is a temporary that lives until this call ends, which is long
    // enough for InitVerbs to read it.
    VerbList::InitVerbs(Records());
    // Takes no list of its own and works from what InitVerbs has just stored, so these two calls
    // cannot change places.
    VerbList::FillVerbs();
    // Runs once the tables are filled, and is a step the IndicativeVerbs build leaves out. The
    // records for llover, nevar, costar and ocurrir give the third-person tests their verbs, so
    // those tests need this build and not the other.
    VerbList::Del3rdPerson();
    // Last of the five steps. A test that repeats the sequence by hand should keep all of them in
    // this order, or it will look at tables in a different state from the one the other tests see.
    VerbList::InitRegStrs();
}

// Index of a verb by its infinitive as stored after the build ("lavarse").
inline int V(const QString& infinitive)
{
    // The bound is the number of verbs loaded, so entries beyond it are not looked at, and an
    // empty table goes straight to the -1 below.
    for (int v = 0; v < VerbList::nVerbs; ++v) {
        // An exact comparison in which the first match wins. "lavar" does not find "lavarse", and
        // an accented infinitive has to be passed through U so that both sides are decoded alike.
        if (VerbList::Infinitive[v] == infinitive) return v;
    }
    // Nothing is reported for a missing verb, unlike IndicativeVerbs::Idx, which records a test
    // failure and returns 0. Check for -1 before using the result as an index, since it lies
    // outside the table.
    return -1;
}

// Decodes the same way as Records, so U("reír") turns five bytes into four characters and equals
// the stored infinitive. The argument must be a null-terminated UTF-8 string.
inline QString U(const char* s) { return QString::fromUtf8(s); }

// Readable in test failures.
inline std::string S(const QString& s) { return s.toStdString(); }

} // namespace SubjunctiveImperativeVerbs
