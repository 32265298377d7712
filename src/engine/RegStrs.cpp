#include "engine/VerbList.h"

namespace VerbList {

void InitRegStrs()
{
    // not built yet
}

} // namespace VerbList
