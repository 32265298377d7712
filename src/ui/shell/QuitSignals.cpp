/*
 * Carries each caught signal as one byte through a socket pair to a notifier, which calls the
 * callback from the event loop.
 */
#include "ui/shell/QuitSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace QuitSignals {

namespace {
int sockets[2] = {-1, -1};

// Only what is safe in a signal handler: one write, errno kept.
void handler(int signal)
{
    // The interrupted code may be about to read errno, which write can change.
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t n = ::write(sockets[0], &byte, 1);
    errno = saved;
}
} // namespace

void Install(std::function<void(int signal)> onSignal)
{
    // A later call returns here, so the first callback stays.
    if (sockets[0] >= 0) return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets) != 0) return;
    // A handler never blocks, even with signals piling up unread.
    ::fcntl(sockets[0], F_SETFL, ::fcntl(sockets[0], F_GETFL) | O_NONBLOCK);

    auto* notifier = new QSocketNotifier(sockets[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [onSignal = std::move(onSignal)] {
        unsigned char byte = 0;
        // Takes one byte per activation; bytes still waiting activate the notifier again.
        if (::read(sockets[1], &byte, 1) == 1) onSignal(byte);
    });

    // The handlers go in last, once the sockets they write to exist.
    struct sigaction action { };
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int s : {SIGTERM, SIGHUP, SIGINT}) ::sigaction(s, &action, nullptr);
}

} // namespace QuitSignals
