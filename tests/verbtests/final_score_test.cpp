// The page behind the final-score dialog: when the last question is
// answered right, the score box and the mark beside the answer show the
// final total before the dialog opens, as the dialog says it.

#include "VtFixture.h"

#include "ui/pages/verbtests/OneAtATime.h"

#include <QScreen>

using namespace VerbTestData;

namespace {

// Remembers what the question page's canvases drew last: the running score
// and the marks are computed from the items as each paint runs.
class PaintWatch : public QObject {
public:
    PaintWatch(QWidget* page, QWidget* marks, bool linked) : page_(page), marks_(marks), linked_(linked)
    {
        page_->installEventFilter(this);
        marks_->installEventFilter(this);
    }
    QString score;
    OneAtATime::Marks mark;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            if (o == page_) score = OneAtATime::ScoreText(ShowTestNo, linked_);
            if (o == marks_) mark = OneAtATime::MarksFor(ShowTestNo, wndMain()->vtEdit(20)->Text(), linked_);
        }
        return false;
    }

private:
    QWidget* page_;
    QWidget* marks_;
    bool linked_;
};

} // namespace

class FinalScoreTest : public QObject {
    Q_OBJECT
    VtFixture f;

private slots:
    void init() { QVERIFY(f.start()); }
    void cleanup() { f.stop(); }

    void scoreBoxIsCurrentBehindTheDialog_data()
    {
        QTest::addColumn<bool>("linked");
        QTest::newRow("verb test") << false;
        QTest::newRow("linked verbs") << true;
    }

    void scoreBoxIsCurrentBehindTheDialog()
    {
        QFETCH(bool, linked);
        const quint32 seed = 20240917;
        qInfo("random draws seeded with %u", seed);
        Preferences::RndNum.Seed(seed);
        QVERIFY(f.makeTest(linked, false, {0, 1}));
        const int n = nVerbsInTest;
        QCOMPARE(n, linked ? 10 : 20);
        PaintWatch watch(f.w->vt1Canvas, f.w->vt1CanvasAns, linked);

        // What the page shows while the dialog is open: the dialog's own
        // event loop runs first, as a modal dialog's does.
        QString scoreBehind;
        OneAtATime::Marks markBehind;
        Preferences::SetMessageHook([&](const QString& m, const QString& e, bool) {
            QCoreApplication::processEvents();
            scoreBehind = watch.score;
            markBehind = watch.mark;
            VtFixture::SaveShot(f.w->screen()->grabWindow(f.w->winId()),
                                linked ? QStringLiteral("final-score-behind-linked") : QStringLiteral("final-score-behind"));
            f.messages << m + QLatin1Char('|') + e;
            return true;
        });

        EditField* box = f.w->vtEdit(20);
        int wrong = 0;
        for (int q = 0; q < n; ++q) {
            if (q % 4 == 1 && q < n - 1) {
                // A wrong answer first: scored 0, then put right. The last
                // question is right at once.
                VtFixture::type(box, QStringLiteral("zz"));
                QTest::mouseClick(f.w->vt1bn(7), Qt::LeftButton);
                QCOMPARE(ShowTestNo, q);
                box->SetText(QString());
                ++wrong;
            }
            VtFixture::type(box, VtFixture::Keys(OneAtATime::FullAnswer(q, linked)));
            VtFixture::paint();
            QTest::mouseClick(f.w->vt1bn(7), Qt::LeftButton);
            VtFixture::paint();
        }
        const int points = linked ? 2 : 1;
        const QString total = QString::number(20 - points * wrong);
        QCOMPARE(f.messages, QStringList{QStringLiteral("Your score is ") + total + QStringLiteral(" out of 20|")});
        QCOMPARE(scoreBehind, total + QStringLiteral(" out of 20"));
        QVERIFY(!markBehind.blank);
        QVERIFY(markBehind.first == OneAtATime::Mark::Tick);
        if (linked) QVERIFY(markBehind.second == OneAtATime::Mark::Tick);
        QCOMPARE(markBehind.score, linked ? QStringLiteral("1/1") : QStringLiteral("1"));
        QCOMPARE(f.w->ThisScreen, Screen::VerbTestSetup);
    }
};

VT_TEST_MAIN(FinalScoreTest)
#include "final_score_test.moc"
