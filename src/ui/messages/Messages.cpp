// The two message helpers: one dialog per call, "O.K." and an optional
// Cancel, plain text with carriage returns as line breaks.
#include "ui/messages/Messages.h"
#include "ui/messages/HeldKeys.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <algorithm>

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

// A short title over a one-sentence explanation would otherwise squeeze the
// explanation into a narrow column: an explanation whose lines fit a
// readable measure keeps them whole; a longer one wraps at that measure.
void roomForExplanation(QLabel* label)
{
    if (!label) return;
    constexpr int kMeasure = 440;
    const QFontMetrics fm(label->font());
    int widest = 0;
    for (const QString& line : label->text().split(QLatin1Char('\n')))
        widest = std::max(widest, fm.horizontalAdvance(line));
    if (widest <= kMeasure)
        label->setWordWrap(false);
    else
        label->setMinimumWidth(kMeasure);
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
        if (auto* info = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"))) {
            info->setTextFormat(Qt::PlainText);
            roomForExplanation(info);
        }
    }
    QPushButton* ok = box.addButton(QStringLiteral("O.K."), QMessageBox::AcceptRole);
    QPushButton* cancel = showCancel ? box.addButton(QMessageBox::Cancel) : nullptr;
    box.setDefaultButton(ok);
    // Escape and the close box press Cancel when there is one, else O.K.
    box.setEscapeButton(cancel ? static_cast<QAbstractButton*>(cancel) : ok);
    box.setWindowModality(modality);
    // A key held since before the message opened does not answer it.
    const HeldKeys::Guard before = HeldKeys::Instance().Open(&box);
    box.exec();
    HeldKeys::Instance().Close(before);
    // A question closed with no button pressed (the program told to end
    // meanwhile) is not answered O.K.
    return cancel == nullptr || (box.clickedButton() != nullptr && box.clickedButton() != cancel);
}
} // namespace

void SetMessageParent(QWidget* parent)
{
    HeldKeys::Instance(); // from now on, the keys held are known when a message opens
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
