#pragma once
// Runs a check as another user (nobody), in a process of its own, with the
// home folder given to that user: root opens, writes and makes anything
// whatever its mode, so a case that rests on a refused permission, run as
// root (as CI runs), would test nothing. Header-only; Qt Core.

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>

#include <functional>

#include <grp.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

// What failed, "" where nothing did. `check` runs in a child process that
// owns `homeFolder` and everything in it, and has its runtime folder there.
inline QString AsAnotherUser(const QString& homeFolder, const std::function<QString()>& check)
{
    constexpr uid_t Nobody = 65534;
    int out[2];
    if (::pipe(out) != 0) return QStringLiteral("no pipe");
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(out[0]);
        ::close(out[1]);
        return QStringLiteral("no process for the other user");
    }
    if (child == 0) {
        ::close(out[0]);
        QByteArray failed;
        // That user's runtime folder, in the home folder given to it.
        const QString runtimeFolder = homeFolder + QStringLiteral("/runtime");
        QDir().mkdir(runtimeFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeFolder));
        QDirIterator all(homeFolder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                         QDirIterator::Subdirectories);
        bool given = ::chown(QFile::encodeName(homeFolder).constData(), Nobody, Nobody) == 0;
        while (all.hasNext())
            given = ::lchown(QFile::encodeName(all.next()).constData(), Nobody, Nobody) == 0 && given;
        if (!given || ::setgroups(0, nullptr) != 0 || ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0)
            failed = "could not become another user";
        else
            failed = check().toUtf8();
        if (::write(out[1], failed.constData(), std::size_t(failed.size())) != failed.size()) ::_exit(2);
        ::_exit(failed.isEmpty() ? 0 : 1);
    }
    ::close(out[1]);
    QByteArray said;
    char buffer[256];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, int(n));
    ::close(out[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return QString();
    return said.isEmpty() ? QStringLiteral("the other user's process ended with %1").arg(status)
                          : QString::fromUtf8(said);
}
