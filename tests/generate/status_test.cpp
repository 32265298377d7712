// What set-up and generation give back instead of showing a message: a
// refusal, a question and the answer that lets set-up go on past it, and the
// setup page's choices read from the selection, not from the settings.
#include "GenFixture.h"

#include "generate/PuzzleBuilders.h"

using namespace VerbTestData;

namespace {

class GenerationStatus : public GenTest { };

using Kind = Status::Kind;

// Set-up's two questions: each comes back until its O.K. is among the
// answers, and set-up then does the same work again and goes past it; an
// answer to the other question does not count.
TEST_F(GenerationStatus, QuestionsComeBackUntilAnswered)
{
    struct Case {
        const char* name;
        std::function<void()> mode;
        Question question;
        Question other;
        int itemsAsked;    // nVerbsInTest while the question stands
        int itemsAnswered; // nVerbsInTest once it is answered
    } cases[] = {
        {"verb test of seven verbs", [this] { VerbTestMode(); }, Question::FewVerbs, Question::FewerWords, 20, 20},
        {"linked verbs of seven verbs", [this] { LinkVerbMode(); }, Question::FewVerbs, Question::FewerWords, 10, 10},
        {"free format of 15 words", [this] { CrosswordMode(0); }, Question::FewerWords, Question::FewVerbs, 15, 7},
        {"word search of 20 words", [this] { CrosswordMode(2); Sel().nSearchWords = 20; }, Question::FewerWords, Question::FewVerbs, 20, 7},
    };
    FakeVerbs::AddMany(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.mode();
        const Status asked = GetTestDataInit();
        EXPECT_EQ(asked.kind, Kind::Asks);
        EXPECT_EQ(asked.question, c.question);
        EXPECT_FALSE(asked.message.isEmpty());
        EXPECT_EQ(nVerbsInList, 7);
        EXPECT_EQ(nVerbsInTest, c.itemsAsked);

        Answers other;
        other.Accept(c.other);
        EXPECT_EQ(GetTestDataInit(other).question, c.question);

        Answers answered;
        answered.Accept(c.question);
        const Status done = GetTestDataInit(answered);
        EXPECT_EQ(done.kind, Kind::Ready);
        EXPECT_TRUE(done.message.isEmpty());
        EXPECT_EQ(nVerbsInList, 7);
        EXPECT_EQ(nVerbsInTest, c.itemsAnswered);
    }
}

// The page's conversation: each question put once, in order; Cancel ends
// set-up on that question, a refusal is given back as it is.
TEST_F(GenerationStatus, SetUpAskingPutsEachQuestionOnce)
{
    FakeVerbs::AddMany(7);
    CrosswordMode(0);
    std::vector<Question> asked;
    auto answer = [&asked](bool ok) {
        return [&asked, ok](const Status& q) {
            asked.push_back(q.question);
            return ok;
        };
    };
    EXPECT_EQ(SetUpAsking(answer(true)).kind, Kind::Ready);
    EXPECT_EQ(asked, std::vector<Question>{Question::FewerWords});
    EXPECT_EQ(nVerbsInTest, 7);

    asked.clear();
    const Status cancelled = SetUpAsking(answer(false));
    EXPECT_EQ(cancelled.kind, Kind::Asks);
    EXPECT_EQ(cancelled.question, Question::FewerWords);
    EXPECT_EQ(asked, std::vector<Question>{Question::FewerWords});
    EXPECT_EQ(nVerbsInTest, 15) << "the smaller count waits for the O.K.";

    asked.clear();
    TickTenses({});
    const Status refused = SetUpAsking(answer(true));
    EXPECT_EQ(refused.kind, Kind::Refused);
    EXPECT_EQ(refused.question, Question::None);
    EXPECT_EQ(refused.message, "At least one tense must be selected");
    EXPECT_TRUE(asked.empty());
}

// Generation's failure is a refusal for the page to tell; a complete
// activity is Ready, with nothing to tell.
TEST_F(GenerationStatus, GenerationRefusesOrIsReady)
{
    FakeVerbs::AddMany(12);
    VerbTestMode();
    ASSERT_TRUE(GetTestDataInit().Ready());
    const Status made = GetTestDataMain();
    EXPECT_EQ(made.kind, Kind::Ready);
    EXPECT_TRUE(made.message.isEmpty());

    CrosswordMode(0);
    CurrentPuzzleBuilders().FillFreeGrid = [] { return 0; };
    const Status failed = GetTestDataMain();
    EXPECT_EQ(failed.kind, Kind::Refused);
    EXPECT_EQ(failed.message, "Error creating crossword puzzle");
    EXPECT_EQ(failed.explanation, "");
}

// The list choice, the list and the spinners come from the selection the
// page filled at Start. A "New test" of a test drawn from a custom list stays
// one while the settings' list choice has changed since (the conjugation
// page's own list buttons write it): the list's verbs are taken whatever
// their regularity, and no "Error creating test" comes of a test that worked.
TEST_F(GenerationStatus, SetupChoicesComeFromTheSelection)
{
    const int first = FakeVerbs::AddMany(12);
    for (int v = first; v < first + 12; ++v)
        FakeVerbs::Mark(v, 0, 3); // irregular in the present
    Preferences::CustomLists[4].fill(false);
    for (int v = first; v < first + 12; ++v)
        Preferences::CustomLists[4][v] = true;
    VerbTestMode();
    SetVerbTypes({0, 1, 2, 3, 6, 10}); // regular verbs only, were it not for the list
    Sel().CustomListSelected = true;
    Sel().CustomListNo = 4;
    Preferences::CustomListSelected = false;
    Preferences::CustomListNo = 0;
    ASSERT_TRUE(Init());
    EXPECT_EQ(nVerbsInList, 12);
    ASSERT_TRUE(Generate());
    ASSERT_TRUE(Generate()) << "New test";
    EXPECT_TRUE(messages.empty());

    // The spinners: the word counts and the grid size.
    CrosswordMode(0);
    Sel().nFreeWords = 11;
    Preferences::nFreeWords = 20;
    ASSERT_TRUE(Init());
    EXPECT_EQ(nVerbsInTest, 11);
    CrosswordMode(1);
    Sel().GridSizeIdx = 4;
    Preferences::GridSizeIdx = 2;
    int size = -1;
    CurrentPuzzleBuilders().GetGridFromStr = [&size](int s, int) { size = s; };
    CurrentPuzzleBuilders().FillXWordGrid = [] { return true; };
    ASSERT_TRUE(Generate());
    EXPECT_EQ(size, 3);
}

} // namespace
