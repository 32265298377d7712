#pragma once
// A copy of the current activity together with the set-up it was made from:
// everything a generation writes (GenerationState), and what Start's checks
// and questions write before it (the setup page's choices, the counts, the
// verbs that take part, the standard crossword's candidate words). Start
// takes one before it checks and makes a new activity, and puts it back when
// the new one does not begin (a refusal, a Cancel), so the work kept
// elsewhere, and its "New test", stay as they were.

#include <memory>

namespace VerbTestData {

class ActivitySnapshot {
public:
    ActivitySnapshot();
    ~ActivitySnapshot();
    ActivitySnapshot(const ActivitySnapshot&) = delete;
    ActivitySnapshot& operator=(const ActivitySnapshot&) = delete;

    // Copies the live state into this one.
    void Take();
    // Puts this copy back into the live state.
    void Restore() const;

private:
    struct Data;
    std::unique_ptr<Data> d;
};

} // namespace VerbTestData
