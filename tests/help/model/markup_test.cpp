// How a page's lines become the help field's text: paragraphs run on with a
// space, a blank line leaves an empty line, ">" breaks the line, "++" items
// are indented as stored, and nothing is read as markup.

#include "help/HelpModel.h"
#include "ui/shell/Screen.h"

#include <gtest/gtest.h>

#include <QList>
#include <QStringList>

#include <initializer_list>

using namespace HelpModel;

namespace {
PageModel Model(std::initializer_list<const char*> lines)
{
    PageModel m;
    int i = 0;
    for (const char* l : lines) m.Lines[++i] = QString::fromUtf8(l);
    m.nRows = i;
    return m;
}
} // namespace

TEST(HintsText, EachKindOfLineAddsItsOwnPart)
{
    struct Case {
        std::initializer_list<const char*> lines;
        const char* text;
    };
    const Case cases[] = {
        {{"  one  ", "two"}, "one two "},
        {{"one", " ", "two"}, "one  \n\ntwo "},
        {{"one", "", "two"}, "one  \n\ntwo "},                               // "" ends a paragraph as " " does
        {{"one", " > ", "two"}, "one \ntwo "},                               // a line break, blanks round it ignored
        {{"++- item  ", ">", "++  - item"}, "     - item  \n       - item"}, // list items kept as stored
        {{" ++ not an item"}, "++ not an item "},                            // "++" counts only at the very start
        {{"a < b & <b>c</b>"}, "a < b & <b>c</b> "},                         // plain text, never markup
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HintsText(Model(c.lines)), QString::fromUtf8(c.text));
    }
}

TEST(HintsText, TheCrosswordPageListShowsAsThePageDescribesIt)
{
    PageModel m;
    m.ThisHintsIdx = Screen::CrosswordSetup;
    ASSERT_TRUE(GetHintText(m));
    PageModel part = m;
    for (int i = 12; i <= 15; ++i) part.Lines[i - 11] = m.Lines[i];
    part.nRows = 4;
    EXPECT_EQ(HintsText(part),
              QStringLiteral("The top right area of the screen allows you to select the crossword puzzle type and the "
                             "size of the puzzle.  \n\n     - Free format crossword puzzle with 10 to 20 words\n"));
    // Each of the three items on a line of its own, indented, without "++".
    const QStringList lines = HintsText(m).split(u'\n');
    int items = 0;
    for (const QString& l : lines)
        if (l.startsWith(QStringLiteral("     - "))) ++items;
    EXPECT_EQ(items, 3);
    EXPECT_FALSE(HintsText(m).contains(QStringLiteral("++")));
}

TEST(HintsText, AShorterPageShowsNothingOfALongerOneBeforeIt)
{
    PageModel m;
    m.ThisHintsIdx = Screen::Conjugation;
    ASSERT_TRUE(GetHintText(m));
    const QString line22 = m.Lines[22];
    m.ThisHintsIdx = Screen::WordSearch;
    ASSERT_TRUE(GetHintText(m));
    EXPECT_EQ(m.nRows, 21);
    EXPECT_EQ(m.Lines[22], line22) << "lines above the page stay as they were";
    PageModel fresh;
    fresh.ThisHintsIdx = Screen::WordSearch;
    ASSERT_TRUE(GetHintText(fresh));
    EXPECT_EQ(HintsText(m), HintsText(fresh));
}

TEST(HintsText, AnIndexWithoutAPageLeavesThePageShown)
{
    PageModel m;
    m.ThisHintsIdx = Screen::LinkedGrid;
    ASSERT_TRUE(GetHintText(m));
    const PageModel before = m;
    for (int i : {21, 22, 30, -2}) {
        m.ThisHintsIdx = i;
        EXPECT_FALSE(GetHintText(m));
        EXPECT_EQ(m.ThisCaption, before.ThisCaption);
        EXPECT_EQ(m.nRows, before.nRows);
        EXPECT_EQ(m.Lines, before.Lines);
    }
}

TEST(HintsText, TheAccentsPageShowsTwoGroupsOfThreeLines)
{
    PageModel m;
    m.ThisHintsIdx = AccentsPage;
    ASSERT_TRUE(GetHintText(m));
    const QStringList lines = HintsText(m).split(u'\n');
    QList<int> typeLines;
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].startsWith(QStringLiteral("To type"))) typeLines << i;
    ASSERT_EQ(typeLines.size(), 6);
    EXPECT_EQ(typeLines[1], typeLines[0] + 1);
    EXPECT_EQ(typeLines[2], typeLines[1] + 1);
    EXPECT_EQ(typeLines[4], typeLines[3] + 1);
    EXPECT_EQ(typeLines[5], typeLines[4] + 1);
    EXPECT_GT(typeLines[3], typeLines[2] + 2) << "a paragraph between the groups";
}
