#pragma once
// Keys held down, as the whole program receives them, so that a message
// answers only a key pressed for it: not the keyboard's repeat of a key held
// (marked as a repeat, or given as a release and a press at one time), nor
// any press of a key that was already down when the message opened (Return
// held on the last answer of a test must leave its score to be read).
// A key pressed while a message was open, or down as it closes, reaches no
// control with its repeats, the window under the message included, until it
// is pressed afresh: a held Return or Space answers the message once and
// does not press the button that opened it again.
//
// On X the presses and releases are read as the X server sends them: a key
// released while a message is opening goes to the window the message
// blocks, where the toolkit drops it; and a repeat is told from them, not
// from the toolkit's mark, which a release missed (in another program)
// leaves on the key's next press. A key counts as held only while the
// program has the keyboard.

#include <QAbstractNativeEventFilter>
#include <QObject>

#include <map>
#include <set>

class QKeyEvent;
class QWidget;

class HeldKeys : public QObject, public QAbstractNativeEventFilter {
public:
    // The one watcher, installed on the application at the first call.
    static HeldKeys& Instance();

    // One message box's life: presses within `box` that are repeats, or of
    // a key down now, are kept from it until that key is released.
    struct Guard {
        QWidget* box = nullptr;
        std::set<qint64> heldAtOpen;
    };
    // Starts guarding `box`; returns the guard before, for Close.
    Guard Open(QWidget* box);
    void Close(const Guard& before);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    HeldKeys() = default;
    void Pressed(qint64 id);
    void NativePressed(qint64 id, quint64 time);
    // The toolkit has handed on a press of the key at `time`: the X
    // server's repeats before it are done with.
    void HandedOn(qint64 id, quint64 time);
    void Released(qint64 id, quint64 time);
    bool IsRepeat(qint64 id, const QKeyEvent* press) const;

    std::set<qint64> down_;
    std::map<qint64, quint64> released_;
    // The times of the X server's repeats of a key that the toolkit has not
    // handed on yet (at most MaxRepeatsAhead a key).
    static constexpr std::size_t MaxRepeatsAhead = 256;
    std::map<qint64, std::set<quint64>> repeats_;
    Guard guard_;
    // The keys pressed while a message is open.
    std::set<qint64> pressedInMessage_;
    // The keys pressed in the last message or down as it closed: their
    // repeats and releases are kept from every control until a fresh press.
    std::set<qint64> keptAfterClose_;
    bool native_ = false; // the X server's key events are read
};
