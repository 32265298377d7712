#pragma once
// A control's size and place in Qt's geometry types, for the pages that lay
// out with QSize, QPoint and QRect. Only a changed place touches the widget
// (Control::SetBounds does the test), so painting that places controls never
// loops.

#include "ui/layout/Controls.h"

#include <QPoint>
#include <QRect>
#include <QSize>

inline QSize SizeOf(const Control* c) { return QSize(c->Width(), c->Height()); }

inline void MoveTo(Control* c, QPoint p) { c->SetBounds(p.x(), p.y(), c->Width(), c->Height()); }

inline void SetBounds(Control* c, const QRect& r) { c->SetBounds(r.x(), r.y(), r.width(), r.height()); }
