#include "ui/shell/TextBoxes.h"

#include "engine/VerbList.h"
#include "generate/VerbTestData.h"
#include "settings/Preferences.h"
#include "ui/layout/WndMain.h"

#include <QLineEdit>

namespace TextBoxes {

namespace {
const char* const kLearner = "quorelLearnerChange";

bool InItems(int n) { return n >= 0 && n < int(VerbTestData::Score.size()); }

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

void CheckOneAtATime(WndMain& w)
{
    using namespace VerbTestData;
    const int n = ShowTestNo;
    if (!InItems(n) || !InItems(ThisTest)) return;
    const QString T = w.vtEdit(20)->Text().trimmed();
    const bool right = (w.VerbTests && T == Answer[n]) || (w.LinkVerbs && T == Answer[n] + Infin[n]);
    if (right) {
        if (Score[n] == -1) {
            Score[n] = 1;
            TotalScore[n] += 1;
        }
        if (w.LinkVerbs && Score2[n] == -1) {
            Score2[n] = 1;
            TotalScore[n] += 1;
        }
        if (n < nVerbsInTest - 1 && InItems(n + 1)) {
            ShowTestNo = n + 1;
            if (n == ThisTest) {
                ThisTest = n + 1;
                TotalScore[n + 1] = TotalScore[n];
            }
            w.vt1Canvas->SetVisible(false);
            w.vtEdit(20)->SetText(QString());
            w.UpdateTest1Screen();
            w.vtEdit(20)->setFocus();
            w.vt1Canvas->SetVisible(true);
            w.vt1bn(4)->SetEnabled(true);
        } else {
            const int last = qBound(0, nVerbsInTest - 1, int(TotalScore.size()) - 1);
            Preferences::MsgResult = Preferences::OKCancelMessage(
                QStringLiteral("Your score is ") + QString::number(TotalScore[last]) + QStringLiteral(" out of 20"),
                QString(), false);
            w.ThisScreen = 0;
            w.Pages->SetValue(w.iPage[0]);
        }
        return;
    }
    const int t = ThisTest;
    if (w.VerbTests) {
        if (Score[t] == -1) Score[t] = 0;
    } else if (w.LinkVerbs) {
        // Part credit: the first verb's form and the infinitive count apart.
        if (Score[t] == -1) {
            if (T.contains(Answer[n])) {
                Score[t] = 1;
                TotalScore[t] += 1;
            } else {
                Score[t] = 0;
            }
        }
        if (Score2[t] == -1) {
            if (T.contains(Infin[n])) {
                Score2[t] = 1;
                TotalScore[t] += 1;
            } else {
                Score2[t] = 0;
            }
        }
    }
    w.vt1Canvas->Refresh();
    w.vt1CanvasAns->Refresh();
}

} // namespace TextBoxes
