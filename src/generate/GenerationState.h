#pragma once
// A copy of everything one generation writes: the test items and scores, the
// word games' working array, the word-game boards and the current puzzle's
// grid and clue tables. The driver keeps the best puzzle attempt in one and
// puts the current activity back from one when a generation fails.
//
// With its set-up, the copy also holds what Start's checks and questions
// write before the generation: the setup page's choices, the counts, the
// verbs that take part and the standard crossword's candidate words. Start
// takes one before it checks and makes a new activity, and puts it back when
// the new one does not begin (a refusal, a Cancel), so the work kept
// elsewhere, and its "New test", stay as they were.

#include <memory>

namespace VerbTestData {

class GenerationState {
public:
    enum class Scope {
        Generated, // what a generation writes
        WithSetUp  // and the set-up it was made from
    };
    explicit GenerationState(Scope scope = Scope::Generated);
    ~GenerationState();
    GenerationState(const GenerationState&) = delete;
    GenerationState& operator=(const GenerationState&) = delete;

    // Copies the live state into this one.
    void Take();
    // Puts this copy back into the live state.
    void Restore() const;

private:
    struct Data;
    std::unique_ptr<Data> d;
};

} // namespace VerbTestData
