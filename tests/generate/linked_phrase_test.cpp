// A typed linked-verb phrase judged part by part, word for word, on items of
// the shipped verb list: a verb whose name holds the asked one ("salir"
// holds "ir") or a first verb inside other words ("no quiero") is wrong; a
// reflexive infinitive's pronoun counts attached or before the first verb,
// in the person's form and in one place.
#include "ItemsOnRealTable.h"

#include "generate/AcceptedAnswers.h"
#include "generate/LinkedPhrase.h"

using namespace VerbTestData;

namespace {

using LinkedPhrase = ItemsOnRealTable;

constexpr PhrasePart R = PhrasePart::Right;
constexpr PhrasePart W = PhrasePart::Wrong;
constexpr PhrasePart M = PhrasePart::Missing;

const char* Name(PhrasePart p) { return p == R ? "right" : (p == W ? "wrong" : "missing"); }

TEST_F(LinkedPhrase, EachPartIsJudgedWordForWord)
{
    struct Case {
        const char* verb;
        int firstVerb; // 0 necesitar, 1 querer, 2 ir a, 4 gustar, 5 tener que
        int person;
        const char* typed;
        PhrasePart first;
        PhrasePart infinitive;
    };
    // clang-format off
    const Case cases[] = {
        // "I want to go": only ir, not a verb that ends in "ir".
        {"ir", 1, 0, "quiero ir", R, R},
        {"ir", 1, 0, "quiero salir", R, W},
        {"ir", 1, 0, "quiero dormir", R, W},
        {"ir", 1, 0, "quiero huir", R, W},
        {"ir", 1, 0, "quiero seguir", R, W},
        // "I want to leave": dejar and the verbs that mean leave.
        {"dejar", 1, 0, "quiero dejar", R, R},
        {"dejar", 1, 0, "quiero salir", R, R},
        {"dejar", 1, 0, "quiero marcharme", R, R},
        {"dejar", 1, 0, "quiero salirse", R, W},
        {"dejar", 1, 0, "quiero dejarme", R, W},
        {"dejar", 1, 0, "no quiero dejar", W, R},
        {"dejar", 1, 0, "quiere dejar", W, R},
        {"dejar", 1, 0, "quiero dejar algo", R, W},
        {"comer", 0, 0, "necesito comerlo", R, W},
        // The pronoun attached or before the first verb, in the person's form.
        {"irse", 1, 0, "quiero irme", R, R},
        {"irse", 1, 0, "me quiero ir", R, R},
        {"dejar", 1, 0, "me quiero ir", R, R},
        {"irse", 1, 1, "te quieres ir", R, R},
        {"irse", 1, 2, "se quiere ir", R, R},
        {"irse", 2, 3, "nos vamos a ir", R, R},
        {"irse", 5, 5, "se tienen que ir", R, R},
        {"quedar", 1, 3, "nos queremos quedar", R, R},
        {"irse", 1, 0, "te quiero ir", R, W},
        {"irse", 1, 2, "me quiere ir", R, W},
        {"irse", 1, 0, "me quiero irme", R, W},
        {"irse", 1, 0, "quiero ir", R, W},
        {"irse", 1, 0, "quiero irse", R, W},
        {"comer", 1, 0, "me quiero comer", R, W},
        // gustar keeps its own pronoun in front.
        {"irse", 4, 0, "me gusta irme", R, R},
        {"irse", 4, 0, "me me gusta ir", R, W},
        {"irse", 4, 0, "te gusta irme", W, R},
        // One part typed alone; blanks; nothing.
        {"irse", 1, 0, "quiero", R, M},
        {"irse", 1, 0, "me quiero", R, M},
        {"irse", 5, 0, "tengo que", R, M},
        {"irse", 1, 0, "irme", M, R},
        {"ir", 1, 0, "salir", W, W},
        {"irse", 1, 0, "  quiero   irme ", R, R},
        {"irse", 1, 0, "", W, W},
        {"irse", 1, 0, "   ", W, W},
        // Letters and accents count.
        {"ir", 1, 0, "Quiero ir", W, R},
        {"reírse", 1, 0, "quiero reirme", R, W},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.verb) + " " + std::to_string(c.firstVerb) + " " + std::to_string(c.person) + " \""
                     + c.typed + "\"");
        ASSERT_GE(V(c.verb), 0);
        LinkedItem(c.verb, c.firstVerb, c.person);
        const PhraseJudgement j = JudgePhrase(0, U(c.typed));
        EXPECT_EQ(j.firstVerb, c.first) << "first verb " << Name(j.firstVerb);
        EXPECT_EQ(j.infinitive, c.infinitive) << "infinitive " << Name(j.infinitive);
        EXPECT_EQ(IsAcceptedPhrase(0, U(c.typed)), c.first == R && c.infinitive == R);
    }
}

// Every item's own full answer, and the pronoun before the first verb where
// it may stand, is right for every first verb and person.
TEST_F(LinkedPhrase, TheExpectedPhraseIsRightForEveryFirstVerbAndPerson)
{
    for (const char* verb : {"comer", "irse", "levantarse"}) {
        for (int lv = 0; lv <= 9; ++lv) {
            for (int p = 0; p < 6; ++p) {
                SCOPED_TRACE(std::string(verb) + " " + std::to_string(lv) + " " + std::to_string(p));
                LinkedItem(verb, lv, p);
                EXPECT_TRUE(IsAcceptedPhrase(0, Answer[0] + Infin[0]));
                if (!VerbList::Reflexive[V(verb)]) continue;
                const QString bare = VerbList::Infinitive[V(verb)].chopped(2);
                const QString climbed = ObjectPronoun(p) + U(" ") + Answer[0] + bare;
                EXPECT_EQ(IsAcceptedPhrase(0, climbed), PronounMayClimb(lv));
            }
        }
    }
}

} // namespace
