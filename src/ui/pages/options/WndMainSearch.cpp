// The verb search page (`Screen::VerbSearch`): type the beginning of a word, press
// "Search Spanish" or "Search English" (or Return, for the search last
// used), and every verb with a form that begins with it is listed once,
// English and Spanish infinitive side by side: the verbs found letter for
// letter first, then those found with the accents set aside. A search that
// finds nothing says so in the list.

#include "ui/layout/WndMain.h"

#include "engine/VerbList.h"
#include "settings/Preferences.h"
#include "ui/pages/options/PageControls.h"
#include "ui/pages/options/SearchLayout.h"
#include "ui/pages/options/VerbSearch.h"
#include "ui/shell/Graphics.h"

#include <QFontMetrics>
#include <QHeaderView>

namespace {

constexpr Color kInstructionColour = 0xFFFBBA;
constexpr Color kHeaderColour = 0x66CCFF;
// The list is created with four columns; the search uses the first two.
constexpr int kShownColumns = 2;

void ShapeList(Listbox* list, int rowHeight, int columnWidth)
{
    QHeaderView* rows = list->verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setMinimumSectionSize(1);
    if (rows->defaultSectionSize() != rowHeight) rows->setDefaultSectionSize(rowHeight);
    QHeaderView* columns = list->horizontalHeader();
    columns->setStretchLastSection(false);
    for (int c = 0; c < list->columnCount(); ++c) {
        const bool shown = c < kShownColumns;
        list->setColumnHidden(c, !shown);
        if (shown && list->columnWidth(c) != columnWidth) list->setColumnWidth(c, columnWidth);
    }
}

QTableWidgetItem* CentredCell(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

// A search that found no verb says so on one row across both columns, a row
// that cannot be selected.
void ShowNothingFound(Listbox* list, const QString& line)
{
    list->setRowCount(1);
    auto* item = CentredCell(line);
    item->setFlags(Qt::ItemIsEnabled);
    list->setItem(0, 0, item);
    list->setSpan(0, 0, 1, kShownColumns);
}

// The page's layout for the window as it stands: the refresh places the
// controls by it and the header band's paint draws the column edges by it.
Search::PageLayout PageLayoutOf(const WndMain& w)
{
    const QFontMetrics fm(TextFont(Preferences::MainFont));
    Search::PageInput in;
    in.page = PageControls::PageRect(w);
    in.th = fm.height();
    in.headHeight = w.HeadHeight;
    in.stringWidth = [fm](const QString& s) { return fm.horizontalAdvance(s); };
    return Search::LayOutPage(in);
}

} // namespace

void WndMain::UpdateOP1Screen()
{
    const int size = Preferences::MainFont;
    for (Control* c : std::initializer_list<Control*>{op1Canvas, op1CanvasHeader, op1Text, vtEdit(TextBox::Search),
                                                      op1bnSearch(0), op1bnSearch(1), op1bnReturn, op1bnClear,
                                                      op1List})
        c->SetTextSize(size);

    const Search::PageLayout l = PageLayoutOf(*this);

    PageControls::SetBounds(op1Canvas, l.instructions);
    PageControls::SetBounds(op1Text, l.label);
    PageControls::SetBounds(vtEdit(TextBox::Search), l.box);
    PageControls::SetBounds(op1bnClear, l.clear);
    for (int i = 0; i < op1bnSearch.Count; ++i) PageControls::SetBounds(op1bnSearch(i), l.searchButtons[std::size_t(i)]);
    PageControls::SetBounds(op1CanvasHeader, l.header);
    PageControls::SetBounds(op1List, l.list);
    PageControls::SetBounds(op1bnReturn, l.returnButton);

    ShapeList(op1List, l.rowHeight, l.columnWidth);
    op1Canvas->Refresh();
    op1CanvasHeader->Refresh();
}

void WndMain::op1Canvas_Paint(Graphics& g)
{
    g.SetTextSize(Preferences::MainFont);
    g.SetBold(false);
    const Search::InstructionDrawing d = Search::PlanInstructions(op1Canvas->Width(), op1Canvas->Height(), g.TextHeight(),
                                                                  [&g](const QString& s) { return g.StringWidth(s); });
    g.SetForeColor(kInstructionColour);
    g.FillRect(d.box.x(), d.box.y(), d.box.width(), d.box.height());
    g.SetForeColor(Color(0));
    g.DrawRect(d.box.x(), d.box.y(), d.box.width(), d.box.height());
    const auto& lines = Search::InstructionLines();
    for (std::size_t i = 0; i < lines.size(); ++i) g.DrawString(lines[i], d.x[i], d.baseline[i]);
}

void WndMain::op1CanvasHeader_Paint(Graphics& g)
{
    const int w = op1CanvasHeader->Width();
    const int h = op1CanvasHeader->Height();
    g.SetForeColor(kHeaderColour);
    g.FillRect(0, 0, w, HeadHeight);
    g.SetForeColor(Color(0));
    g.DrawRect(0, 0, w, h);
    g.DrawLine(0, HeadHeight, w - 1, HeadHeight);
    g.SetTextSize(Preferences::MainFont);
    g.SetBold(false);
    const int edge1 = PageLayoutOf(*this).columnWidth;
    const int edge2 = 2 * edge1;
    for (int edge : {edge1, edge2}) g.DrawLine(edge, 0, edge, HeadHeight);
    for (const Search::HeaderTitle& t :
         Search::PlanHeaderTitles(edge1, edge2, g.TextHeight(),
                                  [&g](const QString& s) { return g.StringWidth(s); }))
        g.DrawString(t.text, t.x, t.baseline);
}

void WndMain::op1bnSearch_Action(int index)
{
    RefillSearchList(index == 0);
    // The pressed button took the focus; the learner's next keys refine the
    // key, so they belong in the search box again.
    vtEdit(TextBox::Search)->setFocus();
}

void WndMain::RefillSearchList(bool spanish)
{
    SearchedSpanish = spanish;
    op1List->DeleteAllRows();
    const QString key = VerbSearch::Key(vtEdit(TextBox::Search)->Text());
    const std::vector<int> found = VerbSearch::Find(key, spanish, Preferences::NoShowVOS);
    if (found.empty()) ShowNothingFound(op1List, VerbSearch::NothingFound(key));
    else op1List->setRowCount(int(found.size()));
    for (int row = 0; row < int(found.size()); ++row) {
        const int v = found[std::size_t(row)];
        op1List->setItem(row, 0, CentredCell(VerbList::EngInfShort[v]));
        op1List->setItem(row, 1, CentredCell(VerbList::Infinitive[v]));
    }
    op1List->Refresh();
    op1List->SetListIndex(-1);
}

void WndMain::op1bnClear_Action() { vtEdit(TextBox::Search)->SetText(QString()); }

void WndMain::op1bnReturn_Action()
{
    ShowScreen(Screen::Options);
}
