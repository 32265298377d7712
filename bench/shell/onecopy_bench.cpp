// What the one-copy check costs a start: the program's own (OneCopy: the
// system's lock on a file beside the settings file, and a local socket made
// and asked through the system's calls) beside the same check made with the
// toolkit's local sockets (QLocalServer, QLocalSocket) over a plain lock:
//  - FirstStart: the lock taken and the socket listening, then both let go,
//    as every start that runs does;
//  - SecondStart: a start that finds the lock held asks the running copy,
//    whose window comes to the front and answers, as a second start does;
//  - ProgramStart: a small program started and ended, with and without the
//    toolkit's network library linked, which a program using its sockets
//    loads at every start.
// The settings file, the lock and the sockets are in folders of the run's
// own.

#include "ui/shell/OneCopy.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <thread>
#include <fcntl.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr char kRaised[] = "raised\n";

// The folders of the run: a home folder for the settings file and a runtime
// folder for the sockets.
struct Folders {
    QTemporaryDir home;
    QTemporaryDir runtime;
    QString settingsFile() const { return home.path() + QStringLiteral("/library/preferences/settings"); }
    QString librarySocket() const { return runtime.path() + QStringLiteral("/library-socket"); }
};

Folders& Run()
{
    static Folders folders;
    return folders;
}

// The same check through the toolkit's local sockets: the lock taken on a
// plain file beside the settings file (without OneCopy's care for what
// stands there), a server listening where only this user may connect (a
// socket left by a copy that crashed removed first), and a later start
// asking it and waiting for its answer.
class LibraryCopy : public QObject {
public:
    LibraryCopy(const QString& lockPath, const QString& socketPath) : lockPath_(lockPath), socketPath_(socketPath) { }
    ~LibraryCopy() override
    {
        server_.reset();
        if (lock_ >= 0) ::close(lock_);
    }

    OneCopy::Start Begin(int waitMs)
    {
        const int fd = ::open(QFile::encodeName(lockPath_).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0) return OneCopy::Start::Alone;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            lock_ = fd;
            listen();
            return OneCopy::Start::Alone;
        }
        ::close(fd);
        const QDeadlineTimer deadline(waitMs);
        do {
            QLocalSocket socket;
            socket.connectToServer(socketPath_);
            if (socket.waitForConnected(int(deadline.remainingTime()))) {
                while (socket.bytesAvailable() < qint64(sizeof kRaised - 1)
                       && socket.waitForReadyRead(int(deadline.remainingTime()))) {
                }
                return socket.readAll() == kRaised ? OneCopy::Start::HandedOver : OneCopy::Start::Blocked;
            }
            QThread::msleep(100);
        } while (!deadline.hasExpired());
        return OneCopy::Start::Blocked;
    }

    void RaiseOnRequest(QWidget* window) { window_ = window; }

private:
    void listen()
    {
        server_ = std::make_unique<QLocalServer>();
        server_->setSocketOptions(QLocalServer::UserAccessOption);
        QLocalServer::removeServer(socketPath_);
        if (!server_->listen(socketPath_)) return;
        connect(server_.get(), &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket* asking = server_->nextPendingConnection()) {
                if (window_) {
                    window_->show();
                    window_->raise();
                    window_->activateWindow();
                    asking->write(kRaised);
                }
                asking->disconnectFromServer();
                connect(asking, &QLocalSocket::disconnected, asking, &QObject::deleteLater);
            }
        });
    }

    QString lockPath_;
    QString socketPath_;
    int lock_ = -1;
    std::unique_ptr<QLocalServer> server_;
    QWidget* window_ = nullptr;
};

void FirstStartHandWritten(benchmark::State& state)
{
    for (auto _ : state) {
        OneCopy copy(Run().settingsFile());
        if (copy.Begin() != OneCopy::Start::Alone) {
            state.SkipWithError("the start did not run");
            break;
        }
    }
}
BENCHMARK(FirstStartHandWritten)->Name("FirstStart/HandWritten");

void FirstStartLibrary(benchmark::State& state)
{
    const QString lockPath = OneCopy(Run().settingsFile()).LockPath();
    for (auto _ : state) {
        LibraryCopy copy(lockPath, Run().librarySocket());
        if (copy.Begin(2000) != OneCopy::Start::Alone) {
            state.SkipWithError("the start did not run");
            break;
        }
    }
}
BENCHMARK(FirstStartLibrary)->Name("FirstStart/Library");

// The wall time of a second start on a thread of its own while this
// thread's event loop lets the running copy answer; `start` makes the
// second start.
template <class Start>
void TimeSecondStarts(benchmark::State& state, Start start)
{
    for (auto _ : state) {
        std::atomic<bool> done = false;
        OneCopy::Start result = OneCopy::Start::Alone;
        double seconds = 0;
        std::thread second([&] {
            const auto began = std::chrono::steady_clock::now();
            result = start();
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
            done = true;
        });
        while (!done) QCoreApplication::processEvents();
        second.join();
        if (result != OneCopy::Start::HandedOver) {
            state.SkipWithError("the second start was not handed over");
            break;
        }
        state.SetIterationTime(seconds);
    }
}

void SecondStartHandWritten(benchmark::State& state)
{
    OneCopy first(Run().settingsFile());
    if (first.Begin() != OneCopy::Start::Alone) {
        state.SkipWithError("the first start did not run");
        return;
    }
    QWidget window;
    first.RaiseOnRequest(&window);
    TimeSecondStarts(state, [] { return OneCopy(Run().settingsFile()).Begin(2000); });
}
BENCHMARK(SecondStartHandWritten)->Name("SecondStart/HandWritten")->UseManualTime();

void SecondStartLibrary(benchmark::State& state)
{
    const QString lockPath = OneCopy(Run().settingsFile()).LockPath();
    LibraryCopy first(lockPath, Run().librarySocket());
    if (first.Begin(2000) != OneCopy::Start::Alone) {
        state.SkipWithError("the first start did not run");
        return;
    }
    QWidget window;
    first.RaiseOnRequest(&window);
    TimeSecondStarts(state, [&] { return LibraryCopy(lockPath, Run().librarySocket()).Begin(2000); });
}
BENCHMARK(SecondStartLibrary)->Name("SecondStart/Library")->UseManualTime();

void StartProgram(benchmark::State& state, const char* program)
{
    for (auto _ : state) {
        pid_t child = 0;
        char* argv[] = {const_cast<char*>(program), nullptr};
        int status = 0;
        if (::posix_spawn(&child, program, nullptr, nullptr, argv, environ) != 0 || ::waitpid(child, &status, 0) != child
            || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the program did not run");
            break;
        }
    }
}
BENCHMARK_CAPTURE(StartProgram, WithoutNetworkLibrary, PLAIN_PROGRAM)->Name("ProgramStart/WithoutNetworkLibrary")->UseRealTime();
BENCHMARK_CAPTURE(StartProgram, WithNetworkLibrary, NETWORK_PROGRAM)->Name("ProgramStart/WithNetworkLibrary")->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform notes each window raised; the figures are all
    // that is printed.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QApplication app(argc, argv);
    // The sockets in the run's own runtime folder, not the machine's.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(Run().runtime.path()));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
