#pragma once
// The learner's settings on disk soon after they change, not only when the
// window closes: a moment after the learner's last act (a click, a key, the
// window moved or resized) of a burst of acts, yet never much later than
// its first act, so that a long burst (typing on and on) is saved along the
// way; and at once when the options page or the first-run overview is
// left. Each save writes only what changed (see
// Preferences::WritePreferences) and asks nothing: a save that fails is
// told at the next list save or at close. After a save
// that took settings of the file, the window shows them.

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
// in name order and shown, settings taken from the file are shown (see
// ShowSettingsTaken), and what was joined is told. A save that fails is
// told at the next list save or at close.
void SaveNow(WndMain& w);

// After a save (here, or of a list): where it took settings of the file
// into the run (Preferences::TakeSettingsFromFile), the page shows them,
// at the text size they give as the window holds it.
void ShowSettingsTaken(WndMain& w);

} // namespace SettingsSaving
