// Collecting the candidate words of a standard crossword.

#include "XWordsFixture.h"

using namespace XWords;

namespace {

// Checks which verb forms become crossword candidates and in which per-length list they land.
// SetUp builds a small verb table by hand. A test ticks boxes in sel, Collect makes sel the
// current selection and rebuilds the lists, and All turns them into strings to compare. Boxes
// ticked in sel stay ticked for later Collect calls of the same test. The verb table and the
// current selection are shared globals, so TearDown resets both.
class Candidates : public XWordsTest {
protected:
    void SetUp() override
    {
        VerbList::ResetTable();
        VerbList::nVerbs = 3;
        // Verb 0: regular -ar; verb 1: stem-changing in the present;
        // verb 2 is not in the selection.
        const char* inf[] = {"hablar", "pensar", "comer"};
        for (int v = 0; v < 3; ++v) {
            VerbList::Infinitive[v] = inf[v];
            // False for verb 2 alone, so comer must be missing from the exact list in the
            // infinitive test although its present forms are filled in.
            VerbList::InThis[v] = v != 2;
        }
        const char* hablar[] = {"hablo", "hablas", "habla", "hablamos", "habláis", "hablan"};
        const char* pensar[] = {"pienso", "piensas", "piensa", "pensamos", "pensáis", "piensan"};
        for (int p = 0; p < 6; ++p) {
            VerbList::Present[0][p] = QString::fromUtf8(hablar[p]);
            VerbList::Present[1][p] = QString::fromUtf8(pensar[p]);
            VerbList::Present[2][p] = "come";
            // Persons 0 and 2 share one form, which must later show up as two entries that differ
            // just in the person number.
            VerbList::Imperfect[0][p] = (p == 0 || p == 2) ? "hablaba" : "hablabx";
        }
        // These marks make box 7 take verb 1 in the present and box 6 pass it over; verb 0 has
        // none and goes with box 6.
        VerbList::PresentIrreg[1][6][0] = 1;
        VerbList::PresentIrreg[1][6][1] = 1;
        // The index here becomes the person of the entry: hablad is 3, hablen is 4. Entries 5 to 9
        // contain a blank and must not be collected.
        const char* imp[] = {"habla", "hable", "hablemos", "hablad", "hablen",
                             "no hables", "no hable", "no hablemos", "no habléis", "no hablen"};
        for (int q = 0; q < 10; ++q)
            VerbList::Imperative[0][q] = imp[q];
        VerbList::Imperative[1][0] = "di"; // too short
        VerbList::PastPart[0] = "hablado";
        VerbList::PresentPart[0] = "hablando";

        sel = SetupSelection{};
        // The option is a global that a test may flip, so it is set back before each one.
        Preferences::NoShowVOS = false;
    }
    void TearDown() override
    {
        CurrentSelection() = SetupSelection{};
        VerbList::ResetTable();
        XWordsTest::TearDown();
    }
    void Collect()
    {
        CurrentSelection() = sel;
        FillXWordList();
    }
    // Every candidate as "word/verb/tense/person".
    QStringList All() const
    {
        QStringList out;
        // Goes by length first and then by position in the list, so hablar and pensar, both of six
        // letters, come out in the order of their verbs.
        for (int len = 3; len <= MaxWordLen; ++len)
            for (int i = 0; i < nInList[len]; ++i) {
                const TXWordList& e = XWordList[len][i];
                out << QString("%1/%2/%3/%4").arg(XWordListSpanish[len][i]).arg(e.WordVerb).arg(e.WordTense).arg(e.WordPerson);
                // A collected word is not in a grid yet; filling later stores the number of the
                // step that used it.
                EXPECT_EQ(e.UsedStep, -1);
            }
        return out;
    }
    SetupSelection sel;
};

TEST_F(Candidates, InfinitiveOnlyIgnoresTheRegularityBoxes)
{
    sel.vt0cbTense(16).Value = true;
    Collect();
    EXPECT_EQ(All(), QStringList({"hablar/0/16/0", "pensar/1/16/0"}));
}

TEST_F(Candidates, RegularityBoxesChooseTheVerbsOfATense)
{
    sel.vt0cbTense(0).Value = true;
    Collect();
    EXPECT_TRUE(All().isEmpty()); // no regularity box ticked

    sel.vt0cbVerbTypes(7).Value = true; // stem changing only
    Collect();
    QStringList got = All();
    // All six present forms of pensar have at least three letters, so none is dropped.
    EXPECT_EQ(got.size(), 6);
    EXPECT_TRUE(got.contains("pienso/1/0/0"));
    EXPECT_FALSE(got.join(' ').contains("habl"));

    sel.vt0cbVerbTypes(7).Value = false;
    sel.vt0cbVerbTypes(6).Value = true; // regular only
    Collect();
    got = All();
    EXPECT_TRUE(got.contains(QString::fromUtf8("habláis/0/0/4"))); // 7 characters
    // Length counts characters: habláis has 7, though its UTF-8 text takes 8 bytes and would
    // otherwise land in list 8.
    EXPECT_EQ(nInList[7], 1);
    EXPECT_FALSE(got.join(' ').contains("pien"));
}

TEST_F(Candidates, VosotrosFormsFollowTheOption)
{
    sel.vt0cbTense(0).Value = true;
    sel.vt0cbTense(15).Value = true;
    sel.vt0cbVerbTypes(6).Value = true;
    Preferences::NoShowVOS = true;
    Collect();
    QStringList got = All();
    EXPECT_FALSE(got.join(' ').contains(QString::fromUtf8("habláis")));
    EXPECT_FALSE(got.contains("hablad/0/15/3"));
    // Leaving out hablad does not renumber the forms behind it; hablen keeps person 4.
    EXPECT_TRUE(got.contains("hablen/0/15/4"));
    Preferences::NoShowVOS = false;
    Collect();
    got = All();
    EXPECT_TRUE(got.contains(QString::fromUtf8("habláis/0/0/4")));
    EXPECT_TRUE(got.contains("hablad/0/15/3"));
    // Only positive imperatives; nothing with a blank.
    EXPECT_FALSE(got.join(' ').contains("no "));
}

TEST_F(Candidates, EqualFormsAreSeparateAndShortOnesDropped)
{
    sel.vt0cbTense(2).Value = true;
    sel.vt0cbTense(15).Value = true;
    sel.vt0cbVerbTypes(6).Value = true;
    sel.vt0cbVerbTypes(7).Value = true;
    Collect();
    const QStringList got = All();
    EXPECT_TRUE(got.contains("hablaba/0/2/0"));
    EXPECT_TRUE(got.contains("hablaba/0/2/2"));
    EXPECT_FALSE(got.join(' ').contains("di/"));
}

TEST_F(Candidates, OnlyCompoundTensesGiveNothing)
{
    for (int t : {7, 10, 11, 12, 13, 14})
        sel.vt0cbTense(t).Value = true;
    // With the regular box ticked, the empty result can only come from the tenses themselves.
    sel.vt0cbVerbTypes(6).Value = true;
    Collect();
    EXPECT_TRUE(All().isEmpty());
}

TEST_F(Candidates, EachLengthStopsAtThreeThousand)
{
    EmptyLists();
    for (int i = 0; i < 3005; ++i)
        AddToXWordList("comer", i % 700, 16, 0);
    AddToXWordList("ver", 1, 16, 0);
    AddToXWordList("ab", 1, 16, 0);
    // Twelve letters are too many; the word must be dropped, not cut down into list 11.
    AddToXWordList("abcdefghijkl", 1, 16, 0);
    // Of 3005 words of five letters the first 3000 are kept, and the entry at index 3000 stays
    // unwritten.
    EXPECT_EQ(nInList[5], 3000);
    EXPECT_TRUE(XWordListSpanish[5][3000].isEmpty());
    EXPECT_EQ(nInList[3], 1);
    EXPECT_EQ(nInList[11], 0);
}

} // namespace
