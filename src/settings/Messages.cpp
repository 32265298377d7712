// The two message helpers: one dialog per call, "O.K." and an optional
// Cancel, plain text with carriage returns as line breaks.
#include "settings/Preferences.h"

#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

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

QString withLineBreaks(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

bool showMessage(QWidget* parent, Qt::WindowModality modality, const QString& message,
                 const QString& explanation, bool showCancel)
{
    if (messageHook())
        return messageHook()(message, explanation, showCancel);

    QMessageBox box(parent);
    box.setWindowTitle(QString());
    box.setIcon(QMessageBox::Information);
    box.setTextFormat(Qt::PlainText);
    box.setText(withLineBreaks(message));
    if (!explanation.isEmpty()) {
        box.setInformativeText(withLineBreaks(explanation));
        // The explanation's label guesses its format; a "<" in a message
        // must never turn it into markup.
        if (auto* info = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
            info->setTextFormat(Qt::PlainText);
    }
    QPushButton* ok = box.addButton(QStringLiteral("O.K."), QMessageBox::AcceptRole);
    QPushButton* cancel = showCancel ? box.addButton(QMessageBox::Cancel) : nullptr;
    box.setDefaultButton(ok);
    // Escape and the close box press Cancel when there is one, else O.K.
    box.setEscapeButton(cancel ? static_cast<QAbstractButton*>(cancel) : ok);
    box.setWindowModality(modality);
    box.exec();
    return cancel == nullptr || box.clickedButton() != cancel;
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
    QWidget* parent = messageParent();
    return showMessage(parent, parent ? Qt::WindowModal : Qt::ApplicationModal, message,
                       explanation, showCancel);
}

bool OKCancelModal(const QString& message, const QString& explanation, bool showCancel)
{
    return showMessage(nullptr, Qt::ApplicationModal, message, explanation, showCancel);
}

} // namespace Preferences
