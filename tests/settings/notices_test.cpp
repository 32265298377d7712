// What the close question suggests the learner do about a save the disk
// failed follows the system's error number, whatever words the reason has:
// room on the disk for a full disk, a limit on the size of files lifted,
// the right to write for a refused permission, and nothing it cannot mend
// otherwise (nor for a refusal of the program's own, which has no number),
// and noting the custom lists only where the run made some.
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
    // Noting the lists is suggested only where the run made some.
    for (const QStringList& lists : {QStringList{QStringLiteral("mía")}, QStringList{}}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.reason) + " / " + std::to_string(c.error) + " / "
                         + std::to_string(lists.size()) + " lists");
            const Failure failure(QString::fromUtf8(c.reason), c.error);
            const QString suggests = QString::fromUtf8(c.suggests);
            const QString back = lists.isEmpty()
                ? (suggests.isEmpty() ? QStringLiteral("Press 'Cancel' to go back to the program.")
                                      : QStringLiteral("Press 'Cancel' to go back to the program, for example %1.")
                                            .arg(suggests))
                : (suggests.isEmpty()
                       ? QStringLiteral("Press 'Cancel' to go back to the program, for example to note your lists.")
                       : QStringLiteral("Press 'Cancel' to go back to the program, for example %1 or to note your "
                                        "lists.")
                             .arg(suggests));
            // No new file can be made: close without saving, or go back.
            const QString closing = Notices::SaveFailed(path, failure, true, lists).explanation;
            EXPECT_TRUE(closing.endsWith(back)) << closing.toStdString();
            // The new file could not be made either.
            const QString neither = Notices::NewFileFailed(path + QStringLiteral(".new"), failure, lists).explanation;
            EXPECT_TRUE(neither.endsWith(back)) << neither.toStdString();
            // A new file can be made beside it.
            const QString keep
                = Notices::KeepInNewFile(path, failure, lists, path + QStringLiteral(".new"), Refusal::None).explanation;
            const QString keepMend = !suggests.isEmpty() ? suggests
                : lists.isEmpty()                        ? QString()
                                                         : QStringLiteral("to note your custom lists");
            EXPECT_TRUE(keep.endsWith(keepMend.isEmpty()
                                          ? QStringLiteral("Press 'Cancel' to go back to the program.")
                                          : QStringLiteral("Press 'Cancel' to go back to the program, for example %1.")
                                                .arg(keepMend)))
                << keep.toStdString();
        }
    }
}

// The messages name what the learner sees: a grid size as the setup page
// shows it (" 19 x 19 "), not its index; and the close that saves nothing
// speaks of custom lists only where the run made some.
TEST(SaveNotices, MessagesNameWhatTheLearnerSees)
{
    struct GridCase {
        int kept, notKept;
        const char* line;
    };
    const GridCase grids[] = {
        {5, 4, "Kept: grid size 19 x 19. Not kept: grid size 17 x 17, which the settings file held."},
        {1, 3, "Kept: grid size 11 x 11. Not kept: grid size 15 x 15, which the settings file held."},
    };
    for (const GridCase& g : grids) {
        SCOPED_TRACE(g.line);
        const Conflict conflict{Setting::GridSize, QString::number(g.kept), QString::number(g.notKept)};
        const QString text = Notices::NewFileJoined(QStringLiteral("/f.new"), {}, true, {conflict}).explanation;
        EXPECT_TRUE(text.endsWith(QChar(13) + QString::fromUtf8(g.line))) << text.toStdString();
    }

    struct CloseCase {
        const char* what;
        QStringList lists;
        const char* lost;  // what the run loses
        const char* close; // what O.K. does
    };
    const CloseCase closes[] = {
        {"no list made", {}, "your settings", "Press 'O.K.' to close the program without saving your settings."},
        {"a list made", {QStringLiteral("mía")}, "your settings and the custom list \"mía\"", "Press 'O.K.' to close the program without saving your settings and custom lists."},
    };
    const QString path = QStringLiteral("/home/learner/library/preferences/com.spanish.quorel.preferences");
    const Failure failure(QStringLiteral("No space left on device"), ENOSPC);
    for (const CloseCase& c : closes) {
        SCOPED_TRACE(c.what);
        const QString lostAndClose = QStringLiteral("what was made in this run is lost: %1.\r\r%2\r\r")
                                         .arg(QString::fromUtf8(c.lost), QString::fromUtf8(c.close));
        const QString closing = Notices::SaveFailed(path, failure, true, c.lists).explanation;
        EXPECT_TRUE(closing.contains(lostAndClose)) << closing.toStdString();
        const QString neither = Notices::NewFileFailed(path + QStringLiteral(".new"), failure, c.lists).explanation;
        EXPECT_TRUE(neither.contains(lostAndClose)) << neither.toStdString();
    }
}
