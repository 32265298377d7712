/*
 * Works on the six person slots of one subjunctive tense in place, in the order I, you, he, we,
 * you plural, they.
 */
#include "engine/SubjunctiveForms.h"

#include "engine/TextUtil.h"
#include "engine/VerbList.h"

namespace VerbList {

void AddReflexivePronouns(std::array<QString, 6>& forms)
{
    for (int p = 0; p <= 5; ++p) {
        // The pronoun ends in a space, so "meta" is not taken for a form that already has "me ".
        if (!Text::StartsWith(forms[p], ReflexivePronoun[p])) forms[p] = ReflexivePronoun[p] + forms[p];
    }
}

void WriteThatGlosses(std::array<QString, 6>& glosses, const QString& modal, const QString& eng)
{
    const QString tail = modal + QLatin1Char(' ') + eng;
    glosses[0] = QStringLiteral(".. that I ") + tail;
    glosses[1] = QStringLiteral(".. that you ") + tail;
    // EngPronoun is per thread and must bring its own space, as none is added here.
    glosses[2] = QStringLiteral(".. that ") + EngPronoun + tail;
    glosses[3] = QStringLiteral(".. that we ") + tail;
    glosses[4] = QStringLiteral(".. that you (plural) ") + tail;
    glosses[5] = QStringLiteral(".. that they ") + tail;
}

} // namespace VerbList
