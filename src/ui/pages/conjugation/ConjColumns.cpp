/*
 * Turns VerbList's tables into columns for the conjugation table: one string of cells joined by
 * '>' and one fill per row. RowEntries maps a visible row to a person or imperative entry;
 * SimpleColumn then asks Form and Mark for that entry, while CompoundColumn builds each cell
 * through CompoundForm from haber's form and a participle. The public lookups check verb and entry
 * before indexing and give an empty string, 0 or Regular when these are out of range, so a verb of
 * -1 yields blank cells. Nothing is stored here between calls.
 */
#include "ui/pages/conjugation/ConjColumns.h"

#include "engine/VerbList.h"

namespace ConjColumns {

namespace {

bool ValidVerb(int v) { return v >= 0 && v < VerbList::MaxVerbs; }

// Gives a pointer because the imperatives have no person table: they get nullptr, so a caller must
// rule them out before dereferencing, as Form does.
const VerbList::PersonTable* Forms(Simple t)
{
    using namespace VerbList;
    switch (t) {
    case Simple::Present: return &Present;
    case Simple::Preterite: return &Preterite;
    case Simple::Imperfect: return &Imperfect;
    case Simple::Future: return &Future;
    case Simple::Conditional: return &Conditional;
    case Simple::PresentSubj: return &PresentSubj;
    case Simple::PastSubj: return &PastSubj;
    default: return nullptr;
    }
}

const VerbList::PersonStrs& AuxForms(Aux a)
{
    using namespace VerbList;
    switch (a) {
    case Aux::Present: return Present;
    case Aux::Imperfect: return Imperfect;
    case Aux::Future: return Future;
    case Aux::Conditional: return Conditional;
    case Aux::PresentSubj: return PresentSubj;
    case Aux::PastSubj: return PastSubj;
    }
    return Present;
}

// The past perfect's English takes haber's preterite ("had").
const VerbList::PersonStrs& AuxGlosses(Aux a)
{
    using namespace VerbList;
    switch (a) {
    case Aux::Present: return PresentEng;
    case Aux::Imperfect: return PreteriteEng;
    case Aux::Future: return FutureEng;
    case Aux::Conditional: return ConditionalEng;
    case Aux::PresentSubj: return PresentSubjEng;
    case Aux::PastSubj: return PastSubjEng;
    }
    return PresentEng;
}

} // namespace

Color Fill(int stem, int rule, int irregular)
{
    // Both marks must be tested before either alone, or a form with stem and rule marks would get
    // StemFill.
    if (stem > 0 && rule > 0) return StemRuleFill;
    if (stem > 0) return StemFill;
    if (rule > 0) return RuleFill;
    if (irregular > 0) return IrregularFill;
    return Regular;
}

QString PronounCells(bool noVos)
{
    return noVos ? QStringLiteral("yo>tú>él, ella, usted>nosotros/as>ellos/as, ustedes")
                 : QStringLiteral("yo>tú>él, ella, usted>nosotros/as>vosotros/as>ellos/as, ustedes");
}

QString Header(Simple t)
{
    switch (t) {
    case Simple::Present: return QStringLiteral("Present");
    case Simple::Preterite: return QStringLiteral("Preterite");
    case Simple::Imperfect: return QStringLiteral("Imperfect");
    case Simple::ImperativePos: return QStringLiteral("positive");
    case Simple::ImperativeNeg: return QStringLiteral("negative");
    case Simple::Future: return QStringLiteral("Future");
    case Simple::Conditional: return QStringLiteral("Conditional");
    case Simple::PresentSubj: return QStringLiteral("Present subjunctive");
    case Simple::PastSubj: return QStringLiteral("Past subjunctive");
    }
    return QString();
}

bool IsImperative(Simple t) { return t == Simple::ImperativePos || t == Simple::ImperativeNeg; }

std::array<int, 7> RowEntries(Simple t, bool noVos)
{
    std::array<int, 7> e;
    e.fill(-1);
    const int R = noVos ? 6 : 7;
    if (IsImperative(t)) {
        const bool neg = t == Simple::ImperativeNeg;
        // q is raised before use, so the positive entries start at 0 and the negative ones at 5.
        // Without vosotros the positive rows hold 0, 1, 2, 4 and the negative ones 5, 6, 7, 9.
        int q = neg ? 4 : -1;
        const int vos = neg ? 8 : 3;
        for (int r = 1; r <= R - 2; ++r) {
            ++q;
            if (noVos && q == vos) q = vos + 1;
            e[std::size_t(r)] = q;
        }
    } else {
        int p = -1;
        for (int r = 1; r <= R - 1; ++r) {
            ++p;
            // Person 4 is vosotros; with noVos the five rows hold 0, 1, 2, 3, 5 and the array's
            // last slot stays -1.
            if (noVos && p == 4) p = 5;
            e[std::size_t(r)] = p;
        }
    }
    return e;
}

QString Form(Simple t, int v, int entry)
{
    if (!ValidVerb(v) || entry < 0) return QString();
    // Imperatives are answered first, since Forms has no table for them and its result is
    // dereferenced unchecked below.
    if (IsImperative(t)) return entry <= 9 ? VerbList::Imperative[v][entry] : QString();
    return entry <= 5 ? (*Forms(t))[v][entry] : QString();
}

int Mark(Simple t, int v, int entry, int k)
{
    using namespace VerbList;
    if (!ValidVerb(v) || entry < 0 || k < 1 || k > 3) return 0;
    if (IsImperative(t)) return entry <= 9 ? ImperativeIrreg[v][entry][k] : 0;
    if (entry > 5) return 0;
    switch (t) {
    case Simple::Present: return PresentIrreg[v][entry][k];
    case Simple::Preterite: return PreteriteIrreg[v][entry][k];
    case Simple::Imperfect: return ImperfectIrreg[v][entry][k];
    case Simple::Future: return FutureIrreg[v][entry][k];
    case Simple::Conditional: return ConditionalIrreg[v][entry][k];
    case Simple::PresentSubj: return PresentSubjIrreg[v][entry][k];
    case Simple::PastSubj: return PastSubjIrreg[v][entry][k];
    default: return 0;
    }
}

Column SimpleColumn(Simple t, int v, bool noVos)
{
    Column c;
    c.fills.fill(Regular);
    c.fills[0] = HeaderFill;
    c.cells = Header(t);
    const int R = noVos ? 6 : 7;
    const int formRows = IsImperative(t) ? R - 2 : R - 1;
    const std::array<int, 7> entries = RowEntries(t, noVos);
    for (int r = 1; r <= formRows; ++r) {
        // Appended before the verb check, so that without a verb the row still has its cell,
        // holding one space.
        c.cells += QStringLiteral("> ");
        if (!ValidVerb(v)) continue;
        const int e = entries[std::size_t(r)];
        c.fills[std::size_t(r)] = Fill(Mark(t, v, e, 1), Mark(t, v, e, 2), Mark(t, v, e, 3));
        c.cells += Form(t, v, e);
    }
    // The header counts as a cell: with noVos an imperative column has 5 and the others 6.
    c.rows = formRows + 1;
    return c;
}

QString CompoundForm(Aux aux, int v, int person, const std::array<QString, 6>& reflexPronouns)
{
    // A verb used only in the third person has its compound forms there alone.
    if (!ValidVerb(v) || person < 0 || person > 5 || !VerbList::HasPerson(v, person)) return QString();
    QString s;
    // Nothing is put between the pronoun and haber's form, so any space there has to come with the
    // pronoun string.
    if (VerbList::Reflexive[v]) s += reflexPronouns[std::size_t(person)];
    const int h = VerbList::HaberIdx;
    if (ValidVerb(h)) s += AuxForms(aux)[h][person];
    return s + QLatin1Char(' ') + VerbList::PastPart[v];
}

QString CompoundEnglish(Aux aux, int v, int person)
{
    const int h = VerbList::HaberIdx;
    // Without haber there is no gloss to build on, so the whole text is empty, while CompoundForm
    // would only leave haber's form out.
    if (!ValidVerb(v) || !ValidVerb(h) || person < 0 || person > 5) return QString();
    // haber's "he has" becomes "it has" for a verb that says "it rains".
    const QString gloss = VerbList::WithOwnSubject(AuxGlosses(aux)[h][person], v, person);
    return gloss + QLatin1Char(' ') + VerbList::EngPastPart[v];
}

Column CompoundColumn(const QString& header, Aux aux, int v, bool noVos,
                      const std::array<QString, 6>& reflexPronouns)
{
    Column c;
    c.fills.fill(Regular);
    c.fills[0] = HeaderFill;
    c.cells = header;
    const int R = noVos ? 6 : 7;
    // A compound tense has the same persons as a simple non-imperative one, so Present stands for
    // all of them here.
    const std::array<int, 7> persons = RowEntries(Simple::Present, noVos);
    for (int r = 1; r <= R - 1; ++r) {
        c.cells += QStringLiteral("> ");
        if (ValidVerb(v)) c.cells += CompoundForm(aux, v, persons[std::size_t(r)], reflexPronouns);
    }
    c.rows = R;
    return c;
}

Color PresentPartFill(int v)
{
    if (!ValidVerb(v)) return Regular;
    const auto& m = VerbList::PresentPartIrreg[v];
    return Fill(m[1], m[2], m[3]);
}

Color PastPartFill(int v)
{
    if (!ValidVerb(v)) return Regular;
    const auto& m = VerbList::PastPartIrreg[v];
    return Fill(m[1], m[2], m[3]);
}

} // namespace ConjColumns
