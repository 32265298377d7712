#pragma once
// Small steps the options, verb search and overview pages share when they
// size and place their controls on the page panel.

#include "ui/layout/ControlGeometry.h"
#include "ui/layout/WndMain.h"
#include "settings/Preferences.h"
#include "ui/pages/options/SettingsPanels.h"
#include "ui/shell/HelpHooks.h"
#include "ui/shell/WindowFit.h"
#include "ui/shell/WindowFrame.h"
#include "ui/shell/WindowOnScreen.h"
#include "ui/window/LearnerSize.h"

#include <QCursor>
#include <QFontMetrics>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace PageControls {

// The page panel in window coordinates: every page canvas takes it over.
inline QRect PageRect(const WndMain& w)
{
    return QRect(w.Pages->Left(), w.Pages->Top(), w.Pages->Width(), w.Pages->Height());
}

using ::MoveTo;
using ::SetBounds;
using ::SizeOf;

// A control at the text size fm measures, sized to its caption plus margins.
inline void SizeToCaption(Control* c, const QString& caption, const QFontMetrics& fm, int textSize, int extraW,
                          int extraH)
{
    c->SetTextSize(textSize);
    c->SetWidth(fm.horizontalAdvance(caption) + extraW);
    c->SetHeight(fm.height() + extraH);
}

// Window size preset i (0..2): the learner's window takes its width and
// height where it stands, and the window is asked for it as the screen
// holds it: with help open, help places itself again for it (the pane
// added below it); a maximised window is restored, and the restore gives
// the learner's window back. The top bar and the page panel follow at once;
// the shell's resize handling refits the text and shows the size when the
// resize arrives, or here where the window keeps its size (a screen that
// cuts the size chosen to the one the window has).
inline void ApplySizePreset(WndMain& w, int i)
{
    w.ChosenPreset = i;
    const QSize before = w.size();
    w.learners.Choose(SettingsPanels::PresetSize(i));
    if (Maximised(&w)) w.showNormal();
    else if (!HelpHooks::PlaceAgain()) w.CheckResize();
    if (w.size() == before) w.Event_Resized();
    else w.ResizeTop();
}

// Where the text-size arrows stand, while the pointer rests on them: the
// layout keeps them there so that the next click lands on them again.
inline std::optional<QPoint> HeldSpinner(const UpDownArrows* arrows)
{
    if (!arrows->isVisible()) return std::nullopt;
    const QRect onScreen(arrows->mapToGlobal(QPoint(0, 0)), arrows->size());
    if (!onScreen.contains(QCursor::pos())) return std::nullopt;
    return QPoint(arrows->Left(), arrows->Top()); // window coordinates, as the layout gives them
}

// The note the size buttons need when the size chosen was cut to fit the
// screen (none of them is on then); empty otherwise.
inline QString CutSizeNote(const WndMain& w)
{
    const QRect g = LearnerSize::Window(w);
    const int cut = WindowFit::CutPreset(w.ChosenPreset, {g.left(), g.top(), g.width(), g.height()},
                                         Preferences::ScreenArea(), WindowFrame(&w));
    return cut < 0 ? QString() : SettingsPanels::CutNote(g.size());
}

} // namespace PageControls
