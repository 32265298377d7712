// The present subjunctive, built from the present yo form: its base takes
// the subjunctive endings, -car/-gar/-zar/-guar verbs change their spelling,
// nosotros and vosotros undo a stem change or a moved accent, and six verbs
// have forms of their own.
#include "engine/SubjunctiveForms.h"
#include "engine/TextUtil.h"
#include "engine/VerbList.h"

namespace VerbList {

namespace {

struct StemRevert {
    QString vowel;       // what the present put into the yo form
    QString replacement; // what nosotros and vosotros have instead
    int mark = 0;        // PresSubjStem text
};

// The stem change of the yo form and how nosotros/vosotros undo it.
StemRevert stemRevert(int ending, int code)
{
    if (ending == 3 && code == 4) return {QStringLiteral("í"), QStringLiteral("i"), 7};
    if (ending == 0 || ending == 1) {
        switch (code) {
        case 1: return {QStringLiteral("ue"), QStringLiteral("o"), 1};
        case 2: return {QStringLiteral("ie"), QStringLiteral("e"), 1};
        case 3: return {QStringLiteral("ye"), QStringLiteral("e"), 1};
        case 4: return {QStringLiteral("i"), QStringLiteral("e"), 1};
        case 5: return {QStringLiteral("ie"), QStringLiteral("i"), 1};
        case 6: return {QStringLiteral("ue"), QStringLiteral("u"), 1};
        case 7: return {QStringLiteral("hue"), QStringLiteral("o"), 1};
        default: return {};
        }
    }
    switch (code) {
    case 1: return {QStringLiteral("ue"), QStringLiteral("u"), 2};
    case 2: return {QStringLiteral("ie"), QStringLiteral("i"), 3};
    case 3: return {QStringLiteral("ye"), QStringLiteral("i"), 4};
    case 4: return {QString(), QString(), 5};
    case 5: return {QStringLiteral("ie"), QStringLiteral("i"), 6};
    default: return {};
    }
}

struct FixedVerb {
    const char16_t* infinitive;
    const char* forms[6];
    int marks[6];
};

// Irregular in the whole tense. A 0 clears the yo-form mark where the form
// is the one the yo form gives anyway.
const FixedVerb kFixed[] = {
    {u"dar", {"dé", "des", "dé", "demos", "deis", "den"}, {2, 0, 2, 0, 2, 0}},
    {u"estar", {"esté", "estés", "esté", "estemos", "estéis", "estén"}, {2, 2, 2, 0, 0, 2}},
    {u"haber", {"haya", "hayas", "haya", "hayamos", "hayáis", "hayan"}, {2, 2, 2, 2, 2, 2}},
    {u"ir", {"vaya", "vayas", "vaya", "vayamos", "vayáis", "vayan"}, {2, 2, 2, 2, 2, 2}},
    {u"saber", {"sepa", "sepas", "sepa", "sepamos", "sepáis", "sepan"}, {2, 2, 2, 2, 2, 2}},
    {u"ser", {"sea", "seas", "sea", "seamos", "seáis", "sean"}, {2, 2, 2, 2, 2, 2}},
};

} // namespace

void CalcPresentSubjTense(int v)
{
    const QString& inf = Infinitive[v];
    const int ending = Ending[v];
    auto& marks = PresentSubjIrreg[v];
    auto& forms = PresentSubj[v];
    const auto& yoMarks = PresentIrreg[v][0];

    // 1-2. Base: the yo form without its ending (and without "me ").
    const QString yo = Present[v][0];
    QString base = Text::EndsWith(yo, QStringLiteral("oy")) ? Text::DropRight(yo, 2) : Text::DropRight(yo, 1);
    if (Reflexive[v]) base = Text::DropLeft(base, 3);

    // 3. A rule change or irregularity of the yo form runs through the tense.
    if (yoMarks[2] > 0) {
        for (int p = 0; p <= 5; ++p) marks[p][2] = 1;
    }
    if (yoMarks[3] > 0) {
        for (int p = 0; p <= 5; ++p) marks[p][3] = 1;
    }

    // 4-5. Spelling of -car, -gar, -zar and -guar verbs.
    const QString last1 = Text::Right(base, 1);
    const QString last2 = Text::Right(base, 2);
    if (ending == 0) {
        if (last1 == QLatin1String("g") || last1 == QLatin1String("c") || last1 == QLatin1String("z")) {
            for (int p = 0; p <= 5; ++p) marks[p][2] = 2;
            const QString with = last1 == QLatin1String("g") ? QStringLiteral("gu")
                : last1 == QLatin1String("c")                ? QStringLiteral("qu")
                                                             : QStringLiteral("c");
            base = Text::DropRight(base, 1) + with;
        } else if (last2 == QLatin1String("gu")) {
            for (int p = 0; p <= 5; ++p) marks[p][2] = 3;
            base = Text::DropRight(base, 1) + QStringLiteral("ü");
        }
    }

    // 6. Plural base; prohibir loses the accent of prohíbo there.
    QString pluralBase = base;
    if (base == QStringLiteral("prohíb")) {
        pluralBase = QStringLiteral("prohib");
        marks[3][2] = 0;
        marks[4][2] = 0;
    }

    // 7-8. Stem change of the yo form.
    StemRevert change;
    if (yoMarks[1] >= 1) {
        change = stemRevert(ending, StemChange[v]);
        // Where nosotros and vosotros go back to the infinitive's own vowel
        // (pensemos, volvamos, adquiramos) they are regular and unmarked;
        // only the -ir plurals that change again (durmamos, sintamos) keep
        // the mark.
        const bool pluralRegular = change.mark == 1 || change.mark == 6;
        for (int p = 0; p <= 5; ++p) {
            if (pluralRegular && (p == 3 || p == 4)) continue;
            marks[p][1] = change.mark;
        }
    } else if (yoMarks[3] > 0 && StemChange[v] != 0) {
        // An irregular yo form that still shows the stem change (cuezo):
        // nosotros and vosotros go back to the infinitive's vowel as well
        // (cozamos, cozáis). The forms stay marked irregular.
        change = stemRevert(ending, StemChange[v]);
        change.mark = 0;
    }

    // 9. -iar/-uar verbs whose yo form took an accent (envío, continúo).
    if (ending == 0 && AccentChange[v]) {
        if (Text::EndsWith(inf, QStringLiteral("uar"))) change = {QStringLiteral("ú"), QStringLiteral("u"), 0};
        else if (Text::EndsWith(inf, QStringLiteral("iar"))) change = {QStringLiteral("í"), QStringLiteral("i"), 0};
        for (int p : {0, 1, 2, 5}) marks[p][3] = 3;
        marks[3][3] = 0;
        marks[4][3] = 0;
    }

    // 10. nosotros and vosotros restore the vowel (piens -> pens, enví -> envi).
    // After g the change is spelt güe (avergüence): nosotros has go (avergoncemos).
    if (change.vowel == QLatin1String("ue") && !pluralBase.contains(change.vowel)
        && pluralBase.contains(QStringLiteral("güe")))
        change.vowel = QStringLiteral("üe");
    if (!change.vowel.isEmpty()) pluralBase = Text::ReplaceLast(pluralBase, change.vowel, change.replacement);

    // 11. Regular endings.
    if (ending == 0) {
        forms[0] = base + QStringLiteral("e");
        forms[1] = base + QStringLiteral("es");
        forms[2] = base + QStringLiteral("e");
        forms[3] = pluralBase + QStringLiteral("emos");
        forms[4] = pluralBase + QStringLiteral("éis");
        forms[5] = base + QStringLiteral("en");
    } else {
        forms[0] = base + QStringLiteral("a");
        forms[1] = base + QStringLiteral("as");
        forms[2] = base + QStringLiteral("a");
        forms[3] = pluralBase + QStringLiteral("amos");
        forms[4] = pluralBase + QStringLiteral("áis");
        forms[5] = base + QStringLiteral("an");
    }

    // 12. Verbs irregular in the whole tense.
    for (const FixedVerb& f : kFixed) {
        if (inf == QStringView(f.infinitive)) {
            for (int p = 0; p <= 5; ++p) {
                forms[p] = QString::fromUtf8(f.forms[p]);
                marks[p][3] = f.marks[p];
            }
            break;
        }
    }

    // 13. Reflexive pronouns, once.
    if (Reflexive[v]) AddReflexivePronouns(forms);

    // 14. English glosses.
    WriteThatGlosses(PresentSubjEng[v], QStringLiteral("may"), EngInfShort[v]);

    // 15-17.
    FinishPersonMarks(v, marks);
}

} // namespace VerbList
