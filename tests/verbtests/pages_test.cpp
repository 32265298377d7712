// The two verb test pages with tests made straight from a selection: the
// one-question page's refresh, buttons, letter squares and marks, and the
// translation grid's layout, clicks and buttons.

#include "VtFixture.h"

#include "ui/shell/Graphics.h"
#include "ui/shell/WindowFit.h"

#include <QFontMetrics>

using namespace VerbTestData;

namespace {

QPoint Centre(int x0, int x1, float y0, float y1)
{
    return QPoint((x0 + x1) / 2, int((y0 + y1) / 2));
}

} // namespace

class PagesTest : public QObject {
    Q_OBJECT
    VtFixture f;

    // The centre of letter square (row, column), from the edges the page's
    // placement kept.
    QPoint square(int row, int col) const
    {
        return Centre(f.w->vt1Edges.colStart[col], f.w->vt1Edges.colStart[col + 1], f.w->vt1Edges.rowStart[row],
                      f.w->vt1Edges.rowStart[row + 1]);
    }

    // The question shown becomes a Present perfect question of hablar.
    void presentPerfectOfHablar()
    {
        const int v = VtFixture::Verb(QStringLiteral("hablar"));
        QVERIFY(v >= 0);
        const int q = ShowTestNo;
        Index[q] = v;
        Tense[q] = 7;
        Pronoun[q] = 0;
        StemStr[q].clear();
        Answer[q] = QStringLiteral("he hablado");
        Header[q] = QStringLiteral("Present perfect");
        const QStringList haber = {"he", "has", "ha", "hemos", "habéis", "han"};
        for (int p = 0; p < 6; ++p) VerbStrs[q][p] = haber[p] + QStringLiteral(" hablado");
    }

    void setFont(int size)
    {
        Preferences::MainFont = size;
        f.w->HeadHeight = qMax(20, QFontMetrics(TextFont(size)).height() + 5);
    }

private slots:
    void init() { QVERIFY(f.start()); }
    void cleanup() { f.stop(); }

    void questionRefresh()
    {
        QVERIFY(f.makeTest(false, false, {0, 1}));
        QVERIFY(!f.w->vt1bn(4)->Enabled());
        QCOMPARE(f.w->vt1bn(7)->Caption(), QStringLiteral("Check and continue"));
        QVERIFY(!f.w->vtEdit(20)->ReadOnly());
        QCOMPARE(f.w->vtEdit(20)->Text(), QString());
        QCOMPARE(f.w->vt1CanvasAns->Width(), 60);
        const QFontMetrics fm(TextFont(Preferences::MainFont));
        QCOMPARE(f.w->vt1bn(7)->Width(), 60 + fm.horizontalAdvance(QStringLiteral("Check and continue")) + 8);
        QCOMPARE(f.w->vt1bn(6)->Width(), f.w->vt1bn(7)->Width());
        for (int i = 0; i < 6; ++i) QCOMPARE(f.w->vt1bn(i)->Width(), f.w->vt1bn(4)->Width());
        QVERIFY(!f.w->vt1bnAdd(0)->Visible());

        presentPerfectOfHablar();
        f.w->UpdateTest1Screen();
        QVERIFY(!f.w->vt1bn(0)->Visible());
        QVERIFY(f.w->vt1bn(1)->Visible());
        QCOMPARE(f.w->vt1bn(1)->Caption(), QStringLiteral(" hablado"));
        VtFixture::paint();
        // Quick add: " hablado" goes in at the caret.
        EditField* box = f.w->vtEdit(20);
        VtFixture::type(box, QStringLiteral("he"));
        QTest::mouseClick(f.w->vt1bn(1), Qt::LeftButton);
        QCOMPARE(box->Text(), QStringLiteral("he hablado"));
        QCOMPARE(box->cursorPosition(), 10);
        QTest::mouseClick(f.w->vt1bn(3), Qt::LeftButton);
        VtFixture::grab(f.w, QStringLiteral("one-question-present-perfect"));
        QCOMPARE(Score[0], 1);
        QCOMPARE(TotalScore[0], 1);
    }

    void otherTableShapes()
    {
        // An imperative question for ustedes and a past participle question:
        // the answer box stands in the last person row and the second row.
        QVERIFY(f.makeTest(false, false, {0}));
        const int v = VtFixture::Verb(QStringLiteral("hablar"));
        Index[0] = v;
        Tense[0] = 15;
        Pronoun[0] = 4;
        Header[0] = QStringLiteral("Imperative Positive");
        const QStringList imp = {"habla", "hable", "hablemos", "hablad", "hablen"};
        for (int i = 0; i < 5; ++i) VerbStrs[0][i] = imp[i];
        StemStr[0] = QStringLiteral("habl");
        f.go(Screen::VerbTestOne);
        const int lastRowTop = f.w->vtEdit(20)->Top();
        VtFixture::grab(f.w, QStringLiteral("one-question-imperative"));
        Tense[0] = 6;
        Pronoun[0] = -1;
        Header[0] = QStringLiteral("Past / Present Participle");
        VerbStrs[0][0] = QStringLiteral("hablando");
        VerbStrs[0][1] = QStringLiteral("hablado");
        StemStr[0].clear();
        f.go(Screen::VerbTestOne);
        QVERIFY(!f.w->vt1bn(0)->Visible() && !f.w->vt1bn(1)->Visible());
        QVERIFY(f.w->vtEdit(20)->Top() != lastRowTop);
        VtFixture::grab(f.w, QStringLiteral("one-question-participle"));
    }

    void letterSquares()
    {
        QVERIFY(f.makeTest(false, false, {0}));
        EditField* box = f.w->vtEdit(20);
        QWidget* canvas = f.w->vt1Canvas;

        // The edges the clicks are tested against are the lines drawn.
        const QImage shot = canvas->grab().toImage();
        const int y = int(f.w->vt1Edges.rowStart[0] + 15);
        for (int i = 0; i <= 7; ++i)
            QCOMPARE(shot.pixelColor(f.w->vt1Edges.colStart[i], y), QColor(Qt::black));
        for (int i = 0; i < 7; ++i)
            QVERIFY(shot.pixelColor(f.w->vt1Edges.colStart[i] + 1, y) != QColor(Qt::black));

        VtFixture::click(canvas, square(4, 0).x(), square(4, 0).y());
        QCOMPARE(box->Text(), QStringLiteral("á"));
        QCOMPARE(box->cursorPosition(), 1);
        QVERIFY(box->hasFocus());

        box->SetText(QStringLiteral("abcde"));
        box->setCursorPosition(2);
        VtFixture::click(canvas, square(1, 6).x(), square(1, 6).y()); // n
        QCOMPARE(box->Text(), QStringLiteral("abncde"));
        QCOMPARE(box->cursorPosition(), 3);

        VtFixture::click(canvas, square(3, 5).x(), square(3, 5).y()); // a blank
        QCOMPARE(box->Text(), QStringLiteral("abn cde"));
        QCOMPARE(box->cursorPosition(), 4);

        // On the line between columns 2 and 3: column 3 (d).
        box->SetText(QString());
        VtFixture::click(canvas, f.w->vt1Edges.colStart[3], square(0, 3).y());
        QCOMPARE(box->Text(), QStringLiteral("d"));

        // An apostrophe typed before clicking e gives é; the caret stays
        // inside the shorter text.
        box->SetText(QString());
        VtFixture::type(box, QStringLiteral("ab'"));
        VtFixture::click(canvas, square(0, 4).x(), square(0, 4).y());
        QCOMPARE(box->Text(), QStringLiteral("abé"));
        QCOMPARE(box->cursorPosition(), 3);

        // Outside the squares: nothing, the focus stays where it was.
        f.w->vt1bn(6)->setFocus();
        VtFixture::click(canvas, f.w->vt1Edges.colStart[0] - 20, square(0, 0).y());
        VtFixture::click(canvas, square(0, 0).x(), int(f.w->vt1Edges.rowStart[0]) - 5);
        QCOMPARE(box->Text(), QStringLiteral("abé"));
        QVERIFY(!box->hasFocus());

        // Reviewing: the box is read-only and the squares type nothing.
        box->SetText(Answer[0]);
        QTest::mouseClick(f.w->vt1bn(7), Qt::LeftButton);
        QCOMPARE(ShowTestNo, 1);
        QTest::mouseClick(f.w->vt1bn(4), Qt::LeftButton);
        QVERIFY(box->ReadOnly());
        VtFixture::paint();
        VtFixture::click(canvas, square(0, 0).x(), square(0, 0).y());
        QCOMPARE(box->Text(), Answer[0]);
    }

    void reviewDisablesInputButtons()
    {
        QVERIFY(f.makeTest(true, false, {}));
        QCOMPARE(nVerbsInTest, 10);
        EditField* box = f.w->vtEdit(20);
        QVERIFY(f.w->vt1bnAdd(0)->Visible() && f.w->vt1bnAdd(0)->Enabled());
        QCOMPARE(f.w->vt1CanvasAns->Width(), 100);
        box->SetText(Answer[0] + Infin[0]);
        QTest::mouseClick(f.w->vt1bn(7), Qt::LeftButton);
        VtFixture::type(box, QStringLiteral("hab"));
        QTest::mouseClick(f.w->vt1bn(4), Qt::LeftButton);
        QCOMPARE(ShowTestNo, 0);
        QCOMPARE(box->Text(), Answer[0] + Infin[0]);
        for (int i : {2, 3, 5}) QVERIFY(!f.w->vt1bn(i)->Enabled());
        // The add buttons would change the reviewed answer: disabled too.
        QVERIFY(!f.w->vt1bnAdd(0)->Enabled());
        QVERIFY(!f.w->vt1bnAdd(1)->Enabled());
        QTest::mouseClick(f.w->vt1bnAdd(0), Qt::LeftButton);
        QCOMPARE(box->Text(), Answer[0] + Infin[0]);
        QCOMPARE(f.w->vt1bn(7)->Width(),
                 60 + QFontMetrics(TextFont(Preferences::MainFont)).horizontalAdvance(QStringLiteral("Show next verb")) + 8);
        QTest::mouseClick(f.w->vt1bn(7), Qt::LeftButton);
        QCOMPARE(ShowTestNo, 1);
        QCOMPARE(box->Text(), QStringLiteral("hab"));
        QCOMPARE(box->cursorPosition(), 3);
        QVERIFY(f.w->vt1bnAdd(0)->Enabled() && f.w->vt1bnAdd(1)->Enabled());
        QVERIFY(f.w->vt1bn(4)->Enabled());
        QCOMPARE(TotalScore[1], 2);
    }

    void markCanvasShowsTheCheck()
    {
        QVERIFY(f.makeTest(false, false, {0}));
        EditField* box = f.w->vtEdit(20);
        auto whiteOnly = [this] {
            const QImage img = f.w->vt1CanvasAns->grab().toImage();
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    if (img.pixelColor(x, y) != QColor(Qt::white)) return false;
            return true;
        };
        VtFixture::type(box, QStringLiteral("zz"));
        QVERIFY(whiteOnly());
        QTest::mouseClick(f.w->vt1bn(3), Qt::LeftButton);
        VtFixture::paint();
        QVERIFY(!whiteOnly());
        QVERIFY(box->hasFocus());
        VtFixture::grab(f.w->vt1CanvasAns, QStringLiteral("mark-cross"));
        // Show the answer: a tick, the score stays 0, the typed text is kept
        // in the box's help tag.
        QTest::mouseClick(f.w->vt1bn(2), Qt::LeftButton);
        QCOMPARE(box->Text(), Answer[0]);
        QCOMPARE(box->HelpTag(), QStringLiteral("zz"));
        QCOMPARE(Score[0], 0);
        QTest::mouseClick(f.w->vt1bn(5), Qt::LeftButton);
        QCOMPARE(box->Text(), QString());
        QTest::mouseClick(f.w->vt1bn(6), Qt::LeftButton);
        QCOMPARE(f.w->ThisScreen, Screen::VerbTestSetup);
    }

    void gridLayoutAtSeveralSizes()
    {
        const QList<QSize> sizes = {QSize(800, 578), QSize(1000, 700), QSize(1280, 960)};
        int shot = 0;
        for (bool linked : {false, true})
            for (const QSize& s : sizes)
                for (int font : {14, 18}) {
                    const QString where = QStringLiteral("%1x%2 font %3 linked %4")
                                              .arg(s.width())
                                              .arg(s.height())
                                              .arg(font)
                                              .arg(linked);
                    f.w->resize(s);
                    VtFixture::paint();
                    setFont(font);
                    QVERIFY2(f.makeTest(linked, true, {0, 1, 2}), qPrintable(where));
                    QVERIFY2(f.w->CalcFont <= font && f.w->CalcFont >= 5, qPrintable(where));
                    int sum = 0;
                    for (int c = 0; c < 8; ++c)
                        if (!linked || (c != 0 && c != 2)) sum += f.w->ColWidths[c];
                    const int x0 = f.w->vt2Edges.colStart[0];
                    QVERIFY2(sum <= f.w->width() && x0 >= 0, qPrintable(where));
                    int colX6 = x0;
                    for (int c = 0; c < 6; ++c) colX6 += f.w->ColWidths[c];
                    const int ct = f.w->vt2Canvas->Top();
                    for (int r = 0; r < 20; ++r) {
                        EditField* box = f.w->vtEdit(r);
                        QCOMPARE(box->Left(), colX6 + 3);
                        QCOMPARE(box->Width(), f.w->ColWidths[6] - 6);
                        const float mid = box->Top() - ct + box->Height() / 2.0f;
                        QVERIFY2(mid >= f.w->vt2Edges.rowStart[r] && mid <= f.w->vt2Edges.rowStart[r + 1], qPrintable(where));
                        QCOMPARE(box->BackColor(), r % 2 ? Color(0xD1FDFE) : Color(0xFFFFFF));
                    }
                    int right = -1;
                    for (int i = linked ? 1 : 0; i < f.w->vt2bn.Count; ++i) {
                        PushButton* b = f.w->vt2bn(i);
                        QVERIFY2(b->Left() > right, qPrintable(where));
                        QCOMPARE(b->Top(), f.w->vt2bn(5)->Top());
                        right = b->Left() + b->Width();
                        QVERIFY2(b->TextSize() <= font, qPrintable(where));
                    }
                    QVERIFY2(right <= f.w->width(), qPrintable(where));
                    QVERIFY2(f.w->vt2bn(5)->Top() + f.w->vt2bn(5)->Height() <= f.w->height(), qPrintable(where));
                    QCOMPARE(f.w->vt2bn(0)->Visible(), !linked);
                    if (shot++ % 3 == 1) VtFixture::grab(f.w, QStringLiteral("grid-") + QString(where).replace(' ', '-'));
                }
    }

    // The grid is sized for the page it stands on: in a window below its
    // smallest size, the page panel beside its scroll bar (narrower than
    // the window) or the smallest window's page scrolled sideways. Its
    // right edge (the instruction line's too) and its buttons lie within
    // the panel, and the panel clear of the scroll bar.
    void theGridLiesWithinThePage_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("linked");
        for (const bool linked : {false, true})
            for (const QSize& s : {QSize(800, 575), QSize(790, 600), QSize(800, 578), QSize(1000, 678)})
                QTest::addRow("%dx%d, %s", s.width(), s.height(), linked ? "linked" : "verb test") << s << linked;
    }

    void theGridLiesWithinThePage()
    {
        QFETCH(QSize, size);
        QFETCH(bool, linked);
        // A screen that holds the window at that size and no larger: as
        // high as a window below the smallest height, else 22 pixels of
        // margin above it.
        f.screen = QRect(0, 0, size.width(), size.height() + (size.height() < WindowFit::MinHeight ? 0 : 22));
        Preferences::FormWidth = size.width();
        Preferences::FormHeight = size.height();
        f.w->CheckResize();
        VtFixture::paint();
        QCOMPARE(f.w->size(), size);
        QVERIFY(f.makeTest(linked, true, {0, 1, 2}));
        VtFixture::paint();
        WndMain* w = f.w;
        const int pageRight = w->Pages->Left() + w->Pages->Width();
        const int gridRight = w->vt2Canvas->Left() + w->vt2Edges.colEnd[2];
        QVERIFY2(gridRight <= pageRight, qPrintable(QStringLiteral("grid to %1, page to %2").arg(gridRight).arg(pageRight)));
        for (int i = linked ? 1 : 0; i < w->vt2bn.Count; ++i)
            QVERIFY2(w->vt2bn(i)->Left() + w->vt2bn(i)->Width() <= pageRight, qPrintable(w->vt2bn(i)->Caption()));
        const auto* bar = w->findChild<QWidget*>(QStringLiteral("PageScrollBar"));
        QCOMPARE(bar && bar->isVisible(), size.height() < 578);
        if (bar && bar->isVisible()) QVERIFY(pageRight <= bar->x());
        VtFixture::grab(w, QStringLiteral("grid-within-page-%1x%2-%3").arg(size.width()).arg(size.height()).arg(linked));
    }

    // The running total over the score column, beside its arrow, keeps clear
    // of the column's edges on a narrow page (beside the scroll bar of a
    // window below its smallest height) and at the largest text sizes.
    void theScoreHeadingKeepsClearOfItsColumnEdges_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("font");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("scored");
        QTest::newRow("800x400, 18/20") << QSize(800, 400) << 14 << 18 << 20;
        QTest::newRow("800x400, 20/20") << QSize(800, 400) << 14 << 20 << 20;
        QTest::newRow("800x578, 18/20") << QSize(800, 578) << 14 << 18 << 20;
        QTest::newRow("800x578 large text, 20/20") << QSize(800, 578) << 18 << 20 << 20;
    }

    void theScoreHeadingKeepsClearOfItsColumnEdges()
    {
        QFETCH(QSize, size);
        QFETCH(int, font);
        QFETCH(int, right);
        QFETCH(int, scored);
        f.screen = QRect(0, 0, size.width(), size.height() + (size.height() < WindowFit::MinHeight ? 0 : 22));
        Preferences::FormWidth = size.width();
        Preferences::FormHeight = size.height();
        f.w->CheckResize();
        VtFixture::paint();
        setFont(font);
        QVERIFY(f.makeTest(false, true, {0, 1, 2}));
        TotalScore[0] = right;
        TotalScore[1] = scored;
        f.w->vt2Canvas->Refresh();
        VtFixture::paint();
        const QImage picture = f.w->vt2Canvas->grab().toImage();
        VtFixture::grab(f.w, QStringLiteral("grid-score-heading-%1x%2-%3-%4-of-%5").arg(size.width()).arg(size.height()).arg(font).arg(right).arg(scored));

        // The ink (arrow and digits) inside the header cell of the score
        // column: the dark pixels of the rows above the first grid row that
        // are mostly the header's blue, the column's frame left out.
        const ClickEdges& e = f.w->vt2Edges;
        const int x0 = e.colStart[2], x1 = e.colEnd[2];
        const int y1 = int(e.rowStart[0]);
        auto blue = [](QRgb p) {
            return std::abs(qRed(p) - 0x66) < 24 && std::abs(qGreen(p) - 0xCC) < 24 && std::abs(qBlue(p) - 0xFF) < 24;
        };
        int first = -1, last = -1;
        for (int y = std::max(0, y1 - 4 * f.w->HeadHeight); y < y1; ++y) {
            int blues = 0;
            for (int x = x0 + 2; x <= x1 - 2; ++x) blues += blue(picture.pixel(x, y));
            if (blues * 3 < x1 - x0) continue;
            for (int x = x0 + 2; x <= x1 - 2; ++x)
                if (qGray(picture.pixel(x, y)) < 110) {
                    first = first < 0 ? x : std::min(first, x);
                    last = std::max(last, x);
                }
        }
        QVERIFY2(first >= 0, "the heading is drawn");
        const QString where = QStringLiteral("column %1..%2, ink %3..%4").arg(x0).arg(x1).arg(first).arg(last);
        QVERIFY2(first - x0 >= 4, qPrintable(where));
        QVERIFY2(x1 - last >= 4, qPrintable(where));
    }

    void gridClicks()
    {
        QVERIFY(f.makeTest(false, true, {0}));
        QWidget* canvas = f.w->vt2Canvas;
        const auto zoneX = [this](int z) { return (f.w->vt2Edges.colStart[z] + f.w->vt2Edges.colEnd[z]) / 2; };
        const auto rowY = [this](int r) { return int((f.w->vt2Edges.rowStart[r] + f.w->vt2Edges.rowStart[r + 1]) / 2); };

        // The header row and the columns without an arrow do nothing.
        VtFixture::click(canvas, zoneX(1), int(f.w->vt2Edges.rowStart[0]) - 3);
        VtFixture::click(canvas, f.w->vt2Edges.colEnd[1] + 5, rowY(0));
        QCOMPARE(TotalScore[1], 0);
        QCOMPARE(f.w->Show1[0][0], QStringLiteral(" "));

        // On the line between rows 3 and 4: row 4.
        VtFixture::click(canvas, zoneX(0), int(f.w->vt2Edges.rowStart[4]));
        QCOMPARE(f.w->Show1[0][4], VerbList::Infinitive[Index[4]]);
        QCOMPARE(f.w->Show1[0][3], QStringLiteral(" "));

        // The pronoun of the last row fills it in and moves to the first box.
        VtFixture::click(canvas, zoneX(1), rowY(19));
        QCOMPARE(f.w->vtEdit(19)->Text(), Answer[19]);
        QVERIFY(f.w->vtEdit(0)->hasFocus());
        QCOMPARE(Score[19], 0);
        QCOMPARE(TotalScore[1], 1);

        // A typed answer checked in the score column.
        VtFixture::type(f.w->vtEdit(2), VtFixture::Keys(Answer[2]));
        VtFixture::click(canvas, zoneX(2), rowY(2));
        QCOMPARE(Score[2], 1);
        QCOMPARE(TotalScore[0], 1);
        QCOMPARE(TotalScore[1], 2);
        VtFixture::paint();

        // Check all, Show verbs, New test.
        VtFixture::type(f.w->vtEdit(5), QStringLiteral("   "));
        QTest::mouseClick(f.w->vt2bn(2), Qt::LeftButton);
        QCOMPARE(Score[5], -1);
        QVERIFY(f.w->vtEdit(5)->hasFocus()); // Check all leaves the focus where it was
        QTest::mouseClick(f.w->vt2bn(0), Qt::LeftButton);
        for (int r = 0; r < 20; ++r) QCOMPARE(f.w->Show1[0][r], VerbList::Infinitive[Index[r]]);
        QCOMPARE(TotalScore[1], 2);
        VtFixture::grab(f.w, QStringLiteral("grid-clicked"));
        QTest::mouseClick(f.w->vt2bn(4), Qt::LeftButton);
        VtFixture::paint();
        QCOMPARE(f.w->ThisScreen, Screen::VerbTestGrid);
        QCOMPARE(TotalScore[0], 0);
        QCOMPARE(TotalScore[1], 0);
        for (int r = 0; r < 20; ++r) {
            QCOMPARE(f.w->vtEdit(r)->Text(), QString());
            QCOMPARE(f.w->Show1[0][r], QStringLiteral(" "));
        }
        QVERIFY(f.w->vtEdit(0)->hasFocus());
    }

    void linkedGridButtons()
    {
        QVERIFY(f.makeTest(true, true, {}));
        QTest::mouseClick(f.w->vt2bn(1), Qt::LeftButton); // Fill all
        for (int r = 0; r < 20; ++r) QCOMPARE(f.w->vtEdit(r)->Text(), Answer[r] + Infin[r]);
        QCOMPARE(TotalScore[0], 0);
        QCOMPARE(TotalScore[1], 20);
        QTest::mouseClick(f.w->vt2bn(2), Qt::LeftButton); // Check all: nothing left
        QCOMPARE(TotalScore[1], 20);
        QTest::mouseClick(f.w->vt2bn(3), Qt::LeftButton);
        QCOMPARE(f.w->ThisScreen, Screen::LinkedSetup);
    }
};

VT_TEST_MAIN(PagesTest)
#include "pages_test.moc"
