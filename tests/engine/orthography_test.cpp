// The second spellings a verb form may have: today's spelling of a word of
// one syllable, and the -se past subjunctive.
#include "engine/Orthography.h"

#include <gtest/gtest.h>

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }
std::string S(const QString& s) { return s.toStdString(); }

TEST(Orthography, SyllablesAsTheSpellingRulesCountThem)
{
    struct Case {
        const char* word;
        int syllables;
    };
    const Case cases[] = {
        // Vowels together: one syllable, unless two of a, e, o meet or an
        // accented í or ú stands beside one of them.
        {"rió", 1},
        {"riáis", 1},
        {"huí", 1},
        {"fié", 1},
        {"guió", 1},
        {"huis", 1},
        {"fue", 1},
        {"dio", 1},
        {"reís", 2},
        {"oí", 2},
        {"leí", 2},
        {"ríe", 2},
        {"fíe", 2},
        {"sonrió", 2},
        {"construí", 2},
        {"leer", 2},
        // A silent u is no vowel; a u with a diaeresis is one.
        {"que", 1},
        {"guiso", 2},
        {"pingüino", 3},
        {"averigüé", 4},
        // h and y part vowels.
        {"rehuí", 2},
        {"oyó", 2},
        {"hablar", 2},
        {"dé", 1},
        {"", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Orthography::Syllables(U(c.word)), c.syllables) << c.word;
}

TEST(Orthography, OneSyllableWordsLoseTheirAccentInTodaysSpelling)
{
    struct Case {
        const char* word;
        const char* today;
    };
    const Case cases[] = {
        {"rió", "rio"},
        {"riáis", "riais"},
        {"huí", "hui"},
        {"huís", "huis"},
        {"fié", "fie"},
        {"guió", "guio"},
        {"frió", "frio"},
        {"friáis", "friais"},
        {"crié", "crie"},
        {"fiáis", "fiais"},
        // Kept: more than one syllable ...
        {"reís", "reís"},
        {"sonrió", "sonrió"},
        {"construí", "construí"},
        {"fíe", "fíe"},
        {"ríe", "ríe"},
        {"oí", "oí"},
        {"rehuí", "rehuí"},
        {"habló", "habló"},
        {"riéramos", "riéramos"},
        // ... an accent on a vowel alone, which tells two words apart ...
        {"dé", "dé"},
        {"sé", "sé"},
        {"qué", "qué"},
        // ... the question words, and words with no accent at all.
        {"quién", "quién"},
        {"cuál", "cuál"},
        {"rio", "rio"},
        {"vio", "vio"},
    };
    for (const Case& c : cases) EXPECT_EQ(S(Orthography::CurrentWord(U(c.word))), c.today) << c.word;
    // A text: each word on its own.
    EXPECT_EQ(S(Orthography::CurrentSpelling(U("se rió"))), "se rio");
    EXPECT_EQ(S(Orthography::CurrentSpelling(U("no os riáis"))), "no os riais");
    EXPECT_EQ(S(Orthography::CurrentSpelling(U("se ha reído"))), "se ha reído");
}

TEST(Orthography, TheSpellingBefore2010GivesTheAccentBack)
{
    struct Case {
        const char* today;
        const char* older;
    };
    const Case cases[] = {
        {"rio", "rió"},
        {"riais", "riáis"},
        {"hui", "huí"},
        {"huis", "huís"},
        {"fie", "fié"},
        {"guio", "guió"},
        {"frio", "frió"},
        {"friais", "friáis"},
        {"crie", "crié"},
        // Written without an accent since 1959.
        {"fue", "fue"},
        {"fui", "fui"},
        {"dio", "dio"},
        {"vio", "vio"},
        // Kept: no group starting with i or u, an ending other than a vowel,
        // n or s, more than one syllable, an accent already.
        {"dais", "dais"},
        {"vais", "vais"},
        {"veis", "veis"},
        {"huid", "huid"},
        {"huir", "huir"},
        {"ve", "ve"},
        {"huimos", "huimos"},
        {"sonrió", "sonrió"},
        {"dé", "dé"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(S(Orthography::OlderWord(U(c.today))), c.older) << c.today;
    EXPECT_EQ(S(Orthography::OlderSpelling(U("no os riais"))), "no os riáis");
    EXPECT_EQ(S(Orthography::OlderSpelling(U("se rio"))), "se rió");
}

TEST(Orthography, PastSubjunctiveInSe)
{
    struct Case {
        const char* ra;
        const char* se; // "" when the text is no -ra past subjunctive
    };
    const Case words[] = {
        {"necesitara", "necesitase"},
        {"necesitaras", "necesitases"},
        {"necesitáramos", "necesitásemos"},
        {"necesitarais", "necesitaseis"},
        {"necesitaran", "necesitasen"},
        {"fuera", "fuese"},
        {"dijéramos", "dijésemos"},
        {"hubieras", "hubieses"},
        {"comido", ""},
        {"ra", ""},
        {"", ""},
    };
    for (const Case& c : words) EXPECT_EQ(S(Orthography::PastSubjSeWord(U(c.ra))), c.se) << c.ra;
    const Case forms[] = {
        {"me lavara", "me lavase"},
        {"nos laváramos", "nos lavásemos"},
        {"hubiera comido", "hubiese comido"},
        {"os hubierais lavado", "os hubieseis lavado"},
        {"se hubieran ido", "se hubiesen ido"},
        {"como", ""},
        {"he comido", ""},
    };
    for (const Case& c : forms) EXPECT_EQ(S(Orthography::PastSubjSeForm(U(c.ra))), c.se) << c.ra;
}

} // namespace
