// What each item builder writes for a handful of verbs.
#include "GenFixture.h"

using namespace VerbTestData;

namespace {

// These tests fill the inputs of item slot 0, run the builder for its tense and check the texts it
// leaves in the parallel arrays such as Answer, EngTrans, Header and StemStr. Build picks the
// builder and then runs CalcStem, which must come last because the stem is drawn from the rows
// just written to VerbStrs. Every call overwrites the same slot, so results have to be checked
// before the next Build. Linked verbs have a fixture of their own at the end, which calls
// LinkVerbsCalc directly, without a stem step.
class ItemContent : public GenTest {
protected:
    int Build(int v, int tense, int person, bool positive = true)
    {
        Index[0] = v;
        Tense[0] = tense;
        Pronoun[0] = person;
        Positive[0] = positive;
        // Tenses 15, 5, 6 and 16 have builders of their own; the default takes the rest, both the
        // simple tenses and the compound ones from 7 to 14. Participles and the infinitive are
        // built with person -1, as they have none.
        switch (tense) {
        case 15: ImperativeCalc(0); break;
        case 5:
        case 6: ParticipleCalc(0); break;
        case 16: InfinitiveCalc(0); break;
        default: AllTenseCalc(0); break;
        }
        CalcStem(0);
        return 0;
    }
    // Copying into a QStringList lets a test compare all rows at once, so a missing or extra row
    // fails as well as a wrong one.
    QStringList Rows(int item)
    {
        QStringList rows;
        for (const QString& r : VerbStrs[item])
            rows << r;
        return rows;
    }
};

TEST_F(ItemContent, PresentOfComerGetsItsStem)
{
    const int comer = FakeVerbs::Add("comer", "eat", {.ending = 1});
    Build(comer, 0, 3);
    EXPECT_EQ(Rows(0), QStringList({"como", "comes", "come", "comemos", "coméis", "comen"}));
    // The person is the index of the row: 3 selects the fourth, "comemos".
    EXPECT_EQ(Answer[0], "comemos");
    EXPECT_EQ(EngTrans[0], "we eat");
    EXPECT_EQ(Header[0], "Present");
    EXPECT_EQ(TenseStr[0], "Present");
    EXPECT_EQ(PronounStr[0], "nosotros");
    // The stem is the beginning common to all six rows: "como" and "comes" part after "com".
    EXPECT_EQ(StemStr[0], "com");
}

TEST_F(ItemContent, StemStopsAtAnAccentedLetter)
{
    const int comer = FakeVerbs::Add("comer", "eat", {.ending = 1});
    Build(comer, 1, 0); // comí, comiste, ...
    // With accents ignored all six forms would begin with "comi"; í and i count as different
    // letters, so the stem ends one letter earlier.
    EXPECT_EQ(StemStr[0], "com");
}

TEST_F(ItemContent, ReflexiveSimpleTenseKeepsPronounInAnswerButNotInStem)
{
    const int lavarse = FakeVerbs::Add("lavarse", "wash", {.reflexive = true});
    Build(lavarse, 0, 1);
    EXPECT_EQ(VerbStrs[0][0], "me lavo");
    EXPECT_EQ(Answer[0], "te lavas");
    // The pronouns have to be taken off before the rows are compared, since "me lavo" and "te
    // lavas" differ from the first letter on.
    EXPECT_EQ(StemStr[0], "lav");
}

TEST_F(ItemContent, CompoundTensesOfAReflexiveVerb)
{
    const int lavarse = FakeVerbs::Add("lavarse", "wash", {.reflexive = true});
    Build(lavarse, 7, 4);
    EXPECT_EQ(Rows(0), QStringList({"me he lavado", "te has lavado", "se ha lavado", "nos hemos lavado", "os habéis lavado", "se han lavado"}));
    EXPECT_EQ(Answer[0], "os habéis lavado");
    // The expected English participle is the gloss plus "en", so "washen" is made from "wash" just
    // as "eaten" is from "eat".
    EXPECT_EQ(EngTrans[0], "you all have washen");
    EXPECT_EQ(Header[0], "Present perfect");
    EXPECT_EQ(StemStr[0], ""); // he, has, ha ... share one letter only

    // The past perfect: haber's imperfect forms, haber's preterite gloss.
    Build(lavarse, 10, 2);
    EXPECT_EQ(Answer[0], "se había lavado");
    EXPECT_EQ(EngTrans[0], "he had washen");
    // Only the forms of haber are compared, without pronoun or participle: había, habías, habíamos
    // and the others share all of "había".
    EXPECT_EQ(StemStr[0], "había");
}

TEST_F(ItemContent, ShortLabelsOfTheLongCompoundTitles)
{
    const int comer = FakeVerbs::Add("comer", "eat", {.ending = 1});
    struct Case {
        int tense;
        const char* header;
        const char* label;
        const char* answer;
    } cases[] = {
        {11, "Future perfect", "Future perfect", "habrá comido"},
        {12, "Conditional perfect", "Conditional perfect", "habría comido"},
        {13, "Present perfect subjunctive", "Present perf. subj.", "haya comido"},
        {14, "Pluperfect subjunctive", "Pluperfect subj.", "hubiera comido"},
        {8, "Present subjunctive", "Present subjunctive", "coma"},
        {9, "Past subjunctive", "Past subjunctive", "comiera"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tense);
        Build(comer, c.tense, 2);
        EXPECT_EQ(Header[0], QString::fromUtf8(c.header));
        // Only tenses 13 and 14 shorten the label; in the other cases it equals the header, which
        // is always the full title.
        EXPECT_EQ(TenseStr[0], QString::fromUtf8(c.label));
        EXPECT_EQ(Answer[0], QString::fromUtf8(c.answer));
        EXPECT_EQ(PronounStr[0], "él");
    }
}

TEST_F(ItemContent, ThirdPersonOnlyVerbHasBlankRowsInStoredTensesOnly)
{
    const int llover = FakeVerbs::Add("llover", "rain", {.ending = 1, .third = 1});
    Build(llover, 0, 2);
    EXPECT_EQ(Rows(0), QStringList({"", "", "llove", "", "", ""}));
    EXPECT_EQ(Answer[0], "llove");
    // Blank rows take part in the comparison, so nothing is common to all six and the stem is
    // empty.
    EXPECT_EQ(StemStr[0], "");
    Build(llover, 7, 2);
    // Compound rows are put together from haber and the participle, so the blanks of the verb's
    // own simple forms do not reach them.
    for (const QString& row : VerbStrs[0])
        EXPECT_FALSE(row.isEmpty());
    // Its compound tenses say "it", as its simple ones do ("it rains").
    for (int tense : {7, 10, 11, 12, 13, 14}) {
        Build(llover, tense, 2);
        EXPECT_TRUE(EngTrans[0].contains(QLatin1String("it "))) << tense << " " << EngTrans[0].toStdString();
        EXPECT_FALSE(EngTrans[0].contains(QLatin1String("he "))) << tense << " " << EngTrans[0].toStdString();
    }
}

TEST_F(ItemContent, Participles)
{
    const int comer = FakeVerbs::Add("comer", "eat", {.ending = 1});
    Build(comer, 6, -1);
    // Row 0 holds the present participle and rows 1 to 5 repeat the past one. Tense 6 therefore
    // answers "comido" and tense 5 "comiendo" from the same rows, under one shared header;
    // TenseStr tells them apart.
    EXPECT_EQ(Rows(0), QStringList({"comiendo", "comido", "comido", "comido", "comido", "comido"}));
    EXPECT_EQ(Answer[0], "comido");
    EXPECT_EQ(EngTrans[0], "eaten");
    EXPECT_EQ(Header[0], "Past / Present Participle");
    EXPECT_EQ(TenseStr[0], "Past participle");
    EXPECT_EQ(PronounStr[0], "---");
    // "comiendo" and "comido" agree up to "comi" and then differ in e and d.
    EXPECT_EQ(StemStr[0], "comi");
    Build(comer, 5, -1);
    EXPECT_EQ(Answer[0], "comiendo");
    EXPECT_EQ(EngTrans[0], "eating");
    EXPECT_EQ(TenseStr[0], "Present participle");
}

TEST_F(ItemContent, Infinitive)
{
    const int comer = FakeVerbs::Add("comer", "eat", {.ending = 1});
    Build(comer, 16, -1);
    EXPECT_EQ(Rows(0), QStringList(6, "comer"));
    EXPECT_EQ(Answer[0], "comer");
    EXPECT_EQ(EngTrans[0], "to eat");
    EXPECT_EQ(Header[0], "Infinitive");
    EXPECT_EQ(TenseStr[0], "Infinitive");
    EXPECT_EQ(PronounStr[0], "---");
    // Six equal rows have the whole word in common, so the stem is the infinitive itself.
    EXPECT_EQ(StemStr[0], "comer");
}

TEST_F(ItemContent, ImperativePromptsAndRows)
{
    const int hablar = FakeVerbs::Add("hablar", "speak");
    struct Case {
        // Imperative persons are numbered on their own scale from 0 to 4: 1 is usted and 2 is
        // nosotros, where the other tenses have tú and él.
        int person;
        bool positive;
        const char* answer;
        // English says "speak" for four of the five persons, so the prompt adds formal or plural
        // to leave one right answer.
        const char* prompt;
        const char* label;
    } cases[] = {
        {0, true, "habla", "speak", "tú"},
        {0, false, "no hables", "don't speak", "tú"},
        {1, true, "hable", "speak (formal)", "usted"},
        {1, false, "no hable", "don't speak (formal)", "usted"},
        {2, true, "hablemos", "Let's speak", "nosotros"},
        {2, false, "no hablemos", "Let's not speak", "nosotros"},
        {3, true, "hablad", "speak (plural)", "vosotros"},
        {3, false, "no habléis", "don't speak (plural)", "vosotros"},
        {4, true, "hablen", "speak (plural/formal)", "ustedes"},
        {4, false, "no hablen", "don't speak (plural/formal)", "ustedes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prompt);
        Build(hablar, 15, c.person, c.positive);
        EXPECT_EQ(Answer[0], QString::fromUtf8(c.answer));
        EXPECT_EQ(EngTrans[0], QString::fromUtf8(c.prompt));
        EXPECT_EQ(PronounStr[0], QString::fromUtf8(c.label));
        // Five persons have to fill six rows, so the last row repeats the one for ustedes.
        EXPECT_EQ(VerbStrs[0][5], VerbStrs[0][4]);
        EXPECT_EQ(Header[0], c.positive ? "Imperative Positive" : "Imperative Negative");
        EXPECT_EQ(TenseStr[0], c.positive ? "Imperative" : "Imperative (neg)");
    }
    // Rows of the negative imperative keep their "no ", so the stem does too.
    Build(hablar, 15, 0, false);
    // The rows run "no hables", "no habléis" and so on; e against é ends the common part after "no
    // habl".
    EXPECT_EQ(StemStr[0], "no habl");
}

// Kept apart from ItemContent because a linked item is chosen by its first verb in LinkVerb, not
// by a tense, and so has no use for Build.
class LinkVerbContent : public GenTest { };

TEST_F(LinkVerbContent, PromptsAnswersAndInfinitives)
{
    const int comer = FakeVerbs::Add("comer", "eat", {.ending = 1});
    const int lavarse = FakeVerbs::Add("lavarse", "wash", {.reflexive = true});
    struct Case {
        int verb, first, person;
        // The answer holds only the first verb and ends in a space, so that Answer followed by
        // Infin reads as the whole phrase, "tiene que " and "comer". A reflexive infinitive takes
        // the pronoun of the person: lavarse becomes lavarme for 0 and lavaros for 4.
        const char* answer;
        const char* infin;
        const char* prompt;
        const char* label;
    } cases[] = {
        {comer, 5, 2, "tiene que ", "comer", "he has to eat", "él"},
        {comer, 0, 0, "necesito ", "comer", "I need to eat", "yo"},
        {comer, 4, 0, "me gusta ", "comer", "I like to eat", "yo"},
        {comer, 4, 2, "le gusta ", "comer", "he likes to eat", "él"},
        {comer, 4, 5, "les gusta ", "comer", "they like to eat", "ellos"},
        {comer, 2, 4, "vais a ", "comer", "you (plural) are going to eat", "vosotros"},
        {comer, 3, 0, "puedo ", "comer", "I am able to eat", "yo"},
        {comer, 9, 2, "trata de ", "comer", "he is trying to eat", "él"},
        {comer, 6, 2, "debe ", "comer", "he ought to eat", "él"},
        {comer, 8, 2, "prefiere ", "comer", "he prefers to eat", "él"},
        {comer, 7, 3, "empezamos a ", "comer", "we are starting to eat", "nosotros"},
        {comer, 1, 1, "quieres ", "comer", "you want to eat", "tú"},
        {lavarse, 1, 4, "queréis ", "lavaros", "you (plural) want to wash", "vosotros"},
        {lavarse, 1, 2, "quiere ", "lavarse", "he wants to wash", "él"},
        {lavarse, 1, 0, "quiero ", "lavarme", "I want to wash", "yo"},
        {lavarse, 1, 3, "queremos ", "lavarnos", "we want to wash", "nosotros"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prompt);
        Index[0] = c.verb;
        LinkVerb[0] = c.first;
        Pronoun[0] = c.person;
        // Tense and Header get marker values that LinkVerbsCalc must leave alone; both are checked
        // again after the call.
        Tense[0] = 7;
        Header[0] = "kept";
        LinkVerbsCalc(0);
        EXPECT_EQ(Answer[0], QString::fromUtf8(c.answer));
        EXPECT_EQ(Infin[0], QString::fromUtf8(c.infin));
        EXPECT_EQ(EngTrans[0], QString::fromUtf8(c.prompt));
        EXPECT_EQ(PronounStr[0], QString::fromUtf8(c.label));
        EXPECT_EQ(Tense[0], 7);
        EXPECT_EQ(Header[0], "kept");
    }
}

} // namespace
