// A desktop session manager as small as a test needs: it takes clients on
// its own ICE address and does what its standard input says, one word a
// line, reporting on its standard output what each client did.
//
// Out:  "address <networkIds>" once listening (the SESSION_MANAGER value),
//       "registered" as a client joins, "interact" as one asks to talk to
//       the learner (it is let), "saved 1" / "saved 0" as one finishes a
//       save, "closed" as one leaves.
// In:   "save"  a save before a logout (both kinds, interaction allowed);
//       "die"   the session's end;
//       "quit"  the session manager goes away at once, its connections
//               broken as a crash breaks them.

#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>

#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<SmsConn> clients;
std::vector<IceConn> connections;
// The local socket's file, which an end with no clean-up leaves behind.
std::string socketFile;

void say(const char* line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

Bool anyHost(char*) { return True; }

Status registerClient(SmsConn conn, SmPointer, char* previousId)
{
    char* id = previousId ? previousId : SmsGenerateClientID(conn);
    if (!id) return 0;
    SmsRegisterClientReply(conn, id);
    if (id != previousId) std::free(id);
    clients.push_back(conn);
    say("registered");
    return 1;
}

void interactRequest(SmsConn conn, SmPointer, int)
{
    say("interact");
    SmsInteract(conn);
}

void interactDone(SmsConn, SmPointer, Bool) { }
void saveRequest(SmsConn, SmPointer, int, Bool, int, Bool, Bool) { }
void phase2Request(SmsConn conn, SmPointer) { SmsSaveYourselfPhase2(conn); }

void saveDone(SmsConn, SmPointer, Bool success) { say(success ? "saved 1" : "saved 0"); }

void closeConnection(SmsConn conn, SmPointer, int count, char** reasons)
{
    SmFreeReasons(count, reasons);
    for (auto it = clients.begin(); it != clients.end(); ++it)
        if (*it == conn) {
            clients.erase(it);
            break;
        }
    IceConn ice = SmsGetIceConnection(conn);
    SmsCleanUp(conn);
    IceSetShutdownNegotiation(ice, False);
    IceCloseConnection(ice);
    for (auto it = connections.begin(); it != connections.end(); ++it)
        if (*it == ice) {
            connections.erase(it);
            break;
        }
    say("closed");
}

void setProperties(SmsConn, SmPointer, int count, SmProp** props)
{
    for (int i = 0; i < count; ++i) SmFreeProperty(props[i]);
    std::free(props);
}

void deleteProperties(SmsConn, SmPointer, int count, char** names)
{
    for (int i = 0; i < count; ++i) std::free(names[i]);
    std::free(names);
}

void getProperties(SmsConn conn, SmPointer) { SmsReturnProperties(conn, 0, nullptr); }

Status newClient(SmsConn, SmPointer, unsigned long* mask, SmsCallbacks* cb, char**)
{
    *mask = 0;
    std::memset(cb, 0, sizeof *cb);
    cb->register_client.callback = registerClient;
    cb->interact_request.callback = interactRequest;
    cb->interact_done.callback = interactDone;
    cb->save_yourself_request.callback = saveRequest;
    cb->save_yourself_phase2_request.callback = phase2Request;
    cb->save_yourself_done.callback = saveDone;
    cb->close_connection.callback = closeConnection;
    cb->set_properties.callback = setProperties;
    cb->delete_properties.callback = deleteProperties;
    cb->get_properties.callback = getProperties;
    *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask
        | SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask | SmsSaveYourselfDoneProcMask
        | SmsCloseConnectionProcMask | SmsSetPropertiesProcMask | SmsDeletePropertiesProcMask
        | SmsGetPropertiesProcMask;
    return 1;
}

// A client that vanished: forgotten, as a session manager forgets it.
void ioError(IceConn ice)
{
    for (auto it = connections.begin(); it != connections.end(); ++it)
        if (*it == ice) {
            connections.erase(it);
            break;
        }
}

} // namespace

int main()
{
    char error[256] = "";
    IceSetIOErrorHandler(ioError);
    if (!SmsInitialize("test", "1.0", newClient, nullptr, anyHost, sizeof error, error)) {
        std::fprintf(stderr, "SmsInitialize: %s\n", error);
        return 1;
    }
    int nListen = 0;
    IceListenObj* listen = nullptr;
    if (!IceListenForConnections(&nListen, &listen, sizeof error, error)) {
        std::fprintf(stderr, "IceListenForConnections: %s\n", error);
        return 1;
    }
    for (int i = 0; i < nListen; ++i) IceSetHostBasedAuthProc(listen[i], anyHost);
    char* ids = IceComposeNetworkIdList(nListen, listen);
    std::printf("address %s\n", ids);
    std::fflush(stdout);
    const std::string all = ids;
    std::free(ids);
    if (all.rfind("local/", 0) == 0) {
        const std::size_t from = all.find(':'), to = all.find(',');
        if (from != std::string::npos) socketFile = all.substr(from + 1, to == std::string::npos ? to : to - from - 1);
    }

    std::string input;
    for (;;) {
        std::vector<pollfd> fds;
        fds.push_back({STDIN_FILENO, POLLIN, 0});
        for (int i = 0; i < nListen; ++i) fds.push_back({IceGetListenConnectionNumber(listen[i]), POLLIN, 0});
        for (IceConn c : connections) fds.push_back({IceConnectionNumber(c), POLLIN, 0});
        if (::poll(fds.data(), fds.size(), -1) < 0) continue;
        if (fds[0].revents) {
            char buf[256];
            const ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
            if (n <= 0) {
                IceFreeListenObjs(nListen, listen);
                return 0;
            }
            input.append(buf, std::size_t(n));
            for (std::size_t nl; (nl = input.find('\n')) != std::string::npos;) {
                const std::string word = input.substr(0, nl);
                input.erase(0, nl + 1);
                if (word == "quit") {
                    if (!socketFile.empty()) ::unlink(socketFile.c_str());
                    _exit(0);
                }
                for (SmsConn c : clients) {
                    if (word == "save") SmsSaveYourself(c, SmSaveBoth, True, SmInteractStyleAny, False);
                    if (word == "die") SmsDie(c);
                }
            }
        }
        for (int i = 0; i < nListen; ++i) {
            if (!fds[std::size_t(1 + i)].revents) continue;
            IceAcceptStatus status;
            IceConn c = IceAcceptConnection(listen[i], &status);
            if (!c) continue;
            IceConnectStatus s;
            while ((s = IceConnectionStatus(c)) == IceConnectPending)
                if (IceProcessMessages(c, nullptr, nullptr) == IceProcessMessagesIOError) break;
            if (s == IceConnectAccepted) connections.push_back(c);
            else IceCloseConnection(c);
        }
        const std::vector<IceConn> now = connections;
        for (std::size_t i = 0; i < now.size(); ++i) {
            const std::size_t at = std::size_t(1 + nListen) + i;
            if (at < fds.size() && fds[at].revents) IceProcessMessages(now[i], nullptr, nullptr);
        }
    }
}
