/*
 * Holds the storage of the verb table and the steps that build and empty it. The per-verb arrays
 * run in parallel: one index v picks the same verb in each of them, and the tense arrays add a
 * person p from 0 to 5. BuildTable fills the table and ResetTable returns it to its starting
 * state. The Gated and GatedValue parts make a reader wait for a build under way, while the
 * English work words are kept per thread and the reflexive pronouns are constant.
 */
#include "engine/VerbList.h"

namespace VerbList {

Gated<PerVerb<QString>> VerbStrs;
Gated<PerVerb<QString>> Infinitive;
Gated<PerVerb<QString>> InfinNoAccent;
Gated<PerVerb<QString>> Stem;
Gated<PerVerb<int>> Ending{};
Gated<PerVerb<int>> StemChange{};
Gated<PerVerb<bool>> AccentChange{};
Gated<PerVerb<bool>> Reflexive{};
Gated<PerVerb<bool>> Special{};
Gated<PerVerb<int>> CommonVerb{};
Gated<PerVerb<int>> ThirdPerson{};
Gated<PerVerb<QString>> EngInfLong;
Gated<PerVerb<QString>> EngInfShort;
Gated<PerVerb<QString>> EngPast;
Gated<PerVerb<QString>> EngPastPart;
Gated<PerVerb<QString>> EngPresentPart;
Gated<PerVerb<bool>> ThisRules{};
Gated<PerVerb<bool>> ThisIrreg{};
Gated<PerVerb<bool>> InThis{};
Gated<PerVerb<bool>> InThis2{};

// An empty form means that the verb lacks this person, as Del3rdPerson leaves it. Its English
// gloss stays filled, so test the Spanish form, or HasPerson, to learn whether the person exists.
Gated<PersonStrs> Present, PresentEng;
// Indexed by verb, person and mark c, with 0 for a mark that is not set.
Gated<PersonMarks> PresentIrreg{};
Gated<PersonStrs> Preterite, PreteriteEng;
Gated<PersonMarks> PreteriteIrreg{};
Gated<PersonStrs> Imperfect, ImperfectEng;
Gated<PersonMarks> ImperfectIrreg{};
Gated<PersonStrs> Future, FutureEng;
Gated<PersonMarks> FutureIrreg{};
Gated<PersonStrs> Conditional, ConditionalEng;
Gated<PersonMarks> ConditionalIrreg{};
Gated<PersonStrs> PresentSubj, PresentSubjEng;
Gated<PersonMarks5> PresentSubjIrreg{};
Gated<PersonStrs> PastSubj, PastSubjEng;
Gated<PersonMarks> PastSubjIrreg{};

// Ten slots per verb rather than six persons; HasImperative tells which of them a verb used only
// in the third person keeps.
Gated<std::array<std::array<QString, 10>, MaxVerbs>> Imperative;
Gated<ImperativeMarks> ImperativeIrreg{};
Gated<PerVerb<QString>> ImperativeEng;

Gated<PerVerb<QString>> PresentPart;
Gated<PartMarks> PresentPartIrreg{};
Gated<PerVerb<QString>> PastPart;
Gated<PartMarks> PastPartIrreg{};

// From here to PerfectStr the texts belong to the table as a whole, not to one verb, so they are
// not indexed by v.
Gated<std::array<QString, 3>> PresentStr;
Gated<std::array<QString, 9>> PresentStem;
Gated<std::array<QString, 10>> PresentRule;
Gated<std::array<QString, 5>> PresentIrr;
Gated<std::array<QString, 3>> PretStr;
Gated<std::array<QString, 9>> PretStem;
Gated<std::array<QString, 9>> PretRule;
Gated<std::array<QString, 5>> PretIrrVos;
Gated<std::array<QString, 5>> PretIrrNoVos;
Gated<std::array<QString, 3>> ImperfStr;
Gated<std::array<QString, 2>> ImperfIrr;
Gated<std::array<QString, 3>> FutureStr;
Gated<std::array<QString, 3>> ConditionalStr;
Gated<std::array<QString, 2>> FutCondRule;
Gated<std::array<QString, 4>> FutCondIrr;
Gated<std::array<QString, 3>> PresSubjStr;
Gated<std::array<QString, 8>> PresSubjStem;
Gated<std::array<QString, 4>> PresSubjRule;
Gated<std::array<QString, 4>> PresSubjIrr;
Gated<std::array<QString, 3>> PastSubjStr;
Gated<std::array<QString, 3>> PresSubjProhibStr;
Gated<std::array<QString, 3>> PresSubjThirdStr;
GatedValue<QString> PastSubjThirdStr;
Gated<std::array<QString, 2>> PastSubjStem;
Gated<std::array<QString, 2>> PastSubjRule;
Gated<std::array<QString, 2>> PastSubjIrr;
GatedValue<QString> PresentPartStr;
GatedValue<QString> PresentPartReflStr;
Gated<std::array<QString, 5>> PresentPartStem;
Gated<std::array<QString, 6>> PresentPartRule;
Gated<std::array<QString, 2>> PresentPartIrr;
GatedValue<QString> PastPartStr;
Gated<std::array<QString, 2>> PastPartRule;
Gated<std::array<QString, 2>> PastPartIrr;
Gated<std::array<QString, 5>> ImpertvStr;
Gated<std::array<QString, 5>> ImpertvReflStr;
Gated<std::array<QString, 3>> ImpertvStem;
Gated<std::array<QString, 3>> ImpertvRule;
Gated<std::array<QString, 6>> ImpertvIrr;
Gated<std::array<QString, 3>> ImpertvReflJoinStr;
Gated<std::array<QString, 3>> OneSyllableStr;
Gated<std::array<QString, 7>> PerfectStr;

// The number of verbs in use, which bounds loops such as the one in Del3rdPerson; the arrays
// themselves have room for MaxVerbs.
GatedValue<int> nVerbs = DefaultVerbs;
GatedValue<int> HaberIdx = 0;
// One copy per thread, so threads working on different verbs do not overwrite each other's words.
// A value set on one thread is not seen on another: set these on the thread that then builds the
// gloss.
thread_local QString EngWord1, EngWord2, EngPronoun;

// Indexed by person, with "se " at both 2 and 5. The closing space is part of each entry, because
// the pronoun is joined straight to the verb form and is also used to test whether a form already
// has it.
const std::array<QString, 6> ReflexivePronoun = {
    QStringLiteral("me "), QStringLiteral("te "), QStringLiteral("se "),
    QStringLiteral("nos "), QStringLiteral("os "), QStringLiteral("se ")};

// Makes m[0] the sum of the others: it becomes 1 when m[1], m[2] or m[3] is set. With m = {0, 0,
// 1, 0} the result is {1, 0, 1, 0} and ThisRules[v] turns true; m[1] alone sets neither flag. The
// flags are only raised here, so one set earlier for the same verb stays.
void FinishPartMarks(int v, std::array<int, 4>& m)
{
    for (int c = 1; c <= 3; ++c) {
        if (m[c] > 0) m[0] = 1;
    }
    if (m[2] > 0) ThisRules[v] = true;
    if (m[3] > 0) ThisIrreg[v] = true;
}

// The order matters: Del3rdPerson reads nVerbs and ThirdPerson and blanks forms that FillVerbs has
// conjugated in full, so it has to follow both steps before it. The thread count goes to FillVerbs
// alone.
void BuildTable(int threads)
{
    InitVerbs();
    FillVerbs(threads);
    Del3rdPerson();
    InitRegStrs();
}

namespace {
// Assigns a whole Gated object, which uses the class's implicit assignment and not the one that
// passes the gate. Nothing here waits for a build, so the caller must have ended it first.
template <typename A>
void clear(A& a)
{
    a = A{};
}
} // namespace

// A part added to the table above needs its line here too, or its old content would live on into
// the next build.
void ResetTable()
{
    // Has to come first: it waits for a running worker, discards a build not yet started and opens
    // the gate. Otherwise a worker could still write into arrays being cleared.
    TableGate::Drop();
    // clang-format off
    clear(VerbStrs); clear(Infinitive); clear(InfinNoAccent); clear(Stem);
    clear(Ending); clear(StemChange); clear(AccentChange); clear(Reflexive);
    clear(Special); clear(CommonVerb); clear(ThirdPerson); clear(EngInfLong);
    clear(EngInfShort); clear(EngPast); clear(EngPastPart); clear(EngPresentPart);
    clear(ThisRules); clear(ThisIrreg); clear(InThis); clear(InThis2);
    clear(Present); clear(PresentEng); clear(PresentIrreg);
    clear(Preterite); clear(PreteriteEng); clear(PreteriteIrreg);
    clear(Imperfect); clear(ImperfectEng); clear(ImperfectIrreg);
    clear(Future); clear(FutureEng); clear(FutureIrreg);
    clear(Conditional); clear(ConditionalEng); clear(ConditionalIrreg);
    clear(PresentSubj); clear(PresentSubjEng); clear(PresentSubjIrreg);
    clear(PastSubj); clear(PastSubjEng); clear(PastSubjIrreg);
    clear(Imperative); clear(ImperativeIrreg); clear(ImperativeEng);
    clear(PresentPart); clear(PresentPartIrreg); clear(PastPart); clear(PastPartIrreg);
    clear(PresentStr); clear(PresentStem); clear(PresentRule); clear(PresentIrr);
    clear(PretStr); clear(PretStem); clear(PretRule); clear(PretIrrVos); clear(PretIrrNoVos);
    clear(ImperfStr); clear(ImperfIrr); clear(FutureStr); clear(ConditionalStr);
    clear(FutCondRule); clear(FutCondIrr); clear(PresSubjStr); clear(PresSubjStem);
    clear(PresSubjRule); clear(PresSubjIrr); clear(PresSubjProhibStr); clear(PresSubjThirdStr); PastSubjThirdStr = QString(); clear(PastSubjStr); clear(PastSubjStem);
    clear(PastSubjRule); clear(PastSubjIrr); PresentPartStr = QString(); PresentPartReflStr = QString(); clear(PresentPartStem);
    clear(PresentPartRule); clear(PresentPartIrr); PastPartStr = QString(); clear(PastPartRule);
    clear(PastPartIrr); clear(ImpertvStr); clear(ImpertvReflStr); clear(ImpertvStem); clear(ImpertvRule);
    clear(ImpertvIrr); clear(ImpertvReflJoinStr); clear(OneSyllableStr); clear(PerfectStr);
    // clang-format on
    nVerbs = DefaultVerbs;
    // 0 is also the index of a real verb, so it cannot be read as a sign that haber has not been
    // found yet.
    HaberIdx = 0;
    // Clears the calling thread's copies only; other threads keep theirs.
    EngWord1.clear();
    EngWord2.clear();
    EngPronoun.clear();
}

} // namespace VerbList
