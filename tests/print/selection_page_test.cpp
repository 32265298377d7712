// The print-selection page as a learner uses it: opening it, the filter,
// the move buttons and where the selection lands, the tense choice and the
// page count, resizing, and returning to the conjugation page.

#include "PrintFixture.h"

#include "../support/FitCheck.h"

class SelectionPageTest : public QObject {
    Q_OBJECT
    PrintFixture f;
    WndMain* w = nullptr;

    Listbox* left() const { return w->cn1lbVerbs(0); }
    Listbox* right() const { return w->cn1lbVerbs(1); }

    static std::vector<int> Verbs(const Listbox* lb)
    {
        std::vector<int> v;
        for (int r = 0; r < lb->ListCount(); ++r) v.push_back(lb->RowTag(r).toInt());
        return v;
    }

    void select(Listbox* lb, std::initializer_list<int> rows)
    {
        lb->SetListIndex(-1);
        for (int r : rows) lb->SetSelected(r, true);
    }

    void tickAll()
    {
        for (int i = 0; i < w->cn1cbVerbTypes.Count; ++i)
            if (!w->cn1cbVerbTypes(i)->Value()) PrintFixture::Click(w->cn1cbVerbTypes(i));
    }

private slots:
    void init()
    {
        w = f.open();
        QVERIFY(w);
        for (int v = 0; v < VerbList::MaxVerbs; ++v) VerbList::InThis2[v] = false;
        w->cn0bnPrint_Action();
        PrintFixture::Settle();
    }
    void cleanup() { f.close(); }

    void opensEmptyWithTheFilterApplied()
    {
        QCOMPARE(w->ThisScreen, Screen::PrintSelection);
        QCOMPARE(right()->ListCount(), 0);
        QCOMPARE(w->cn1Text(1)->Text(), QStringLiteral("Verbs to print : 0"));
        QCOMPARE(w->cn1bnPrint->Caption(), QStringLiteral("Print"));
        QVERIFY(!w->cn1bnPrint->Enabled());
        QVERIFY(!w->cn1bnMove(3)->Enabled());
        // The verbs to choose: every verb the stored filter admits, in table
        // order, infinitive and "to " with the English.
        int admitted = 0;
        for (int v = 0; v < VerbList::nVerbs; ++v) admitted += VerbList::InThis[v];
        QVERIFY(admitted > 0);
        QCOMPARE(left()->ListCount(), admitted);
        const std::vector<int> rows = Verbs(left());
        QVERIFY(std::is_sorted(rows.begin(), rows.end()));
        QCOMPARE(left()->Cell(0, 1), QStringLiteral("to ") + VerbList::EngInfShort[rows[0]]);
        QCOMPARE(left()->Cell(0, 0), VerbList::Infinitive[rows[0]]);
        QCOMPARE(w->cn1Text(0)->Text(), QStringLiteral("Verbs to choose : %1").arg(admitted));
        QCOMPARE(left()->ListIndex(), 0);
        QVERIFY(left()->hasFocus());
    }

    void filterBoxesRebuildTheVerbsToChoose()
    {
        tickAll();
        select(left(), {0, 1});
        PrintFixture::Click(w->cn1bnMove(0));
        const std::vector<int> chosen = Verbs(right());
        for (int i : {0, 1, 2}) PrintFixture::Click(w->cn1cbVerbTypes(i));
        QCOMPARE(left()->ListCount(), 0);
        QCOMPARE(w->cn1Text(0)->Text(), QStringLiteral("Verbs to choose : 0"));
        QVERIFY(!w->cn1bnMove(0)->Enabled());
        QVERIFY(!w->cn1bnMove(1)->Enabled());
        QVERIFY(Verbs(right()) == chosen);
        QVERIFY(!Preferences::VerbTypes[0]);

        // The chosen verbs stay though the filter now drops them; moved
        // back, they are in neither list.
        right()->setFocus();
        select(right(), {0});
        QVERIFY(w->cn1bnMove(2)->Enabled());
        PrintFixture::Click(w->cn1bnMove(2));
        QCOMPARE(right()->ListCount(), 1);
        QCOMPARE(left()->ListCount(), 0);
        PrintFixture::Click(w->cn1cbVerbTypes(0));
        QCOMPARE(left()->ListIndex(), 0);
    }

    void selectedAndAllMoves()
    {
        tickAll();
        const std::vector<int> all = Verbs(left());
        select(left(), {3, 7});
        PrintFixture::Click(w->cn1bnMove(0));
        QVERIFY(Verbs(right()) == (std::vector<int>{all[3], all[7]}));
        // The verb that followed row 3 now stands there and is selected.
        QCOMPARE(left()->ListIndex(), 3);
        QCOMPARE(left()->RowTag(3).toInt(), all[4]);
        QCOMPARE(w->cn1bnPrint->Caption(), QStringLiteral("Print (1 page)"));

        // The last row alone: the new last row is selected.
        const int last = left()->ListCount() - 1;
        select(left(), {last});
        PrintFixture::Click(w->cn1bnMove(0));
        QCOMPARE(left()->ListIndex(), last - 1);

        // All forward empties the verbs to choose; the first verb to print
        // is selected and focused, its "Selected" button the live one.
        PrintFixture::Click(w->cn1bnMove(1));
        QCOMPARE(left()->ListCount(), 0);
        QCOMPARE(right()->ListCount(), int(all.size()));
        QCOMPARE(right()->ListIndex(), 0);
        QVERIFY(right()->hasFocus());
        QVERIFY(w->cn1bnMove(2)->Enabled());
        QVERIFY(!w->cn1bnMove(0)->Enabled());

        // All back, then "Selected" back on the last verbs left.
        PrintFixture::Click(w->cn1bnMove(3));
        QCOMPARE(right()->ListCount(), 0);
        QCOMPARE(left()->ListIndex(), 0);
        select(left(), {0, 1});
        PrintFixture::Click(w->cn1bnMove(0));
        select(right(), {0, 1});
        right()->setFocus();
        PrintFixture::Click(w->cn1bnMove(2));
        QCOMPARE(right()->ListCount(), 0);
        QCOMPARE(w->ListIdx, 0);
        QCOMPARE(left()->ListIndex(), 0);
        QVERIFY(left()->hasFocus());
    }

    void tenseChoiceChangesThePageCount()
    {
        tickAll();
        select(left(), {});
        for (int r = 0; r < 29; ++r) left()->SetSelected(r, true);
        PrintFixture::Click(w->cn1bnMove(0));
        struct Case {
            int tense;
            const char* caption;
        };
        for (const Case& c : {Case{0, "Print (2 pages)"}, Case{7, "Print (5 pages)"}, Case{8, "Print (10 pages)"},
                              Case{6, "Print (2 pages)"}}) {
            PrintFixture::Click(w->cn1rbTense(c.tense));
            QCOMPARE(Preferences::PrintIdx, c.tense);
            QCOMPARE(w->cn1bnPrint->Caption(), QString::fromLatin1(c.caption));
        }
    }

    void resizeKeepsTheChosenVerbs()
    {
        tickAll();
        select(left(), {2, 5});
        PrintFixture::Click(w->cn1bnMove(0));
        const std::vector<int> chosen = Verbs(right());
        select(left(), {9});
        const int rowsBefore = w->nRows;
        PrintFixture::ResizeTo(w, 1200, 1100);
        QVERIFY(Verbs(right()) == chosen);
        QCOMPARE(left()->ListIndex(), 0);
        QVERIFY(w->nRows > rowsBefore);
    }

    void returnAndReopenKeepFilterAndTense()
    {
        tickAll();
        PrintFixture::Click(w->cn1cbVerbTypes(11));
        PrintFixture::Click(w->cn1rbTense(7));
        PrintFixture::Click(w->cn1bnReturn);
        QCOMPARE(w->ThisScreen, Screen::Conjugation);
        w->cn0bnPrint_Action();
        PrintFixture::Settle();
        QCOMPARE(w->ThisScreen, Screen::PrintSelection);
        QVERIFY(!w->cn1cbVerbTypes(11)->Value());
        QVERIFY(w->cn1rbTense(7)->Value());
    }

    void damagedTenseChoiceReadsAsPresent_data()
    {
        QTest::addColumn<int>("stored");
        QTest::newRow("9") << 9;
        QTest::newRow("-1") << -1;
    }
    void damagedTenseChoiceReadsAsPresent()
    {
        QFETCH(int, stored);
        Preferences::PrintIdx = stored;
        w->UpdateCNPrintScreen();
        QCOMPARE(Preferences::PrintIdx, 0);
        QVERIFY(w->cn1rbTense(0)->Value());
    }

    // Every verb may stand in either list: each infinitive and English is
    // shown whole and both lists stay inside their box, at the smallest
    // window and at a large one with the largest text.
    void everyVerbShowsWholeInTheLists()
    {
        tickAll();
        QCOMPARE(left()->ListCount(), VerbList::nVerbs);
        struct Size {
            int w, h, font;
        };
        for (const Size& s : {Size{800, 578, 14}, Size{1400, 1000, 22}}) {
            Preferences::MainFont = s.font;
            PrintFixture::ResizeTo(w, s.w, s.h);
            w->UpdatePages();
            PrintFixture::Settle();
            const QStringList faults = FitCheck::ControlFaults(w->Pages->currentWidget(), QString::number(s.w));
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        }
    }

    void looksRightAtEverySize()
    {
        tickAll();
        select(left(), {0, 1, 2});
        PrintFixture::Click(w->cn1bnMove(0));
        struct Size {
            int w, h, font;
            const char* name;
        };
        for (const Size& s : {Size{800, 578, 14, "print-page-800"}, Size{1400, 1000, 14, "print-page-large"},
                              Size{1400, 1000, 22, "print-page-text22"}, Size{800, 578, 22, "print-page-800-text22"}}) {
            Preferences::MainFont = s.font;
            w->TopCanvas->SetTextSize(s.font);
            PrintFixture::ResizeTo(w, s.w, s.h);
            w->UpdatePages();
            WindowTestEnv::SaveShot(w, QString::fromLatin1(s.name));
            // Every control stays inside the page (a small window with the
            // largest text may crowd its boxes, but nothing leaves the page).
            const QRect page(w->Pages->Left(), w->Pages->Top(), w->Pages->Width(), w->Pages->Height());
            for (Control* c : {static_cast<Control*>(w->cn1lbVerbs(0)), static_cast<Control*>(w->cn1lbVerbs(1)),
                               static_cast<Control*>(w->cn1bnPrint), static_cast<Control*>(w->cn1rbTense(8)),
                               static_cast<Control*>(w->cn1cbVerbTypes(11))})
                QVERIFY2(page.contains(QRect(c->Left(), c->Top(), c->Width(), c->Height())), s.name);
        }
    }
};

WINDOW_TEST_MAIN(SelectionPageTest)
#include "selection_page_test.moc"
