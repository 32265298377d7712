/*
 * Gives the generator tests a made-up verb table, a setup selection and a controlled source of
 * random numbers, then runs the generator and checks what it made. FakeVerbs writes regular
 * conjugations straight into the global VerbList arrays, with haber in row 0. SetUp restores that
 * global state before each test, so verbs and settings have to be added after it. The mode methods
 * replace the whole selection, so single boxes are ticked after a mode is chosen, not before.
 * Check, Init and Generate turn the generator's status into a bool and a list of messages, and
 * CheckItems holds the finished items against the selection.
 */
#include "GenFixture.h"

#include "generate/PuzzleBuilders.h"
#include "generate/xwords/XWords.h"

#include <memory>

using namespace VerbList;

namespace FakeVerbs {

namespace {

// Indexed by person 0 to 5. The trailing space is part of each entry because the English forms are
// joined without a separator.
const char* const kSubject[6] = {"I ", "you ", "he ", "we ", "you all ", "they "};

// Endings for one conjugation. Six-entry rows follow the person order of kSubject. The imperative
// row has no "I" form: entries 0 to 4 are the affirmative forms for persons 1 to 5, and entries 5
// to 9 the negative ones in the same order.
struct Endings {
    const char* present[6];
    const char* preterite[6];
    const char* imperfect[6];
    const char* presentSubj[6];
    const char* pastSubj[6];
    const char* imperative[10];
    const char* presentPart;
    const char* pastPart;
};

const Endings kAr = {
    {"o", "as", "a", "amos", "áis", "an"},
    {"é", "aste", "ó", "amos", "asteis", "aron"},
    {"aba", "abas", "aba", "ábamos", "abais", "aban"},
    {"e", "es", "e", "emos", "éis", "en"},
    {"ara", "aras", "ara", "áramos", "arais", "aran"},
    {"a", "e", "emos", "ad", "en", "es", "e", "emos", "éis", "en"},
    "ando",
    "ado",
};
const Endings kEr = {
    {"o", "es", "e", "emos", "éis", "en"},
    {"í", "iste", "ió", "imos", "isteis", "ieron"},
    {"ía", "ías", "ía", "íamos", "íais", "ían"},
    {"a", "as", "a", "amos", "áis", "an"},
    {"iera", "ieras", "iera", "iéramos", "ierais", "ieran"},
    {"e", "a", "amos", "ed", "an", "as", "a", "amos", "áis", "an"},
    "iendo",
    "ido",
};
const Endings kIr = {
    {"o", "es", "e", "imos", "ís", "en"},
    {"í", "iste", "ió", "imos", "isteis", "ieron"},
    {"ía", "ías", "ía", "íamos", "íais", "ían"},
    {"a", "as", "a", "amos", "áis", "an"},
    {"iera", "ieras", "iera", "iéramos", "ierais", "ieran"},
    {"e", "a", "amos", "id", "an", "as", "a", "amos", "áis", "an"},
    "iendo",
    "ido",
};
// Future and conditional endings go on the whole infinitive, not the stem, so one set serves all
// three conjugations.
const char* const kFuture[6] = {"é", "ás", "á", "emos", "éis", "án"};
const char* const kConditional[6] = {"ía", "ías", "ía", "íamos", "íais", "ían"};

QString U(const char* s) { return QString::fromUtf8(s); }

// A third of 0 means every person exists, 2 means persons 2 and 5 only ("he" and "they"), and any
// other value person 2 alone.
bool HasPerson(int third, int p) { return third == 0 || p == 2 || (third == 2 && p == 5); }

// Haber is spelled out by hand because its forms are irregular and the ending tables could not
// produce them.
void SetHaber()
{
    const int h = 0;
    Infinitive[h] = "haber";
    EngInfShort[h] = "have";
    const char* present[6] = {"he", "has", "ha", "hemos", "habéis", "han"};
    const char* imperfect[6] = {"había", "habías", "había", "habíamos", "habíais", "habían"};
    const char* preterite[6] = {"hube", "hubiste", "hubo", "hubimos", "hubisteis", "hubieron"};
    const char* future[6] = {"habré", "habrás", "habrá", "habremos", "habréis", "habrán"};
    const char* cond[6] = {"habría", "habrías", "habría", "habríamos", "habríais", "habrían"};
    const char* psubj[6] = {"haya", "hayas", "haya", "hayamos", "hayáis", "hayan"};
    const char* pastsubj[6] = {"hubiera", "hubieras", "hubiera", "hubiéramos", "hubierais", "hubieran"};
    const char* engPresent[6] = {"I have", "you have", "he has", "we have", "you all have", "they have"};
    const char* engPret[6] = {"I had", "you had", "he had", "we had", "you all had", "they had"};
    for (int p = 0; p < 6; ++p) {
        Present[h][p] = U(present[p]);
        Imperfect[h][p] = U(imperfect[p]);
        Preterite[h][p] = U(preterite[p]);
        Future[h][p] = U(future[p]);
        Conditional[h][p] = U(cond[p]);
        PresentSubj[h][p] = U(psubj[p]);
        PastSubj[h][p] = U(pastsubj[p]);
        PresentEng[h][p] = U(engPresent[p]);
        PreteriteEng[h][p] = U(engPret[p]);
        ImperfectEng[h][p] = U(kSubject[p]) + "used to have";
        FutureEng[h][p] = U(kSubject[p]) + "will have";
        ConditionalEng[h][p] = U(kSubject[p]) + "would have";
        PresentSubjEng[h][p] = U(kSubject[p]) + "may have";
        PastSubjEng[h][p] = U(kSubject[p]) + "might have";
    }
    PastPart[h] = "habido";
    PresentPart[h] = "habiendo";
    HaberIdx = h;
}

} // namespace

// Counting haber's row makes nVerbs 1, so the first verb added lands in row 1. InThis is cleared
// here and Add does not set it.
void Reset()
{
    ResetTable();
    InThis.fill(false);
    nVerbs = 1;
    SetHaber();
}

// Appends one regular verb and returns its row. The infinitive must end in the two letters that
// o.ending stands for, followed by "se" when o.reflexive is set; the letters are cut off by count,
// without being compared.
int Add(const QString& infinitive, const QString& english, Options o)
{
    const int v = nVerbs++;
    Infinitive[v] = infinitive;
    Ending[v] = o.ending;
    CommonVerb[v] = o.common;
    Reflexive[v] = o.reflexive;
    ThirdPerson[v] = o.third;
    Special[v] = o.special;
    StemChange[v] = o.stemChange;
    EngInfShort[v] = english;
    // English forms are built by plain suffixing, so they are predictable rather than correct:
    // "do5" gives "do5en" and "do5ing".
    EngPastPart[v] = english + "en";
    EngPresentPart[v] = english + "ing";
    ImperativeEng[v] = english;

    // A reflexive infinitive loses "se" first, then the two-letter ending: "lavarse" gives base
    // "lavar" and stem "lav".
    const QString base = o.reflexive ? infinitive.left(infinitive.size() - 2) : infinitive;
    const QString stem = base.left(base.size() - 2);
    const Endings& e = o.ending == 0 ? kAr : o.ending == 1 ? kEr
                                                           : kIr;
    for (int p = 0; p < 6; ++p) {
        const QString pre = o.reflexive ? ReflexivePronoun[p] : QString();
        const bool has = HasPerson(o.third, p);
        // A person the verb lacks gets an empty Spanish form, while its English form is still
        // filled in below.
        auto form = [&](const QString& f) { return has ? pre + f : QString(); };
        Present[v][p] = form(stem + U(e.present[p]));
        Preterite[v][p] = form(stem + U(e.preterite[p]));
        Imperfect[v][p] = form(stem + U(e.imperfect[p]));
        Future[v][p] = form(base + U(kFuture[p]));
        Conditional[v][p] = form(base + U(kConditional[p]));
        PresentSubj[v][p] = form(stem + U(e.presentSubj[p]));
        PastSubj[v][p] = form(stem + U(e.pastSubj[p]));
        const QString subj = U(kSubject[p]);
        PresentEng[v][p] = subj + english;
        PreteriteEng[v][p] = subj + english + "ed";
        ImperfectEng[v][p] = subj + "used to " + english;
        FutureEng[v][p] = subj + "will " + english;
        ConditionalEng[v][p] = subj + "would " + english;
        PresentSubjEng[v][p] = subj + "may " + english;
        PastSubjEng[v][p] = subj + "might " + english;
    }
    for (int q = 0; q < 10; ++q) {
        // Imperative index q % 5 is the person minus one, so 1 is person 2 and 4 is person 5. This
        // is the rule of HasPerson shifted by one.
        const bool has = o.third == 0 || q % 5 == 1 || (o.third == 2 && q % 5 == 4);
        const QString neg = q >= 5 ? QStringLiteral("no ") : QString();
        // For "hablar", q = 0 gives "habla" and q = 5 gives "no hables".
        Imperative[v][q] = has ? neg + stem + U(e.imperative[q]) : QString();
    }
    PresentPart[v] = stem + U(e.presentPart);
    PastPart[v] = stem + U(e.pastPart);
    return v;
}

// Marks verb v as irregular in tense code k with irregularity class c. Class 0 is set along with
// c, so a lookup that ignores the class finds the verb too.
void Mark(int v, int k, int c)
{
    // Row 6 lies past the six persons and holds the mark for the tense as a whole; of the single
    // persons only person 0 is marked. With c = 3 the cells set are [6][3], [6][0] and [0][3].
    auto person = [&](auto& marks) {
        marks[v][6][c] = 1;
        marks[v][6][0] = 1;
        marks[v][0][c] = 1;
    };
    switch (k) {
    case 0: person(PresentIrreg); break;
    case 1: person(PreteriteIrreg); break;
    case 2: person(ImperfectIrreg); break;
    case 3: person(FutureIrreg); break;
    case 4: person(ConditionalIrreg); break;
    case 8: person(PresentSubjIrreg); break;
    case 9: person(PastSubjIrreg); break;
    case 5:
        PresentPartIrreg[v][c] = 1;
        PresentPartIrreg[v][0] = 1;
        break;
    case 15:
        // Row 10 follows the ten imperative forms and plays the part row 6 has in the other
        // tenses. No single form is marked.
        ImperativeIrreg[v][10][c] = 1;
        ImperativeIrreg[v][10][0] = 1;
        break;
    // Every code not listed above ends here, compound tenses included: code 14, the pluperfect
    // subjunctive, marks the past participle.
    default:
        PastPartIrreg[v][c] = 1;
        PastPartIrreg[v][0] = 1;
        break;
    }
}

} // namespace FakeVerbs

void GenTest::SetUp()
{
    FakeVerbs::Reset();
    VerbTestData::ResetState();
    CurrentSelection() = SetupSelection{};
    Boards() = GameBoards{};
    VerbTestData::UseXWordsBuilders();
    XWords::ThisGridSize = 0;
    XWords::ThisGrid = 0;
    XWords::LastGridIdx = 0;
    Preferences::NoShowVOS = false;
    // A fixed seed makes each test's draws repeatable unless it installs a source of its own.
    Seeded(12345);
}

void GenTest::TearDown()
{
    // The installed source captures this fixture, so it has to go before the fixture is destroyed,
    // or a later draw would call into a dead object.
    Preferences::RndNum.ClearSource();
    VerbTestData::UseXWordsBuilders();
}

namespace {

// Records a refusal or a question as the page would show it; True when the
// status is neither.
bool Record(std::vector<RecordedMessage>& messages, const VerbTestData::Status& status)
{
    if (status.Ready())
        return true;
    messages.push_back({status.message, status.explanation, status.kind == VerbTestData::Status::Kind::Asks});
    return false;
}

} // namespace

bool GenTest::Check()
{
    return Record(messages, VerbTestData::CheckAll());
}

// Each question is recorded as it is asked and answered with replyToQuestions, so messages can
// hold an entry even when Init returns true.
bool GenTest::Init()
{
    const VerbTestData::Status status = VerbTestData::SetUpAsking([this](const VerbTestData::Status& question) {
        Record(messages, question);
        return replyToQuestions;
    });
    // The question answered with Cancel is recorded already.
    return status.kind == VerbTestData::Status::Kind::Asks ? false : Record(messages, status);
}

bool GenTest::Generate()
{
    return Record(messages, VerbTestData::GetTestDataMain());
}

void GenTest::VerbTestMode()
{
    SetupSelection& s = Sel();
    s = SetupSelection{};
    s.VerbTests = true;
    s.vt0cbTense(16).Visible = false;
    for (int b = 0; b < s.vt0cbPronoun.Count; ++b)
        s.vt0cbPronoun(b).Value = true;
    SetVerbTypes({0, 1, 2, 3, 6, 7, 8, 9, 10});
    s.vt0rbTest(0).Value = true;
    s.vt0rbTest(2).Visible = s.vt0rbTest(3).Visible = false;
    TickTenses({0});
}

void GenTest::LinkVerbMode()
{
    VerbTestMode();
    SetupSelection& s = Sel();
    s.VerbTests = false;
    s.LinkVerbs = true;
    // Overwrites what VerbTestMode did to the tense boxes, both the tick on tense 0 and the hiding
    // of box 16.
    for (int k = 0; k < s.vt0cbTense.Count; ++k)
        s.vt0cbTense(k) = SetupBox{false, false, true};
    s.vt0cbLV(0).Value = true;
}

void GenTest::WordGameMode(int game)
{
    SetupSelection& s = Sel();
    s = SetupSelection{};
    s.WordGames = true;
    for (int b = 0; b < s.vt0cbPronoun.Count; ++b)
        s.vt0cbPronoun(b) = SetupBox{true, false, true};
    SetVerbTypes({0, 1, 2, 3, 6, 7, 8, 9, 10});
    s.vt0rbTest(game).Value = true;
    TickTenses({0});
}

// Borrows the pronouns, verb types and tense from WordGameMode, then takes back its flag and its
// radio choice. Puzzles 2 and up count as word searches.
void GenTest::CrosswordMode(int puzzle)
{
    WordGameMode(0);
    SetupSelection& s = Sel();
    s.WordGames = false;
    s.Crosswords = true;
    s.vt0rbTest(0).Value = false;
    s.vt0rbXWord(puzzle).Value = true;
    s.WordSearch = puzzle >= 2;
}

// Chooses from the caller's generator, not from Preferences::RndNum, so the choice uses up none of
// the draws under test. In crossword mode an odd number gives puzzle 0 and an even one puzzle 2 or
// 3; puzzle 1 is not chosen.
int GenTest::RandomMode(std::mt19937& pick)
{
    const int mode = static_cast<int>(pick() % 4);
    if (mode == 0)
        VerbTestMode();
    else if (mode == 1)
        LinkVerbMode();
    else if (mode == 2)
        WordGameMode(static_cast<int>(pick() % 4));
    else
        CrosswordMode(pick() % 2 ? 0 : 2 + static_cast<int>(pick() % 2));
    return mode;
}

// With only set, the codes replace the ticked tenses; without it they are added to them.
void GenTest::TickTenses(std::initializer_list<int> codes, bool only)
{
    if (only)
        for (int k = 0; k < Sel().vt0cbTense.Count; ++k)
            Sel().vt0cbTense(k).Value = false;
    for (int k : codes)
        Sel().vt0cbTense(k).Value = true;
}

void GenTest::TickPronouns(std::initializer_list<int> persons)
{
    for (int b = 0; b < Sel().vt0cbPronoun.Count; ++b)
        Sel().vt0cbPronoun(b).Value = false;
    for (int b : persons)
        Sel().vt0cbPronoun(b).Value = true;
}

void GenTest::SetVerbTypes(std::initializer_list<int> ticked)
{
    for (int k = 0; k < Sel().vt0cbVerbTypes.Count; ++k)
        Sel().vt0cbVerbTypes(k).Value = false;
    for (int k : ticked)
        Sel().vt0cbVerbTypes(k).Value = true;
}

// Replays the given values in order, then answers with the lower bound of each range. Values are
// not clamped, so the script must suit the ranges asked for: Script({3}) answers 3 to the first
// draw, whatever its range.
void GenTest::Script(std::vector<int> values)
{
    script_.assign(values.begin(), values.end());
    draws.clear();
    Preferences::RndNum.SetSource([this](int lo, int hi) {
        draws.emplace_back(lo, hi);
        // A range whose upper bound is below its lower one means a draw from nothing; it is
        // counted so that a test can assert on it.
        if (hi < lo)
            ++emptyDraws;
        if (script_.empty())
            return lo;
        const int v = script_.front();
        script_.pop_front();
        return v;
    });
}

void GenTest::Seeded(unsigned seed, bool record)
{
    // Shared ownership keeps the generator alive after this method returns, and copies of the
    // lambda continue one sequence.
    auto gen = std::make_shared<RandomGen>(seed);
    draws.clear();
    Preferences::RndNum.SetSource([this, gen, record](int lo, int hi) {
        // Recording can be turned off to keep draws from growing in long runs; empty ranges are
        // counted either way.
        if (record)
            draws.emplace_back(lo, hi);
        if (hi < lo)
            ++emptyDraws;
        return gen->InRange(lo, hi);
    });
}

namespace FakeVerbs {

// Adds n verbs in consecutive rows and returns the first of them.
int AddMany(int n, Options o)
{
    const int first = nVerbs;
    for (int i = 0; i < n; ++i) {
        const int k = nVerbs;
        // The row number spells the stem in base 26: row 1 gives "bab", row 27 "bbb". Stems repeat
        // after 676 rows, so row 677 is "bab" again.
        const QString stem = QStringLiteral("b") + QChar('a' + (k / 26) % 26) + QChar('a' + k % 26);
        const QString ending = o.ending == 0 ? "ar" : o.ending == 1 ? "er"
                                                                    : "ir";
        Add(stem + ending + (o.reflexive ? "se" : ""), QStringLiteral("do%1").arg(k), o);
    }
    return first;
}

} // namespace FakeVerbs

// Checks items 0 .. n - 1 of the activity just generated.
void GenTest::CheckItems(int n)
{
    using namespace VerbTestData;
    // A failed ASSERT leaves only this method, so the calling test goes on unless it checks for
    // the failure itself.
    const SetupSelection& s = Sel();
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(testing::Message() << "item " << i);
        const int v = Index[i];
        ASSERT_TRUE(v >= 0 && v < VerbList::nVerbs);
        ASSERT_TRUE(VerbList::InThis[v]);
        ASSERT_FALSE(Answer[i].isEmpty());
        ++items;
        // Games and puzzles may not use a verb twice, so each item is compared with all those
        // before it.
        if (s.WordGames || s.Crosswords) {
            for (int k = 0; k < i; ++k)
                ASSERT_NE(Index[k], v);
        }
        if (s.WordGames) {
            ASSERT_LE(Answer[i].size(), MaxWordGameAnswer);
        }
        // Linked-verb items are judged by linking verb and person alone; the continue skips the
        // tense checks.
        if (s.LinkVerbs) {
            ASSERT_TRUE(LinkVerb[i] >= 0 && LinkVerb[i] <= 9);
            ASSERT_TRUE(s.vt0cbLV(LinkVerb[i]).Value);
            ASSERT_TRUE(Pronoun[i] >= 0 && Pronoun[i] <= 5);
            ASSERT_TRUE(s.vt0cbPronoun(Pronoun[i]).Value);
            ASSERT_FALSE(Preferences::NoShowVOS && Pronoun[i] == 4);
            continue;
        }
        const int t = Tense[i];
        ASSERT_TRUE(t >= 0 && t <= 16);
        ASSERT_TRUE(s.vt0cbTense(t).Value);
        // These codes have no person, which the generator must show as -1.
        if (t == 5 || t == 6 || t == 16) {
            ASSERT_EQ(Pronoun[i], -1);
        } else if (t == 15) {
            // Imperative persons start at "you", one lower than elsewhere: vosotros is 3 here and
            // 4 in other tenses, and the matching pronoun box is Pronoun + 1. Verbs limited to the
            // third person must not appear at all.
            ASSERT_TRUE(Pronoun[i] >= 0 && Pronoun[i] <= 4);
            ASSERT_EQ(VerbList::ThirdPerson[v], 0);
            ASSERT_FALSE(Preferences::NoShowVOS && Pronoun[i] == 3);
            // Only verb tests may ask for negative commands; there the pronoun box must be ticked,
            // while in games and puzzles the form has to be affirmative.
            if (s.VerbTests)
                ASSERT_TRUE(s.vt0cbPronoun(Pronoun[i] + 1).Value);
            else
                ASSERT_TRUE(Positive[i]);
        } else {
            ASSERT_TRUE(Pronoun[i] >= 0 && Pronoun[i] <= 5);
            ASSERT_FALSE(Preferences::NoShowVOS && Pronoun[i] == 4);
            if (s.VerbTests) {
                ASSERT_TRUE(s.vt0cbPronoun(Pronoun[i]).Value);
            }
        }
    }
}
