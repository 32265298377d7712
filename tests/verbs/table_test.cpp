// Builds the whole table from the shipped list and checks every form of
// every verb: present where the verb has the person, spelled with the
// letters of the language only, one written accent at most per word, and
// short enough for the word-game boards.
#include "engine/VerbList.h"

#include <QHash>

#include <gtest/gtest.h>

using namespace VerbList;

namespace {

// Builds the verb table once and then walks its cells, checking which must be filled, which must
// be empty, and how each filled one is spelled. hasPerson() and hasSlot() decide what a verb
// should have, kTenses lets one loop cover seven tenses, and spellingFault() judges the text. The
// tests only read the engine's shared tables after that build, so they can run in any order.
constexpr int kBoardWidth = 31;

class VerbTable : public ::testing::Test {
protected:
    // GoogleTest calls this once before the first test of the suite, not before each test, so the
    // table is built a single time.
    static void SetUpTestSuite()
    {
        ResetTable();
        BuildTable();
    }
};

// The diaeresis of ü and the tilde of ñ are not counted, so averigüé has one accent, not two.
bool isAccented(QChar c) { return c == u'á' || c == u'é' || c == u'í' || c == u'ó' || c == u'ú'; }

// "" when the form is well spelled, otherwise what is wrong with it.
QString spellingFault(const QString& form)
{
    // The space is allowed because reflexive forms and negative commands have more than one word.
    static const QString letters = QString::fromUtf8("abcdefghijklmnopqrstuvwxyzáéíóúñü ");
    for (QChar c : form) {
        if (!letters.contains(c)) return QStringLiteral("stray character");
    }
    if (form.startsWith(u' ') || form.endsWith(u' ') || form.contains(QStringLiteral("  ")))
        return QStringLiteral("stray space");
    // Accents are counted word by word: "había oído" has two in all but one in each word, and is
    // fine.
    for (const QString& word : form.split(u' ')) {
        int accents = 0;
        for (QChar c : word) accents += isAccented(c) ? 1 : 0;
        if (accents > 1) return QStringLiteral("doubled accent");
    }
    // A form of exactly 31 characters still passes.
    if (form.size() > kBoardWidth) return QStringLiteral("longer than the boards");
    return {};
}

// Persons a verb keeps after the third-person-only step.
bool hasPerson(int v, int p)
{
    if (ThirdPerson[v] == 0) return true;
    // ThirdPerson is 0 for a verb with every person, 1 for third person singular only and 2 for
    // singular and plural. So llover keeps person 2, while costar keeps persons 2 and 5.
    return p == 2 || (p == 5 && ThirdPerson[v] >= 2);
}

bool hasSlot(int v, int q)
{
    if (ThirdPerson[v] == 0) return true;
    // Slots 0 to 4 are the positive commands and 5 to 9 the negative ones in the same order, so q
    // and q + 5 are the same person. A verb with value 1 keeps slots 1 and 6 (usted); value 2 adds
    // 4 and 9 (ustedes).
    return q == 1 || q == 6 || (ThirdPerson[v] >= 2 && (q == 4 || q == 9));
}

struct Tense {
    const char* name;
    const PersonTable* forms;
    const PersonTable* eng;
};

// Holds addresses and not copies: this array is set up before the table is built, and the tests
// still see the finished forms through it.
const Tense kTenses[] = {
    {"present", &Present, &PresentEng},
    {"preterite", &Preterite, &PreteriteEng},
    {"imperfect", &Imperfect, &ImperfectEng},
    {"future", &Future, &FutureEng},
    {"conditional", &Conditional, &ConditionalEng},
    {"present subjunctive", &PresentSubj, &PresentSubjEng},
    {"past subjunctive", &PastSubj, &PastSubjEng},
};

// The last number is the person, 0 to 5, or for the imperative the slot, 0 to 9.
std::string at(int v, const char* tense, int p)
{
    return Infinitive[v].toStdString() + ", " + tense + ", " + std::to_string(p);
}

} // namespace

TEST_F(VerbTable, BuildsTheWholeList)
{
    EXPECT_EQ(nVerbs, 702);
    EXPECT_EQ(Infinitive[HaberIdx], QStringLiteral("haber"));
    QHash<QString, int> seen;
    // Besides catching duplicates, the map gives the lookups below the index of a verb by its
    // infinitive.
    for (int v = 0; v < nVerbs; ++v) {
        EXPECT_FALSE(seen.contains(Infinitive[v])) << Infinitive[v].toStdString();
        seen.insert(Infinitive[v], v);
        EXPECT_EQ(Reflexive[v], Infinitive[v].endsWith(QLatin1String("se"))) << Infinitive[v].toStdString();
        EXPECT_FALSE(Reflexive[v] && Special[v]);
    }
    // The third-person-only verbs are recognised by their infinitives.
    EXPECT_EQ(ThirdPerson[seen.value("llover")], 1);
    EXPECT_EQ(ThirdPerson[seen.value("nevar")], 1);
    EXPECT_EQ(ThirdPerson[seen.value("helar")], 1);
    EXPECT_EQ(ThirdPerson[seen.value("costar")], 2);
    EXPECT_EQ(ThirdPerson[seen.value("ocurrir")], 2);
    EXPECT_EQ(ThirdPerson[seen.value("acontecer")], 2);
    // and no other verb of the list.
    int only = 0;
    for (int v = 0; v < nVerbs; ++v) only += ThirdPerson[v] > 0 ? 1 : 0;
    // The three verbs with value 1 and the three with value 2 checked above; another such verb in
    // the list means raising this number.
    EXPECT_EQ(only, 6);
}

// acontecer is said of events: only its third persons, singular and
// plural, are conjugated, its commands only those of usted and ustedes,
// and its English subject is "it".
TEST_F(VerbTable, AcontecerHasOnlyItsThirdPersons)
{
    int v = -1;
    for (int w = 0; w < nVerbs; ++w)
        if (Infinitive[w] == QStringLiteral("acontecer")) v = w;
    // The search leaves -1 when the verb is absent, which must not be used as an index below.
    ASSERT_GE(v, 0);
    struct Row {
        const char* tense;
        const PersonTable* forms;
        const char* el;
        const char* ellos;
    };
    const Row rows[] = {
        {"present", &Present, "acontece", "acontecen"},
        {"preterite", &Preterite, "aconteció", "acontecieron"},
        {"imperfect", &Imperfect, "acontecía", "acontecían"},
        {"future", &Future, "acontecerá", "acontecerán"},
        {"conditional", &Conditional, "acontecería", "acontecerían"},
        {"present subjunctive", &PresentSubj, "acontezca", "acontezcan"},
        {"past subjunctive", &PastSubj, "aconteciera", "acontecieran"},
    };
    for (const Row& r : rows) {
        for (int p = 0; p < 6; ++p) {
            // The other four persons must be empty; a null QString and an empty one compare equal,
            // so either will do.
            const char* want = p == 2 ? r.el : p == 5 ? r.ellos
                                                      : "";
            EXPECT_EQ((*r.forms)[v][p], QString::fromUtf8(want)) << r.tense << " " << p;
        }
    }
    // Nothing is left shaded or explained on a person it lacks.
    for (int c = 0; c <= 3; ++c) {
        EXPECT_EQ(PresentIrreg[v][0][c], 0);
        EXPECT_EQ(PresentSubjIrreg[v][0][c], 0);
    }
    const char* commands[] = {"", "acontezca", "", "", "acontezcan", "", "no acontezca", "", "", "no acontezcan"};
    for (int q = 0; q < 10; ++q) EXPECT_EQ(Imperative[v][q], QString::fromUtf8(commands[q])) << "command " << q;
    EXPECT_EQ(PresentEng[v][2], QStringLiteral("it comes about"));
    EXPECT_EQ(PresentPart[v], QStringLiteral("aconteciendo"));
    EXPECT_EQ(PastPart[v], QStringLiteral("acontecido"));
}

TEST_F(VerbTable, EveryPersonFormExistsAndIsWellSpelled)
{
    for (int v = 0; v < nVerbs; ++v) {
        for (const Tense& t : kTenses) {
            for (int p = 0; p < 6; ++p) {
                const QString& form = (*t.forms)[v][p];
                // Checked before the person is looked at: the English must be there even where the
                // verb has no Spanish form.
                EXPECT_FALSE((*t.eng)[v][p].isEmpty()) << at(v, t.name, p);
                if (!hasPerson(v, p)) {
                    EXPECT_TRUE(form.isEmpty()) << at(v, t.name, p);
                    continue;
                }
                ASSERT_FALSE(form.isEmpty()) << at(v, t.name, p);
                EXPECT_EQ(spellingFault(form), QString()) << at(v, t.name, p) << ": " << form.toStdString();
                if (Reflexive[v]) EXPECT_TRUE(form.startsWith(ReflexivePronoun[p])) << at(v, t.name, p);
                else EXPECT_FALSE(form.contains(u' ')) << at(v, t.name, p);
            }
        }
    }
}

TEST_F(VerbTable, ImperativeAndParticiplesExistAndAreWellSpelled)
{
    for (int v = 0; v < nVerbs; ++v) {
        EXPECT_FALSE(ImperativeEng[v].isEmpty());
        for (int q = 0; q < 10; ++q) {
            const QString& form = Imperative[v][q];
            if (!hasSlot(v, q)) {
                EXPECT_TRUE(form.isEmpty()) << at(v, "imperative", q);
                continue;
            }
            ASSERT_FALSE(form.isEmpty()) << at(v, "imperative", q);
            EXPECT_EQ(spellingFault(form), QString()) << at(v, "imperative", q) << ": " << form.toStdString();
            // Comparing the two conditions tests both directions: slots 5 to 9 must begin with "no
            // " and slots 0 to 4 must not.
            EXPECT_EQ(q >= 5, form.startsWith(QLatin1String("no "))) << at(v, "imperative", q);
            // A positive command carries its pronoun at the end, as one word.
            if (q < 5) {
                EXPECT_FALSE(form.contains(u' ')) << at(v, "imperative", q);
            }
        }
        for (const QString* part : {&PresentPart[v], &PastPart[v]}) {
            ASSERT_FALSE(part->isEmpty()) << Infinitive[v].toStdString();
            EXPECT_EQ(spellingFault(*part), QString()) << Infinitive[v].toStdString() << ": " << part->toStdString();
            EXPECT_FALSE(part->contains(u' ')) << Infinitive[v].toStdString();
        }
        // The pronoun is joined to the present participle, as in lavándose; the past participle is
        // not tested for one, since in compound tenses it stands before haber.
        EXPECT_EQ(Reflexive[v], PresentPart[v].endsWith(QLatin1String("se"))) << Infinitive[v].toStdString();
    }
}

TEST_F(VerbTable, CompoundFormsFitTheBoards)
{
    // Compound tenses are haber's form, a space and the past participle.
    const PersonTable* haberTenses[] = {&Present, &Imperfect, &Preterite, &Future, &Conditional, &PresentSubj,
                                        &PastSubj};
    int longest = 0;
    for (int v = 0; v < nVerbs; ++v) {
        for (const PersonTable* t : haberTenses) {
            for (int p = 0; p < 6; ++p) {
                // No hasPerson() here: haber has all six persons, so each is joined even to the
                // participle of a third-person-only verb, which can only make the length check
                // stricter.
                QString form = (*t)[HaberIdx][p] + u' ' + PastPart[v];
                // No space is added, so the pronoun entry must bring its own. "nos habríamos
                // lavado" comes to 3 + 1 + 9 + 1 + 6 = 20 characters.
                if (Reflexive[v]) form = ReflexivePronoun[p] + form;
                longest = std::max<int>(longest, static_cast<int>(form.size()));
                EXPECT_EQ(spellingFault(form), QString()) << form.toStdString();
            }
        }
    }
    // spellingFault() has already named each form that is too long; this adds the greatest length
    // reached.
    EXPECT_LE(longest, kBoardWidth);
}
