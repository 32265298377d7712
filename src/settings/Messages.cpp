#include "settings/Preferences.h"

#include <QMessageBox>
#include <QPointer>

namespace Preferences {

namespace {
QPointer<QWidget>& messageParent()
{
    static QPointer<QWidget> parent;
    return parent;
}
MessageHook& messageHook()
{
    static MessageHook hook;
    return hook;
}
} // namespace

void SetMessageParent(QWidget* parent)
{
    messageParent() = parent;
}

void SetMessageHook(MessageHook hook)
{
    messageHook() = std::move(hook);
}

bool OKCancelMessage(const QString& message, const QString& explanation, bool showCancel)
{
    if (messageHook())
        return messageHook()(message, explanation, showCancel);
    return true;
}

bool OKCancelModal(const QString& message, const QString& explanation, bool showCancel)
{
    if (messageHook())
        return messageHook()(message, explanation, showCancel);
    return true;
}

} // namespace Preferences
