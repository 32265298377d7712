#include "ui/shell/TextBoxes.h"

#include "ui/layout/WndMain.h"

#include <QLineEdit>

namespace TextBoxes {

namespace {
const char* const kLearner = "quorelLearnerChange";
} // namespace

void Watch(WndMain& w)
{
    for (int i = 0; i < 24; ++i) {
        QLineEdit* box = w.vtEdit.IfCreated(i);
        // A box of a page not created yet is watched once it is.
        if (!box || box->property("quorelWatched").toBool()) continue;
        box->setProperty("quorelWatched", true);
        // The learner's edits announce themselves just before the change.
        QObject::connect(box, &QLineEdit::textEdited, box, [box] { box->setProperty(kLearner, true); });
    }
}

bool TakeLearnerChange(QLineEdit* box)
{
    const bool learner = box->property(kLearner).toBool();
    if (learner) box->setProperty(kLearner, false);
    return learner;
}

} // namespace TextBoxes
