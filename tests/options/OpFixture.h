#pragma once
// The real main window as an earlier run left it (a settings file without
// the overview), in a temporary home folder on a pretend screen, opened on
// the options page or the verb search.

#include "../support/WindowTestEnv.h"

#include "ui/shell/Graphics.h"

#include <QFontMetrics>
#include <QHeaderView>

struct OpFixture : WindowTestEnv, WindowDriver<OpFixture> {
    static constexpr int OptionsButton = 6;

    // A later run on this screen with the window at width x height; more
    // sets other settings before the file is written.
    WndMain* StartWith(int width, int height, const std::function<void()>& more = {})
    {
        writeSettings(false, 10, 30, width, height, more);
        WndMain* w = Restart();
        if (w) Settle();
        return w;
    }

    // The same, then the top bar's "Options".
    WndMain* OpenOptions(int width = 1000, int height = 678, const std::function<void()>& more = {})
    {
        WndMain* w = StartWith(width, height, more);
        if (w) Click(w->TopBtn(OptionsButton));
        return w;
    }

    // The options page, then its "Search for words".
    WndMain* OpenSearch(int width = 1000, int height = 678, const std::function<void()>& more = {})
    {
        WndMain* w = OpenOptions(width, height, more);
        if (w) Click(w->op0bnSearch);
        return w;
    }

    static int TextHeight() { return QFontMetrics(TextFont(Preferences::MainFont)).height(); }
    static int TextWidth(const QString& s)
    {
        return QFontMetrics(TextFont(Preferences::MainFont)).horizontalAdvance(s);
    }

    // The rows the result list shows whole, without scrolling.
    static int RowsShown(Listbox* list)
    {
        const int rowHeight = list->verticalHeader()->defaultSectionSize();
        return rowHeight > 0 ? list->viewport()->height() / rowHeight : 0;
    }
};

#define OP_TEST_MAIN(TestClass) WINDOW_TEST_MAIN(TestClass)
