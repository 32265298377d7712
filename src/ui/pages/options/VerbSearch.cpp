/*
 * Finds verbs whose stored forms begin with the typed key. Find takes a leading "to" off an
 * English key, then runs Matches over the verb table twice, first letter for letter and then with
 * accents set aside. Matches folds the key and compares it with the short English infinitive or,
 * through SpanishMatches, with the Spanish forms. Nothing is kept between calls, and the verb
 * table is only read.
 */
#include "ui/pages/options/VerbSearch.h"

#include "engine/TextUtil.h"
#include "engine/VerbList.h"

namespace VerbSearch {

namespace {

// Vosotros: imperative entries 3 (positive) and 8 (negative), person 4.
constexpr int kVosImperative = 3;
constexpr int kVosNegImperative = 8;
constexpr int kVosPerson = 4;

QString Folded(const QString& s, Letters letters)
{
    return letters == Letters::Exact ? s : Text::NoAccents(s, /*keepEnye=*/true);
}

bool SpanishMatches(int v, const QString& key, bool noShowVos, Letters letters)
{
    using namespace VerbList;
    // The key must arrive already folded with the same letters value, as Matches does; only the
    // form is folded here.
    const auto begins = [&](const QString& form) { return Text::StartsWith(Folded(form, letters), key); };
    if (begins(Infinitive[v]) || begins(PresentPart[v]) || begins(PastPart[v])) return true;
    for (int q = 0; q < 10; ++q) {
        if (noShowVos && (q == kVosImperative || q == kVosNegImperative)) continue;
        if (begins(Imperative[v][q])) return true;
    }
    for (int p = 0; p < 6; ++p) {
        if (noShowVos && p == kVosPerson) continue;
        for (const PersonTable* tense : {&Present, &Preterite, &Imperfect, &Future, &Conditional, &PresentSubj,
                                         &PastSubj})
            if (begins((*tense)[v][p])) return true;
    }
    return false;
}

} // namespace

QString Key(const QString& boxText) { return Text::Nfc(boxText.trimmed()).toLower(); }

QString EnglishKey(const QString& key)
{
    // The blank after "to" is required: "tocar" and a bare "to" come back unchanged, while "to go"
    // gives "go".
    if (key.size() < 3 || key.left(2).compare(QLatin1String("to"), Qt::CaseInsensitive) != 0 || !key.at(2).isSpace())
        return key;
    return key.mid(2).trimmed();
}

bool Matches(int v, const QString& key, bool spanish, bool noShowVos, Letters letters)
{
    // Every text would begin with nothing: an empty key finds no verb.
    if (key.isEmpty() || v < 0 || v >= VerbList::MaxVerbs) return false;
    const QString k = Folded(key, letters);
    return spanish ? SpanishMatches(v, k, noShowVos, letters)
                   : Text::StartsWith(Folded(VerbList::EngInfShort[v], letters), k);
}

std::vector<int> Find(const QString& typed, bool spanish, bool noShowVos)
{
    const QString key = spanish ? typed : EnglishKey(typed);
    std::vector<int> found;
    if (key.isEmpty()) return found;
    // Clamped so that a negative count cannot turn into a huge vector size and v stays inside the
    // table.
    const int n = qBound(0, int(VerbList::nVerbs), VerbList::MaxVerbs);
    std::vector<bool> listed(std::size_t(n), false);
    // A verb found in the exact pass can match again in the second; listed keeps it from being
    // entered twice.
    for (Letters letters : {Letters::Exact, Letters::AccentsAside})
        for (int v = 0; v < n; ++v)
            if (!listed[std::size_t(v)] && Matches(v, key, spanish, noShowVos, letters)) {
                listed[std::size_t(v)] = true;
                found.push_back(v);
            }
    return found;
}

QString NothingFound(const QString& key)
{
    if (key.isEmpty()) return QStringLiteral("Type a word or partial word in the box, then search.");
    return QStringLiteral("No words found starting with '%1'.").arg(key);
}

} // namespace VerbSearch
