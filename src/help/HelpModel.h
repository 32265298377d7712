#pragma once
// The one current help page of the program and the rules around it: which
// page an index fills, how "Prev" and "Next" step through the pages, and how
// a page's lines become the text of the help field. No widgets here.

#include <QString>

#include <array>

namespace HelpModel {

// The page model: the docked help window holds the program's one instance.
struct PageModel {
    int ThisHintsIdx = 0;
    QString ThisCaption;
    int nRows = 0;
    std::array<QString, 41> Lines; // lines 1..nRows; 0 unused; above nRows stale
};

// The help page index of the typing-accents page.
constexpr int AccentsPage = 23;

// Fills the model (caption, Lines 1..n, nRows) for model.ThisHintsIdx; an
// index without a page leaves it as it was and returns False. Lines above n
// keep what an earlier, longer page left there.
bool GetHintText(PageModel& model);

// "Next" and "Prev" from page index i: 0 .. 8, 9, 11 .. 20, 23, 0 forwards;
// 23, 20 .. 11, 10, 8 .. 0, 23 backwards.
int NextPage(int i);
int PrevPage(int i);

// The text of the help field for the model's lines 1..nRows: a blank line
// ends a paragraph with an empty line, ">" starts a new line, a line
// beginning "++" is an indented list item, any other line runs on with a
// space. The text is plain: nothing in it is read as markup.
QString HintsText(const PageModel& model);

} // namespace HelpModel
