#include "ui/layout/ControlSupport.h"

#include "ui/shell/KeyFilter.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>

using namespace ControlSupport;

// --- Canvas ------------------------------------------------------------------

Canvas::Canvas(int index, QWidget* parent) : QWidget(parent), Control(this, Kind::Canvas, index)
{
    setFocusPolicy(Qt::NoFocus);
}

bool Canvas::ApplyOwn(const QByteArray& n, const PropValue& v)
{
    if (n == "AcceptFocus") {
        acceptFocus_ = v.Bool();
        setFocusPolicy(acceptFocus_ ? Qt::StrongFocus : Qt::NoFocus);
        // A canvas that takes the keyboard takes composed text too: a dead
        // key and a letter reach it as the accented letter.
        setAttribute(Qt::WA_InputMethodEnabled, acceptFocus_);
        setInputMethodHints(Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase | Qt::ImhPreferLowercase);
    } else if (n == "AcceptTabs") {
        acceptTabs_ = v.Bool();
    } else if (n == "EraseBackground") {
        // the parent always shows through before the paint handler draws
    } else {
        return false;
    }
    return true;
}

bool Canvas::event(QEvent* e)
{
    if (acceptTabs_ && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (IsPlainTab(k)) {
            // The key is the canvas's, whatever its handler answers: Tab
            // never moves the focus away from a canvas that takes tabs.
            keyPressEvent(k);
            k->accept();
            return true;
        }
    }
    return QWidget::event(e);
}

void Canvas::paintEvent(QPaintEvent*)
{
    if (Hooks.paint)
        Hooks.paint();
}

void Canvas::mousePressEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    PressScope scope(e);
    tracking_ = Hooks.mouseDown ? Hooks.mouseDown(p.x(), p.y()) : false;
    e->accept();
}

void Canvas::mouseMoveEvent(QMouseEvent* e)
{
    if (tracking_ && Hooks.mouseDrag) {
        const QPoint p = e->position().toPoint();
        Hooks.mouseDrag(p.x(), p.y());
    }
    e->accept();
}

void Canvas::mouseReleaseEvent(QMouseEvent* e)
{
    if (tracking_) {
        tracking_ = false;
        if (Hooks.mouseUp) {
            const QPoint p = e->position().toPoint();
            Hooks.mouseUp(p.x(), p.y());
        }
    }
    e->accept();
}

void Canvas::keyPressEvent(QKeyEvent* e)
{
    if (OfferKey(Hooks, e))
        return;
    QWidget::keyPressEvent(e);
}

void Canvas::inputMethodEvent(QInputMethodEvent* e)
{
    // Text an input method composed reaches the key handler one character
    // at a time, capitals folded, exactly as typed keys do.
    const QString text = e->commitString().normalized(QString::NormalizationForm_C);
    if (Hooks.keyDown)
        for (const QChar ch : KeyFilter::FoldCapitals(text)) Hooks.keyDown(QString(ch));
    e->accept();
}
