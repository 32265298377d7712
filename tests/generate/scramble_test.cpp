// Scrambled words: no word of a scramble is shown in its own order while its
// letters have another, and every other order can still come.
#include "GenFixture.h"

#include "generate/Scramble.h"

#include <QRandomGenerator>

#include <algorithm>
#include <functional>
#include <iostream>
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
        // Another order: in each word that has one, its first letter and
        // the first letter unlike it change places.
        {"ir", "ri"},
        {"he=comido", "eh=ocmido"},
        {"aab", "baa"},
        {"oo=ir", "oo=ri"},
        {"no=te=vayas", "on=et=avyas"},
        // No other order: the answer as it is.
        {"aa", "aa"},
        {"aa=bb", "aa=bb"},
        {"o", "o"},
        {"", ""},
    };
    for (const Case& c : cases) {
        const QString answer = QString::fromUtf8(c.answer);
        EXPECT_EQ(Scramble(answer), QString::fromUtf8(c.scrambled)) << c.answer;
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
        {"he=va", {"eh=av"}},
        {"ya=oír", {"ay=orí", "ay=íor", "ay=íro", "ay=roí", "ay=río"}},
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

// Every word of an answer that has another order of its letters comes in
// another order, whatever the draws, and keeps its letters; the "=" stay
// where they are. Over many seeds from one printed seed (QUOREL_TEST_SEED
// replays a run).
TEST_F(ScrambleTest, EveryWordThatCanChangeIsScrambled)
{
    bool given = false;
    const unsigned first = qEnvironmentVariable("QUOREL_TEST_SEED").toUInt(&given);
    const unsigned base = given ? first : QRandomGenerator::system()->generate();
    std::cout << "seed " << base << " (QUOREL_TEST_SEED=" << base << " replays this run)" << std::endl;
    const char* answers[] = {
        "he=llorado", "ha=dirigido", "ha=presentado", "he=acabado", "he=ido",
        "no=te=vayas", "se=va", "ya=oír", "oo=ir", "aa=bb", "a=ver", "ir"};
    auto sorted = [](QString s) {
        std::sort(s.begin(), s.end());
        return s;
    };
    constexpr unsigned Seeds = 300;
    for (unsigned n = 0; n < Seeds; ++n) {
        const unsigned seed = base + n;
        Seeded(seed);
        for (const char* a : answers) {
            const QString answer = QString::fromUtf8(a);
            const QString scrambled = Scramble(answer);
            const QStringList words = answer.split(QLatin1Char('='));
            const QStringList got = scrambled.split(QLatin1Char('='));
            ASSERT_EQ(got.size(), words.size()) << a << " gave " << scrambled.toStdString() << ", seed " << seed;
            for (qsizetype w = 0; w < words.size(); ++w) {
                const QString& word = words.at(w);
                // Two different letters: another order.
                const bool canChange = std::adjacent_find(word.begin(), word.end(), std::not_equal_to<>()) != word.end();
                EXPECT_EQ(sorted(got.at(w)), sorted(word)) << a << " gave " << scrambled.toStdString() << ", seed " << seed;
                if (canChange)
                    EXPECT_NE(got.at(w), word) << "word " << w << " of " << a << " in its own order, seed " << seed;
                else
                    EXPECT_EQ(got.at(w), word) << a << ", seed " << seed;
            }
        }
        if (HasFailure())
            return; // the first seed that fails tells enough
    }
}

} // namespace
