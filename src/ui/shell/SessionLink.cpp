#include "ui/shell/SessionLink.h"

#ifdef QUOREL_ICE
#include <X11/ICE/ICElib.h>

#include <fcntl.h>
#include <sys/eventfd.h>
#include <unistd.h>
#endif

namespace SessionLink {

#ifdef QUOREL_ICE
namespace {
// Called as a read or write on the connection fails, in place of the
// library's own handler, which ends the program. The connection's socket
// is replaced, under its number, by one that never has anything to read:
// the toolkit goes on watching that number and is never woken by it again,
// and the connection stays open for the toolkit to close as it ends.
void setAside(IceConn connection)
{
    const int fd = IceConnectionNumber(connection);
    if (fd < 0) return;
    const int quiet = ::eventfd(0, EFD_CLOEXEC);
    if (quiet < 0) return;
    ::dup3(quiet, fd, O_CLOEXEC);
    ::close(quiet);
}
} // namespace
#endif

void Install()
{
#ifdef QUOREL_ICE
    IceSetIOErrorHandler(setAside);
#endif
}

} // namespace SessionLink
