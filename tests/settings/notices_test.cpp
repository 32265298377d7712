// What the close question suggests the learner do about a save the disk
// failed follows the system's reason: room on the disk for a full disk, a
// limit on the size of files lifted, the right to write for a refused
// permission, and nothing it cannot mend otherwise.
#include "settings/SettingsNotices.h"

#include <gtest/gtest.h>

using namespace Preferences;

TEST(SaveNotices, TheCloseQuestionSuggestsWhatMendsTheCause)
{
    struct Case {
        const char* reason;
        const char* suggests; // "" for nothing beyond noting the lists
    };
    const Case cases[] = {
        {"No space left on device", "to free some disk space"},
        {"File too large", "to lift the limit set on the size of your files"},
        {"Disk quota exceeded", "to free some disk space"},
        {"Permission denied", "to make the settings folder and file writable for you"},
        {"Read-only file system", "to make the disk that holds the settings file writable"},
        {"Input/output error", ""},
    };
    const QString path = QStringLiteral("/home/learner/library/preferences/com.spanish.quorel.preferences");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        const QString reason = QString::fromUtf8(c.reason);
        const QString suggests = QString::fromUtf8(c.suggests);
        // No new file can be made: close without saving, or go back.
        const QString closing = Notices::SaveFailed(path, reason, true).explanation;
        EXPECT_TRUE(closing.endsWith(suggests.isEmpty()
                                         ? QStringLiteral("Press 'Cancel' to go back to the program, for example to "
                                                          "note your lists.")
                                         : QStringLiteral("Press 'Cancel' to go back to the program, for example %1 "
                                                          "or to note your lists.")
                                               .arg(suggests)))
            << closing.toStdString();
        // A new file can be made beside it.
        const QString keep = Notices::KeepInNewFile(path, reason, {}, path + QStringLiteral(".new"), Refusal::None).explanation;
        EXPECT_TRUE(keep.endsWith(QStringLiteral("Press 'Cancel' to go back to the program, for example %1.")
                                      .arg(suggests.isEmpty() ? QStringLiteral("to note your custom lists") : suggests)))
            << keep.toStdString();
        if (!reason.contains(QStringLiteral("space")) && !reason.contains(QStringLiteral("quota"))) {
            EXPECT_FALSE(closing.contains(QStringLiteral("disk space")));
            EXPECT_FALSE(keep.contains(QStringLiteral("disk space")));
        }
    }
}
