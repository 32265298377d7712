// Preterite: forms, English glosses and change marks of one verb.
#include "engine/EnglishGloss.h"
#include "engine/TextUtil.h"
#include "engine/VerbList.h"

#include <initializer_list>

using namespace Qt::StringLiterals;

namespace VerbList {
namespace {

// Builds a verb's six preterite forms, their English glosses and their change marks, reading the
// shared VerbList tables at index v and writing the results back there. Regular endings come
// first, then a spelling rule patches them, and then the strong, j-stem and one-off verbs
// overwrite what is there. This order matters, because a later step replaces forms but leaves
// marks set earlier in other columns. Pronouns go on after the last overwrite, which would
// otherwise wipe them out. The constants here name the mark columns for stem change, spelling rule
// and irregularity.
enum {
    StemCol = 1,
    RuleCol = 2,
    IrrCol = 3
};

} // namespace

void CalcPreteriteTense(int v)
{
    const QString inf = Infinitive[v];
    const QString& S = Stem[v];
    const int ending = Ending[v];
    auto& forms = Preterite[v];
    auto& marks = PreteriteIrreg[v];

    // 1. Third-person stem of stem-changing -ir/-ír verbs: o>u, e>i on the
    // last occurrence of the vowel. discernir and concernir change only in
    // the present (discernió).
    QString T = S;
    const int code = StemChange[v];
    if ((ending == 2 || ending == 3) && code >= 1 && code <= 4 && !inf.endsWith(u"cernir"_s)) {
        const QString vowel = code == 1 ? u"o"_s : u"e"_s;
        const QString repl = code == 1 ? u"u"_s : u"i"_s;
        // The code itself is the mark, so 1 to 4 line up with the PretStem texts. With code 1,
        // dorm becomes durm, giving durmió and durmieron while dormí keeps S.
        marks[2][StemCol] = code;
        marks[5][StemCol] = code;
        T = Text::ReplaceLast(S, vowel, repl);
    }

    // 2. Regular endings.
    if (ending == 0)
        forms = {S + u"é"_s, S + u"aste"_s, S + u"ó"_s, S + u"amos"_s, S + u"asteis"_s, S + u"aron"_s};
    else
        forms = {S + u"í"_s, S + u"iste"_s, T + u"ió"_s, S + u"imos"_s, S + u"isteis"_s, T + u"ieron"_s};

    // 3. Spelling rules; their endings exclude one another.
    if (Text::EndsWithAny(inf, {u"gar", u"car", u"zar"})) {
        // The endings keep the consonant's sound before é: pag gives pagué, sac drops its c for
        // saqué, cruz drops its z for crucé.
        if (inf.endsWith(u"gar"_s)) forms[0] = S + u"ué"_s;
        else if (inf.endsWith(u"car"_s)) forms[0] = Text::DropRight(S, 1) + u"qué"_s;
        else forms[0] = Text::DropRight(S, 1) + u"cé"_s;
        marks[0][RuleCol] = 1;
    } else if (inf.endsWith(u"guar"_s)) {
        // Cuts the whole gu and writes it back as güé: averigu, averi, averigüé.
        forms[0] = Text::DropRight(S, 2) + u"güé"_s;
        marks[0][RuleCol] = 2;
    } else if (inf.endsWith(u"uir"_s) && !Text::EndsWithAny(inf, {u"guir", u"quir"})) {
        // Cuts by length, so step 2 must already have put ió (2) and ieron (5) there: construió
        // becomes construyó.
        forms[2] = Text::DropRight(forms[2], 2) + u"yó"_s;
        forms[5] = Text::DropRight(forms[5], 5) + u"yeron"_s;
        marks[2][RuleCol] = 3;
        marks[5][RuleCol] = 3;
    } else if (inf.endsWith(u"llir"_s)) {
        forms[2] = Text::DropRight(forms[2], 2) + u"ó"_s;
        forms[5] = Text::DropRight(forms[5], 5) + u"eron"_s;
        marks[2][RuleCol] = 4;
        marks[5][RuleCol] = 4;
    } else if (Text::EndsWithAny(inf, {u"aer", u"eer", u"ier", u"oer", u"uer", u"air", u"eir", u"iir", u"oir"})
               && !inf.endsWith(u"traer"_s)) {
        forms[1] = S + u"íste"_s;
        forms[2] = Text::DropRight(forms[2], 2) + u"yó"_s;
        forms[3] = S + u"ímos"_s;
        forms[4] = S + u"ísteis"_s;
        forms[5] = Text::DropRight(forms[5], 5) + u"yeron"_s;
        // Starts at 1 because caí already has its accent from step 2. traer is kept out of this
        // branch since step 6 would replace its forms but not this mark.
        for (int p = 1; p <= 5; ++p) marks[p][RuleCol] = 5;
    } else if (inf.endsWith(u"ír"_s)) {
        const bool reir = inf.endsWith(u"reír"_s);
        forms[1] = S + u"íste"_s;
        forms[2] = T + (reir ? u"ó"_s : u"yó"_s);
        forms[3] = S + u"ímos"_s;
        forms[4] = S + u"ísteis"_s;
        forms[5] = T + (reir ? u"eron"_s : u"yeron"_s);
        for (int p = 1; p <= 5; ++p) marks[p][RuleCol] = reir ? 6 : 7;
    } else if (inf.endsWith(u"ñir"_s)) {
        forms[2] = T + u"ó"_s;
        forms[5] = T + u"eron"_s;
        marks[2][RuleCol] = 8;
        marks[5][RuleCol] = 8;
    }

    // 4. Strong stems (compounds keep their prefix).
    const QString P = Text::DropRight(inf, 5);
    // P is cut for five-letter endings, so obtener gives ob + tuv. querer has six letters and is
    // matched whole. An empty U means no strong stem.
    QString U;
    if (inf.endsWith(u"tener"_s)) U = P + u"tuv"_s;
    else if (inf.endsWith(u"poner"_s)) U = P + u"pus"_s;
    else if (inf.endsWith(u"hacer"_s)) U = P + u"hic"_s;
    else if (inf.endsWith(u"facer"_s)) U = P + u"fic"_s;
    else if (inf.endsWith(u"venir"_s)) U = P + u"vin"_s;
    else if (inf == u"andar"_s) U = u"anduv"_s;
    else if (inf == u"estar"_s) U = u"estuv"_s;
    else if (inf == u"caber"_s) U = u"cup"_s;
    else if (inf == u"haber"_s) U = u"hub"_s;
    else if (inf == u"poder"_s) U = u"pud"_s;
    else if (inf == u"saber"_s) U = u"sup"_s;
    else if (inf == u"querer"_s) U = u"quis"_s;
    if (!U.isEmpty()) {
        QString third = U + u"o"_s;
        // c would sound hard before o, hence hizo and satisfizo beside hice.
        if (inf.endsWith(u"hacer"_s)) third = P + u"hizo"_s;
        else if (inf.endsWith(u"facer"_s)) third = P + u"fizo"_s;
        forms = {U + u"e"_s, U + u"iste"_s, third, U + u"imos"_s, U + u"isteis"_s, U + u"ieron"_s};
        // A vowel before the silent h of hacer (rehacer): the stressed i of
        // the two short forms stands in hiatus with it and takes the accent.
        if (inf.endsWith(u"hacer"_s) && !P.isEmpty() && u"aeiou"_s.contains(P.back())) {
            // P is tested for empty first, as back() needs a character. Plain hacer keeps hice.
            forms[0] = P + u"híce"_s;
            forms[2] = P + u"hízo"_s;
        }
        for (int p = 0; p < 6; ++p) marks[p][IrrCol] = 1;
    }

    // 5. ser and ir.
    if (inf == u"ser"_s || inf == u"ir"_s) {
        forms = {u"fui"_s, u"fuiste"_s, u"fue"_s, u"fuimos"_s, u"fuisteis"_s, u"fueron"_s};
        for (int p = 0; p < 6; ++p) marks[p][IrrCol] = 2;
    }

    // 6. j-stems.
    QString J;
    if (inf.endsWith(u"ducir"_s)) J = P + u"du"_s;
    else if (inf.endsWith(u"decir"_s)) J = P + u"di"_s;
    else if (inf.endsWith(u"traer"_s)) J = P + u"tra"_s;
    if (!J.isEmpty()) {
        // The plural is jeron without i: conducir gives condujeron.
        forms = {J + u"je"_s, J + u"jiste"_s, J + u"jo"_s, J + u"jimos"_s, J + u"jisteis"_s, J + u"jeron"_s};
        for (int p = 0; p < 6; ++p) marks[p][IrrCol] = 3;
    }

    // 7. dar and ver (compounds of ver such as prever are regular here).
    if (inf == u"dar"_s) {
        forms = {u"di"_s, u"diste"_s, u"dio"_s, u"dimos"_s, u"disteis"_s, u"dieron"_s};
        for (int p = 0; p < 6; ++p) marks[p][IrrCol] = 4;
    } else if (inf == u"ver"_s) {
        // Only these two differ from the regular forms, by losing the accent.
        forms[0] = u"vi"_s;
        forms[2] = u"vio"_s;
        marks[0][IrrCol] = 4;
        marks[2][IrrCol] = 4;
    }

    // 8. Reflexive pronouns.
    if (Reflexive[v])
        for (int p = 0; p < 6; ++p) forms[p] = ReflexivePronoun[p] + forms[p];

    // 9. English: the simple past, "were" for the plural and tú forms of be.
    const QString& past = EngPast[v];
    // The EngWord and EngPronoun values carry no index, so they must already describe verb v.
    const QString Q = EngWord1 == u"be"_s ? u"were"_s + EngWord2 : past;
    auto& eng = PreteriteEng[v];
    for (int p = 0; p < 6; ++p)
        eng[p] = English::Subject(p, EngPronoun) + ((p == 0 || p == 2) ? past : Q);

    // 10. Finishing passes.
    FinishPersonMarks(v, marks);
}

} // namespace VerbList
