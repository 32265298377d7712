// The window as built from the control table: the recorded controls in
// their recorded order, kinds, pages and bindings, every row made once, in
// the member it names and in its table's order on its page, the arrays whole,
// each control's bindings those of its row, the window's own settings, and
// a spot-check of controls against their design values.

#include "RecordedControls.h"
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

    void recordedControlsKeepTheirOrderAndMakeUp();
    void everyRowMadeOnceIntoItsMember();
    void createdInTheRowsOrder();
    void eachOnThePageItsRowNames();
    void singlesAndArrays();
    void bindingsAsTheRowsSay();
    void windowSettings();
    void containersAndParents();
    void outOfOrderElementsKeepTheirIndex();
    void stateAfterCreation();
    void oneWindowThroughTheAccessor();
};

void CreationTest::everyRowMadeOnceIntoItsMember()
{
    WndMain* w = wndMain();
    const std::vector<Control*>& all = w->AllControls();
    QCOMPARE(all.size(), AllRows().size());
    std::set<Control*> seen;
    for (const ControlRow* row : AllRows()) {
        const QString name = QString::fromUtf8(row->member.name);
        Control* c = row->member.held(*w, row->index);
        QVERIFY2(c, qPrintable(name));
        QVERIFY2(seen.insert(c).second, qPrintable(name));
        QCOMPARE(c->Name, name);
        QCOMPARE(c->Index, row->index);
        QCOMPARE(c->ControlKind(), row->member.kind);
        QCOMPARE(w->FindControl(name, row->index), c);
        QVERIFY(std::find(all.begin(), all.end(), c) != all.end());
    }
}

void CreationTest::createdInTheRowsOrder()
{
    WndMain* w = wndMain();
    const std::vector<Control*>& all = w->AllControls();
    const std::vector<const ControlRow*>& order = CreationOrder();
    QCOMPARE(all.size(), order.size());
    for (std::size_t i = 0; i < all.size(); ++i)
        QCOMPARE(all[i], order[i]->member.held(*w, order[i]->index));
    // A page's controls (and the window's own) come in the order their
    // table lists them, whatever other pages' controls come between: the
    // later ones lie above, and the table reads in that order.
    std::map<int, std::vector<const ControlRow*>> byTable, byCreation;
    for (const ControlRow* row : AllRows()) byTable[row->tabPanelIndex].push_back(row);
    for (const ControlRow* row : order) byCreation[row->tabPanelIndex].push_back(row);
    QCOMPARE(byCreation, byTable);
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

// A control as the record lists it (see RecordedControls.h).
QString RecordLine(WndMain* w, Control* c)
{
    std::map<QString, int> byEvent;
    HookCount(c->Hooks, &byEvent);
    QStringList events;
    for (const auto& [event, n] : byEvent) events << event;
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg(c->Name, c->Index == kNoIndex ? QStringLiteral("-") : QString::number(c->Index),
             QLatin1String(KindName(c->ControlKind())))
        .arg(PageOf(w, c))
        .arg(events.isEmpty() ? QStringLiteral("-") : events.join(QLatin1Char(',')));
}

} // namespace

void CreationTest::recordedControlsKeepTheirOrderAndMakeUp()
{
    WndMain* w = wndMain();
    QStringList recorded = QString::fromUtf8(kRecordedControls).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    auto key = [](const QString& line) { return line.section(QLatin1Char(' '), 0, 1); }; // "name index"
    QSet<QString> keys;
    for (const QString& line : recorded) {
        QVERIFY2(!keys.contains(key(line)), qPrintable(line));
        keys.insert(key(line));
    }
    // The built window, in its creation order, without the controls added
    // since the record was made.
    QStringList built;
    for (Control* c : w->AllControls()) {
        const QString line = RecordLine(w, c);
        if (keys.contains(key(line)))
            built << line;
    }
    for (qsizetype i = 0; i < std::max(recorded.size(), built.size()); ++i) {
        const QString want = i < recorded.size() ? recorded[i] : QStringLiteral("(nothing)");
        const QString got = i < built.size() ? built[i] : QStringLiteral("(nothing)");
        QVERIFY2(got == want, qPrintable(QStringLiteral("control %1 in the recorded order: made %2, recorded %3").arg(i).arg(got, want)));
    }
}

void CreationTest::eachOnThePageItsRowNames()
{
    WndMain* w = wndMain();
    for (const ControlRow* row : AllRows()) {
        Control* c = row->member.held(*w, row->index);
        // The page a control lies on is the one its TabPanelIndex names.
        QCOMPARE(c->TabPanelIndex, row->tabPanelIndex);
        QCOMPARE(PageOf(w, c), row->tabPanelIndex - 1);
    }
    QCOMPARE(w->Pages->PanelCount(), 14);
}

void CreationTest::singlesAndArrays()
{
    WndMain* w = wndMain();
    // Every element of every array member is made, each once: its indices
    // run 0..n-1 with no gap, n the member's own count. A single control has
    // no index.
    std::map<QString, std::set<int>> arrays;
    std::map<QString, int> sizes;
    for (const ControlRow* row : AllRows()) {
        const QString name = QString::fromUtf8(row->member.name);
        QCOMPARE(row->index == kNoIndex, row->member.elements == 0);
        if (row->index == kNoIndex)
            continue;
        QVERIFY2(arrays[name].insert(row->index).second, qPrintable(name));
        sizes[name] = row->member.elements;
    }
    for (const auto& [name, indices] : arrays) {
        QCOMPARE(*indices.begin(), 0);
        QCOMPARE(*indices.rbegin(), int(indices.size()) - 1);
        QCOMPARE(int(indices.size()), sizes[name]);
    }
    for (Control* c : w->AllControls())
        if (c->Index != kNoIndex)
            QVERIFY2(arrays[c->Name].count(c->Index), qPrintable(c->Name));
    QCOMPARE(int(arrays["vtEdit"].size()), w->vtEdit.Count);
    QCOMPARE(int(arrays["TopBtn"].size()), w->TopBtn.Count);
}

void CreationTest::bindingsAsTheRowsSay()
{
    WndMain* w = wndMain();
    // Each control has one hook for each binding of its row, and no other.
    for (const ControlRow* row : AllRows()) {
        Control* c = row->member.held(*w, row->index);
        std::map<QString, int> hooked, bound;
        HookCount(c->Hooks, &hooked);
        for (const Binding& b : row->bindings) ++bound[QLatin1String(EventName(b.event))];
        QVERIFY2(hooked == bound, qPrintable(c->Name));
    }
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
    for (int k = 0; k < w->vt0rbTest.Count; ++k)
        QCOMPARE(w->vt0rbTest(k)->parentWidget(), static_cast<QWidget*>(w->vt0gbTest));
    for (int k = 0; k < w->cl0bnTop.Count; ++k)
        QCOMPARE(w->cl0bnTop(k)->parentWidget(), static_cast<QWidget*>(w->cl0Canvas));
    QCOMPARE(w->cl0lbLists->parentWidget(), static_cast<QWidget*>(w->cl0Canvas));
    for (int k = 0; k < w->SpinCanvas.Count; ++k)
        QCOMPARE(w->Spinner(k)->parentWidget(), static_cast<QWidget*>(w->SpinCanvas(k)));
    // Spinner 3 on the options page, 4 on the overview.
    QCOMPARE(PageOf(w, w->Spinner(3)), 10);
    QCOMPARE(w->Spinner(3)->TabPanelIndex, 11);
    QCOMPARE(PageOf(w, w->Spinner(4)), 13);
    for (Control* c : {static_cast<Control*>(w->TopCanvas), static_cast<Control*>(w->Pages)})
        QCOMPARE(c->Widget()->parentWidget(), static_cast<QWidget*>(w));
    for (int k = 0; k < w->TopBtn.Count; ++k)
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
    for (int k = 1; k < w->cl1bnMove.Count; ++k)
        QVERIFY(pos(w->cl1bnMove(k)) < pos(w->cl1bnMove(0)));
    QVERIFY(pos(w->cn1bnMove(3)) < pos(w->cn1bnMove(2)));
    QCOMPARE(pos(w->TopCanvas), 0);
    QCOMPARE(pos(w->TopBtn(8)), int(all.size()) - 1);
}

void CreationTest::stateAfterCreation()
{
    WndMain* w = wndMain();
    for (int k = 0; k < w->TopBtn.Count; ++k)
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
    for (int k = 0; k < w->cn1bnMove.Count; ++k) {
        QCOMPARE(w->cn1bnMove(k)->Icon().toImage(), k < 2 ? right : left);
        QCOMPARE(w->cl1bnMove(k)->Icon().toImage(), k < 2 ? right : left);
        QCOMPARE(w->cn1bnMove(k)->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    }
    QVERIFY(right != left);
    // No other button has a picture.
    QVERIFY(w->cn0bnClear->Icon().isNull());
    QVERIFY(w->wg1bnClue(0)->Icon().isNull());
    // Text boxes: empty, editable; 1 striped; 23 limited to 25 characters.
    for (int i = 0; i < w->vtEdit.Count; ++i) {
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
    QCOMPARE(second->AllControls().size(), AllRows().size());
}

QTEST_MAIN(CreationTest)
#include "creation_test.moc"
