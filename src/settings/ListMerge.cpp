/*
 * Gathers the run's free slots and the file's unmatched lists first, and copies only once all are
 * known to fit.
 */
#include "settings/ListMerge.h"

#include <QSet>

#include <vector>

namespace Preferences {

bool AddFileLists(const SavedSettings& file, SavedSettings& run)
{
    QSet<QString> runNames;
    std::vector<std::size_t> freeSlots;
    for (std::size_t k = 0; k < CustomListSlots; ++k) {
        const QString name = run.CustomListNames[k].trimmed();
        if (name.isEmpty())
            freeSlots.push_back(k);
        else
            runNames.insert(name);
    }
    std::vector<std::size_t> added;
    for (std::size_t k = 0; k < CustomListSlots; ++k) {
        // Names added are not put in `runNames`, so two file lists sharing a name both join.
        const QString name = file.CustomListNames[k].trimmed();
        if (!name.isEmpty() && !runNames.contains(name))
            added.push_back(k);
    }
    if (added.size() > freeSlots.size())
        return false;
    for (std::size_t i = 0; i < added.size(); ++i) {
        // Free slots fill in ascending order: with 2 and 5 free, one added list takes 2.
        run.CustomListNames[freeSlots[i]] = file.CustomListNames[added[i]];
        run.CustomLists[freeSlots[i]] = file.CustomLists[added[i]];
    }
    return true;
}

} // namespace Preferences
