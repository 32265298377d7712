/*
 * Judges a test's progress from its marks, where -1 means unmarked, and from typed text. Stage
 * joins Begun and AllMarked, both limited by Questions to the rows or scores the page can hold.
 */
#include "ui/pages/verbtests/TestProgress.h"

#include "generate/VerbTestData.h"
#include "ui/pages/verbtests/TranslationGrid.h"

#include <algorithm>

namespace TestProgress {

namespace {

int Questions(const Page& page, int nQuestions)
{
    return std::clamp(nQuestions, 0, page.grid ? TranslationGrid::Rows : int(VerbTestData::MaxScores));
}

} // namespace

bool AllMarked(int nQuestions, bool bothParts)
{
    using namespace VerbTestData;
    const int n = std::clamp(nQuestions, 0, MaxScores);
    for (int q = 0; q < n; ++q)
        if (Score[q] == -1 || (bothParts && Score2[q] == -1)) return false;
    // With no questions the loop finds nothing unmarked, so the result is true.
    return true;
}

bool Begun(const Page& page, int nQuestions, const std::vector<QString>& typed)
{
    using namespace VerbTestData;
    const int n = Questions(page, nQuestions);
    for (int q = 0; q < n; ++q) {
        if (Score[q] != -1 || Score2[q] != -1) return true;
        // A linked test's grid has no Spanish column: its cells keep what an
        // earlier test left there.
        if (page.grid && !page.linked && TranslationGrid::Revealed(q)) return true;
    }
    return std::any_of(typed.begin(), typed.end(), [](const QString& t) { return !t.trimmed().isEmpty(); });
}

WorkStage Stage(const Page& page, int nQuestions, const std::vector<QString>& typed)
{
    // A linked row in the grid gets a single mark in Score, so Score2 is required only when
    // questions come one at a time.
    const bool finished = AllMarked(Questions(page, nQuestions), !page.grid && page.linked);
    return StageOf(Begun(page, nQuestions, typed), finished);
}

} // namespace TestProgress
