// The spellings of the forms of every verb of the shipped list: the table
// in today's spelling, the older spelling of a word of one syllable that
// lost its accent in 2010, and the -se past subjunctive beside the -ra form
// the table holds.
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

TEST_F(SecondSpellings, EveryFormIsInTodaysSpellingAndTheOlderOneIsKnown)
{
    // Every form the table shows in today's spelling; "verb: form < older"
    // for each that was written with an accent before 2010.
    QStringList notToday, older;
    for (int v = 0; v < nVerbs; ++v) {
        for (const QString& form : AllForms(v)) {
            if (Orthography::CurrentSpelling(form) != form) notToday << Infinitive[v] + QStringLiteral(": ") + form;
            const QString was = Orthography::OlderSpelling(form);
            if (was == form) continue;
            older << Infinitive[v] + QStringLiteral(": ") + form + QStringLiteral(" < ") + was;
            // The older spelling is the same word with its accent back.
            EXPECT_EQ(Orthography::CurrentSpelling(was), form);
        }
    }
    EXPECT_TRUE(notToday.isEmpty()) << notToday.join(u'\n').toStdString();
    // The forms of the list that the rules of 2010 write without an accent,
    // checked by hand against the spelling before and after.
    const QStringList expected = {
        "reír: rio < rió",
        "reír: riais < riáis",
        "reír: no riais < no riáis",
        "reírse: se rio < se rió",
        "reírse: os riais < os riáis",
        "reírse: no os riais < no os riáis",
        "huir: huis < huís",
        "huir: hui < huí",
        "freír: frio < frió",
        "freír: friais < friáis",
        "freír: no friais < no friáis",
    };
    EXPECT_EQ(older.join(u'\n').toStdString(), expected.join(u'\n').toStdString());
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
