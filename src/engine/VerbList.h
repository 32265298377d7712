#pragma once
// The verb table: one slot per verb (0..710), every form, English gloss and
// change mark of every verb, and the rule explanation texts the marks name.
// Built once at start-up (InitVerbs, FillVerbs, Del3rdPerson, InitRegStrs);
// afterwards only InThis and InThis2 are written, by the filters.

#include <QString>
#include <QStringList>
#include <array>
#include <cstddef>

namespace VerbList {

constexpr int MaxVerbs = 711;   // verb index 0..710
constexpr int DefaultVerbs = 702;

template <typename T>
using PerVerb = std::array<T, MaxVerbs>;
// Forms or glosses by person: [v][p], p 0..5.
using PersonStrs = std::array<std::array<QString, 6>, MaxVerbs>;
// Change marks of a person tense: [v][row 0..6][column 0..3]; row 6 is the summary.
using PersonMarks = std::array<std::array<std::array<int, 4>, 7>, MaxVerbs>;
// The present subjunctive has one spare column (4), never written or read.
using PersonMarks5 = std::array<std::array<std::array<int, 5>, 7>, MaxVerbs>;
// Imperative marks: [v][row 0..10][column 0..3]; row 10 is the summary.
using ImperativeMarks = std::array<std::array<std::array<int, 4>, 11>, MaxVerbs>;
// Participle marks: [v][column 0..3]; column 0 is the summary flag.
using PartMarks = std::array<std::array<int, 4>, MaxVerbs>;

// Per-verb fields.
extern PerVerb<QString> VerbStrs;
extern PerVerb<QString> Infinitive;
extern PerVerb<QString> InfinNoAccent;
extern PerVerb<QString> Stem;
extern PerVerb<int> Ending;        // 0 -ar, 1 -er, 2 -ir, 3 -ír
extern PerVerb<int> StemChange;    // 0 none, 1 o>ue, 2 e>ie, 3 e>ye, 4 e>i, 5 i>ie, 6 u>ue, 7 o>hue
extern PerVerb<bool> AccentChange;
extern PerVerb<bool> Reflexive;
extern PerVerb<bool> Special;
extern PerVerb<int> CommonVerb;    // 0 common, 1 less common, 2 uncommon
extern PerVerb<int> ThirdPerson;   // 0 all, 1 3rd singular only, 2 3rd persons only
extern PerVerb<QString> EngInfLong;
extern PerVerb<QString> EngInfShort;
extern PerVerb<QString> EngPast;
extern PerVerb<QString> EngPastPart;
extern PerVerb<QString> EngPresentPart;
extern PerVerb<bool> ThisRules;
extern PerVerb<bool> ThisIrreg;
extern PerVerb<bool> InThis;
extern PerVerb<bool> InThis2;

// The seven person tenses.
extern PersonStrs Present, PresentEng;
extern PersonMarks PresentIrreg;
extern PersonStrs Preterite, PreteriteEng;
extern PersonMarks PreteriteIrreg;
extern PersonStrs Imperfect, ImperfectEng;
extern PersonMarks ImperfectIrreg;
extern PersonStrs Future, FutureEng;
extern PersonMarks FutureIrreg;
extern PersonStrs Conditional, ConditionalEng;
extern PersonMarks ConditionalIrreg;
extern PersonStrs PresentSubj, PresentSubjEng;
extern PersonMarks5 PresentSubjIrreg;
extern PersonStrs PastSubj, PastSubjEng;
extern PersonMarks PastSubjIrreg;

// Imperative: q 0 tú, 1 usted, 2 nosotros, 3 vosotros, 4 ustedes; 5..9 negative.
extern std::array<std::array<QString, 10>, MaxVerbs> Imperative;
extern ImperativeMarks ImperativeIrreg;
extern PerVerb<QString> ImperativeEng;

// Participles.
extern PerVerb<QString> PresentPart;
extern PartMarks PresentPartIrreg;
extern PerVerb<QString> PastPart;
extern PartMarks PastPartIrreg;

// Rule explanation texts (element 0 unused; numbered from 1).
extern std::array<QString, 3> PresentStr;
extern std::array<QString, 9> PresentStem;
extern std::array<QString, 10> PresentRule;
extern std::array<QString, 5> PresentIrr;
extern std::array<QString, 3> PretStr;
extern std::array<QString, 9> PretStem;
extern std::array<QString, 9> PretRule;
extern std::array<QString, 5> PretIrrVos;
extern std::array<QString, 5> PretIrrNoVos;
extern std::array<QString, 3> ImperfStr;
extern std::array<QString, 2> ImperfIrr;
extern std::array<QString, 3> FutureStr;
extern std::array<QString, 3> ConditionalStr;
extern std::array<QString, 2> FutCondRule;
extern std::array<QString, 4> FutCondIrr;
extern std::array<QString, 3> PresSubjStr;
extern std::array<QString, 8> PresSubjStem;
extern std::array<QString, 4> PresSubjRule;
extern std::array<QString, 4> PresSubjIrr;
extern std::array<QString, 3> PastSubjStr;
extern std::array<QString, 2> PastSubjStem;
extern std::array<QString, 2> PastSubjRule;
extern std::array<QString, 2> PastSubjIrr;
extern QString PresentPartStr;
extern std::array<QString, 5> PresentPartStem;
extern std::array<QString, 6> PresentPartRule;
extern std::array<QString, 2> PresentPartIrr;
extern QString PastPartStr;
extern std::array<QString, 2> PastPartRule;
extern std::array<QString, 2> PastPartIrr;
extern std::array<QString, 5> ImpertvStr;
extern std::array<QString, 3> ImpertvStem;
extern std::array<QString, 3> ImpertvRule;
extern std::array<QString, 5> ImpertvIrr;
extern std::array<QString, 7> PerfectStr;

// Single values.
extern int nVerbs;     // 702 at process start
extern int HaberIdx;   // index of haber
extern QString EngWord1, EngWord2, EngPronoun;  // English pieces of the verb being built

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
void FillVerbs();
void Del3rdPerson();
void InitRegStrs();
// Runs the four build steps above in order, on the shipped list.
void BuildTable();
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
