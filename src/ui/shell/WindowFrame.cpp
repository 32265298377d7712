#include "ui/shell/WindowFrame.h"

#include <QGuiApplication>
#include <QWidget>

QMargins WindowFrame(const QWidget* window)
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) return {};
    const QRect f = window->frameGeometry();
    const QRect g = window->geometry();
    return QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
}
