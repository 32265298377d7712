// The help pages as a learner meets them: one page per screen with its own
// caption, paragraphs ending at the same blank lines, the given lines word
// for word, and the accent help describing this desktop's keys.

#include "help/HelpModel.h"
#include "help/HelpPageTexts.h"
#include "ui/shell/Screen.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <set>

using namespace HelpModel;

namespace {

// One row of the table below: the page number as it goes into ThisHintsIdx, and the page's shape
// in lines counted from 1. The closing blank counts both as a line and as a blank, so the highest
// number in blanks equals lines: page 7 has 22 lines and its set ends in 22.
struct Expected {
    int index;
    const char* caption;
    int lines;
    std::set<int> blanks;
};

// There is no row 10, because that index gives the same page as 9, nor rows 21 and 22, which have
// no page. The number of rows is compared with HelpTexts::PageIndexes(), so a page added there
// needs a row here. A line added to or taken from a page shifts the later numbers of its set as
// well as the count.
const Expected kPages[] = {
    {0, "Quorel Spanish - Verb Tests - Overview", 25, {2, 4, 7, 9, 11, 15, 17, 19, 21, 25}},
    {1, "Quorel Spanish - Verb Tests - Fill in verb endings", 30, {2, 5, 8, 11, 14, 18, 22, 24, 26, 30}},
    {2, "Quorel Spanish - Verb Tests - Translate", 32, {2, 6, 9, 12, 15, 19, 22, 26, 29, 32}},
    {3, "Quorel Spanish - Linked Verbs - Overview", 27, {3, 6, 9, 11, 14, 17, 19, 21, 23, 27}},
    {4, "Quorel Spanish - Linked Verbs - Fill in verb endings", 29, {3, 7, 10, 15, 21, 23, 25, 29}},
    {5, "Quorel Spanish - Linked Verb - Translate", 30, {2, 5, 8, 12, 16, 19, 23, 27, 30}},
    {6, "Quorel Spanish - Conjugation tables", 29, {2, 6, 9, 13, 18, 21, 25, 29}},
    {7, "Quorel Spanish - Conjugate Print", 22, {2, 6, 9, 13, 16, 20, 22}},
    {8, "Quorel Spanish - Crossword Overview", 31, {2, 5, 8, 11, 13, 19, 22, 24, 28, 31}},
    {9, "Quorel Spanish - Crosswords", 26, {2, 6, 9, 11, 14, 16, 18, 22, 24, 26}},
    {11, "Quorel Spanish - Crosswords - Word Search", 21, {3, 6, 10, 13, 15, 17, 19, 21}},
    {12, "Quorel Spanish - WordGames - Overview", 23, {2, 4, 7, 9, 11, 15, 17, 19, 23}},
    {13, "Quorel Spanish - WordGames - Scrambled Words", 26, {3, 6, 9, 11, 15, 19, 21, 24, 26}},
    {14, "Quorel Spanish - WordGames - Match Words", 19, {3, 6, 10, 12, 14, 16, 19}},
    {15, "Quorel Spanish - WordGames - Codewords", 22, {3, 5, 9, 11, 15, 17, 19, 22}},
    {16, "Quorel Spanish - WordGames - Select Letters", 20, {3, 5, 9, 13, 15, 17, 20}},
    {17, "Quorel Spanish - Custom Lists - Overview", 17, {3, 6, 9, 12, 15, 17}},
    {18, "Quorel Spanish - Custom Lists - Edit", 24, {2, 5, 7, 11, 14, 18, 22, 24}},
    {19, "Quorel Spanish - Options", 17, {2, 5, 9, 11, 13, 15, 17}},
    {20, "Quorel Spanish - Options - Search for words", 12, {4, 8, 12}},
    {23, "Quorel Spanish - Typing accents", 18, {2, 4, 10, 12, 18}},
};

// Hands each test a page filled from a fresh model, so that nothing of another page can linger in
// it. The check inside is EXPECT because gtest's ASSERT macros return without a value and cannot
// stand in a function that returns one; after a failure the caller still goes on with the model as
// it was left.
PageModel Filled(int index)
{
    PageModel m;
    m.ThisHintsIdx = index;
    EXPECT_TRUE(GetHintText(m)) << "page " << index;
    return m;
}

// The first accent line in full, compared as a whole line and not searched for within one, so one
// changed character on a page makes that page count as lacking it. It is decoded from UTF-8 for
// the sake of its accented letters.
const QString kAccent1 = QString::fromUtf8(
    "To type accented letters, type the single quote symbol followed by the unaccented letter for á, é, í, ó, "
    "ú, ñ, or double quote + u for ü.");

} // namespace

TEST(HelpTexts, EveryPageHasItsCaptionLineCountAndParagraphs)
{
    // The count is asserted before the lines are walked, since nRows bounds the loop. A mismatch
    // there ends the whole test, and the pages after it in the table go unchecked until it is put
    // right.
    for (const Expected& e : kPages) {
        SCOPED_TRACE(e.index);
        const PageModel m = Filled(e.index);
        EXPECT_EQ(m.ThisCaption, QString::fromUtf8(e.caption));
        ASSERT_EQ(m.nRows, e.lines);
        // Bounds the index before Lines is read up to nRows.
        ASSERT_LE(m.nRows, 40);
        // Collects the numbers of the lines that hold nothing but white space. A line stored empty
        // and one stored as a single blank count alike here; how a blank is stored is checked
        // separately.
        std::set<int> blanks;
        for (int i = 1; i <= m.nRows; ++i)
            if (m.Lines[i].trimmed().isEmpty()) blanks.insert(i);
        EXPECT_EQ(blanks, e.blanks);
        EXPECT_EQ(m.Lines[m.nRows], QStringLiteral(" ")) << "the last line is a single blank";
        EXPECT_TRUE(m.Lines[0].isEmpty());
    }
}

TEST(HelpTexts, OnlyScreensHavePagesAndTheCrosswordScreensShareOne)
{
    // Equal sizes, together with the filling of each table row above, tie the table to the list of
    // pages in both directions.
    EXPECT_EQ(HelpTexts::PageIndexes().size(), std::size(kPages));
    // Numbers below the range, in its gap and past its end: a number without a page gives a null
    // pointer.
    for (int i : {-1, 21, 22, 24, 40}) EXPECT_EQ(HelpTexts::PageFor(i), nullptr) << i;
    // Compares pointers, so the two crossword screens must share one stored page, not two pages
    // with equal text. The lines below check the same sharing through GetHintText, by indexes 9
    // and 10.
    EXPECT_EQ(HelpTexts::PageFor(Screen::FreeCrossword), HelpTexts::PageFor(Screen::StandardCrossword));
    const PageModel nine = Filled(9), ten = Filled(10);
    EXPECT_EQ(nine.ThisCaption, ten.ThisCaption);
    EXPECT_EQ(nine.Lines, ten.Lines);
}

TEST(HelpTexts, BlankLinesStoredEmptyWhereThePagesStoreThemSo)
{
    // The loop stops short of nRows because the closing line is a single blank on these pages too;
    // the blanks before it must be stored with no characters at all.
    for (int index : {7, 15, 16}) {
        const PageModel m = Filled(index);
        for (int i = 1; i < m.nRows; ++i)
            if (m.Lines[i].trimmed().isEmpty()) {
                EXPECT_TRUE(m.Lines[i].isEmpty()) << index << ":" << i;
            }
    }
    EXPECT_TRUE(Filled(20).Lines[4].isEmpty());
    EXPECT_EQ(Filled(6).Lines[2], QStringLiteral(" "));
}

TEST(HelpTexts, TheCrosswordSetupPageListsThePuzzleTypes)
{
    const PageModel m = Filled(8);
    EXPECT_EQ(m.Lines[14], QStringLiteral("++- Free format crossword puzzle with 10 to 20 words"));
    EXPECT_EQ(m.Lines[15], QStringLiteral(">"));
    EXPECT_EQ(m.Lines[16], QStringLiteral("++- Standard crossword puzzle using a 'Grid Size' of '11 x 11', '13 x 13', "
                                          "'15 x 15', '17 x 17' or '19 x 19'"));
    EXPECT_EQ(m.Lines[17], QStringLiteral(">"));
    EXPECT_EQ(m.Lines[18], QStringLiteral("++- Word Search puzzle with 10 to 25 words."));
    // No other page carries list items.
    for (int index : HelpTexts::PageIndexes()) {
        if (index == 8) continue;
        const PageModel p = Filled(index);
        for (int i = 1; i <= p.nRows; ++i) EXPECT_FALSE(p.Lines[i].startsWith("++")) << index << ":" << i;
    }
}

TEST(HelpTexts, TheAccentLinesStandOnTheSixTypingPages)
{
    struct Where {
        int index;
        int line;
    };
    // Gathers the pages where the line is found, so the comparison after the loop fails both for a
    // page that lost the line and for one that gained it. Page 10 is absent from the expected set
    // because PageIndexes() lists the shared crossword page once, as 9.
    std::set<int> pagesWithAccents;
    for (int index : HelpTexts::PageIndexes()) {
        const PageModel m = Filled(index);
        for (int i = 1; i <= m.nRows; ++i) {
            // Past this point i is below nRows, since the closing line is a single blank and
            // cannot equal the accent text; reading line i + 1 therefore stays within the page.
            if (m.Lines[i] != kAccent1) continue;
            pagesWithAccents.insert(index);
            // The second accent line follows at once and names this desktop's ways.
            EXPECT_TRUE(m.Lines[i + 1].startsWith(QStringLiteral("Alternatively, you can use"))) << index;
            EXPECT_TRUE(m.Lines[i + 1].contains(QStringLiteral("Compose"))) << index;
        }
    }
    EXPECT_EQ(pagesWithAccents, (std::set<int>{1, 2, 4, 5, 9, 20}));
    for (const Where& w : {Where{1, 9}, Where{2, 20}, Where{4, 8}, Where{5, 17}, Where{9, 12}, Where{20, 6}})
        EXPECT_EQ(Filled(w.index).Lines[w.line], kAccent1) << w.index;
}

TEST(HelpTexts, TheAccentsPageKeepsItsTypedCombinationsAndLayout)
{
    const PageModel m = Filled(23);
    EXPECT_EQ(m.Lines[1], QStringLiteral("There are 2 ways to type accents within the Quorel Spanish programs."));
    // The blank after the colon belongs to the stored line; trimming the page's text would break
    // this.
    EXPECT_TRUE(m.Lines[3].endsWith(QStringLiteral(" : ")));
    for (int i : {6, 8, 14, 16}) EXPECT_EQ(m.Lines[i], QStringLiteral(">")) << i;
    EXPECT_EQ(m.Lines[13], QString::fromUtf8("To type á,é,í,ó,ú - press the character ' followed by a,e,i,o,u"));
    // "To type ñ" fills positions 0 to 8, the twelve blanks 9 to 20 and the dash 21, which is the
    // stretch that mid(9, 13) takes out below. Counting in characters works because the text is a
    // QString; in UTF-8 bytes the ñ would count as two.
    EXPECT_EQ(m.Lines[15], QString::fromUtf8("To type ñ            - press the character ' followed by n"));
    EXPECT_EQ(m.Lines[17], QString::fromUtf8("To type ü            - press the character \" followed by u"));
    // Twelve blanks between the letter and the dash on every single-letter line.
    for (int i : {7, 9, 15, 17}) EXPECT_EQ(m.Lines[i].mid(9, 13), QString(12, u' ') + u'-') << i;
    EXPECT_TRUE(m.Lines[11].contains(QStringLiteral("letter squares")));
}

TEST(HelpTexts, NoPageDescribesKeysThisDesktopLacks)
{
    for (int index : HelpTexts::PageIndexes()) {
        const PageModel m = Filled(index);
        for (int i = 1; i <= m.nRows; ++i) {
            // Lowered first, so that the words are found in any capitals. They are matched as bare
            // letters, not whole words: a page saying "machine" would fail on "mac".
            const QString line = m.Lines[i].toLower();
            for (const char* word : {"option key", "option e", "option n", "option u", "command", "mac"})
                EXPECT_FALSE(line.contains(QLatin1String(word))) << index << ":" << i << " " << word;
        }
    }
    // The other half of the check: the shortcuts must be there under the Ctrl key, each on its
    // given line.
    EXPECT_TRUE(Filled(2).Lines[5].contains(QStringLiteral("Ctrl + 'i'")));
    EXPECT_TRUE(Filled(6).Lines[8].contains(QStringLiteral("Ctrl + 'x'")));
    EXPECT_TRUE(Filled(7).Lines[12].contains(QStringLiteral("Ctrl-click")));
}

TEST(HelpTexts, QuotedSentencesStandWordForWord)
{
    struct Quote {
        int index;
        const char* text;
    };
    // A quote that ends in a blank, such as "Add a new list : ", is met either by a blank stored
    // at the line's end or by the one that join puts between two lines.
    for (const Quote& q : {
             Quote{0, "A tick in a box indicates that the item has been selected."},
             Quote{3, "e.g. quiero comer - I want to eat."},
             Quote{7, "Selecting a single tense will print a total of 28 verbs on a page."},
             Quote{7, "The number of pages in your current selection is shown on the 'Print' button."},
             Quote{7, "Any stem changing, rule changing or irregular parts of verbs are printed in bold print."},
             Quote{8, "The top right area of the screen allows you to select the crossword puzzle type and the size "
                      "of the puzzle."},
             Quote{9, "Note that the 'Check' buttons do not check any blank squares."},
             Quote{12, "A tick in a box indicates that the item has been selected."},
             Quote{17, "Add a new list : "},
             Quote{17, "Edit a list : "},
             Quote{17, "Copy a list : "},
             Quote{17, "Delete a list : "},
             Quote{19, "The 'Never show vosotros' box sets up the program for Latin American Spanish i.e. vosotros "
                       "will not exist as an option throughout the program."},
             Quote{19, "A tick in a box indicates that the item has been selected."},
             Quote{20, "'voy', 'fui' and 'iba'"},
         }) {
        const PageModel m = Filled(q.index);
        // Lines are joined with one blank so that a sentence broken over several lines is still
        // found. A blank line leaves at least two blanks in a row, so a quote with single blanks
        // cannot match across two paragraphs.
        QStringList lines;
        for (int i = 1; i <= m.nRows; ++i) lines << m.Lines[i];
        EXPECT_TRUE(lines.join(QLatin1Char(' ')).contains(QString::fromUtf8(q.text))) << q.index << ": " << q.text;
    }
}

// The controls a page mentions carry the captions their screen shows, and
// the controls a learner meets on a screen are mentioned on its page.
TEST(HelpTexts, ControlsAreNamedAsTheirScreensNameThem)
{
    // With present false the text must be missing from the page, so one table holds both the
    // captions wanted and the wordings that must not come back.
    struct Name {
        int index;
        const char* text;
        bool present;
    };
    // Several rows come in pairs, a caption and a near miss of it: page 6 must have 'Close' and
    // must not have 'close', which works because the search heeds capitals. Some unwanted texts
    // stand without quotes, such as Group1, so that they are caught in running text too.
    const Name names[] = {
        {1, "'Clear input'", true},
        {1, "'Return' key", true},
        {3, "The 'Linked Verbs' screen", true},
        {3, "'Link verbs'", false},
        {4, "'Clear input'", true},
        {4, "'Return' key", true},
        {4, "'Enter'", false},
        {6, "'Group 1' and 'Group 2'", true},
        {6, "Group1", false},
        {6, "Press 'Close' at the top of the information box", true},
        {6, "'close'", false},
        {6, "'Clear'", true},
        {6, "'Print options'", true},
        {6, "'or select from custom lists'", true},
        {6, "The 'Conjugate' screen", true},
        {6, "'Conjugation tables' screen", false},
        {7, "The 'Print options' screen prints conjugation tables", true},
        {7, "'Verbs to choose'", true},
        {7, "'Verbs to print'", true},
        {17, "The 'Manage custom lists' screen", true},
        {17, "Custom Lists - ", false},
        {18, "'Manage custom lists' screen", true},
        {18, "Custom Lists - ", false},
        {7, "flash cards", false},
        {7, "Print conjugation tables", false},
        {7, "the 'All' buttons", true},
        {7, "shown on the 'Print' button.", true},
        {7, "'Return to conjugation'", true},
        {8, "Standard crossword", true},
        {8, "'Grid Size'", true},
        {8, "Regular style", false},
        {8, "grids sizes", false},
        {9, "'Letter', 'Word' and 'All'", true},
        {15, "'New puzzle'", true},
        {15, "'New game'", false},
        {16, "'New puzzle'", true},
        {16, "'New game'", false},
        {18, "'List name'", true},
        {19, "'Search for words'", true},
        {20, "'Clear'", true},
        {20, "'Return to options screen'", true},
    };
    for (const Name& n : names) {
        const PageModel m = Filled(n.index);
        QStringList lines;
        for (int i = 1; i <= m.nRows; ++i) lines << m.Lines[i];
        // Compares whether the text was found with whether it should be, which serves both kinds
        // of row.
        EXPECT_EQ(lines.join(QLatin1Char(' ')).contains(QString::fromUtf8(n.text)), n.present)
            << n.index << ": " << n.text;
    }
}

// A wrong answer's score shows a red cross: the pages that explain the
// scores say so; and no page doubles its quotes.
TEST(HelpTexts, ScoresAndQuotesAsTheScreensShowThem)
{
    for (int index : {1, 2, 4, 5}) {
        const PageModel m = Filled(index);
        const QString page = QStringList(m.Lines.begin() + 1, m.Lines.begin() + m.nRows + 1).join(QLatin1Char(' '));
        EXPECT_TRUE(page.contains(QStringLiteral("red cross"))) << index;
        EXPECT_FALSE(page.contains(QStringLiteral("dash"))) << index;
    }
    for (int index : HelpTexts::PageIndexes()) {
        const PageModel m = Filled(index);
        for (int i = 1; i <= m.nRows; ++i) EXPECT_FALSE(m.Lines[i].contains(QStringLiteral("''"))) << index << ":" << i;
    }
}

namespace {
// The page as one string for searching phrases, entry 0 left out. It fills the page anew on each
// call, so a caller checking several phrases of one page does better to keep the result, as the
// conjugation test does.
QString PageText(int index)
{
    const PageModel m = Filled(index);
    return QStringList(m.Lines.begin() + 1, m.Lines.begin() + m.nRows + 1).join(QLatin1Char(' '));
}
} // namespace

// What the conjugation screen shows for each level of learning: the first
// three tenses always, the minor tenses' columns with them, and with the
// subjunctive or the additional tenses a table larger than the level, with
// the Group boxes for the perfect tenses.
TEST(HelpTexts, TheConjugationPageSaysWhatTheScreenShows)
{
    // The screen's number serves directly as the page's index, so renumbering the Screen constants
    // without the pages would bring up another page here.
    const QString page = PageText(Screen::Conjugation);
    for (const char* said : {
             "always shows the chosen verb in the present, preterite and imperfect",
             "includes the minor tenses, the future, the conditional, the present perfect and the two participles",
             "includes the subjunctive or the additional tenses, the screen shows more than those tenses",
             "the imperative beside the first three, then the future, the conditional, the present and past "
             "subjunctive and the two participles",
             "'Group 1' and 'Group 2' then stand under the legend",
         })
        EXPECT_TRUE(page.contains(QString::fromUtf8(said))) << said;
    EXPECT_FALSE(page.contains(QStringLiteral("all the tenses"))) << "the screen shows more than the level's tenses";
    EXPECT_FALSE(page.contains(QStringLiteral("in the tenses of the selected level")));
}

// Only the first check scores, on every page that scores answers, and each
// number shown is explained: the question's or line's 1 or 0, the linked
// test's two parts, and the grid's total.
TEST(HelpTexts, ScoringPagesSayWhatEachNumberMeans)
{
    struct Said {
        int index;
        const char* text;
    };
    // The linked test scores two parts a question, hence "out of 2": a '1/0' adds 1 point of 2.
    // The grids count by lines instead, so their total '5/8' has the lines scored below the
    // stroke.
    for (const Said& s : {
             Said{Screen::VerbTestOne, "Only the first check of a question scores: 1 for a right answer, 0 for a wrong one"},
             Said{Screen::VerbTestOne, "the question keeps its score of 0"},
             Said{Screen::VerbTestOne, "'Current score' gives your points out of the questions scored so far"},
             Said{Screen::LinkedOne, "'1/0' means a right first verb and a wrong infinitive"},
             Said{Screen::LinkedOne, "'-' a part not scored yet. Only the first check of each part scores"},
             Said{Screen::LinkedOne, "the part keeps its score of 0"},
             Said{Screen::LinkedOne, "'Current score' gives your points out of 2 for each question scored so far"},
             Said{Screen::VerbTestGrid, "Only the first check of a line scores"},
             Said{Screen::VerbTestGrid, "the line keeps its score of 0"},
             Said{Screen::VerbTestGrid, "The total '5/8' means 5 lines right out of the 8 lines scored so far."},
             Said{Screen::LinkedGrid, "Only the first check of a line scores"},
             Said{Screen::LinkedGrid, "the line keeps its score of 0"},
             Said{Screen::LinkedGrid, "The total '5/8' means 5 lines right out of the 8 lines scored so far."},
         })
        EXPECT_TRUE(PageText(s.index).contains(QString::fromUtf8(s.text))) << s.index << ": " << s.text;
}

TEST(HelpTexts, FillingAPageAgainGivesTheSamePage)
{
    PageModel m = Filled(13);
    // A copy taken before the second fill, which writes into the same model. Lines appended
    // instead of replaced would show up against it, as 52 rows, say, where page 13 has 26. The
    // index is not set again, so the first fill must also leave ThisHintsIdx as it was.
    const PageModel first = m;
    ASSERT_TRUE(GetHintText(m));
    EXPECT_EQ(m.ThisCaption, first.ThisCaption);
    EXPECT_EQ(m.nRows, first.nRows);
    EXPECT_EQ(m.Lines, first.Lines);
}
