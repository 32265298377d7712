// The print-selection page (screen 7): the verb-type filter, the verbs to
// choose and the verbs to print with the move buttons between them, the
// tense choice, and the Print button that names the page count.

#include "ui/layout/WndMain.h"

#include "engine/VerbList.h"
#include "print/ConjugationSheet.h"
#include "print/PrintSelectLayout.h"
#include "print/TwoListModel.h"
#include "settings/Preferences.h"
#include "ui/shell/Graphics.h"
#include "ui/shell/Pictures.h"

#include <QFontMetrics>
#include <QHeaderView>

namespace {

// The rows of a list box: its verbs by tag, and which are selected.
void ReadRows(const Listbox* lb, std::vector<int>& verbs, std::vector<bool>& selected)
{
    for (int r = 0; r < lb->ListCount(); ++r) {
        verbs.push_back(lb->RowTag(r).toInt());
        selected.push_back(lb->Selected(r));
    }
}

void AddVerbRow(Listbox* lb, int v)
{
    lb->AddRow(QStringList{VerbList::Infinitive[v], QStringLiteral("to ") + VerbList::EngInfShort[v]});
    lb->SetRowTag(lb->ListCount() - 1, v);
}

void ResetList(Listbox* lb)
{
    lb->SetListIndex(-1);
    lb->SetScrollPosition(0);
    lb->SetVisible(true);
}

} // namespace

void WndMain::UpdateCNPrintScreen()
{
    CNFirstTime = true;
    const int font = Preferences::MainFont;
    const QFontMetrics fm(TextFont(font));
    const int T = fm.height();

    PrintSelectLayout::SizeInput in;
    in.th = T;
    in.headHeight = HeadHeight;
    in.pagesHeight = Pages->Height();
    in.arrowHeight = ArrowLeft().isNull() ? 0 : int(ArrowLeft().height() / ArrowLeft().devicePixelRatio());
    in.width = [&fm](const QString& s) { return double(fm.horizontalAdvance(s)); };
    for (int i = 0; i <= 11; ++i) in.typeCaptions[i] = cn1cbVerbTypes(i)->Caption();
    for (int i = 0; i <= 8; ++i) in.tenseCaptions[i] = cn1rbTense(i)->Caption();
    in.returnCaption = cn1bnReturn->Caption();
    const PrintSelectLayout::Sizes s = PrintSelectLayout::ComputeSizes(in);

    for (int i = 0; i <= 11; ++i) {
        CheckBox* b = cn1cbVerbTypes(i);
        b->SetTextSize(font);
        b->SetWidth(s.verbType.width());
        b->SetHeight(s.verbType.height());
        b->SetValue(Preferences::VerbTypes[i]);
    }
    for (int i = 0; i <= 8; ++i) {
        RadioButton* r = cn1rbTense(i);
        r->SetTextSize(font);
        r->SetWidth(s.tense[i].width());
        r->SetHeight(s.tense[i].height());
    }
    if (Preferences::PrintIdx < 0 || Preferences::PrintIdx > 8) Preferences::PrintIdx = 0;
    cn1rbTense(Preferences::PrintIdx)->SetValue(true);
    for (PushButton* b : {cn1bnReturn, cn1bnPrint}) {
        b->SetTextSize(font);
        b->SetWidth(s.button.width());
        b->SetHeight(s.button.height());
    }
    for (int i = 0; i <= 3; ++i) {
        cn1bnMove(i)->SetTextSize(font);
        cn1bnMove(i)->SetWidth(s.move.width());
        cn1bnMove(i)->SetHeight(s.move.height());
    }
    nRows = s.listRows;
    for (int i = 0; i <= 1; ++i) {
        Listbox* lb = cn1lbVerbs(i);
        lb->SetTextSize(font);
        lb->verticalHeader()->setMinimumSectionSize(1);
        lb->verticalHeader()->setDefaultSectionSize(s.rowHeight);
        lb->setColumnWidth(0, s.colSpanish);
        lb->setColumnWidth(1, s.colEnglish);
        lb->SetWidth(s.list.width());
        lb->SetHeight(s.list.height());
        cn1Text(i)->SetTextSize(font);
        cn1Text(i)->SetWidth(s.countText.width());
        cn1Text(i)->SetHeight(s.countText.height());
        cn1Text(i)->setAlignment(Qt::AlignCenter);
    }

    CNFirstTime = false;
    ListIdx = 0;
    FillPrintList();
    for (int i = 0; i <= 1; ++i) ResetList(cn1lbVerbs(i));
    cn1lbVerbs(0)->SetListIndex(cn1lbVerbs(0)->ListCount() > 0 ? 0 : -1);
    cn1lbVerbs(0)->setFocus();
    cn1Canvas->Refresh();
}

void WndMain::FillPrintList()
{
    if (CNFirstTime) return;
    const int listIdx = (ListIdx == 1) ? 1 : 0;
    const int remembered = cn1lbVerbs(listIdx)->ListIndex();

    for (int i = 0; i <= 1; ++i) {
        cn1lbVerbs(i)->SetVisible(false);
        cn1lbVerbs(i)->DeleteAllRows();
    }
    const int n = qBound(0, VerbList::nVerbs, VerbList::MaxVerbs);
    for (int v = 0; v < n; ++v) VerbList::InThis[v] = false;
    const TwoListModel::Lists lists = TwoListModel::Build(
        n, [](int v) { return VerbList::InThis2[v]; },
        [](int v) {
            const bool passes = TwoListModel::Passes(Preferences::VerbTypes, TwoListModel::TraitsOf(v));
            VerbList::InThis[v] = passes;
            return passes;
        });
    // The filter marks every verb it admits, chosen or not.
    for (int v : lists.chosen)
        VerbList::InThis[v] = TwoListModel::Passes(Preferences::VerbTypes, TwoListModel::TraitsOf(v));
    for (int v : lists.chosen) AddVerbRow(cn1lbVerbs(1), v);
    for (int v : lists.choose) AddVerbRow(cn1lbVerbs(0), v);
    nVerbsToPrint = int(lists.chosen.size());
    const int c = int(lists.choose.size());

    for (int i = 0; i <= 1; ++i) ResetList(cn1lbVerbs(i));
    cn1Text(0)->SetText(QStringLiteral("Verbs to choose : ") + QString::number(c));
    cn1Text(1)->SetText(QStringLiteral("Verbs to print : ") + QString::number(nVerbsToPrint));
    cn1bnMove(0)->SetEnabled(c > 0);
    cn1bnMove(1)->SetEnabled(c > 0);
    cn1bnMove(2)->SetEnabled(false);
    cn1bnMove(3)->SetEnabled(nVerbsToPrint > 0);
    cn1bnPrint->SetEnabled(nVerbsToPrint > 0);
    cn1bnPrint->SetCaption(ConjugationSheet::PrintCaption(nVerbsToPrint, Preferences::PrintIdx));

    ListIdx = TwoListModel::ListAfterRefill(listIdx, nVerbsToPrint);
    Listbox* keep = cn1lbVerbs(ListIdx);
    keep->SetListIndex(TwoListModel::RowAfterRefill(remembered, keep->ListCount()));
    if (keep->hasFocus()) cn1lbVerbs_GotFocus(ListIdx);
    else keep->setFocus();
}

void WndMain::cn0bnPrint_Action()
{
    ThisScreen = 7;
    Pages->SetValue(iPage[7]);
}

void WndMain::cn1bnReturn_Action()
{
    ThisScreen = 6;
    Pages->SetValue(iPage[6]);
}

void WndMain::cn1cbVerbTypes_Action(int index)
{
    if (index < 0 || index > 11) return;
    Preferences::VerbTypes[index] = cn1cbVerbTypes(index)->Value();
    ListIdx = 0;
    cn1lbVerbs(0)->SetListIndex(cn1lbVerbs(0)->ListCount() > 0 ? 0 : -1);
    FillPrintList();
}

void WndMain::cn1lbVerbs_GotFocus(int index)
{
    if (index == 0) {
        if (cn1lbVerbs(0)->ListCount() > 0) cn1bnMove(0)->SetEnabled(true);
        cn1bnMove(2)->SetEnabled(false);
    } else if (index == 1) {
        if (cn1lbVerbs(1)->ListCount() > 0) cn1bnMove(2)->SetEnabled(true);
        cn1bnMove(0)->SetEnabled(false);
    }
}

void WndMain::cn1bnMove_Action(int index)
{
    if (index < 0 || index > 3) return;
    std::vector<int> verbs;
    std::vector<bool> selected;
    ReadRows(cn1lbVerbs(TwoListModel::SourceList(index)), verbs, selected);
    TwoListModel::Move(index, verbs, selected, [](int v, bool chosen) {
        if (v >= 0 && v < VerbList::MaxVerbs) VerbList::InThis2[v] = chosen;
    });
    ListIdx = TwoListModel::ListAfterMove(index);
    // "All" starts the list that keeps the selection at its first row.
    if (index == 1 || index == 3) {
        Listbox* keep = cn1lbVerbs(ListIdx);
        keep->SetListIndex(keep->ListCount() > 0 ? 0 : -1);
    }
    FillPrintList();
}

void WndMain::cn1rbTense_Action(int index)
{
    if (index < 0 || index > 8) return;
    Preferences::PrintIdx = index;
    cn1bnPrint->SetCaption(ConjugationSheet::PrintCaption(nVerbsToPrint, index));
}

void WndMain::cn1bnPrint_Action()
{
    if (Preferences::PrintIdx < 7) PrintCJ1();
    else if (Preferences::PrintIdx == 7) PrintCJ2();
    else PrintCJ3();
}

void WndMain::cn1Canvas_Paint(Graphics& g)
{
    const QRect page(Pages->Left(), Pages->Top(), Pages->Width(), Pages->Height());
    if (cn1Canvas->Left() != page.left() || cn1Canvas->Top() != page.top() || cn1Canvas->Width() != page.width()
        || cn1Canvas->Height() != page.height())
        cn1Canvas->SetBounds(page.left(), page.top(), page.width(), page.height());
    g.SetForeColor(ColorBox);
    g.FillRect(0, 0, page.width(), page.height());
    g.SetForeColor(Color(0));
    g.SetTextSize(Preferences::MainFont);

    PrintSelectLayout::PaintInput in;
    in.page = page;
    in.th = g.TextHeight();
    in.headHeight = HeadHeight;
    auto size = [](const Control* c) { return QSize(c->Width(), c->Height()); };
    for (int i = 0; i <= 11; ++i) in.verbTypes[i] = size(cn1cbVerbTypes(i));
    for (int i = 0; i <= 1; ++i) {
        in.lists[i] = size(cn1lbVerbs(i));
        in.texts[i] = size(cn1Text(i));
    }
    for (int i = 0; i <= 3; ++i) in.moves[i] = size(cn1bnMove(i));
    for (int i = 0; i <= 8; ++i) in.tenses[i] = size(cn1rbTense(i));
    in.returnButton = size(cn1bnReturn);
    in.printButton = size(cn1bnPrint);
    const PrintSelectLayout::Placement p = PrintSelectLayout::Compute(in);

    for (const auto& b : p.boxes)
        DrawBox(g, b.x, b.y, b.w, b.h, 0x4C4C4C, b.filled ? ColorBox : Color(0), b.title,
                b.title.isEmpty() ? 0 : HeadHeight);
    auto place = [](Control* c, const QPoint& at) {
        if (c->Left() != at.x()) c->SetLeft(at.x());
        if (c->Top() != at.y()) c->SetTop(at.y());
    };
    for (int i = 0; i <= 11; ++i) place(cn1cbVerbTypes(i), p.verbTypes[i]);
    for (int i = 0; i <= 1; ++i) {
        place(cn1lbVerbs(i), p.lists[i]);
        place(cn1Text(i), p.texts[i]);
    }
    for (int i = 0; i <= 3; ++i) place(cn1bnMove(i), p.moves[i]);
    for (int i = 0; i <= 8; ++i) place(cn1rbTense(i), p.tenses[i]);
    place(cn1bnReturn, p.returnButton);
    place(cn1bnPrint, p.printButton);
}
