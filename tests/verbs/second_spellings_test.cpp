// The second spellings of the forms of every verb of the shipped list:
// today's spelling where a word of one syllable loses its accent, and the
// -se past subjunctive beside the -ra form the table holds.
#include "engine/Orthography.h"
#include "engine/VerbList.h"

#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

using namespace VerbList;

namespace {

class SecondSpellings : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ResetTable();
        BuildTable();
    }
    static int V(const char* infinitive)
    {
        for (int v = 0; v < nVerbs; ++v)
            if (Infinitive[v] == QString::fromUtf8(infinitive)) return v;
        return -1;
    }
};

// Every form the table holds for verb v: the seven person tenses, the ten
// imperative slots, the participles and the infinitive.
QStringList AllForms(int v)
{
    QStringList out;
    for (const PersonTable* t : {&Present, &Preterite, &Imperfect, &Future, &Conditional, &PresentSubj, &PastSubj})
        for (int p = 0; p < 6; ++p) out << (*t)[v][p];
    for (int q = 0; q < 10; ++q) out << Imperative[v][q];
    out << PresentPart[v] << PastPart[v] << Infinitive[v];
    out.removeAll(QString());
    return out;
}

TEST_F(SecondSpellings, TodaysSpellingOverTheWholeList)
{
    // Every form the rule changes, "verb: form > today".
    QStringList changed;
    for (int v = 0; v < nVerbs; ++v) {
        for (const QString& form : AllForms(v)) {
            const QString today = Orthography::CurrentSpelling(form);
            if (today == form) continue;
            changed << Infinitive[v] + QStringLiteral(": ") + form + QStringLiteral(" > ") + today;
            // One accent gone from one word of one syllable, nothing else.
            const QStringList was = form.split(u' ');
            const QStringList now = today.split(u' ');
            ASSERT_EQ(was.size(), now.size()) << form.toStdString();
            int words = 0;
            for (qsizetype i = 0; i < was.size(); ++i) {
                if (was[i] == now[i]) continue;
                ++words;
                EXPECT_EQ(Orthography::Syllables(was[i]), 1) << form.toStdString();
                EXPECT_EQ(was[i].size(), now[i].size());
                int differ = 0;
                for (qsizetype k = 0; k < was[i].size(); ++k) differ += was[i][k] != now[i][k] ? 1 : 0;
                EXPECT_EQ(differ, 1) << form.toStdString();
            }
            EXPECT_EQ(words, 1) << form.toStdString();
        }
    }
    // The forms of the list that the rules of 2010 write without an accent,
    // checked by hand against today's spelling.
    const QStringList expected = {
        "reír: rió > rio",
        "reír: riáis > riais",
        "reír: no riáis > no riais",
        "reírse: se rió > se rio",
        "reírse: os riáis > os riais",
        "reírse: no os riáis > no os riais",
        "huir: huís > huis",
        "huir: huí > hui",
        "freír: frió > frio",
        "freír: friáis > friais",
        "freír: no friáis > no friais",
    };
    EXPECT_EQ(changed.join(u'\n').toStdString(), expected.join(u'\n').toStdString());
}

TEST_F(SecondSpellings, EveryPastSubjunctiveHasItsSeForm)
{
    static const char16_t* const kEndings[6] = {u"se", u"ses", u"se", u"semos", u"seis", u"sen"};
    int forms = 0;
    for (int v = 0; v < nVerbs; ++v) {
        for (int p = 0; p < 6; ++p) {
            const QString ra = PastSubj[v][p];
            if (ra.isEmpty()) continue;
            ++forms;
            const QString se = Orthography::PastSubjSeForm(ra);
            SCOPED_TRACE(ra.toStdString());
            ASSERT_FALSE(se.isEmpty());
            EXPECT_TRUE(se.endsWith(QString::fromUtf16(kEndings[p])));
            // Same pronoun, same stem, same accent: only the ending differs.
            const qsizetype stem = ra.size() - (p == 3 ? 5 : (p == 4 ? 4 : (p == 1 || p == 5 ? 3 : 2)));
            EXPECT_EQ(se.left(stem), ra.left(stem));
        }
    }
    EXPECT_GT(forms, 6 * 600);
    // haber's make the pluperfect subjunctive.
    EXPECT_EQ(Orthography::PastSubjSeForm(PastSubj[HaberIdx][3] + QStringLiteral(" comido")), QString::fromUtf8("hubiésemos comido"));
}

TEST_F(SecondSpellings, ValerSaysVale)
{
    const int v = V("valer");
    ASSERT_GE(v, 0);
    EXPECT_EQ(Imperative[v][0], QStringLiteral("vale"));
    // No verb of the list is given the older val any more.
    for (int w = 0; w < nVerbs; ++w)
        for (int q = 0; q < 10; ++q) EXPECT_NE(Imperative[w][q], QStringLiteral("val")) << Infinitive[w].toStdString();
}

} // namespace
