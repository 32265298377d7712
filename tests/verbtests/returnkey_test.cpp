// Return in an answer box and the page's own button or click run one check:
// the same answers, given once by Return and once by "Check and continue"
// or a click in the grid's score column, leave the same scores, totals,
// shown verbs, texts and question after every step, for verb tests and
// linked verbs alike.

#include "VtFixture.h"

#include "ui/pages/verbtests/OneAtATime.h"

#include <functional>

using namespace VerbTestData;

namespace {

enum class Page {
    OneAtATime,
    Grid
};

// The keys that type item n's right answer.
QString RightKeys(int n, bool linked)
{
    return VtFixture::Keys(linked ? Answer[n] + Infin[n] : Answer[n]);
}

QString Ints(const int* values, int n)
{
    QStringList parts;
    for (int i = 0; i < n; ++i) parts << QString::number(values[i]);
    return parts.join(QLatin1Char(','));
}

} // namespace

class ReturnKeyTest : public QObject {
    Q_OBJECT
    VtFixture f;

    // Everything a check may change, read at once after the act, before any
    // paint has run.
    QString snapshot(Page page) const
    {
        WndMain* w = f.w;
        QStringList s;
        s << QStringLiteral("Score ") + Ints(Score.data(), 20) << QStringLiteral("Score2 ") + Ints(Score2.data(), 20)
          << QStringLiteral("Total ") + Ints(TotalScore.data(), 20)
          << QStringLiteral("question %1 of %2").arg(ShowTestNo).arg(ThisTest)
          << QStringLiteral("screen %1").arg(w->ThisScreen) << f.messages.join(QLatin1Char('/'));
        if (page == Page::Grid) {
            for (int r = 0; r < 20; ++r)
                s << QStringLiteral("row %1 [%2] [%3]").arg(r).arg(w->vtEdit(r)->Text(), w->Show1[0][r]);
        } else {
            EditField* box = w->vtEdit(20);
            s << QStringLiteral("box [%1] %2 %3").arg(box->Text()).arg(box->ReadOnly()).arg(box->hasFocus())
              << w->vt1bn(7)->Caption() << QStringLiteral("review %1").arg(w->vt1bn(4)->Enabled());
        }
        return s.join(QLatin1Char('\n'));
    }

    // A fresh window and a test drawn from a fixed seed, so that both runs
    // get the same items. A new linked-verb test leaves the (hidden) Spanish
    // column as the last test left it: cleared here as in a new process.
    bool freshTest(Page page, bool linked)
    {
        f.stop();
        if (!f.start()) return false;
        for (QString& cell : f.w->Show1[0]) cell.clear();
        Preferences::RndNum.Seed(20240611);
        return f.makeTest(linked, page == Page::Grid, {0, 1, 2, 3});
    }

    // The grid: each row gets its answer, then the act; some rows twice.
    void runGrid(bool linked, bool byReturn, QStringList& states)
    {
        QVERIFY(freshTest(Page::Grid, linked));
        WndMain* w = f.w;
        auto act = [&](int r) {
            if (byReturn) {
                QTest::keyClick(w->vtEdit(r), Qt::Key_Return);
                QVERIFY(w->vtEdit(r == 19 ? 0 : r + 1)->hasFocus() || w->vtEdit(r)->hasFocus());
            } else {
                const int x = (w->vt2Edges.colStart[2] + w->vt2Edges.colEnd[2]) / 2;
                VtFixture::click(w->vt2Canvas, x, int((w->vt2Edges.rowStart[r] + w->vt2Edges.rowStart[r + 1]) / 2));
            }
            states << snapshot(Page::Grid);
            VtFixture::paint();
        };
        auto answerRow = [&](int r, const QString& keys) {
            w->vtEdit(r)->SetText(QString());
            VtFixture::type(w->vtEdit(r), keys);
            act(r);
        };
        const auto right = [&](int r) { return RightKeys(r, linked); };

        answerRow(0, right(0));
        // A right answer shows its row's verb at once, not at the next paint.
        QCOMPARE(Score[0], 1);
        QCOMPARE(w->Show1[0][0], VerbList::Infinitive[Index[0]]);
        answerRow(1, QStringLiteral("zz")); // verb tests: the hint first
        act(1);                             // then the score
        answerRow(2, Answer[2].left(1) + QStringLiteral("zz"));
        answerRow(3, QString()); // empty: nothing scored
        answerRow(4, QStringLiteral("   "));
        answerRow(5, right(5) + QStringLiteral(" ")); // a trailing blank is no fault
        answerRow(6, QStringLiteral("zz"));
        answerRow(6, right(6)); // corrected after the hint
        act(6);                 // a scored row is not scored again
        if (linked) {
            answerRow(7, VtFixture::Keys(Answer[7])); // the first verb alone
        } else {
            // A row revealed by Ctrl+i gets no hint.
            w->vtEdit(8)->setFocus();
            QTest::keyClick(w->vtEdit(8), Qt::Key_I, Qt::ControlModifier);
            answerRow(8, QStringLiteral("zz"));
        }
        answerRow(19, right(19));
        // Right: rows 0, 5, 19 and in verb tests 6 (corrected after its hint).
        QCOMPARE(TotalScore[0], linked ? 3 : 4);
        QCOMPARE(TotalScore[1], 7);
    }

    // One question at a time, through four questions to the final message.
    void runQuestions(bool linked, bool byReturn, QStringList& states)
    {
        QVERIFY(freshTest(Page::OneAtATime, linked));
        nVerbsInTest = 4;
        WndMain* w = f.w;
        EditField* box = w->vtEdit(20);
        auto act = [&] {
            if (byReturn)
                QTest::keyClick(box, Qt::Key_Return);
            else
                QTest::mouseClick(w->vt1bn(7), Qt::LeftButton);
            states << snapshot(Page::OneAtATime);
            VtFixture::paint();
        };
        auto answer = [&](const QString& keys) {
            box->SetText(QString());
            VtFixture::type(box, keys);
            act();
        };
        const auto right = [&] { return RightKeys(ShowTestNo, linked); };

        // Wrong (in linked verbs the infinitive alone earns its point), then right.
        answer(linked ? VtFixture::Keys(Infin[0]) : QStringLiteral("zz"));
        act();
        answer(right());
        // An empty box scores 0 and stays.
        answer(QString());
        answer(right());
        // Typed, then a look at the question before: the act moves forward
        // again and gives the typed text back.
        VtFixture::type(box, QStringLiteral("ab"));
        QTest::mouseClick(w->vt1bn(4), Qt::LeftButton);
        states << snapshot(Page::OneAtATime);
        act();
        QCOMPARE(box->Text(), QStringLiteral("ab"));
        answer(right());
        answer(right());
        QCOMPARE(f.messages.size(), 1);
        QCOMPARE(w->ThisScreen, Screen::VerbTestSetup);
    }

private slots:
    void cleanup() { f.stop(); }

    // "Check and continue" (or Return) on an empty box, or one of blanks,
    // takes it as a wrong answer: the question scores 0 (linked: 0 and 0),
    // shows its cross, counts in the running score and stays; its right
    // answer then moves on without the point. "Check the answer" leaves an
    // empty box alone. A held Return acts once: after a right answer its
    // repeats do not reach the next question.
    void anEmptyAnswerScoresZeroAndStays_data()
    {
        QTest::addColumn<bool>("linked");
        QTest::addColumn<bool>("byReturn");
        QTest::addColumn<QString>("blanks");
        for (const bool linked : {false, true})
            for (const bool byReturn : {true, false})
                for (const QString& blanks : {QString(), QStringLiteral("   ")})
                    QTest::addRow("%s, %s, %s", linked ? "linked verbs" : "verb test", byReturn ? "Return" : "button",
                                  blanks.isEmpty() ? "empty" : "blanks")
                        << linked << byReturn << blanks;
    }

    void anEmptyAnswerScoresZeroAndStays()
    {
        QFETCH(bool, linked);
        QFETCH(bool, byReturn);
        QFETCH(QString, blanks);
        QVERIFY(freshTest(Page::OneAtATime, linked));
        WndMain* w = f.w;
        EditField* box = w->vtEdit(20);
        const int per = linked ? 2 : 1;
        const auto right = [&] { return RightKeys(ShowTestNo, linked); };
        VtFixture::type(box, right());
        // The key held down: one press, then its repeats, marked as such
        // or as a release and a press at one time, as the keyboard sends
        // them.
        auto send = [box](QEvent::Type type, quint64 time, bool repeat) {
            QKeyEvent e(type, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), repeat);
            e.setTimestamp(time);
            QApplication::sendEvent(box, &e);
        };
        send(QEvent::KeyPress, 1000, false);
        for (const quint64 time : {1500, 1540}) {
            send(QEvent::KeyRelease, time, true);
            send(QEvent::KeyPress, time, true);
        }
        for (const quint64 time : {1580, 1620}) {
            send(QEvent::KeyRelease, time, false);
            send(QEvent::KeyPress, time, false);
        }
        send(QEvent::KeyRelease, 1660, false);
        VtFixture::paint();
        QCOMPARE(ShowTestNo, 1);
        QCOMPARE(Score[1], -1);
        QCOMPARE(OneAtATime::ScoreText(1, linked), QStringLiteral("%1 out of %1").arg(per));

        // "Check the answer" on an empty box: nothing at all.
        box->SetText(blanks);
        const QString before = snapshot(Page::OneAtATime);
        QTest::mouseClick(w->vt1bn(3), Qt::LeftButton);
        QCOMPARE(snapshot(Page::OneAtATime), before);

        if (byReturn) QTest::keyClick(box, Qt::Key_Return);
        else QTest::mouseClick(w->vt1bn(7), Qt::LeftButton);
        VtFixture::paint();
        QCOMPARE(ShowTestNo, 1);
        QCOMPARE(ThisTest, 1);
        QCOMPARE(Score[1], 0);
        QCOMPARE(Score2[1], linked ? 0 : -1);
        QCOMPARE(TotalScore[1], per);
        QCOMPARE(OneAtATime::ScoreText(1, linked), QStringLiteral("%1 out of %2").arg(per).arg(2 * per));
        const OneAtATime::Marks marks = OneAtATime::MarksFor(1, box->Text(), linked);
        QVERIFY(!marks.blank);
        QCOMPARE(marks.first, OneAtATime::Mark::Cross);
        QCOMPARE(marks.second, linked ? OneAtATime::Mark::Cross : OneAtATime::Mark::None);
        QCOMPARE(marks.score, linked ? QStringLiteral("0/0") : QStringLiteral("0"));
        QCOMPARE(w->vt1bn(7)->Caption(), QStringLiteral("Check and continue"));
        QVERIFY(box->hasFocus());
        VtFixture::grab(w, QStringLiteral("empty-answer-scored-%1-%2").arg(linked).arg(byReturn));

        box->SetText(QString());
        VtFixture::type(box, right());
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(ShowTestNo, 2);
        QCOMPARE(Score[1], 0);
        QCOMPARE(OneAtATime::ScoreText(1, linked), QStringLiteral("%1 out of %2").arg(per).arg(2 * per));
    }

    void returnAndButtonAgree_data()
    {
        QTest::addColumn<bool>("grid");
        QTest::addColumn<bool>("linked");
        QTest::newRow("verb test, one at a time") << false << false;
        QTest::newRow("linked verbs, one at a time") << false << true;
        QTest::newRow("verb test, grid") << true << false;
        QTest::newRow("linked verbs, grid") << true << true;
    }

    void returnAndButtonAgree()
    {
        QFETCH(bool, grid);
        QFETCH(bool, linked);
        QStringList byReturn, byButton;
        if (grid) {
            runGrid(linked, true, byReturn);
            if (QTest::currentTestFailed()) return;
            runGrid(linked, false, byButton);
        } else {
            runQuestions(linked, true, byReturn);
            if (QTest::currentTestFailed()) return;
            runQuestions(linked, false, byButton);
        }
        if (QTest::currentTestFailed()) return;
        QCOMPARE(byButton.size(), byReturn.size());
        for (int i = 0; i < byReturn.size(); ++i)
            QVERIFY2(byReturn[i] == byButton[i], qPrintable(QStringLiteral("step %1\nReturn:\n%2\nbutton:\n%3").arg(i).arg(byReturn[i], byButton[i])));
    }
};

VT_TEST_MAIN(ReturnKeyTest)
#include "returnkey_test.moc"
