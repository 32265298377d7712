/*
 * Holds the storage behind the generated activity: item arrays, score arrays and the counts that
 * the generation steps share. The objects are plain namespace globals without locking, so what one
 * step writes is what the next one reads. ResetState puts them back to zero, false or the empty
 * string and names each one by hand, so a new global needs its own line there too.
 */
#include "generate/VerbTestData.h"

namespace VerbTestData {

PerItem<int> Index{};
PerItem<int> Tense{};
PerItem<int> Pronoun{};
PerItem<bool> Positive{};
PerItem<int> LinkVerb{};
std::array<std::array<QString, 6>, MaxItems> VerbStrs;
PerItem<QString> Answer;
PerItem<QString> EngTrans;
PerItem<QString> Header;
PerItem<QString> TenseStr;
PerItem<QString> PronounStr;
PerItem<QString> StemStr;
PerItem<QString> Infin;
PerItem<int> ClueNo{};

std::array<QString, ScrambledSize> Scrambled;

PerScore<int> Score{};
PerScore<int> Score2{};
PerScore<int> TotalScore{};
std::array<PerScore<bool>, 3> AnsShow{};

std::array<int, 711> VerbsInCnList{};

int nVerbsInTest = 0;
int nVerbsInList = 0;
bool VerbsOmitted = false;
int nTensesSelected = 0;
int nTenses = 0;
int nLinkVerbs = 0;
int nPronouns = 0;
int nPronounsImp = 0;
int LastTestIdx = 0;
int nCodes = 0;
int ThisTest = 0;
int ShowTestNo = 0;

void ResetState()
{
    Index.fill(0);
    Tense.fill(0);
    Pronoun.fill(0);
    Positive.fill(false);
    LinkVerb.fill(0);
    for (auto& rows : VerbStrs)
        rows.fill(QString());
    for (auto* a : {&Answer, &EngTrans, &Header, &TenseStr, &PronounStr, &StemStr, &Infin})
        a->fill(QString());
    ClueNo.fill(0);
    Scrambled.fill(QString());
    Score.fill(0);
    Score2.fill(0);
    TotalScore.fill(0);
    for (auto& a : AnsShow)
        a.fill(false);
    // Zero is the start value here, although a row without a verb is marked -1; a zero therefore
    // reads as verb 0.
    VerbsInCnList.fill(0);
    nVerbsInTest = nVerbsInList = 0;
    VerbsOmitted = false;
    nTensesSelected = nTenses = nLinkVerbs = nPronouns = nPronounsImp = 0;
    LastTestIdx = nCodes = ThisTest = ShowTestNo = 0;
}

} // namespace VerbTestData
