// The verb search over the whole shipped verb table: which verbs a key
// finds in the Spanish forms and in the English infinitives, with vosotros
// shown and hidden, and how the key is taken from the box.

#include "ui/pages/options/VerbSearch.h"

#include "engine/VerbList.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace VerbList;

namespace {

class VerbSearchTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ResetTable();
        BuildTable();
    }

    static int Index(const QString& infinitive)
    {
        for (int v = 0; v < nVerbs; ++v)
            if (Infinitive[v] == infinitive) return v;
        ADD_FAILURE() << "no verb " << infinitive.toStdString();
        return -1;
    }

    static bool Has(const std::vector<int>& found, const QString& infinitive)
    {
        return std::find(found.begin(), found.end(), Index(infinitive)) != found.end();
    }
};

} // namespace

TEST_F(VerbSearchTest, SpanishKeys)
{
    struct Case {
        const char* key;
        bool noShowVos;
        const char* verb;
        bool found;
    };
    const Case cases[] = {
        {"comer", true, "comer", true},
        // An irregular stem leads to its infinitive.
        {"tuv", true, "tener", true},
        {"oigo", true, "oír", true},
        {"comiendo", true, "comer", true},  // gerund
        {"comido", true, "comer", true},    // past participle
        {"comerían", true, "comer", true},  // conditional
        {"comiera", true, "comer", true},   // past subjunctive
        {"no comas", true, "comer", true},  // negative imperative, inner blank kept
        {"me lavo", true, "lavarse", true}, // a reflexive form begins with its pronoun
        // Only the beginning counts: "ar" is inside "bailar".
        {"ar", true, "bailar", false},
        {"ailar", true, "bailar", false},
        // A key that begins only a vosotros form.
        {"coméis", true, "comer", false},
        {"coméis", false, "comer", true},
        {"comed", true, "comer", false}, // vosotros imperative
        {"comed", false, "comer", true},
        // Case counts.
        {"comió", true, "comer", true},
        {"Comer", true, "comer", false},
        // A key typed without its accents finds the verb, as the conjugation
        // page's go-to box does; accents typed where a form has none find it
        // too. The ñ is a letter of its own: "anad" is not "añad".
        {"sabia", true, "saber", true},   // sabía
        {"eramos", true, "ser", true},    // éramos
        {"oimos", true, "oír", true},     // oímos
        {"oir", true, "oír", true},       // the infinitive itself
        {"comio", true, "comer", true},   // comió
        {"comeis", false, "comer", true}, // coméis, vosotros shown
        {"comeis", true, "comer", false}, // ... and hidden
        {"averiguemos", true, "averiguar", true},
        {"averigüemos", true, "averiguar", true},
        {"ánadir", true, "añadir", false}, // ñ is not n, on either side
        {"anadir", true, "añadir", false},
        {"añadí", true, "añadir", true},
        {"anadi", true, "añadir", false},
        {"añadi", true, "añadir", true},
        {"ir", true, "reír", false}, // still only the beginning of a form
        // The English infinitive is not searched in Spanish.
        {"eat", true, "comer", false},
    };
    for (const Case& c : cases) {
        const QString key = QString::fromUtf8(c.key);
        SCOPED_TRACE(testing::Message() << "key \"" << c.key << "\", vosotros hidden " << c.noShowVos);
        EXPECT_EQ(Has(VerbSearch::Find(key, true, c.noShowVos), QString::fromUtf8(c.verb)), c.found);
    }
}

// The verbs found letter for letter come first, each group in table order,
// each verb once.
TEST_F(VerbSearchTest, ExactMatchesFirst)
{
    using VerbSearch::Letters;
    bool someMixed = false;
    for (const char* text : {"sabia", "esta", "rie", "dio", "perdi", "mas", "tu", "el", "habia", "oi"}) {
        const QString key = QString::fromUtf8(text);
        std::vector<int> expected;
        for (Letters letters : {Letters::Exact, Letters::AccentsAside})
            for (int v = 0; v < nVerbs; ++v)
                if (VerbSearch::Matches(v, key, true, false, letters)
                    && std::find(expected.begin(), expected.end(), v) == expected.end())
                    expected.push_back(v);
        const std::vector<int> found = VerbSearch::Find(key, true, false);
        EXPECT_EQ(found, expected) << text;
        // A key with both kinds where a later verb matches exactly: the order is not the table's.
        if (!std::is_sorted(found.begin(), found.end())) someMixed = true;
    }
    EXPECT_TRUE(someMixed);
}

TEST_F(VerbSearchTest, SayingNothingWasFound)
{
    EXPECT_EQ(VerbSearch::NothingFound(QStringLiteral("zzz")), QStringLiteral("No words found starting with 'zzz'."));
    EXPECT_FALSE(VerbSearch::NothingFound(QString()).isEmpty());
    EXPECT_FALSE(VerbSearch::NothingFound(QString()).contains(QStringLiteral("''")));
}

TEST_F(VerbSearchTest, EnglishKeys)
{
    EXPECT_TRUE(Has(VerbSearch::Find(QStringLiteral("eat"), false, true), QStringLiteral("comer")));
    EXPECT_TRUE(Has(VerbSearch::Find(QStringLiteral("ea"), false, true), QStringLiteral("comer")));
    // Only the short infinitive: a later gloss word finds nothing.
    EXPECT_FALSE(Has(VerbSearch::Find(QStringLiteral("ate"), false, true), QStringLiteral("comer")));
    EXPECT_FALSE(Has(VerbSearch::Find(QStringLiteral("comer"), false, true), QStringLiteral("comer")));
    // Every verb found begins its English infinitive with the key.
    for (int v : VerbSearch::Find(QStringLiteral("wa"), false, false))
        EXPECT_TRUE(EngInfShort[v].startsWith(QStringLiteral("wa"))) << v;
}

// The English infinitive as a learner writes it, with its "to", finds the
// verb: a leading "to" and the blanks after it are set aside.
TEST_F(VerbSearchTest, EnglishKeysWithTheirTo)
{
    struct Case {
        const char* key;
        const char* verb;
        bool found;
    };
    const Case cases[] = {
        {"to go", "ir", true},
        {"To go", "ir", true},
        {"to   go", "ir", true},
        {"to\tgo", "ir", true},
        {"TO eat", "comer", true},
        {"to go to bed", "acostarse", true},
        {"to touch", "tocar", true},
        {"to", "tocar", true}, // no blank after it: the beginning of "touch"
        {"toast", "tostar", true},
        {"togo", "ir", false},
        {"to eat", "comer", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Has(VerbSearch::Find(QString::fromUtf8(c.key), false, true), QString::fromUtf8(c.verb)), c.found)
            << c.key;
    // "to go" finds what "go" finds; the Spanish search keeps the key whole.
    EXPECT_EQ(VerbSearch::Find(QStringLiteral("to go"), false, false),
              VerbSearch::Find(QStringLiteral("go"), false, false));
    EXPECT_FALSE(Has(VerbSearch::Find(QStringLiteral("to go"), true, false), QStringLiteral("ir")));
}

TEST_F(VerbSearchTest, EachVerbOnceInTableOrder)
{
    // "no" begins every negative imperative, "me" every first-person form of a
    // reflexive verb: many forms per verb, one row each.
    for (const char* key : {"no", "me", "co"}) {
        const std::vector<int> found = VerbSearch::Find(QString::fromUtf8(key), true, true);
        EXPECT_FALSE(found.empty()) << key;
        EXPECT_TRUE(std::is_sorted(found.begin(), found.end())) << key;
        EXPECT_EQ(std::adjacent_find(found.begin(), found.end()), found.end()) << key;
    }
    const std::vector<int> no = VerbSearch::Find(QStringLiteral("no"), true, true);
    const std::vector<int> me = VerbSearch::Find(QStringLiteral("me"), true, true);
    for (int v = 0; v < nVerbs; ++v) {
        if (!Imperative[v][5].isEmpty()) {
            EXPECT_NE(std::find(no.begin(), no.end(), v), no.end()) << v;
        }
        if (Reflexive[v] && !Present[v][0].isEmpty()) {
            EXPECT_NE(std::find(me.begin(), me.end(), v), me.end()) << Infinitive[v].toStdString();
        }
    }
}

TEST_F(VerbSearchTest, KeysThatFindNothing)
{
    // Nothing typed, or only blanks: no verb, not every verb.
    for (const char* text : {"", "   "}) {
        const QString key = VerbSearch::Key(QString::fromUtf8(text));
        EXPECT_TRUE(key.isEmpty());
        EXPECT_TRUE(VerbSearch::Find(key, true, false).empty());
        EXPECT_TRUE(VerbSearch::Find(key, false, false).empty());
    }
    EXPECT_TRUE(VerbSearch::Find(QStringLiteral("xyz"), true, false).empty());
    EXPECT_TRUE(VerbSearch::Find(QStringLiteral("xyz"), false, false).empty());
}

TEST_F(VerbSearchTest, KeyFromTheBox)
{
    // Blanks at the ends go, an inner blank stays.
    EXPECT_EQ(VerbSearch::Key(QStringLiteral("  no co ")), QStringLiteral("no co"));
    // A decomposed accent (o + combining acute) is the composed letter.
    const QString decomposed = QStringLiteral("comi") + QChar(u'o') + QChar(0x0301);
    EXPECT_EQ(VerbSearch::Key(decomposed), QString::fromUtf8("comió"));
    EXPECT_TRUE(Has(VerbSearch::Find(VerbSearch::Key(decomposed), true, true), QStringLiteral("comer")));
    // The box keeps the capitals typed; the key has their small letters, as
    // the forms do.
    EXPECT_EQ(VerbSearch::Key(QString::fromUtf8(" Comió ")), QString::fromUtf8("comió"));
    EXPECT_EQ(VerbSearch::Key(QString::fromUtf8("AÑADÍ")), QString::fromUtf8("añadí"));
    EXPECT_TRUE(Has(VerbSearch::Find(VerbSearch::Key(QStringLiteral("Eat")), false, true), QStringLiteral("comer")));
}
