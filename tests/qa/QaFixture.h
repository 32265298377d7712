#pragma once
// The real main window as a learner meets it: a fresh home folder, a pretend
// screen, messages answered O.K. and kept, every Qt warning kept, and the
// pictures of each screen reached saved under SCREENSHOT_DIR when it is set.

#include "../support/WindowTestEnv.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QStyle>
#include <QStyleOptionButton>

#include <memory>

namespace QaWarnings {
// Warnings and criticals printed while the window ran.
inline QStringList& Seen()
{
    static QStringList seen;
    return seen;
}
inline QtMessageHandler& Previous()
{
    static QtMessageHandler previous = nullptr;
    return previous;
}
inline void Handler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtWarningMsg || type == QtCriticalMsg) Seen() << text;
    if (Previous()) Previous()(type, context, text);
}
inline void Install() { Previous() = qInstallMessageHandler(Handler); }
} // namespace QaWarnings

// The home folder, recorded messages and settings file come from
// WindowTestEnv; the screen here is a large 1600 x 1200 one.
struct QaFixture : WindowTestEnv, WindowDriver<QaFixture> {
    void setUp()
    {
        screen = QRect(0, 0, 1600, 1200);
        WindowTestEnv::setUp();
        QaWarnings::Seen().clear();
    }

    // A new run of the program, as a fresh process starts it.
    static WndMain* Start()
    {
        WndMain* w = Restart();
        if (!w) return nullptr;
        Settle();
        return w;
    }

    // A first run taken through the overview with the given tense groups
    // ticked; ends on the setup page.
    static WndMain* FirstRun(std::initializer_list<int> groups)
    {
        WndMain* w = Start();
        if (!w) return nullptr;
        Click(w->ovbnContinue);
        for (int g : groups) Click(w->ovcb(g));
        Click(w->ovbnContinue);
        return w;
    }

    // A first run with the first tense group, then a linked-verb test one
    // question at a time started from the setup page.
    static WndMain* StartLinkedOneAtATime()
    {
        WndMain* w = FirstRun({0});
        if (!w) return nullptr;
        Click(w->TopBtn(1));
        if (!w->vt0cbLV(0)->Value()) Click(w->vt0cbLV(0));
        Click(w->vt0rbTest(0));
        Click(w->vt0bnStart);
        return w;
    }

    // Paints the window off screen, as a picture of it is taken; keeps the
    // picture when SCREENSHOT_DIR names a folder.
    static void Grab(QWidget* w, const QString& name)
    {
        Settle();
        SaveShot(w->grab(), name);
    }

    // The window at 800 x 578 and at 1000 x 678, a picture of each; the
    // window is left at its larger size.
    static void GrabTwoSizes(WndMain* w, const QString& name)
    {
        ResizeTo(w, 800, 578);
        Grab(w, name + QStringLiteral("-800"));
        ResizeTo(w, 1000, 678);
        Grab(w, name + QStringLiteral("-1000"));
    }

    // Off the test, puzzle or game shown, if any, by the page's own way back
    // to its setup page: the top bar would keep it, and bring it back. A grid
    // test, a puzzle or a word game is kept that way too (Start then asks
    // before replacing it).
    static void LeaveWork(WndMain* w)
    {
        switch (w->ThisScreen) {
        case Screen::VerbTestOne:
        case Screen::LinkedOne: Click(w->vt1bn(6)); break;
        case Screen::VerbTestGrid:
        case Screen::LinkedGrid: Click(w->vt2bn(3)); break;
        case Screen::FreeCrossword:
        case Screen::StandardCrossword:
        case Screen::WordSearch: Click(w->cw1bn(0)); break;
        case Screen::ScrambledWords:
        case Screen::CodeWords:
        case Screen::SelectLetters: Click(w->wg1bn(0)); break;
        case Screen::MatchWords: Click(w->wg2bn(0)); break;
        default: break;
        }
    }

    // An area's setup page, with nothing left half-done behind but a grid
    // test, a puzzle or a word game: the area's button brings it back, and
    // its "Change options" leaves it again.
    static void ToSetup(WndMain* w, int area)
    {
        LeaveWork(w);
        Click(w->TopBtn(area));
        LeaveWork(w);
    }

    // The controls of the page shown that a learner can reach: visible and enabled.
    static std::vector<QWidget*> LiveControls(WndMain* w)
    {
        QWidget* page = w->Pages->currentWidget();
        std::vector<QWidget*> live;
        for (Control* c : w->AllControls()) {
            auto* widget = dynamic_cast<QWidget*>(c);
            if (page && widget && widget->isVisible() && widget->isEnabled() && page->isAncestorOf(widget))
                live.push_back(widget);
        }
        return live;
    }

    // A button clicked as a learner clicks it; any other control at a random point.
    static void ClickAnywhere(QWidget* target, QRandomGenerator& rnd)
    {
        if (qobject_cast<QAbstractButton*>(target)) {
            Click(target);
            return;
        }
        const QPoint p(int(rnd.bounded(qMax(1, target->width()))), int(rnd.bounded(qMax(1, target->height()))));
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, p);
    }

    // The width a button's style leaves for its caption.
    static int TextRoom(QAbstractButton* b)
    {
        QStyleOptionButton o;
        o.initFrom(b);
        o.text = b->text();
        if (qobject_cast<QCheckBox*>(b))
            return b->style()->subElementRect(QStyle::SE_CheckBoxContents, &o, b).width();
        if (qobject_cast<QRadioButton*>(b))
            return b->style()->subElementRect(QStyle::SE_RadioButtonContents, &o, b).width();
        return b->style()->subElementRect(QStyle::SE_PushButtonContents, &o, b).width();
    }

    // What a learner would see as broken on the page shown: a visible control
    // that reaches past the page, or a button whose caption does not fit it.
    static QStringList LayoutFaults(WndMain* w)
    {
        QStringList faults;
        QWidget* page = w->Pages->currentWidget();
        if (!page) return faults;
        const QRect area(QPoint(0, 0), page->size());
        // The visible controls of the page, neither a canvas, for the overlaps below.
        std::vector<std::pair<QString, QRect>> placed;
        for (Control* c : w->AllControls()) {
            QWidget* widget = dynamic_cast<QWidget*>(c);
            if (!widget || !widget->isVisible() || !page->isAncestorOf(widget)) continue;
            const QRect r(widget->mapTo(page, QPoint(0, 0)), widget->size());
            const QString name = widget->objectName();
            if (!dynamic_cast<Canvas*>(c) && !dynamic_cast<UpDownArrows*>(c)) placed.emplace_back(name, r);
            if (!area.contains(r))
                faults << QStringLiteral("%1 at (%2,%3 %4x%5) outside the page %6x%7")
                              .arg(name)
                              .arg(r.x())
                              .arg(r.y())
                              .arg(r.width())
                              .arg(r.height())
                              .arg(area.width())
                              .arg(area.height());
            if (auto* b = qobject_cast<QAbstractButton*>(widget); b && !b->text().isEmpty()) {
                const int room = TextRoom(b);
                const int need = b->fontMetrics().horizontalAdvance(b->text());
                if (need > room)
                    faults << QStringLiteral("%1 \"%2\" has %3 for its caption, needs %4")
                                  .arg(name, b->text())
                                  .arg(room)
                                  .arg(need);
            }
        }
        // Two of them on top of each other.
        for (std::size_t i = 0; i < placed.size(); ++i)
            for (std::size_t j = i + 1; j < placed.size(); ++j)
                if (placed[i].second.intersects(placed[j].second))
                    faults << QStringLiteral("%1 overlaps %2").arg(placed[i].first, placed[j].first);
        return faults;
    }
};

#define QA_TEST_MAIN(TestClass) WINDOW_TEST_MAIN_WITH(TestClass, QaWarnings::Install())
