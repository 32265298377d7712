// Work areas smaller than the smallest window (800 x 578): the window takes
// the area and no more, the top bar (Help included) stays on it, and the
// page, laid out as in the smallest window, scrolls under the bar, down and
// sideways: every control of a page can be brought into view, its foot and
// its right edge among them, a control that takes the keyboard is scrolled
// to, the scroll bars' handles are clearly darker than their grooves, and
// help opens over nothing of the window.

#include "HelpFixture.h"
#include "settings/Preferences.h"
#include "ui/shell/Screen.h"

#include <QAbstractItemView>
#include <QScrollBar>
#include <QWheelEvent>
#include <QStyleOptionSlider>

#include <cmath>
#include <functional>
#include <map>

namespace {

// The contrast of two colours as the web's accessibility guidelines count
// it: 1 for the same colour, 21 for black on white; 3 is the least they ask
// of the parts of a control a user must see.
double Contrast(QColor a, QColor b)
{
    const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const auto luminance = [&](QColor c) {
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour of a scroll bar's handle and of its groove beyond the handle,
// as drawn, the bar scrolled to its start.
std::pair<QColor, QColor> HandleAndGroove(QScrollBar* bar)
{
    bar->setValue(bar->minimum());
    QStyleOptionSlider o;
    o.initFrom(bar);
    o.subControls = QStyle::SC_All;
    o.orientation = bar->orientation();
    if (o.orientation == Qt::Horizontal) o.state |= QStyle::State_Horizontal;
    o.minimum = bar->minimum();
    o.maximum = bar->maximum();
    o.sliderPosition = bar->value();
    o.sliderValue = bar->value();
    o.singleStep = bar->singleStep();
    o.pageStep = bar->pageStep();
    const QRect handle = bar->style()->subControlRect(QStyle::CC_ScrollBar, &o, QStyle::SC_ScrollBarSlider, bar);
    const QRect groove = bar->style()->subControlRect(QStyle::CC_ScrollBar, &o, QStyle::SC_ScrollBarGroove, bar);
    const QImage shot = bar->grab().toImage();
    const QPoint beyond = o.orientation == Qt::Vertical ? QPoint(groove.center().x(), groove.bottom() - 2)
                                                        : QPoint(groove.right() - 2, groove.center().y());
    return {shot.pixelColor(handle.center()), shot.pixelColor(beyond)};
}

} // namespace

class SmallScreensTest : public QObject {
    Q_OBJECT
    HelpFixture f;
    WndMain* w = nullptr;

    QScrollBar* bar(Qt::Orientation o) const
    {
        return w->findChild<QScrollBar*>(o == Qt::Vertical ? QStringLiteral("PageScrollBar")
                                                           : QStringLiteral("PageScrollBarX"));
    }

    // Where a control stands on the screen.
    static QRect OnScreen(const QWidget* c) { return QRect(c->mapToGlobal(QPoint(0, 0)), c->size()); }

    // The part of the screen the page shows in: below the bar, clear of
    // the scroll bars.
    QRect view() const
    {
        QScrollBar* down = bar(Qt::Vertical);
        QScrollBar* across = bar(Qt::Horizontal);
        const int right = down && down->isVisible() ? down->x() : w->width();
        const int foot = across && across->isVisible() ? across->y() : w->height();
        return QRect(w->mapToGlobal(QPoint(0, 60)), QSize(right, foot - 60));
    }

    // Every control shown on the page lies on the page panel, so that
    // scrolling brings it into view; the names of those that do not.
    QStringList offThePanel() const
    {
        QStringList off;
        QWidget* page = w->Pages->currentWidget();
        for (QWidget* c : page->findChildren<QWidget*>()) {
            if (!c->isVisibleTo(page) || c->width() <= 1 || c->height() <= 1) continue;
            const QRect r(c->mapTo(w->Pages.get(), QPoint(0, 0)), c->size());
            if (!w->Pages->rect().contains(r))
                off << QStringLiteral("%1 at %2,%3 %4x%5 on %6x%7").arg(c->objectName()).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).arg(w->Pages->width()).arg(w->Pages->height());
        }
        return off;
    }

    void scrollToTheEnd()
    {
        for (QScrollBar* b : {bar(Qt::Vertical), bar(Qt::Horizontal)})
            if (b && b->isVisible()) b->setValue(b->maximum());
        HelpFixture::Settle();
    }

    // The page `screen` reached as a learner reaches it: from its area's
    // top-bar button, and where it is started or opened from there, with
    // the choices that let it start.
    bool reach(int screen)
    {
        const auto practice = [&](int button, int kind) {
            f.openArea(button);
            if (button == 1 && !w->vt0cbLV(0)->Value()) HelpFixture::Click(w->vt0cbLV(0));
            if (button == 0 || button == 3)
                for (int t : {0, 1, 2})
                    if (!w->vt0cbTense(t)->Value()) HelpFixture::Click(w->vt0cbTense(t));
            HelpFixture::Click(button == 3 ? w->vt0rbXWord(kind) : w->vt0rbTest(kind));
            HelpFixture::ClickButton(w->vt0bnStart);
        };
        const std::map<int, std::function<void()>> routes = {
            {Screen::VerbTestSetup, [&] { f.openArea(0); }},
            {Screen::VerbTestOne, [&] { practice(0, 0); }},
            {Screen::VerbTestGrid, [&] { practice(0, 1); }},
            {Screen::LinkedSetup, [&] { f.openArea(1); }},
            {Screen::LinkedOne, [&] { practice(1, 0); }},
            {Screen::LinkedGrid, [&] { practice(1, 1); }},
            {Screen::Conjugation, [&] { f.openArea(2); }},
            {Screen::PrintSelection,
             [&] {
                 f.openArea(2);
                 HelpFixture::ClickButton(w->cn0bnPrint);
             }},
            {Screen::CrosswordSetup, [&] { f.openArea(3); }},
            {Screen::FreeCrossword, [&] { practice(3, 0); }},
            {Screen::StandardCrossword, [&] { practice(3, 1); }},
            {Screen::WordSearch, [&] { practice(3, 2); }},
            {Screen::WordGameSetup, [&] { f.openArea(4); }},
            {Screen::ScrambledWords, [&] { practice(4, 0); }},
            {Screen::MatchWords, [&] { practice(4, 1); }},
            {Screen::CodeWords, [&] { practice(4, 2); }},
            {Screen::SelectLetters, [&] { practice(4, 3); }},
            {Screen::CustomLists, [&] { f.openArea(5); }},
            {Screen::ListEditor,
             [&] {
                 f.openArea(5);
                 HelpFixture::ClickButton(w->cl0bnTop(0)); // "Add new list"
             }},
            {Screen::Options, [&] { f.openArea(6); }},
            {Screen::VerbSearch,
             [&] {
                 f.openArea(6);
                 HelpFixture::ClickButton(w->op0bnSearch);
             }},
        };
        routes.at(screen)();
        return w->ThisScreen == screen;
    }

    // The control lowest on the page shown, of those the learner acts on
    // (the first of those whose foot is lowest): a button, a box to type in
    // or a list, not the canvases painted behind them.
    QWidget* lastControl() const
    {
        QWidget* page = w->Pages->currentWidget();
        QWidget* last = nullptr;
        int foot = -1;
        for (QWidget* c : page->findChildren<QWidget*>()) {
            const bool acted = qobject_cast<QAbstractButton*>(c) || qobject_cast<QLineEdit*>(c)
                || qobject_cast<QAbstractItemView*>(c);
            if (!acted || !c->isVisibleTo(page) || c->width() <= 1 || c->height() <= 1) continue;
            const int bottom = c->mapTo(page, QPoint(0, c->height())).y();
            if (bottom > foot) last = c, foot = bottom;
        }
        return last;
    }

    // The page scrolled down as far as it goes by a learner's hand: clicks
    // on the scroll bar's lower arrow, the bar's handle dragged past its
    // foot, or notches of the wheel over the page; each act let through
    // before the next. Gives up after many more acts than any page needs.
    void scrollDownBy(const QString& way)
    {
        QScrollBar* b = bar(Qt::Vertical);
        for (int act = 0; act < 100 && b->value() < b->maximum(); ++act) {
            if (way == QLatin1String("arrow")) {
                QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(b->width() / 2, b->height() - 7));
            } else if (way == QLatin1String("handle")) {
                QStyleOptionSlider o;
                o.initFrom(b);
                o.subControls = QStyle::SC_All;
                o.orientation = Qt::Vertical;
                o.minimum = b->minimum();
                o.maximum = b->maximum();
                o.sliderPosition = o.sliderValue = b->value();
                o.singleStep = b->singleStep();
                o.pageStep = b->pageStep();
                const QPoint from = b->style()->subControlRect(QStyle::CC_ScrollBar, &o, QStyle::SC_ScrollBarSlider, b).center();
                const QPoint to(from.x(), b->height() + 40);
                QTest::mousePress(b, Qt::LeftButton, Qt::NoModifier, from);
                for (int step = 1; step <= 4; ++step) {
                    const QPoint at = from + (to - from) * step / 4;
                    QMouseEvent move(QEvent::MouseMove, at, b->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                                     Qt::NoModifier);
                    QApplication::sendEvent(b, &move);
                    HelpFixture::Settle();
                }
                QTest::mouseRelease(b, Qt::LeftButton, Qt::NoModifier, to);
            } else {
                QWidget* pages = w->Pages.get();
                const QPoint at = pages->mapFrom(w, QPoint(w->width() / 2, w->height() / 2));
                QWheelEvent notch(at, pages->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                                  Qt::NoScrollPhase, false);
                QApplication::sendEvent(pages, &notch);
            }
            HelpFixture::Settle();
        }
    }

private slots:
    void cleanup() { f.tearDown(); }

    void theWindowTakesTheAreaAndThePageScrolls_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QRect>("window");
        QTest::addColumn<bool>("down");   // a scroll bar at the right edge
        QTest::addColumn<bool>("across"); // one along the foot
        // The pretend areas stand right of and below the offscreen
        // platform's origin, where it keeps windows a frame's width from the
        // edges.
        QTest::newRow("640 x 480") << QRect(100, 100, 640, 480) << QRect(100, 100, 640, 480) << true << true;
        QTest::newRow("1024 x 400") << QRect(100, 100, 1024, 400) << QRect(212, 100, 800, 400) << true << false;
        QTest::newRow("1024 x 600 less a panel") << QRect(100, 140, 1024, 560) << QRect(212, 140, 800, 560) << true
                                                 << false;
        QTest::newRow("narrow and tall") << QRect(100, 100, 700, 900) << QRect(100, 261, 700, 578) << true << true;
    }

    void theWindowTakesTheAreaAndThePageScrolls()
    {
        QFETCH(QRect, area);
        QFETCH(QRect, window);
        QFETCH(bool, down);
        QFETCH(bool, across);
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-');
        // Saved as a first run saves the smallest window, centred.
        w = f.start(area, area.left() + (area.width() - 800) / 2, area.top() + (area.height() - 578) / 2, 800, 578,
                    [] {
                        Preferences::NoShowVOS = false;
                        Preferences::MainFont = 14;
                    });
        QVERIFY(w);
        QCOMPARE(w->geometry(), window);
        QVERIFY(w->minimumWidth() <= window.width() && w->minimumHeight() <= window.height());
        // The top bar on the screen, Help included.
        QVERIFY(area.contains(w->geometry()));
        for (int b : {0, 1, 2, 3, 4, 5, 6, 8}) {
            const QWidget* button = w->TopBtn(b);
            QVERIFY2(button->isVisible() && w->rect().contains(button->geometry().center()),
                     qPrintable(QString::number(b)));
        }
        // The page laid out as in the smallest window.
        QCOMPARE(w->Pages->height(), 578 - 60);
        QVERIFY(w->Pages->width() >= 800 - 14);
        QCOMPARE(bar(Qt::Vertical) && bar(Qt::Vertical)->isVisible(), down);
        QCOMPARE(bar(Qt::Horizontal) && bar(Qt::Horizontal)->isVisible(), across);
        for (QScrollBar* b : {bar(Qt::Vertical), bar(Qt::Horizontal)}) {
            if (!b || !b->isVisible()) continue;
            const auto [handle, groove] = HandleAndGroove(b);
            QVERIFY2(Contrast(handle, groove) >= 3,
                     qPrintable(QStringLiteral("%1 on %2").arg(handle.name(), groove.name())));
        }

        // The setup page: "Start the test" at its foot and right, scrolled
        // to, is what the pointer finds there, and starts the test.
        for (int t : {0, 1, 2})
            if (!w->vt0cbTense(t)->Value()) HelpFixture::Click(w->vt0cbTense(t));
        HelpFixture::Click(w->vt0rbTest(1));
        QVERIFY2(offThePanel().isEmpty(), qPrintable(offThePanel().join(QLatin1Char(' '))));
        scrollToTheEnd();
        QVERIFY(view().contains(OnScreen(w->vt0bnStart)));
        QCOMPARE(w->childAt(w->mapFromGlobal(OnScreen(w->vt0bnStart).center())), static_cast<QWidget*>(w->vt0bnStart));
        f.saveWithPane(QStringLiteral("small-%1-setup-end").arg(tag));
        // The control the learner's Tab gives the keyboard comes into view:
        // the first tense box, from the control before it.
        QWidget* prior = w->vt0cbTense(0)->previousInFocusChain();
        while (prior && !(prior->isVisible() && prior->isEnabled() && (prior->focusPolicy() & Qt::TabFocus)))
            prior = prior->previousInFocusChain();
        QVERIFY(prior);
        prior->setFocus();
        QTest::keyClick(prior, Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->vt0cbTense(0)));
        QTRY_VERIFY(view().contains(OnScreen(w->vt0cbTense(0))));
        scrollToTheEnd();
        HelpFixture::ClickButton(w->vt0bnStart);
        QCOMPARE(w->ThisScreen, Screen::VerbTestGrid);

        // The grid of twenty answers: its row of six buttons at the foot.
        QVERIFY2(offThePanel().isEmpty(), qPrintable(offThePanel().join(QLatin1Char(' '))));
        QTRY_VERIFY(view().contains(OnScreen(w->vtEdit(0))));
        scrollToTheEnd();
        QVERIFY(view().contains(OnScreen(w->vt2bn(5)))); // "Print", the last
        f.saveWithPane(QStringLiteral("small-%1-grid-end").arg(tag));
        if (QScrollBar* across = bar(Qt::Horizontal); across->isVisible()) across->setValue(0);
        HelpFixture::Settle();
        QVERIFY(view().contains(OnScreen(w->vt2bn(0)))); // "Show verbs", the first

        // The conjugation table, down to the participle row.
        f.openArea(2);
        QCOMPARE(w->ThisScreen, Screen::Conjugation);
        QVERIFY2(offThePanel().isEmpty(), qPrintable(offThePanel().join(QLatin1Char(' '))));
        scrollToTheEnd();
        f.saveWithPane(QStringLiteral("small-%1-conjugation-end").arg(tag));

        // Help opens from the top bar and covers nothing of the window.
        const QRect before = w->geometry();
        f.pressHelp();
        HintsWindow* h = HelpFixture::Shown();
        QVERIFY(h->isVisible());
        const QRect onScreen(h->mapToGlobal(QPoint(0, 0)), h->size());
        QVERIFY(area.contains(onScreen));
        // The pane at the window's foot, as wide as it.
        if (h == wndHints()) QCOMPARE(h->geometry(), QRect(0, w->height() - h->height(), w->width(), h->height()));
        QVERIFY(area.contains(w->geometry()));
        f.saveWithPane(QStringLiteral("small-%1-help").arg(tag));
        HelpFixture::ClickButton(h->bnClose);
        QCOMPARE(w->geometry(), before);
    }

    void theOverviewOpensAtItsTop_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<bool>("byKeyboard"); // Continue pressed with Enter, else clicked
        QTest::newRow("640 x 480, clicked") << QRect(100, 100, 640, 480) << false;
        QTest::newRow("800 x 400, clicked") << QRect(100, 100, 800, 400) << false;
        QTest::newRow("800 x 400, Enter") << QRect(100, 100, 800, 400) << true;
    }

    // The first-run overview on a small screen: its title band stays over
    // the top bar, as wide as the window, however far its page scrolls.
    // Each of its steps opens at its top, where the learner begins reading
    // (the settings step with its tense boxes in view), though "Continue",
    // which has the keyboard, stands out of view at the page's foot; the
    // learner scrolls down to it.
    void theOverviewOpensAtItsTop()
    {
        QFETCH(QRect, area);
        QFETCH(bool, byKeyboard);
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-').remove(',');
        // A first run: no settings file.
        f.screen = area;
        f.setUp();
        w = f.Restart();
        HelpFixture::Settle();
        QVERIFY(w);
        QCOMPARE(w->ThisScreen, Screen::Overview);
        QCOMPARE(w->OverviewNo, 0);
        QVERIFY(Preferences::EnterOptions);
        QVERIFY(bar(Qt::Vertical) && bar(Qt::Vertical)->isVisible());
        QCOMPARE(w->focusWidget(), static_cast<QWidget*>(w->ovbnContinue));
        QCOMPARE(bar(Qt::Vertical)->value(), 0);
        QVERIFY(!view().contains(OnScreen(w->ovbnContinue)));
        f.saveWithPane(QStringLiteral("small-%1-overview").arg(tag));
        for (int scroll : {0, 60, 10000}) {
            bar(Qt::Vertical)->setValue(scroll);
            w->TopCanvas->grab();
            QCOMPARE(w->TopCanvas->geometry(), QRect(0, 0, area.width(), 61));
            QVERIFY(w->TopCanvas->isVisible());
        }

        // Scrolled down to "Continue" and pressed: the settings step at its
        // top, its tense boxes in view.
        scrollToTheEnd();
        QVERIFY(view().contains(OnScreen(w->ovbnContinue)));
        if (byKeyboard) QTest::keyClick(w->ovbnContinue, Qt::Key_Return);
        else QTest::mouseClick(w->ovbnContinue, Qt::LeftButton, Qt::NoModifier, w->ovbnContinue->rect().center());
        HelpFixture::Settle();
        QCOMPARE(w->OverviewNo, 1);
        QCOMPARE(bar(Qt::Vertical)->value(), 0);
        for (int g = 0; g < 4; ++g)
            QVERIFY2(view().contains(OnScreen(w->ovcb(g))), qPrintable(QString::number(g)));
        f.saveWithPane(QStringLiteral("small-%1-overview-settings").arg(tag));
        scrollToTheEnd();
        QVERIFY(view().contains(OnScreen(w->ovbnContinue)));
    }

    // Every page on a screen shorter than the smallest window, scrolled to
    // its foot by the learner with the scroll bar's arrow, its handle or the
    // wheel, stays there and shows its last control, whatever control has
    // the keyboard (the list editor's verb list, taller than the view, on a
    // new list): the page brings that control into view when the keyboard
    // moves to it or the learner types in it, never back as the learner
    // scrolls away from it.
    void everyPageScrolledToItsFootShowsItsLastControl_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<int>("screen");
        const struct {
            const char* name;
            int screen;
        } pages[] = {
            {"verb test setup", Screen::VerbTestSetup},
            {"verb test one at a time", Screen::VerbTestOne},
            {"translation grid", Screen::VerbTestGrid},
            {"linked verbs setup", Screen::LinkedSetup},
            {"linked verbs one at a time", Screen::LinkedOne},
            {"linked verbs grid", Screen::LinkedGrid},
            {"conjugation", Screen::Conjugation},
            {"print selection", Screen::PrintSelection},
            {"crossword setup", Screen::CrosswordSetup},
            {"free crossword", Screen::FreeCrossword},
            {"standard crossword", Screen::StandardCrossword},
            {"word search", Screen::WordSearch},
            {"word game setup", Screen::WordGameSetup},
            {"scrambled words", Screen::ScrambledWords},
            {"match words", Screen::MatchWords},
            {"code words", Screen::CodeWords},
            {"select letters", Screen::SelectLetters},
            {"custom lists", Screen::CustomLists},
            {"list editor, a new list", Screen::ListEditor},
            {"options", Screen::Options},
            {"verb search", Screen::VerbSearch},
        };
        // 800 x 578 less a window manager's title bar: the offscreen
        // platform frames no window, so the area is made that much shorter.
        for (const QRect area : {QRect(100, 100, 800, 400), QRect(100, 100, 800, 578 - 26)})
            for (const auto& p : pages)
                QTest::addRow("%dx%d %s", area.width(), area.height(), p.name) << area << p.screen;
    }

    void everyPageScrolledToItsFootShowsItsLastControl()
    {
        QFETCH(QRect, area);
        QFETCH(int, screen);
        w = f.start(area, area.left(), area.top(), 800, 578, [] {
            Preferences::NoShowVOS = false;
            Preferences::MainFont = 14;
        });
        QVERIFY(w);
        QVERIFY(reach(screen));
        QScrollBar* b = bar(Qt::Vertical);
        QVERIFY(b && b->isVisible());
        QWidget* last = lastControl();
        QVERIFY(last);
        const QString keyboard = w->focusWidget() ? w->focusWidget()->objectName() : QStringLiteral("none");
        for (const char* wayName : {"arrow", "handle", "wheel"}) {
            const QString way = QString::fromLatin1(wayName);
            b->setValue(0);
            HelpFixture::Settle();
            scrollDownBy(way);
            const QString where = QStringLiteral("by the %1, the keyboard in %2: scrolled %3 of %4, %5 at %6")
                                      .arg(way, keyboard)
                                      .arg(b->value())
                                      .arg(b->maximum())
                                      .arg(last->objectName(), QStringLiteral("%1,%2 %3x%4").arg(OnScreen(last).x()).arg(OnScreen(last).y()).arg(last->width()).arg(last->height()));
            QVERIFY2(b->value() == b->maximum(), qPrintable(where));
            // Taller than the view, it shows down to its foot.
            const QRect shown = OnScreen(last).intersected(view());
            QVERIFY2(shown.bottom() == OnScreen(last).bottom()
                         && (shown == OnScreen(last) || last->height() > view().height()),
                     qPrintable(where));
        }
        f.saveWithPane(QStringLiteral("foot-%1-%2").arg(area.height()).arg(screen));
    }

    // Every page, scrolled to its far right and foot and placed anew (as a
    // paint places it) there, has its controls where they stand on the
    // page panel unscrolled, all of them on the panel. A page that placed
    // its controls as if the panel stood at the window's left edge would
    // move them across the page here.
    void scrollingSidewaysMovesNothingOnAnyPage()
    {
        const QRect area(100, 100, 640, 480);
        w = f.start(area, 100, 100, 800, 578, [] { Preferences::NoShowVOS = false; });
        QVERIFY(w);
        const int screens[] = {Screen::VerbTestSetup, Screen::VerbTestOne, Screen::VerbTestGrid, Screen::LinkedOne,
                               Screen::LinkedGrid, Screen::Conjugation, Screen::PrintSelection, Screen::CrosswordSetup,
                               Screen::FreeCrossword, Screen::StandardCrossword, Screen::WordSearch,
                               Screen::WordGameSetup, Screen::ScrambledWords, Screen::MatchWords, Screen::CodeWords,
                               Screen::SelectLetters, Screen::CustomLists, Screen::ListEditor, Screen::Options,
                               Screen::VerbSearch};
        for (const int screen : screens) {
            QVERIFY2(reach(screen), qPrintable(QStringLiteral("screen %1 for %2").arg(w->ThisScreen).arg(screen)));
            const auto placed = [&] {
                w->UpdatePages();
                if (Screen::IsPuzzle(w->ThisScreen)) w->CreateCWBack();
                w->Pages->currentWidget()->grab();
                HelpFixture::Settle();
                std::map<QString, QPoint> where;
                QWidget* page = w->Pages->currentWidget();
                for (QWidget* c : page->findChildren<QWidget*>())
                    if (c->isVisibleTo(page) && !c->objectName().isEmpty())
                        where[c->objectName()] = c->mapTo(w->Pages.get(), QPoint(0, 0));
                return where;
            };
            const std::map<QString, QPoint> unscrolled = placed();
            scrollToTheEnd();
            QVERIFY(bar(Qt::Horizontal)->value() > 0);
            // A half pixel may round the other way.
            for (const auto& [name, at] : placed()) {
                const QPoint moved = at - unscrolled.at(name);
                QVERIFY2(std::abs(moved.x()) <= 1 && std::abs(moved.y()) <= 1,
                         qPrintable(QStringLiteral("screen %1: %2 moved by %3,%4").arg(screen).arg(name).arg(moved.x()).arg(moved.y())));
            }
            QVERIFY2(offThePanel().isEmpty(), qPrintable(QStringLiteral("screen %1: %2").arg(screen).arg(offThePanel().join(QLatin1Char(' ')))));
            f.saveWithPane(QStringLiteral("small-640-screen%1-end").arg(screen, 2, 10, QLatin1Char('0')));
        }
    }
};

HELP_TEST_MAIN(SmallScreensTest)
#include "smallscreens_test.moc"
