#pragma once
// The verb table and the crossword grid templates are built on a worker
// thread while the window comes up: the program starts the build first
// thing, before it makes its window; a window opened without that (tests)
// starts it when it opens. Every part of the table passes the gate of
// VerbList::TableBuild and the grid templates pass it when a grid is read,
// so whatever reads them before the build is over waits for it, by whatever
// way it comes.

#include "engine/TableBuild.h"

namespace TableReady {

// Starts building the table and the grid templates on a worker thread (or,
// for tests, on the thread that first reads them), unless they are built
// or being built.
void StartBuilding(VerbList::TableBuild::Where where = VerbList::TableBuild::Where::Worker);

// Waits for the build under way; nothing when there is none.
void Ensure();

// True once the table is built (the first reader may still have to join
// the worker that built it).
bool IsReady();

} // namespace TableReady
