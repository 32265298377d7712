// The settings writes that tell the learner when they fail: after a custom
// list is saved or deleted, and as the window closes.
#include "settings/Preferences.h"
#include "settings/SettingsNotices.h"
#include "settings/dialogs/Messages.h"

namespace Preferences {

void WriteAfterListChange()
{
    QString reason;
    if (WritePreferences(&reason))
        return;
    const Notices::Notice n = Notices::SaveFailed(PreferencesFilePath(), reason, false);
    MsgResult = OKCancelMessage(n.message, n.explanation, false);
}

bool WriteAtClose()
{
    QString reason;
    if (WritePreferences(&reason))
        return true;
    const Notices::Notice n = Notices::SaveFailed(PreferencesFilePath(), reason, true);
    MsgResult = OKCancelMessage(n.message, n.explanation, true);
    return MsgResult;
}

} // namespace Preferences
