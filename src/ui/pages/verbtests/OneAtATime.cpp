/*
 * Runs the test on the shared arrays of VerbTestData. ThisTest is the furthest question reached
 * and ShowTestNo the one displayed, which falls behind during a review. Score and Score2 hold -1
 * until a part is scored, and TotalScore[n] is the running total up to question n. The check and
 * add functions write these arrays, while ScoreText, FinalMessage and MarksFor only read them to
 * produce what the page shows.
 */
#include "ui/pages/verbtests/OneAtATime.h"

#include "generate/AcceptedAnswers.h"
#include "generate/LinkedPhrase.h"
#include "generate/VerbTestData.h"

namespace OneAtATime {

using namespace VerbTestData;

namespace {

// Scores one unscored part of question `test`.
void ScorePart(int test, int& score, bool right)
{
    // The first result stands: typing the right answer after a wrong one neither changes the score
    // nor adds to the total again.
    if (score != -1) return;
    score = right ? 1 : 0;
    TotalScore[test] += score;
}

// A part's mark. A part not typed at all leaves its slot empty while the
// other part is scored too, and shows a cross when it is scored alone.
Mark MarkOf(PhrasePart p, bool bothScored)
{
    if (p == PhrasePart::Right) return Mark::Tick;
    return p == PhrasePart::Missing && bothScored ? Mark::None : Mark::Cross;
}

} // namespace

QString Trimmed(const QString& boxText)
{
    return boxText.trimmed();
}

QString FullAnswer(int n, bool linked)
{
    // Nothing is put between the parts, so the space has to be part of Answer[n].
    return linked ? Answer[n] + Infin[n] : Answer[n];
}

bool IsExact(int n, const QString& boxText, bool linked)
{
    return linked ? IsAcceptedPhrase(n, boxText) : IsAcceptedAnswer(n, boxText, false);
}

void ScoreTyped(const QString& boxText, bool linked)
{
    const int c = ThisTest;
    if (!linked) {
        ScorePart(c, Score[c], IsExact(c, boxText, false));
        return;
    }
    const PhraseJudgement j = JudgePhrase(c, boxText);
    ScorePart(c, Score[c], j.firstVerb == PhrasePart::Right);
    ScorePart(c, Score2[c], j.infinitive == PhrasePart::Right);
}

bool CheckAnswer(const QString& boxText, bool linked)
{
    // Returning before ScoreTyped keeps the question open, so a blank box does not cost the
    // learner the point.
    if (Trimmed(boxText).isEmpty()) return false;
    ScoreTyped(boxText, linked);
    return true;
}

QString ShowAnswer(bool linked)
{
    const int s = ShowTestNo;
    for (auto& row : AnsShow) row[s] = true;
    // The 0 is written without ScorePart because it adds nothing to TotalScore. It also closes the
    // part, so copying the shown answer earns no point.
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
    // A part that already has a score keeps it; the exact text then only opens the way to the next
    // question.
    ScorePart(s, Score[s], true);
    if (linked) ScorePart(s, Score2[s], true);
    if (s < nVerbsInTest - 1) {
        ShowTestNo = s + 1;
        // The total is carried over only when the furthest question is left. If question 3 ends
        // with a total of 3, question 4 starts at 3 and a right answer makes it 4. Doing this
        // while stepping forward through a review would overwrite points already added to the next
        // total.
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
    // Saved before the test for the first question, so typedSaved is written even when False is
    // returned. Further steps back leave it alone, because by then the box holds another
    // question's text.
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
    // Taking the help gives up this part's point only; Score2 can still be earned.
    if (Score[s] == -1) Score[s] = 0;
    const QString t = Answer[s] + text;
    return {t, int(t.size())};
}

BoxEdit AddInfinitive(const QString& text)
{
    const int s = ShowTestNo;
    AnsShow[2][s] = true;
    if (Score2[s] == -1) Score2[s] = 0;
    // The caret at 0 lets the learner type the first verb in front of the space.
    if (Trimmed(text).isEmpty()) return {QStringLiteral(" ") + Infin[s], 0};
    QString t = text;
    // A space is added only when the text does not end in one, so the words are not separated by
    // two.
    if (!t.endsWith(QLatin1Char(' '))) t += QLatin1Char(' ');
    t += Infin[s];
    return {t, int(t.size())};
}

QString ScoreText(int n, bool linked)
{
    const auto str = [](int v) { return QString::number(v); };
    const QString of = QStringLiteral(" out of ");
    // A linked question counts as scored as soon as one of its parts is.
    const bool unscored = linked ? (Score[n] == -1 && Score2[n] == -1) : Score[n] == -1;
    // This return also keeps TotalScore[n - 1] below from being read at index -1.
    if (n == 0 && unscored) return QStringLiteral("0 out of 0");
    const int per = linked ? 2 : 1;
    // An open question is left out of both numbers: in a linked test, question 3 shows
    // TotalScore[2] out of 6 while open and TotalScore[3] out of 8 once scored.
    if (unscored) return str(TotalScore[n - 1]) + of + str(per * n);
    return str(TotalScore[n]) + of + str(per * (n + 1));
}

QString FinalMessage()
{
    // The limits keep the index valid for an empty test and for one longer than the score arrays.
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
        // The mark judges the text now in the box, while the number is the stored score, so a tick
        // can stand beside a 0 after the answer was shown.
        m.first = IsExact(q, t, false) ? Mark::Tick : Mark::Cross;
        m.score = QString::number(Score[q]);
        return m;
    }
    if (Score[q] == -1 && Score2[q] == -1) return m;
    m.blank = false;
    // Each part scored shows whether its words are right now.
    const PhraseJudgement j = JudgePhrase(q, t);
    // MarkOf needs to know this because a missing part gets no mark when both are scored, but a
    // cross when it alone is.
    const bool both = Score[q] != -1 && Score2[q] != -1;
    if (Score[q] != -1) m.first = MarkOf(j.firstVerb, both);
    if (Score2[q] != -1) m.second = MarkOf(j.infinitive, both);
    m.score = (Score[q] == -1 ? QStringLiteral("-") : QString::number(Score[q])) + QLatin1Char('/')
        + (Score2[q] == -1 ? QStringLiteral("-") : QString::number(Score2[q]));
    return m;
}

} // namespace OneAtATime
