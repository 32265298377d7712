// Items of the thirteen conjugated tenses, and the stem the six rows share.
#include "generate/VerbTestData.h"

#include "engine/VerbList.h"
#include "generate/AcceptedAnswers.h"

namespace VerbTestData {

namespace {

// Ties a tense code to its tables by pointer, so a lookup reads the tables as they stand at that
// moment, not a copy.
struct TenseRow {
    int code;
    const VerbList::PersonTable* forms;   // the verb's own forms, or haber's
    const VerbList::PersonTable* english; // the English gloss of the person
    bool compound;                        // haber's form + " " + past participle
    const char* header;
};

// Gives null for the participles (5, 6), the imperative (15), the infinitive (16) and unknown
// codes; both callers test for that before using the row.
const TenseRow* FindTense(int code)
{
    using namespace VerbList;
    // Static, so the row pointer handed back stays valid after the return.
    static const TenseRow rows[] = {
        {0, &Present, &PresentEng, false, "Present"},
        {1, &Preterite, &PreteriteEng, false, "Preterite"},
        {2, &Imperfect, &ImperfectEng, false, "Imperfect"},
        {3, &Future, &FutureEng, false, "Future"},
        {4, &Conditional, &ConditionalEng, false, "Conditional"},
        {7, &Present, &PresentEng, true, "Present perfect"},
        {8, &PresentSubj, &PresentSubjEng, false, "Present subjunctive"},
        {9, &PastSubj, &PastSubjEng, false, "Past subjunctive"},
        // The past perfect takes haber's imperfect forms but its preterite gloss.
        {10, &Imperfect, &PreteriteEng, true, "Past perfect"},
        {11, &Future, &FutureEng, true, "Future perfect"},
        {12, &Conditional, &ConditionalEng, true, "Conditional perfect"},
        {13, &PresentSubj, &PresentSubjEng, true, "Present perfect subjunctive"},
        {14, &PastSubj, &PastSubjEng, true, "Pluperfect subjunctive"},
    };
    for (const TenseRow& r : rows)
        if (r.code == code)
            return &r;
    return nullptr;
}

const QString kPersonLabel[6] = {"yo", "tú", "él", "nosotros", "vosotros", "ellos"};

bool ValidPerson(int p) { return p >= 0 && p <= 5; }

} // namespace

// An unknown tense, person or verb gives an empty string, checked before a table is indexed.
QString ConjugatedForm(int v, int tense, int p)
{
    const TenseRow* row = FindTense(tense);
    if (!row || !ValidPerson(p) || v < 0 || v >= VerbList::MaxVerbs)
        return QString();
    if (!row->compound)
        return (*row->forms)[v][p];
    // A reflexive verb's pronoun goes before haber's form.
    const QString pronoun = VerbList::Reflexive[v] ? VerbList::ReflexivePronoun[p] : QString();
    // No space is added after the pronoun, so any gap has to come with the ReflexivePronoun entry
    // itself.
    return pronoun + (*row->forms)[VerbList::HaberIdx][p] + " " + VerbList::PastPart[v];
}

// Fills all six rows even when Pronoun is -1, which lets TakeFormSpelled compare each person's
// form first and call again once it has chosen one. EngTrans is written only for a person 0..5 and
// otherwise keeps its old text.
void AllTenseCalc(int item)
{
    const TenseRow* row = FindTense(Tense[item]);
    if (!row)
        return;
    // Must be a valid verb row: the gloss lookups below index with it directly, outside
    // ConjugatedForm's range check.
    const int v = Index[item];
    const int h = VerbList::HaberIdx;
    const int person = Pronoun[item];

    for (int p = 0; p < 6; ++p) {
        VerbStrs[item][p] = ConjugatedForm(v, row->code, p);
        if (p == person) {
            if (row->compound)
                EngTrans[item] = VerbList::WithOwnSubject((*row->english)[h][p], v, p) + " " + VerbList::EngPastPart[v];
            else
                EngTrans[item] = (*row->english)[v][p];
        }
        Header[item] = QString::fromUtf8(row->header);
    }

    // These two tenses get a shorter label here, while Header keeps the full name.
    if (row->code == 13)
        TenseStr[item] = QStringLiteral("Present perf. subj.");
    else if (row->code == 14)
        TenseStr[item] = QStringLiteral("Pluperfect subj.");
    else
        TenseStr[item] = Header[item];

    Answer[item] = ValidPerson(person) ? VerbStrs[item][person] : QString();
    PronounStr[item] = ValidPerson(person) ? kPersonLabel[person] : QStringLiteral("---");
}

// Works from the item's VerbStrs, so the six rows must be filled first.
void CalcStem(int item)
{
    std::array<QString, 6> work;
    const bool reflexive = VerbList::Reflexive[Index[item]];
    for (int p = 0; p < 6; ++p) {
        work[p] = VerbStrs[item][p];
        // Drops the pronoun up to the first space, as "me lavo" and "te lavas" would otherwise
        // differ at the first letter.
        if (reflexive) {
            const int space = work[p].indexOf(QLatin1Char(' '));
            if (space >= 0)
                work[p] = work[p].mid(space + 1);
        }
    }

    // The shortest form bounds the comparison, which keeps every at(k) below in range.
    qsizetype n = work[0].size();
    for (int p = 1; p < 6; ++p)
        if (work[p].size() < n)
            n = work[p].size();

    QString stem;
    // For hablo, hablas, habla, hablamos, habláis, hablan the shortest length is 5; positions 0 to
    // 3 agree, position 4 has "o" against "a", and the stem is "habl".
    for (qsizetype k = 0; k < n; ++k) {
        const QChar c = work[0].at(k);
        bool same = true;
        for (int p = 1; p < 6 && same; ++p)
            same = work[p].at(k) == c;
        if (!same)
            break;
        stem += c;
    }
    // A single shared letter is not kept: voy, vas, va share only "v", so the stem is empty.
    StemStr[item] = stem.size() < 2 ? QString() : stem;
}

} // namespace VerbTestData
