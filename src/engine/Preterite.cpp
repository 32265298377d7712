#include "engine/VerbList.h"

namespace VerbList {

void CalcPreteriteTense(int v)
{
    (void)v; // not built yet
}

} // namespace VerbList
