#include "engine/VerbList.h"

namespace VerbList {

PerVerb<QString> VerbStrs;
PerVerb<QString> Infinitive;
PerVerb<QString> InfinNoAccent;
PerVerb<QString> Stem;
PerVerb<int> Ending{};
PerVerb<int> StemChange{};
PerVerb<bool> AccentChange{};
PerVerb<bool> Reflexive{};
PerVerb<bool> Special{};
PerVerb<int> CommonVerb{};
PerVerb<int> ThirdPerson{};
PerVerb<QString> EngInfLong;
PerVerb<QString> EngInfShort;
PerVerb<QString> EngPast;
PerVerb<QString> EngPastPart;
PerVerb<QString> EngPresentPart;
PerVerb<bool> ThisRules{};
PerVerb<bool> ThisIrreg{};
PerVerb<bool> InThis{};
PerVerb<bool> InThis2{};

PersonStrs Present, PresentEng;
PersonMarks PresentIrreg{};
PersonStrs Preterite, PreteriteEng;
PersonMarks PreteriteIrreg{};
PersonStrs Imperfect, ImperfectEng;
PersonMarks ImperfectIrreg{};
PersonStrs Future, FutureEng;
PersonMarks FutureIrreg{};
PersonStrs Conditional, ConditionalEng;
PersonMarks ConditionalIrreg{};
PersonStrs PresentSubj, PresentSubjEng;
PersonMarks5 PresentSubjIrreg{};
PersonStrs PastSubj, PastSubjEng;
PersonMarks PastSubjIrreg{};

std::array<std::array<QString, 10>, MaxVerbs> Imperative;
ImperativeMarks ImperativeIrreg{};
PerVerb<QString> ImperativeEng;

PerVerb<QString> PresentPart;
PartMarks PresentPartIrreg{};
PerVerb<QString> PastPart;
PartMarks PastPartIrreg{};

std::array<QString, 3> PresentStr;
std::array<QString, 9> PresentStem;
std::array<QString, 10> PresentRule;
std::array<QString, 5> PresentIrr;
std::array<QString, 3> PretStr;
std::array<QString, 9> PretStem;
std::array<QString, 9> PretRule;
std::array<QString, 5> PretIrrVos;
std::array<QString, 5> PretIrrNoVos;
std::array<QString, 3> ImperfStr;
std::array<QString, 2> ImperfIrr;
std::array<QString, 3> FutureStr;
std::array<QString, 3> ConditionalStr;
std::array<QString, 2> FutCondRule;
std::array<QString, 4> FutCondIrr;
std::array<QString, 3> PresSubjStr;
std::array<QString, 8> PresSubjStem;
std::array<QString, 4> PresSubjRule;
std::array<QString, 4> PresSubjIrr;
std::array<QString, 3> PastSubjStr;
std::array<QString, 2> PastSubjStem;
std::array<QString, 2> PastSubjRule;
std::array<QString, 2> PastSubjIrr;
QString PresentPartStr;
std::array<QString, 5> PresentPartStem;
std::array<QString, 6> PresentPartRule;
std::array<QString, 2> PresentPartIrr;
QString PastPartStr;
std::array<QString, 2> PastPartRule;
std::array<QString, 2> PastPartIrr;
std::array<QString, 5> ImpertvStr;
std::array<QString, 3> ImpertvStem;
std::array<QString, 3> ImpertvRule;
std::array<QString, 5> ImpertvIrr;
std::array<QString, 7> PerfectStr;

int nVerbs = DefaultVerbs;
int HaberIdx = 0;
QString EngWord1, EngWord2, EngPronoun;

const std::array<QString, 6> ReflexivePronoun = {
    QStringLiteral("me "), QStringLiteral("te "), QStringLiteral("se "),
    QStringLiteral("nos "), QStringLiteral("os "), QStringLiteral("se ")};

void FinishPartMarks(int v, std::array<int, 4>& m)
{
    for (int c = 1; c <= 3; ++c) {
        if (m[c] > 0) m[0] = 1;
    }
    if (m[2] > 0) ThisRules[v] = true;
    if (m[3] > 0) ThisIrreg[v] = true;
}

void BuildTable()
{
    InitVerbs();
    FillVerbs();
    Del3rdPerson();
    InitRegStrs();
}

namespace {
template <typename A>
void clear(A& a)
{
    a = A{};
}
} // namespace

void ResetTable()
{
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
    clear(PresSubjRule); clear(PresSubjIrr); clear(PastSubjStr); clear(PastSubjStem);
    clear(PastSubjRule); clear(PastSubjIrr); PresentPartStr.clear(); clear(PresentPartStem);
    clear(PresentPartRule); clear(PresentPartIrr); PastPartStr.clear(); clear(PastPartRule);
    clear(PastPartIrr); clear(ImpertvStr); clear(ImpertvStem); clear(ImpertvRule);
    clear(ImpertvIrr); clear(PerfectStr);
    nVerbs = DefaultVerbs;
    HaberIdx = 0;
    EngWord1.clear(); EngWord2.clear(); EngPronoun.clear();
}

} // namespace VerbList
