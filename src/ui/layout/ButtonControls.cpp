/*
 * Builds four button controls, each joining a Qt button to the shared Control base. Named property
 * values arrive through ApplyOwn, which returns true for a name it takes and false otherwise. The
 * check box, push button and bevel button wire their clicks through ActOnClick; the radio button
 * compares its state before and after a click, so that only a newly made choice runs the action.
 */
#include "ui/layout/ControlSupport.h"

#include <QButtonGroup>

using namespace ControlSupport;

// --- CheckBox ----------------------------------------------------------------

CheckBox::CheckBox(int index, QWidget* parent) : QCheckBox(parent), Control(this, Kind::CheckBox, index)
{
    ActOnClick(this, this);
}

bool CheckBox::ApplyOwn(const QByteArray& n, const PropValue& v)
{
    return ApplyCaptionValue(*this, n, v);
}

// --- RadioButton -------------------------------------------------------------

RadioButton::RadioButton(int index, QWidget* parent)
    : QRadioButton(parent), Control(this, Kind::RadioButton, index)
{
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (!wasChecked_ && isChecked() && Hooks.action)
            Hooks.action();
        wasChecked_ = isChecked();
    });
}

// Qt calls this before it emits clicked, so wasChecked_ still holds the state from before the
// click. On a button already chosen it is true, and the clicked handler runs no action.
void RadioButton::nextCheckState()
{
    wasChecked_ = isChecked();
    QRadioButton::nextCheckState();
}

// Setting the value from code emits no clicked signal, so Hooks.action does not run.
void RadioButton::SetValue(bool on)
{
    if (on == isChecked())
        return;
    if (on) {
        setChecked(true);
        return;
    }
    // An exclusive group refuses to clear its chosen button.
    if (QButtonGroup* g = group(); g && g->exclusive()) {
        g->setExclusive(false);
        setChecked(false);
        g->setExclusive(true);
    } else {
        // Without an exclusive group, autoExclusive among sibling buttons can also refuse the
        // clearing, so it is lifted for the change and then restored.
        const bool autoEx = autoExclusive();
        setAutoExclusive(false);
        setChecked(false);
        setAutoExclusive(autoEx);
    }
}

bool RadioButton::ApplyOwn(const QByteArray& n, const PropValue& v)
{
    return ApplyCaptionValue(*this, n, v);
}

// --- PushButton --------------------------------------------------------------

PushButton::PushButton(int index, QWidget* parent)
    : QPushButton(parent), Control(this, Kind::PushButton, index)
{
    // Otherwise a button in a dialog could become the default just by taking focus.
    setAutoDefault(false);
    ActOnClick(this, this);
}

bool PushButton::ApplyOwn(const QByteArray& n, const PropValue& v)
{
    if (n == "Caption")
        SetCaption(v.Str());
    else if (n == "Default")
        SetDefault(v.Bool());
    else if (n == "Cancel")
        SetCancel(v.Bool());
    else
        return false;
    return true;
}

// --- BevelButton -------------------------------------------------------------

BevelButton::BevelButton(int index, QWidget* parent)
    : QToolButton(parent), Control(this, Kind::BevelButton, index)
{
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    ActOnClick(this, this);
}

void BevelButton::SetIcon(const QPixmap& p)
{
    icon_ = p;
    setIcon(QIcon(p));
    // The size is in device-independent units: a 64-pixel picture with a ratio of 2 gives a
    // 32-unit icon.
    if (!p.isNull())
        setIconSize(p.deviceIndependentSize().toSize());
    if (toolButtonStyle() == Qt::ToolButtonTextOnly && !p.isNull())
        setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}

bool BevelButton::ApplyOwn(const QByteArray& n, const PropValue& v)
{
    if (n == "Caption") {
        SetCaption(v.Str());
    } else if (n == "CaptionPlacement") {
        // 4 puts the caption below the picture; otherwise beside it.
        if (v.Int() == 4)
            setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        else
            setToolButtonStyle(icon_.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextBesideIcon);
    } else if (n == "ButtonType") {
        // 0 a plain button; the others keep their pressed state.
        setCheckable(v.Int() != 0);
    } else if (n == "Value") {
        // ButtonType must come before a true Value: a button that isn't checkable takes only
        // false, which changes nothing.
        if (isCheckable())
            SetValue(v.Bool());
        else if (v.Bool())
            return false;
    } else if (n == "AcceptFocus") {
        setFocusPolicy(v.Bool() ? Qt::StrongFocus : Qt::NoFocus);
    } else if (n == "CaptionAlign" || n == "CaptionDelta" || n == "IconAlign" || n == "IconDX"
               || n == "IconDY" || n == "Bevel" || n == "HasMenu" || n == "MenuValue") {
        // appearance codes without a counterpart here
    } else {
        return false;
    }
    return true;
}
