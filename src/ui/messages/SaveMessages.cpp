// The settings writes that tell the learner when they fail: after a custom
// list is saved or deleted, and as the window closes.
#include "settings/Preferences.h"
#include "settings/SettingsNotices.h"
#include "ui/messages/Messages.h"

namespace Preferences {

namespace {
// What a write has to tell besides its failure: a damaged file copied
// aside at last, a file read again.
void tellNotice()
{
    QString message, explanation;
    if (TakeReadNotice(message, explanation)) MsgResult = OKCancelMessage(message, explanation, false);
}

// A failed save at close: O.K. closes without saving (True), Cancel goes
// back to the program (False).
bool closeUnsaved(const Notices::Notice& n)
{
    MsgResult = OKCancelMessage(n.message, n.explanation, true);
    return MsgResult;
}
} // namespace

void WriteAfterListChange(const ShowTaken& showTaken)
{
    Failure failure;
    const bool written = WritePreferences(&failure);
    if (showTaken) showTaken();
    tellNotice();
    if (written) return;
    const Notices::Notice n = Notices::SaveFailed(PreferencesFilePath(), failure, false);
    MsgResult = OKCancelMessage(n.message, n.explanation, false);
}

bool WriteAtClose(const ShowTaken& showTaken)
{
    Failure failure;
    const bool written = WritePreferences(&failure);
    if (showTaken) showTaken();
    tellNotice();
    if (written) return true;
    // The ".new" this start took in holds all the run has not saved: it
    // stays, and no other is made.
    if (NewFileHoldsTheRun()) return true;
    // The file is kept as it is, refused so that nothing in it is lost or
    // failed by the disk (a file another user owns, a full disk): what this
    // run made can still go to a new file beside it, where the folder takes
    // one and it would fit (whatever kept the file from being written).
    if (const Failure noNewFile = WhyNoNewFile(); !noNewFile.isEmpty())
        return closeUnsaved(Notices::SaveFailed(PreferencesFilePath(), failure, true, ListsOfThisRun(), noNewFile));
    const QString newFile = NewFilePath();
    const Notices::Notice n
        = Notices::KeepInNewFile(PreferencesFilePath(), failure, ListsOfThisRun(), newFile, WriteRefusal());
    MsgResult = OKCancelMessage(n.message, n.explanation, true);
    if (!MsgResult) return false;
    Failure failed;
    if (!KeepInNewFile(&failed).isEmpty()) return true;
    return closeUnsaved(Notices::NewFileFailed(newFile, failed, ListsOfThisRun()));
}

} // namespace Preferences
