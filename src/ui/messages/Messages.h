#pragma once
// The two message dialogs, and the settings writes that tell the learner
// when they fail. Everything else of the settings store needs no widgets
// (Preferences.h).

#include <QString>
#include <functional>

class QWidget;

namespace Preferences {

// The message dialogs: "O.K." and, when showCancel, Cancel. A carriage
// return in a text is a line break. Both return False only for Cancel
// (Escape and closing count as Cancel when Cancel is shown).
// OKCancelMessage is window-modal within the message parent (SetMessageParent),
// OKCancelModal application-modal with no parent.
bool OKCancelMessage(const QString& message, const QString& explanation, bool showCancel);
bool OKCancelModal(const QString& message, const QString& explanation, bool showCancel);

// The window that OKCancelMessage attaches its dialog to (nullptr: none).
void SetMessageParent(QWidget* parent);

// While set, both message helpers call the hook instead of showing a
// dialog and return its result. An empty function restores the dialogs.
using MessageHook = std::function<bool(const QString& msg, const QString& expl, bool showCancel)>;
void SetMessageHook(MessageHook hook);

// What the window does once a write took settings or lists of the file
// into this run: it shows them, before any message that says it does.
using ShowTaken = std::function<void()>;

// Writes the file after the learner saved or deleted a custom list; a write
// that fails is told (which file, why) with O.K. only.
void WriteAfterListChange(const ShowTaken& showTaken = {});
// Writes the file as the window closes. A write that fails is told (which
// file, why), and the learner chooses: O.K. closes without saving (True),
// Cancel goes back to the program (False). Where the write was refused so
// that nothing in the file is lost, or failed where the folder still takes
// a new file, the message names what this run made, and O.K. keeps it in a
// new file beside the old one (named) and closes. A new file that cannot be
// kept (WhyNoNewFile) is not offered: the message says why.
bool WriteAtClose(const ShowTaken& showTaken = {});

} // namespace Preferences
