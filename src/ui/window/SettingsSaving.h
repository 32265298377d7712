#pragma once
// The learner's settings on disk soon after they change, not only when the
// window closes: a moment after the learner's last act (a click, a key, the
// window moved or resized) of a burst of acts, yet never much later than
// its first act, so that a long burst (typing on and on) is saved along the
// way; and at once when the options page or the first-run overview is
// left. Each save writes only what changed (see
// Preferences::WritePreferences) and asks nothing: a save that fails is
// told at the next list save or at close.

#include <algorithm>

class WndMain;

namespace SettingsSaving {

// How long after the last act of a burst its settings are saved, and how
// long after its first at the latest, in milliseconds.
constexpr int DelayMs = 1000;
constexpr int LongestDelayMs = 3000;

// When the save of a burst that began at firstAct and was last acted on at
// lastAct is due (milliseconds on one clock).
constexpr long long SaveDue(long long firstAct, long long lastAct)
{
    return std::min(lastAct + DelayMs, firstAct + LongestDelayMs);
}

// Starts watching the learner's acts on the window; call once as it opens.
void Watch(WndMain& w);

// Called by every page change: the options page or the overview left saves
// the settings at once.
void ScreenShown(WndMain& w);

// Saves the settings now; lists that joined the run's from the file are put
// in name order and shown, and what was joined is told.
void SaveNow(WndMain& w);

} // namespace SettingsSaving
