#pragma once
// A small hand-made verb table and a fixture that resets every piece of
// state generation touches, runs set-up and generation as the setup page
// does (recording what they refuse and ask) and scripts the random draws.

#include "engine/VerbList.h"
#include "generate/GameBoards.h"
#include "generate/SetupSelection.h"
#include "generate/VerbTestData.h"
#include "settings/Preferences.h"

#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <utility>
#include <vector>

namespace FakeVerbs {

struct Options {
    int ending = 0;         // 0 -ar, 1 -er, 2 -ir, 3 -ír
    int common = 0;         // 0 common, 1 less common, 2 uncommon
    bool reflexive = false; // infinitive given with its "se"
    int third = 0;          // 0 every person, 1 él only, 2 él and ellos only
    bool special = false;
    int stemChange = 0;
};

// Empties the table and puts haber at index 0 (HaberIdx).
void Reset();
// Appends a verb conjugated by the regular endings of its class; returns its index.
int Add(const QString& infinitive, const QString& english, Options o = {});
// Marks every form of tense box k of verb v with change category c (1..3).
void Mark(int v, int k, int c);

} // namespace FakeVerbs

struct RecordedMessage {
    QString message;
    QString explanation;
    bool showCancel;
};

class GenTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    SetupSelection& Sel() { return CurrentSelection(); }

    // The selection check, set-up and generation as the page runs them: each
    // refusal and question they give back is recorded in messages, and each
    // question answered with replyToQuestions (an O.K. runs set-up again with
    // the answer). True when the step is done.
    bool Check();
    bool Init();
    bool Generate();

    // Selections as the setup page leaves them for each mode.
    void VerbTestMode();
    void LinkVerbMode();
    void WordGameMode(int game);
    void CrosswordMode(int puzzle);
    // One of the four modes drawn from pick, its selection made as above
    // (a random game or puzzle); returns 0 verb tests, 1 linked verbs,
    // 2 word games, 3 crosswords.
    int RandomMode(std::mt19937& pick);
    void TickTenses(std::initializer_list<int> codes, bool only = true);
    void TickPronouns(std::initializer_list<int> persons);
    void SetVerbTypes(std::initializer_list<int> ticked);

    // Every later draw returns the next scripted value (and the low bound
    // once the script runs out); the draws are recorded.
    void Script(std::vector<int> values);
    // Draws from a generator with a fixed seed; the draws are recorded.
    void Seeded(unsigned seed, bool record = false);

    // Checks items 0 .. n - 1 of the activity just generated against the
    // selection: verb in the filter, tense ticked, person drawn by the rules,
    // answer not empty; counts them in items.
    void CheckItems(int n);
    int items = 0;

    // Questions answer with this.
    bool replyToQuestions = true;
    // What the page would show, in order.
    std::vector<RecordedMessage> messages;
    std::vector<std::pair<int, int>> draws; // (lo, hi) of every draw
    int emptyDraws = 0;                     // draws with hi < lo

private:
    std::deque<int> script_;
};

namespace FakeVerbs {
// Appends n regular -ar verbs with letter-only names; returns the first index.
int AddMany(int n, Options o = {});
} // namespace FakeVerbs
