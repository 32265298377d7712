#include "engine/VerbList.h"

namespace VerbList {

void CalcPresentSubjTense(int v)
{
    (void)v; // not built yet
}

} // namespace VerbList
