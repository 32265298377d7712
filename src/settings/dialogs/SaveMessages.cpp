// The settings writes that tell the learner when they fail: after a custom
// list is saved or deleted, and as the window closes.
#include "settings/Preferences.h"
#include "settings/SettingsNotices.h"
#include "settings/dialogs/Messages.h"

#include <cerrno>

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
    // The ".new" this start joined holds all the run has not saved: it
    // stays, and no other is made.
    if (NewFileHoldsTheRun()) return true;
    // The file is kept as it is, refused so that nothing in it is lost or
    // failed by the disk (a file another user owns, a full disk): what this
    // run made can still go to a new file beside it, where the folder takes
    // one (whatever kept the file from being written).
    // Where another holds the folder's lock (and may never let go), the
    // run goes where the session's end would keep it: a free name, which
    // needs no lock, beside any ".new" this run joined (that one stays, and
    // the next start brings both back as one).
    bool busy = failure.error == EWOULDBLOCK;
    // A new file that would not fit (under the size limit, in the room left
    // on the disk), or that the folder would not take, is no way out.
    if (!NewFileFits() || !NewFileCanBeWritten())
        return closeUnsaved(Notices::SaveFailed(PreferencesFilePath(), failure, true, ListsOfThisRun()));
    for (;;) {
        const QString newFile = NewFilePath(busy);
        const Notices::Notice n
            = Notices::KeepInNewFile(PreferencesFilePath(), failure, ListsOfThisRun(), newFile, WriteRefusal());
        MsgResult = OKCancelMessage(n.message, n.explanation, true);
        if (!MsgResult) return false;
        Failure failed;
        if (!KeepInNewFile(&failed, busy).isEmpty()) return true;
        // The ".new" this start joined is replaced under the folder's
        // lock, which another took meanwhile: the learner is asked again,
        // for a free name beside it, as the session's end would keep it.
        if (busy || failed.error != EWOULDBLOCK)
            return closeUnsaved(Notices::NewFileFailed(newFile, failed, ListsOfThisRun()));
        busy = true;
        failure = failed;
    }
}

} // namespace Preferences
