#include "ui/shell/DialogsOnScreen.h"

#include "ui/shell/WindowFrame.h"
#include "ui/shell/WindowOnScreen.h"

#include <QApplication>
#include <QDialog>

#include <algorithm>

void KeepDialogsOnScreen(const QRect& area)
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (qobject_cast<QDialog*>(top) && top->isVisible()) KeepWithin(top, area);
}

QRect KeepWithin(QWidget* window, const QRect& area)
{
    const QMargins frame = WindowFrame(window);
    const QRect now = StandsAt(window);
    const QSize room(area.width() - frame.left() - frame.right(), area.height() - frame.top() - frame.bottom());
    const QSize least = window->minimumSize().expandedTo(window->minimumSizeHint());
    const QSize size = now.size().boundedTo(room).expandedTo(least);
    // A dialog larger than the area stands at its top left edge.
    const auto within = [](int at, int low, int high) { return std::max(low, std::min(at, high)); };
    const int left = within(now.left(), area.left() + frame.left(), area.right() - frame.right() - size.width() + 1);
    const int top = within(now.top(), area.top() + frame.top(), area.bottom() - frame.bottom() - size.height() + 1);
    const QRect kept(QPoint(left, top), size);
    if (kept != now) PutAt(window, kept);
    return kept;
}
