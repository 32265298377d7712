// Every form of every verb, clicked: the rule text the information box
// shows, followed as written, gives the form clicked. Each kind of text
// is a case of one table, with the form its rule makes from the verb's
// infinitive and the forms the text starts from (the present yo, the
// preterite ellos, the present subjunctive); every form whose text is in
// the table must be that form. A verb used only in the third person is
// held to this as any other: its texts start from forms the table shows.
// A form that lost its accent in 2010 (rio) must show the text that says
// so after its own, whose rule then gives the older spelling (rió); a
// reflexive verb's positive command must say how its pronoun is joined.
// Texts that name the verbs they hold for (irregular verbs, spelling rules
// of the indicative) are checked by reading; the test counts them so a new
// kind of text cannot slip by.

#include "RealTable.h"

#include "engine/Orthography.h"
#include "engine/TextUtil.h"
#include "ui/pages/conjugation/ConjClicks.h"

#include <functional>
#include <map>

namespace {

using ConjClicks::Explain;
using ConjClicks::ExplainFollowedBy;
using ConjClicks::ExplainPair;
using ConjClicks::FormExplanation;
using ConjClicks::ParticipleExplanation;
using S = ConjColumns::Simple;
using namespace VerbList;

// What a text is checked with: is `form` (person or imperative entry) what
// the text's rule makes for verb v?
using Rule = std::function<bool(int v, int entry, const QString& form)>;

QString Infin(int v) { return Reflexive[v] ? Text::DropRight(Infinitive[v], 2) : QString(Infinitive[v]); }
QString StemOf(int v) { return Text::DropRight(Infin(v), 2); }
bool Ar(int v) { return Ending[v] == 0; }

// A person tense's form without the reflexive pronoun in front of it.
QString Bare(int v, const QString& form) { return Reflexive[v] ? form.mid(form.indexOf(QLatin1Char(' ')) + 1) : form; }

QString Nth(const char* list, int p) { return QString::fromUtf8(list).split(QLatin1Char(','))[p]; }

// The present subjunctive's endings: -ar verbs e.., the others a...
QString SubjEnding(int v, int p) { return Nth(Ar(v) ? "e,es,e,emos,éis,en" : "a,as,a,amos,áis,an", p); }

// "Remove the o (oy) of the yo form of the present tense", then the ending.
QString FromYo(int v, int p)
{
    const QString yo = Bare(v, Present[v][0]);
    if (yo.endsWith(QStringLiteral("oy"))) return yo.chopped(2) + SubjEnding(v, p);
    return yo.endsWith(QLatin1Char('o')) ? yo.chopped(1) + SubjEnding(v, p) : QString();
}

// The stem with the spelling change of -car/-gar/-zar (qu, gu, c) or -guar (gü).
QString Spelled(const QString& stem, int rule)
{
    if (rule == 3) return Text::DropRight(stem, 1) + QStringLiteral("ü");
    if (rule != 2) return stem;
    if (stem.endsWith(QLatin1Char('c'))) return stem.chopped(1) + QStringLiteral("qu");
    if (stem.endsWith(QLatin1Char('g'))) return stem.chopped(1) + QStringLiteral("gu");
    if (stem.endsWith(QLatin1Char('z'))) return stem.chopped(1) + QStringLiteral("c");
    return stem;
}

// Every text made of `s` with one occurrence of `from` replaced by `to`.
QStringList OneReplaced(const QString& s, const QString& from, const QString& to)
{
    QStringList out;
    for (qsizetype at = s.indexOf(from); at >= 0; at = s.indexOf(from, at + 1))
        out << s.left(at) + to + s.mid(at + from.size());
    return out;
}

// The gerund of a reflexive verb: the accent on the a or e before nd, and se.
QString WithPronoun(const QString& gerund)
{
    const qsizetype at = gerund.size() - 4; // the a or e of -ando / -endo
    if (at < 0) return QString();
    const QChar c = gerund[at];
    QString accented;
    if (c == u'a') accented = QStringLiteral("á");
    if (c == u'e') accented = QStringLiteral("é");
    return accented.isEmpty() ? QString() : gerund.left(at) + accented + gerund.mid(at + 1) + QStringLiteral("se");
}

// A command as the general texts build it: tú from the present tú less its
// s, vosotros from the infinitive, the others the present subjunctive;
// negatives add no.
bool Command(int v, int q, const QString& f)
{
    switch (q) {
    case 0: return Present[v][1].endsWith(QLatin1Char('s')) && f == Present[v][1].chopped(1);
    case 3: return f == Infin(v).chopped(1) + QStringLiteral("d");
    case 1: return f == PresentSubj[v][2];
    case 2: return f == PresentSubj[v][3];
    case 4: return f == PresentSubj[v][5];
    default: return f == QStringLiteral("no ") + PresentSubj[v][q - 4];
    }
}

// A reflexive verb's positive command: the pronoun joined after the form
// with the accent it then needs (compared without accents).
bool JoinedCommand(int v, int q, const QString& f)
{
    QString joined;
    switch (q) {
    case 0: joined = Bare(v, Present[v][1]).chopped(1) + QStringLiteral("te"); break;
    case 1: joined = Bare(v, PresentSubj[v][2]) + QStringLiteral("se"); break;
    case 2: joined = Bare(v, PresentSubj[v][3]).chopped(1) + QStringLiteral("nos"); break;
    case 3: joined = Infin(v).chopped(1) + QStringLiteral("os"); break;
    case 4: joined = Bare(v, PresentSubj[v][5]) + QStringLiteral("se"); break;
    default: return false;
    }
    return Text::NoAccents(f, true) == Text::NoAccents(joined, true);
}

// The ending's vowel of a present form changed as the subjunctive of a
// verb used only in the third person changes it: a -> e for -ar verbs,
// e -> a for the others (cuesta cueste, llueve llueva, cuestan cuesten).
QString VowelSwapped(int v, const QString& present)
{
    const qsizetype at = present.endsWith(QLatin1Char('n')) ? present.size() - 2 : present.size() - 1;
    if (at < 0) return QString();
    const QChar from = Ar(v) ? u'a' : u'e', to = Ar(v) ? u'e' : u'a';
    if (present[at] != from) return QString();
    QString out = present;
    out[at] = to;
    return out;
}

// The past subjunctive's general text followed as written: each line
// "<ending> with : <endings>" replaces that ending of the preterite's ellos
// by the person's ending (five of them where vosotros is hidden).
Rule PastSubjAsWritten(const QString& text, bool noVos)
{
    std::vector<std::pair<QString, QStringList>> swaps;
    for (const QString& line : text.mid(1).split(QLatin1Char('*'))) {
        const qsizetype at = line.indexOf(QStringLiteral(" with : "));
        if (at < 0) continue;
        const QString ending = line.left(at).section(QLatin1Char(' '), -1);
        const QStringList endings = line.mid(at + 8).section(QStringLiteral("  "), 0, 0).split(QLatin1Char(','));
        swaps.emplace_back(ending, endings);
    }
    return [swaps, noVos](int v, int p, const QString& f) {
        const QString ellos = Bare(v, Preterite[v][5]);
        const int i = noVos && p == 5 ? 4 : p;
        for (const auto& [ending, endings] : swaps)
            if (ellos.endsWith(ending) && i < endings.size()) return Bare(v, f) == ellos.chopped(ending.size()) + endings[i];
        return false;
    };
}

// One kind of text: the text as the box shows it, and its rule.
struct Kind {
    QString name;
    QString shown;
    Rule rule;
};

class TextsTrue : public RealTable {
protected:
    // Every kind of text the simple tenses' forms show, vosotros shown or
    // not, with its rule; `byReading` collects the texts left to reading.
    static std::vector<Kind> SimpleKinds(bool noVos)
    {
        const int g = noVos ? 2 : 1;
        std::vector<Kind> k;
        auto add = [&k](const QString& name, const ConjClicks::Explanation& e, Rule r) {
            k.push_back({name, e.text, std::move(r)});
        };
        const char* pres[] = {"o,as,a,amos,áis,an", "o,es,e,emos,éis,en", "o,es,e,imos,ís,en", "o,es,e,imos,ís,en"};
        add("present general", Explain(PresentStr[g]), [pres](int v, int p, const QString& f) {
            return Bare(v, f) == StemOf(v) + Nth(pres[VerbList::Ending[v]], p);
        });
        // A stem change: the general form with the changed vowel.
        const char* vowels[][2] = {{}, {"o", "ue"}, {"e", "ie"}, {"e", "ye"}, {"e", "i"}, {"i", "ie"}, {"u", "ue"}, {"o", "hue"}, {"e", "í"}};
        for (int s = 1; s <= 8; ++s)
            add(QStringLiteral("present stem %1").arg(s), Explain(PresentStem[s]), [pres, vowels, s](int v, int p, const QString& f) {
                QStringList stems = OneReplaced(StemOf(v), QString::fromUtf8(vowels[s][0]), QString::fromUtf8(vowels[s][1]));
                if (s == 1) stems += OneReplaced(StemOf(v), QStringLiteral("go"), QStringLiteral("güe")); // üe after g
                for (const QString& stem : stems)
                    if (Bare(v, f) == stem + Nth(pres[VerbList::Ending[v]], p)) return p != 3 && p != 4;
                return false;
            });
        add("preterite general", Explain(PretStr[g]), [](int v, int p, const QString& f) {
            return Bare(v, f) == StemOf(v) + Nth(Ar(v) ? "é,aste,ó,amos,asteis,aron" : "í,iste,ió,imos,isteis,ieron", p);
        });
        add("imperfect general", Explain(ImperfStr[g]), [](int v, int p, const QString& f) {
            return Bare(v, f) == StemOf(v) + Nth(Ar(v) ? "aba,abas,aba,ábamos,abais,aban" : "ía,ías,ía,íamos,íais,ían", p);
        });
        add("future general", Explain(FutureStr[g]), [](int v, int p, const QString& f) {
            return Bare(v, f) == Infin(v) + Nth("é,ás,á,emos,éis,án", p);
        });
        add("conditional general", Explain(ConditionalStr[g]), [](int v, int p, const QString& f) {
            return Bare(v, f) == Infin(v) + Nth("ía,ías,ía,íamos,íais,ían", p);
        });

        // Present subjunctive. The texts that keep what the yo form has
        // add the endings to it as the general text does.
        const Rule fromYo = [](int v, int p, const QString& f) { return Bare(v, f) == FromYo(v, p); };
        // nosotros and vosotros: the yo form's change undone (piens- gives
        // pens-, enví- envi-, cuez- coz-), then any spelling change.
        auto plural = [](int rule) {
            return [rule](int v, int p, const QString& f) {
                const QString yo = Bare(v, Present[v][0]);
                if ((p != 3 && p != 4) || !yo.endsWith(QLatin1Char('o'))) return false;
                const char* undone[][2] = {{"ue", "o"}, {"üe", "o"}, {"ie", "e"}, {"ye", "e"}, {"hue", "o"}, {"ue", "u"}, {"ie", "i"}, {"í", "i"}, {"ú", "u"}};
                for (const auto& u : undone)
                    for (const QString& stem : OneReplaced(yo.chopped(1), QString::fromUtf8(u[0]), QString::fromUtf8(u[1])))
                        if (Bare(v, f) == Spelled(stem, rule) + SubjEnding(v, p)) return true;
                return false;
            };
        };
        // -ir plurals that change the vowel again (durmamos, sintamos).
        auto reapplied = [](const char* from, const char* to) {
            return [from, to](int v, int p, const QString& f) {
                if (p != 3 && p != 4) return false;
                for (const QString& stem : OneReplaced(StemOf(v), QString::fromUtf8(from), QString::fromUtf8(to)))
                    if (Bare(v, f) == stem + SubjEnding(v, p)) return true;
                return false;
            };
        };
        // One rule for the singular and ellos, another for nosotros and vosotros.
        auto byPerson = [](Rule singular, Rule plural) {
            return [singular, plural](int v, int p, const QString& f) { return (p == 3 || p == 4 ? plural : singular)(v, p, f); };
        };
        add("present subjunctive general", Explain(PresSubjStr[g]), fromYo);
        const Rule spelledFromYo = [](int v, int p, const QString& f) {
            const QString yo = Bare(v, Present[v][0]);
            const int rule = Infin(v).endsWith(QStringLiteral("guar")) ? 3 : 2;
            return Bare(v, f) == Spelled(yo.chopped(1), rule) + SubjEnding(v, p);
        };
        const Rule stemRules[] = {nullptr, byPerson(fromYo, plural(0)), byPerson(fromYo, reapplied("o", "u")),
                                  byPerson(fromYo, reapplied("e", "i")), byPerson(fromYo, reapplied("e", "i")), fromYo,
                                  byPerson(fromYo, plural(0)), byPerson(fromYo, reapplied("e", "i"))};
        for (int s = 1; s <= 7; ++s) {
            add(QStringLiteral("present subjunctive stem %1").arg(s), Explain(PresSubjStem[s]), stemRules[s]);
            // With a spelling change of -car/-gar/-zar or -guar throughout.
            for (int r = 2; r <= 3; ++r)
                add(QStringLiteral("present subjunctive stem %1 + rule %2").arg(s).arg(r), ExplainPair(PresSubjStem[s], PresSubjRule[r]),
                    byPerson(spelledFromYo, plural(r)));
        }
        add("present subjunctive rule 1", Explain(PresSubjRule[1]), fromYo);
        add("present subjunctive rule 2", Explain(PresSubjRule[2]), spelledFromYo);
        add("present subjunctive rule 3", Explain(PresSubjRule[3]), spelledFromYo);
        add("present subjunctive irregular yo", Explain(PresSubjIrr[1]), fromYo);
        add("present subjunctive accent", Explain(PresSubjIrr[3]), byPerson(fromYo, plural(0)));
        // A text about prohibir, for prohibir alone.
        add("present subjunctive prohibir", Explain(PresSubjProhibStr[g]), [plural](int v, int p, const QString& f) {
            return Infin(v) == QStringLiteral("prohibir") && plural(0)(v, p, f);
        });

        // The past subjunctive, read from its general text as written: each
        // line "<preterite ending> with : <endings>" replaces that ending of
        // the preterite's ellos. The texts of verbs whose ellos changes
        // (estuvieron, anduvieron, dieron) send the learner to it too.
        const Rule pastSubj = PastSubjAsWritten(PastSubjStr[g], noVos);
        add("past subjunctive general", Explain(PastSubjStr[g]), pastSubj);
        add("past subjunctive stem", Explain(PastSubjStem[1]), pastSubj);
        add("past subjunctive rule", Explain(PastSubjRule[1]), pastSubj);
        add("past subjunctive irregular", Explain(PastSubjIrr[1]), pastSubj);
        add("past subjunctive stem + rule", ExplainPair(PastSubjStem[1], PastSubjRule[1]), pastSubj);

        // A verb used only in the third person: from the forms it has.
        add("present subjunctive, third person only", Explain(PresSubjThirdStr[1]), [](int v, int p, const QString& f) {
            return ThirdPerson[v] > 0 && (p == 2 || p == 5) && f == VowelSwapped(v, Present[v][p]);
        });
        add("present subjunctive, third person only, zc", Explain(PresSubjThirdStr[2]), [](int v, int p, const QString& f) {
            const QString present = Present[v][p];
            const qsizetype c = present.lastIndexOf(QLatin1Char('c'));
            if (ThirdPerson[v] <= 0 || (p != 2 && p != 5) || c < 0) return false;
            return f == VowelSwapped(v, present.left(c) + QStringLiteral("zc") + present.mid(c + 1));
        });
        add("past subjunctive, third person singular only", Explain(PastSubjThirdStr), [](int v, int p, const QString& f) {
            const QString el = Preterite[v][2];
            if (ThirdPerson[v] != 1 || p != 2) return false;
            if (el.endsWith(QStringLiteral("ió"))) return f == el.chopped(2) + QStringLiteral("iera");
            return el.endsWith(QStringLiteral("ó")) && f == el.chopped(1) + QStringLiteral("ara");
        });

        // Commands: tú from the present tú less its s, vosotros from the
        // infinitive, the others the present subjunctive; negatives add no.
        add("command general", Explain(ImpertvStr[g]), [](int v, int q, const QString& f) { return q <= 4 && Command(v, q, f); });
        add("negative command general", Explain(ImpertvStr[2 + g]), [](int v, int q, const QString& f) {
            if (q == 5 || q == 8) return f == QStringLiteral("no ") + PresentSubj[v][q - 4];
            return f == QStringLiteral("no ") + Imperative[v][q - 5];
        });
        // A reflexive verb's commands: the pronoun joined after a positive
        // one with the accent it then needs (compared without accents),
        // before a negative one.
        add("reflexive command", Explain(ImpertvReflStr[g]), [](int v, int q, const QString& f) {
            // irse keeps its d, as the text says (idos).
            if (q == 3 && Infin(v) == QStringLiteral("ir")) return f == QStringLiteral("idos");
            return JoinedCommand(v, q, f);
        });
        add("reflexive negative command", Explain(ImpertvReflStr[2 + g]), [](int v, int q, const QString& f) {
            return f == QStringLiteral("no ") + PresentSubj[v][q - 4];
        });
        // The commands' stem, rule and irregular texts: the same change as the
        // present subjunctive (1) or the present tú (2), alone or as a pair. A
        // reflexive verb's positive command shows them with the text on
        // joining its pronoun after them; without it the text gives the form
        // less its pronoun (acuesta for acuéstate), a fault.
        const auto command = [](int which) {
            return [which](int v, int q, const QString& f) {
                if (which == 2 && q != 0 && q != 5) return false;
                return (!Reflexive[v] || q >= 5) && Command(v, q, f);
            };
        };
        const auto joined = [](int which) {
            return [which](int v, int q, const QString& f) {
                if (which == 2 && q != 0) return false;
                return Reflexive[v] && JoinedCommand(v, q, f);
            };
        };
        for (int i = 1; i <= 2; ++i) {
            const std::pair<QString, ConjClicks::Explanation> texts[] = {
                {QStringLiteral("command stem %1").arg(i), Explain(ImpertvStem[i])},
                {QStringLiteral("command rule %1").arg(i), Explain(ImpertvRule[i])},
                {QStringLiteral("command irregular %1").arg(i), Explain(ImpertvIrr[i])},
                {QStringLiteral("command stem + rule %1").arg(i), ExplainPair(ImpertvStem[i], ImpertvRule[i])},
            };
            for (const auto& [name, e] : texts) {
                add(name, e, command(i));
                add(name + QStringLiteral(", pronoun joined"), ExplainFollowedBy(e, ImpertvReflJoinStr[g]), joined(i));
            }
        }
        add("command irse", ExplainFollowedBy(Explain(ImpertvIrr[5]), ImpertvReflJoinStr[g]), [](int v, int q, const QString& f) {
            return Reflexive[v] && Infin(v) == QStringLiteral("ir") && q == 3 && f == QStringLiteral("idos");
        });
        return k;
    }

    // The participles' kinds of text (entry unused).
    static std::vector<Kind> ParticipleKinds()
    {
        std::vector<Kind> k;
        // A gerund: the stem, changed by a stem text, and the ending of the
        // general or a rule text; a reflexive verb's with its pronoun.
        const char* endings[] = {"", "yendo", "endo", "yendo", "endo", "endo"};
        const char* stems[][2] = {{}, {"o", "u"}, {"e", "i"}, {"e", "i"}, {"e", "i"}};
        for (int s = 0; s <= 4; ++s) {
            for (int r = 0; r <= 5; ++r) {
                const auto rule = [=](bool joined) -> Rule {
                    return [=](int v, int, const QString& f) {
                        QStringList bases{StemOf(v)};
                        if (s > 0) bases = OneReplaced(StemOf(v), QString::fromUtf8(stems[s][0]), QString::fromUtf8(stems[s][1]));
                        QString ending = Ar(v) ? QStringLiteral("ando") : QStringLiteral("iendo");
                        if (r > 0) ending = QString::fromUtf8(endings[r]);
                        for (const QString& b : bases)
                            if (f == (joined ? WithPronoun(b + ending) : b + ending)) return true;
                        return false;
                    };
                };
                ConjClicks::Explanation e = Explain(PresentPartStr);
                if (s > 0 && r > 0) e = ExplainPair(PresentPartStem[s], PresentPartRule[r]);
                else if (s > 0) e = Explain(PresentPartStem[s]);
                else if (r > 0) e = Explain(PresentPartRule[r]);
                const QString name = QStringLiteral("gerund stem %1 rule %2").arg(s).arg(r);
                k.push_back({name, e.text, rule(false)});
                k.push_back({name + QStringLiteral(" reflexive"), ExplainFollowedBy(e, PresentPartReflStr).text, rule(true)});
            }
        }
        k.push_back({"gerund poder", Explain(PresentPartIrr[1]).text, [](int v, int, const QString& f) {
                         return Infin(v) == QStringLiteral("poder") && f == QStringLiteral("pudiendo");
                     }});
        k.push_back({"participle general", Explain(PastPartStr).text, [](int v, int, const QString& f) {
                         return f == StemOf(v) + (Ar(v) ? QStringLiteral("ado") : QStringLiteral("ido"));
                     }});
        k.push_back({"participle ído", Explain(PastPartRule[1]).text, [](int v, int, const QString& f) {
                         return f == StemOf(v) + QStringLiteral("ído");
                     }});
        // The irregular participles are named by the endings of their verbs.
        k.push_back({"participle irregular", Explain(PastPartIrr[1]).text, [](int v, int, const QString&) {
                         for (const char* e : {"abrir", "cubrir", "scribir", "hacer", "morir", "poner", "romper", "solver",
                                               "volver", "freír", "pudrir", "facer", "decir", "ver", "imprimir", "proveer"})
                             if (Infin(v).endsWith(QString::fromUtf8(e))) return true;
                         return false;
                     }});
        return k;
    }
};

// Counts what was checked: a text's kind, how many forms showed it, and
// the faults (verb and form) found.
struct Tally {
    int version = 1; // the texts with vosotros (1) or without (2)
    std::map<QString, int> checked, byReading;
    QStringList faults;

    void Judge(const std::vector<Kind>& kinds, const ConjClicks::Explanation& e, int v, int entry, const QString& form,
               const QString& where)
    {
        // A form that lost its accent in 2010: its own text builds the older
        // spelling (or, copying a form the table shows, today's: no riais
        // from riais), and the text after it says the accent goes.
        QString text = e.text;
        const QString older = Orthography::OlderSpelling(form);
        const QString note = QLatin1Char('*') + Explain(OneSyllableStr[version]).text;
        const bool noted = text.endsWith(note);
        if (noted) {
            text.chop(note.size());
            if (older == form) faults << QStringLiteral("%1 %2 %3: the 2010 note on a form that keeps its accent").arg(Infinitive[v], where, form);
        } else if (older != form) {
            faults << QStringLiteral("%1 %2 %3: no 2010 note, the text builds %4").arg(Infinitive[v], where, form, older);
        }
        for (const Kind& k : kinds) {
            if (k.shown != text) continue;
            if (k.rule(v, entry, form) || (noted && k.rule(v, entry, older))) ++checked[k.name];
            else faults << QStringLiteral("%1 %2 %3: %4").arg(Infinitive[v], where, form, k.name);
            return;
        }
        ++byReading[text.section(QLatin1Char('*'), 0, 0)];
    }
};

TEST_F(TextsTrue, EveryFormOfEveryVerbShowsATextWhoseRuleGivesIt)
{
    const S simple[] = {S::Present, S::Preterite, S::Imperfect, S::Future, S::Conditional, S::PresentSubj, S::PastSubj,
                        S::ImperativePos, S::ImperativeNeg};
    for (bool noVos : {false, true}) {
        Tally t;
        t.version = noVos ? 2 : 1;
        const std::vector<Kind> kinds = SimpleKinds(noVos);
        const std::vector<Kind> participles = ParticipleKinds();
        int forms = 0;
        for (int v = 0; v < nVerbs; ++v) {
            for (S s : simple) {
                const bool imperative = ConjColumns::IsImperative(s);
                const int first = s == S::ImperativeNeg ? 5 : 0, last = imperative ? first + 4 : 5;
                for (int e = first; e <= last; ++e) {
                    const QString form = ConjColumns::Form(s, v, e);
                    const bool vosotros = imperative ? e == first + 3 : e == 4;
                    if (form.isEmpty() || (noVos && vosotros)) continue;
                    ++forms;
                    const ConjClicks::Explanation shown = FormExplanation(s, v, e, noVos);
                    t.Judge(kinds, shown, v, e, form, ConjColumns::Header(s));
                    // Whatever else it shows, a reflexive positive command says
                    // how the pronoun is joined.
                    const bool joinSaid = shown.text.startsWith(Explain(ImpertvReflStr[noVos ? 2 : 1]).text)
                        || shown.text.contains(Explain(ImpertvReflJoinStr[noVos ? 2 : 1]).text);
                    if (Reflexive[v] && s == S::ImperativePos && !joinSaid)
                        t.faults << QStringLiteral("%1 command %2: %3 without the joined pronoun").arg(Infinitive[v], form, shown.text.section(QLatin1Char('*'), 0, 0));
                }
            }
            t.Judge(participles, ParticipleExplanation(true, v), v, 0, PresentPart[v], QStringLiteral("gerund"));
            t.Judge(participles, ParticipleExplanation(false, v), v, 0, PastPart[v], QStringLiteral("participle"));
            forms += 2;
        }
        int checked = 0, read = 0;
        for (const auto& [name, n] : t.checked) checked += n;
        for (const auto& [name, n] : t.byReading) read += n;
        std::printf("vosotros %s: %d forms, %d checked by rule, %d by reading\n", noVos ? "hidden" : "shown", forms, checked, read);
        for (const auto& [first, n] : t.byReading) std::printf("  by reading (%d): %s\n", n, qPrintable(first));
        EXPECT_TRUE(t.faults.isEmpty()) << t.faults.size() << " forms whose text gives another form:\n"
                                        << qPrintable(t.faults.mid(0, 60).join(QLatin1Char('\n')));
    }
}

} // namespace
