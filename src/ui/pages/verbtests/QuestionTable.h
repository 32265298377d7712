#pragma once
// The tense table that a verb-test question shows on the one-question page:
// its person labels, its forms and the row of the blank answer cell.

#include <QString>

struct QuestionTable {
    int k = 9;           // table rows (two header rows and the person rows) + 1
    QString labels;      // person labels joined by ">"
    QString labelSample; // the text whose width is the label column's
    QString forms;       // the item's forms joined by ">"
    int answerRow = 0;   // person row of the blank cell, 0-based
};

// The table of test item n; noVos leaves the vosotros person out.
QuestionTable TableFor(int n, bool noVos);
