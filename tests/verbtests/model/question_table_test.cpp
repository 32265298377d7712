/*
 * Checks the verb table built for one question: each case overwrites the shared Tense, Pronoun and
 * VerbStrs entries of question 0, then TableFor turns them into a row count, the answer's row, and
 * labels and forms joined by '>'.
 */
#include "ItemsFixture.h"

#include "ui/pages/verbtests/QuestionTable.h"

using namespace VerbTestData;

namespace {

class QuestionTableTest : public ItemsTest { };

TEST_F(QuestionTableTest, RowsLabelsAndAnswerRow)
{
    struct Case {
        const char* name;
        int tense, pronoun;
        bool noVos;
        int k, answerRow;
        const char* forms;
    };
    // Leaving out vosotros moves the later rows up one: ellos is pronoun 5 but row 4. In the
    // imperative the form left out is f3, so ustedes, pronoun 4, lands on row 3.
    const std::vector<Case> cases = {
        {"person tense, ellos without vosotros", 0, 5, true, 8, 4, "f0>f1>f2>f3>f5"},
        {"person tense, ellos with vosotros", 0, 5, false, 9, 5, "f0>f1>f2>f3>f4>f5"},
        {"person tense, yo", 2, 0, true, 8, 0, "f0>f1>f2>f3>f5"},
        {"imperative, ustedes without vosotros", 15, 4, true, 7, 3, "f0>f1>f2>f4"},
        {"imperative, ustedes with vosotros", 15, 4, false, 8, 4, "f0>f1>f2>f3>f4"},
        {"present participle", 5, -1, true, 5, 0, "f0>f1"},
        {"past participle", 6, -1, false, 5, 1, "f0>f1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Tense[0] = c.tense;
        Pronoun[0] = c.pronoun;
        for (int i = 0; i < 6; ++i) VerbStrs[0][i] = QStringLiteral("f%1").arg(i);
        const QuestionTable t = TableFor(0, c.noVos);
        EXPECT_EQ(t.k, c.k);
        EXPECT_EQ(t.answerRow, c.answerRow);
        EXPECT_EQ(t.forms, QString::fromUtf8(c.forms));
        EXPECT_EQ(t.labels.count('>') + 1, c.k - 3) << "one label per person row";
    }
    // A person that a third-person-only verb lacks stays an empty cell.
    Tense[0] = 0;
    Pronoun[0] = 2;
    // The cells are forms 0, 1, 2, 3 and 5; an empty one keeps its separator, or the later forms
    // would slide into the wrong rows.
    for (int i = 0; i < 6; ++i) VerbStrs[0][i] = (i == 2 || i == 5) ? QStringLiteral("llueve") : QString();
    EXPECT_EQ(TableFor(0, true).forms, QStringLiteral(">>llueve>>llueve"));
}

} // namespace
