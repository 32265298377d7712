// A learner using help: the Help button on every area and after every kind
// of Start, each help window paged all the way round both ways, the accents
// page, closing; typing on in the test while help shows; and a long seeded
// run of random acts on the help windows and the window beside them, on a
// tall screen (the pane under the window), a short one (the pane beside it)
// and one no larger than the window (the pane under the window made shorter,
// whose page scrolls). Nothing may crash or
// print a Qt warning, help must always show a whole page, and the pane never
// lies over the window while the window leaves it room.

#include "QaWalk.h"

#include "help/HelpModel.h"
#include "help/HelpWindows.h"
#include "help/WndHints.h"
#include "help/WndHintsSmall.h"

#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QRandomGenerator>
#include <QToolButton>

namespace {

HelpModel::PageModel Page(int index)
{
    HelpModel::PageModel m;
    m.ThisHintsIdx = index;
    HelpModel::GetHintText(m);
    return m;
}

// The help window in use: the small one when it is shown, else the pane.
HintsWindow* Shown()
{
    if (SmallHintsShown()) return wndHintsSmall();
    if (HintsExist() && wndHints()->isVisible()) return wndHints();
    return nullptr;
}

void Press(QAbstractButton* b)
{
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(b->width() / 2, b->height() / 2));
    QaFixture::Settle();
}

// The main window, the pane inside it, as one picture; the small window
// below it where it shows.
void GrabWithHelp(WndMain* w, const QString& name)
{
    if (QaFixture::ShotDir().isEmpty()) return;
    QaFixture::Settle();
    const QPixmap top = w->grab();
    HintsWindow* h = Shown();
    const QPixmap help = h && h->isWindow() ? h->grab() : QPixmap();
    QPixmap both(std::max(top.width(), help.width()), top.height() + help.height());
    both.fill(Qt::black);
    QPainter p(&both);
    p.drawPixmap(0, 0, top);
    if (!help.isNull()) p.drawPixmap(0, top.height(), help);
    p.end();
    QaFixture::SaveShot(both, name);
}

} // namespace

class HelpWalkTest : public QObject {
    Q_OBJECT
    QaFixture f;

    // The window shows page `index` whole: its caption and all its text.
    static QString Mismatch(HintsWindow* h, int index)
    {
        const HelpModel::PageModel m = Page(index);
        if (h->edHead->text() != m.ThisCaption)
            return QStringLiteral("caption \"%1\" for page %2").arg(h->edHead->text()).arg(index);
        if (h->edHints->toPlainText() != HelpModel::HintsText(m))
            return QStringLiteral("text of another page for page %1").arg(index);
        return QString();
    }

    // Every page forwards and back, the accents page, then "Close help".
    void walkAllPages(WndMain* w, const QString& where)
    {
        HintsWindow* h = Shown();
        QVERIFY2(h, qPrintable(where));
        int& idx = wndHints()->model.ThisHintsIdx;
        QList<int> forwards, backwards;
        for (int k = 0; k < 21; ++k) {
            Press(h->bnPrevNext[1]);
            forwards << idx;
            const QString bad = Mismatch(h, idx);
            QVERIFY2(bad.isEmpty(), qPrintable(where + QStringLiteral(": ") + bad));
        }
        for (int k = 0; k < 21; ++k) {
            Press(h->bnPrevNext[0]);
            backwards << idx;
            const QString bad = Mismatch(h, idx);
            QVERIFY2(bad.isEmpty(), qPrintable(where + QStringLiteral(": ") + bad));
        }
        // Round once each way: every page met once.
        QCOMPARE(QSet<int>(forwards.begin(), forwards.end()).size(), 21);
        QCOMPARE(QSet<int>(backwards.begin(), backwards.end()).size(), 21);
        Press(h->bnAccent);
        QVERIFY(Mismatch(h, HelpModel::AccentsPage).isEmpty());
        Press(h->bnClose);
        QVERIFY2(!Shown(), qPrintable(where));
        QVERIFY(!w->HintsShowing);
    }

private slots:
    void init() { f.setUp(); }
    void cleanup() { QaWalk::Cleanup(f); }

    void helpOnEveryAreaPagedRoundAndClosed()
    {
        for (const QRect screen : {QRect(0, 0, 1600, 1200), QRect(0, 0, 1280, 760), QRect(0, 0, 800, 600)}) {
            f.screen = screen;
            const bool scrolled = screen.width() == 800;
            const QString kind = scrolled ? QStringLiteral("scrolled") : QStringLiteral("docked%1").arg(screen.height());
            WndMain* w = QaFixture::FirstRun({0, 1});
            QVERIFY(w);
            const int areas[][2] = {{0, Screen::VerbTestSetup}, {1, Screen::LinkedSetup}, {2, Screen::Conjugation}, {3, Screen::CrosswordSetup}, {4, Screen::WordGameSetup}, {5, Screen::CustomLists}, {6, Screen::Options}};
            for (const auto& a : areas) {
                QaFixture::Click(w->TopBtn(a[0]));
                QCOMPARE(w->ThisScreen, a[1]);
                const QRect before = w->geometry();
                QaFixture::Click(w->TopBtn(8));
                HintsWindow* h = Shown();
                QVERIFY(h);
                QVERIFY(h == wndHints() && !SmallHintsShown());
                // The page scrolls above the pane only on the short screen.
                const auto* bar = w->findChild<QScrollBar*>(QStringLiteral("PageScrollBar"));
                QCOMPARE(bar && bar->isVisible(), scrolled);
                h->Event_Activate();
                const QString bad = Mismatch(h, a[1]);
                QVERIFY2(bad.isEmpty(), qPrintable(bad));
                GrabWithHelp(w, QStringLiteral("help-%1-screen%2").arg(kind).arg(a[1]));
                walkAllPages(w, QStringLiteral("screen %1").arg(a[1]));
                // The window back as it was; where the platform put it a
                // frame's width off the screen, as the window keeps itself.
                QCOMPARE(w->size(), before.size());
                if (screen.contains(before)) QCOMPARE(w->geometry(), before);
                QVERIFY(screen.contains(w->geometry()));
            }
            f.tearDown();
            f.setUp();
        }
    }

    void helpAfterEveryStart_data()
    {
        QTest::addColumn<int>("area");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("screen");
        QTest::addRow("verb test one-at-a-time") << 0 << 0 << Screen::VerbTestOne;
        QTest::addRow("verb test grid") << 0 << 1 << Screen::VerbTestGrid;
        QTest::addRow("linked one-at-a-time") << 1 << 0 << Screen::LinkedOne;
        QTest::addRow("linked grid") << 1 << 1 << Screen::LinkedGrid;
        QTest::addRow("free crossword") << 3 << 0 << Screen::FreeCrossword;
        QTest::addRow("standard crossword") << 3 << 1 << Screen::StandardCrossword;
        QTest::addRow("word search") << 3 << 2 << Screen::WordSearch;
        QTest::addRow("scrambled words") << 4 << 0 << Screen::ScrambledWords;
        QTest::addRow("match words") << 4 << 1 << Screen::MatchWords;
        QTest::addRow("code words") << 4 << 2 << Screen::CodeWords;
        QTest::addRow("select letters") << 4 << 3 << Screen::SelectLetters;
    }

    void helpAfterEveryStart()
    {
        QFETCH(int, area);
        QFETCH(int, kind);
        QFETCH(int, screen);
        WndMain* w = QaFixture::FirstRun({0, 1, 2, 3});
        QVERIFY(w);
        QaFixture::Click(w->TopBtn(area));
        if (area == 1 && !w->vt0cbLV(0)->Value()) QaFixture::Click(w->vt0cbLV(0));
        QaFixture::Click(area == 3 ? w->vt0rbXWord(kind) : w->vt0rbTest(kind));
        QaFixture::Click(w->vt0bnStart);
        QCOMPARE(w->ThisScreen, screen);
        QaFixture::Click(w->TopBtn(8));
        HintsWindow* h = Shown();
        QVERIFY(h);
        QVERIFY(w->HintsShowing);
        const QString bad = Mismatch(h, screen == Screen::StandardCrossword ? Screen::FreeCrossword : screen);
        QVERIFY2(bad.isEmpty(), qPrintable(bad));
        QaFixture::ResizeTo(w, 800, 578);
        GrabWithHelp(w, QStringLiteral("help-started-") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'));
        // Typing carries on in the test while help shows.
        if (screen == Screen::VerbTestOne || screen == Screen::LinkedOne) {
            QVERIFY(w->vtEdit(20)->hasFocus());
            QTest::keyClicks(w->vtEdit(20), QStringLiteral("'a"));
            QaFixture::Settle();
            QCOMPARE(w->vtEdit(20)->Text(), QString::fromUtf8("á"));
        }
        walkAllPages(w, QString::fromLatin1(QTest::currentDataTag()));
    }

    void aLongRunOfRandomActs()
    {
        for (const bool shortScreen : {false, true}) {
            f.screen = shortScreen ? QRect(0, 30, 1280, 760) : QRect(0, 0, 1600, 1200);
            WndMain* w = QaFixture::FirstRun({0});
            QVERIFY(w);
            QRandomGenerator rng(shortScreen ? 2024 : 7);
            // The walk has resized the pane itself (which no learner can)
            // and the window has not been laid out since.
            bool paneResized = false;
            for (int step = 0; step < 300; ++step) {
                HintsWindow* h = Shown();
                const int act = int(rng.bounded(10));
                const QString what = QStringLiteral("step %1 act %2").arg(step).arg(act);
                switch (act) {
                case 0:
                case 1: QaFixture::Click(w->TopBtn(8)); break;
                case 2:
                    if (h) Press(h->bnPrevNext[1]);
                    break;
                case 3:
                    if (h) Press(h->bnPrevNext[0]);
                    break;
                case 4:
                    if (h) Press(h->bnAccent);
                    break;
                case 5:
                    if (h && rng.bounded(3) == 0) Press(h->bnClose);
                    break;
                case 6: QaFixture::Click(w->TopBtn(int(rng.bounded(7)))); break;
                case 7:
                    if (h) {
                        h->Event_Deactivate();
                        h->Event_Activate();
                    }
                    break;
                case 8:
                    QaFixture::ResizeTo(w, 800 + int(rng.bounded(400)), 578 + int(rng.bounded(200)));
                    break;
                case 9:
                    if (h) h->resize(64 + int(rng.bounded(1200)), 64 + int(rng.bounded(300)));
                    paneResized |= h == wndHints();
                    QaFixture::Settle();
                    break;
                }
                // Help pressed again and the window resized place the pane afresh.
                if (act == 0 || act == 1 || act == 8) paneResized = false;
                h = Shown();
                if (!h) {
                    QVERIFY2(!w->HintsShowing, qPrintable(what));
                    continue;
                }
                const int idx = wndHints()->model.ThisHintsIdx;
                QVERIFY2((idx >= 0 && idx <= 20) || idx == 23, qPrintable(what));
                QVERIFY2(!h->edHead->text().isEmpty() && h->edHead->text() != QStringLiteral("Header"),
                         qPrintable(what));
                QVERIFY2(h->edHead->geometry().width() >= 0, qPrintable(what));
                if (h == wndHints()) {
                    const QString bad = Mismatch(h, idx);
                    QVERIFY2(bad.isEmpty(), qPrintable(what + QStringLiteral(": ") + bad));
                    // Along the window's foot, as wide as it, below the page.
                    const QRect pane = h->geometry();
                    const auto rect = [](const QRect& r) {
                        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
                    };
                    QVERIFY2(paneResized
                                 || (pane.bottom() == w->height() - 1 && pane.width() == w->width()
                                     && w->Pages->mapTo(w, QPoint(0, 0)).y() + (w->Pages->mask().isEmpty() ? w->Pages->height() : w->Pages->mask().boundingRect().bottom() + 1) <= pane.top()),
                             qPrintable(what + QStringLiteral(": pane %1 in the window %2").arg(rect(pane), rect(w->geometry()))));
                }
                QCOMPARE(h->bnPrevNext[1]->geometry().right(), h->width() - 1);
            }
            if (HintsWindow* h = Shown()) Press(h->bnClose);
            QVERIFY(!Shown());
            f.tearDown();
            f.setUp();
        }
    }
};

WINDOW_TEST_MAIN_WITH(HelpWalkTest, (QaWarnings::Install(), HelpWindows::Install()))

#include "help_walk_test.moc"
