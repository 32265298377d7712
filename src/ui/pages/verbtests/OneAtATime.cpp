#include "ui/pages/verbtests/OneAtATime.h"

#include "generate/AcceptedAnswers.h"
#include "generate/VerbTestData.h"

#include <algorithm>

namespace OneAtATime {

using namespace VerbTestData;

namespace {

// Linked: one of the infinitives that count occurs anywhere in the text.
bool InfinitiveFound(int n, const QString& text)
{
    for (const QString& inf : AcceptedInfinitives(n))
        if (text.contains(inf.trimmed())) return true;
    return false;
}

} // namespace

QString Trimmed(const QString& boxText)
{
    return boxText.trimmed();
}

QString FullAnswer(int n, bool linked)
{
    return linked ? Answer[n] + Infin[n] : Answer[n];
}

bool IsExact(int n, const QString& boxText, bool linked)
{
    return linked ? IsAcceptedPhrase(n, boxText) : IsAcceptedAnswer(n, boxText, false);
}

void ScoreTyped(const QString& boxText, bool linked)
{
    const int c = ThisTest;
    const QString t = Trimmed(boxText);
    if (!linked) {
        if (Score[c] == -1) {
            if (IsExact(c, t, false)) {
                Score[c] = 1;
                TotalScore[c] += 1;
            } else {
                Score[c] = 0;
            }
        }
        return;
    }
    if (Score[c] == -1) {
        if (t.contains(Answer[c])) {
            Score[c] = 1;
            TotalScore[c] += 1;
        } else {
            Score[c] = 0;
        }
    }
    if (Score2[c] == -1) {
        if (InfinitiveFound(c, t)) {
            Score2[c] = 1;
            TotalScore[c] += 1;
        } else {
            Score2[c] = 0;
        }
    }
}

bool CheckAnswer(const QString& boxText, bool linked)
{
    if (Trimmed(boxText).isEmpty()) return false;
    ScoreTyped(boxText, linked);
    return true;
}

QString ShowAnswer(bool linked)
{
    const int s = ShowTestNo;
    for (auto& row : AnsShow) row[s] = true;
    if (Score[s] == -1) Score[s] = 0;
    if (linked && Score2[s] == -1) Score2[s] = 0;
    return FullAnswer(s, linked);
}

Step CheckAndContinue(const QString& boxText, bool linked)
{
    const int s = ShowTestNo;
    if (!IsExact(s, boxText, linked)) {
        ScoreTyped(boxText, linked);
        return Step::Stayed;
    }
    if (Score[s] == -1) {
        Score[s] = 1;
        TotalScore[s] += 1;
    }
    if (linked && Score2[s] == -1) {
        Score2[s] = 1;
        TotalScore[s] += 1;
    }
    if (s < nVerbsInTest - 1) {
        ShowTestNo = s + 1;
        if (s == ThisTest) {
            ThisTest = s + 1;
            TotalScore[s + 1] = TotalScore[s];
        }
        return Step::Advanced;
    }
    return Step::Finished;
}

bool ReviewLast(bool reviewing, const QString& boxText, QString& typedSaved)
{
    if (!reviewing) typedSaved = boxText;
    if (ShowTestNo <= 0) return false;
    ShowTestNo -= 1;
    return true;
}

BoxEdit QuickAdd(const QString& text, int caret, const QString& caption)
{
    const int p = qBound(0, caret, int(text.size()));
    return {text.left(p) + caption + text.mid(p), p + int(caption.size())};
}

BoxEdit AddFirstVerb(const QString& text)
{
    const int s = ShowTestNo;
    AnsShow[1][s] = true;
    if (Score[s] == -1) Score[s] = 0;
    const QString t = Answer[s] + text;
    return {t, int(t.size())};
}

BoxEdit AddInfinitive(const QString& text)
{
    const int s = ShowTestNo;
    AnsShow[2][s] = true;
    if (Score2[s] == -1) Score2[s] = 0;
    if (Trimmed(text).isEmpty()) return {QStringLiteral(" ") + Infin[s], 0};
    QString t = text;
    if (!t.endsWith(QLatin1Char(' '))) t += QLatin1Char(' ');
    t += Infin[s];
    return {t, int(t.size())};
}

QString ScoreText(int n, bool linked)
{
    const auto str = [](int v) { return QString::number(v); };
    const QString of = QStringLiteral(" out of ");
    const bool unscored = linked ? (Score[n] == -1 && Score2[n] == -1) : Score[n] == -1;
    if (n == 0 && unscored) return QStringLiteral("0 out of 0");
    const int per = linked ? 2 : 1;
    if (unscored) return str(TotalScore[n - 1]) + of + str(per * n);
    return str(TotalScore[n]) + of + str(per * (n + 1));
}

QString FinalMessage()
{
    const int last = qBound(0, nVerbsInTest - 1, MaxScores - 1);
    return QStringLiteral("Your score is ") + QString::number(TotalScore[last]) + QStringLiteral(" out of 20");
}

Marks MarksFor(int q, const QString& boxText, bool linked)
{
    Marks m;
    const QString t = Trimmed(boxText);
    if (!linked) {
        if (Score[q] == -1) return m;
        m.blank = false;
        m.first = IsExact(q, t, false) ? Mark::Tick : Mark::Cross;
        m.score = QString::number(Score[q]);
        return m;
    }
    if (Score[q] == -1 && Score2[q] == -1) return m;
    m.blank = false;
    const QString a = Answer[q].trimmed();
    const QStringList infs = AcceptedInfinitives(q);
    const bool isInf = std::any_of(infs.begin(), infs.end(), [&t](const QString& i) { return t == i.trimmed(); });
    if (Score[q] != -1 && Score2[q] != -1) {
        if (IsExact(q, t, true)) {
            m.first = Mark::Tick;
            m.second = Mark::Tick;
        } else if (t == a) {
            m.first = Mark::Tick;
        } else if (isInf) {
            m.second = Mark::Tick;
        } else if (t.contains(a)) {
            m.first = Mark::Tick;
            m.second = Mark::Cross;
        } else if (InfinitiveFound(q, t)) {
            m.first = Mark::Cross;
            m.second = Mark::Tick;
        } else {
            m.first = Mark::Cross;
            m.second = Mark::Cross;
        }
    } else if (Score2[q] == -1) {
        m.first = t.contains(a) ? Mark::Tick : Mark::Cross;
    } else {
        m.second = InfinitiveFound(q, t) ? Mark::Tick : Mark::Cross;
    }
    m.score = (Score[q] == -1 ? QStringLiteral("-") : QString::number(Score[q])) + QLatin1Char('/')
        + (Score2[q] == -1 ? QStringLiteral("-") : QString::number(Score2[q]));
    return m;
}

} // namespace OneAtATime
