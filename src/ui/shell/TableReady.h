#pragma once
// The verb table and the crossword grid templates are built once the
// window has shown its first page, so the window comes up without waiting
// for them. Everything that reads them passes Ensure first: a page change
// after the first page, every learner act on a control, and the test
// fixtures; Ensure builds them on the spot when the deferred build has not
// run yet.

class QWidget;

namespace TableReady {

// Marks the table as wanted by the window being opened and arranges the
// build for just after the window's first paint (or a short while after
// the open, if the window is never painted).
void BuildAfterFirstPaint(QWidget* window);

// Builds the table now when a build is wanted and has not run yet; does
// nothing otherwise (no window opened, or the table is built).
void Ensure();

// True once the wanted table is built.
bool IsReady();

} // namespace TableReady
