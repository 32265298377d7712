// Items of the imperative, the two participles and the infinitive: the
// tenses the verb table does not store by the six persons.
#include "generate/VerbTestData.h"

#include "engine/VerbList.h"
#include "generate/TenseCodes.h"

namespace VerbTestData {

// Writes all the forms of the chosen sign for the item, then picks the answer by Pronoun, which
// here counts five imperative persons (0..4) and not the usual six.
void ImperativeCalc(int item)
{
    const int v = Index[item];
    const bool positive = Positive[item];
    for (int q = 0; q < 5; ++q) {
        if (positive) {
            VerbStrs[item][q] = VerbList::Imperative[v][q];
            Header[item] = QStringLiteral("Imperative Positive");
            TenseStr[item] = QStringLiteral("Imperative");
        } else {
            // The table keeps the positive forms at 0..4 and the negative ones at 5..9, so
            // negative "nosotros" (2) is read from 7.
            VerbStrs[item][q] = VerbList::Imperative[v][q + 5];
            Header[item] = QStringLiteral("Imperative Negative");
            TenseStr[item] = QStringLiteral("Imperative (neg)");
        }
    }
    // There are only five forms for six rows, so the last one is repeated; otherwise row 5 could
    // keep text from an earlier item.
    VerbStrs[item][5] = VerbStrs[item][4];

    static const QString labels[5] = {"tú", "usted", "nosotros", "vosotros", "ustedes"};
    const int q = Pronoun[item];
    // Any other pronoun gives an empty answer and a dashed label instead of reading past the five
    // labels.
    const bool valid = q >= 0 && q <= 4;
    Answer[item] = valid ? VerbStrs[item][q] : QString();
    PronounStr[item] = valid ? labels[q] : QStringLiteral("---");

    const QString g = VerbList::ImperativeEng[v];
    const QString neg = positive ? QString() : QStringLiteral("don't ");
    switch (q) {
    case 0: EngTrans[item] = neg + g; break;
    case 1: EngTrans[item] = neg + g + " (formal)"; break;
    // This person does not use the "don't " prefix, since its negative is worded "Let's not ".
    case 2: EngTrans[item] = (positive ? QStringLiteral("Let's ") : QStringLiteral("Let's not ")) + g; break;
    case 3: EngTrans[item] = neg + g + " (plural)"; break;
    case 4: EngTrans[item] = neg + g + " (plural/formal)"; break;
    default: EngTrans[item] = neg + g; break;
    }
}

void ParticipleCalc(int item)
{
    const int v = Index[item];
    VerbStrs[item][0] = VerbList::PresentPart[v];
    VerbStrs[item][1] = VerbList::PastPart[v];
    Header[item] = QStringLiteral("Past / Present Participle");
    // Only two forms exist, so rows 2..5 repeat the past participle and no row keeps an earlier
    // item's text.
    for (int row = 2; row < 6; ++row)
        VerbStrs[item][row] = VerbStrs[item][1];
    // Every tense code other than PresentParticiple is treated as the past participle, so the
    // caller must send only participle items here.
    if (Tense[item] == TenseCode::PresentParticiple) {
        Answer[item] = VerbStrs[item][0];
        EngTrans[item] = VerbList::EngPresentPart[v];
        TenseStr[item] = QStringLiteral("Present participle");
    } else {
        Answer[item] = VerbStrs[item][1];
        EngTrans[item] = VerbList::EngPastPart[v];
        TenseStr[item] = QStringLiteral("Past participle");
    }
    PronounStr[item] = QStringLiteral("---");
}

void InfinitiveCalc(int item)
{
    const int v = Index[item];
    VerbStrs[item][0] = VerbList::Infinitive[v];
    Header[item] = QStringLiteral("Infinitive");
    // One form fills all six rows, replacing whatever an earlier item left there.
    for (int row = 1; row < 6; ++row)
        VerbStrs[item][row] = VerbStrs[item][0];
    Answer[item] = VerbStrs[item][0];
    EngTrans[item] = QStringLiteral("to ") + VerbList::EngInfShort[v];
    TenseStr[item] = QStringLiteral("Infinitive");
    PronounStr[item] = QStringLiteral("---");
}

} // namespace VerbTestData
