#pragma once
// The verb table and the crossword grid templates are built on a worker
// thread while the window comes up: the program declares the build first
// thing, so that nothing can read the table before it, and hands it to a
// worker once its window is built, as the window goes on the screen (a
// thread busy alongside the window's own start-up slows that start-up more
// than it saves); a window opened without that (tests) starts it when it
// opens. Every part of the table, the grid templates and the current grid
// their parsing leaves pass the gate of VerbList::TableGate, so whatever
// reads them before the build is over waits for it, by whatever way it
// comes.

#include "engine/TableGate.h"

namespace StartupBuild {

// Starts building the table and the grid templates on a worker thread (or,
// for tests, on the thread that first reads them), unless they are built
// or being built.
void StartBuilding(VerbList::TableGate::Where where = VerbList::TableGate::Where::Worker);
// Hands a build that waits for its first reader to a worker thread.
void BuildOnWorker();

// Waits for the build under way; nothing when there is none.
void Ensure();

// True once the table is built (the first reader may still have to join
// the worker that built it).
bool IsReady();

} // namespace StartupBuild
