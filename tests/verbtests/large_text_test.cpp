// The one-question page at small and large text: every button and the
// score beside the answer at least as tall as their text, no two buttons
// touching, the Quit box's buttons inside the page.

#include "VtFixture.h"

#include "../support/FitCheck.h"

#include "ui/shell/Graphics.h"

#include <QFontMetrics>

namespace {

// Two rectangles in the window's coordinates that touch or overlap.
bool Touch(const QRect& a, const QRect& b)
{
    return a.adjusted(-1, -1, 1, 1).intersects(b);
}

QRect InWindow(QWidget* w, QWidget* top)
{
    return QRect(w->mapTo(top, QPoint(0, 0)), w->size());
}

} // namespace

class LargeTextTest : public QObject {
    Q_OBJECT
    VtFixture f;

    // Both kinds of test at the smallest window, which keeps text 14, and
    // at a large one, which takes text 22.
    static void SizesOfBothKinds(const QSize& large)
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("font");
        QTest::addColumn<bool>("linked");
        for (bool linked : {false, true}) {
            const char* kind = linked ? "linked" : "verb test";
            QTest::addRow("800 x 578, text 14, %s", kind) << QSize(800, 578) << 14 << linked;
            QTest::addRow("%d x %d, text 22, %s", large.width(), large.height(), kind) << large << 22 << linked;
        }
    }

    // The window at this size, then the text size chosen as the font-size
    // spinners choose it.
    void atSize(const QSize& size, int font)
    {
        f.w->resize(size);
        VtFixture::paint();
        Preferences::MainFont = font;
        f.w->Event_Resized();
    }

private slots:
    void init()
    {
        QVERIFY(f.start(1280, 960));
        f.screen = QRect(0, 0, 1920, 1200);
    }
    void cleanup() { f.stop(); }

    void oneQuestionPage_data() { SizesOfBothKinds(QSize(1600, 1000)); }

    void oneQuestionPage()
    {
        QFETCH(QSize, size);
        QFETCH(int, font);
        QFETCH(bool, linked);
        atSize(size, font);
        QVERIFY2(Preferences::MainFont == font, qPrintable(QStringLiteral("size %1 x %2, FontMax %3").arg(f.w->width()).arg(f.w->height()).arg(f.w->FontMax)));
        QVERIFY(f.makeTest(linked, false, {0, 1, 7}));
        VtFixture::paint();
        const int text = QFontMetrics(TextFont(font)).height();
        QList<QWidget*> buttons;
        for (int i = 0; i < f.w->vt1bn.Count; ++i)
            if (f.w->vt1bn(i)->Visible()) buttons << f.w->vt1bn(i);
        for (int i = 0; i < f.w->vt1bnAdd.Count; ++i)
            if (f.w->vt1bnAdd(i)->Visible()) buttons << f.w->vt1bnAdd(i);
        for (QWidget* b : buttons) QVERIFY2(b->height() >= text + 4, qPrintable(b->objectName()));
        for (int i = 0; i < buttons.size(); ++i)
            for (int j = i + 1; j < buttons.size(); ++j)
                QVERIFY2(!Touch(InWindow(buttons[i], f.w), InWindow(buttons[j], f.w)),
                         qPrintable(buttons[i]->objectName() + QStringLiteral(" touches ") + buttons[j]->objectName()));
        QWidget* score = f.w->vt1CanvasAns;
        QVERIFY(score->height() >= text + 4);
        QWidget* last = f.w->vt1bn(7);
        QVERIFY(InWindow(last, f.w).bottom() < f.w->height());
        VtFixture::grab(f.w, QStringLiteral("large-text-one-question-%1-%2").arg(font).arg(linked ? "linked" : "vt"));
    }

    // The translation grid's instruction line grows to fill a wide page but
    // stays within its band's height; the grid's texts fit their cells.
    void translationGridTexts_data() { SizesOfBothKinds(QSize(1920, 1080)); }
    void translationGridTexts()
    {
        QFETCH(QSize, size);
        QFETCH(int, font);
        QFETCH(bool, linked);
        atSize(size, font);
        QVERIFY(f.makeTest(linked, true, {0, 1, 7}));
        VtFixture::paint();
        FitCheck::Recorder recorder;
        f.w->vt2Canvas->grab();
        QVERIFY(recorder.TextsJudged() > 20);
        QVERIFY2(recorder.Faults().isEmpty(), qPrintable(recorder.Faults().join(QLatin1Char('\n'))));
    }
};

VT_TEST_MAIN(LargeTextTest)
#include "large_text_test.moc"
