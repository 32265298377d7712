// The least a start of the program does before its window: the application
// object made and gone; with WITH_NETWORK, also a local socket of the
// toolkit's network library, which the program then loads at every start.

#include <QCoreApplication>
#ifdef WITH_NETWORK
#include <QLocalSocket>
#endif

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
#ifdef WITH_NETWORK
    QLocalSocket socket;
    return socket.state() == QLocalSocket::UnconnectedState ? 0 : 1;
#else
    return 0;
#endif
}
