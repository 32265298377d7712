#include "ui/pages/conjugation/ConjClicks.h"

#include "engine/Orthography.h"
#include "engine/VerbList.h"
#include "ui/pages/conjugation/ConjColumns.h"
#include "ui/pages/conjugation/ConjLayout.h"

#include <functional>

namespace ConjClicks {

namespace {

using ConjColumns::Aux;
using ConjColumns::Simple;

int Px(double v) { return int(v); }

template <std::size_t N>
QString At(const VerbList::Gated<std::array<QString, N>>& a, int i)
{
    return (i >= 0 && i < int(N)) ? a[std::size_t(i)] : QString();
}

enum class Kind {
    Simple,
    Compound,
    PresentPart,
    PastPart
};

struct Tense {
    Kind kind = Kind::Simple;
    Simple simple = Simple::Present;
    Aux aux = Aux::Present;
    QString title;
    int number = -1; // ThisTenseIdx, -1 for the compound tenses
    int perfect = 0; // PerfectStr entry of a compound tense
};

Tense SimpleTense(Simple t, const char* title)
{
    Tense d;
    d.simple = t;
    d.title = QString::fromUtf8(title);
    d.number = int(t);
    return d;
}

Tense Compound(Aux a, const char* title, int perfect)
{
    Tense d;
    d.kind = Kind::Compound;
    d.aux = a;
    d.title = QString::fromUtf8(title);
    d.perfect = perfect;
    return d;
}

// The texts a simple tense explains its forms with.
struct Texts {
    int version = 1; // 1 with vosotros, 2 without: of the texts that have both
    QString general;
    bool readsStem = true, readsRule = true;
    std::function<QString(int)> stem, rule, irregular;
};

// A reflexive verb's commands are explained by texts of their own: its
// pronoun follows a positive command (lávese) and comes before a negative
// one (no se lave).
Texts TextsFor(Simple t, bool noVos, bool reflexive)
{
    using namespace VerbList;
    const int g = noVos ? 2 : 1;
    Texts x;
    x.version = g;
    switch (t) {
    case Simple::Present:
        x.general = At(PresentStr, g);
        x.stem = [](int i) { return At(PresentStem, i); };
        x.rule = [](int i) { return At(PresentRule, i); };
        x.irregular = [](int i) { return At(PresentIrr, i); };
        break;
    case Simple::Preterite:
        x.general = At(PretStr, g);
        x.stem = [](int i) { return At(PretStem, i); };
        x.rule = [](int i) { return At(PretRule, i); };
        // The preterite's irregular endings differ with and without vosotros.
        if (noVos) x.irregular = [](int i) { return At(PretIrrNoVos, i); };
        else x.irregular = [](int i) { return At(PretIrrVos, i); };
        break;
    case Simple::Imperfect:
        x.general = At(ImperfStr, g);
        x.readsStem = x.readsRule = false;
        x.irregular = [](int i) { return At(ImperfIrr, i); };
        break;
    case Simple::ImperativePos:
    case Simple::ImperativeNeg:
        x.general = At(reflexive ? ImpertvReflStr : ImpertvStr, (t == Simple::ImperativeNeg ? 2 : 0) + g);
        x.stem = [](int i) { return At(ImpertvStem, i); };
        x.rule = [](int i) { return At(ImpertvRule, i); };
        x.irregular = [](int i) { return At(ImpertvIrr, i); };
        break;
    case Simple::Future:
    case Simple::Conditional:
        x.general = t == Simple::Future ? At(FutureStr, g) : At(ConditionalStr, g);
        x.readsStem = false;
        x.rule = [](int i) { return At(FutCondRule, i); };
        x.irregular = [](int i) { return At(FutCondIrr, i); };
        break;
    case Simple::PresentSubj:
        x.general = At(PresSubjStr, g);
        x.stem = [](int i) { return At(PresSubjStem, i); };
        x.rule = [](int i) { return At(PresSubjRule, i); };
        x.irregular = [](int i) { return At(PresSubjIrr, i); };
        break;
    case Simple::PastSubj:
        x.general = At(PastSubjStr, g);
        x.stem = [](int i) { return At(PastSubjStem, i); };
        x.rule = [](int i) { return At(PastSubjRule, i); };
        x.irregular = [](int i) { return At(PastSubjIrr, i); };
        break;
    }
    return x;
}

// The standard choice: both changes, the stem change, the rule change, the
// irregular form, else the general text. Irregular forms are explained by
// their own text whatever the vosotros setting.
Explanation Choose(const Texts& x, int stem, int rule, int irregular)
{
    if (!x.readsStem) stem = 0;
    if (!x.readsRule) rule = 0;
    if (stem > 0 && rule > 0) return ExplainPair(x.stem(stem), x.rule(rule));
    if (stem > 0) return Explain(x.stem(stem));
    if (rule > 0) return Explain(x.rule(rule));
    if (irregular > 0) return Explain(x.irregular(irregular));
    return Explain(x.general);
}

// A present subjunctive form's stem: the form without its pronoun and its
// ending, `ending` characters long.
QString SubjStem(int v, int p, int ending)
{
    const QString& form = VerbList::PresentSubj[v][p];
    const QString bare = VerbList::Reflexive[v] ? form.mid(form.indexOf(QLatin1Char(' ')) + 1) : form;
    return bare.chopped(qMin<qsizetype>(ending, bare.size()));
}

// The present subjunctive's nosotros and vosotros that undo what the yo
// form changed (pensemos, enviemos, adquiramos, prohibamos, cozamos) are
// shaded only for what they keep, and explained by the text that says what
// these persons do: the stem text (reverse the stem change in
// nosotros/vosotros), the accent text of the -iar/-uar verbs (keep the
// accent except in nosotros and vosotros) or, for prohibir, its own text;
// with the rule text of a spelling change they keep (empecemos) as a pair.
Explanation PresSubjPlural(const Texts& x, int v, int p)
{
    using namespace VerbList;
    const auto& own = PresentSubjIrreg[v][p];
    const auto& yo = PresentSubjIrreg[v][0];
    const bool undoes = SubjStem(v, p, p == 3 ? 4 : 3) != SubjStem(v, 0, 1);
    if (own[1] > 0 || !undoes) return Choose(x, own[1], own[2], own[3]);
    if (Infinitive[v] == u"prohibir") return Explain(At(PresSubjProhibStr, x.version));
    // An irregular yo form that keeps its stem change (cuezo) goes back to
    // the infinitive's vowel too.
    const int stem = yo[1] > 0 ? yo[1] : (Ending[v] <= 1 && StemChange[v] != 0 ? 1 : 0);
    if (stem > 0) return Choose(x, stem, own[2], 0);
    if (yo[3] == 3) return Explain(x.irregular(3));
    return Choose(x, own[1], own[2], own[3]);
}

// A verb used only in the third person lacks the forms the subjunctives'
// texts start from (the yo form; for llover, nevar and helar the
// preterite's ellos too): its own texts start from the forms it has. "" for
// any other verb and tense.
QString ThirdPersonText(Simple t, int v)
{
    using namespace VerbList;
    if (ThirdPerson[v] <= 0) return QString();
    if (t == Simple::PresentSubj) {
        // acontecer's subjunctive keeps the zc of acontezco, marked as a change.
        const auto& m = PresentSubjIrreg[v][2];
        return At(PresSubjThirdStr, m[2] > 0 || m[3] > 0 ? 2 : 1);
    }
    if (t == Simple::PastSubj && !HasPerson(v, 5)) return PastSubjThirdStr;
    return QString();
}

const VerbList::PersonStrs& Glosses(Simple t)
{
    using namespace VerbList;
    switch (t) {
    case Simple::Preterite: return PreteriteEng;
    case Simple::Imperfect: return ImperfectEng;
    case Simple::Future: return FutureEng;
    case Simple::Conditional: return ConditionalEng;
    case Simple::PresentSubj: return PresentSubjEng;
    case Simple::PastSubj: return PastSubjEng;
    default: return PresentEng;
    }
}

struct Lists {
    QString spanish, english, sample;
    int n = 0;
};

// Adds a form and its English; a person the verb has no form for (a verb
// used only in the third person) is left out, English and all.
void Append(Lists& l, const QString& es, const QString& en)
{
    if (es.isEmpty()) return;
    if (l.n > 0) {
        l.spanish += QLatin1Char('>');
        l.english += QLatin1Char('>');
    }
    l.spanish += es;
    l.english += en;
    ++l.n;
}

Lists PersonLists(const Tense& t, const Input& in)
{
    Lists l;
    const int v = in.verb;
    for (int p = 0; p <= 5; ++p) {
        if (in.noVos && p == 4) continue;
        if (t.kind == Kind::Compound)
            Append(l, ConjColumns::CompoundForm(t.aux, v, p, in.reflexPronouns), ConjColumns::CompoundEnglish(t.aux, v, p));
        else
            Append(l, ConjColumns::Form(t.simple, v, p), Glosses(t.simple)[v][p]);
    }
    l.sample = t.kind == Kind::Compound ? ConjColumns::CompoundEnglish(t.aux, v, 4) : Glosses(t.simple)[v][4];
    return l;
}

Lists ImperativeLists(Simple t, const Input& in)
{
    Lists l;
    const int v = in.verb;
    const QString gloss = VerbList::ImperativeEng[v];
    const bool neg = t == Simple::ImperativeNeg;
    const int first = neg ? 5 : 0;
    for (int q = first; q <= first + 4; ++q) {
        if (in.noVos && q == first + 3) continue;
        QString en;
        if (q == first + 2) en = (neg ? QStringLiteral("Let's not ") : QStringLiteral("Let's ")) + gloss;
        else en = neg ? QStringLiteral("Don't ") + gloss : gloss;
        Append(l, VerbList::Imperative[v][q], en);
    }
    l.sample = (neg ? QStringLiteral("Let's not ") : QStringLiteral("Let's ")) + gloss;
    return l;
}

// The tense column under x in a band of `count` equal columns from
// colStart(1); 0 in the remainder right of the last column.
int Column(const Input& in, int count)
{
    const int w = Px(double(in.colEnd[1] - in.colStart[1]) / count);
    for (int k = 1; k <= count; ++k)
        if (in.x < in.colStart[1] + k * w) return k;
    return 0;
}

bool FindTense(const Input& in, int band, int layout, Tense& t, bool& nameCell)
{
    static const Simple band1[] = {Simple::Present, Simple::Preterite, Simple::Imperfect, Simple::ImperativePos,
                                   Simple::ImperativeNeg};
    static const char* const band1Titles[] = {"Present tense", "Preterite tense", "Imperfect tense",
                                              "Imperative Positive", "Imperative negative"};
    nameCell = false;
    switch (band) {
    case 1: {
        const int k = Column(in, layout == 3 ? 5 : 3);
        if (k == 0) return false;
        t = SimpleTense(band1[k - 1], band1Titles[k - 1]);
        return true;
    }
    case 2: {
        const int k = Column(in, layout == 3 ? 4 : 3);
        if (k == 0) return false;
        if (k == 1) t = SimpleTense(Simple::Future, "Future tense");
        else if (k == 2) t = SimpleTense(Simple::Conditional, "Conditional tense");
        else if (layout != 3) t = Compound(Aux::Present, "Present perfect", 1);
        else if (k == 3) t = SimpleTense(Simple::PresentSubj, "Present Subjunctive");
        else t = SimpleTense(Simple::PastSubj, "Past Subjunctive");
        return true;
    }
    case 3: {
        const int k = Column(in, 3);
        if (k == 0) return false;
        static const Aux aux[] = {Aux::Present, Aux::Imperfect, Aux::Future};
        static const char* const titles[] = {"Present Perfect", "Past Perfect", "Future Perfect"};
        t = Compound(aux[k - 1], titles[k - 1], k);
        return true;
    }
    case 4: {
        const int k = Column(in, 3);
        if (k == 0) return false;
        static const Aux aux[] = {Aux::Conditional, Aux::PresentSubj, Aux::PastSubj};
        static const char* const titles[] = {"Conditional Perfect", "Present Perfect Subjunctive",
                                             "Pluperfect Subjunctive"};
        t = Compound(aux[k - 1], titles[k - 1], k + 3);
        return true;
    }
    case 5: {
        int b = 0;
        if (in.colStart[5] <= in.x && in.x < in.colEnd[5]) b = 5;
        else if (in.colStart[6] <= in.x && in.x < in.colEnd[6]) b = 6;
        if (b == 0) return false;
        t.kind = b == 5 ? Kind::PresentPart : Kind::PastPart;
        t.title = b == 5 ? QStringLiteral("Present Participle") : QStringLiteral("Past Participle");
        t.number = b == 5 ? 9 : 10;
        nameCell = double(in.x) < in.colStart[b] + (in.colEnd[b] - in.colStart[b]) / 2.0;
        return true;
    }
    default:
        return false;
    }
}

} // namespace

Explanation ParticipleExplanation(bool present, int v)
{
    using namespace VerbList;
    if (v < 0 || v >= MaxVerbs) return {};
    const auto& m = present ? PresentPartIrreg[v] : PastPartIrreg[v];
    Texts x;
    x.general = present ? PresentPartStr : PastPartStr;
    x.readsStem = present;
    x.stem = [](int i) { return At(PresentPartStem, i); };
    if (present) {
        x.rule = [](int i) { return At(PresentPartRule, i); };
        x.irregular = [](int i) { return At(PresentPartIrr, i); };
    } else {
        x.rule = [](int i) { return At(PastPartRule, i); };
        x.irregular = [](int i) { return At(PastPartIrr, i); };
    }
    Explanation e = Choose(x, m[1], m[2], m[3]);
    // A reflexive verb's gerund carries its pronoun joined to the end, and
    // the accent that keeps the stress (levantándose, vistiéndose).
    if (present && Reflexive[v]) e = ExplainFollowedBy(e, PresentPartReflStr);
    return e;
}

Explanation FormExplanation(ConjColumns::Simple t, int v, int entry, bool noVos)
{
    const bool hasVerb = v >= 0 && v < VerbList::MaxVerbs;
    const bool reflexive = hasVerb && VerbList::Reflexive[v];
    const Texts x = TextsFor(t, noVos, reflexive);
    if (entry < 0) return Explain(x.general);
    if (!hasVerb) return {};
    Explanation e;
    const QString third = ThirdPersonText(t, v);
    if (!third.isEmpty()) e = Explain(third);
    else if (t == Simple::PresentSubj && (entry == 3 || entry == 4)) e = PresSubjPlural(x, v, entry);
    else e = Choose(x, ConjColumns::Mark(t, v, entry, 1), ConjColumns::Mark(t, v, entry, 2), ConjColumns::Mark(t, v, entry, 3));
    // A reflexive positive command shown with another text than the
    // reflexive general one still says how its pronoun is joined.
    const bool positive = t == Simple::ImperativePos && entry <= 4;
    if (reflexive && positive && e.text != Explain(x.general).text) e = ExplainFollowedBy(e, At(VerbList::ImpertvReflJoinStr, x.version));
    // The texts build the spelling before 2010 (rió); the table shows today's.
    const QString form = ConjColumns::Form(t, v, entry);
    if (Orthography::OlderSpelling(form) != form) e = ExplainFollowedBy(e, At(VerbList::OneSyllableStr, x.version));
    return e;
}

Explanation Explain(const QString& ruleText)
{
    Explanation e;
    e.text = ruleText.mid(1);
    const QChar c = ruleText.isEmpty() ? QChar() : ruleText.at(0);
    const int n = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ? c.unicode() - '0' : 0;
    // A box of no lines would have nothing to divide its height by.
    e.lines = qMax(1, n);
    return e;
}

Explanation ExplainPair(const QString& stemText, const QString& ruleText)
{
    const Explanation s = Explain(stemText);
    const Explanation r = Explain(ruleText);
    Explanation e;
    e.text = s.text + QStringLiteral("*_______*") + r.text;
    e.lines = s.lines + r.lines + 1;
    return e;
}

Explanation ExplainFollowedBy(const Explanation& first, const QString& moreText)
{
    const Explanation more = Explain(moreText);
    Explanation e;
    e.text = first.text + QLatin1Char('*') + more.text;
    e.lines = first.lines + more.lines;
    return e;
}

Result Click(const Input& in)
{
    Result res;
    if (in.x < in.colStart[1] || in.x > in.colEnd[1]) return res;
    int band = 0;
    for (int b = 1; b <= 5; ++b)
        if (in.rowStart[b] <= float(in.y) && float(in.y) < in.rowEnd[b]) band = b;
    if (band == 0) return res;

    const int layout = BandLayout(in.tenseGroups);
    const int R = in.noVos ? 6 : 7;
    const int h = Px(double(in.rowEnd[band] - in.rowStart[band]) / R);
    int rawRow = -1;
    for (int r = 0; r < R; ++r)
        if (in.rowStart[band] + r * h <= float(in.y) && float(in.y) < in.rowStart[band] + (r + 1) * h) rawRow = r;
    int row = rawRow < 0 ? -1 : rawRow - 1;
    if (in.noVos && row == 4) row = 5;

    Tense t;
    bool nameCell = false;
    if (!FindTense(in, band, layout, t, nameCell)) return res;

    const int v = in.verb;
    const bool hasVerb = v >= 0 && v < VerbList::MaxVerbs;
    res.tenseMsg = t.title;
    res.tenseIdx = t.number;
    res.nConj = R - 1;

    if (in.right) {
        // Nothing to list without a verb.
        if (!hasVerb) return Result{};
        Lists l;
        if (t.kind == Kind::PresentPart || t.kind == Kind::PastPart) {
            const bool present = t.kind == Kind::PresentPart;
            l.spanish = present ? VerbList::PresentPart[v] : VerbList::PastPart[v];
            l.english = present ? VerbList::EngPresentPart[v] : VerbList::EngPastPart[v];
            l.n = 1;
        } else if (t.kind == Kind::Simple && ConjColumns::IsImperative(t.simple)) {
            l = ImperativeLists(t.simple, in);
        } else {
            l = PersonLists(t, in);
        }
        if (l.n == 0) return Result{};
        res.nConj = l.n;
        res.mode = 2;
        res.msg = {t.title, l.spanish, l.english, l.sample + QStringLiteral("xxx")};
        res.taken = true;
        return res;
    }

    Explanation e;
    switch (t.kind) {
    case Kind::Compound:
        e = Explain(At(VerbList::PerfectStr, t.perfect));
        break;
    case Kind::PresentPart:
    case Kind::PastPart: {
        const bool present = t.kind == Kind::PresentPart;
        if (nameCell) e = Explain(present ? VerbList::PresentPartStr : VerbList::PastPartStr);
        else if (!hasVerb) return Result{};
        else e = ParticipleExplanation(present, v);
        break;
    }
    case Kind::Simple: {
        int entry = row;
        if (ConjColumns::IsImperative(t.simple)) {
            const bool neg = t.simple == Simple::ImperativeNeg;
            entry = rawRow >= 2 ? (neg ? rawRow + 3 : rawRow - 2) : -1;
            if (in.noVos && entry == (neg ? 8 : 3)) ++entry;
        }
        // A form needs a verb; only the header rows answer without one.
        if (entry >= 0 && !hasVerb) return Result{};
        e = FormExplanation(t.simple, v, entry, in.noVos);
        break;
    }
    }
    res.mode = 1;
    res.msg[0] = e.text;
    res.nConj = e.lines;
    res.taken = true;
    return res;
}

} // namespace ConjClicks
