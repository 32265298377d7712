#include "ui/pages/options/SearchLayout.h"

#include <algorithm>

namespace Search {

namespace {

// The program's conversion of a fraction to a whole pixel: truncation.
int I(double v) { return static_cast<int>(v); }

const QString kLabel = QStringLiteral("Search for words starting with :  ");

} // namespace

PageLayout LayOutPage(const PageInput& in)
{
    PageLayout l;
    const int PL = in.page.left();
    const int PT = in.page.top();
    const int PW = in.page.width();
    const int PH = in.page.height();
    const int TH = in.th;
    const auto SW = in.stringWidth;

    const int canvasH = 5 * TH;
    const int buttonH = TH + 6; // label, box, Clear, both search buttons, Return
    l.rowHeight = TH + 6;
    const int labelW = SW(kLabel);
    const int buttonW = SW(QStringLiteral("Search Spanish")) + 68;
    const int returnW = SW(QStringLiteral("Return to options screen")) + 68;
    const int clearW = SW(QStringLiteral("Clear")) + 8;

    // However low the page and large the text, the list keeps one row: a list
    // without a row would hide every result it found.
    const int fit = I((PH - canvasH - 3 * buttonH - 6 * TH) / double(l.rowHeight));
    l.visibleRows = std::clamp(fit, 1, MaxVisibleRows);
    const int listH = l.visibleRows * l.rowHeight + 1;
    const int headerH = listH + in.headHeight;
    l.gap = std::max(0.0, (PH - canvasH - 3 * buttonH - TH - headerH) / 5.0);

    // Top to bottom: instructions, the two stacked search buttons with the
    // label, box and Clear centred on them, the header band over the list,
    // and Return.
    const int instrTop = I(PT + l.gap);
    const int search0 = I(instrTop + canvasH + l.gap);
    const int search1 = I(search0 + buttonH + TH / 2.0);
    const int boxTop = I(search0 + (2 * buttonH + TH / 2.0 - buttonH) / 2.0);
    const int headerTop = I(search1 + buttonH + l.gap);
    const int listTop = headerTop + in.headHeight;
    const int returnTop = I(listTop + listH + l.gap);

    // Across: the search row centred (less one spacing it does not hold).
    const int row = labelW + BoxWidth + clearW + buttonW;
    l.spacing = std::min(40.0, (PW - row) / 3.0);
    const int labelLeft = I(PL + (PW - row - 2 * l.spacing) / 2.0);
    const int boxLeft = labelLeft + labelW;
    const int clearLeft = boxLeft + BoxWidth;
    const int buttonLeft = I(clearLeft + clearW + l.spacing);

    // Two equal columns, each wide enough for four long infinitives.
    l.columnWidth = 4 * SW(QStringLiteral(" necesitar "));
    if (PW < 2 * l.columnWidth - 40) l.columnWidth = I((PW - 40) / 2.0);
    const int listW = 2 * l.columnWidth;
    const int listLeft = I(PL + (PW - listW) / 2.0);

    l.instructions = QRect(PL, instrTop, PW, canvasH);
    l.label = QRect(labelLeft, boxTop, labelW, buttonH);
    l.box = QRect(boxLeft, boxTop, BoxWidth, buttonH);
    l.clear = QRect(clearLeft, boxTop, clearW, buttonH);
    l.searchButtons = {QRect(buttonLeft, search0, buttonW, buttonH), QRect(buttonLeft, search1, buttonW, buttonH)};
    l.header = QRect(listLeft, headerTop, listW, headerH);
    l.list = QRect(listLeft, listTop, listW, listH);
    l.returnButton = QRect(I(PL + (PW - returnW) / 2.0), returnTop, returnW, buttonH);
    return l;
}

const std::array<QString, 3>& InstructionLines()
{
    static const std::array<QString, 3> lines = {
        QStringLiteral("Enter required word or partial word in the box below."),
        QStringLiteral("Then press 'Search English' or 'Search Spanish' to search for words."),
        QStringLiteral("Note : 'Search Spanish' searches all tenses for the word or partial word."),
    };
    return lines;
}

InstructionDrawing PlanInstructions(int w, int h, int th, const std::function<int(const QString&)>& stringWidth)
{
    InstructionDrawing d;
    const auto& lines = InstructionLines();
    const int boxW = stringWidth(QStringLiteral("xxxxxxxx") + lines[2]);
    d.box = QRect(I((w - boxW) / 2.0), 0, boxW, h);
    const double top = (h - 3.0 * th - 12) / 2.0;
    for (std::size_t i = 0; i < 3; ++i) {
        d.x[i] = I((w - stringWidth(lines[i])) / 2.0);
        d.baseline[i] = I(top + double(i + 1) * th + 4.0 * double(i));
    }
    return d;
}

std::array<HeaderTitle, 2> PlanHeaderTitles(int columnEdge1, int columnEdge2, int th,
                                            const std::function<int(const QString&)>& stringWidth)
{
    const QString english = QStringLiteral("English Infinitive");
    const QString spanish = QStringLiteral("Spanish Infinitive");
    return {{{english, I((columnEdge1 - stringWidth(english)) / 2.0), th},
             {spanish, I(columnEdge1 + (columnEdge2 - columnEdge1 - stringWidth(spanish)) / 2.0), th}}};
}

} // namespace Search
