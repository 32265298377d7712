#pragma once
// The stored grid templates as constant text (GridTemplates.cpp is generated
// by tools/templates/make_templates.py).

#include "XWords.h"

#include <array>

namespace XWords {

extern const std::array<std::array<const char*, NumTemplates>, NumSizes> GridTemplates;

} // namespace XWords
