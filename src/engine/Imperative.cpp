// The imperative: slots 0 tú, 1 usted, 2 nosotros, 3 vosotros, 4 ustedes and
// 5..9 the same persons negative. usted, nosotros, ustedes and every negative
// come from the present subjunctive, tú from the present, vosotros from the
// infinitive. A reflexive verb's positive forms carry the pronoun at the end,
// with the written accent that keeps the stress (lávate, siéntese).
#include "engine/TextUtil.h"
#include "engine/VerbList.h"

namespace VerbList {

namespace {

bool isPlainVowel(QChar c)
{
    return c == u'a' || c == u'e' || c == u'i' || c == u'o' || c == u'u';
}

bool isStrongVowel(QChar c)
{
    return c == u'a' || c == u'e' || c == u'o';
}

bool hasWrittenAccent(const QString& s)
{
    for (QChar c : s) {
        if (c == u'á' || c == u'é' || c == u'í' || c == u'ó' || c == u'ú') return true;
    }
    return false;
}

QChar accented(QChar c)
{
    switch (c.unicode()) {
    case u'a': return u'á';
    case u'e': return u'é';
    case u'i': return u'í';
    case u'o': return u'ó';
    default: return u'ú';
    }
}

// The bare form with the written accent its stressed vowel needs once a
// pronoun follows it. The stressed vowel is the last vowel of the first
// (bare length - dropLast) characters: dropLast leaves off the unstressed
// ending. A form that already carries an accent keeps it alone (gradúa,
// ríe, dé); the u of "gu"/"qu" is silent (encárgue, distíngue); in a
// diphthong such as ei, ai or au the strong vowel takes the accent (aféita,
// cáiga); with no vowel to stress the form stays as it is (da, den).
QString accentForPronoun(const QString& bare, int dropLast)
{
    if (hasWrittenAccent(bare)) return bare;
    QString search = Text::DropRight(bare, dropLast);
    if (Text::EndsWith(search, QStringLiteral("qu")) || Text::EndsWith(search, QStringLiteral("gu")))
        search.chop(1);
    qsizetype pos = -1;
    for (qsizetype i = 0; i < search.size(); ++i) {
        if (isPlainVowel(search[i])) pos = i;
    }
    if (pos < 0) return bare;
    if ((search[pos] == u'i' || search[pos] == u'u') && pos > 0 && isStrongVowel(search[pos - 1])) --pos;
    QString result = bare;
    result[pos] = accented(bare[pos]);
    return result;
}

// Compounds of poner, tener and venir stress the last syllable: compón, detén, prevén.
QString accentLastVowel(const QString& s)
{
    QString result = s;
    for (qsizetype i = result.size() - 1; i >= 0; --i) {
        if (isPlainVowel(result[i])) {
            result[i] = accented(result[i]);
            break;
        }
    }
    return result;
}

struct TuCommand {
    const char* root;    // last five characters of the infinitive
    const char* command; // tú command of the root
};

const TuCommand kTuCommands[] = {
    {"hacer", "haz"},
    {"facer", "faz"},
    {"haber", "he"},
    {"poner", "pon"},
    {"salir", "sal"},
    {"tener", "ten"},
    {"venir", "ven"},
    {"decir", "di"},
};

// The irregular tú command, or "" when the verb has none.
QString irregularTu(const QString& inf)
{
    if (inf == QLatin1String("ir")) return QStringLiteral("ve");
    if (inf == QLatin1String("ser")) return QString::fromUtf8("sé");
    const QString last5 = Text::Right(inf, 5);
    for (const TuCommand& t : kTuCommands) {
        if (last5 != QLatin1String(t.root)) continue;
        // Only decir itself says di; its compounds say bendice, contradice.
        if (last5 == QLatin1String("decir") && inf != last5) return QString();
        const QString prefix = Text::DropRight(inf, 5);
        return prefix + QLatin1String(t.command);
    }
    return QString();
}

void copyMarks(int v, int q, int p, int value)
{
    for (int c = 1; c <= 3; ++c) {
        if (PresentSubjIrreg[v][p][c] > 0) ImperativeIrreg[v][q][c] = value;
    }
}

} // namespace

void CalcImperativeTense(int v)
{
    const QString& inf = Infinitive[v];
    const bool refl = Reflexive[v];
    auto& forms = Imperative[v];
    auto& marks = ImperativeIrreg[v];
    const QString no = QStringLiteral("no ");

    // 1. usted, nosotros and ustedes, positive and negative.
    for (int q : {1, 2, 4}) {
        const int p = q + 1;
        const QString& subj = PresentSubj[v][p];
        forms[q] = subj;
        if (refl) {
            if (q == 2) {
                // nos lavemos -> lavémonos: the final s gives way to "nos".
                const QString bare = Text::DropLeft(subj, 4);
                forms[q] = Text::DropRight(accentForPronoun(bare, 3), 1) + QStringLiteral("nos");
            } else {
                const QString bare = Text::DropLeft(subj, 3);
                forms[q] = accentForPronoun(bare, q == 1 ? 1 : 2) + QStringLiteral("se");
            }
        }
        copyMarks(v, q, p, 1);
        forms[q + 5] = no + subj;
        copyMarks(v, q + 5, p, 1);
    }

    // 2. ir: vamos (irse: vámonos).
    if (inf == QLatin1String("ir")) {
        forms[2] = refl ? QString::fromUtf8("vámonos") : QStringLiteral("vamos");
        marks[2][3] = 4;
    }

    // 3. Negative tú and vosotros.
    forms[5] = no + PresentSubj[v][1];
    forms[8] = no + PresentSubj[v][4];
    copyMarks(v, 5, 1, 1);
    copyMarks(v, 8, 4, 1);

    // 4. Positive vosotros: hablad, lavaos, vestíos, reíos; only irse's is
    // marked, as it keeps its d (idos, never íos).
    if (!refl) forms[3] = Text::DropRight(inf, 1) + QStringLiteral("d");
    else if (inf == QLatin1String("ir")) {
        forms[3] = QStringLiteral("idos");
        marks[3][3] = 5;
    } else if (Text::EndsWith(inf, QStringLiteral("ir"))) forms[3] = Text::DropRight(inf, 2) + QString::fromUtf8("íos");
    else forms[3] = Text::DropRight(inf, 1) + QStringLiteral("os");

    // 5. Positive tú: the present tú without its s.
    forms[0] = Text::DropRight(Present[v][1], 1);
    if (refl) forms[0] = accentForPronoun(Text::DropLeft(forms[0], 3), 1) + QStringLiteral("te");
    for (int c = 1; c <= 3; ++c) {
        if (PresentIrreg[v][1][c] > 0) marks[0][c] = 2;
    }

    // 6. Irregular tú commands.
    QString tu = irregularTu(inf);
    if (!tu.isEmpty()) {
        if (refl) tu += QStringLiteral("te");
        else if (tu.size() > 3 && tu.endsWith(u'n')) tu = accentLastVowel(tu);
        if (tu != forms[0]) {
            forms[0] = tu;
            marks[0][3] = 3;
            marks[0][1] = 0;
            marks[0][2] = 0;
        }
    }

    // 7. One English gloss for all ten forms.
    ImperativeEng[v] = EngInfShort[v];

    FinishMarks(v, marks, 10, 10);
}

} // namespace VerbList
