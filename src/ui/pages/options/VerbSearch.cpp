#include "ui/pages/options/VerbSearch.h"

#include "engine/TextUtil.h"
#include "engine/VerbList.h"

namespace VerbSearch {

namespace {

// Vosotros: imperative entries 3 (positive) and 8 (negative), person 4.
constexpr int kVosImperative = 3;
constexpr int kVosNegImperative = 8;
constexpr int kVosPerson = 4;

bool Begins(const QString& form, const QString& key) { return Text::StartsWith(form, key); }

bool SpanishMatches(int v, const QString& key, bool noShowVos)
{
    using namespace VerbList;
    if (Begins(Infinitive[v], key) || Begins(PresentPart[v], key) || Begins(PastPart[v], key)) return true;
    for (int q = 0; q < 10; ++q) {
        if (noShowVos && (q == kVosImperative || q == kVosNegImperative)) continue;
        if (Begins(Imperative[v][q], key)) return true;
    }
    for (int p = 0; p < 6; ++p) {
        if (noShowVos && p == kVosPerson) continue;
        for (const PersonTable* tense : {&Present, &Preterite, &Imperfect, &Future, &Conditional, &PresentSubj,
                                         &PastSubj})
            if (Begins((*tense)[v][p], key)) return true;
    }
    return false;
}

} // namespace

QString Key(const QString& boxText) { return Text::Nfc(boxText.trimmed()); }

QString EnglishKey(const QString& key)
{
    if (key.size() < 3 || key.left(2).compare(QLatin1String("to"), Qt::CaseInsensitive) != 0 || !key.at(2).isSpace())
        return key;
    return key.mid(2).trimmed();
}

bool Matches(int v, const QString& key, bool spanish, bool noShowVos)
{
    // Every text would begin with nothing: an empty key finds no verb.
    if (key.isEmpty() || v < 0 || v >= VerbList::MaxVerbs) return false;
    return spanish ? SpanishMatches(v, key, noShowVos) : Begins(VerbList::EngInfShort[v], key);
}

std::vector<int> Find(const QString& typed, bool spanish, bool noShowVos)
{
    const QString key = spanish ? typed : EnglishKey(typed);
    std::vector<int> found;
    if (key.isEmpty()) return found;
    const int n = qBound(0, int(VerbList::nVerbs), VerbList::MaxVerbs);
    for (int v = 0; v < n; ++v)
        if (Matches(v, key, spanish, noShowVos)) found.push_back(v);
    return found;
}

} // namespace VerbSearch
