#pragma once
// How far the learner has come with a test, puzzle or game, for the
// questions asked before it is dropped (a new start elsewhere, closing the
// window). Work not begun (nothing typed, chosen or moved) and work finished
// lose nothing there; only work begun and not finished is asked about. Each
// page kind decides "begun" and "finished" from its own state (TestProgress,
// CrosswordPlay, WordSearchPlay, the word games).

enum class WorkStage {
    NotBegun,
    Begun,
    Finished
};

// Finished work is finished however it came to be (a grid filled by "Fill
// all" too).
constexpr WorkStage StageOf(bool begun, bool finished)
{
    if (finished) return WorkStage::Finished;
    return begun ? WorkStage::Begun : WorkStage::NotBegun;
}
