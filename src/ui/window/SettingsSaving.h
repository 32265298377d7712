#pragma once
// The learner's settings on disk soon after they change, not only when the
// window closes: a moment after the learner's last act (a click, a key, the
// window moved or resized), and at once when the options page or the
// first-run overview is left. Each save writes only what changed (see
// Preferences::WritePreferences) and asks nothing: a save that fails is told
// at the next list save or at close.

class WndMain;

namespace SettingsSaving {

// How long after an act its settings are saved, in milliseconds.
constexpr int DelayMs = 1000;

// Starts watching the learner's acts on the window; call once as it opens.
void Watch(WndMain& w);

// Called by every page change: the options page or the overview left saves
// the settings at once.
void ScreenShown(WndMain& w);

// Saves the settings now; lists that joined the run's from the file are put
// in name order and shown.
void SaveNow(WndMain& w);

} // namespace SettingsSaving
