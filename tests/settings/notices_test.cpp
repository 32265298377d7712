// What the close question suggests the learner do about a save the disk
// failed follows the system's error number, whatever words the reason has:
// room on the disk for a full disk, a limit on the size of files lifted,
// the right to write for a refused permission, and nothing it cannot mend
// otherwise (nor for a refusal of the program's own, which has no number).
#include "settings/SettingsNotices.h"

#include <gtest/gtest.h>

#include <cerrno>

using namespace Preferences;

TEST(SaveNotices, TheCloseQuestionSuggestsWhatMendsTheCause)
{
    struct Case {
        const char* reason;
        int error;
        const char* suggests; // "" for nothing beyond noting the lists
    };
    const Case cases[] = {
        {"No space left on device", ENOSPC, "to free some disk space"},
        // A size limit on files is the running program's own: nothing the
        // learner does outside it lifts it, so nothing is suggested.
        {"File too large", EFBIG, ""},
        {"Disk quota exceeded", EDQUOT, "to free some disk space"},
        {"Permission denied", EACCES, "to make the settings folder and file writable for you"},
        {"Operation not permitted", EPERM, "to make the settings folder and file writable for you"},
        {"Read-only file system", EROFS, "to make the disk that holds the settings file writable"},
        {"Input/output error", EIO, ""},
        // Another program holds the settings folder locked for a moment.
        {"Another program holds the settings folder locked", EWOULDBLOCK, "to close it again in a moment"},
        // The same causes in other words (another language, a network
        // file system's own wording).
        {"Kein Platz mehr auf dem Gerät", ENOSPC, "to free some disk space"},
        {"The server refused the write", EACCES, "to make the settings folder and file writable for you"},
        {"The folder /home/learner/library could not be made", EACCES,
         "to make the settings folder and file writable for you"},
        // Words alone: a refusal of the program's own.
        {"No space left on device", 0, ""},
    };
    const QString path = QStringLiteral("/home/learner/library/preferences/com.spanish.quorel.preferences");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.reason) + " / " + std::to_string(c.error));
        const Failure failure(QString::fromUtf8(c.reason), c.error);
        const QString suggests = QString::fromUtf8(c.suggests);
        const QString back = suggests.isEmpty()
            ? QStringLiteral("Press 'Cancel' to go back to the program, for example to note your lists.")
            : QStringLiteral("Press 'Cancel' to go back to the program, for example %1 or to note your lists.")
                  .arg(suggests);
        // No new file can be made: close without saving, or go back.
        const QString closing = Notices::SaveFailed(path, failure, true).explanation;
        EXPECT_TRUE(closing.endsWith(back)) << closing.toStdString();
        // The new file could not be made either.
        const QString neither = Notices::NewFileFailed(path + QStringLiteral(".new"), failure, {}).explanation;
        EXPECT_TRUE(neither.endsWith(back)) << neither.toStdString();
        // A new file can be made beside it.
        const QString keep = Notices::KeepInNewFile(path, failure, {}, path + QStringLiteral(".new"), Refusal::None).explanation;
        EXPECT_TRUE(keep.endsWith(QStringLiteral("Press 'Cancel' to go back to the program, for example %1.")
                                      .arg(suggests.isEmpty() ? QStringLiteral("to note your custom lists") : suggests)))
            << keep.toStdString();
    }
}
