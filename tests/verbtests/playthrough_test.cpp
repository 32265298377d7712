// Both kinds of verb test taken from the setup page to the end, typing every
// answer with the accent keys, as a learner does.

#include "VtFixture.h"

using namespace VerbTestData;

class PlayThroughTest : public QObject {
    Q_OBJECT
    VtFixture f;

    // The setup page in verb-test or linked-verb mode with a tense or a first
    // verb ticked and the test kind chosen; Start.
    void startFromSetup(bool linked, int testKind)
    {
        // The top bar's "Verb Tests" or "Linked Verbs".
        QTest::mouseClick(f.w->TopBtn(linked ? 1 : 0), Qt::LeftButton);
        VtFixture::paint();
        QCOMPARE(f.w->ThisScreen, linked ? Screen::LinkedSetup : Screen::VerbTestSetup);
        QCOMPARE(f.w->LinkVerbs, linked);
        // Verb tests: the Present; linked verbs: the first verb necesitar.
        CheckBox* choice = linked ? static_cast<CheckBox*>(f.w->vt0cbLV(0)) : f.w->vt0cbTense(0);
        QVERIFY(choice->Visible());
        if (!choice->Value()) QTest::mouseClick(choice, Qt::LeftButton);
        QVERIFY(choice->Value());
        QTest::mouseClick(f.w->vt0rbTest(testKind), Qt::LeftButton);
        QVERIFY(f.w->vt0rbTest(testKind)->Value());
        QTest::mouseClick(f.w->vt0bnStart, Qt::LeftButton);
        VtFixture::paint();
    }

private slots:
    void init() { QVERIFY(f.start()); }
    void cleanup() { f.stop(); }

    void verbTestOneAtATime()
    {
        startFromSetup(false, 0);
        QCOMPARE(f.w->ThisScreen, Screen::VerbTestOne);
        QCOMPARE(nVerbsInTest, 20);
        EditField* box = f.w->vtEdit(20);
        VtFixture::grab(f.w, QStringLiteral("one-question-start"));
        for (int q = 0; q < 20; ++q) {
            QCOMPARE(ShowTestNo, q);
            QVERIFY(!box->ReadOnly());
            QVERIFY(box->hasFocus());
            QCOMPARE(box->Text(), QString());
            if (q % 5 == 4) {
                // A wrong answer first: it stays, scored 0.
                VtFixture::type(box, QStringLiteral("zz"));
                QTest::mouseClick(f.w->vt1bn(7), Qt::LeftButton);
                QCOMPARE(ShowTestNo, q);
                QCOMPARE(Score[q], 0);
                box->SetText(QString());
            }
            VtFixture::type(box, VtFixture::Keys(Answer[q]));
            QCOMPARE(box->Text(), Answer[q]);
            if (q == 3) VtFixture::grab(f.w, QStringLiteral("one-question-typed"));
            // Return and the button take turns; both check and move on.
            if (q % 2 == 0)
                QTest::mouseClick(f.w->vt1bn(7), Qt::LeftButton);
            else
                QTest::keyClick(box, Qt::Key_Return);
            VtFixture::paint();
            if (q == 6) {
                // Review the question before and come back.
                VtFixture::type(box, QStringLiteral("ab"));
                QTest::mouseClick(f.w->vt1bn(4), Qt::LeftButton);
                QCOMPARE(ShowTestNo, 6);
                QVERIFY(box->ReadOnly());
                QCOMPARE(box->Text(), Answer[6]);
                QCOMPARE(f.w->vt1bn(7)->Caption(), QStringLiteral("Show next verb"));
                VtFixture::grab(f.w, QStringLiteral("one-question-review"));
                QTest::mouseClick(f.w->vt1bn(7), Qt::LeftButton);
                QCOMPARE(ShowTestNo, 7);
                QCOMPARE(box->Text(), QStringLiteral("ab"));
                box->SetText(QString());
            }
        }
        QCOMPARE(f.messages, QStringList{QStringLiteral("Your score is 16 out of 20|")});
        QCOMPARE(f.w->ThisScreen, Screen::VerbTestSetup);
    }

    void linkedTestOneAtATime()
    {
        startFromSetup(true, 0);
        QCOMPARE(f.w->ThisScreen, Screen::LinkedOne);
        QCOMPARE(nVerbsInTest, 10);
        EditField* box = f.w->vtEdit(20);
        VtFixture::grab(f.w, QStringLiteral("linked-question-start"));
        for (int q = 0; q < 10; ++q) {
            if (q == 2) {
                // The infinitive added by its button forfeits its point.
                QTest::mouseClick(f.w->vt1bnAdd(1), Qt::LeftButton);
                QCOMPARE(box->cursorPosition(), 0);
                QTest::keyClicks(box, VtFixture::Keys(Answer[q].trimmed()));
                VtFixture::grab(f.w, QStringLiteral("linked-question-added"));
            } else {
                VtFixture::type(box, VtFixture::Keys(Answer[q] + Infin[q]));
            }
            QCOMPARE(box->Text(), Answer[q] + Infin[q]);
            QTest::keyClick(box, Qt::Key_Return);
            VtFixture::paint();
        }
        QCOMPARE(f.messages.join(" // "), QStringLiteral("Your score is 19 out of 20|"));
        QCOMPARE(f.w->ThisScreen, Screen::VerbTestSetup);
    }

    void verbTestGrid()
    {
        startFromSetup(false, 1);
        QCOMPARE(f.w->ThisScreen, Screen::VerbTestGrid);
        VtFixture::grab(f.w, QStringLiteral("grid-start"));
        // Rows 0..14 typed right with Return, 15..17 wrong, 18 and 19 left.
        for (int r = 0; r < 18; ++r) {
            EditField* box = f.w->vtEdit(r);
            const QString keys = r < 15 ? VtFixture::Keys(Answer[r]) : Answer[r].left(1) + QStringLiteral("zz");
            VtFixture::type(box, keys);
            QTest::keyClick(box, Qt::Key_Return);
            QVERIFY(f.w->vtEdit(r == 19 ? 0 : r + 1)->hasFocus());
        }
        VtFixture::paint();
        QCOMPARE(TotalScore[0], 15);
        QCOMPARE(TotalScore[1], 18);
        VtFixture::grab(f.w, QStringLiteral("grid-answered"));
        QTest::mouseClick(f.w->vt2bn(1), Qt::LeftButton); // Fill all
        VtFixture::paint();
        QCOMPARE(TotalScore[0], 15);
        QCOMPARE(TotalScore[1], 20);
        for (int r = 0; r < 20; ++r) QCOMPARE(f.w->vtEdit(r)->Text(), Answer[r]);
        QVERIFY(f.w->vtEdit(0)->hasFocus());
        // The repaint shows every verb, as every box now holds its answer.
        for (int r = 0; r < 20; ++r) QCOMPARE(f.w->Show1[0][r], VerbList::Infinitive[Index[r]]);
        VtFixture::grab(f.w, QStringLiteral("grid-filled"));
        QTest::mouseClick(f.w->vt2bn(3), Qt::LeftButton); // Change options
        QCOMPARE(f.w->ThisScreen, Screen::VerbTestSetup);
    }

    void linkedTestGrid()
    {
        startFromSetup(true, 1);
        QCOMPARE(f.w->ThisScreen, Screen::LinkedGrid);
        QVERIFY(!f.w->vt2bn(0)->Visible());
        for (int r = 0; r < 20; ++r) {
            VtFixture::type(f.w->vtEdit(r), VtFixture::Keys(Answer[r] + Infin[r]));
            QTest::keyClick(f.w->vtEdit(r), Qt::Key_Return);
        }
        VtFixture::paint();
        QCOMPARE(TotalScore[0], 20);
        QCOMPARE(TotalScore[1], 20);
        VtFixture::grab(f.w, QStringLiteral("linked-grid-answered"));
        QTest::mouseClick(f.w->vt2bn(3), Qt::LeftButton);
        QCOMPARE(f.w->ThisScreen, Screen::LinkedSetup);
    }
};

VT_TEST_MAIN(PlayThroughTest)
#include "playthrough_test.moc"
