// What the controls do with the learner's input: radio groups, keyboard
// order, drag gating, key consuming, the default button, typed and composed
// text, and a list that keeps its selection.

#include "../support/TestTime.h"
#include "RecordingWnd.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QtTest>

// One window serves the whole run. Qt Test calls initTestCase once, init before each test function
// and each data row, and cleanupTestCase at the end. What init resets is the recording, not the
// controls or the page shown, so a test picks its page and sets the values it depends on.
class BehaviourTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void radioArraysAreSeparateExclusiveGroups();
    void clearingTheChosenRadioLeavesNone();
    void keyboardOrder_data();
    void keyboardOrder();
    void arrowKeysWalkARadioArray();
    void crosswordCanvasKeepsTheTabKey();
    void dragFollowsOnlyATakenPress();
    void contextualClickIsToldApart();
    void keyDownTrueConsumesTheKey();
    void composedTextPassesTheKeyFilter();
    void editMouseDownTrueKeepsTheClickFromTheBox();
    void returnPressesTheOverviewsDefaultButton();
    void listThatRequiresASelectionKeepsOne();
    void homeAndEndGoToTheFirstAndLastRow();
    void spinnerArrowsTakeNoFocus();

private:
    void showPage(int page);
    RecordingWnd* w = nullptr;
};

void BehaviourTest::initTestCase()
{
    // Called before the new window is constructed and once more in cleanupTestCase; the class
    // itself never deletes w.
    DestroyMainWindow();
    w = new RecordingWnd;
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w, TestTime::Ms(5000)));
    w->activateWindow();
    // QApplication::focusWidget() is null while no window of the program is active, and the focus
    // tests dereference it or compare against it.
    QVERIFY(QTest::qWaitForWindowActive(w, TestTime::Ms(5000)));
}

void BehaviourTest::init()
{
    w->calls.clear();
    w->mouseResult = false;
    w->keyResult = false;
    // An empty filter makes the KeyDown handlers fall back to keyResult. Without this reset the
    // filter set in composedTextPassesTheKeyFilter would carry over into the tests after it.
    w->keyFilter = nullptr;
}

void BehaviourTest::cleanupTestCase() { DestroyMainWindow(); }

void BehaviourTest::showPage(int page)
{
    w->Pages->setCurrentIndex(page);
    // Lets the show and layout events of the new page run before a test sets focus or clicks
    // there. Page numbers count from 0, so with 14 panels the last is 13.
    QApplication::processEvents();
}

void BehaviourTest::radioArraysAreSeparateExclusiveGroups()
{
    showPage(10);
    w->op0rbScreen(1)->SetValue(true);
    w->ovrb(0)->SetValue(true);
    // A real click rather than SetValue, so the exclusive choice is checked along the input path
    // too.
    QTest::mouseClick(w->op0rbScreen(2), Qt::LeftButton, {}, QPoint(6, 10));
    QVERIFY(w->op0rbScreen(2)->Value());
    QVERIFY(!w->op0rbScreen(1)->Value());
    QVERIFY(!w->op0rbScreen(0)->Value());
    QVERIFY(w->ovrb(0)->Value()); // the overview's array is not coupled

    // Two arrays on one page.
    w->vt0rbXWord(2)->SetValue(true);
    // These three arrays belong to page 0 while page 10 is still shown: SetValue works on a page
    // that is not visible. Choosing in one array must leave the choices made just before in the
    // others.
    w->vt0rbList(0)->SetValue(true);
    w->vt0rbTest(1)->SetValue(true);
    QVERIFY(w->vt0rbXWord(2)->Value() && w->vt0rbList(0)->Value() && w->vt0rbTest(1)->Value());
    w->vt0rbXWord(0)->SetValue(true);
    QVERIFY(!w->vt0rbXWord(2)->Value());
    QVERIFY(w->vt0rbList(0)->Value());

    // Created chosen, the print tense gives way to the one chosen next.
    QVERIFY(w->cn1rbTense(0)->Value());
    w->cn1rbTense(5)->SetValue(true);
    QVERIFY(!w->cn1rbTense(0)->Value());
    // Also puts back the choice the window was created with, since later tests share the window.
    w->cn1rbTense(0)->SetValue(true);
    QVERIFY(!w->cn1rbTense(5)->Value());
}

void BehaviourTest::clearingTheChosenRadioLeavesNone()
{
    // The resize handling clears all three when the size matches none.
    w->op0rbScreen(1)->SetValue(true);
    // A plain exclusive Qt button group ignores setChecked(false) on its checked button, so button
    // 1 is the case that matters here: SetValue(false) has to clear it all the same.
    for (int k = 0; k < w->op0rbScreen.Count; ++k)
        w->op0rbScreen(k)->SetValue(false);
    for (int k = 0; k < w->op0rbScreen.Count; ++k)
        QVERIFY(!w->op0rbScreen(k)->Value());
    // The group still works afterwards.
    w->op0rbScreen(2)->SetValue(true);
    // Choosing 2 and then 0 shows that the buttons exclude one another again after the clearing.
    w->op0rbScreen(0)->SetValue(true);
    QVERIFY(!w->op0rbScreen(2)->Value());
}

void BehaviourTest::keyboardOrder_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("order");
    // Tab stops once in each radio-button array (at its chosen button, or its
    // first when none is chosen); the arrow keys move within the array.
    auto run = [](const char* name, std::initializer_list<int> idx) {
        // Builds the object names of array elements: run("vt0cbPronoun", {1, 2}) gives
        // "vt0cbPronoun$1" and "vt0cbPronoun$2". Single controls are listed by their plain name.
        QStringList out;
        for (int i : idx)
            out << QStringLiteral("%1$%2").arg(QLatin1String(name)).arg(i);
        return out;
    };
    // Tab order is not index order: pronoun 0 comes right after tense 0, and tense 16 only after
    // the vt0rbTest array. The three radio arrays add one stop each, always element 0, because
    // keyboardOrder clears the choices first. The list comes to 50 stops.
    QStringList setup = run("vt0cbTense", {0}) + run("vt0cbPronoun", {0})
        + run("vt0cbTense", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}) + run("vt0cbPronoun", {1, 2, 3, 4, 5})
        + run("vt0cbVerbTypes", {6, 0, 7, 1, 8, 2, 9, 3, 10, 4, 11, 5}) + run("vt0rbTest", {0})
        + run("vt0cbTense", {16}) + run("vt0cbLV", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}) + run("vt0rbXWord", {0})
        + QStringList{"vt0bnStart"} + run("vt0rbList", {0}) + QStringList{"vt0pmCustomLists"};
    QTest::newRow("setup page") << 0 << setup;
    // vtEdit is a single array spread over the pages: element 20 is here, 0 to 19 in the
    // translation grid, 22 on the conjugation page and 23 in the list editor. Its index says
    // nothing about a position on one page.
    QTest::newRow("one question")
        << 1 << (run("vtEdit", {20}) + run("vt1bn", {0, 1, 2, 3, 4, 5, 6, 7}) + run("vt1bnAdd", {0, 1}));
    // The button row is entered at element 3 and comes back to 0 to 2 afterwards.
    QTest::newRow("translation grid")
        << 2
        << (run("vtEdit", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19})
            + run("vt2bn", {3, 4, 5, 0, 1, 2}));
    QTest::newRow("conjugation")
        << 3
        << (run("cn0cbVerbTypes", {0, 1, 2, 3, 4, 5}) + run("cn0cbShow", {0, 1}) + QStringList{"cn0lbVerbs"}
            + run("cn0cbVerbTypes", {6, 7}) + QStringList{"cn0bnPrint"} + run("vtEdit", {22})
            + QStringList{"cn0pmCustomLists"} + run("cn0rbList", {0}));
    QTest::newRow("print selection")
        << 4
        << (run("cn1cbVerbTypes", {6, 0, 7, 1, 8, 2, 9, 3, 10, 4, 11, 5}) + QStringList{"cn1bnPrint", "cn1bnReturn"}
            + run("cn1lbVerbs", {0, 1}) + run("cn1rbTense", {0}));
    QTest::newRow("list editor")
        << 9
        << (run("cl1cbVerbTypes", {0, 1}) + run("vtEdit", {23}) + run("cl1cbVerbTypes", {2, 3, 4, 5, 6, 7, 8, 9, 10, 11})
            + run("cl1lbVerbs", {0, 1}) + QStringList{"cl1bnCancel", "cl1bnSave"});
    // The radio array sits between check boxes 4 and 5, so it has to be left by Tab for the last
    // check box to be reached.
    QTest::newRow("overview")
        << 13
        << (run("ovcb", {0, 1, 2, 3, 4}) + run("ovrb", {0}) + run("ovcb", {5}) + QStringList{"ovbnContinue"});
}

void BehaviourTest::keyboardOrder()
{
    QFETCH(int, page);
    QFETCH(QStringList, order);
    showPage(page);
    // No radio button chosen, so that Tab stops at every one of them.
    for (Control* c : w->AllControls())
        if (auto* rb = dynamic_cast<RadioButton*>(c))
            rb->SetValue(false);
    // Looked up by object name, the same form in which the data rows list the controls. Focus is
    // put on the first one directly, so the walk does not depend on where the page starts.
    QWidget* first = w->findChild<QWidget*>(order.first());
    QVERIFY(first);
    first->setFocus(Qt::TabFocusReason);
    QStringList got{QApplication::focusWidget()->objectName()};
    // One Tab fewer than there are names, 49 for the setup page. Each goes to whatever has the
    // focus at that moment, and keyResult is false after init, so the edit fields let Tab through.
    for (int i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        got << QApplication::focusWidget()->objectName();
    }
    // Compared as whole lists at the end, so a failure names the first stop that differs.
    QCOMPARE(got, order);
}

void BehaviourTest::arrowKeysWalkARadioArray()
{
    showPage(4);
    w->cn1rbTense(3)->SetValue(true);
    w->cn1rbTense(3)->setFocus(Qt::TabFocusReason);
    // Drops whatever the preparation recorded, so that the calls checked below come from the arrow
    // key alone.
    w->calls.clear();
    QTest::keyClick(w->cn1rbTense(3), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->cn1rbTense(4)));
    QVERIFY(w->cn1rbTense(4)->Value());
    QVERIFY(!w->cn1rbTense(3)->Value());
    // Moving the choice with the keyboard is the learner's act.
    QCOMPARE(w->Names(), QStringList{"cn1rbTense_Action"});
    // One call, carrying the index of the newly chosen button: button 3 losing its choice is not
    // reported.
    QCOMPARE(w->calls.back().index, 4);
    // Tab leaves the array.
    QTest::keyClick(w->cn1rbTense(4), Qt::Key_Tab);
    QVERIFY(!dynamic_cast<RadioButton*>(QApplication::focusWidget()));
    // Restores the choice the window was created with.
    w->cn1rbTense(0)->SetValue(true);
}

void BehaviourTest::crosswordCanvasKeepsTheTabKey()
{
    showPage(5);
    w->cw1Canvas->setFocus(Qt::MouseFocusReason);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->cw1Canvas));
    w->calls.clear();
    // keyResult is false here, so the canvas holds on to Tab even when its handler does not
    // consume it. An edit field differs: there an unconsumed Tab moves the focus on, as
    // keyDownTrueConsumesTheKey checks.
    QTest::keyClick(w->cw1Canvas, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->cw1Canvas));
    QCOMPARE(w->Names(), QStringList{"cw1Canvas_KeyDown"});
    QCOMPARE(w->calls.back().key, QString(QChar(9)));
    // Capitals (Shift or Caps Lock) reach the canvas as small letters.
    w->calls.clear();
    // Shift+A has to arrive as "a", and the typed Ñ as "ñ", so the folding must cover letters
    // beyond ASCII.
    QTest::keyClick(w->cw1Canvas, Qt::Key_A, Qt::ShiftModifier);
    QTest::keyClicks(w->cw1Canvas, QString::fromUtf8("Ñ"));
    QCOMPARE(w->calls.size(), std::size_t(2));
    QCOMPARE(w->calls[0].key, QStringLiteral("a"));
    QCOMPARE(w->calls[1].key, QString::fromUtf8("ñ"));
    // The word-game canvases take no focus.
    QCOMPARE(w->wg1Canvas->focusPolicy(), Qt::NoFocus);
    QCOMPARE(w->wg2Canvas->focusPolicy(), Qt::NoFocus);
}

void BehaviourTest::dragFollowsOnlyATakenPress()
{
    showPage(5);
    Canvas* cv = w->cw1Canvas;
    // Builds the events by hand to control both button arguments. button is the one that changed,
    // so it is NoButton for a move; held is the state after the event, so a release passes
    // LeftButton and then NoButton.
    auto send = [cv](QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent e(type, QPointF(p), QPointF(cv->mapToGlobal(p)), button, held, Qt::NoModifier);
        QApplication::sendEvent(cv, &e);
    };
    // Sends press, two moves with the button held, release, and a last move with no button, then
    // returns the handlers that ran.
    auto gesture = [&] {
        w->calls.clear();
        send(QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, {20, 15}, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseMove, {30, 20}, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, {30, 20}, Qt::LeftButton, Qt::NoButton);
        send(QEvent::MouseMove, {40, 25}, Qt::NoButton, Qt::NoButton);
        return w->Names();
    };
    w->mouseResult = false;
    QCOMPARE(gesture(), QStringList{"cw1Canvas_MouseDown"});
    // The same five events now give four calls: press, two drags and release. The last move, made
    // with no button held, must not count as a drag.
    w->mouseResult = true;
    QCOMPARE(gesture(), (QStringList{"cw1Canvas_MouseDown", "cw1Canvas_MouseDrag", "cw1Canvas_MouseDrag", "cw1Canvas_MouseUp"}));
    // The release has to end the tracking, otherwise later moves would still belong to this press.
    QVERIFY(!cv->Tracking());
}

void BehaviourTest::contextualClickIsToldApart()
{
    showPage(3);
    w->calls.clear();
    QTest::mouseClick(w->cn0Canvas, Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseClick(w->cn0Canvas, Qt::LeftButton, {}, QPoint(5, 5));
    // Control-click is the contextual click on macOS, where Qt reports the Control key as
    // MetaModifier.
    QTest::mouseClick(w->cn0Canvas, Qt::LeftButton, Qt::MetaModifier, QPoint(5, 5));
    // Taken without paints, since a repaint between the clicks would shift the positions checked
    // below.
    const std::vector<HandlerCall> got = w->NonPaint();
    QCOMPARE(got.size(), std::size_t(3));
    QVERIFY(got[0].contextual);
    QVERIFY(!got[1].contextual);
    QVERIFY(got[2].contextual);
    // The contextual state lasts only while the click is handled; after the third click, a
    // contextual one, it must be off again.
    QVERIFY(!IsContextualClick());
}

void BehaviourTest::keyDownTrueConsumesTheKey()
{
    showPage(11);
    EditField* box = w->vtEdit(21);
    box->SetText(QString());
    box->setFocus();
    // The same three letters are typed twice. While the handler returns true the box stays empty;
    // once it returns false they go in.
    w->keyResult = true;
    QTest::keyClicks(box, QStringLiteral("abc"));
    QCOMPARE(box->Text(), QString());
    w->keyResult = false;
    QTest::keyClicks(box, QStringLiteral("abc"));
    QCOMPARE(box->Text(), QStringLiteral("abc"));
    // Keys arrive as the handlers expect them: arrows as control characters.
    w->calls.clear();
    QTest::keyClick(box, Qt::Key_Left);
    QTest::keyClick(box, Qt::Key_Return);
    // Ctrl+X reaches the handler as the plain letter "x", not as a control character. Exactly
    // three calls also means that none of these keys led to a text change, which would have been
    // recorded as well.
    QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(w->calls.size(), std::size_t(3));
    QCOMPARE(w->calls[0].key, QString(QChar(28)));
    QCOMPARE(w->calls[1].key, QString(QChar(13)));
    QCOMPARE(w->calls[2].key, QStringLiteral("x"));
    // Capitals: the handler gets the small letter, the box the key as typed
    // (its text-change handling folds or keeps it).
    box->SetText(QString());
    w->calls.clear();
    QTest::keyClicks(box, QString::fromUtf8("HÉ"));
    QStringList keys;
    // Typing into the box records text changes too, so the key presses are picked out by handler
    // name.
    for (const HandlerCall& c : w->calls)
        if (c.handler == QLatin1String("vtEdit_KeyDown")) keys << c.key;
    QCOMPARE(keys, (QStringList{QStringLiteral("h"), QString::fromUtf8("é")}));
    QCOMPARE(box->Text(), QString::fromUtf8("HÉ"));
    box->SetText(QString());
    // A consumed Tab stays in the box; one let through moves on.
    w->keyFilter = [](const QString& k) { return k == QString(QChar(9)); };
    QTest::keyClick(box, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box));
    // Back to keyResult, which was set to false above, so the next Tab is not consumed.
    w->keyFilter = nullptr;
    QTest::keyClick(box, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != box);
}

void BehaviourTest::composedTextPassesTheKeyFilter()
{
    showPage(11);
    EditField* box = w->vtEdit(21);
    box->SetText(QString());
    box->setFocus();
    w->keyFilter = [](const QString& k) { return k == QStringLiteral("7"); };
    // Text from an input method comes in one event without key presses, so the box has to put the
    // committed text through the filter itself, character by character. Of "a7Ñ7B" both sevens are
    // refused and "aÑB" stays, capitals included.
    QInputMethodEvent ime;
    ime.setCommitString(QString::fromUtf8("a7Ñ7B"));
    QApplication::sendEvent(box, &ime);
    QCOMPARE(box->Text(), QString::fromUtf8("aÑB"));
}

void BehaviourTest::editMouseDownTrueKeepsTheClickFromTheBox()
{
    showPage(11);
    EditField* box = w->vtEdit(21);
    box->SetText(QStringLiteral("hablar"));
    // Position 6 is the end of "hablar". A click 2 pixels from the left edge would move the cursor
    // to the front, so an unchanged 6 shows that the box did not see the click.
    box->setCursorPosition(6);
    w->calls.clear();
    w->mouseResult = true;
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(2, box->height() / 2));
    QCOMPARE(box->cursorPosition(), 6);
    w->mouseResult = false;
    box->setAlignment(Qt::AlignLeft);
    // The same click with the result false reaches the box and puts the cursor at 0, which proves
    // that the first one was really held back.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(2, box->height() / 2));
    QCOMPARE(box->cursorPosition(), 0);
    QVERIFY(!w->calls.empty());
    // Both clicks, the one held back and the one let through, must reach vtEdit_MouseDown with the
    // box's own index, and no other handler may run.
    for (const HandlerCall& c : w->NonPaint())
        QVERIFY2(c.handler == QLatin1String("vtEdit_MouseDown") && c.index == 21, qPrintable(c.handler));
}

void BehaviourTest::returnPressesTheOverviewsDefaultButton()
{
    showPage(13);
    w->ovcb(0)->setFocus();
    w->calls.clear();
    QTest::keyClick(w->ovcb(0), Qt::Key_Return);
    // A single call also shows that the focused check box did not react to Return, as ovcb_Action
    // would be in the list.
    QCOMPARE(w->Names(), QStringList{"ovbnContinue_Action"});
    // No other page has a default button.
    showPage(0);
    w->vt0cbTense(0)->setFocus();
    w->calls.clear();
    QTest::keyClick(w->vt0cbTense(0), Qt::Key_Return);
    QVERIFY(w->Names().isEmpty());
}

void BehaviourTest::listThatRequiresASelectionKeepsOne()
{
    showPage(8);
    Listbox* lists = w->cl0lbLists;
    // Starts from an empty list, so that the two rows added next are rows 0 and 1.
    lists->DeleteAllRows();
    lists->AddRow(QStringLiteral("food"));
    lists->AddRow(QStringLiteral("travel"));
    const QRect row0 = lists->visualRect(lists->model()->index(0, 0));
    const QRect row1 = lists->visualRect(lists->model()->index(1, 0));
    // visualRect gives viewport coordinates, so the clicks go to the viewport and not to the list
    // widget.
    QTest::mouseClick(lists->viewport(), Qt::LeftButton, {}, row1.center());
    QCOMPARE(lists->ListIndex(), 1);
    // In a Qt view, Ctrl+click on a selected row normally deselects it. Here row 1 must stay
    // selected.
    QTest::mouseClick(lists->viewport(), Qt::LeftButton, Qt::ControlModifier, row1.center());
    QCOMPARE(lists->ListIndex(), 1);
    QTest::mouseClick(lists->viewport(), Qt::LeftButton, {}, row0.center());
    QCOMPARE(lists->ListIndex(), 0);
    QCOMPARE(lists->SelectedCount(), 1);
    // The editor's lists take several rows at once.
    showPage(9);
    Listbox* verbs = w->cl1lbVerbs(0);
    for (const char* v : {"hablar", "comer", "vivir"})
        verbs->AddRow(QString::fromLatin1(v));
    QTest::mouseClick(verbs->viewport(), Qt::LeftButton, {}, verbs->visualRect(verbs->model()->index(0, 0)).center());
    // Ctrl+click adds row 2 to the selection and leaves row 1, between the two, unselected.
    QTest::mouseClick(verbs->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      verbs->visualRect(verbs->model()->index(2, 0)).center());
    QCOMPARE(verbs->SelectedCount(), 2);
    QVERIFY(verbs->Selected(0) && !verbs->Selected(1) && verbs->Selected(2));
}

void BehaviourTest::homeAndEndGoToTheFirstAndLastRow()
{
    // One-column lists (the verb list with its own key handler among them),
    // a list that takes several rows, and the two-column search results.
    const auto showListPage = [this](QWidget* page) {
        while (page->parentWidget() && page->parentWidget() != w->Pages) page = page->parentWidget();
        // The loop above climbs from the list to the ancestor whose parent is Pages. That ancestor
        // is the page itself, so indexOf gives its number and none has to be written down for each
        // list.
        showPage(w->Pages->indexOf(page));
    };
    for (Listbox* list : {w->cn0lbVerbs.get(), w->cl0lbLists.get(), w->cl1lbVerbs(0), w->op1List.get()}) {
        showListPage(list);
        list->DeleteAllRows();
        for (int r = 0; r < 30; ++r) list->AddRow(QStringList{QStringLiteral("row %1").arg(r), QStringLiteral("x")});
        // Row 10 is neither end, so both End and Home have to move the selection.
        list->SetListIndex(10);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_End);
        QCOMPARE(list->ListIndex(), 29);
        QCOMPARE(list->SelectedCount(), 1);
        QTest::keyClick(list, Qt::Key_Home);
        QCOMPARE(list->ListIndex(), 0);
        QCOMPARE(list->SelectedCount(), 1);
        // Going to row 0 has to scroll the list back to the top too.
        QCOMPARE(list->ScrollPosition(), 0);
    }
    // Shift+End takes every row from the current one in a list that takes several.
    Listbox* verbs = w->cl1lbVerbs(0);
    showListPage(verbs);
    verbs->setFocus();
    // The loop left this list with its 30 rows and row 0 current, so Shift+End runs from 0 to 29
    // and selects 30.
    QTest::keyClick(verbs, Qt::Key_End, Qt::ShiftModifier);
    QCOMPARE(verbs->SelectedCount(), 30);
}

void BehaviourTest::spinnerArrowsTakeNoFocus()
{
    // No page is shown first, as focus policy and size can be read from hidden controls. With
    // NoFocus neither a click nor Tab moves the focus here, so the control in use keeps it.
    for (int k = 0; k < w->Spinner.Count; ++k) {
        QCOMPARE(w->Spinner(k)->focusPolicy(), Qt::NoFocus);
        QCOMPARE(w->Spinner(k)->UpButton()->focusPolicy(), Qt::NoFocus);
        QCOMPARE(w->Spinner(k)->size(), QSize(15, 23));
    }
    for (int k = 0; k < w->cw1bn1.Count; ++k)
        QCOMPARE(w->cw1bn1(k)->focusPolicy(), Qt::NoFocus);
}

// Creates the QApplication that widgets need. The moc file is included below because a class with
// Q_OBJECT is defined in this source file.
QTEST_MAIN(BehaviourTest)
#include "behaviour_test.moc"
