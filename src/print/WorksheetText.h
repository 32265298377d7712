#pragma once
// The texts of the printed worksheet, read from the twenty test items: the
// cues of each question, its answer-key entry, and which questions hold
// the widest text of each column, so the column widths fit the test.

#include <QString>
#include <functional>

namespace Worksheet {

// The English infinitive of question i ("" for an item without a verb).
QString EngInfinitive(int i);
// The English phrase of question i, with " (reflexive) " after it when
// its verb is reflexive.
QString Phrase(int i);
bool IsReflexive(int i);
// The person of question i, as the translation page shows it ("---" for a
// tense without one).
QString Person(int i);
// The answer of question i, followed by its infinitive in linked-verb tests.
QString KeyEntry(int i, bool linked);

// The question (0..19) with the widest English infinitive, tense label
// (verb tests only; -1 otherwise), phrase, person and answer, measured with
// the samples the translation page uses; of equally wide ones the first wins.
struct Widest {
    int infinitive = 0;
    int tense = -1;
    int phrase = 0;
    int person = 0;
    int answer = 0;
};
Widest FindWidest(bool verbTest, const std::function<int(const QString&)>& width);
// The answer-key entry widest by `width`; of equally wide ones the first.
QString WidestKey(bool linked, const std::function<int(const QString&)>& width);

// The texts of those questions.
struct Samples {
    QString tense, infinitive, phrase, person, answer;
    bool phraseReflexive = false;
};
Samples SamplesOf(const Widest& rows, bool verbTest);

} // namespace Worksheet
