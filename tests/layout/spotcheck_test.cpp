// About forty controls checked against their design values as the page
// descriptions give them: kind, page, rectangle (window coordinates),
// caption with its exact spaces, and one setting of their own.

#include "ui/layout/WndMain.h"

#include <QtTest>

#include <functional>

namespace {

// One row of the table in controls(). Rows are brace-initialised by position, so a field added,
// removed or moved here means changing every row. The name and index find the control, and the
// fields after them are what it is held against, apart from special, which is only message text.
struct Spot {
    const char* name;
    // Position within a control array, or S for a control that stands alone. It does not follow
    // the page: vtEdit(20) is on page 1, vtEdit(19) on page 2 and vtEdit(23) on page 9.
    int index;
    Kind kind;
    int page; // page of Pages, -1 the window itself
    // Window coordinates hold for nested controls too: vt0rbTest(3) sits inside vt0gbTest, which
    // is at 362,387, yet its row gives 378,459 and not the offset 16,72.
    int left, top, width, height;
    // An empty string is not the same as nullptr here: the vtEdit rows give "" and so demand an
    // empty field, while nullptr skips the comparison.
    const char* caption; // nullptr: the kind shows none
    // Says in words what check tests, for the failure message only. Nothing compares it with the
    // predicate, so the two must be changed together.
    const char* special;
    // Called for every row, so it may not be left empty: calling an empty std::function throws.
    // The predicates cast without checking, relying on the row's kind having been confirmed first.
    std::function<bool(WndMain*, Control*)> check;
};

// Finds the text by trying the classes that carry one, and gives a null string for a control that
// is none of them.
QString CaptionOf(Control* c)
{
    // A cast across the hierarchy: the object is both a Control and a Qt button, so this one test
    // serves every control class built on QAbstractButton.
    if (auto* b = dynamic_cast<QAbstractButton*>(c))
        return b->text();
    if (auto* t = dynamic_cast<StaticText*>(c))
        return t->Text();
    if (auto* e = dynamic_cast<EditField*>(c))
        return e->Text();
    return QString();
}

// Finds the page by ancestry and not by direct parent, so a control inside a group or canvas still
// counts as on that page: vt0rbTest(3), a child of vt0gbTest, gives 0.
int PageOf(WndMain* w, Control* c)
{
    for (int p = 0; p < w->Pages->PanelCount(); ++p)
        if (w->Pages->Page(p)->isAncestorOf(c->Widget()))
            return p;
    // Reached by controls outside the pages, such as TopBtn, and by Pages itself, since a widget
    // is not its own ancestor. The rows write -1 for these.
    return -1;
}

// Short names that keep each table row narrow.
constexpr int S = kNoIndex;
using K = Kind;

bool Hidden(WndMain*, Control* c) { return !c->Visible(); }
// Rows for pages 1 to 9 use this although page 0 is the current one, so Visible() has to report
// the control's own setting and not whether it can be seen at the moment.
bool Shown(WndMain*, Control* c) { return c->Visible(); }
// The cast is unchecked, so use this only in rows whose kind is CheckBox.
bool Unticked(WndMain*, Control* c) { return !static_cast<CheckBox*>(c)->Value(); }
// Likewise only for rows whose kind is RadioButton.
bool Unset(WndMain*, Control* c) { return !static_cast<RadioButton*>(c)->Value(); }
// Compares the size the control reports with the font its widget really uses. pixelSize() is -1
// for a font set in points, so the font must have been set in pixels to pass.
bool BevelText12(WndMain*, Control* c)
{
    return c->TextSize() == 12 && c->Widget()->font().pixelSize() == 12 && c->Widget()->focusPolicy() == Qt::NoFocus;
}
// A text size of 0 means none was set for this control.
bool DefaultSize(WndMain*, Control* c) { return c->TextSize() == 0; }

} // namespace

class SpotCheckTest : public QObject {
    Q_OBJECT
private slots:
    void controls();
    // Qt Test runs this after the last test, even a failed one, so the window goes while the
    // application object its widgets need still exists.
    void cleanupTestCase() { DestroyMainWindow(); }
};

// Builds the window, then looks up each row's control and compares it. QVERIFY2 returns from the
// function on failure, so the first wrong control ends the run and the rows after it are not
// looked at.
void SpotCheckTest::controls()
{
    // The rows describe starting values, such as page 0 being current and boxes being unticked, so
    // a window left from earlier use must not be reused.
    DestroyMainWindow();
    WndMain* w = wndMain();
    // The rows run in page order, the window's own controls first. A predicate without captures
    // can be a plain function from above or a lambda in place.
    const std::vector<Spot> spots = {
        {"TopCanvas", S, K::Canvas, -1, 526, 9, 38, 35, nullptr, "paint bound",
         [](WndMain*, Control* c) { return bool(c->Hooks.paint) && !c->Hooks.mouseDown; }},
        {"Pages", S, K::PagePanel, -1, 13, 56, 767, 509, nullptr, "14 pages, page 0 current",
         [](WndMain* w, Control*) { return w->Pages->PanelCount() == 14 && w->Pages->Value() == 0; }},
        {"TopBtn", 0, K::Canvas, -1, 75, 5, 22, 43, nullptr, "hidden", Hidden},
        {"TopBtn", 6, K::Canvas, -1, 277, 5, 22, 43, nullptr, "tab index 8",
         [](WndMain*, Control* c) { return c->TabIndex == 8 && !c->Visible(); }},
        {"TopBtn", 8, K::Canvas, -1, 345, 5, 22, 43, nullptr, "hidden", Hidden},
        {"vt0cbTense", 0, K::CheckBox, 0, 23, 62, 100, 20, " Present", "unticked", Unticked},
        {"vt0cbTense", 16, K::CheckBox, 0, 150, 79, 100, 20, " Infinitive", "unticked", Unticked},
        {"vt0cbTense", 14, K::CheckBox, 0, 23, 369, 200, 20, " Pluperfect subjunctive", "default size", DefaultSize},
        {"vt0cbPronoun", 1, K::CheckBox, 0, 56, 455, 100, 20, " tú", "unticked", Unticked},
        {"vt0cbPronoun", 5, K::CheckBox, 0, 159, 474, 164, 20, " ellos / ellas / ustedes", "unticked", Unticked},
        {"vt0cbVerbTypes", 10, K::CheckBox, 0, 385, 278, 120, 20, " Normal verbs", "unticked", Unticked},
        {"vt0cbVerbTypes", 4, K::CheckBox, 0, 385, 154, 170, 20, " Less common verbs", "unticked", Unticked},
        {"vt0gbTest", S, K::Canvas, 0, 362, 387, 380, 131, nullptr, "no events",
         [](WndMain*, Control* c) { return !c->Hooks.paint && !c->Hooks.mouseDown; }},
        {"vt0rbTest", 3, K::RadioButton, 0, 378, 459, 320, 20, "Game 4", "inside vt0gbTest",
         [](WndMain* w, Control* c) { return c->Widget()->parentWidget() == w->vt0gbTest; }},
        {"SpinCanvas", 2, K::Canvas, 0, 592, 177, 150, 30, nullptr, "shown", Shown},
        {"Spinner", 1, K::UpDownArrows, 0, 710, 134, 15, 23, nullptr, "inside SpinCanvas(1)",
         [](WndMain* w, Control* c) { return c->Widget()->parentWidget() == w->SpinCanvas(1); }},
        {"vt0cbLV", 7, K::CheckBox, 0, 273, 292, 100, 20, " empezar a", "unticked", Unticked},
        {"vt0rbXWord", 3, K::RadioButton, 0, 582, 275, 149, 20, "Word Search puzzle", "unset", Unset},
        {"vt0bnStart", S, K::PushButton, 0, 501, 530, 134, 20, "Start the test", "not default",
         [](WndMain*, Control* c) { return !static_cast<PushButton*>(c)->Default(); }},
        {"vt0rbList", 1, K::RadioButton, 0, 567, 330, 199, 20, " Select from custom lists", "unset", Unset},
        {"vt0pmCustomLists", S, K::PopupMenu, 0, 376, 348, 177, 20, nullptr, "no rows",
         [](WndMain*, Control* c) { return static_cast<PopupMenu*>(c)->ListCount() == 0; }},
        {"vt1CanvasAns", S, K::Canvas, 1, 250, 111, 50, 23, nullptr, "shown", Shown},
        {"vtEdit", 20, K::EditField, 1, 91, 210, 303, 22, "", "no border",
         [](WndMain*, Control* c) { return !static_cast<EditField*>(c)->Border(); }},
        {"vt1bn", 5, K::PushButton, 1, 265, 473, 150, 20, "Clear input", "default size", DefaultSize},
        {"vt1bnAdd", 0, K::PushButton, 1, 70, 182, 138, 20, "Add first verb", "shown", Shown},
        {"vtEdit", 19, K::EditField, 2, 413, 449, 82, 17, "", "white",
         [](WndMain*, Control* c) { return static_cast<EditField*>(c)->BackColor() == 0xFFFFFF; }},
        {"vtEdit", 14, K::EditField, 2, 413, 348, 80, 16, "", "centred",
         [](WndMain*, Control* c) { return static_cast<EditField*>(c)->alignment() & Qt::AlignHCenter; }},
        {"vt2bn", 2, K::PushButton, 2, 246, 483, 80, 20, "Check all", "shown", Shown},
        {"cn0lbVerbs", S, K::Listbox, 3, 30, 69, 100, 100, nullptr, "one column, one row at a time",
         [](WndMain*, Control* c) {
             // Selection type 0 is one row at a time; cn1lbVerbs(1) below expects 1, for several.
             auto* l = static_cast<Listbox*>(c);
             return l->ColumnCount() == 1 && l->SelectionType() == 0 && !l->showGrid();
         }},
        {"cn0bnClear", S, K::BevelButton, 3, 116, 173, 39, 22, "Clear", "text size 12, no focus", BevelText12},
        {"vtEdit", 22, K::EditField, 3, 30, 173, 80, 16, "", "border",
         [](WndMain*, Control* c) { return static_cast<EditField*>(c)->Border(); }},
        {"cn0rbList", 0, K::RadioButton, 3, 91, 215, 19, 20, "", "unset", Unset},
        {"cn0pmCustomLists", S, K::PopupMenu, 3, 152, 289, 310, 20, nullptr, "tab index shared with vtEdit(22)",
         [](WndMain* w, Control* c) { return c->TabIndex == w->vtEdit(22)->TabIndex; }},
        {"cn0bnPrint", S, K::PushButton, 3, 375, 247, 144, 20, "Print options", "shown", Shown},
        {"cn1cbVerbTypes", 4, K::CheckBox, 4, 34, 157, 120, 20, " Less common", "unticked", Unticked},
        {"cn1lbVerbs", 1, K::Listbox, 4, 543, 101, 213, 157, nullptr, "several rows, heading index 0",
         [](WndMain*, Control* c) {
             auto* l = static_cast<Listbox*>(c);
             return l->SelectionType() == 1 && l->HeadingIndex() == 0 && l->ColumnCount() == 2;
         }},
        {"cn1Text", 1, K::StaticText, 4, 586, 261, 126, 20, "Verbs to print : 33", "shown", Shown},
        {"cn1rbTense", 7, K::RadioButton, 4, 383, 398, 300, 20, " Group A : Present + Preterite + Imperfect", "unset",
         Unset},
        {"cn1rbTense", 0, K::RadioButton, 4, 83, 376, 100, 20, " Present", "chosen",
         [](WndMain*, Control* c) { return static_cast<RadioButton*>(c)->Value(); }},
        {"cn1bnMove", 0, K::BevelButton, 4, 448, 104, 70, 35, "Selected", "picture above caption",
         [](WndMain*, Control* c) {
             // The button style only says where a caption would go relative to a picture, so the
             // icon is checked as well.
             auto* b = static_cast<BevelButton*>(c);
             return b->toolButtonStyle() == Qt::ToolButtonTextUnderIcon && !b->Icon().isNull();
         }},
        {"cw1bn1", 4, K::BevelButton, 5, 274, 529, 55, 25, "Word", "text size 12, no focus", BevelText12},
        {"cw1bn", 5, K::PushButton, 5, 513, 245, 64, 20, "Clear", "right edge 577",
         [](WndMain*, Control* c) { return c->Left() + c->Width() == 577; }},
        {"cw1Canvas", S, K::Canvas, 5, 60, 83, 211, 101, nullptr, "takes focus and tabs",
         [](WndMain*, Control* c) {
             // The hooks are only tested for being bound; none is called.
             auto* cv = static_cast<Canvas*>(c);
             return cv->AcceptFocus() && cv->AcceptTabs() && bool(c->Hooks.mouseDrag) && bool(c->Hooks.mouseUp);
         }},
        {"wg1bnShowEng", 5, K::BevelButton, 6, 101, 347, 134, 25, "Show English", "text size 12, no focus",
         BevelText12},
        {"wg1bnCheck", 0, K::BevelButton, 6, 504, 216, 80, 25, "Check", "no picture",
         [](WndMain*, Control* c) { return static_cast<BevelButton*>(c)->Icon().isNull(); }},
        {"wg2bn", 3, K::PushButton, 7, 494, 381, 80, 20, "Check", "shown", Shown},
        {"cl0bnTop", 2, K::PushButton, 8, 131, 221, 150, 20, "Copy selected list", "inside cl0Canvas",
         [](WndMain* w, Control* c) { return c->Widget()->parentWidget() == w->cl0Canvas; }},
        {"cl0lbLists", S, K::Listbox, 8, 379, 157, 210, 199, nullptr, "requires a selection",
         [](WndMain*, Control* c) {
             auto* l = static_cast<Listbox*>(c);
             return l->RequiresSelection() && l->SelectionType() == 0 && l->ColumnCount() == 1;
         }},
        {"cl1lblName", S, K::StaticText, 9, 96, 441, 100, 20, "List name   ", "shown", Shown},
        {"vtEdit", 23, K::EditField, 9, 211, 440, 80, 16, "", "25 characters at most",
         [](WndMain*, Control* c) { return static_cast<EditField*>(c)->maxLength() == 25; }},
        {"cl1bnMove", 3, K::BevelButton, 9, 444, 328, 70, 35, "All", "picture above caption",
         [](WndMain*, Control* c) {
             // Only the caption's placing is checked here, not that a picture is set.
             return static_cast<BevelButton*>(c)->toolButtonStyle() == Qt::ToolButtonTextUnderIcon;
         }},
        {"cl1bnCancel", S, K::PushButton, 9, 479, 432, 235, 20, "Return without saving changes", "shown", Shown},
        {"op0rbScreen", 0, K::RadioButton, 10, 436, 71, 184, 20, " Screen size :   800 x 578", "unset", Unset},
        {"op0rbScreen", 2, K::RadioButton, 10, 436, 129, 183, 20, " Screen size : 1000 x 678", "unset", Unset},
        {"op0cbOverview", S, K::CheckBox, 10, 368, 249, 188, 20, " Show overview on startup", "unticked", Unticked},
        {"op1Text", S, K::StaticText, 11, 44, 134, 232, 20, "Search for words starting with :  ", "plain text",
         [](WndMain*, Control* c) { return static_cast<StaticText*>(c)->textFormat() == Qt::PlainText; }},
        {"op1List", S, K::Listbox, 11, 74, 227, 612, 227, nullptr, "four columns, one row at a time",
         [](WndMain*, Control* c) {
             auto* l = static_cast<Listbox*>(c);
             return l->ColumnCount() == 4 && l->SelectionType() == 0 && l->TextSize() == 0;
         }},
        {"vtEdit", 21, K::EditField, 11, 301, 133, 169, 22, "", "border",
         [](WndMain*, Control* c) { return static_cast<EditField*>(c)->Border(); }},
        {"ovrb", 1, K::RadioButton, 13, 264, 265, 191, 20, " Screen size :   900 x 628", "unset", Unset},
        {"ovcb", 4, K::CheckBox, 13, 43, 185, 169, 20, "Never show vosotros", "unticked", Unticked},
        {"opFontCanvas", S, K::Canvas, 13, 45, 222, 98, 37, nullptr, "hidden", Hidden},
        {"ovbnContinue", S, K::PushButton, 13, 88, 478, 124, 20, "Continue", "default button",
         [](WndMain*, Control* c) { return static_cast<PushButton*>(c)->Default(); }},
    };
    for (const Spot& s : spots) {
        Control* c = w->FindControl(QString::fromLatin1(s.name), s.index);
        // Names the control in every failure message, as in "TopBtn(6)".
        const QString what = QStringLiteral("%1(%2)").arg(QLatin1String(s.name)).arg(s.index);
        // Must come first: everything below dereferences the control.
        QVERIFY2(c, qPrintable(what));
        // Has to precede s.check, whose static_casts are valid only for the right kind.
        QVERIFY2(c->ControlKind() == s.kind, qPrintable(what));
        QVERIFY2(PageOf(w, c) == s.page, qPrintable(what + " page"));
        // Built from left, top, width and height, like the expected one. Edges are better computed
        // by hand: for cw1bn(5), 513 + 64 is 577, whereas QRect::right() would give 576.
        const QRect got(c->Left(), c->Top(), c->Width(), c->Height());
        // Reports where the control was found; the expected place is in its row.
        QVERIFY2(got == QRect(s.left, s.top, s.width, s.height),
                 qPrintable(QStringLiteral("%1 at %2,%3 %4x%5")
                                .arg(what)
                                .arg(got.x())
                                .arg(got.y())
                                .arg(got.width())
                                .arg(got.height())));
        // Spaces count, so " Present" and "Present" differ. Captions are read as UTF-8 because of
        // texts such as " tú", unlike names, which are read as Latin-1.
        if (s.caption)
            QVERIFY2(CaptionOf(c) == QString::fromUtf8(s.caption), qPrintable(what + ": \"" + CaptionOf(c) + "\""));
        QVERIFY2(s.check(w, c), qPrintable(what + ": " + QLatin1String(s.special)));
    }
}

// Supplies main() with the application object that widgets require. The moc include after it is
// needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(SpotCheckTest)
#include "spotcheck_test.moc"
