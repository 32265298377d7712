#pragma once
// Joining the custom lists of a settings file with those a run made while
// the file could not be read, so that neither is lost when the file is
// written again.

#include "settings/SettingsCodec.h"

namespace Preferences {

// Every list of `run` stays in its slot (so a slot the pages hold still
// names the same list); each list of `file` whose name, trimmed, no list of
// `run` has goes in the next free slot. The run's settings stay as they
// are. False when not every list fits; `run` is then unchanged.
bool AddFileLists(const SavedSettings& file, SavedSettings& run);

} // namespace Preferences
