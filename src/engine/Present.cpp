// Present tense: forms, English glosses and change marks of one verb, and the
// English pieces (EngWord1, EngWord2, EngPronoun) the later steps read.
#include "engine/EnglishGloss.h"
#include "engine/TextUtil.h"
#include "engine/VerbList.h"

#include <initializer_list>

using namespace Qt::StringLiterals;

namespace VerbList {
namespace {

// Marks of the present (column 1 stem change, 2 spelling rule, 3 irregular).
enum {
    StemCol = 1,
    RuleCol = 2,
    IrrCol = 3
};
// The persons that take the stem change and the -iar/-uar accent.
constexpr int kBootPersons[4] = {0, 1, 2, 5};

// The stem with the last occurrence of `vowel` replaced by `repl`. After a g
// the u of "ue" is sounded and takes a diaeresis (avergonzar: avergüenzo).
QString ChangeLastVowel(const QString& stem, const QString& vowel, const QString& repl)
{
    const qsizetype at = stem.lastIndexOf(vowel);
    if (at < 0) return stem; // the verb data never asks for a missing vowel
    QString r = repl;
    if (r.startsWith(u"ue"_s) && at > 0 && stem.at(at - 1) == u'g') r[0] = QChar(0xFC);
    return Text::Left(stem, int(at)) + r + Text::DropLeft(stem, int(at + vowel.size()));
}

// Compounds of ver that keep the accents of ver's monosyllables: preveo,
// prevés, prevé, prevén (and entrever, rever, antever alike).
bool IsVerCompound(const QString& inf)
{
    return Text::IsOneOf(inf, {u"prever", u"entrever", u"rever", u"antever"});
}

// The stem with an accent on its last i or u (enviar: enví, continuar:
// continú, reunir: reún). Left unchanged when it has neither.
QString AccentLastWeakVowel(const QString& stem)
{
    for (qsizetype i = stem.size() - 1; i >= 0; --i) {
        if (stem.at(i) == u'i') return Text::Left(stem, int(i)) + u"í"_s + Text::DropLeft(stem, int(i + 1));
        if (stem.at(i) == u'u') return Text::Left(stem, int(i)) + u"ú"_s + Text::DropLeft(stem, int(i + 1));
    }
    return stem;
}

} // namespace

void CalcPresentTense(int v)
{
    const QString inf = Infinitive[v];
    const QString& stem = Stem[v];
    const int ending = Ending[v];
    auto& forms = Present[v];
    auto& marks = PresentIrreg[v];

    // 1. Stem change on the last occurrence of its vowel.
    QString changed = stem;
    if (StemChange[v] != 0) {
        QString vowel, repl;
        int m = 0;
        // clang-format off
        switch (StemChange[v]) {
        case 1: vowel = u"o"_s; repl = u"ue"_s; m = 1; break;
        case 2: vowel = u"e"_s; repl = u"ie"_s; m = 2; break;
        case 3: vowel = u"e"_s; repl = u"ye"_s; m = 3; break;
        case 4:
            vowel = u"e"_s;
            if (ending == 3) { repl = u"í"_s; m = 8; }
            else { repl = u"i"_s; m = 4; }
            break;
        case 5: vowel = u"i"_s; repl = u"ie"_s; m = 5; break;
        case 6: vowel = u"u"_s; repl = u"ue"_s; m = 6; break;
        case 7: vowel = u"o"_s; repl = u"hue"_s; m = 7; break;
        default: break;
        }
        // clang-format on
        if (m != 0) {
            for (int p : kBootPersons) marks[p][StemCol] = m;
            changed = ChangeLastVowel(stem, vowel, repl);
        }
    }

    // 2. Regular endings; nosotros and vosotros keep the plain stem.
    const QString& C = changed;
    const QString& S = stem;
    QString testWord;
    switch (ending) {
    case 0:
        forms = {C + u"o"_s, C + u"as"_s, C + u"a"_s, S + u"amos"_s, S + u"áis"_s, C + u"an"_s};
        testWord = C + u"ar"_s;
        break;
    case 1:
        forms = {C + u"o"_s, C + u"es"_s, C + u"e"_s, S + u"emos"_s, S + u"éis"_s, C + u"en"_s};
        testWord = C + u"er"_s;
        break;
    case 2:
        forms = {C + u"o"_s, C + u"es"_s, C + u"e"_s, S + u"imos"_s, S + u"ís"_s, C + u"en"_s};
        testWord = C + u"ir"_s;
        break;
    default:
        forms = {C + u"o"_s, C + u"es"_s, C + u"e"_s, S + u"ímos"_s, S + u"ís"_s, C + u"en"_s};
        testWord = C + u"ir"_s;
        break;
    }
    const QStringView L3 = QStringView(testWord).right(3);
    const QStringView L4 = QStringView(testWord).right(4);

    // 3. Spelling rules of the yo form (a-f), the -uir y (g), -ír (h), prohibir (i).
    // mecer keeps the plain c -> z of its yo form (mezo), not -zco.
    const bool zoVerb = Text::IsOneOf(inf, {u"mecer", u"remecer"});
    const bool ruleA = !zoVerb && Text::IsOneOf(L4, {u"acer", u"ecer", u"icer", u"ocer", u"ucer", u"ucir"});
    if (ruleA) {
        forms[0] = Text::DropRight(forms[0], 2) + u"zco"_s;
        marks[0][RuleCol] = 1;
    } else if (Text::IsOneOf(L3, {u"cer", u"cir"}) && !Text::IsOneOf(L4, {u"acir", u"ecir", u"icir", u"ocir"})) {
        forms[0] = Text::DropRight(forms[0], 2) + u"zo"_s;
        marks[0][RuleCol] = 2;
    }
    if (Text::IsOneOf(L3, {u"ger", u"gir"})) {
        forms[0] = Text::DropRight(forms[0], 2) + u"jo"_s;
        marks[0][RuleCol] = 3;
    }
    if (L3 == u"aer"_s) {
        forms[0] = Text::DropRight(forms[0], 2) + u"aigo"_s;
        marks[0][RuleCol] = 4;
    }
    if (L4 == u"guir"_s) {
        forms[0] = Text::DropRight(forms[0], 2) + u"o"_s;
        marks[0][RuleCol] = 5;
    } else if (L4 == u"quir"_s) {
        forms[0] = Text::DropRight(forms[0], 3) + u"co"_s;
        marks[0][RuleCol] = 6;
    } else if (L3 == u"uir"_s) {
        const QString c = Text::DropRight(testWord, 2);
        forms[0] = c + u"yo"_s;
        forms[1] = c + u"yes"_s;
        forms[2] = c + u"ye"_s;
        forms[5] = c + u"yen"_s;
        for (int p : kBootPersons) marks[p][RuleCol] = 7;
    }
    if (ending == 3) marks[3][RuleCol] = 8;
    if (inf == u"prohibir"_s) {
        forms[0] = u"prohíbo"_s;
        forms[1] = u"prohíbes"_s;
        forms[2] = u"prohíbe"_s;
        forms[5] = u"prohíben"_s;
        for (int p : kBootPersons) marks[p][RuleCol] = 9;
    }

    // 4. Irregular yo forms: whole infinitives, then roots whose compounds
    // share the irregularity (the prefix stays in front).
    const QString P = Text::DropRight(inf, 5);
    QString yo;
    if (inf == u"saber"_s) yo = u"sé"_s;
    else if (inf == u"caber"_s) yo = u"quepo"_s;
    else if (inf == u"asir"_s) yo = u"asgo"_s;
    // salir, valer and cocer lend their yo forms to sobresalir, equivaler,
    // escocer and the like.
    else if (Text::EndsWith(inf, u"salir"_s)) yo = P + u"salgo"_s;
    else if (Text::EndsWith(inf, u"valer"_s)) yo = P + u"valgo"_s;
    else if (Text::EndsWith(inf, u"cocer"_s)) yo = P + u"cuezo"_s;
    else if (Text::EndsWith(inf, u"poner"_s)) yo = P + u"pongo"_s;
    else if (Text::EndsWith(inf, u"tener"_s)) yo = P + u"tengo"_s;
    else if (Text::EndsWith(inf, u"decir"_s)) yo = P + u"digo"_s;
    else if (Text::EndsWith(inf, u"hacer"_s)) yo = P + u"hago"_s;
    else if (Text::EndsWith(inf, u"facer"_s)) yo = P + u"fago"_s;
    else if (Text::EndsWith(inf, u"venir"_s)) yo = P + u"vengo"_s;
    if (!yo.isEmpty()) {
        forms[0] = yo;
        marks[0][IrrCol] = 1;
        marks[0][StemCol] = 0;
    }

    // 5. Verbs irregular through the tense; an empty entry keeps its form.
    auto writeWhole = [&](std::initializer_list<QString> row) {
        int p = 0;
        for (const QString& f : row) {
            if (!f.isEmpty()) {
                forms[p] = f;
                marks[p][IrrCol] = 2;
            }
            ++p;
        }
        marks[0][StemCol] = 0;
    };
    const QString none;
    if (inf == u"haber"_s) {
        writeWhole({u"he"_s, u"has"_s, u"ha"_s, u"hemos"_s, none, u"han"_s});
    } else if (Text::EndsWith(inf, u"oír"_s)) {
        // oír and its compounds (desoír)
        const QString q = Text::DropRight(inf, 3);
        writeWhole({q + u"oigo"_s, q + u"oyes"_s, q + u"oye"_s, none, none, q + u"oyen"_s});
    } else if (inf == u"ir"_s) {
        writeWhole({u"voy"_s, u"vas"_s, u"va"_s, u"vamos"_s, u"vais"_s, u"van"_s});
    } else if (inf == u"ser"_s) {
        writeWhole({u"soy"_s, u"eres"_s, u"es"_s, u"somos"_s, u"sois"_s, u"son"_s});
    } else if (inf == u"estar"_s) {
        writeWhole({u"estoy"_s, u"estás"_s, u"está"_s, none, none, u"están"_s});
    } else if (IsVerCompound(inf)) {
        const QString q = Text::DropRight(inf, 3);
        writeWhole({q + u"veo"_s, q + u"vés"_s, q + u"vé"_s, none, none, q + u"vén"_s});
    }

    // 6. dar and ver: yo and vosotros.
    if (inf == u"dar"_s || inf == u"ver"_s) {
        const bool dar = inf == u"dar"_s;
        forms[0] = dar ? u"doy"_s : u"veo"_s;
        forms[4] = dar ? u"dais"_s : u"veis"_s;
        marks[0][IrrCol] = 3;
        marks[4][IrrCol] = 3;
        marks[0][StemCol] = 0;
    }

    // 7. Written accent on the i or u of -iar/-uar verbs (and the few others
    // flagged alike) in the singular and the third person plural.
    if (AccentChange[v]) {
        const QString a = AccentLastWeakVowel(C);
        for (int p : kBootPersons) {
            marks[p][IrrCol] = 4;
            forms[p] = a + Text::DropLeft(forms[p], int(C.size()));
        }
    }

    // 8. Reflexive pronouns.
    if (Reflexive[v])
        for (int p = 0; p < 6; ++p) forms[p] = ReflexivePronoun[p] + forms[p];

    // 9. English pieces for this and the later steps.
    const QString& E = EngInfShort[v];
    const qsizetype k = E.indexOf(u' ');
    if (k >= 0) {
        EngWord1 = Text::Left(E, int(k));
        EngWord2 = Text::DropLeft(E, int(k));
    } else {
        EngWord1 = E;
        EngWord2.clear();
    }
    EngPronoun = EngThirdPronoun(v);

    // 10-11. English glosses.
    auto& eng = PresentEng[v];
    const bool be = EngWord1 == u"be"_s;
    eng[0] = (be ? u"I am"_s : u"I "_s + EngWord1) + EngWord2;
    eng[1] = (be ? u"you are"_s : u"you "_s + EngWord1) + EngWord2;
    eng[2] = EngPronoun + English::ThirdSingular(EngWord1) + EngWord2;
    eng[3] = (be ? u"we are"_s : u"we "_s + EngWord1) + EngWord2;
    eng[4] = (be ? u"you (plural) are"_s : u"you (plural) "_s + EngWord1) + EngWord2;
    eng[5] = (be ? u"they are"_s : u"they "_s + EngWord1) + EngWord2;

    // 12. Finishing passes.
    FinishPersonMarks(v, marks);
}

} // namespace VerbList
