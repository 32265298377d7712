// The rule explanation texts: exact wording of representative texts, the
// filled range and markup of every array, the vosotros variants.
#include "SubjunctiveImperativeVerbs.h"

#include <gtest/gtest.h>

#include <vector>

using namespace VerbList;
using SubjunctiveImperativeVerbs::S;
using SubjunctiveImperativeVerbs::U;

namespace {

// A view of one text array that hides its length, so that arrays of different sizes fit in one
// list and one loop can check them all.
struct Family {
    const char* name;
    // Borrowed, not owned: it points at the array's own storage, so f.first[i] reads the stored
    // text itself.
    const QString* first; // element 0
    // The array has bound + 1 elements, because index 0 is left empty and the texts are numbered
    // from 1.
    int bound;            // last index
    // Equal to bound unless fam is given another value. PretStem has bound 8 and filledTo 4.
    int filledTo;         // last filled index (PretStem leaves 5..8 empty)
};

// N is deduced from the array, so the bounds follow its declared size: nine elements give bound 8.
// Only an array with empty elements at its end has to pass filledTo.
template <std::size_t N>
Family fam(const char* name, const Gated<std::array<QString, N>>& texts, int filledTo = int(N) - 1)
{
    // Binding the wrapper to a const array reference reaches the array inside it, whose data() is
    // needed next.
    const std::array<QString, N>& a = texts;
    return {name, a.data(), int(N) - 1, filledTo};
}

// The list is kept by hand. A new array is covered by the loops below only once it is added here,
// and the total expected in EveryArrayFilledFromOneToItsBound then has to grow by its filled
// texts.
std::vector<Family> families()
{
    return {
        // clang-format off
        fam("PresentStr", PresentStr),         fam("PresentStem", PresentStem),
        fam("PresentRule", PresentRule),       fam("PresentIrr", PresentIrr),
        fam("PretStr", PretStr),               fam("PretStem", PretStem, 4),
        fam("PretRule", PretRule),             fam("PretIrrVos", PretIrrVos),
        fam("PretIrrNoVos", PretIrrNoVos),     fam("ImperfStr", ImperfStr),
        fam("ImperfIrr", ImperfIrr),           fam("FutureStr", FutureStr),
        fam("ConditionalStr", ConditionalStr), fam("FutCondRule", FutCondRule),
        fam("FutCondIrr", FutCondIrr),         fam("PresSubjStr", PresSubjStr),
        fam("PresSubjStem", PresSubjStem),     fam("PresSubjRule", PresSubjRule),
        fam("PresSubjIrr", PresSubjIrr),       fam("PastSubjStr", PastSubjStr),
        fam("PresSubjThirdStr", PresSubjThirdStr),
        fam("PastSubjStem", PastSubjStem),     fam("PastSubjRule", PastSubjRule),
        fam("PastSubjIrr", PastSubjIrr),       fam("PresentPartStem", PresentPartStem),
        fam("PresentPartRule", PresentPartRule), fam("PresentPartIrr", PresentPartIrr),
        fam("PastPartRule", PastPartRule),     fam("PastPartIrr", PastPartIrr),
        fam("ImpertvStr", ImpertvStr),         fam("ImpertvReflStr", ImpertvReflStr),
        fam("ImpertvStem", ImpertvStem),
        fam("ImpertvRule", ImpertvRule),       fam("ImpertvIrr", ImpertvIrr),
        fam("PerfectStr", PerfectStr),
        fam("PresSubjProhibStr", PresSubjProhibStr),
        fam("ImpertvReflJoinStr", ImpertvReflJoinStr),
        fam("OneSyllableStr", OneSyllableStr),
        // clang-format on
    };
}

// Every filled text, with a name for failure messages.
std::vector<std::pair<std::string, QString>> allTexts()
{
    // Holds QString values, not pointers, so the result is a snapshot that stays as it was when
    // the texts are written again. SecondRunStoresTheSameTexts depends on this.
    std::vector<std::pair<std::string, QString>> out;
    for (const Family& f : families()) {
        // Starts at 1 and ends at filledTo, so the elements meant to be empty stay out;
        // LineCountDigitMatchesTheLines fails on an empty text. The names read like "PretStem 4".
        for (int i = 1; i <= f.filledTo; ++i) out.emplace_back(std::string(f.name) + " " + std::to_string(i), f.first[i]);
    }
    // These four are single strings, not arrays, so families() can't hold them and they are added
    // one by one.
    out.emplace_back("PresentPartStr", PresentPartStr);
    out.emplace_back("PastPartStr", PastPartStr);
    out.emplace_back("PresentPartReflStr", PresentPartReflStr);
    out.emplace_back("PastSubjThirdStr", PastSubjThirdStr);
    return out;
}

class TextsB : public ::testing::Test {
protected:
    // Runs before each test, so each starts from newly written texts. The verb tables are not
    // built here, as these tests read only the texts.
    void SetUp() override
    {
        ResetTable();
        InitRegStrs();
    }
};

TEST_F(TextsB, RepresentativeTextsWordForWord)
{
    // Each row pairs the address of a stored text with its wording. The single strings sit in a
    // wrapper, so the cast comes first; a plain & would give the wrapper's address. In the wording
    // the leading digit is the number of lines and each * is a line break, so "2...*..." is a text
    // of two lines.
    const std::vector<std::pair<const QString*, const char*>> rows = {
        {&PresentStr[1], "3Replace the ar ending with o,as,a,amos,áis,an*Replace the er ending with o,es,e,emos,éis,en*"
                         "Replace the  ir ending with o,es,e,imos,ís,en"},
        {&PresentStem[8], "2e->i stem changing verb with ír ending.  Replace e with í*Applies to all singular and 3rd person plural."},
        {&PresentRule[9], "1Prohibir needs an accent in singular and 3rd person plural"},
        {&PretRule[4], "3All verbs ending in llir*Change 3rd person singular ending ió to ó *Change 3rd person plural ending ieron to eron"},
        {&PretRule[6], "4The verb reír and its compound forms e.g. sonreír*Change 3rd person singular ending ió to ó*"
                       "Change 3rd person plural ending ieron to eron.*Add an accent to the i in the others"},
        {&PretRule[7], "4Verbs ending in ír (except reír and its compound forms)*Change 3rd person singular ending ió to yó*"
                       "Change 3rd person plural ending ieron to yeron.*Add an accent to the i in the others."},
        {&PretIrrNoVos[4], "2The verbs dar and ver*are irregular with endings : i,iste,io,imos,ieron"},
        {&FutureStr[1], "1Add endings é,ás,á,emos,éis,án to the infinitive"},
        // The o of the yo form, or its oy (doy, estoy: demos, estemos).
        {&PresSubjStr[1], "3Remove the o (oy) of the yo form of the present tense*For ar verbs add the endings : "
                          "e,es,e,emos,éis,en*For er/ir verbs add the endings : a,as,a,amos,áis,an"},
        // avergonzarse: avergüenzo.
        {&PresentStem[1], "2o->ue stem changing verb.  Replace o with ue (üe after g)*Applies to all singular and 3rd person plural"},
        // prohibir's nosotros and vosotros lose the accent of prohíbo.
        {&PresSubjProhibStr[1], "2Prohibir keeps the accent of prohíbo in singular and 3rd person*"
                                "plural, but not in nosotros/vosotros : prohibamos, prohibáis"},
        {&PresSubjProhibStr[2], "2Prohibir keeps the accent of prohíbo in singular and 3rd person*"
                                "plural, but not in nosotros/vosotros : prohibamos"},
        // Added to other texts: a reflexive command's joined pronoun, a form
        // that lost its accent in 2010; without vosotros, no vosotros form
        // among the examples.
        {&ImpertvReflJoinStr[1], "2Reflexive verbs : join the pronoun to the end, with the accent the*"
                                 "form then needs : acuéstate, siéntese, sentémonos, sentaos, idos"},
        {&ImpertvReflJoinStr[2], "2Reflexive verbs : join the pronoun to the end, with the accent the*"
                                 "form then needs : acuéstate, siéntese, sentémonos"},
        {&OneSyllableStr[1], "1Since 2010 one-syllable forms take no accent : rio, riais, hui, huis"},
        {&OneSyllableStr[2], "1Since 2010 one-syllable forms take no accent : rio, hui"},
        // A reflexive gerund: the pronoun joined, the accent it then needs.
        {&static_cast<const QString&>(PresentPartReflStr), "2Reflexive verbs : join se to the end, and write an accent on the*"
                                                           "a or e before nd : levantándose, vistiéndose, yéndose"},
        {&PresSubjStem[2], "3o->ue stem changing ir verb.   Keep the stem changes from the yo*of the present for all singular "
                           "and 3rd person plural.  Reverse the*o->ue stem change and reapply as o->u for nosotros/vosotros"},
        {&PresSubjRule[1], "2All verbs with rule changes in the yo of the present tense*have the same rule changes in the present subjunctive"},
        {&PastSubjRule[1], "2All verbs with rule changes in the preterite 3rd person plural*have the same rule changes in the past subjunctive"},
        {&static_cast<const QString&>(PresentPartStr), "2Replace the ar ending with ando*Replace the er/ir ending with iendo"},
        {&PresentPartRule[2], "2The verb reír and its compound forms e.g. sonreír.*Replace the ír ending with endo (not iendo)"},
        {&PresentPartRule[3], "2All verbs ending in ír, except reír and its compound forms.*Replace the ir ending with yendo (not iendo)"},
        {&static_cast<const QString&>(PastPartStr), "2Replace the ar ending with ado*Replace the er/ir ending with ido"},
        // proveer is named with its two participles, not as an irregular one.
        {&PastPartIrr[1], "4Verbs ending in abrir, cubrir, scribir, hacer, morir, poner, romper,*solver, volver, freír, pudrir, "
                          "facer and many verbs ending in decir*and ver have irregular past participles.  freír, imprimir and "
                          "proveer*have two each : frito/freído, impreso/imprimido, provisto/proveído"},
        {&ImpertvStr[3], "2negative tu/vosotros are the same as present subjunctive (+ no).*For other negatives, add 'no ' to the positive form."},
        // Only decir itself says di (contradice, predice, bendice, maldice).
        {&ImpertvIrr[3], "3The verbs hacer, haber, poner, salir, tener, venir*and their compound forms, verbs ending in "
                         "facer, and the verbs*decir, ir and ser have irregular tu commands."},
        // A reflexive verb's commands: the pronoun after a positive one,
        // joined; before a negative one.
        {&ImpertvReflStr[1], "4The pronoun follows, joined, with the accent the form then needs.*usted/ustedes/nosotros : the "
                             "present subjunctive, pronoun after*(-mos + nos -> -monos).  tu : Drop the s from the present tu, "
                             "+ te*vosotros : Replace the infinitive's r with d, + os (-d + os -> -os; irse : idos)"},
        {&ImpertvReflStr[3], "2All negatives are the same as the present subjunctive (+ no).*The pronoun comes before the verb : "
                             "no + te/se/nos/os + verb."},
        {&ImpertvIrr[4], "1ir is irregular in the nosotros form of the imperative."},
        // irse's vosotros command as the Academy gives it.
        {&ImpertvIrr[5], "1irse keeps the d of id before os : idos (iros is also said, never íos)"},
        // The past subjunctive from the preterite's ending, not the verb's.
        {&PastSubjStr[1], "3Take the 3rd person plural preterite and replace its ending*aron with : ara,aras,ara,áramos,arais,aran*"
                          "eron with : era,eras,era,éramos,erais,eran  (estuvieron : estuviera)"},
        {&PerfectStr[6], "1Use the past subjunctive of the verb haber + the past participle."},
    };
    // U makes a QString of the literal, and S is applied to both sides so that like is compared
    // with like. EXPECT lets the loop go on, so one run reports every text that differs.
    for (const auto& [text, want] : rows) EXPECT_EQ(S(*text), S(U(want)));
}

TEST_F(TextsB, EveryArrayFilledFromOneToItsBound)
{
    for (const Family& f : families()) {
        SCOPED_TRACE(f.name);
        // Index 0 must stay empty, since allTexts and the loop below both begin at 1.
        EXPECT_TRUE(f.first[0].isEmpty());
        // Compares two truth values, so it fails both on a gap and on an unexpected text. For
        // PretStem, index 4 must be filled (4 > 4 is false) and index 5 must be empty (5 > 4 is
        // true).
        for (int i = 1; i <= f.bound; ++i) EXPECT_EQ(f.first[i].isEmpty(), i > f.filledTo) << "index " << i;
    }
    // The 123 are 119 array texts and the four single strings. Adding or removing a text means
    // changing this number.
    EXPECT_EQ(allTexts().size(), 123u);
}

TEST_F(TextsB, LineCountDigitMatchesTheLines)
{
    for (const auto& [name, text] : allTexts()) {
        SCOPED_TRACE(name);
        // at(0) needs a first character, so an empty text ends the test here.
        ASSERT_FALSE(text.isEmpty());
        // digitValue gives -1 for a character that is not a digit, so a text without its count
        // fails the lower limit below.
        const int n = text.at(0).digitValue();
        // The digit is cut off first so that it doesn't count as part of the first line. split
        // keeps empty parts: a * at the very end would give one line too many.
        const QStringList lines = text.mid(1).split(QLatin1Char('*'));
        EXPECT_GE(n, 1);
        // Together with the check above, this keeps a text to between one and four lines.
        EXPECT_LE(n, 4);
        EXPECT_EQ(lines.size(), n);
        // Catches what the count alone would let through: "3a**b" has three parts as announced,
        // but the middle one is blank.
        for (const QString& l : lines) EXPECT_FALSE(l.isEmpty());
    }
}

TEST_F(TextsB, NoTyposLeft)
{
    // The search is case-sensitive and finds parts of words too. The name in the message tells
    // which text has the misspelling, as the loop sets no trace.
    for (const auto& [name, text] : allTexts()) {
        EXPECT_FALSE(text.contains(QStringLiteral("singuar"))) << name;
        EXPECT_FALSE(text.contains(QStringLiteral("it's"))) << name;
        EXPECT_FALSE(text.contains(QStringLiteral("rules changes"))) << name;
    }
}

// Where a text exists in two versions, these checks look for the vosotros ending or pronoun in one
// and its absence in the other. The reflexive command texts are compared from their second
// character, because the version without vosotros has fewer lines and so another leading digit.
TEST_F(TextsB, VosotrosVariants)
{
    // Text 2 names no vosotros form, so both arrays hold the same wording; texts 1, 3 and 4 must
    // differ.
    EXPECT_EQ(PretIrrVos[2], PretIrrNoVos[2]);
    for (int i : {1, 3, 4}) EXPECT_NE(PretIrrVos[i], PretIrrNoVos[i]) << i;
    // Text 1 names the vosotros ending, text 2 leaves it out.
    EXPECT_TRUE(PresSubjStr[1].contains(QStringLiteral("emos,éis,en")));
    // With éis left out, en follows emos directly, so this string can't occur in a list that still
    // names the vosotros ending.
    EXPECT_TRUE(PresSubjStr[2].contains(QStringLiteral("emos,en")));
    EXPECT_TRUE(ImperfStr[1].contains(QStringLiteral("abais")));
    // The vosotros ending is the only one looked for; the rest of the text is not compared here.
    EXPECT_FALSE(ImperfStr[2].contains(QStringLiteral("abais")));
    // A reflexive verb's command texts: the vosotros ones name vosotros' form
    // and pronoun, the others leave them out and are otherwise the same.
    EXPECT_TRUE(ImpertvReflStr[1].mid(1).startsWith(ImpertvReflStr[2].mid(1)));
    EXPECT_TRUE(ImpertvReflStr[1].contains(QStringLiteral("-d + os -> -os")));
    // The text still speaks of nosotros, which doesn't contain "vosotros" and so doesn't upset
    // this check.
    EXPECT_FALSE(ImpertvReflStr[2].contains(QStringLiteral("vosotros")));
    // The slash and the space both matter. "os " alone would also be found in "nos ", which stays
    // in the list of pronouns when vosotros is left out.
    EXPECT_TRUE(ImpertvReflStr[3].contains(QStringLiteral("/os ")));
    EXPECT_FALSE(ImpertvReflStr[4].contains(QStringLiteral("/os ")));
}

TEST_F(TextsB, SecondRunStoresTheSameTexts)
{
    // Taken after SetUp has filled the texts once, so the call below is the second run.
    const auto before = allTexts();
    // There is no ResetTable in between: the texts have to be replaced, not added to. Appending
    // would double each wording and fail the comparison.
    InitRegStrs();
    // Compares names, order and wording of the whole list, the single strings included.
    EXPECT_EQ(allTexts(), before);
}

} // namespace
