/*
 * Fits the text size to the window's FontMax and derives the top bar's text and HeadHeight from
 * the result.
 */
#include "ui/window/MainTextSize.h"

#include "settings/Preferences.h"
#include "ui/layout/WndMain.h"
#include "ui/shell/Graphics.h"
#include "ui/shell/HelpHooks.h"
#include "ui/shell/WindowFit.h"

#include <QFontMetrics>

namespace MainTextSize {

void Fit(WndMain& w)
{
    // Runs first, since both lines below read MainFont.
    Preferences::FitMainFont(w.FontMax);
    w.TopCanvas->SetTextSize(Preferences::MainFont);
    w.HeadHeight = WindowFit::HeadHeightFor(QFontMetrics(TextFont(Preferences::MainFont)).height());
}

void FitAndShow(WndMain& w)
{
    Fit(w);
    w.UpdatePages();
    HelpHooks::MainResized();
}

} // namespace MainTextSize
