// Presses on the table: one table of clicks over the tenses, header and
// person rows, the imperative rows, left and right, with and without
// vosotros, checking the box each opens; then the hit-test's edges, the
// presses that need a verb, and the rule texts' line counts.

#include "RealTable.h"

#include "engine/Orthography.h"
#include "ui/pages/conjugation/ConjClicks.h"
#include "PageInput.h"

#include <map>
#include <utility>

namespace {

using ConjClicks::Click;
using ConjClicks::Input;
using ConjClicks::Result;
using namespace VerbList;

// Presses go through ConjClicks::Click with the boxes LayOutConjPage works out, so these tests
// check that layout and hit-test agree instead of relying on fixed pixel positions. Layout makes
// the boxes, At packs them with the press into Click's input, and Press does both for a cell named
// by band, column and row.
class Clicks : public RealTable {
protected:
    // Both entries of perfect are on unless a caller passes others, so the compound bands are
    // ticked to show; whether they appear still depends on bandLayout.
    static ConjLayout Layout(int bandLayout, bool noVos, std::array<bool, 2> perfect = {true, true})
    {
        ConjLayoutInput in = PageInput(1000, 900, bandLayout, noVos);
        in.showTicked = perfect;
        return LayOutConjPage(in);
    }

    // The layout does not carry bandLayout and noVos in a form this helper reads, so the caller
    // must pass the same two values it gave Layout. If they differ, the boxes and the tense groups
    // describe two different tables.
    static Input At(const ConjLayout& l, int x, int y, int bandLayout, bool noVos, int verb, bool right)
    {
        Input in;
        // Boxes count from 1: 1 to 4 are the tense bands, 5 and 6 the present and past participle.
        // Slot 0 is not copied and keeps whatever Input gives it.
        for (std::size_t e = 1; e <= 6; ++e) {
            in.colStart[e] = l.colStart[e];
            in.colEnd[e] = l.colEnd[e];
            in.rowStart[e] = float(l.rowStart[e]);
            in.rowEnd[e] = float(l.rowEnd[e]);
        }
        in.x = x;
        in.y = y;
        in.right = right;
        in.verb = verb;
        in.noVos = noVos;
        // Each higher layout switches on one more group: layout 1 gives true, false, false, false;
        // layout 2 gives true, true, false, false; layout 3 gives true, true, true, false.
        in.tenseGroups = {true, bandLayout >= 2, bandLayout == 3, false};
        in.reflexPronouns = {QStringLiteral("me "), QStringLiteral("te "), QStringLiteral("se "),
                             QStringLiteral("nos "), QStringLiteral("os "), QStringLiteral("se ")};
        return in;
    }

    // The middle of column k of `count` in band b, on row r (0 the header).
    static Result Press(int bandLayout, bool noVos, int verb, int band, int count, int k, int r, bool right = false)
    {
        const ConjLayout l = Layout(bandLayout, noVos);
        // Integer division, as the columns of a band share one whole width. With 302 pixels and 3
        // columns w is 100, and the 2 pixels left over lie right of the last column.
        const int w = (l.colEnd[1] - l.colStart[1]) / count;
        // k counts from 1 and r from 0. With w 100, column 2 is pressed at 100 + 50 pixels from
        // the band's left edge, far enough from the borders that rounding cannot move the press
        // into a neighbour.
        return Click(At(l, l.colStart[1] + (k - 1) * w + w / 2, l.rowStart[band] + r * l.rowHeight + l.rowHeight / 2,
                        bandLayout, noVos, verb, right));
    }

    // Rule texts start with a digit giving their number of lines; the box shows the rest. Body
    // cuts the digit off.
    static QString Body(const QString& ruleText) { return ruleText.mid(1); }
    // digitValue gives -1 for a character that is no digit, while Explain falls back to 1 line, so
    // an expected text without its leading digit would fail the comparison.
    static int Lines(const QString& ruleText) { return ruleText.at(0).digitValue(); }
};

// Left clicks open the rule text. A header shows the tense's general text, a person row the text
// for the mark its form carries, or the general text when the form is regular.
TEST_F(Clicks, TableOfLeftClicks)
{
    const int tener = Verb("tener"), hacer = Verb("hacer"), lavarse = Verb("lavarse");
    // count must be the number of columns the band has in that layout, or Press aims at the wrong
    // one: band 1 has 3 in layouts 1 and 2 but 5 in layout 3, where the two imperatives join it;
    // band 2 has 3 in layout 2 and 4 in layout 3. tense is -1 for the compound tenses.
    struct Case {
        const char* what;
        int layout;
        bool noVos;
        int verb;
        int band, count, k, row;
        QString title;
        int tense;
        QString text;
    };
    // The mark tables are read as [verb][person][kind], kind 1 being the stem, 2 the rule and 3
    // the irregular form. Persons run from 0 to 5 with vosotros as 4, so when it is hidden row 5
    // stands for person 5, not 4. General texts come in pairs, such as PresentStr[1] with vosotros
    // and PresentStr[2] without.
    const Case cases[] = {
        {"present header", 1, true, tener, 1, 3, 1, 0, "Present tense", 0, PresentStr[2]},
        {"present header vos", 1, false, tener, 1, 3, 1, 0, "Present tense", 0, PresentStr[1]},
        {"present yo irregular", 1, true, tener, 1, 3, 1, 1, "Present tense", 0,
         PresentIrr[PresentIrreg[tener][0][3]]},
        {"present tu stem", 2, true, tener, 1, 3, 1, 2, "Present tense", 0, PresentStem[PresentIrreg[tener][1][1]]},
        {"ellos row is person 5", 2, true, tener, 1, 3, 1, 5, "Present tense", 0,
         PresentStem[PresentIrreg[tener][5][1]]},
        {"preterite irregular with vosotros", 1, false, tener, 1, 3, 2, 1, "Preterite tense", 1,
         PretIrrVos[PreteriteIrreg[tener][0][3]]},
        {"preterite irregular without", 1, true, tener, 1, 3, 2, 1, "Preterite tense", 1,
         PretIrrNoVos[PreteriteIrreg[tener][0][3]]},
        {"imperfect regular", 1, true, tener, 1, 3, 3, 1, "Imperfect tense", 2, ImperfStr[2]},
        {"imperative yo row as header", 3, true, tener, 1, 5, 4, 1, "Imperative Positive", 3, ImpertvStr[2]},
        {"imperative negative header vos", 3, false, tener, 1, 5, 5, 0, "Imperative negative", 4, ImpertvStr[3]},
        // A reflexive verb's commands, header and forms, have texts of their own.
        {"reflexive imperative usted vos", 3, false, lavarse, 1, 5, 4, 3, "Imperative Positive", 3, ImpertvReflStr[1]},
        {"reflexive imperative header", 3, true, lavarse, 1, 5, 4, 0, "Imperative Positive", 3, ImpertvReflStr[2]},
        {"reflexive negative usted vos", 3, false, lavarse, 1, 5, 5, 3, "Imperative negative", 4, ImpertvReflStr[3]},
        {"reflexive negative nosotros", 3, true, lavarse, 1, 5, 5, 4, "Imperative negative", 4, ImpertvReflStr[4]},
        // Irregular forms keep their own text whatever the vosotros setting.
        {"imperative haz irregular", 3, true, hacer, 1, 5, 4, 2, "Imperative Positive", 3,
         ImpertvIrr[ImperativeIrreg[hacer][0][3]]},
        {"future irregular", 2, true, tener, 2, 3, 1, 1, "Future tense", 5, FutCondIrr[FutureIrreg[tener][0][3]]},
        {"conditional header", 3, true, tener, 2, 4, 2, 0, "Conditional tense", 6, ConditionalStr[2]},
        {"present perfect in band 2", 2, true, tener, 2, 3, 3, 3, "Present perfect", -1, PerfectStr[1]},
        {"present subjunctive irregular", 3, true, tener, 2, 4, 3, 1, "Present Subjunctive", 7,
         PresSubjIrr[PresentSubjIrreg[tener][0][3]]},
        {"past subjunctive header", 3, true, tener, 2, 4, 4, 0, "Past Subjunctive", 8, PastSubjStr[2]},
        {"band 3 past perfect", 3, true, tener, 3, 3, 2, 4, "Past Perfect", -1, PerfectStr[2]},
        {"band 4 header", 3, false, tener, 4, 3, 1, 0, "Conditional Perfect", -1, PerfectStr[4]},
        {"band 4 pluperfect", 3, true, tener, 4, 3, 3, 2, "Pluperfect Subjunctive", -1, PerfectStr[6]},
    };
    for (const Case& c : cases) {
        // The cases share the assertions below, so the trace is what names the failing one.
        SCOPED_TRACE(c.what);
        const Result r = Press(c.layout, c.noVos, c.verb, c.band, c.count, c.k, c.row);
        // A press that was not taken has no box to compare. ASSERT leaves the test here, so the
        // cases after it do not run.
        ASSERT_TRUE(r.taken);
        // Mode 1 is the box with a rule text, mode 2 the box listing a tense's forms.
        EXPECT_EQ(r.mode, 1);
        EXPECT_EQ(r.tenseMsg, c.title);
        EXPECT_EQ(r.tenseIdx, c.tense);
        EXPECT_EQ(r.msg[0], Body(c.text));
        // nConj has two uses: here it is the number of text lines, in a mode 2 box the number of
        // forms.
        EXPECT_EQ(r.nConj, Lines(c.text));
    }
}

// Right clicks list the whole tense, so the row pressed must not matter; the cases press the
// header as well as various person rows and expect the full list each time.
TEST_F(Clicks, TableOfRightClicks)
{
    const int tener = Verb("tener"), lev = Verb("levantarse");
    // The English of a compound tense is put together from haber's English and the verb's past
    // participle, so the expected strings need haber's index.
    const int H = HaberIdx;
    // spanish is the full list joined by '>'. englishFirst is only the first English entry, the
    // others being checked by number. sample is the English phrase expected in msg[3]; for the
    // tenses it is entry 4, even where the vosotros row is hidden.
    struct Case {
        const char* what;
        int layout;
        bool noVos;
        int verb;
        int band, count, k, row;
        QString title;
        int tense;
        QString spanish;
        QString englishFirst;
        QString sample;
        int n;
    };
    // n follows from the persons shown: six, or five without vosotros; the imperatives have no yo,
    // which leaves five, or four without vosotros, as in ten, tenga, tengamos, tengan.
    const Case cases[] = {
        {"present", 1, true, tener, 1, 3, 1, 0, "Present tense", 0, "tengo>tienes>tiene>tenemos>tienen",
         PresentEng[tener][0], PresentEng[tener][4], 5},
        {"present vos", 1, false, tener, 1, 3, 1, 3, "Present tense", 0, "tengo>tienes>tiene>tenemos>tenéis>tienen",
         PresentEng[tener][0], PresentEng[tener][4], 6},
        {"positive imperative", 3, true, tener, 1, 5, 4, 2, "Imperative Positive", 3, "ten>tenga>tengamos>tengan",
         ImperativeEng[tener], "Let's " + ImperativeEng[tener], 4},
        {"negative imperative vos", 3, false, tener, 1, 5, 5, 0, "Imperative negative", 4,
         "no tengas>no tenga>no tengamos>no tengáis>no tengan", "Don't " + ImperativeEng[tener],
         "Let's not " + ImperativeEng[tener], 5},
        {"reflexive past perfect", 3, true, lev, 3, 3, 2, 1, "Past Perfect", -1,
         "me había levantado>te habías levantado>se había levantado>nos habíamos levantado>se habían levantado",
         PreteriteEng[H][0] + " " + EngPastPart[lev], PreteriteEng[H][4] + " " + EngPastPart[lev], 5},
        {"future", 2, true, tener, 2, 3, 1, 4, "Future tense", 5, "tendré>tendrás>tendrá>tendremos>tendrán",
         FutureEng[tener][0], FutureEng[tener][4], 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Result r = Press(c.layout, c.noVos, c.verb, c.band, c.count, c.k, c.row, true);
        ASSERT_TRUE(r.taken);
        EXPECT_EQ(r.mode, 2);
        EXPECT_EQ(r.tenseMsg, c.title);
        EXPECT_EQ(r.msg[0], c.title);
        EXPECT_EQ(r.tenseIdx, c.tense);
        EXPECT_EQ(r.msg[1], c.spanish);
        // The English list must have as many entries as the Spanish one, since the two are shown
        // side by side; a vosotros entry dropped from only one of them would shift the rest.
        EXPECT_EQ(r.msg[2].split('>').size(), c.n);
        EXPECT_EQ(r.msg[2].split('>').first(), c.englishFirst);
        // The sample carries a fixed ending; a participle, which has no sample, gives the ending
        // alone.
        EXPECT_EQ(r.msg[3], c.sample + "xxx");
        EXPECT_EQ(r.nConj, c.n);
    }
    // The nosotros entries of the imperatives.
    EXPECT_EQ(Press(3, true, tener, 1, 5, 4, 0, true).msg[2].split('>')[2], "Let's " + ImperativeEng[tener]);
    // Entry 2, because an imperative list starts with tú and usted; nosotros takes "Let's" or
    // "Let's not" where the others use the bare or "Don't" form.
    EXPECT_EQ(Press(3, true, tener, 1, 5, 5, 0, true).msg[2].split('>')[2], "Let's not " + ImperativeEng[tener]);
}

// A right click on a tense of a verb used only in the third person lists the
// persons its forms have, each beside its own English, whichever row is
// pressed; simple and compound tenses say "it" alike.
TEST_F(Clicks, ThirdPersonOnlyVerbsListOnlyTheirOwnPersons)
{
    // llover has the singular only, costar both singular and plural, so the lists come out with
    // one and two entries.
    const int llover = Verb("llover"), costar = Verb("costar");
    struct Case {
        const char* what;
        int layout;
        bool noVos;
        int verb;
        int band, count, k, row;
        QString spanish;
        QString english;
    };
    // Several presses land on rows where the verb has no form, such as llover's yo row, and must
    // still list the tense. In Imperative, entries 0 to 4 are positive and 5 to 9 negative, each
    // run in the order tú, usted, nosotros, vosotros, ustedes; so 6 and 9 are costar's negative
    // usted and ustedes.
    const Case cases[] = {
        {"present", 1, true, llover, 1, 3, 1, 1, Present[llover][2], "it rains"},
        {"present vos", 1, false, costar, 1, 3, 1, 0, QString::fromUtf8("cuesta>cuestan"), "it costs>they cost"},
        {"conditional", 2, false, llover, 2, 3, 2, 2, Conditional[llover][2], ConditionalEng[llover][2]},
        {"present perfect in band 2", 2, true, llover, 2, 3, 3, 4, "ha llovido", "it has rained"},
        {"past perfect", 3, false, costar, 3, 3, 2, 5, QString::fromUtf8("había costado>habían costado"),
         "it had cost>they had cost"},
        {"pluperfect subjunctive", 3, true, llover, 4, 3, 3, 1, "hubiera llovido",
         ".. that it might have rained"},
        {"positive imperative", 3, true, llover, 1, 5, 4, 2, Imperative[llover][1], ImperativeEng[llover]},
        {"negative imperative", 3, false, costar, 1, 5, 5, 0, Imperative[costar][6] + ">" + Imperative[costar][9],
         "Don't " + ImperativeEng[costar] + ">Don't " + ImperativeEng[costar]},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Result r = Press(c.layout, c.noVos, c.verb, c.band, c.count, c.k, c.row, true);
        ASSERT_TRUE(r.taken);
        EXPECT_EQ(r.msg[1], c.spanish);
        EXPECT_EQ(r.msg[2], c.english);
        // The count comes from the expected list itself: "cuesta>cuestan" splits into 2.
        EXPECT_EQ(r.nConj, int(c.spanish.split('>').size()));
    }
}

// The participles stand in one row of their own with four cells: name and form of the present
// participle, then name and form of the past one. They have no persons, so the vosotros setting
// must change nothing.
TEST_F(Clicks, ParticiplesByCellAndButton)
{
    const int hacer = Verb("hacer");
    for (bool noVos : {true, false}) {
        const ConjLayout l = Layout(2, noVos);
        const int y = l.partTop + l.rowHeight / 2;
        const int c2 = l.colWidths[2];
        // Counting cell widths from the left edge of box 5, the past participle's name starts at 2
        // and its form at 3; 3 pixels more puts the press just inside.
        const int x0 = l.colStart[5];
        // Name cell: the general text; form cell: hecho's irregular text, with or without vosotros.
        Result name = Click(At(l, x0 + 2 * c2 + 3, y, 2, noVos, hacer, false));
        EXPECT_EQ(name.tenseMsg, "Past Participle");
        EXPECT_EQ(name.tenseIdx, 10);
        EXPECT_EQ(name.msg[0], Body(PastPartStr));
        Result form = Click(At(l, x0 + 3 * c2 + 3, y, 2, noVos, hacer, false));
        EXPECT_EQ(form.msg[0], Body(PastPartIrr[1]));
        EXPECT_EQ(form.nConj, Lines(PastPartIrr[1]));
        // With the right button the name cell opens the list too, here a single form with its
        // English.
        Result list = Click(At(l, x0 + 2 * c2 + 3, y, 2, noVos, hacer, true));
        EXPECT_EQ(list.mode, 2);
        EXPECT_EQ(list.nConj, 1);
        EXPECT_EQ(list.msg[1], "hecho");
        EXPECT_EQ(list.msg[2], EngPastPart[hacer]);
        EXPECT_EQ(list.msg[3], "xxx");
        // The boundary between the two participles belongs to the past one.
        EXPECT_EQ(Click(At(l, l.colEnd[5], y, 2, noVos, hacer, false)).tenseIdx, 10);
        // The left edge of box 5 still belongs to it, while the right edge of box 6 no longer
        // does: a press exactly on colEnd[6] is refused.
        EXPECT_EQ(Click(At(l, l.colStart[5], y, 2, noVos, hacer, true)).tenseMsg, "Present Participle");
        EXPECT_FALSE(Click(At(l, l.colEnd[6], y, 2, noVos, hacer, false)).taken);
    }
}

// A form can carry a stem mark and a rule mark at once, and its box must then show both texts, the
// stem's first.
TEST_F(Clicks, StemAndRuleTogetherGiveTheTextPair)
{
    // The first present form with both a stem and a rule change.
    int v = -1, p = -1;
    // Both loops test v, so setting it ends the search at the first match and leaves p at the
    // matching person.
    for (int i = 0; i < nVerbs && v < 0; ++i)
        for (int q = 0; q < 6 && v < 0; ++q)
            if (PresentIrreg[i][q][1] > 0 && PresentIrreg[i][q][2] > 0) v = i, p = q;
    // Without a match v would still be -1 and would index the tables below.
    ASSERT_GE(v, 0);
    const QString stem = PresentStem[PresentIrreg[v][p][1]];
    const QString rule = PresentRule[PresentIrreg[v][p][2]];
    // p + 1 is the right row only because vosotros is shown here; with it hidden, person 5 would
    // be in row 5.
    const Result r = Press(1, false, v, 1, 3, 1, p + 1);
    EXPECT_EQ(r.msg[0], Body(stem) + "*_______*" + Body(rule));
    // The '*' characters break lines, so the ruled separator between the texts takes one line of
    // its own, hence the extra 1.
    EXPECT_EQ(r.nConj, Lines(stem) + Lines(rule) + 1);
}

TEST_F(Clicks, EdgesOfTheHitTest)
{
    const ConjLayout l = Layout(1, true);
    // Two pixels into the header row, so that only x decides the first checks.
    const int y = l.rowStart[1] + 2;
    const int tener = Verb("tener");
    EXPECT_TRUE(Click(At(l, l.colStart[1], y, 1, true, tener, false)).taken);
    EXPECT_FALSE(Click(At(l, l.colStart[1] - 1, y, 1, true, tener, false)).taken); // pronoun column
    EXPECT_FALSE(Click(At(l, l.colEnd[1] + 1, y, 1, true, tener, false)).taken);
    // Rows are half open: rowEnd is already outside, and the pixel above it is the last one that
    // answers.
    EXPECT_FALSE(Click(At(l, l.colStart[1] + 5, l.rowEnd[1], 1, true, tener, false)).taken);
    EXPECT_TRUE(Click(At(l, l.colStart[1] + 5, l.rowEnd[1] - 1, 1, true, tener, false)).taken);
    // The remainder right of the third column answers nothing.
    const int w = (l.colEnd[1] - l.colStart[1]) / 3;
    // When the width divides by 3 without remainder there is no leftover strip, and the check is
    // skipped.
    if (l.colStart[1] + 3 * w < l.colEnd[1]) {
        EXPECT_FALSE(Click(At(l, l.colEnd[1], y, 1, true, tener, false)).taken);
    }
    // A column's left edge belongs to it.
    EXPECT_EQ(Click(At(l, l.colStart[1] + w, y, 1, true, tener, false)).tenseIdx, 1);
}

// Verb -1 means none is chosen. What depends on a form must then be refused, and general texts
// must still open.
TEST_F(Clicks, WithoutAVerbOnlyTheRulesThatNeedNoneAnswer)
{
    // Refused are the lists, which would have no forms to show, and left clicks on form rows,
    // whose text depends on the verb's marks.
    EXPECT_FALSE(Press(3, true, -1, 1, 5, 1, 0, true).taken);
    EXPECT_FALSE(Press(3, true, -1, 1, 5, 1, 2).taken);
    EXPECT_FALSE(Press(3, true, -1, 1, 5, 4, 3).taken);
    EXPECT_FALSE(Press(3, true, -1, 3, 3, 1, 2, true).taken);
    // These three need no verb: a header, the imperative's empty yo row, which counts as header,
    // and a compound tense, which answers with one text for its person rows too.
    EXPECT_EQ(Press(3, true, -1, 1, 5, 1, 0).msg[0], Body(PresentStr[2]));
    EXPECT_EQ(Press(3, true, -1, 1, 5, 4, 1).msg[0], Body(ImpertvStr[2]));
    EXPECT_EQ(Press(3, true, -1, 4, 3, 2, 3).msg[0], Body(PerfectStr[5]));
}

// With "Never show vosotros" ticked, every text a left click shows, for
// every verb, cell and row of the table, quotes no vosotros form: not of the
// verb shown, nor of any other (the 2010 text of frio named riais and huis).
// Texts that only name the persons ("nosotros/vosotros") are free to.
TEST_F(Clicks, WithVosotrosHiddenNoTextQuotesAVosotrosForm)
{
    using ConjColumns::Simple;
    // The two imperatives are missing because their vosotros form is not at entry 4; they are
    // noted separately below.
    const Simple simple[] = {Simple::Present, Simple::Preterite, Simple::Imperfect, Simple::Future, Simple::Conditional,
                             Simple::PresentSubj, Simple::PastSubj};
    const std::array<QString, 6> pronouns = {QStringLiteral("me "), QStringLiteral("te "), QStringLiteral("se "),
                                             QStringLiteral("nos "), QStringLiteral("os "), QStringLiteral("se ")};
    // Splits at everything that is not a letter, so "nosotros/vosotros" and words around '*' come
    // apart. The space added at the end makes the last word come out as well.
    const auto words = [](const QString& text) {
        QStringList out;
        QString word;
        for (const QChar c : text + QLatin1Char(' ')) {
            if (c.isLetter()) word += c;
            else if (!word.isEmpty()) out << std::exchange(word, QString());
        }
        return out;
    };
    // Every vosotros form of every verb, word by word, today's spelling and
    // the older one, without "no" and the pronoun os.
    std::map<QString, QString> vosotros; // word -> a verb it is a form of
    // emplace keeps the first verb noted for a word, so a form shared by several verbs, or spelled
    // alike both ways, is stored once.
    const auto note = [&](int v, const QString& form) {
        for (const QString& f : {form, Orthography::OlderSpelling(form)})
            for (const QString& w : words(f))
                if (w != QStringLiteral("no") && w != QStringLiteral("os")) vosotros.emplace(w, Infinitive[v]);
    };
    for (int v = 0; v < nVerbs; ++v) {
        for (Simple t : simple) note(v, ConjColumns::Form(t, v, 4));
        // Vosotros is the fourth entry of each imperative run: 3 in the positive one, 5 + 3 = 8 in
        // the negative one.
        note(v, ConjColumns::Form(Simple::ImperativePos, v, 3));
        note(v, ConjColumns::Form(Simple::ImperativeNeg, v, 8));
        // haber's part of a compound form (the participle is no vosotros form).
        using A = ConjColumns::Aux;
        // Takes the last word but one: "os habéis levantado" gives "habéis". A third-person verb's
        // empty form gives no word at all.
        for (A a : {A::Present, A::Imperfect, A::Future, A::Conditional, A::PresentSubj, A::PastSubj})
            note(v, ConjColumns::CompoundForm(a, v, 4, pronouns).section(QLatin1Char(' '), -2, -2));
    }
    // Guards against an empty or thin word list, with which the search below would find nothing
    // and pass. The two words after it stand for a command with its pronoun attached and for one
    // of the forms once quoted by mistake.
    ASSERT_GT(vosotros.size(), 3000u);
    ASSERT_EQ(vosotros.count(QStringLiteral("sentaos")), 1u);
    ASSERT_EQ(vosotros.count(QStringLiteral("riais")), 1u);

    // Every cell of the table with every band shown: bands 1 and 2 by their
    // columns, the compound bands, both halves of the participles.
    const ConjLayout l = Layout(3, true);
    std::vector<QPoint> cells;
    const std::pair<int, int> bands[] = {{1, 5}, {2, 4}, {3, 3}, {4, 3}};
    for (const auto& [band, count] : bands) {
        const int w = (l.colEnd[1] - l.colStart[1]) / count;
        for (int k = 1; k <= count; ++k)
            for (int r = 0; r < 6; ++r)
                cells.emplace_back(l.colStart[1] + (k - 1) * w + w / 2, l.rowStart[band] + r * l.rowHeight + l.rowHeight / 2);
    }
    // Each participle box is a name half and a form half, so a quarter and three quarters of its
    // width hit the middle of each.
    for (std::size_t b : {5u, 6u})
        for (int quarter : {1, 3})
            cells.emplace_back(l.colStart[b] + (l.colEnd[b] - l.colStart[b]) * quarter / 4, l.partTop + l.rowHeight / 2);

    // Faults are collected instead of asserted one by one, so that one run reports them across all
    // verbs.
    QStringList faults;
    int texts = 0;
    for (int v = 0; v < nVerbs; ++v) {
        for (const QPoint& p : cells) {
            const Result r = Click(At(l, p.x(), p.y(), 3, true, v, false));
            // Presses that open no rule text have nothing to search and do not count towards
            // texts.
            if (!r.taken || r.mode != 1) continue;
            ++texts;
            for (const QString& w : words(r.msg[0])) {
                const auto hit = vosotros.find(w);
                if (hit != vosotros.end())
                    faults << QStringLiteral("%1, %2: \"%3\" (%4)").arg(Infinitive[v], r.tenseMsg, w, hit->second);
            }
        }
    }
    // Each verb gets 94 presses, 15 columns of 6 rows plus 4 participle cells. The floor lets some
    // go unanswered but fails if the sweep stops reaching the texts.
    EXPECT_GT(texts, 702 * 90);
    faults.removeDuplicates(); // rows of one cell share a text
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " vosotros forms quoted:\n"
                                  << qPrintable(faults.mid(0, 60).join(QLatin1Char('\n')));
}

// Texts use '*' as line break and begin with their line count. Explain separates the count from
// the text; ExplainPair joins two of them.
TEST(ConjExplain, LineCountIsTheLeadingDigitAndAtLeastOne)
{
    EXPECT_EQ(ConjClicks::Explain("2one*two").lines, 2);
    EXPECT_EQ(ConjClicks::Explain("2one*two").text, "one*two");
    // The first character is dropped even if it is no digit, which is why the text loses its "o";
    // the count then falls back to 1.
    EXPECT_EQ(ConjClicks::Explain("one line").lines, 1);
    EXPECT_EQ(ConjClicks::Explain("one line").text, "ne line");
    // An empty text must neither be indexed nor give a box of no lines.
    EXPECT_EQ(ConjClicks::Explain(QString()).lines, 1);
    EXPECT_EQ(ConjClicks::ExplainPair("1a", "2b*c").text, "a*_______*b*c");
    // 1 line, plus 2, plus 1 for the separator.
    EXPECT_EQ(ConjClicks::ExplainPair("1a", "2b*c").lines, 4);
}

} // namespace
