#pragma once
// What the learner does on the two screens that set settings, without a
// window, as their handlers do: the first-run overview's steps, and the
// list editor from its opening on the lists' manager to its save, its
// cancel, or the program's end while a list is being edited.

#include "settings/Preferences.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace LearnerScreens {

// The names the learner gives lists.
inline const QStringList ListNames{"ana", "beto", "casa", "dedo", "eco", "foca"};

// A number drawn from lo..hi, both included.
using DrawIn = std::function<int(int lo, int hi)>;

// The overview the start asked for (EnterOptions): groups ticked and
// unticked (a group ticked ticks its tenses), vosotros, the overview's own
// box, a text size; it goes on only with a tense group ticked. Returns what
// was done, to follow a sequence.
QString ForcedOverview(const DrawIn& in);

class ListEditor {
public:
    bool IsOpen() const { return open_; }
    // Opened from the manager: a new list, a list edited or a list copied
    // (the last two of a list drawn). "" where it cannot be opened (no
    // room for a new list).
    QString Open(const DrawIn& in);
    // One act on the open editor: verbs moved, a name typed, the list saved
    // (`save`: the settings file is to be written at once, as the save
    // writes it), or the editor left without saving. Returns what was done.
    QString Act(const DrawIn& in, bool& save);
    // The program ends with no question answered (the session's end): the
    // list being edited is kept beside the others as such an end keeps it.
    // Returns what was done ("" where nothing was being edited).
    QString KeepAtSessionEnd();
    // The program's close: the learner answered its question to leave the
    // edit unsaved.
    void Drop();

private:
    bool open_ = false;
    QString name_;
    std::array<bool, Preferences::CustomListWidth> verbs_{};
};

} // namespace LearnerScreens
