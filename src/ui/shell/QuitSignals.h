#pragma once
// The signals that ask a program to end (SIGTERM, SIGHUP as a terminal or
// session goes, SIGINT from the keyboard) turned into a call on the event
// loop, where any work is safe: the handler itself only writes the signal's
// number to one end of a socket pair, and a notifier on the other end runs
// the call.

#include <functional>

namespace QuitSignals {

// Installs the handlers; onSignal runs on the event loop with the signal's
// number, once per signal received. Call once, after the application object
// exists.
void Install(std::function<void(int signal)> onSignal);

} // namespace QuitSignals
