// What counts as a right answer, on items of the shipped verb list built as
// the item drawing builds them: the -se subjunctive, the spelling before
// 2010 beside today's, both participles of a verb that has two, the second
// forms beside the table's (satisface, irgo, prediré, iros), and in a
// translation the same form of a verb that has the meaning the row shows,
// note included.
#include "ItemsOnRealTable.h"

#include "engine/SecondParticiple.h"
#include "generate/AcceptedAnswers.h"
#include "generate/LinkedPhrase.h"
#include "generate/SecondForms.h"
#include "generate/TenseCodes.h"

#include <map>

using namespace VerbTestData;

namespace {

using Accepted = ItemsOnRealTable;

TEST_F(Accepted, EnglishMeaningsKeepTheirNotes)
{
    struct Case {
        const char* verb;
        QStringList meanings;
    };
    const Case cases[] = {
        {"terminar", {"finish", "end"}},
        {"estar", {U("be (state, location)")}},
        {"conocer", {U("know (people, places)"), "meet"}},
        {"cepillarse", {U("brush (one's teeth, hair)")}},
        {"caminar", {"walk"}},
    };
    for (const Case& c : cases) EXPECT_EQ(EnglishMeanings(V(c.verb)), c.meanings) << c.verb;
}

TEST_F(Accepted, VerbsOfTheSameMeaning)
{
    struct Case {
        const char* verb;
        QStringList verbs; // the verb itself first
    };
    const Case cases[] = {
        {"caminar", {"caminar", "andar"}},
        // andar's prompts say "go around": caminar is not asked for.
        {"andar", {"andar"}},
        {"acabar", {"acabar", "terminar"}},
        {"terminar", {"terminar", "acabar"}},
        {"empezar", {"empezar", "comenzar", "iniciar"}},
        {"irse", {"irse", "alejarse", "marcharse"}},
        {"quedar", {"quedar", "quedarse", "permanecer"}},
        // The row shows the meaning whole: a note makes it another meaning,
        // both ways, and haber's auxiliary "have" stands for no other verb's.
        {"ser", {"ser"}},
        {"estar", {"estar"}},
        {"saber", {"saber"}},
        {"conocer", {"conocer"}},
        {"tener", {"tener"}},
        {"haber", {"haber"}},
        {"sentir", {"sentir"}},
        {"pasar", {"pasar"}},
        {"gastar", {"gastar"}},
        {"tomar", {"tomar"}},
        {"trabajar", {"trabajar"}},
        {"conmover", {"conmover"}},
        // A reflexive row takes only reflexive verbs: quedar's "stay" and
        // encontrar's "meet" are not asked for by "I stay, reflexive".
        {"encontrarse", {"encontrarse"}},
        {"quedarse", {"quedarse"}},
        {"lavarse", {"lavarse"}},
        {"sentirse", {"sentirse"}},
        {"reírse", {"reírse"}},
        // Two verbs the list gives the very same meaning meet each other.
        {"volver", {"volver", "regresar", "devolver"}},
        {"comenzar", {"comenzar", "empezar"}},
        // "wake (someone) up" is not "wake up" with a note.
        {"despertarse", {"despertarse"}},
    };
    for (const Case& c : cases) {
        ASSERT_GE(V(c.verb), 0) << c.verb;
        EXPECT_EQ(Infinitives(SameMeaningVerbs(V(c.verb))), c.verbs) << c.verb;
    }
}

// One typed answer to a verb-test item: right or wrong where the prompt is
// English alone (the translation grid) and where the Spanish verb is shown
// ("Fill in verb endings").
struct TypedCase {
    const char* verb;
    int tense;
    int person;
    bool positive;
    const char* typed;
    bool inTranslation;
    bool inEndings;
};

TEST_F(Accepted, TypedAnswersOfVerbTestItems)
{
    // clang-format off
    const TypedCase cases[] = {
        // The item's own answer.
        {"caminar", 0, 1, true, "caminas", true, true},
        // Synonyms from the verb list's own meanings, in any tense kind.
        {"caminar", 0, 1, true, "andas", true, false},
        {"caminar", 7, 5, true, "han andado", true, false},
        {"caminar", 15, 1, true, "ande", true, false},
        {"caminar", 15, 0, false, "no andes", true, false},
        {"caminar", 5, -1, true, "andando", true, false},
        {"acabar", 7, 5, true, "han terminado", true, false},
        {"terminar", 1, 2, true, "acabó", true, false},
        {"empezar", 0, 0, true, "inicio", true, false},
        // A reflexive pair, simple and compound.
        {"irse", 0, 0, true, "me marcho", true, false},
        {"irse", 7, 3, true, "nos hemos marchado", true, false},
        {"quedar", 1, 0, true, "me quedé", true, false},
        // Not a synonym: another meaning, the person, the tense.
        {"andar", 0, 1, true, "caminas", false, false},
        {"estar", 0, 0, true, "es", false, false},
        {"tener", 0, 1, true, "has", false, false},
        {"despertarse", 0, 0, true, "despierto", false, false},
        // The meaning on the screen decides the verb, its note included;
        // a reflexive row takes only a reflexive form.
        {"estar", 0, 5, true, "son", false, false},
        {"estar", 0, 0, true, "soy", false, false},
        {"estar", 0, 5, true, "están", true, true},
        {"ser", 0, 0, true, "estoy", false, false},
        {"ser", 0, 5, true, "están", false, false},
        {"ser", 1, 2, true, "estuvo", false, false},
        {"saber", 0, 0, true, "conozco", false, false},
        {"saber", 0, 1, true, "conoces", false, false},
        {"conocer", 0, 1, true, "sabes", false, false},
        {"lavarse", 0, 0, true, "lavo", false, false},
        {"lavarse", 0, 0, true, "me lavo", true, true},
        {"sentirse", 0, 3, true, "sentimos", false, false},
        {"sentir", 0, 0, true, "me siento", false, false},
        {"reírse", 0, 5, true, "ríen", false, false},
        {"haber", 0, 5, true, "tienen", false, false},
        {"haber", 0, 1, true, "tienes", false, false},
        {"conmover", 1, 1, true, "te mudaste", false, false},
        {"conmover", 1, 1, true, "trasladaste", false, false},
        {"conmover", 1, 1, true, "conmoviste", true, true},
        {"gastar", 0, 0, true, "paso", false, false},
        {"tomar", 1, 0, true, "tardé", false, false},
        {"trabajar", 0, 0, true, "funciono", false, false},
        {"quedarse", 1, 0, true, "quedé", false, false},
        // The very same meaning still counts.
        {"comenzar", 0, 0, true, "empiezo", true, false},
        {"volver", 0, 0, true, "devuelvo", true, false},
        {"caminar", 0, 1, true, "anda", false, false},
        {"caminar", 1, 1, true, "andas", false, false},
        {"irse", 0, 0, true, "marcho", false, false},
        // The -se subjunctive in every person, reflexive and compound.
        {"necesitar", 9, 0, true, "necesitase", true, true},
        {"necesitar", 9, 1, true, "necesitases", true, true},
        {"necesitar", 9, 2, true, "necesitase", true, true},
        {"necesitar", 9, 3, true, "necesitásemos", true, true},
        {"necesitar", 9, 4, true, "necesitaseis", true, true},
        {"necesitar", 9, 5, true, "necesitasen", true, true},
        {"necesitar", 14, 0, true, "hubiese necesitado", true, true},
        {"necesitar", 14, 3, true, "hubiésemos necesitado", true, true},
        {"lavarse", 9, 3, true, "nos lavásemos", true, true},
        {"lavarse", 14, 4, true, "os hubieseis lavado", true, true},
        {"ser", 9, 5, true, "fuesen", true, true},
        {"decir", 14, 1, true, "hubieses dicho", true, true},
        {"caminar", 9, 2, true, "anduviese", true, false},
        // The -se form only where the -ra form is asked; its accent counts.
        {"necesitar", 8, 0, true, "necesitase", false, false},
        {"necesitar", 14, 0, true, "hubiese necesitada", false, false},
        {"necesitar", 9, 3, true, "necesitasemos", false, false},
        // The table's spelling, today's, and the one before 2010 beside it.
        {"reír", 1, 2, true, "rio", true, true},
        {"reír", 1, 2, true, "rió", true, true},
        {"reírse", 1, 2, true, "se rio", true, true},
        {"reírse", 1, 2, true, "se rió", true, true},
        {"reír", 8, 4, true, "riais", true, true},
        {"reír", 8, 4, true, "riáis", true, true},
        {"reír", 15, 3, false, "no riais", true, true},
        {"reír", 15, 3, false, "no riáis", true, true},
        {"reírse", 8, 4, true, "os riáis", true, true},
        {"reírse", 15, 3, false, "no os riáis", true, true},
        {"huir", 1, 0, true, "hui", true, true},
        {"huir", 1, 0, true, "huí", true, true},
        {"huir", 0, 4, true, "huis", true, true},
        {"huir", 0, 4, true, "huís", true, true},
        {"freír", 1, 2, true, "frio", true, true},
        {"freír", 1, 2, true, "frió", true, true},
        {"freír", 8, 4, true, "friáis", true, true},
        {"freír", 15, 3, false, "no friáis", true, true},
        // ... never an accent those forms never had.
        {"dar", 1, 2, true, "dió", false, false},
        {"ver", 1, 2, true, "vió", false, false},
        {"ir", 1, 0, true, "fuí", false, false},
        // ... never where the word has two syllables.
        {"sonreír", 1, 2, true, "sonrio", false, false},
        {"reír", 0, 4, true, "reis", false, false},
        {"construir", 1, 0, true, "construi", false, false},
        // valer's tú command: vale, and the older val.
        {"valer", 15, 0, true, "vale", true, true},
        {"valer", 15, 0, true, "val", true, true},
        {"valer", 15, 0, false, "no val", false, false},
        // Two participles, alone and in every compound tense, whichever
        // the table shows.
        {"imprimir", 6, -1, true, "impreso", true, true},
        {"imprimir", 6, -1, true, "imprimido", true, true},
        {"imprimir", 7, 0, true, "he impreso", true, true},
        {"imprimir", 7, 0, true, "he imprimido", true, true},
        {"freír", 6, -1, true, "freído", true, true},
        {"freír", 7, 0, true, "he freído", true, true},
        {"freír", 7, 2, true, "ha freído", true, true},
        {"freír", 7, 2, true, "ha frito", true, true},
        {"freír", 11, 3, true, "habremos freído", true, true},
        {"proveer", 6, -1, true, "provisto", true, true},
        {"proveer", 10, 1, true, "habías provisto", true, true},
        {"proveer", 14, 2, true, "hubiese provisto", true, true},
        {"sofreír", 7, 5, true, "han sofreído", true, true},
        {"sofreír", 12, 4, true, "habríais sofrito", true, true},
        // ... only where a participle is asked, in the person asked; and
        // not the participles used only as adjectives.
        {"imprimir", 5, -1, true, "impreso", false, false},
        {"freír", 0, 2, true, "freído", false, false},
        {"freír", 7, 0, true, "ha freído", false, false},
        {"despertar", 6, -1, true, "despierto", false, false},
        {"elegir", 7, 0, true, "he electo", false, false},
        {"bendecir", 6, -1, true, "bendito", false, false},
        // irse's vosotros command: idos and iros, never the old íos; not
        // ir's, nor a negative.
        {"irse", 15, 3, true, "idos", true, true},
        {"irse", 15, 3, true, "iros", true, true},
        {"irse", 15, 3, true, "íos", false, false},
        {"irse", 15, 3, true, "ios", false, false},
        {"ir", 15, 3, true, "idos", false, false},
        {"ir", 15, 3, true, "iros", false, false},
        {"irse", 15, 3, false, "no idos", false, false},
        {"irse", 15, 3, false, "no iros", false, false},
        // morirse's preterite is "died" (se murió), its imperfect "used to
        // die" (se moría).
        {"morirse", 1, 2, true, "se murió", true, true},
        {"morirse", 1, 2, true, "se moría", false, false},
        {"morirse", 2, 2, true, "se moría", true, true},
        {"morirse", 2, 2, true, "se murió", false, false},
    };
    // clang-format on
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(std::string(c.verb) + " " + std::to_string(c.tense) + " " + std::to_string(c.person) + " " + c.typed);
        ASSERT_GE(V(c.verb), 0);
        TenseItem(c.verb, c.tense, c.person, c.positive);
        EXPECT_EQ(IsAcceptedAnswer(0, U(c.typed), true), c.inTranslation);
        EXPECT_EQ(IsAcceptedAnswer(0, U(c.typed), false), c.inEndings);
        // Typed with spaces around, as a box may hold it, and with two
        // spaces between words.
        EXPECT_EQ(IsAcceptedAnswer(0, U(" ") + U(c.typed) + U(" "), true), c.inTranslation);
        EXPECT_EQ(IsAcceptedAnswer(0, U(c.typed).replace(QLatin1Char(' '), QStringLiteral("  ")), true),
                  c.inTranslation);
        // The item still expects its own form.
        EXPECT_TRUE(AcceptedAnswers(0, true).startsWith(Answer[0]));
    }
}

// The English a prompt shows says what its answer means: morirse's
// preterite "died" is se murió, not the imperfect; cocer is asked as a
// learner knows it.
TEST_F(Accepted, EnglishPromptsMeanTheirAnswers)
{
    struct Case {
        const char* verb;
        int tense;
        int person;
        const char* english;
        const char* typed;
    };
    const Case cases[] = {
        {"morirse", 1, 2, "he died", "se murió"},
        {"morirse", 2, 2, "he used to die", "se moría"},
        {"morirse", 0, 0, "I die", "me muero"},
        {"morirse", 7, 5, "they have died", "se han muerto"},
        {"cocer", 0, 0, "I cook", "cuezo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.verb) + " " + std::to_string(c.tense) + " " + c.typed);
        ASSERT_GE(V(c.verb), 0);
        TenseItem(c.verb, c.tense, c.person);
        EXPECT_EQ(EngTrans[0].toStdString(), c.english);
        EXPECT_TRUE(IsAcceptedAnswer(0, U(c.typed), true));
    }
}

// The last person a tense code asks: 4 for a command, 5 for a conjugated
// tense, -1 (none) for the participles and the infinitive.
int LastPerson(int tense)
{
    if (tense == TenseCode::Imperative) return 4;
    return TenseCode::IsConjugated(tense) ? 5 : -1;
}

// The forms the Academy's norms give as right beside the table's: each
// typed form is right where its shown form is asked, in the fill-in page
// and the translation grid alike, and nowhere else in that tense; the
// table keeps showing its own form. The list is the whole of them: no
// other verb, tense or person has a second form.
TEST_F(Accepted, TheAcademysSecondForms)
{
    struct Pair {
        const char* verb;
        const char* typed;
        const char* shown;
        int tense;  // TenseCode
        int person; // 0..5, a command's 0..4 (a negative's shown form starts with "no "), -1
    };
    // clang-format off
    const Pair pairs[] = {
        {"satisfacer", "satisface", "satisfaz", 15, 0},
        {"erguir", "irgo", "yergo", 0, 0}, {"erguir", "irgues", "yergues", 0, 1},
        {"erguir", "irgue", "yergue", 0, 2}, {"erguir", "irguen", "yerguen", 0, 5},
        {"erguir", "irga", "yerga", 8, 0}, {"erguir", "irgas", "yergas", 8, 1},
        {"erguir", "irga", "yerga", 8, 2}, {"erguir", "irgan", "yergan", 8, 5},
        {"erguir", "irgue", "yergue", 15, 0}, {"erguir", "irga", "yerga", 15, 1}, {"erguir", "irgan", "yergan", 15, 4},
        {"erguir", "no irgas", "no yergas", 15, 0}, {"erguir", "no irga", "no yerga", 15, 1},
        {"erguir", "no irgan", "no yergan", 15, 4},
        {"predecir", "prediré", "predeciré", 3, 0}, {"predecir", "predirás", "predecirás", 3, 1},
        {"predecir", "predirá", "predecirá", 3, 2}, {"predecir", "prediremos", "predeciremos", 3, 3},
        {"predecir", "prediréis", "predeciréis", 3, 4}, {"predecir", "predirán", "predecirán", 3, 5},
        {"predecir", "prediría", "predeciría", 4, 0}, {"predecir", "predirías", "predecirías", 4, 1},
        {"predecir", "prediría", "predeciría", 4, 2}, {"predecir", "prediríamos", "predeciríamos", 4, 3},
        {"predecir", "prediríais", "predeciríais", 4, 4}, {"predecir", "predirían", "predecirían", 4, 5},
        {"contradecir", "contradeciré", "contradiré", 3, 0}, {"contradecir", "contradecirás", "contradirás", 3, 1},
        {"contradecir", "contradecirá", "contradirá", 3, 2}, {"contradecir", "contradeciremos", "contradiremos", 3, 3},
        {"contradecir", "contradeciréis", "contradiréis", 3, 4}, {"contradecir", "contradecirán", "contradirán", 3, 5},
        {"contradecir", "contradeciría", "contradiría", 4, 0}, {"contradecir", "contradecirías", "contradirías", 4, 1},
        {"contradecir", "contradeciría", "contradiría", 4, 2}, {"contradecir", "contradeciríamos", "contradiríamos", 4, 3},
        {"contradecir", "contradeciríais", "contradiríais", 4, 4}, {"contradecir", "contradecirían", "contradirían", 4, 5},
        {"ir", "vayamos", "vamos", 15, 2},
        {"irse", "vayámonos", "vámonos", 15, 2},
        {"pudrir", "podrir", "pudrir", 16, -1},
        {"valer", "val", "vale", 15, 0},
        {"irse", "iros", "idos", 15, 3},
    };
    // clang-format on
    auto sign = [](const Pair& p) { return !QString::fromUtf8(p.shown).startsWith(QStringLiteral("no ")); };
    // Is `typed` a second form of this verb, tense, person and sign?
    auto listed = [&](const char* verb, const QString& typed, int tense, int person, bool positive) {
        for (const Pair& p : pairs)
            if (QString::fromUtf8(p.verb) == U(verb) && U(p.typed) == typed && p.tense == tense && p.person == person
                && sign(p) == positive)
                return true;
        return false;
    };
    for (const Pair& p : pairs) {
        SCOPED_TRACE(std::string(p.verb) + ": " + p.typed + " for " + p.shown);
        ASSERT_GE(V(p.verb), 0);
        TenseItem(p.verb, p.tense, p.person, sign(p));
        EXPECT_EQ(Answer[0], U(p.shown));
        EXPECT_TRUE(IsAcceptedAnswer(0, U(p.typed), false));
        EXPECT_TRUE(IsAcceptedAnswer(0, U(p.typed), true));
        EXPECT_EQ(AcceptedAnswers(0, false).first(), U(p.shown));
        // Every other person and sign of the tense refuses it.
        const bool imperative = p.tense == 15, personal = p.person >= 0;
        for (int person = personal ? 0 : -1; person <= LastPerson(p.tense); ++person) {
            for (bool positive : {true, false}) {
                if (!imperative && !positive) continue;
                TenseItem(p.verb, p.tense, person, positive);
                const bool right = Answer[0] == U(p.typed) || listed(p.verb, U(p.typed), p.tense, person, positive);
                EXPECT_EQ(IsAcceptedAnswer(0, U(p.typed), false), right) << "person " << person << " " << positive;
            }
        }
    }
    // No second form beyond the list, over every verb, tense and person.
    int found = 0;
    for (int v = 0; v < VerbList::nVerbs; ++v) {
        for (int tense = 0; tense < 17; ++tense) {
            const bool imperative = tense == 15, personal = LastPerson(tense) >= 0;
            for (int person = personal ? 0 : -1; person <= LastPerson(tense); ++person) {
                for (bool positive : {true, false}) {
                    if (!imperative && !positive) continue;
                    for (const QString& second : SecondForms(v, tense, FormOf(v, tense, person, positive))) {
                        ++found;
                        EXPECT_TRUE(listed(VerbList::Infinitive[v].toUtf8().constData(), second, tense, person, positive))
                            << VerbList::Infinitive[v].toStdString() << " " << second.toStdString();
                    }
                }
            }
        }
    }
    EXPECT_EQ(found, int(std::size(pairs)));
}

TEST_F(Accepted, TypedPhrasesOfLinkedItems)
{
    struct Case {
        const char* verb;
        int firstVerb;
        int person;
        const char* typed;
        bool right;
    };
    // clang-format off
    const Case cases[] = {
        {"caminar", 2, 1, "vas a caminar", true},
        {"caminar", 2, 1, "vas a andar", true},
        {"acabar", 5, 5, "tienen que terminar", true},
        {"irse", 0, 0, "necesito irme", true},
        {"irse", 0, 0, "necesito marcharme", true},
        {"quedar", 1, 3, "queremos quedarnos", true},
        {"quedar", 1, 3, "queremos permanecer", true},
        // The asked first verb, the person's pronoun and the meaning hold.
        {"caminar", 0, 0, "quiero andar", false},
        {"irse", 0, 0, "necesito marcharse", false},
        // The meaning on the screen, note included, and a reflexive row's
        // reflexive verb hold here too.
        {"ser", 0, 0, "necesito estar", false},
        {"estar", 0, 0, "necesito ser", false},
        {"estar", 1, 0, "quiero ser", false},
        {"saber", 1, 1, "quieres conocer", false},
        {"saber", 1, 1, "quieres saber", true},
        {"saber", 1, 1, "quieres conoces", false},
        {"lavarse", 1, 0, "quiero lavar", false},
        {"lavarse", 6, 2, "debe lavar", false},
        {"lavarse", 1, 0, "quiero lavarme", true},
        {"lavarse", 1, 0, "me quiero lavar", true},
        {"conmover", 0, 1, "necesitas mudarte", false},
        {"conmover", 0, 1, "te necesitas mudar", false},
        {"conmover", 0, 1, "necesitas trasladar", false},
        {"conmover", 0, 1, "necesitas conmover", true},
        {"andar", 0, 0, "necesito caminar", false},
        // pudrir's second infinitive.
        {"pudrir", 1, 2, "quiere podrir", true},
        {"pudrir", 1, 2, "quiere pudrir", true},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ASSERT_GE(V(c.verb), 0);
        LinkedItem(c.verb, c.firstVerb, c.person);
        EXPECT_EQ(IsAcceptedPhrase(0, U(c.typed)), c.right);
        EXPECT_EQ(AcceptedInfinitives(0).first(), Infin[0]);
    }
}

TEST_F(Accepted, TheVerbsWithTwoParticiples)
{
    // Over the whole list: the verbs with a second participle that follows
    // haber, and the one the table keeps showing.
    struct Pair {
        QString shown, second;
    };
    std::map<QString, Pair> found;
    for (int v = 0; v < VerbList::nVerbs; ++v) {
        const QString second = VerbList::SecondPastPart(v);
        if (!second.isEmpty()) found[VerbList::Infinitive[v]] = {VerbList::PastPart[v], second};
    }
    const std::map<QString, std::pair<const char*, const char*>> want = {
        {U("imprimir"), {"imprimido", "impreso"}},
        {U("freír"), {"frito", "freído"}},
        {U("proveer"), {"proveído", "provisto"}},
        {U("sofreír"), {"sofrito", "sofreído"}},
    };
    EXPECT_EQ(found.size(), want.size());
    for (const auto& [verb, forms] : want) {
        SCOPED_TRACE(verb.toStdString());
        ASSERT_TRUE(found.count(verb));
        EXPECT_EQ(found[verb].shown, U(forms.first));
        EXPECT_EQ(found[verb].second, U(forms.second));
    }
    EXPECT_EQ(VerbList::SecondPastPart(-1), QString());
    EXPECT_EQ(VerbList::SecondPastPart(VerbList::MaxVerbs), QString());
}

TEST_F(Accepted, FormsAreTheItemBuildersAnswers)
{
    // FormOf gives what the builders put in Answer, for every tense kind.
    for (const char* verb : {"hablar", "lavarse", "llover", "ir"}) {
        const int v = V(verb);
        ASSERT_GE(v, 0);
        for (int tense = 0; tense <= 16; ++tense) {
            const bool imperative = tense == 15;
            for (int person = imperative ? 0 : -1; person < (imperative ? 5 : 6); ++person) {
                for (bool positive : {true, false}) {
                    if ((tense == 5 || tense == 6 || tense == 16) != (person == -1)) continue;
                    TenseItem(verb, tense, person, positive);
                    EXPECT_EQ(FormOf(v, tense, person, positive), Answer[0])
                        << verb << " " << tense << " " << person << " " << positive;
                }
            }
        }
    }
}

} // namespace
