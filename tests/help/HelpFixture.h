#pragma once
// The real main window with the help windows installed as the program
// installs them, started on the setup page on a pretend screen of a chosen
// size; the Help button pressed as a learner presses it.

#include "../support/WindowTestEnv.h"

#include "help/HelpModel.h"
#include "help/HelpWindows.h"
#include "help/WndHints.h"
#include "help/WndHintsSmall.h"

#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

struct HelpFixture : WindowTestEnv, WindowDriver<HelpFixture> {
    WndMain* w = nullptr;

    // The program started with its window at (left, top) of size width x
    // height, on a screen whose available area is `area`; `more` sets other
    // settings.
    WndMain* start(const QRect& area, int left, int top, int width, int height,
                   const std::function<void()>& more = {})
    {
        screen = area;
        setUp();
        writeSettings(false, left, top, width, height, [&] {
            Preferences::TenseGroups = {true, false, false, false};
            if (more) more();
        });
        w = Restart();
        Settle();
        return w;
    }

    void pressHelp() { Click(w->TopBtn(8)); }

    // The pretend screen's available area changed to `area`, told as the
    // window's screen tells it.
    void changeArea(const QRect& area)
    {
        screen = area;
        emit w->screen()->availableGeometryChanged(area);
        Settle();
    }

    // The top-bar button of an area and the screen it opens.
    void openArea(int button) { Click(w->TopBtn(button)); }

    static void ClickButton(QAbstractButton* b)
    {
        QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(b->width() / 2, b->height() / 2));
        Settle();
    }

    // The text a help window should show for page `index`.
    static HelpModel::PageModel Page(int index)
    {
        HelpModel::PageModel m;
        m.ThisHintsIdx = index;
        HelpModel::GetHintText(m);
        return m;
    }

    static QString Caption(int index) { return Page(index).ThisCaption; }

    // True when the window shows page `index`: its caption and its text.
    static bool Shows(HintsWindow* h, int index)
    {
        const HelpModel::PageModel m = Page(index);
        return h->edHead->text() == m.ThisCaption && h->edHints->toPlainText() == HelpModel::HintsText(m);
    }

    // A picture of the pretend screen as the learner sees it: the main
    // window, the pane inside it, and the small window where it stands.
    void saveWithPane(const QString& name)
    {
        if (ShotDir().isEmpty()) return;
        Settle();
        QPixmap shot(screen.size());
        shot.fill(Qt::darkGray);
        QPainter p(&shot);
        p.drawPixmap(w->geometry().topLeft() - screen.topLeft(), w->grab());
        if (SmallHintsShown()) p.drawPixmap(wndHintsSmall()->geometry().topLeft() - screen.topLeft(), wndHintsSmall()->grab());
        p.end();
        SaveShot(shot, name);
    }

    // The help window shown: the small one when it is, else the pane.
    static HintsWindow* Shown()
    {
        return SmallHintsShown() ? static_cast<HintsWindow*>(wndHintsSmall()) : wndHints();
    }
};

#define HELP_TEST_MAIN(TestClass) WINDOW_TEST_MAIN_WITH(TestClass, HelpWindows::Install())
