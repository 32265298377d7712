#include "ui/pages/verbtests/TestProgress.h"

#include "generate/VerbTestData.h"

#include <algorithm>

namespace TestProgress {

bool AllMarked(int nQuestions, bool bothParts)
{
    using namespace VerbTestData;
    const int n = std::clamp(nQuestions, 0, MaxScores);
    for (int q = 0; q < n; ++q)
        if (Score[q] == -1 || (bothParts && Score2[q] == -1)) return false;
    return true;
}

} // namespace TestProgress
