#pragma once
// The X server gone (killed, or ended by a logout from a desktop with no
// session manager): the toolkit ends the program at once as it finds its
// connection broken, with no event and no close. It says so first, as a
// warning; the call given here runs then, once, on the main thread, while
// everything still stands, so that the run is kept before the end. Nothing
// it does can reach the screen.

#include <functional>

namespace DisplayLoss {

// Call once, after the application object exists. Where the program does
// not run on an X server, nothing is installed.
void Install(std::function<void()> onLoss);

// Whether the connection to the X server is broken (false where there is
// none).
bool Broken();

} // namespace DisplayLoss
