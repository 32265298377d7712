#pragma once
// The verb table: one slot per verb (0..710), every form, English gloss and
// change mark of every verb, and the rule explanation texts the marks name.
// Built once at start-up (InitVerbs, FillVerbs, Del3rdPerson, InitRegStrs);
// afterwards only InThis and InThis2 are written, by the filters.

#include "engine/TableGate.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstddef>

namespace VerbList {

constexpr int MaxVerbs = 711; // verb index 0..710
constexpr int DefaultVerbs = 702;

template <typename T>
using PerVerb = std::array<T, MaxVerbs>;
// Forms or glosses by person: [v][p], p 0..5.
using PersonStrs = std::array<std::array<QString, 6>, MaxVerbs>;
// Change marks of a person tense: [v][row 0..6][column 0..3]; row 6 is the summary.
using PersonMarks = std::array<std::array<std::array<int, 4>, 7>, MaxVerbs>;
// The present subjunctive has one spare column (4), never written or read.
using PersonMarks5 = std::array<std::array<std::array<int, 5>, 7>, MaxVerbs>;
// A person tense's forms or glosses as the table holds them.
using PersonTable = Gated<PersonStrs>;
// Imperative marks: [v][row 0..10][column 0..3]; row 10 is the summary.
using ImperativeMarks = std::array<std::array<std::array<int, 4>, 11>, MaxVerbs>;
// Participle marks: [v][column 0..3]; column 0 is the summary flag.
using PartMarks = std::array<std::array<int, 4>, MaxVerbs>;

// Per-verb fields.
extern Gated<PerVerb<QString>> VerbStrs;
extern Gated<PerVerb<QString>> Infinitive;
extern Gated<PerVerb<QString>> InfinNoAccent;
extern Gated<PerVerb<QString>> Stem;
extern Gated<PerVerb<int>> Ending;     // 0 -ar, 1 -er, 2 -ir, 3 -ír
extern Gated<PerVerb<int>> StemChange; // 0 none, 1 o>ue, 2 e>ie, 3 e>ye, 4 e>i, 5 i>ie, 6 u>ue, 7 o>hue
extern Gated<PerVerb<bool>> AccentChange;
extern Gated<PerVerb<bool>> Reflexive;
extern Gated<PerVerb<bool>> Special;
extern Gated<PerVerb<int>> CommonVerb;  // 0 common, 1 less common, 2 uncommon
extern Gated<PerVerb<int>> ThirdPerson; // 0 all, 1 3rd singular only, 2 3rd persons only
extern Gated<PerVerb<QString>> EngInfLong;
extern Gated<PerVerb<QString>> EngInfShort;
extern Gated<PerVerb<QString>> EngPast;
extern Gated<PerVerb<QString>> EngPastPart;
extern Gated<PerVerb<QString>> EngPresentPart;
extern Gated<PerVerb<bool>> ThisRules;
extern Gated<PerVerb<bool>> ThisIrreg;
extern Gated<PerVerb<bool>> InThis;
extern Gated<PerVerb<bool>> InThis2;

// The seven person tenses.
extern Gated<PersonStrs> Present, PresentEng;
extern Gated<PersonMarks> PresentIrreg;
extern Gated<PersonStrs> Preterite, PreteriteEng;
extern Gated<PersonMarks> PreteriteIrreg;
extern Gated<PersonStrs> Imperfect, ImperfectEng;
extern Gated<PersonMarks> ImperfectIrreg;
extern Gated<PersonStrs> Future, FutureEng;
extern Gated<PersonMarks> FutureIrreg;
extern Gated<PersonStrs> Conditional, ConditionalEng;
extern Gated<PersonMarks> ConditionalIrreg;
extern Gated<PersonStrs> PresentSubj, PresentSubjEng;
extern Gated<PersonMarks5> PresentSubjIrreg;
extern Gated<PersonStrs> PastSubj, PastSubjEng;
extern Gated<PersonMarks> PastSubjIrreg;

// Imperative: q 0 tú, 1 usted, 2 nosotros, 3 vosotros, 4 ustedes; 5..9 negative.
extern Gated<std::array<std::array<QString, 10>, MaxVerbs>> Imperative;
extern Gated<ImperativeMarks> ImperativeIrreg;
extern Gated<PerVerb<QString>> ImperativeEng;

// Participles.
extern Gated<PerVerb<QString>> PresentPart;
extern Gated<PartMarks> PresentPartIrreg;
extern Gated<PerVerb<QString>> PastPart;
extern Gated<PartMarks> PastPartIrreg;

// Rule explanation texts (element 0 unused; numbered from 1).
extern Gated<std::array<QString, 3>> PresentStr;
extern Gated<std::array<QString, 9>> PresentStem;
extern Gated<std::array<QString, 10>> PresentRule;
extern Gated<std::array<QString, 5>> PresentIrr;
extern Gated<std::array<QString, 3>> PretStr;
extern Gated<std::array<QString, 9>> PretStem;
extern Gated<std::array<QString, 9>> PretRule;
extern Gated<std::array<QString, 5>> PretIrrVos;
extern Gated<std::array<QString, 5>> PretIrrNoVos;
extern Gated<std::array<QString, 3>> ImperfStr;
extern Gated<std::array<QString, 2>> ImperfIrr;
extern Gated<std::array<QString, 3>> FutureStr;
extern Gated<std::array<QString, 3>> ConditionalStr;
extern Gated<std::array<QString, 2>> FutCondRule;
extern Gated<std::array<QString, 4>> FutCondIrr;
extern Gated<std::array<QString, 3>> PresSubjStr;
extern Gated<std::array<QString, 8>> PresSubjStem;
extern Gated<std::array<QString, 4>> PresSubjRule;
extern Gated<std::array<QString, 4>> PresSubjIrr;
// prohibir's nosotros and vosotros, which lose the accent of prohíbo: 1
// quoting both forms, 2 without the vosotros form.
extern Gated<std::array<QString, 3>> PresSubjProhibStr;
// The present subjunctive of a verb used only in the third person, from its
// present tense: 1 any such verb, 2 acontecer's zc.
extern Gated<std::array<QString, 3>> PresSubjThirdStr;
// The past subjunctive of a verb used only in the third person singular,
// from its preterite él.
extern GatedValue<QString> PastSubjThirdStr;
extern Gated<std::array<QString, 3>> PastSubjStr;
extern Gated<std::array<QString, 2>> PastSubjStem;
extern Gated<std::array<QString, 2>> PastSubjRule;
extern Gated<std::array<QString, 2>> PastSubjIrr;
extern GatedValue<QString> PresentPartStr;
extern Gated<std::array<QString, 5>> PresentPartStem;
extern Gated<std::array<QString, 6>> PresentPartRule;
extern Gated<std::array<QString, 2>> PresentPartIrr;
// Added to a reflexive verb's gerund text: the pronoun joined to the end
// and the accent that keeps the stress.
extern GatedValue<QString> PresentPartReflStr;
extern GatedValue<QString> PastPartStr;
extern Gated<std::array<QString, 2>> PastPartRule;
extern Gated<std::array<QString, 2>> PastPartIrr;
extern Gated<std::array<QString, 5>> ImpertvStr;
// ImpertvStr for a reflexive verb, whose pronoun follows a positive command
// and comes before a negative one (same numbering).
extern Gated<std::array<QString, 5>> ImpertvReflStr;
extern Gated<std::array<QString, 3>> ImpertvStem;
extern Gated<std::array<QString, 3>> ImpertvRule;
extern Gated<std::array<QString, 6>> ImpertvIrr;
// Added to a reflexive verb's positive command: the pronoun joined to the
// end and the accent that keeps the stress. 1 with vosotros among its
// examples, 2 without.
extern Gated<std::array<QString, 3>> ImpertvReflJoinStr;
// Added to a form of one syllable that lost its accent in 2010 (rio, hui):
// 1 with vosotros forms among its examples, 2 without.
extern Gated<std::array<QString, 3>> OneSyllableStr;
extern Gated<std::array<QString, 7>> PerfectStr;

// Single values.
extern GatedValue<int> nVerbs;   // 702 at process start
extern GatedValue<int> HaberIdx; // index of haber
// English pieces of the verb being built, each building thread its own.
extern thread_local QString EngWord1, EngWord2, EngPronoun;

// Reflexive pronouns of the person tenses, persons 0..5.
extern const std::array<QString, 6> ReflexivePronoun;

// The persons a verb is conjugated in: a verb used only in the third person
// (ThirdPerson) has person 2, and 5 as well when ThirdPerson is 2, in every
// simple tense, and the imperative entries of usted (1, 6) and ustedes (4, 9)
// to match; every other verb has them all.
bool HasPerson(int v, int p);
bool HasImperative(int v, int q);
// The English subject of verb v's third person singular: "it " for a verb
// used only in the third person ("it rains"), "he " for every other verb.
QString EngThirdPronoun(int v);
// haber's English gloss of a person ("he has", ".. that he may have") with
// the subject verb v takes: "it has" for a verb that says "it rains".
QString WithOwnSubject(QString haberGloss, int v, int p);

// --- Build ---------------------------------------------------------------
// Loads the shipped verb list (resource :/verbs.txt).
void InitVerbs();
// Loads the given records (tests and tools).
void InitVerbs(const QStringList& records);
// Builds every verb's fields and forms from its record, on up to `threads`
// threads at a time (the table's and some helpers); the table is the same
// on any number of them.
void FillVerbs(int threads = TableGate::Threads());
void Del3rdPerson();
void InitRegStrs();
// Runs the four build steps above in order, on the shipped list, the verbs
// on up to `threads` threads.
void BuildTable(int threads = TableGate::Threads());
// Puts every array back to its process-start value (tests and tools only).
void ResetTable();

// --- Tense steps, one verb each ----------------------------------------
void CalcPresentTense(int v);
void CalcPreteriteTense(int v);
void CalcImperfectTense(int v);
void CalcFutureCondTense(int v);
void CalcPresentSubjTense(int v);
void CalcPastSubjTense(int v);
void CalcPresentPart(int v);
void CalcPastPart(int v);
void CalcImperativeTense(int v);

// --- Finishing passes of every tense step ------------------------------
// Rows 0..formRows-1 are form rows, row `summary` the summary row.
template <std::size_t Rows, std::size_t Cols>
void FinishMarks(int v, std::array<std::array<int, Cols>, Rows>& marks, int formRows, int summary)
{
    for (int r = 0; r < formRows; ++r) {
        if (marks[r][3] > 0) {
            marks[r][1] = 0;
            marks[r][2] = 0;
        }
    }
    for (int c = 1; c <= 3; ++c) {
        for (int r = 0; r < formRows; ++r) {
            if (marks[r][c] > 0) {
                marks[summary][c] = 1;
                marks[summary][0] = 1;
            }
        }
    }
    for (int r = 0; r < formRows; ++r) {
        if (marks[r][2] > 0) ThisRules[v] = true;
        if (marks[r][3] > 0) ThisIrreg[v] = true;
    }
}
inline void FinishPersonMarks(int v, std::array<std::array<int, 4>, 7>& m) { FinishMarks(v, m, 6, 6); }
inline void FinishPersonMarks(int v, std::array<std::array<int, 5>, 7>& m) { FinishMarks(v, m, 6, 6); }
// Participles: passes 2 and 3 on their single row.
void FinishPartMarks(int v, std::array<int, 4>& m);

} // namespace VerbList
