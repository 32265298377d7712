#pragma once
// The desktop session manager's connection. The session library ends the
// program (exit) where that connection breaks, as when the session manager
// is killed or crashes. Installed, a broken connection is set aside and the
// program runs on as if no session manager had been there: no save request
// or session's end comes any more, and nothing more is read from the
// connection.

namespace SessionLink {

// Call once, after the application object exists. Where the program is
// built without the session library, nothing is installed.
void Install();

} // namespace SessionLink
