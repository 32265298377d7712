#pragma once
// Small steps the options, verb search and overview pages share when they
// size and place their controls on the page panel.

#include "ui/layout/ControlGeometry.h"
#include "ui/layout/WndMain.h"
#include "ui/pages/options/SettingsPanels.h"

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

// Window size preset i (0..2): the window takes its width and height and the
// top bar and the page panel follow at once; the shell's resize handling
// stores the size and refits the text when the resize arrives.
inline void ApplySizePreset(WndMain& w, int i)
{
    w.resize(SettingsPanels::PresetSize(i));
    w.ResizeTop();
}

} // namespace PageControls
