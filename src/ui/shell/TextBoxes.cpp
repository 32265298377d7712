#include "ui/shell/TextBoxes.h"

#include "engine/VerbList.h"
#include "generate/VerbTestData.h"
#include "ui/layout/WndMain.h"

#include <QLineEdit>

namespace TextBoxes {

namespace {
const char* const kLearner = "quorelLearnerChange";

QString InfinitiveOf(int item)
{
    if (item < 0 || item >= int(VerbTestData::Index.size())) return QString();
    const int v = VerbTestData::Index[item];
    return (v >= 0 && v < VerbList::MaxVerbs) ? VerbList::Infinitive[v] : QString();
}
} // namespace

void Watch(WndMain& w)
{
    for (int i = 0; i < 24; ++i) {
        QLineEdit* box = w.vtEdit(i);
        if (box->property("quorelWatched").toBool()) continue;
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

void CheckGridRow(WndMain& w, int r)
{
    using namespace VerbTestData;
    if (r < 0 || r > 19) return;
    const QString T = w.vtEdit(r)->Text().trimmed();
    const QString infinitive = InfinitiveOf(r);
    bool hint = false;
    if (w.VerbTests && Score[r] == -1 && w.Show1[0][r] != infinitive && !T.isEmpty()
        && T.left(1) != Answer[r].left(1)) {
        // A wrong first letter: show the infinitive once, before scoring.
        w.Show1[0][r] = infinitive;
        hint = true;
    }
    if (!hint) {
        if (Score[r] == -1 && !T.isEmpty()) {
            const bool right = (w.VerbTests && T == Answer[r]) || (w.LinkVerbs && T == Answer[r] + Infin[r]);
            if (right) {
                Score[r] = 1;
                TotalScore[0] += 1;
            } else {
                Score[r] = 0;
            }
            TotalScore[1] += 1;
        }
        w.vtEdit(r < 19 ? r + 1 : 0)->setFocus();
    }
    w.vt2Canvas->Refresh();
}

} // namespace TextBoxes
