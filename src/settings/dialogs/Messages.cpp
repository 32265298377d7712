// The two message helpers: one dialog per call, "O.K." and an optional
// Cancel, plain text with carriage returns as line breaks.
#include "settings/dialogs/Messages.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <map>
#include <set>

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

// Keys held down, as the whole program receives them; and, while a message
// is open, the presses it must not take. A message answers only a key
// pressed for it: not the keyboard's repeat of a key held (marked as a
// repeat, or given as a release and a press at one time), nor any press of
// a key that was already down when the message opened (Return held on the
// last answer of a test must leave its score to be read).
class HeldKeys : public QObject {
public:
    static HeldKeys& Instance()
    {
        static QPointer<HeldKeys> keys;
        if (!keys) {
            keys = new HeldKeys;
            keys->setParent(qApp);
            if (qApp) qApp->installEventFilter(keys);
        }
        return *keys;
    }

    // Marks the start of one message box's life; returns what was before.
    struct Guard {
        QWidget* box = nullptr;
        std::set<int> heldAtOpen;
    };
    Guard Open(QWidget* box)
    {
        Guard before = guard_;
        guard_ = Guard{box, down_};
        return before;
    }
    void Close(const Guard& before) { guard_ = before; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        // A key released while another program had the keyboard is never
        // seen here: a key counts as held only while the program has it.
        if (type == QEvent::ApplicationDeactivate) down_.clear();
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
        const auto* e = static_cast<const QKeyEvent*>(event);
        const int key = e->key() == Qt::Key_Enter ? int(Qt::Key_Return) : e->key();
        if (type == QEvent::KeyRelease) {
            if (!e->isAutoRepeat()) {
                down_.erase(key);
                guard_.heldAtOpen.erase(key);
                released_[key] = e->timestamp();
            }
            return false;
        }
        const bool repeat = e->isAutoRepeat()
            || (e->timestamp() != 0 && released_.count(key) && released_[key] == e->timestamp());
        const bool held = guard_.heldAtOpen.count(key) > 0;
        down_.insert(key);
        if (!guard_.box || !(repeat || held)) return false;
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || (w != guard_.box && !guard_.box->isAncestorOf(w))) return false;
        return true; // swallowed: the message stays for the learner to answer
    }

private:
    std::set<int> down_;
    std::map<int, quint64> released_;
    Guard guard_;
};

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
