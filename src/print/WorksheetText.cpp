/*
 * Supplies the worksheet's texts for questions 0 to 19 from the current test's tables, and finds
 * the widest of each kind for the layout to measure. FindWidest returns row numbers, and SamplesOf
 * turns those rows into texts, so both must run on the same test with the same `verbTest`. The
 * single-text lookups give an empty string for a question outside their table.
 */
#include "print/WorksheetText.h"

#include "engine/VerbList.h"
#include "generate/VerbTestData.h"

namespace Worksheet {

namespace {
// Gives -1 both for a question outside the index table and for a verb number outside the verb
// list, so callers need one test.
int VerbOf(int i)
{
    if (i < 0 || i >= int(VerbTestData::Index.size())) return -1;
    const int v = VerbTestData::Index[i];
    return (v >= 0 && v < VerbList::MaxVerbs) ? v : -1;
}

// The row whose sample is strictly the widest; the first on ties.
int WidestRow(const std::function<QString(int)>& sample, const std::function<int(const QString&)>& width)
{
    // Starting at -1 lets even a text of width 0 win. Widths 30, 42, 42 give row 1, as an equal
    // width does not replace it.
    int best = 0, bestW = -1;
    for (int i = 0; i <= 19; ++i) {
        const int w = width(sample(i));
        if (w > bestW) {
            bestW = w;
            best = i;
        }
    }
    return best;
}
} // namespace

QString EngInfinitive(int i)
{
    const int v = VerbOf(i);
    return v < 0 ? QString() : VerbList::EngInfLong[v];
}

bool IsReflexive(int i)
{
    const int v = VerbOf(i);
    return v >= 0 && VerbList::Reflexive[v];
}

QString Phrase(int i)
{
    if (i < 0 || i >= int(VerbTestData::EngTrans.size())) return QString();
    return VerbTestData::EngTrans[i] + (IsReflexive(i) ? QStringLiteral(" (reflexive) ") : QString());
}

QString Person(int i)
{
    if (i < 0 || i >= int(VerbTestData::PronounStr.size())) return QString();
    return VerbTestData::PronounStr[i];
}

QString KeyEntry(int i, bool linked)
{
    if (i < 0 || i >= int(VerbTestData::Answer.size())) return QString();
    return linked ? VerbTestData::Answer[i] + VerbTestData::Infin[i] : VerbTestData::Answer[i];
}

Widest FindWidest(bool verbTest, const std::function<int(const QString&)>& width)
{
    const QString x4 = QStringLiteral("xxxx");
    Widest w;
    w.infinitive = WidestRow([&](int i) { return x4 + EngInfinitive(i); }, width);
    if (verbTest) w.tense = WidestRow([&](int i) { return x4 + VerbTestData::TenseStr[i]; }, width);
    w.phrase = WidestRow(
        [&](int i) {
            // The reflexive mark counts towards the width, so a short reflexive phrase can beat a
            // longer plain one.
            return (IsReflexive(i) ? QStringLiteral("xx (reflexive) xx") : x4) + VerbTestData::EngTrans[i];
        },
        width);
    w.person = WidestRow([&](int i) { return x4 + Person(i); }, width);
    w.answer = WidestRow([&](int i) { return QStringLiteral("xxxxxxxx") + KeyEntry(i, !verbTest); }, width);
    return w;
}

QString WidestKey(bool linked, const std::function<int(const QString&)>& width)
{
    return KeyEntry(WidestRow([&](int i) { return KeyEntry(i, linked); }, width), linked);
}

Samples SamplesOf(const Widest& rows, bool verbTest)
{
    Samples s;
    // A linked-verb test leaves the tense sample empty.
    if (verbTest && rows.tense >= 0) s.tense = VerbTestData::TenseStr[rows.tense];
    s.infinitive = EngInfinitive(rows.infinitive);
    // Taken without its reflexive mark, which the flag below reports for the layout to add
    // separately.
    s.phrase = VerbTestData::EngTrans[rows.phrase];
    s.phraseReflexive = IsReflexive(rows.phrase);
    s.person = Person(rows.person);
    s.answer = KeyEntry(rows.answer, !verbTest);
    return s;
}

} // namespace Worksheet
