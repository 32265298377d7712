// The conjugation page in the real window: the verb list and its filters,
// custom lists, the go-to box and the keys of the list, the information box
// opened by clicks and closed by Close, a new verb, typing and a resize,
// the Group boxes, and the refresh's rebuild of the list.

#include "ConjFixture.h"

#include "ui/pages/conjugation/ConjPage.h"
#include "ui/shell/Graphics.h"

#include <QAbstractItemModel>
#include <QImage>
#include <QSignalSpy>

// Drives the running window with simulated clicks and keys, then checks what the page leaves in
// its controls, its canvas pixels and the global Preferences, VerbList and VerbTestData tables. A
// case hands its settings to the fixture's start, usually chooses a verb with show, clicks a cell
// found by cell, and reads ConjMode, where 0 is closed, 1 an explanation and 2 a list of forms.
// Settings changed behind the page's back are written between leaving it and coming back, because
// it takes them up on entry. The window is stopped after a case, so cases do not build on one
// another.
class PageTest : public QObject {
    Q_OBJECT
    ConjFixture f;

    // The filters and the Close button share one place, so this also demands that Close is hidden.
    static bool FiltersShown(WndMain* w)
    {
        bool all = true;
        for (int i = 0; i < w->cn0cbVerbTypes.Count; ++i) all = all && w->cn0cbVerbTypes(i)->Visible();
        return all && w->cn0pmCustomLists->Visible() && w->cn0rbList(0)->Visible() && w->cn0rbList(1)->Visible()
            && !w->cn0bnClose->Visible();
    }
    // Not the negation of FiltersShown: a page that has switched only some of its controls fails
    // both checks, which is why the cases name the state they expect.
    static bool FiltersHidden(WndMain* w)
    {
        bool none = true;
        for (int i = 0; i < w->cn0cbVerbTypes.Count; ++i) none = none && !w->cn0cbVerbTypes(i)->Visible();
        return none && !w->cn0pmCustomLists->Visible() && !w->cn0rbList(0)->Visible()
            && !w->cn0rbList(1)->Visible() && w->cn0bnClose->Visible();
    }

    // listNo is stored as given, even when it is -1 or past the last list, so that a case can test
    // how the page corrects it.
    static ConjFixture::Options Custom(int lists, int listNo, bool selected)
    {
        ConjFixture::Options o;
        // Captures by value because the lambda is called after this function has returned and its
        // parameters are gone.
        o.more = [=] {
            Preferences::nCustomLists = lists;
            for (int i = 0; i < lists; ++i) {
                Preferences::CustomListNames[std::size_t(i)] = QStringLiteral("List %1").arg(i + 1);
                Preferences::CustomLists[std::size_t(i)].fill(false);
                // List i takes every third verb from i on. List 0 holds 0, 3, .. 27 and list 2
                // holds 2, 5, .. 29, so the first three lists have ten verbs each and share none.
                // A fourth would start at 3, hold only nine and overlap list 0, and the counts of
                // 10 expected below would not fit it.
                for (int v = i; v < 30; v += 3) Preferences::CustomLists[std::size_t(i)][std::size_t(v)] = true;
            }
            Preferences::CustomListNo = listNo;
            Preferences::CustomListSelected = selected;
        };
        return o;
    }

    // Rows for a case run with vosotros shown and hidden.
    static void VosotrosRows()
    {
        // The column name must stay the same as the variable in the QFETCH of the cases that use
        // these rows, or the fetch fails at run time.
        QTest::addColumn<bool>("noVos");
        QTest::newRow("vosotros shown") << false;
        QTest::newRow("vosotros hidden") << true;
    }
    // The page on the first three groups with every verb type ticked.
    bool StartWithEveryVerb(bool noVos)
    {
        ConjFixture::Options o;
        o.groups = {true, true, true, false};
        o.noVos = noVos;
        // With every type ticked the list holds the whole verb table, so a case can pick any verb
        // whatever its type.
        o.more = [] { Preferences::VerbTypes.fill(true); };
        return f.start(o);
    }

private slots:
    // Qt Test calls this after every case and every data row, also when a failed check has
    // returned early, so the cases need no stop of their own.
    void cleanup() { f.stop(); }

    // VerbsInCnList maps a list row to a verb's index in the table, while cn0Idx is the index of
    // the verb shown. With nothing filtered out, row and index are equal.
    void enteringListsEveryTickedVerbInTableOrder()
    {
        ConjFixture::Options o;
        o.more = [] { Preferences::VerbTypes.fill(true); };
        QVERIFY(f.start(o));
        WndMain* w = f.w;
        QCOMPARE(w->cn0lbVerbs->ListCount(), VerbList::nVerbs);
        QCOMPARE(w->cn0lbVerbs->Cell(0, 0), VerbList::Infinitive[0]);
        QCOMPARE(w->cn0lbVerbs->ListIndex(), 0);
        QCOMPARE(w->cn0Idx, 0);
        // The last row must map to the last verb. Together with the count and the first cell, this
        // checks both ends of the map.
        QCOMPARE(VerbTestData::VerbsInCnList[std::size_t(VerbList::nVerbs - 1)], VerbList::nVerbs - 1);
        QVERIFY(FiltersShown(w));
        // A widget only has the focus while its window is active, so the check is waived where the
        // platform does not activate the test window.
        QVERIFY(w->cn0lbVerbs->hasFocus() || !w->isActiveWindow());

        // Unticking both kinds empties the list, and no verb is shown.
        ConjFixture::Click(w->cn0cbVerbTypes(6));
        ConjFixture::Click(w->cn0cbVerbTypes(7));
        // A box's number is not its place in VerbTypes: boxes 6 and 7 stand for entries 10 and 11.
        QVERIFY(!Preferences::VerbTypes[10] && !Preferences::VerbTypes[11]);
        QCOMPARE(w->cn0lbVerbs->ListCount(), 0);
        QCOMPARE(w->cn0Idx, -1);
        QCOMPARE(VerbTestData::VerbsInCnList[0], -1);
        // A header still explains its tense; a form has no verb to explain.
        const QPoint header = f.cell(1, 3, 1, 0);
        // The last two arguments of cell are column and row, and row 0 is the header. The last
        // argument of press asks for the right button when true.
        f.press(header.x(), header.y() + 0, false);
        QCOMPARE(w->ConjMode, 1);
        // The mode has to be back at 0 here, or the zeros checked below could not show that clicks
        // on an empty form open nothing.
        ConjFixture::Click(w->cn0bnClose);
        const QPoint form = f.cell(1, 3, 1, 2);
        f.press(form.x(), form.y());
        QCOMPARE(w->ConjMode, 0);
        f.press(form.x(), form.y(), true);
        QCOMPARE(w->ConjMode, 0);
    }

    void theRefreshRebuildsTheListOnce()
    {
        QVERIFY(f.start(Custom(2, 1, false)));
        WndMain* w = f.w;
        // Counts batches of inserted rows, not rows, so one refill of the list must arrive as a
        // single insertion. The spy is made after the start, which keeps the first filling out of
        // the count.
        QSignalSpy rebuilt(w->cn0lbVerbs->model(), &QAbstractItemModel::rowsInserted);
        // Going to another page and back is what runs the refresh.
        ConjFixture::Click(w->TopBtn(0));
        ConjFixture::Click(w->TopBtn(2));
        QCOMPARE(rebuilt.count(), 1);
        // The custom-list mode chosen elsewhere brings one more rebuild.
        ConjFixture::Click(w->TopBtn(0));
        // Written straight into the setting while the page is left, so the page can only learn of
        // it on its return. The spy is cleared afterwards, so the 2 belongs to the return alone.
        Preferences::CustomListSelected = true;
        rebuilt.clear();
        ConjFixture::Click(w->TopBtn(2));
        QCOMPARE(rebuilt.count(), 2);
        QVERIFY(w->cn0rbList(1)->Value());
        QCOMPARE(w->cn0lbVerbs->ListCount(), 10); // verbs 1, 4, .. 28 of list 2
        QCOMPARE(w->cn0lbVerbs->Cell(0, 0), VerbList::Infinitive[1]);
    }

    // expected is the list number after the page has checked the stored one: a valid number stays,
    // an invalid one becomes 0 when there are lists and -1 when there are none. Numbers count from
    // 0, so 1 is the second list.
    void customListsInThePopUp_data()
    {
        QTest::addColumn<int>("lists");
        QTest::addColumn<int>("listNo");
        QTest::addColumn<int>("expected");
        QTest::newRow("two lists, second chosen") << 2 << 1 << 1;
        QTest::newRow("none chosen") << 2 << -1 << 0;
        QTest::newRow("beyond the lists") << 2 << 5 << 0;
        // Without lists nothing is chosen, so Start's check still refuses.
        QTest::newRow("no lists") << 0 << -1 << -1;
        QTest::newRow("no lists, stale number") << 0 << 3 << -1;
    }
    void customListsInThePopUp()
    {
        QFETCH(int, lists);
        QFETCH(int, listNo);
        QFETCH(int, expected);
        QVERIFY(f.start(Custom(lists, listNo, false)));
        WndMain* w = f.w;
        QCOMPARE(w->cn0pmCustomLists->ListCount(), lists);
        // The corrected number must be written back to the setting, not just shown in the pop-up.
        QCOMPARE(Preferences::CustomListNo, expected);
        QCOMPARE(w->cn0pmCustomLists->ListIndex(), expected);
        // Rows without lists have no entry to read. The other rows all have two, so entry 1
        // exists.
        if (lists > 0) QCOMPARE(w->cn0pmCustomLists->List(1), QStringLiteral("List 2"));
        QVERIFY(!w->cn0pmCustomLists->Enabled());
        QVERIFY(w->cn0rbList(0)->Value());

        // Choosing custom lists: the boxes keep their ticks but are disabled.
        ConjFixture::Click(w->cn0rbList(1));
        QVERIFY(Preferences::CustomListSelected);
        QVERIFY(w->cn0pmCustomLists->Enabled());
        for (int i = 0; i < w->cn0cbVerbTypes.Count; ++i) QVERIFY(!w->cn0cbVerbTypes(i)->Enabled());
        QCOMPARE(w->cn0lbVerbs->ListCount(), expected < 0 ? 0 : 10);
        // expected serves as a verb index too, because list i starts with verb i: list 1 opens on
        // verb 1.
        QCOMPARE(w->cn0Idx, expected < 0 ? -1 : expected);
        ConjFixture::Click(w->cn0rbList(0));
        QVERIFY(!Preferences::CustomListSelected);
        QVERIFY(w->cn0cbVerbTypes(0)->Enabled());
    }

    void choosingAnotherListInThePopUp()
    {
        QVERIFY(f.start(Custom(3, 0, true)));
        WndMain* w = f.w;
        QCOMPARE(w->cn0Idx, 0);
        // A choice set from code must have the same effect as one made by hand. The list at index
        // 2 starts with verb 2 and has ten verbs.
        w->cn0pmCustomLists->SetListIndex(2);
        ConjFixture::Settle();
        QCOMPARE(Preferences::CustomListNo, 2);
        QCOMPARE(w->cn0Idx, 2);
        QCOMPARE(w->cn0lbVerbs->ListCount(), 10);
    }

    void lettersTypedInTheListGoToTheBox()
    {
        ConjFixture::Options o;
        o.more = [] { Preferences::VerbTypes.fill(true); };
        QVERIFY(f.start(o));
        WndMain* w = f.w;
        w->cn0lbVerbs->setFocus();
        QTest::keyClicks(w->cn0lbVerbs, QStringLiteral("hab"));
        ConjFixture::Settle();
        QCOMPARE(w->vtEdit(22)->Text(), QStringLiteral("hab"));
        // Must come before the next check: it returns on -1, which would otherwise be used as an
        // index into the table.
        QVERIFY(w->cn0Idx >= 0);
        QVERIFY(VerbList::Infinitive[w->cn0Idx].startsWith(QStringLiteral("hab")));
        const int row = w->cn0lbVerbs->ListIndex();
        // The row found is scrolled to the fourth visible line, with three rows above it for
        // context: row 40 gives position 37. Rows 0 to 2 have too few rows above, so the position
        // stops at 0.
        QCOMPARE(w->cn0lbVerbs->ScrollPosition(), qMax(0, row - 3));

        // The arrow keys stay with the list.
        w->cn0lbVerbs->setFocus();
        // The focus is set again before this key because the typing above may have left it in the
        // box.
        QTest::keyClick(w->cn0lbVerbs, Qt::Key_Down);
        ConjFixture::Settle();
        QCOMPARE(w->cn0lbVerbs->ListIndex(), row + 1);

        // Ctrl+x in the list empties the box and goes back to the first row.
        w->cn0lbVerbs->setFocus();
        QTest::keyClick(w->cn0lbVerbs, Qt::Key_X, Qt::ControlModifier);
        ConjFixture::Settle();
        QCOMPARE(w->vtEdit(22)->Text(), QString());
        QCOMPARE(w->cn0lbVerbs->ListIndex(), 0);

        // Clear with an empty box still takes the list back to its first row.
        w->cn0lbVerbs->SetListIndex(40);
        // Row 40 was chosen first so that the jump back can be seen. The box is already empty from
        // Ctrl+x, so the text does not change and cannot be what moves the list.
        ConjFixture::Click(w->cn0bnClear);
        QCOMPARE(w->cn0lbVerbs->ListIndex(), 0);
        // Compared through the map, since the verb shown has to follow the row and not just the
        // highlight.
        QCOMPARE(w->cn0Idx, VerbTestData::VerbsInCnList[0]);

        // A rebuild re-applies the box's text to the new list.
        w->vtEdit(22)->SetText(QStringLiteral("vol"));
        ConjFixture::Click(w->cn0cbVerbTypes(4));
        // The filter may have removed the verbs that begin with the text. A verb sorted before it
        // is then accepted, where < compares character codes and not dictionary order.
        QVERIFY(VerbList::Infinitive[w->cn0Idx].startsWith(QStringLiteral("vol"))
                || VerbList::Infinitive[w->cn0Idx] < QStringLiteral("vol"));
    }

    void theInformationBoxOpensAndCloses()
    {
        ConjFixture::Options o;
        o.groups = {true, true, true, false};
        QVERIFY(f.start(o));
        WndMain* w = f.w;
        QVERIFY(f.show(ConjFixture::Verb(QStringLiteral("tener"))));
        const QPoint yo = f.cell(1, 5, 1, 1);
        f.press(yo.x(), yo.y());
        QCOMPARE(w->ConjMode, 1);
        QCOMPARE(w->TenseMsg, QStringLiteral("Present tense"));
        QVERIFY(FiltersHidden(w));
        ConjFixture::Settle();
        // Taken from the page's own layout function, so the checks hold for whatever size the
        // window and the font give the box.
        const QRect box = ConjPage::Compute(*w).filterBox;
        // The box is in canvas pixels and the button in those of the window, so the canvas's
        // offset is added. The extra 1 keeps the button inside the frame.
        QCOMPARE(w->cn0bnClose->Left(), w->cn0Canvas->Left() + box.x() + 1);
        QCOMPARE(w->cn0bnClose->Top(), w->cn0Canvas->Top() + box.y() + 1);
        ConjFixture::Click(w->cn0bnClose);
        QCOMPARE(w->ConjMode, 0);
        QVERIFY(FiltersShown(w));

        // A right click lists the forms, each on its cell's colour.
        f.press(yo.x(), yo.y(), true);
        QCOMPARE(w->ConjMode, 2);
        // ConjMsg[1] joins the forms with '>' in the order of the rows. There are five here, as
        // vosotros is not among them.
        QCOMPARE(w->ConjMsg[1], QStringLiteral("tengo>tienes>tiene>tenemos>tienen"));
        QImage shot = w->cn0Canvas->grab().toImage();
        // The strip as high as the Close button is the top of the box, and the list rows share
        // what is left below it.
        const int c = w->cn0bnClose->Height();
        const int rowH = (box.height() - c) / w->nConj;
        // Samples one pixel near the left edge at half the row's height, away from the frame and
        // the text. With rows of 20 pixels, row 1 is read 31 below the strip's top. The mask drops
        // the alpha byte, which pixelColor sets and the expected colours leave out.
        const auto fill = [&](int row) {
            return shot.pixelColor(box.x() + 3, box.y() + c + 1 + row * rowH + rowH / 2).rgb() & 0xFFFFFF;
        };
        QCOMPARE(fill(0), QRgb(0xFF8E7B)); // tengo, irregular
        QCOMPARE(fill(1), QRgb(0xFFCC66)); // tienes, stem change
        QCOMPARE(fill(3), QRgb(0xFFFFFF)); // tenemos, regular

        // Another verb, typing in the box and a resize each close it.
        f.press(yo.x(), yo.y());
        QVERIFY(f.show(ConjFixture::Verb(QStringLiteral("hablar"))));
        QCOMPARE(w->ConjMode, 0);
        QVERIFY(FiltersShown(w));
        // Opens the box again, since the step before has closed it. Without this the next check
        // for 0 would pass with nothing to close.
        f.press(yo.x(), yo.y());
        ConjFixture::Type(w->vtEdit(22), QStringLiteral("h"));
        QCOMPARE(w->ConjMode, 0);
        f.press(yo.x(), yo.y());
        ConjFixture::ResizeTo(w, 1100, 760);
        QCOMPARE(w->ConjMode, 0);
        QVERIFY(FiltersShown(w));
    }

    // A command cell's text is true for the form clicked: a reflexive
    // verb's pronoun follows a positive command and comes before a negative
    // one; only decir says "di"; a verb without a pronoun keeps its texts.
    void commandTextsAreTrueForTheFormClicked_data()
    {
        VosotrosRows();
    }
    void commandTextsAreTrueForTheFormClicked()
    {
        QFETCH(bool, noVos);
        QVERIFY(StartWithEveryVerb(noVos));
        WndMain* w = f.w;
        struct Case {
            const char* verb;
            int column; // 4 positive, 5 negative
            int row;    // 2 tú, 3 usted, 4 nosotros, then vosotros (when shown) and ustedes
            const char* form;
            QStringList says, never;
        };
        // The ustedes row moves up by one when the vosotros row above it is not shown.
        const int ustedes = noVos ? 5 : 6;
        const QStringList positive = {QStringLiteral("The pronoun follows, joined, with the accent"),
                                      QStringLiteral("-mos + nos -> -monos")};
        const QStringList negative = {QStringLiteral("present subjunctive (+ no)"),
                                      QStringLiteral("The pronoun comes before the verb")};
        const QString vosRule = QStringLiteral("-d + os -> -os");
        const QString addNo = QStringLiteral("add 'no ' to the positive form");
        const QString plainNosotros = QStringLiteral("usted/ustedes/nosotros are the same as the present subjunctive");
        const std::vector<Case> cases = {
            {"lavarse", 4, 2, "lávate", positive, {plainNosotros}},
            {"lavarse", 4, 3, "lávese", positive, {plainNosotros}},
            {"lavarse", 4, 4, "lavémonos", positive, {plainNosotros}},
            {"lavarse", 4, ustedes, "lávense", positive, {plainNosotros}},
            {"lavarse", 5, 2, "no te laves", negative, {addNo}},
            {"lavarse", 5, 3, "no se lave", negative, {addNo}},
            {"lavarse", 5, 4, "no nos lavemos", negative, {addNo}},
            {"decir", 4, 2, "di", {QStringLiteral("the verbs*decir, ir and ser have irregular tu commands")}, {QStringLiteral("most verbs")}},
            {"hablar", 4, 3, "hable", {plainNosotros}, {QStringLiteral("pronoun")}},
            {"hablar", 5, 3, "no hable", {addNo}, {QStringLiteral("pronoun")}},
        };
        for (const Case& c : cases) {
            const QString trace = QString::fromUtf8(c.verb) + QStringLiteral(" ") + QString::fromUtf8(c.form);
            const int v = ConjFixture::Verb(QString::fromUtf8(c.verb));
            QVERIFY2(f.show(v), qPrintable(trace));
            // Imperative holds five positive forms and then five negative ones, each from tú to
            // ustedes with vosotros always included. Row 2 is slot 0, and a hidden vosotros needs
            // the extra 1: lávense is on row 5 then, giving 3 + 1 = 4, and on row 6 otherwise,
            // also 4. "no nos lavemos" is 5 + 4 - 2 = 7.
            const int slot = (c.column == 5 ? 5 : 0) + c.row - 2 + (noVos && c.row == ustedes ? 1 : 0);
            // Checks the table before the click, so that a wrong row or slot in the case is
            // reported as such and not as a wrong text.
            QVERIFY2(VerbList::Imperative[v][slot] == QString::fromUtf8(c.form), qPrintable(trace));
            const QPoint cell = f.cell(1, 5, c.column, c.row);
            f.press(cell.x(), cell.y());
            QVERIFY2(w->ConjMode == 1, qPrintable(trace));
            // An explanation is in ConjMsg[0]; the lists opened by a right click use entries 1 and
            // 2.
            const QString text = w->ConjMsg[0];
            for (const QString& s : c.says) QVERIFY2(text.contains(s), qPrintable(trace + QStringLiteral(": ") + text));
            for (const QString& s : c.never) QVERIFY2(!text.contains(s), qPrintable(trace + QStringLiteral(": ") + text));
            // vosotros is named where its row is shown, and only there.
            if (QString::fromUtf8(c.verb) == QStringLiteral("lavarse") && c.column == 4)
                QVERIFY2(text.contains(vosRule) != noVos, qPrintable(trace + QStringLiteral(": ") + text));
            if (c.row == 3 || c.row == 2)
                f.shot(QStringLiteral("conj-command-text-%1-%2-%3")
                           .arg(QString::fromUtf8(c.verb), QString::number(c.column), noVos ? QStringLiteral("novos") : QStringLiteral("vos")));
            // Closes the box so that the mode of 1 checked for the next verb comes from its own
            // click.
            ConjFixture::Click(w->cn0bnClose);
        }
    }

    // The present subjunctive's nosotros and vosotros that undo the yo
    // form's change, and a reflexive verb's gerund: the text clicked says
    // what the form does, so following it gives the form.
    void pluralsAndReflexiveGerundsSayWhatTheyDo_data()
    {
        VosotrosRows();
    }
    void pluralsAndReflexiveGerundsSayWhatTheyDo()
    {
        QFETCH(bool, noVos);
        QVERIFY(StartWithEveryVerb(noVos));
        WndMain* w = f.w;
        struct Case {
            const char* verb;
            int row; // 4 nosotros, 5 vosotros of the present subjunctive; 0 the gerund
            const char* form;
            QStringList says;
        };
        const QString reflexive = QStringLiteral("join se to the end, and write an accent");
        const std::vector<Case> cases = {
            {"pensar", 4, "pensemos", {QStringLiteral("reverse the stem change in nosotros/vosotros")}},
            {"enviar", 4, "enviemos", {QStringLiteral("Keep the accent change except for nosotros and vosotros")}},
            {"adquirir", 4, "adquiramos", {QStringLiteral("Reverse the i->ie stem change for nosotros/vosotros")}},
            {"prohibir", 4, "prohibamos", {QStringLiteral("but not in nosotros/vosotros")}},
            {"empezar", 4, "empecemos", {QStringLiteral("reverse the stem change"), QStringLiteral("z to c")}},
            {"pensar", 5, "penséis", {QStringLiteral("reverse the stem change in nosotros/vosotros")}},
            {"levantarse", 0, "levantándose", {QStringLiteral("Replace the ar ending with ando"), reflexive}},
            {"vestirse", 0, "vistiéndose", {QStringLiteral("Replace e with i"), reflexive}},
            {"irse", 0, "yéndose", {QStringLiteral("yendo"), reflexive}},
        };
        for (const Case& c : cases) {
            // With vosotros hidden, row 5 belongs to the next person, so the click would test
            // another form.
            if (noVos && c.row == 5) continue;
            const QString trace = QString::fromUtf8(c.verb) + QStringLiteral(" ") + QString::fromUtf8(c.form);
            const int v = ConjFixture::Verb(QString::fromUtf8(c.verb));
            QVERIFY2(f.show(v), qPrintable(trace));
            QPoint at;
            if (c.row == 0) {
                QCOMPARE(VerbList::PresentPart[v], QString::fromUtf8(c.form));
                const auto& e = w->cn0Edges;
                // The gerund is clicked three quarters of the way across its cell and halfway
                // down: a cell from 400 to 600 is hit at 550. Multiplying before dividing keeps
                // the whole-number division from losing the fraction.
                at = QPoint(e.colStart[5] + (e.colEnd[5] - e.colStart[5]) * 3 / 4, int((e.rowStart[5] + e.rowEnd[5]) / 2));
            } else {
                // The table counts persons from 0 and the page's rows from 1, because row 0 is the
                // header: nosotros is row 4 and entry 3.
                QCOMPARE(VerbList::PresentSubj[v][c.row - 1], QString::fromUtf8(c.form));
                at = f.cell(2, 4, 3, c.row);
            }
            f.press(at.x(), at.y());
            QVERIFY2(w->ConjMode == 1, qPrintable(trace));
            const QString text = w->ConjMsg[0];
            for (const QString& s : c.says) QVERIFY2(text.contains(s), qPrintable(trace + QStringLiteral(": ") + text));
            // That instruction starts from the yo form and would lead to a wrong result: pienso
            // without its o gives piensemos, not pensemos.
            QVERIFY2(!text.contains(QStringLiteral("Remove the o")), qPrintable(trace + QStringLiteral(": ") + text));
            f.shot(QStringLiteral("conj-text-%1-%2-%3").arg(QString::fromUtf8(c.verb), QString::number(c.row), noVos ? QStringLiteral("novos") : QStringLiteral("vos")));
            ConjFixture::Click(w->cn0bnClose);
        }
    }

    // These verbs leave most person rows empty, so an entry's place in the list differs from its
    // row in the table, and its colour has to be looked up by person.
    void aThirdPersonVerbsListShowsItsFormsOnTheirOwnColours()
    {
        ConjFixture::Options o;
        o.noVos = false;
        QVERIFY(f.start(o));
        WndMain* w = f.w;
        const QRect box = ConjPage::Compute(*w).filterBox;
        const int c = w->cn0bnClose->Height();
        // Takes a new picture at each call and reads nConj again, because the verb and the number
        // of entries change between the checks.
        const auto fill = [&](int row) {
            const QImage shot = w->cn0Canvas->grab().toImage();
            const int rowH = (box.height() - c) / w->nConj;
            return shot.pixelColor(box.x() + 3, box.y() + c + 1 + row * rowH + rowH / 2).rgb() & 0xFFFFFF;
        };
        // One entry, on the fill of its stem-changed cell.
        QVERIFY(f.show(ConjFixture::Verb(QStringLiteral("llover"))));
        const QPoint present = f.cell(1, 3, 1, 1);
        f.press(present.x(), present.y(), true);
        QCOMPARE(w->nConj, 1);
        // ConjMsg[1] has the forms and ConjMsg[2] their translations, joined here to check the
        // pair at once.
        QCOMPARE(w->ConjMsg[1] + QStringLiteral(" : ") + w->ConjMsg[2], QStringLiteral("llueve : it rains"));
        QCOMPARE(fill(0), QRgb(0xFFCC66));
        f.shot(QStringLiteral("conj-llover-list"));
        // Two entries, the third persons' fills, not those of the empty rows.
        QVERIFY(f.show(ConjFixture::Verb(QStringLiteral("costar"))));
        f.press(present.x(), present.y(), true);
        QCOMPARE(w->nConj, 2);
        QCOMPARE(w->ConjMsg[1], QStringLiteral("cuesta>cuestan"));
        // Entry 0 is the third person singular and entry 1 the plural. Colours taken by entry
        // number would be those of the blank yo and tú cells.
        QCOMPARE(fill(0), QRgb(0xFFCC66));
        QCOMPARE(fill(1), QRgb(0xFFCC66));
        // The compound tense lists the same persons.
        const QPoint perfect = f.cell(2, 3, 3, 1);
        f.press(perfect.x(), perfect.y(), true);
        QCOMPARE(w->ConjMsg[1], QStringLiteral("ha costado>han costado"));
        // White, though the present is coloured: the fill must come from the tense clicked, not
        // from the one listed before.
        QCOMPARE(fill(0), QRgb(0xFFFFFF));
        f.shot(QStringLiteral("conj-costar-perfect"));
    }

    void groupBoxesShowThePerfectBands()
    {
        ConjFixture::Options o;
        o.groups = {true, false, false, true};
        QVERIFY(f.start(o));
        WndMain* w = f.w;
        QVERIFY(w->cn0cbShow(0)->Visible() && w->cn0lbPerfect->Visible());
        // A start of 0 marks a band that is not laid out. Box 0 controls band 3 and box 1 controls
        // band 4.
        QCOMPARE(w->cn0Edges.rowStart[3], 0.f);
        ConjFixture::Click(w->cn0cbShow(1));
        ConjFixture::Settle();
        QCOMPARE(w->cn0Edges.rowStart[3], 0.f);
        // Band 4 must find its place below band 2 even though band 3 between them is absent.
        QVERIFY(w->cn0Edges.rowStart[4] > w->cn0Edges.rowStart[2]);
        ConjFixture::Click(w->cn0cbShow(0));
        ConjFixture::Settle();
        QVERIFY(w->cn0Edges.rowStart[3] > w->cn0Edges.rowStart[2]);
        QVERIFY(w->cn0Edges.rowStart[4] > w->cn0Edges.rowStart[3]);

        // Without the perfect groups the boxes go, with their ticks kept.
        ConjFixture::Click(w->TopBtn(6));
        // Changed while the page is left, so the boxes and the bands are worked out anew on the
        // way back in.
        Preferences::TenseGroups = {true, true, false, false};
        ConjFixture::Click(w->TopBtn(2));
        QVERIFY(!w->cn0cbShow(0)->Visible() && !w->cn0lbPerfect->Visible());
        // Box 1 was ticked above, yet its band is gone: the group setting outranks the box.
        QCOMPARE(w->cn0Edges.rowStart[4], 0.f);
        QVERIFY(w->cn0cbShow(0)->Value());
    }

    void theRefreshEmptiesThePrintChoiceAndSizesTheControls()
    {
        ConjFixture::Options o;
        o.font = 18;
        o.width = 1500;
        o.height = 1100;
        // Larger than the window asked for, and set before the start so that the window has room
        // for its size and its text.
        f.screen = QRect(0, 0, 1600, 1200);
        QVERIFY(f.start(o));
        WndMain* w = f.w;
        // Set by hand so that there is a mark for the refresh to clear.
        VerbList::InThis2[3] = true;
        ConjFixture::Click(w->TopBtn(0));
        ConjFixture::Click(w->TopBtn(2));
        QVERIFY(!VerbList::InThis2[3]);
        QCOMPARE(Preferences::MainFont, 18);
        // Measured from the font the page uses, so the heights below hold on any platform. A text
        // height of 24 gives 29 for the box, 26 for the ticks and Close, and 30 for the pop-up.
        const int th = QFontMetrics(TextFont(18)).height();
        QCOMPARE(w->vtEdit(22)->Height(), th + 5);
        QCOMPARE(w->cn0cbVerbTypes(3)->Height(), th + 2);
        QCOMPARE(w->cn0pmCustomLists->Height(), th + 6);
        QCOMPARE(w->cn0pmCustomLists->TextSize(), 18);
        QCOMPARE(w->cn0bnClose->Height(), th + 2);
    }
};

// The moc include that follows is needed because a class with Q_OBJECT is defined in this source
// file and not in a header; without it the class's meta-object code would be undefined at link
// time.
WINDOW_TEST_MAIN(PageTest)
#include "page_test.moc"
