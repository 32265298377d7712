// Scrambled words: a scramble is never shown solved while its letters have
// another order, and every other order can still come.
#include "GenFixture.h"

#include "generate/Scramble.h"

#include <set>

using namespace VerbTestData;

namespace {

class ScrambleTest : public GenTest { };

TEST_F(ScrambleTest, TheAnswersOwnOrderIsDrawnAgain)
{
    const int ir = FakeVerbs::Add("ir", "go", {.ending = 2});
    FakeVerbs::AddMany(5);
    WordGameMode(0);
    TickTenses({16});
    ASSERT_TRUE(Init());
    // ir, the infinitive; its letters drawn i, r (the answer's own order),
    // then r, i.
    Script({ir, 1, 1, 1, 2, 1});
    ASSERT_TRUE(GetNextWord(0));
    EXPECT_EQ(Answer[0], "ir");
    EXPECT_EQ(Scrambled[0], "ri");
}

TEST_F(ScrambleTest, DrawsThatKeepGivingTheAnswerEndInASwap)
{
    // A scripted source that always draws the first letter left gives the
    // answer's own order every time.
    Script({});
    struct Case {
        const char* answer;
        const char* scrambled;
    } cases[] = {
        // Another order: the first two different letters of the first word
        // that has them change places.
        {"ir", "ri"},
        {"he=comido", "eh=comido"},
        {"aab", "baa"},
        {"oo=ir", "oo=ri"},
        // No other order: the answer as it is.
        {"aa", "aa"},
        {"aa=bb", "aa=bb"},
        {"o", "o"},
        {"", ""},
    };
    for (const Case& c : cases) {
        const QString answer = QString::fromUtf8(c.answer);
        EXPECT_EQ(Scramble(answer), QString::fromUtf8(c.scrambled)) << c.answer;
        EXPECT_EQ(HasOtherOrder(answer), answer != QString::fromUtf8(c.scrambled)) << c.answer;
    }
}

TEST_F(ScrambleTest, EveryOtherOrderComesAndNeverTheAnswer)
{
    const unsigned seed = 20261216;
    std::cout << "seed " << seed << std::endl;
    Seeded(seed);
    struct Case {
        const char* answer;
        std::set<QString> orders;
    } cases[] = {
        {"ir", {"ri"}},
        {"oír", {"orí", "íor", "íro", "roí", "río"}},
        {"he=va", {"eh=va", "he=av", "eh=av"}},
        {"aab", {"aba", "baa"}},
    };
    for (const Case& c : cases) {
        const QString answer = QString::fromUtf8(c.answer);
        std::set<QString> seen;
        for (int n = 0; n < 400; ++n)
            seen.insert(Scramble(answer));
        EXPECT_EQ(seen, c.orders) << c.answer;
    }
}

} // namespace
