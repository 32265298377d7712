#pragma once

// Helpers the control kinds share; not part of the controls' interface.

#include "ui/layout/Controls.h"
#include "ui/shell/KeyFilter.h"

#include <QColor>
#include <QPalette>

class QAbstractButton;
class QKeyEvent;
class QMouseEvent;

namespace ControlSupport {

QColor ToColor(Color c);
Color FromColor(const QColor& c);
Qt::Alignment AlignmentFor(int code);

// Sets one colour of a widget's palette.
void SetPaletteColor(QWidget* w, QPalette::ColorRole role, Color c);

// Runs the control's Action handler whenever the learner clicks the button.
void ActOnClick(QAbstractButton* button, Control* control);

// Offers a key to the control's KeyDown handler; true (and the event
// accepted) when the handler takes it. `releases`: the control's own Return
// releases, where it notes them (KeyFilter::KeyString).
bool OfferKey(const ControlHooks& hooks, QKeyEvent* e, const KeyFilter::ReturnReleases* releases = nullptr);

// Tab or Backtab without Control or Alt.
bool IsPlainTab(const QKeyEvent* k);

// The Caption and Value properties of a check box or radio button.
template <class Button>
bool ApplyCaptionValue(Button& b, const QByteArray& n, const PropValue& v)
{
    if (n == "Caption")
        b.SetCaption(v.Str());
    else if (n == "Value")
        b.SetValue(v.Bool());
    else
        return false;
    return true;
}

// Marks the press a MouseDown handler is running for.
class PressScope {
public:
    explicit PressScope(const QMouseEvent* e);
    ~PressScope();
    PressScope(const PressScope&) = delete;
    PressScope& operator=(const PressScope&) = delete;
};

} // namespace ControlSupport
