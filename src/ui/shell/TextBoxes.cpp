#include "ui/shell/TextBoxes.h"

#include <QLineEdit>

namespace TextBoxes {

namespace {
const char* const kLearner = "quorelLearnerChange";
} // namespace

void Watch(QLineEdit* box)
{
    if (!box || box->property("quorelWatched").toBool()) return;
    box->setProperty("quorelWatched", true);
    // The learner's edits announce themselves just before the change.
    QObject::connect(box, &QLineEdit::textEdited, box, [box] { box->setProperty(kLearner, true); });
}

bool TakeLearnerChange(QLineEdit* box)
{
    const bool learner = box->property(kLearner).toBool();
    if (learner) box->setProperty(kLearner, false);
    return learner;
}

} // namespace TextBoxes
