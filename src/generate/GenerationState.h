#pragma once
// A copy of everything one generation writes: the test items and scores, the
// word games' working array, the word-game boards and the current puzzle's
// grid and clue tables. The driver keeps the best puzzle attempt in one and
// puts the current activity back from one when a generation fails.

#include <memory>

namespace VerbTestData {

class GenerationState {
public:
    GenerationState();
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
