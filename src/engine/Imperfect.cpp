#include "engine/VerbList.h"

namespace VerbList {

void CalcImperfectTense(int v)
{
    (void)v; // not built yet
}

} // namespace VerbList
