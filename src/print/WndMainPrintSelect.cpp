// The print-selection page (`Screen::PrintSelection`): the verb-type filter, the verbs to
// choose and the verbs to print with the move buttons between them, the
// tense choice, and the Print button that names the page count.

#include "ui/layout/WndMain.h"

#include "print/ConjugationPages.h"
#include "print/PrintJob.h"
#include "print/PrintSelectLayout.h"
#include "settings/Preferences.h"
#include "ui/pages/verblists/VerbListBoxes.h"
#include "ui/shell/Graphics.h"
#include "ui/shell/Pictures.h"

#include <QFontMetrics>
#include <QPrinter>

namespace {

// Bundles the two verb lists and the four move buttons in index order, so an index given to a
// focus or move handler can be passed on to VerbListBoxes unchanged.
VerbListBoxes::Boxes PrintLists(const WndMain& w)
{
    return {{w.cn1lbVerbs(0), w.cn1lbVerbs(1)}, {w.cn1bnMove(0), w.cn1bnMove(1), w.cn1bnMove(2), w.cn1bnMove(3)}};
}

// The Print button's caption: the pages the verbs take on the paper the
// print dialog opens on.
QString PrintCaption(int printIdx)
{
    // The verbs are asked for again at each call, so the caption follows the current choice
    // without a count being handed in.
    const std::vector<int> verbs = ConjugationSheet::VerbsToPrint();
    // With no verbs there are no pages to count, so this returns before a printer is set up just
    // to measure its paper.
    if (verbs.empty()) return ConjugationSheet::PrintCaption({}, printIdx, {}, true);
    return ConjugationSheet::PrintCaption(verbs, printIdx, PrintJobs::ConjugationPaper(*PrintJobs::NewPrinter()),
                                          !Preferences::NoShowVOS);
}

// The page placed as it stands: the canvas over the page panel and every
// control where the layout puts it. The refresh (so a resize too) and the
// paint both place the page; a control moves only when its place changes,
// so painting never loops.
PrintSelectLayout::Placement Place(WndMain& w)
{
    // The canvas takes the page panel's own rectangle, and the same rectangle goes to the layout,
    // so boxes and controls are worked out from one page.
    const QRect page(w.Pages->Left(), w.Pages->Top(), w.Pages->Width(), w.Pages->Height());
    w.cn1Canvas->SetBounds(page.left(), page.top(), page.width(), page.height());

    // The layout works from the sizes the controls have now, so UpdateCNPrintScreen must have set
    // them before it calls this.
    PrintSelectLayout::PaintInput in;
    in.page = page;
    in.th = QFontMetrics(TextFont(Preferences::MainFont)).height();
    in.headHeight = w.HeadHeight;
    auto size = [](const Control* c) { return QSize(c->Width(), c->Height()); };
    for (int i = 0; i < w.cn1cbVerbTypes.Count; ++i) in.verbTypes[i] = size(w.cn1cbVerbTypes(i));
    for (int i = 0; i < w.cn1lbVerbs.Count; ++i) {
        in.lists[i] = size(w.cn1lbVerbs(i));
        in.texts[i] = size(w.cn1Text(i));
    }
    for (int i = 0; i < w.cn1bnMove.Count; ++i) in.moves[i] = size(w.cn1bnMove(i));
    for (int i = 0; i < w.cn1rbTense.Count; ++i) in.tenses[i] = size(w.cn1rbTense(i));
    in.returnButton = size(w.cn1bnReturn);
    in.printButton = size(w.cn1bnPrint);
    const PrintSelectLayout::Placement p = PrintSelectLayout::Compute(in);

    // Only the position changes: width and height are handed back as they are, which keeps the
    // next call's input, and so its result, the same.
    auto place = [](Control* c, const QPoint& at) { c->SetBounds(at.x(), at.y(), c->Width(), c->Height()); };
    for (int i = 0; i < w.cn1cbVerbTypes.Count; ++i) place(w.cn1cbVerbTypes(i), p.verbTypes[i]);
    for (int i = 0; i < w.cn1lbVerbs.Count; ++i) {
        place(w.cn1lbVerbs(i), p.lists[i]);
        place(w.cn1Text(i), p.texts[i]);
    }
    for (int i = 0; i < w.cn1bnMove.Count; ++i) place(w.cn1bnMove(i), p.moves[i]);
    for (int i = 0; i < w.cn1rbTense.Count; ++i) place(w.cn1rbTense(i), p.tenses[i]);
    place(w.cn1bnReturn, p.returnButton);
    place(w.cn1bnPrint, p.printButton);
    return p;
}

} // namespace

// Runs in a fixed order: captions are measured, controls sized and the lists filled, and only then
// is the page placed, because placing reads the finished sizes.
void WndMain::UpdateCNPrintScreen()
{
    // While this is set FillPrintList returns at once, so a call arriving while the controls are
    // being set cannot fill lists that have no size yet.
    CNFirstTime = true;
    const int font = Preferences::MainFont;
    const QFontMetrics fm(TextFont(font));
    const int T = fm.height();

    PrintSelectLayout::SizeInput in;
    in.th = T;
    in.headHeight = HeadHeight;
    in.pagesHeight = Pages->Height();
    in.arrowHeight = PictureHeight(ArrowLeft());
    // The callback holds `fm` by reference, so `in` must not be used after this method ends.
    in.width = [&fm](const QString& s) { return double(fm.horizontalAdvance(s)); };
    for (int i = 0; i < cn1cbVerbTypes.Count; ++i) in.typeCaptions[i] = cn1cbVerbTypes(i)->Caption();
    for (int i = 0; i < cn1rbTense.Count; ++i) in.tenseCaptions[i] = cn1rbTense(i)->Caption();
    in.returnCaption = cn1bnReturn->Caption();
    // The lists, 10 pixels in from either side of their box.
    const VerbListBoxes::Columns columns = VerbListBoxes::FitColumns(
        font, PrintSelectLayout::Step2Width(Pages->Width()) - 20, fm.horizontalAdvance(QStringLiteral("xSelectedx")));
    in.spanishColumn = columns.spanish;
    in.englishColumn = columns.english;
    const PrintSelectLayout::Sizes s = PrintSelectLayout::ComputeSizes(in);

    for (int i = 0; i < cn1cbVerbTypes.Count; ++i) {
        CheckBox* b = cn1cbVerbTypes(i);
        b->SetTextSize(font);
        b->SetWidth(s.verbType.width());
        b->SetHeight(s.verbType.height());
        b->SetValue(Preferences::VerbTypes[i]);
    }
    for (int i = 0; i < cn1rbTense.Count; ++i) {
        RadioButton* r = cn1rbTense(i);
        r->SetTextSize(font);
        r->SetWidth(s.tense[i].width());
        r->SetHeight(s.tense[i].height());
    }
    using ConjugationSheet::PrintChoice::GroupB;
    // The index picks a radio button on the next line, so a stored value outside 0 to GroupB, such
    // as -1, falls back to the first choice.
    if (Preferences::PrintIdx < 0 || Preferences::PrintIdx > GroupB) Preferences::PrintIdx = 0;
    cn1rbTense(Preferences::PrintIdx)->SetValue(true);
    for (PushButton* b : {cn1bnReturn, cn1bnPrint}) {
        b->SetTextSize(font);
        b->SetWidth(s.button.width());
        b->SetHeight(s.button.height());
    }
    for (int i = 0; i < cn1bnMove.Count; ++i) {
        cn1bnMove(i)->SetTextSize(font);
        cn1bnMove(i)->SetWidth(s.move.width());
        cn1bnMove(i)->SetHeight(s.move.height());
    }
    nRows = s.listRows;
    const VerbListBoxes::Boxes lists = PrintLists(*this);
    VerbListBoxes::SizeLists(lists, columns.textSize, s.rowHeight, s.colSpanish, s.colEnglish, s.list.width(),
                             s.list.height());
    for (int i = 0; i < cn1Text.Count; ++i) {
        cn1Text(i)->SetTextSize(font);
        cn1Text(i)->SetWidth(s.countText.width());
        cn1Text(i)->SetHeight(s.countText.height());
        cn1Text(i)->setAlignment(Qt::AlignCenter);
    }

    // Lowered before the fill below, which would otherwise return without touching the lists, the
    // counts or the Print button.
    CNFirstTime = false;
    ListIdx = 0;
    FillPrintList();
    VerbListBoxes::ResetLists(lists);
    VerbListBoxes::StartAtFirstRow(lists);
    Place(*this);
    cn1Canvas->Refresh();
}

// Rebuilds both lists from the verb-type filter and brings the counts, the Print button and its
// caption into line with them. Whatever changes the filter or moves verbs must end by calling
// this.
void WndMain::FillPrintList()
{
    if (CNFirstTime) return;
    const VerbListPair::Rows rows = VerbListBoxes::Refill(PrintLists(*this), ListIdx, Preferences::VerbTypes);
    nVerbsToPrint = int(rows.right.size());
    cn1Text(0)->SetText(QStringLiteral("Verbs to choose : ") + QString::number(rows.left.size()));
    cn1Text(1)->SetText(QStringLiteral("Verbs to print : ") + QString::number(nVerbsToPrint));
    // With no rows on the right there is nothing to print, so the button is disabled until a verb
    // is moved over.
    cn1bnPrint->SetEnabled(nVerbsToPrint > 0);
    // The caption takes its verbs from ConjugationSheet::VerbsToPrint, not from `rows`, so a
    // change to what counts as chosen has to reach both.
    cn1bnPrint->SetCaption(PrintCaption(Preferences::PrintIdx));
}

void WndMain::cn0bnPrint_Action()
{
    ShowScreen(Screen::PrintSelection);
}

void WndMain::cn1bnReturn_Action()
{
    ShowScreen(Screen::Conjugation);
}

void WndMain::cn1cbVerbTypes_Action(int index)
{
    // The twelve verb types are numbered 0 to 11; another index would reach outside the stored
    // filter.
    if (index < 0 || index > 11) return;
    Preferences::VerbTypes[index] = cn1cbVerbTypes(index)->Value();
    ListIdx = 0;
    // The selection returns to the first row, or to -1 for no row when the list is empty. The
    // count tested is the one from before the refill.
    cn1lbVerbs(0)->SetListIndex(cn1lbVerbs(0)->ListCount() > 0 ? 0 : -1);
    FillPrintList();
}

void WndMain::cn1lbVerbs_GotFocus(int index)
{
    VerbListBoxes::ShowSelectedButtons(PrintLists(*this), index);
}

void WndMain::cn1bnMove_Action(int index)
{
    if (index < 0 || index > 3) return;
    // ApplyMove yields the index that the refill then passes on, so these two calls stay together
    // and in this order.
    ListIdx = VerbListBoxes::ApplyMove(PrintLists(*this), index);
    FillPrintList();
}

// The tense choice leaves the verbs in the lists alone and can alter only the page count, so the
// caption is remade without a refill.
void WndMain::cn1rbTense_Action(int index)
{
    if (index < 0 || index > ConjugationSheet::PrintChoice::GroupB) return;
    Preferences::PrintIdx = index;
    cn1bnPrint->SetCaption(PrintCaption(index));
}

void WndMain::cn1bnPrint_Action()
{
    using namespace ConjugationSheet::PrintChoice;
    // Relies on GroupA lying below GroupB: smaller values go to PrintCJ1, GroupA itself to
    // PrintCJ2. With the index held to 0 to GroupB, the last branch means GroupB.
    if (Preferences::PrintIdx < GroupA) PrintCJ1();
    else if (Preferences::PrintIdx == GroupA) PrintCJ2();
    else PrintCJ3();
}

void WndMain::cn1Canvas_Paint(Graphics& g)
{
    // The boxes drawn below come from the same placement that has just positioned the controls, so
    // frames and controls cannot drift apart after a resize.
    const PrintSelectLayout::Placement p = Place(*this);
    // The background goes down first, since a fill of the whole canvas would cover boxes drawn
    // before it.
    g.SetForeColor(ColorBox);
    g.FillRect(0, 0, cn1Canvas->Width(), cn1Canvas->Height());
    g.SetForeColor(Color(0));
    g.SetTextSize(Preferences::MainFont);
    // A box without a title passes a heading height of 0 instead of HeadHeight.
    for (const auto& b : p.boxes)
        DrawBox(g, b.x, b.y, b.w, b.h, 0x4C4C4C, b.filled ? ColorBox : Color(0), b.title,
                b.title.isEmpty() ? 0 : HeadHeight);
}
