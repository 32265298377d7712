#pragma once
// For the tests of the table's gate: a build held at its first step until a
// thread comes to the gate to wait for it, so that the overlap of a read and
// a build under way is made, not hoped for, however slow the machine. A gate that let the reader through would
// leave the build held: the test lets it go then (release), and the read
// has failed.

#include "engine/TableGate.h"

#include <atomic>

class HeldBuild {
public:
    HeldBuild()
    {
        VerbList::TableGate::SetWaitHook([this] {
            came_ = true;
            release();
        });
    }
    ~HeldBuild()
    {
        release();
        VerbList::TableGate::SetWaitHook({});
    }
    HeldBuild(const HeldBuild&) = delete;
    HeldBuild& operator=(const HeldBuild&) = delete;

    // The build's first step: waits until a thread is at the gate.
    void awaitReader() { go_.wait(false); }
    void release()
    {
        go_ = true;
        go_.notify_all();
    }
    // True once a thread came to the gate while the build was held.
    bool readerCame() const { return came_; }

private:
    std::atomic<bool> go_{false};
    std::atomic<bool> came_{false};
};
