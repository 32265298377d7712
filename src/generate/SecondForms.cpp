#include "generate/SecondForms.h"

#include "engine/VerbList.h"
#include "generate/TenseCodes.h"

#include <initializer_list>

namespace VerbTestData {

namespace {

// One verb's second form in some tenses: each word of the table's form
// that is `shown` (whole), or begins with it, takes `second` in its place.
struct Second {
    const char16_t* infinitive;
    std::initializer_list<int> tenses;
    const char16_t* shown;
    const char16_t* second;
    bool whole;
};

const Second kSeconds[] = {
    {u"satisfacer", {TenseCode::Imperative}, u"satisfaz", u"satisface", true},
    {u"erguir", {TenseCode::Present, TenseCode::PresentSubjunctive, TenseCode::Imperative}, u"yerg", u"irg", false},
    {u"predecir", {TenseCode::Future, TenseCode::Conditional}, u"predecir", u"predir", false},
    {u"contradecir", {TenseCode::Future, TenseCode::Conditional}, u"contradir", u"contradecir", false},
    {u"ir", {TenseCode::Imperative}, u"vamos", u"vayamos", true},
    {u"irse", {TenseCode::Imperative}, u"vámonos", u"vayámonos", true},
    {u"pudrir", {TenseCode::Infinitive}, u"pudrir", u"podrir", true},
    {u"irse", {TenseCode::Imperative}, u"idos", u"iros", true},
    // valer's older tú command, which a learner may have been taught.
    {u"valer", {TenseCode::Imperative}, u"vale", u"val", true},
};

bool InTenses(const Second& s, int tense)
{
    for (int t : s.tenses)
        if (t == tense) return true;
    return false;
}

// The form with every word that matches s rewritten; "" when none does.
QString Rewritten(const QString& form, const Second& s)
{
    const QStringView shown(s.shown);
    QStringList words = form.split(QLatin1Char(' '));
    bool changed = false;
    for (QString& w : words) {
        if (s.whole ? w != shown : !w.startsWith(shown)) continue;
        w = QString::fromUtf16(s.second) + w.mid(shown.size());
        changed = true;
    }
    return changed ? words.join(QLatin1Char(' ')) : QString();
}

} // namespace

QStringList SecondForms(int v, int tense, const QString& form)
{
    QStringList out;
    if (v < 0 || v >= VerbList::MaxVerbs || form.isEmpty()) return out;
    for (const Second& s : kSeconds) {
        if (!InTenses(s, tense) || VerbList::Infinitive[v] != QStringView(s.infinitive)) continue;
        const QString second = Rewritten(form, s);
        if (!second.isEmpty() && !out.contains(second)) out << second;
    }
    return out;
}

} // namespace VerbTestData
