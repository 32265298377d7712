/*
 * Builds a question's tense table from the test arrays: labels and forms joined in the same order,
 * and the row left blank for the answer. Imperatives, participles and the other tenses each have
 * their own set of rows.
 */
#include "ui/pages/verbtests/QuestionTable.h"

#include "generate/TenseCodes.h"
#include "generate/VerbTestData.h"

#include <QStringList>
#include <QtGlobal>

QuestionTable TableFor(int n, bool noVos)
{
    using namespace VerbTestData;
    QuestionTable t;
    const int tense = Tense[n];
    const int pronoun = Pronoun[n];
    QStringList forms;
    if (tense == TenseCode::Imperative) {
        // Four persons, two header rows and the extra one make 7; vosotros adds one more.
        t.k = noVos ? 7 : 8;
        t.labels = noVos ? QStringLiteral("tú>usted>nosotros/as>ustedes")
                         : QStringLiteral("tú>usted>nosotros/as>vosotros/as>ustedes");
        t.labelSample = QStringLiteral("xxxnosotros/asxxx");
        for (int i = 0; i <= 4; ++i)
            if (!(noVos && i == 3)) forms << VerbStrs[n][i];
        // Without vosotros (form 3), ustedes moves up from 4 to row 3, so its answer row must
        // follow.
        t.answerRow = (noVos && pronoun == 4) ? 3 : pronoun;
    } else if (tense == TenseCode::PresentParticiple || tense == TenseCode::PastParticiple) {
        t.k = 5;
        t.labels = QStringLiteral("Present participle>Past Participle");
        t.labelSample = QStringLiteral("xxxPresent participlexxx");
        forms << VerbStrs[n][0] << VerbStrs[n][1];
        t.answerRow = tense == TenseCode::PresentParticiple ? 0 : 1;
    } else {
        t.k = noVos ? 8 : 9;
        t.labels = noVos ? QStringLiteral("yo>tú>él, ella, usted>nosotros/as>ellos/as, ustedes")
                         : QStringLiteral("yo>tú>él, ella, usted>nosotros/as>vosotros/as>ellos/as, ustedes");
        t.labelSample = QStringLiteral("xxxellos/as, ustedesxxx");
        for (int i = 0; i <= 5; ++i)
            if (!(noVos && i == 4)) forms << VerbStrs[n][i];
        t.answerRow = (noVos && pronoun == 5) ? 4 : pronoun;
    }
    // The last person row is k - 4: with k = 8 there are five persons, rows 0 to 4.
    t.answerRow = qBound(0, t.answerRow, t.k - 4);
    t.forms = forms.join(QLatin1Char('>'));
    return t;
}
