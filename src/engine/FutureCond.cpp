#include "engine/VerbList.h"

namespace VerbList {

void CalcFutureCondTense(int v)
{
    (void)v; // not built yet
}

} // namespace VerbList
