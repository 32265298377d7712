// The window as built from the control table: how many controls of each kind
// and page, the arrays, the bindings, the window's own settings, and a
// spot-check of controls against their design values.

#include "ui/layout/ControlTable.h"
#include "ui/layout/WndMain.h"

#include <QApplication>
#include <QtTest>

#include <map>
#include <set>

class CreationTest : public QObject {
    Q_OBJECT
private slots:
    void init() { DestroyMainWindow(); }
    void cleanupTestCase() { DestroyMainWindow(); }

    void totalsByKind();
    void totalsByPage();
    void singlesAndArrays();
    void bindingsByEvent();
    void windowSettings();
    void containersAndParents();
    void outOfOrderElementsKeepTheirIndex();
    void stateAfterCreation();
    void oneWindowThroughTheAccessor();
};

void CreationTest::totalsByKind()
{
    WndMain* w = wndMain();
    QCOMPARE(int(w->AllControls().size()), 295);
    std::map<Kind, int> byKind;
    for (Control* c : w->AllControls())
        ++byKind[c->ControlKind()];
    QCOMPARE(byKind[Kind::CheckBox], 91);
    QCOMPARE(byKind[Kind::BevelButton], 50);
    QCOMPARE(byKind[Kind::PushButton], 45);
    QCOMPARE(byKind[Kind::Canvas], 36);
    QCOMPARE(byKind[Kind::RadioButton], 27);
    QCOMPARE(byKind[Kind::EditField], 24);
    QCOMPARE(byKind[Kind::Listbox], 7);
    QCOMPARE(byKind[Kind::StaticText], 7);
    QCOMPARE(byKind[Kind::UpDownArrows], 5);
    QCOMPARE(byKind[Kind::PopupMenu], 2);
    QCOMPARE(byKind[Kind::PagePanel], 1);
}

namespace {

// The page of Pages a control lies on, -1 for the window itself.
int PageOf(WndMain* w, Control* c)
{
    for (int p = 0; p < w->Pages->PanelCount(); ++p)
        if (w->Pages->Page(p)->isAncestorOf(c->Widget()))
            return p;
    return -1;
}

int HookCount(const ControlHooks& h, std::map<QString, int>* byEvent)
{
    int n = 0;
    auto count = [&](bool bound, const char* name) {
        if (bound) {
            ++n;
            ++(*byEvent)[QLatin1String(name)];
        }
    };
    count(bool(h.action), "Action");
    count(bool(h.mouseDown), "MouseDown");
    count(bool(h.paint), "Paint");
    count(bool(h.keyDown), "KeyDown");
    count(bool(h.textChange), "TextChange");
    count(bool(h.change), "Change");
    count(bool(h.down), "Down");
    count(bool(h.up), "Up");
    count(bool(h.gotFocus), "GotFocus");
    count(bool(h.open), "Open");
    count(bool(h.mouseUp), "MouseUp");
    count(bool(h.mouseDrag), "MouseDrag");
    return n;
}

} // namespace

void CreationTest::totalsByPage()
{
    WndMain* w = wndMain();
    std::map<int, int> byPage;
    for (Control* c : w->AllControls()) {
        const int page = PageOf(w, c);
        ++byPage[page];
        // The page a control lies on is the one its TabPanelIndex names.
        QCOMPARE(page, c->TabPanelIndex - 1);
    }
    const std::map<int, int> expected = {{-1, 11}, {0, 65}, {1, 13}, {2, 27}, {3, 20}, {4, 34}, {5, 16}, {6, 35}, {7, 5}, {8, 6}, {9, 27}, {10, 13}, {11, 9}, {13, 14}};
    QCOMPARE(byPage, expected);
    QCOMPARE(w->Pages->PanelCount(), 14);
}

void CreationTest::singlesAndArrays()
{
    WndMain* w = wndMain();
    int singles = 0;
    std::map<QString, std::set<int>> arrays;
    for (Control* c : w->AllControls()) {
        if (c->Index == kNoIndex)
            ++singles;
        else
            QVERIFY2(arrays[c->Name].insert(c->Index).second, qPrintable(c->Name));
    }
    QCOMPARE(singles, 41);
    QCOMPARE(int(arrays.size()), 43);
    int elements = 0;
    for (const auto& [name, indices] : arrays) {
        elements += int(indices.size());
        // Indices run 0..n-1 with no gap.
        QCOMPARE(*indices.begin(), 0);
        QCOMPARE(*indices.rbegin(), int(indices.size()) - 1);
    }
    QCOMPARE(elements, 254);
    QCOMPARE(int(arrays["vtEdit"].size()), 24);
    QCOMPARE(int(arrays["TopBtn"].size()), 9);
    QCOMPARE(int(arrays["cw1bn1"].size()), 9);
    QCOMPARE(int(arrays["SpinCanvas"].size()), 5);
    QCOMPARE(int(arrays["cn1lbVerbs"].size()), 2);
}

void CreationTest::bindingsByEvent()
{
    WndMain* w = wndMain();
    std::map<QString, int> byEvent;
    std::set<std::pair<QString, QString>> pairs;
    int total = 0;
    for (Control* c : w->AllControls()) {
        std::map<QString, int> mine;
        total += HookCount(c->Hooks, &mine);
        for (const auto& [event, n] : mine) {
            byEvent[event] += n;
            pairs.insert({c->Name, event});
        }
    }
    QCOMPARE(total, 354);
    QCOMPARE(int(pairs.size()), 89);
    const std::map<QString, int> expected = {
        {"Action", 213},
        {"MouseDown", 39},
        {"Paint", 30},
        {"KeyDown", 26},
        {"TextChange", 24},
        {"Change", 5},
        {"Down", 5},
        {"Up", 5},
        {"GotFocus", 4},
        {"Open", 1},
        {"MouseUp", 1},
        {"MouseDrag", 1},
    };
    QCOMPARE(byEvent, expected);
}

void CreationTest::windowSettings()
{
    WndMain* w = wndMain();
    QCOMPARE(w->size(), QSize(800, 578));
    QCOMPARE(w->minimumSize(), QSize(800, 578));
    QCOMPARE(w->maximumSize(), QSize(2000, 2000));
    QCOMPARE(w->windowTitle(), QStringLiteral("Quorel Spanish"));
    QCOMPARE(w->palette().color(QPalette::Window), QColor(0xF2, 0xF2, 0xF2));
    QVERIFY(w->autoFillBackground());
    QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    QVERIFY(w->windowFlags() & Qt::WindowMinimizeButtonHint);
}

void CreationTest::containersAndParents()
{
    WndMain* w = wndMain();
    for (int k = 0; k < 4; ++k)
        QCOMPARE(w->vt0rbTest(k)->parentWidget(), static_cast<QWidget*>(w->vt0gbTest));
    for (int k = 0; k < 4; ++k)
        QCOMPARE(w->cl0bnTop(k)->parentWidget(), static_cast<QWidget*>(w->cl0Canvas));
    QCOMPARE(w->cl0lbLists->parentWidget(), static_cast<QWidget*>(w->cl0Canvas));
    for (int k = 0; k < 5; ++k)
        QCOMPARE(w->Spinner(k)->parentWidget(), static_cast<QWidget*>(w->SpinCanvas(k)));
    // Spinner 3 on the options page, 4 on the overview.
    QCOMPARE(PageOf(w, w->Spinner(3)), 10);
    QCOMPARE(w->Spinner(3)->TabPanelIndex, 11);
    QCOMPARE(PageOf(w, w->Spinner(4)), 13);
    for (Control* c : {static_cast<Control*>(w->TopCanvas), static_cast<Control*>(w->Pages)})
        QCOMPARE(c->Widget()->parentWidget(), static_cast<QWidget*>(w));
    for (int k = 0; k < 9; ++k)
        QCOMPARE(w->TopBtn(k)->parentWidget(), static_cast<QWidget*>(w));
    // Children keep their window coordinates inside their container.
    QCOMPARE(w->vt0rbTest(0)->Left(), 376);
    QCOMPARE(w->vt0rbTest(0)->Top(), 394);
    QCOMPARE(w->vt0rbTest(0)->pos(), QPoint(376 - 362, 394 - 387));
    QCOMPARE(w->Spinner(4)->Left(), 348);
    QCOMPARE(w->Spinner(4)->Top(), 354);
}

void CreationTest::outOfOrderElementsKeepTheirIndex()
{
    WndMain* w = wndMain();
    // Each element is found by its own index whatever its creation order,
    // and the lookup by name and index reaches the member's element.
    struct Case {
        const char* name;
        int index;
        Control* member;
        const char* caption;
    };
    const Case cases[] = {
        {"cn1bnMove", 2, w->cn1bnMove(2), "Selected"},
        {"cn1bnMove", 3, w->cn1bnMove(3), "All"},
        {"cl1bnMove", 0, w->cl1bnMove(0), "Selected"},
        {"cl1bnMove", 1, w->cl1bnMove(1), "All"},
        {"vt2bn", 3, w->vt2bn(3), "Change options"},
        {"vt2bn", 0, w->vt2bn(0), "Show verbs"},
        {"vt0cbVerbTypes", 6, w->vt0cbVerbTypes(6), " Regular verbs"},
        {"cl1cbVerbTypes", 10, w->cl1cbVerbTypes(10), " Normal verbs"},
        {"cn1cbVerbTypes", 9, w->cn1cbVerbTypes(9), " Irregular verbs"},
    };
    for (const Case& c : cases) {
        Control* found = w->FindControl(QString::fromLatin1(c.name), c.index);
        QCOMPARE(found, c.member);
        QCOMPARE(found->Index, c.index);
        QCOMPARE(found->Name, QString::fromLatin1(c.name));
        QCOMPARE(static_cast<QAbstractButton*>(dynamic_cast<QAbstractButton*>(found))->text(),
                 QString::fromUtf8(c.caption));
    }
    // Creation order itself: element 6 of vt0cbVerbTypes before element 0,
    // cl1bnMove's element 0 last of its array.
    const auto& all = w->AllControls();
    auto pos = [&](Control* c) { return std::find(all.begin(), all.end(), c) - all.begin(); };
    QVERIFY(pos(w->vt0cbVerbTypes(6)) < pos(w->vt0cbVerbTypes(0)));
    for (int k = 1; k < 4; ++k)
        QVERIFY(pos(w->cl1bnMove(k)) < pos(w->cl1bnMove(0)));
    QVERIFY(pos(w->cn1bnMove(3)) < pos(w->cn1bnMove(2)));
    QCOMPARE(pos(w->TopCanvas), 0);
    QCOMPARE(pos(w->TopBtn(8)), 294);
}

void CreationTest::stateAfterCreation()
{
    WndMain* w = wndMain();
    for (int k = 0; k < 9; ++k)
        QVERIFY(!w->TopBtn(k)->Visible());
    QVERIFY(w->TopCanvas->Visible());
    QVERIFY(w->Pages->Visible());
    QCOMPARE(w->Pages->Value(), 0);
    QVERIFY(!w->opFontCanvas->Visible());
    // Everything else starts visible and enabled, boxes unticked, radio
    // buttons unset but the first print tense.
    for (Control* c : w->AllControls()) {
        QVERIFY(c->Enabled());
        if (c->Name != QLatin1String("TopBtn") && c != w->opFontCanvas)
            QVERIFY2(c->Visible(), qPrintable(c->Name));
        if (auto* cb = dynamic_cast<CheckBox*>(c))
            QVERIFY(!cb->Value());
        if (auto* rb = dynamic_cast<RadioButton*>(c))
            QCOMPARE(rb->Value(), rb == w->cn1rbTense(0));
    }
    // Move buttons carry their arrows from creation on.
    const QImage right = w->cn1bnMove(0)->Icon().toImage();
    const QImage left = w->cn1bnMove(2)->Icon().toImage();
    QVERIFY(!right.isNull());
    QVERIFY(!left.isNull());
    for (int k = 0; k < 4; ++k) {
        QCOMPARE(w->cn1bnMove(k)->Icon().toImage(), k < 2 ? right : left);
        QCOMPARE(w->cl1bnMove(k)->Icon().toImage(), k < 2 ? right : left);
        QCOMPARE(w->cn1bnMove(k)->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    }
    QVERIFY(right != left);
    // No other button has a picture.
    QVERIFY(w->cn0bnClear->Icon().isNull());
    QVERIFY(w->wg1bnClue(0)->Icon().isNull());
    // Text boxes: empty, editable; 1 striped; 23 limited to 25 characters.
    for (int i = 0; i < 24; ++i) {
        QVERIFY(w->vtEdit(i)->Text().isEmpty());
        QVERIFY(!w->vtEdit(i)->ReadOnly());
        QCOMPARE(w->vtEdit(i)->BackColor(), i == 1 ? Color(0xD1FDFE) : Color(0xFFFFFF));
        QCOMPARE(w->vtEdit(i)->Border(), i >= 21);
        QCOMPARE(w->vtEdit(i)->LimitText(), i == 23 ? 25 : 0);
    }
    QCOMPARE(w->vtEdit(22)->Alignment(), 1);
    QCOMPARE(w->vtEdit(23)->Alignment(), 0);
    QCOMPARE(w->vtEdit(5)->Alignment(), 2);
    // Lists: the move lists take several rows; the others one.
    QCOMPARE(w->cn1lbVerbs(0)->selectionMode(), QAbstractItemView::ExtendedSelection);
    QCOMPARE(w->cl1lbVerbs(1)->selectionMode(), QAbstractItemView::ExtendedSelection);
    QCOMPARE(w->cn0lbVerbs->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(w->cl0lbLists->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(w->op1List->ColumnCount(), 4);
    QCOMPARE(w->cn0lbVerbs->ColumnCount(), 1);
    QCOMPARE(w->cl1lbVerbs(1)->HeadingIndex(), 0);
    QCOMPARE(w->cl1lbVerbs(0)->HeadingIndex(), -1);
    QVERIFY(w->vt0pmCustomLists->ListCount() == 0 && w->vt0pmCustomLists->ListIndex() == -1);
    // The search results lie above the header canvas that encloses them.
    const QObjectList& kids = w->op1List->parentWidget()->children();
    QVERIFY(kids.indexOf(w->op1List) > kids.indexOf(w->op1CanvasHeader));
    // Only the crossword canvas takes the focus and the Tab key.
    for (Control* c : w->AllControls())
        if (auto* cv = dynamic_cast<Canvas*>(c)) {
            QCOMPARE(cv->AcceptFocus(), cv == w->cw1Canvas);
            QCOMPARE(cv->AcceptTabs(), cv == w->cw1Canvas);
        }
    QVERIFY(w->ovbnContinue->Default());
}

void CreationTest::oneWindowThroughTheAccessor()
{
    WndMain* first = wndMain();
    QCOMPARE(wndMain(), first);
    QCOMPARE(first->vtEdit(21)->Name, QStringLiteral("vtEdit"));
    DestroyMainWindow();
    WndMain* second = wndMain();
    QVERIFY(second);
    QCOMPARE(int(second->AllControls().size()), 295);
}

QTEST_MAIN(CreationTest)
#include "creation_test.moc"
