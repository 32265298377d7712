// Events reach the right window handler with the right element index: one
// table of acts on controls of every kind (clicks, keys, typing, focus,
// selection, arrows, paints), arrays created out of index order included,
// and controls without bindings run nothing.

#include "../support/TestTime.h"
#include "RecordingWnd.h"

#include <QApplication>
#include <QtTest>

#include <functional>

namespace {

using Act = std::function<void(RecordingWnd*)>;

// One act and what it must record. routes() shows the page, empties the call log, runs the act,
// then compares the non-paint calls with expected.
struct Route {
    const char* label;
    // Counted from 0, so one less than the TabPanelIndex of the controls on it: spinner 3 has
    // TabPanelIndex 11 and its route shows page 10.
    int page; // page of Pages to show first
    Act act;
    // The complete list, not a minimum: an extra call fails the route just as a missing one does.
    // The int is the element index the handler must be given, or S for a control outside any
    // array.
    std::vector<std::pair<const char*, int>> expected; // non-paint calls, in order
};

// Near the left end, where a check box or radio button has its indicator.
void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2)); }

// Turns a way of finding a control into an act that clicks it. The lookup runs only when the act
// does, on the window handed to it, and pick is captured by value because the returned act
// outlives this call.
Act ClickOn(std::function<QWidget*(RecordingWnd*)> pick)
{
    return [pick](RecordingWnd* w) { Click(pick(w)); };
}

// Short form for the table rows: the index recorded for a control that is not an array element.
constexpr int S = kNoIndex;

} // namespace

// QtTest runs initTestCase first, the test slots in the order declared here, and cleanupTestCase
// last. All of them work on one window, so ticks, list rows and typed text left by one slot are
// still there in the next. Each test therefore clears the call log, and sets the page or the
// values it depends on, before it acts.
class RoutingTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void routes();
    void paintsReachTheirHandlers();
    void unboundControlsRunNothing();
    void codeWritesRaiseNoAction();
    void chosenRadioRaisesNoSecondAction();

private:
    // Made in initTestCase and shared by every slot. Nothing here deletes it directly;
    // cleanupTestCase ends it through DestroyMainWindow().
    RecordingWnd* w = nullptr;
};

void RoutingTest::initTestCase()
{
    // wndMain() hands out one window at a time, so an existing one has to go before the recording
    // window can take its place.
    DestroyMainWindow();
    w = new RecordingWnd;
    // Constructing the window must be enough to make it the one the accessor returns. Otherwise
    // code that goes through wndMain() would reach a different window, and its calls would be
    // missing from this log.
    QCOMPARE(wndMain(), static_cast<WndMain*>(w));
    w->show();
    // Painting needs an exposed window: repaint() on a widget that is not visible does nothing,
    // and the paint test would find no calls.
    QVERIFY(QTest::qWaitForWindowExposed(w, TestTime::Ms(5000)));
    w->activateWindow();
    // Qt delivers focus-in events only within the active window. Without this wait the two
    // GotFocus routes could act too early and record nothing.
    QVERIFY(QTest::qWaitForWindowActive(w, TestTime::Ms(5000)));
}

void RoutingTest::cleanupTestCase() { DestroyMainWindow(); }

// Runs every route in table order on the shared window. The order matters in places: a route may
// use what an earlier one left behind, as the key route for the verb list does. The first failing
// check leaves the function, so the routes after it are not run.
void RoutingTest::routes()
{
    const std::vector<Route> table = {
        {"tense box 7", 0, ClickOn([](RecordingWnd* w) { return w->vt0cbTense(7); }), {{"vt0cbTense_Action", 7}}},
        {"Infinitive box", 0, ClickOn([](RecordingWnd* w) { return w->vt0cbTense(16); }), {{"vt0cbTense_Action", 16}}},
        {"verb group 6, created first", 0, ClickOn([](RecordingWnd* w) { return w->vt0cbVerbTypes(6); }), {{"vt0cbVerbTypes_Action", 6}}},
        {"verb group 5, created last", 0, ClickOn([](RecordingWnd* w) { return w->vt0cbVerbTypes(5); }), {{"vt0cbVerbTypes_Action", 5}}},
        {"person 1", 0, ClickOn([](RecordingWnd* w) { return w->vt0cbPronoun(1); }), {{"vt0cbPronoun_Action", 1}}},
        {"first verb 9", 0, ClickOn([](RecordingWnd* w) { return w->vt0cbLV(9); }), {{"vt0cbLV_Action", 9}}},
        {"test type 2 in its container", 0, ClickOn([](RecordingWnd* w) { return w->vt0rbTest(2); }), {{"vt0rbTest_Action", 2}}},
        {"word search, all directions", 0, ClickOn([](RecordingWnd* w) { return w->vt0rbXWord(3); }), {{"vt0rbXWord_Action", 3}}},
        {"custom lists source", 0, ClickOn([](RecordingWnd* w) { return w->vt0rbList(1); }), {{"vt0rbList_Action", 1}}},
        {"Start", 0, ClickOn([](RecordingWnd* w) { return w->vt0bnStart; }), {{"vt0bnStart_Action", S}}},
        {"spinner 0 up", 0, [](RecordingWnd* w) { Click(w->Spinner(0)->UpButton()); }, {{"Spinner_Up", 0}}},
        {"spinner 2 down", 0, [](RecordingWnd* w) { Click(w->Spinner(2)->DownButton()); }, {{"Spinner_Down", 2}}},
        {"spinner 3 up (options)", 10, [](RecordingWnd* w) { Click(w->Spinner(3)->UpButton()); }, {{"Spinner_Up", 3}}},
        {"spinner 4 down (overview)", 13, [](RecordingWnd* w) { Click(w->Spinner(4)->DownButton()); }, {{"Spinner_Down", 4}}},
        {"custom-list menu", 0, [](RecordingWnd* w) {
             // Two rows, so that index 1 exists to be chosen.
             w->vt0pmCustomLists->AddRow("one");
             w->vt0pmCustomLists->AddRow("two");
             // Drops whatever filling the menu recorded, so that only the choice on the next line
             // counts.
             w->calls.clear();
             // A list index set by code is expected to raise Change, unlike a value set by code on
             // a box or radio button, which codeWritesRaiseNoAction() expects to stay silent.
             w->vt0pmCustomLists->SetListIndex(1);
         },
         {{"vt0pmCustomLists_Change", S}}},
        {"Check the answer", 1, ClickOn([](RecordingWnd* w) { return w->vt1bn(3); }), {{"vt1bn_Action", 3}}},
        {"Add infinitive", 1, ClickOn([](RecordingWnd* w) { return w->vt1bnAdd(1); }), {{"vt1bnAdd_Action", 1}}},
        {"press on the question page", 1, [](RecordingWnd* w) { QTest::mouseClick(w->vt1Canvas, Qt::LeftButton, {}, QPoint(3, 3)); }, {{"vt1Canvas_MouseDown", S}}},
        {"Change options, created first", 2, ClickOn([](RecordingWnd* w) { return w->vt2bn(3); }), {{"vt2bn_Action", 3}}},
        {"Show verbs, created fourth", 2, ClickOn([](RecordingWnd* w) { return w->vt2bn(0); }), {{"vt2bn_Action", 0}}},
        {"press on the grid", 2, [](RecordingWnd* w) { QTest::mouseClick(w->vt2Canvas, Qt::LeftButton, {}, QPoint(3, 3)); }, {{"vt2Canvas_MouseDown", S}}},
        {"typing in grid row 4", 2, [](RecordingWnd* w) { QTest::keyClick(w->vtEdit(4), Qt::Key_A); }, {{"vtEdit_KeyDown", 4}, {"vtEdit_TextChange", 4}}},
        {"click in grid row 19", 2, ClickOn([](RecordingWnd* w) { return w->vtEdit(19); }), {{"vtEdit_MouseDown", 19}}},
        {"typing in the answer box", 1, [](RecordingWnd* w) { QTest::keyClick(w->vtEdit(20), Qt::Key_B); }, {{"vtEdit_KeyDown", 20}, {"vtEdit_TextChange", 20}}},
        {"conjugation verb type 6", 3, ClickOn([](RecordingWnd* w) { return w->cn0cbVerbTypes(6); }), {{"cn0cbVerbTypes_Action", 6}}},
        {"Group 2", 3, ClickOn([](RecordingWnd* w) { return w->cn0cbShow(1); }), {{"cn0cbShow_Action", 1}}},
        {"custom-list radio", 3, ClickOn([](RecordingWnd* w) { return w->cn0rbList(1); }), {{"cn0rbList_Action", 1}}},
        {"Clear (bevel)", 3, ClickOn([](RecordingWnd* w) { return w->cn0bnClear; }), {{"cn0bnClear_Action", S}}},
        {"Close (bevel)", 3, ClickOn([](RecordingWnd* w) { return w->cn0bnClose; }), {{"cn0bnClose_Action", S}}},
        {"Print options", 3, ClickOn([](RecordingWnd* w) { return w->cn0bnPrint; }), {{"cn0bnPrint_Action", S}}},
        {"press on the table", 3, [](RecordingWnd* w) { QTest::mouseClick(w->cn0Canvas, Qt::LeftButton, {}, QPoint(3, 3)); }, {{"cn0Canvas_MouseDown", S}}},
        {"verb list selection", 3, [](RecordingWnd* w) {
             // These two rows stay in the list and are needed again by the next route, which adds
             // none of its own.
             w->cn0lbVerbs->AddRow("hablar");
             w->cn0lbVerbs->AddRow("comer");
             w->calls.clear();
             w->cn0lbVerbs->SetListIndex(1);
         },
         {{"cn0lbVerbs_Change", S}}},
        {"key in the verb list", 3, [](RecordingWnd* w) {
             // Focus and the starting row are set before the log is cleared, so neither shows up
             // among the calls compared.
             w->cn0lbVerbs->setFocus();
             w->cn0lbVerbs->SetListIndex(0);
             w->calls.clear();
             // From row 0 the Down key moves to row 1, "comer", added by the route before. The key
             // handler must come first and the selection change after it. With fewer than two rows
             // the selection could not move, and the expected Change would be missing.
             QTest::keyClick(w->cn0lbVerbs, Qt::Key_Down);
         },
         {{"cn0lbVerbs_KeyDown", S}, {"cn0lbVerbs_Change", S}}},
        {"typing in the go-to box", 3, [](RecordingWnd* w) { QTest::keyClick(w->vtEdit(22), Qt::Key_C); }, {{"vtEdit_KeyDown", 22}, {"vtEdit_TextChange", 22}}},
        {"conjugation list menu", 3, [](RecordingWnd* w) {
             w->cn0pmCustomLists->AddRow("a");
             w->cn0pmCustomLists->AddRow("b");
             // As in the other menu route, only the choice made after this point is compared.
             w->calls.clear();
             w->cn0pmCustomLists->SetListIndex(1);
         },
         {{"cn0pmCustomLists_Change", S}}},
        {"print verb type 9", 4, ClickOn([](RecordingWnd* w) { return w->cn1cbVerbTypes(9); }), {{"cn1cbVerbTypes_Action", 9}}},
        {"group B", 4, ClickOn([](RecordingWnd* w) { return w->cn1rbTense(8); }), {{"cn1rbTense_Action", 8}}},
        {"move 2, created after 3", 4, ClickOn([](RecordingWnd* w) { return w->cn1bnMove(2); }), {{"cn1bnMove_Action", 2}}},
        {"focus into print list 1", 4, [](RecordingWnd* w) { w->cn1lbVerbs(1)->setFocus(Qt::TabFocusReason); }, {{"cn1lbVerbs_GotFocus", 1}}},
        {"Print", 4, ClickOn([](RecordingWnd* w) { return w->cn1bnPrint; }), {{"cn1bnPrint_Action", S}}},
        {"Return to conjugation", 4, ClickOn([](RecordingWnd* w) { return w->cn1bnReturn; }), {{"cn1bnReturn_Action", S}}},
        {"Fill Word", 5, ClickOn([](RecordingWnd* w) { return w->cw1bn1(4); }), {{"cw1bn1_Action", 4}}},
        {"Check All", 5, ClickOn([](RecordingWnd* w) { return w->cw1bn1(8); }), {{"cw1bn1_Action", 8}}},
        {"Print answer", 5, ClickOn([](RecordingWnd* w) { return w->cw1bn(3); }), {{"cw1bn_Action", 3}}},
        {"crossword key", 5, [](RecordingWnd* w) { QTest::keyClick(w->cw1Canvas, Qt::Key_E); }, {{"cw1Canvas_KeyDown", S}}},
        {"Tab reaches the crossword", 5, [](RecordingWnd* w) {
             // Focus is given before the log is cleared, so the one call expected below can come
             // only from the key.
             w->cw1Canvas->setFocus();
             w->calls.clear();
             // Qt normally uses Tab to move the focus to the next widget. This canvas accepts
             // tabs, so the key has to arrive at its KeyDown handler like any other.
             QTest::keyClick(w->cw1Canvas, Qt::Key_Tab);
         },
         {{"cw1Canvas_KeyDown", S}}},
        {"Show English row 5", 6, ClickOn([](RecordingWnd* w) { return w->wg1bnShowEng(5); }), {{"wg1bnShowEng_Action", 5}}},
        {"Details row 0", 6, ClickOn([](RecordingWnd* w) { return w->wg1bnDetails(0); }), {{"wg1bnDetails_Action", 0}}},
        {"Clue row 3", 6, ClickOn([](RecordingWnd* w) { return w->wg1bnClue(3); }), {{"wg1bnClue_Action", 3}}},
        {"Fill row 2", 6, ClickOn([](RecordingWnd* w) { return w->wg1bnFill(2); }), {{"wg1bnFill_Action", 2}}},
        {"Check row 4", 6, ClickOn([](RecordingWnd* w) { return w->wg1bnCheck(4); }), {{"wg1bnCheck_Action", 4}}},
        {"board Check", 6, ClickOn([](RecordingWnd* w) { return w->wg1bn(3); }), {{"wg1bn_Action", 3}}},
        {"press on the board", 6, [](RecordingWnd* w) { QTest::mouseClick(w->wg1Canvas, Qt::LeftButton, {}, QPoint(3, 3)); }, {{"wg1Canvas_MouseDown", S}}},
        {"match words New puzzle", 7, ClickOn([](RecordingWnd* w) { return w->wg2bn(1); }), {{"wg2bn_Action", 1}}},
        {"press on match words", 7, [](RecordingWnd* w) { QTest::mouseClick(w->wg2Canvas, Qt::LeftButton, {}, QPoint(3, 3)); }, {{"wg2Canvas_MouseDown", S}}},
        {"Delete selected list", 8, ClickOn([](RecordingWnd* w) { return w->cl0bnTop(3); }), {{"cl0bnTop_Action", 3}}},
        {"list of lists", 8, [](RecordingWnd* w) {
             w->cl0lbLists->AddRow("mine");
             // Only the selection is under test, so calls from adding the row are dropped first.
             w->calls.clear();
             w->cl0lbLists->SetListIndex(0);
         },
         {{"cl0lbLists_Change", S}}},
        {"editor verb type 9", 9, ClickOn([](RecordingWnd* w) { return w->cl1cbVerbTypes(9); }), {{"cl1cbVerbTypes_Action", 9}}},
        {"editor verb type 0, created first", 9, ClickOn([](RecordingWnd* w) { return w->cl1cbVerbTypes(0); }), {{"cl1cbVerbTypes_Action", 0}}},
        {"move 0, created last", 9, ClickOn([](RecordingWnd* w) { return w->cl1bnMove(0); }), {{"cl1bnMove_Action", 0}}},
        {"focus into editor list 0", 9, [](RecordingWnd* w) { w->cl1lbVerbs(0)->setFocus(Qt::TabFocusReason); }, {{"cl1lbVerbs_GotFocus", 0}}},
        {"Save changes", 9, ClickOn([](RecordingWnd* w) { return w->cl1bnSave; }), {{"cl1bnSave_Action", S}}},
        {"Return without saving", 9, ClickOn([](RecordingWnd* w) { return w->cl1bnCancel; }), {{"cl1bnCancel_Action", S}}},
        {"typing the list name", 9, [](RecordingWnd* w) { QTest::keyClick(w->vtEdit(23), Qt::Key_D); }, {{"vtEdit_KeyDown", 23}, {"vtEdit_TextChange", 23}}},
        {"tense group 2", 10, ClickOn([](RecordingWnd* w) { return w->op0cbTenseGroups(2); }), {{"op0cbTenseGroups_Action", 2}}},
        {"never show vosotros", 10, ClickOn([](RecordingWnd* w) { return w->op0cbNotVos; }), {{"op0cbNotVos_Action", S}}},
        {"screen size 1", 10, ClickOn([](RecordingWnd* w) { return w->op0rbScreen(1); }), {{"op0rbScreen_Action", 1}}},
        {"overview on startup", 10, ClickOn([](RecordingWnd* w) { return w->op0cbOverview; }), {{"op0cbOverview_Action", S}}},
        {"Search for words", 10, ClickOn([](RecordingWnd* w) { return w->op0bnSearch; }), {{"op0bnSearch_Action", S}}},
        {"Search English", 11, ClickOn([](RecordingWnd* w) { return w->op1bnSearch(1); }), {{"op1bnSearch_Action", 1}}},
        {"Return to options", 11, ClickOn([](RecordingWnd* w) { return w->op1bnReturn; }), {{"op1bnReturn_Action", S}}},
        {"search Clear (bevel)", 11, ClickOn([](RecordingWnd* w) { return w->op1bnClear; }), {{"op1bnClear_Action", S}}},
        {"typing the search text", 11, [](RecordingWnd* w) { QTest::keyClick(w->vtEdit(21), Qt::Key_E); }, {{"vtEdit_KeyDown", 21}, {"vtEdit_TextChange", 21}}},
        {"overview box 5", 13, ClickOn([](RecordingWnd* w) { return w->ovcb(5); }), {{"ovcb_Action", 5}}},
        {"overview screen size 2", 13, ClickOn([](RecordingWnd* w) { return w->ovrb(2); }), {{"ovrb_Action", 2}}},
        {"Continue", 13, ClickOn([](RecordingWnd* w) { return w->ovbnContinue; }), {{"ovbnContinue_Action", S}}},
        {"top bar button 5", 0, [](RecordingWnd* w) { QTest::mouseClick(w->TopBtn(5), Qt::LeftButton, {}, QPoint(4, 4)); }, {{"TopBtn_MouseDown", 5}}},
        {"page change", 0, [](RecordingWnd* w) { w->Pages->SetValue(3); }, {{"Pages_Change", S}}},
        {"page change to the same page", 3, [](RecordingWnd* w) { w->Pages->SetValue(3); }, {{"Pages_Change", S}}},
    };

    // For each route the order is: show the page, let pending events run, clear the log, act,
    // compare.
    for (const Route& r : table) {
        // Switching pages may itself record calls, which is why the log is cleared only after the
        // switch and its pending events are done. The last route depends on this: page 3 is
        // already showing when its act sets page 3 again, and that must still record one
        // Pages_Change.
        w->Pages->setCurrentIndex(r.page);
        QApplication::processEvents();
        w->calls.clear();
        r.act(w);
        // Paint calls are left out because repaints come whenever the window system or a changed
        // control asks for them, so their number and place are not fixed.
        const std::vector<HandlerCall> got = w->NonPaint();
        QString gotText;
        for (const HandlerCall& c : got)
            gotText += QStringLiteral("%1(%2) ").arg(c.handler).arg(c.index);
        // The counts are compared first, which also keeps r.expected[i] within range in the loop
        // below. The message lists the calls received, for example "vtEdit_KeyDown(4)
        // vtEdit_TextChange(4)".
        QVERIFY2(got.size() == r.expected.size(), qPrintable(QStringLiteral("%1: got %2").arg(r.label, gotText)));
        for (std::size_t i = 0; i < got.size(); ++i) {
            // Position, handler and index must all agree. For typing in grid row 4, call 0 is
            // vtEdit_KeyDown with 4 and call 1 is vtEdit_TextChange with 4; the same calls the
            // other way round would fail.
            QVERIFY2(got[i].handler == QLatin1String(r.expected[i].first) && got[i].index == r.expected[i].second,
                     qPrintable(QStringLiteral("%1: got %2").arg(r.label, gotText)));
        }
    }
}

// Forces a repaint of one control at a time and looks for its paint handler in the full log, which
// routes() filters out.
void RoutingTest::paintsReachTheirHandlers()
{
    // SpinCanvas appears with elements from pages 0, 10 and 13, so that one array spread over
    // several pages is checked for passing the right index.
    struct PaintCase {
        int page;
        std::function<Control*(RecordingWnd*)> pick;
        const char* handler;
        int index;
    };
    const std::vector<PaintCase> table = {
        {0, [](RecordingWnd* w) { return w->vt0Canvas; }, "vt0Canvas_Paint", S},
        {0, [](RecordingWnd* w) { return w->SpinCanvas(1); }, "SpinCanvas_Paint", 1},
        {10, [](RecordingWnd* w) { return w->SpinCanvas(3); }, "SpinCanvas_Paint", 3},
        {13, [](RecordingWnd* w) { return w->SpinCanvas(4); }, "SpinCanvas_Paint", 4},
        {1, [](RecordingWnd* w) { return w->vt1CanvasAns; }, "vt1CanvasAns_Paint", S},
        {5, [](RecordingWnd* w) { return w->cw1Canvas; }, "cw1Canvas_Paint", S},
        {11, [](RecordingWnd* w) { return w->op1CanvasHeader; }, "op1CanvasHeader_Paint", S},
        {9, [](RecordingWnd* w) { return w->cl1Canvas; }, "cl1Canvas_Paint", S},
        {0, [](RecordingWnd* w) { return w->TopCanvas; }, "TopCanvas_Paint", S},
    };
    for (const PaintCase& c : table) {
        // The control's page has to be showing, since a widget on a hidden page is not painted.
        w->Pages->setCurrentIndex(c.page);
        QApplication::processEvents();
        w->calls.clear();
        // repaint() paints at once, without waiting for the event loop, so the calls are in the
        // log when the loop below reads it. update() would only schedule the paint.
        c.pick(w)->Widget()->repaint();
        bool found = false;
        // One matching call anywhere is enough: repainting a control can also paint others that
        // overlap it or lie inside it, and their calls are allowed.
        for (const HandlerCall& call : w->calls)
            found = found || (call.handler == QLatin1String(c.handler) && call.index == c.index);
        QVERIFY2(found, c.handler);
    }
    // A top-bar button paints with its own index once shown.
    w->TopBtn(7)->SetVisible(true);
    // Cleared after the button is shown, so a paint caused by showing it cannot stand in for the
    // one requested next.
    w->calls.clear();
    w->TopBtn(7)->repaint();
    QVERIFY(w->Names(true).contains(QStringLiteral("TopBtn_Paint")));
    QCOMPARE(w->calls.back().index, 7);
    // Puts the button back to hidden, its state after creation, for the tests that follow.
    w->TopBtn(7)->SetVisible(false);
}

// Clicks each target and sends it a key, and expects no handler apart from paints. This catches a
// control wired to a handler by mistake, which routes() would not notice.
void RoutingTest::unboundControlsRunNothing()
{
    struct Case {
        int page;
        // Gives a plain widget rather than a Control, because the target can be part of one: in a
        // Qt item view the viewport receives the mouse presses, not the list itself.
        std::function<QWidget*(RecordingWnd*)> pick;
    };
    const std::vector<Case> table = {
        {11, [](RecordingWnd* w) { return static_cast<QWidget*>(w->op1Text); }},
        {11, [](RecordingWnd* w) { return static_cast<QWidget*>(w->op1List->viewport()); }},
        {4, [](RecordingWnd* w) { return static_cast<QWidget*>(w->cn1CanvasHeader(0)); }},
        {4, [](RecordingWnd* w) { return static_cast<QWidget*>(w->cn1Text(1)); }},
        {9, [](RecordingWnd* w) { return static_cast<QWidget*>(w->cl1CanvasHeader(1)); }},
        {9, [](RecordingWnd* w) { return static_cast<QWidget*>(w->cl1lblName); }},
        {3, [](RecordingWnd* w) { return static_cast<QWidget*>(w->cn0lbPerfect); }},
        {13, [](RecordingWnd* w) { return static_cast<QWidget*>(w->opFontCanvas); }},
    };
    // Gives the list a row, so that the click and the key meet a filled list, where there is
    // something to select.
    w->op1List->AddRow(QStringList{"to speak", "hablar"});
    for (const Case& c : table) {
        w->Pages->setCurrentIndex(c.page);
        QApplication::processEvents();
        w->calls.clear();
        QWidget* target = c.pick(w);
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(2, 2));
        QTest::keyClick(target, Qt::Key_A);
        QVERIFY2(w->NonPaint().empty(), qPrintable(w->Names().join(' ')));
    }
    // A press on the test-type container outside its buttons.
    w->Pages->setCurrentIndex(0);
    w->calls.clear();
    // Three pixels in from the bottom right corner. The radio buttons are children of this
    // container, the first at (14, 7) inside it, and a press on one of them would rightly record
    // vt0rbTest_Action.
    QTest::mouseClick(w->vt0gbTest, Qt::LeftButton, {}, QPoint(w->vt0gbTest->width() - 3, w->vt0gbTest->height() - 3));
    QVERIFY(w->NonPaint().empty());
}

// Action stands for something the user did. Handlers can therefore set boxes, radio buttons and
// captions without setting off further handlers. The controls lie on several pages and are written
// without being shown first.
void RoutingTest::codeWritesRaiseNoAction()
{
    w->calls.clear();
    w->vt0cbTense(3)->SetValue(true);
    // Both directions are tried, ticking and unticking, and the box ends unticked.
    w->vt0cbTense(3)->SetValue(false);
    w->vt0rbXWord(1)->SetValue(true);
    w->op0rbScreen(2)->SetValue(true);
    w->ovrb(0)->SetValue(true);
    w->cn1rbTense(4)->SetValue(true);
    w->vt1bn(0)->SetCaption(QStringLiteral("habl"));
    w->cw1bn1(0)->SetValue(false);
    // One check for all the writes above; the names in the message tell which of them raised a
    // call.
    QVERIFY2(w->NonPaint().empty(), qPrintable(w->Names().join(' ')));
    // Text written by code runs the text-change handling, as typing does.
    w->vtEdit(20)->SetText(QStringLiteral("xyz"));
    // Exactly one call: no KeyDown, which typing in this same box records before its TextChange.
    // The log is not cleared in between, so this also relies on the check above having found it
    // free of other calls.
    QCOMPARE(w->Names(), QStringList{QStringLiteral("vtEdit_TextChange")});
    QCOMPARE(w->calls.back().index, 20);
}

// A click on a radio button counts as an action only when it changes the choice.
void RoutingTest::chosenRadioRaisesNoSecondAction()
{
    w->Pages->setCurrentIndex(0);
    QApplication::processEvents();
    // Both buttons start unset. routes() has already clicked element 1, and if element 0 were the
    // chosen one here, the first click below would change nothing and record no action.
    w->vt0rbList(0)->SetValue(false);
    w->vt0rbList(1)->SetValue(false);
    w->calls.clear();
    Click(w->vt0rbList(0));
    // The second click meets a button that is already chosen, so the two clicks together must
    // leave a single entry in the log.
    Click(w->vt0rbList(0));
    QCOMPARE(w->Names(), QStringList{QStringLiteral("vt0rbList_Action")});
    // Choosing another one raises its own.
    w->calls.clear();
    Click(w->vt0rbList(1));
    QCOMPARE(w->Names(), QStringList{QStringLiteral("vt0rbList_Action")});
    // The handler name is the same for both buttons, so only the index shows that the call came
    // from the second one.
    QCOMPARE(w->calls.back().index, 1);
    // The choice is exclusive: picking element 1 has to unset element 0, and the exact list above
    // shows that this raised no action for element 0.
    QVERIFY(!w->vt0rbList(0)->Value());
}

// Supplies main(), with a QApplication, and runs the slots. The class is declared in a source file
// rather than a header, so its moc output has to be included after it; without that the Q_OBJECT
// members would be undefined at link time.
QTEST_MAIN(RoutingTest)
#include "routing_test.moc"
