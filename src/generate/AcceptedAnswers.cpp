#include "generate/AcceptedAnswers.h"

#include "engine/Orthography.h"
#include "engine/SecondParticiple.h"
#include "engine/TextUtil.h"
#include "engine/VerbList.h"
#include "generate/SecondForms.h"
#include "generate/TenseCodes.h"
#include "generate/VerbTestData.h"

#include <algorithm>

namespace VerbTestData {

namespace {

bool ValidVerb(int v) { return v >= 0 && v < VerbList::MaxVerbs; }

void Append(QStringList& to, const QStringList& more)
{
    for (const QString& s : more)
        if (!to.contains(s)) to << s;
}

bool IsCompound(int tense)
{
    return tense == TenseCode::PresentPerfect || (tense >= TenseCode::PastPerfect && tense <= TenseCode::PluperfectSubjunctive);
}

// Verb v's form with its second past participle in place of the table's
// (impreso for imprimido, "he freído" for "he frito"), for the participle
// and the compound tenses; "" where the verb has one participle or the
// tense takes none.
QString WithSecondParticiple(int v, int tense, const QString& form)
{
    if (!ValidVerb(v) || form.isEmpty()) return QString();
    if (tense != TenseCode::PastParticiple && !IsCompound(tense)) return QString();
    const QString second = VerbList::SecondPastPart(v);
    if (second.isEmpty()) return QString();
    const QString& first = VerbList::PastPart[v];
    if (form == first) return second;
    const QString tail = QLatin1Char(' ') + first;
    return form.endsWith(tail) ? form.chopped(first.size()) + second : QString();
}

// The spellings of a form with either participle, and of its second forms.
QStringList AllForms(int v, int tense, const QString& form)
{
    QStringList out = Spellings(form, tense);
    const QString second = WithSecondParticiple(v, tense, form);
    if (!second.isEmpty()) Append(out, Spellings(second, tense));
    for (const QString& f : SecondForms(v, tense, form)) Append(out, Spellings(f, tense));
    return out;
}

} // namespace

// ---- Forms ----

QString FormOf(int v, int tense, int person, bool positive)
{
    if (!ValidVerb(v)) return QString();
    if (TenseCode::IsConjugated(tense)) return ConjugatedForm(v, tense, person);
    switch (tense) {
    case TenseCode::PresentParticiple: return VerbList::PresentPart[v];
    case TenseCode::PastParticiple: return VerbList::PastPart[v];
    case TenseCode::Imperative: return person >= 0 && person <= 4 ? VerbList::Imperative[v][person + (positive ? 0 : 5)] : QString();
    case TenseCode::Infinitive: return VerbList::Infinitive[v];
    default: return QString();
    }
}

QString ObjectPronoun(int p)
{
    return p >= 0 && p <= 5 ? VerbList::ReflexivePronoun[std::size_t(p)].trimmed() : QString();
}

QString LinkedInfinitive(int v, int p)
{
    if (!ValidVerb(v) || p < 0 || p > 5) return QString();
    const QString inf = VerbList::Infinitive[v];
    return VerbList::Reflexive[v] ? Text::DropRight(inf, 2) + ObjectPronoun(p) : inf;
}

QStringList Spellings(const QString& form, int tense)
{
    QStringList out{form};
    if (tense == TenseCode::PastSubjunctive || tense == TenseCode::PluperfectSubjunctive) {
        const QString se = Orthography::PastSubjSeForm(form);
        if (!se.isEmpty()) out << se;
    }
    const QStringList asTabled = out;
    for (const QString& s : asTabled) Append(out, {Orthography::CurrentSpelling(s), Orthography::OlderSpelling(s)});
    return out;
}

QStringList AcceptedForms(int v, int tense, int person, bool positive)
{
    const QString form = FormOf(v, tense, person, positive);
    if (form.isEmpty()) return {};
    return AllForms(v, tense, form);
}

// ---- Meanings ----

QStringList EnglishMeanings(int v)
{
    QStringList out;
    if (!ValidVerb(v)) return out;
    const QString eng = VerbList::EngInfLong[v];
    auto add = [&out](QString m) {
        m = m.trimmed();
        if (m.startsWith(QLatin1String("to "))) m = m.mid(3).trimmed();
        if (!m.isEmpty()) out << m;
    };
    int depth = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < eng.size(); ++i) {
        if (eng[i] == u'(') ++depth;
        if (eng[i] == u')' && depth > 0) --depth;
        if (eng[i] == u',' && depth == 0) {
            add(eng.mid(start, i - start));
            start = i + 1;
        }
    }
    add(eng.mid(start));
    return out;
}

QList<int> SameMeaningVerbs(int v)
{
    QList<int> out{v};
    const QStringList own = EnglishMeanings(v);
    if (own.isEmpty()) return out;
    // The meaning as the row shows it, note and all: "be (state, location)"
    // is not "be", "wash (oneself)" not "wash", "have (auxiliary)" not "have".
    const QString& meaning = own.first();
    for (int w = 0; w < VerbList::nVerbs; ++w) {
        if (w == v || !VerbList::EngInfLong[w].contains(meaning)) continue;
        // A reflexive row asks for a reflexive form: "I wash, reflexive" is
        // "me lavo", never "lavo".
        if (VerbList::Reflexive[v] && !VerbList::Reflexive[w]) continue;
        if (EnglishMeanings(w).contains(meaning)) out << w;
    }
    return out;
}

// ---- Items ----

QStringList AcceptedAnswers(int item, bool translation)
{
    if (item < 0 || item >= MaxItems) return {};
    const int v = Index[item];
    const int tense = Tense[item];
    const int person = Pronoun[item];
    const bool positive = Positive[item];
    QStringList out = AllForms(v, tense, Answer[item]);
    if (!translation) return out;
    for (int w : SameMeaningVerbs(v)) {
        if (w == v || (TenseCode::IsConjugated(tense) && !VerbList::HasPerson(w, person))) continue;
        Append(out, AcceptedForms(w, tense, person, positive));
    }
    return out;
}

bool IsAcceptedAnswer(int item, const QString& text, bool translation)
{
    // Spaces are not what is tested: blanks around the answer go, and a run
    // of blanks between two words counts as one space.
    return AcceptedAnswers(item, translation).contains(text.simplified());
}

QStringList AcceptedInfinitives(int item)
{
    if (item < 0 || item >= MaxItems) return {};
    const int v = Index[item];
    QStringList out{Infin[item]};
    Append(out, SecondForms(v, TenseCode::Infinitive, Infin[item]));
    for (int w : SameMeaningVerbs(v)) {
        if (w == v) continue;
        const QString infinitive = LinkedInfinitive(w, Pronoun[item]);
        Append(out, {infinitive});
        Append(out, SecondForms(w, TenseCode::Infinitive, infinitive));
    }
    return out;
}

} // namespace VerbTestData
