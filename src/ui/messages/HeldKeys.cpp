#include "ui/messages/HeldKeys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#ifdef QUOREL_X11
#include <xcb/xcb.h>
#endif

namespace {

// A key as both views name it: the X key code where the platform gives one
// (the toolkit's events carry it as their native scan code), else the
// toolkit's key, keypad Enter as Return.
qint64 KeyId(const QKeyEvent* e)
{
    if (e->nativeScanCode() != 0) return qint64(e->nativeScanCode());
    const int key = e->key() == Qt::Key_Enter ? int(Qt::Key_Return) : e->key();
    return (qint64(1) << 32) | qint64(unsigned(key));
}

} // namespace

HeldKeys& HeldKeys::Instance()
{
    static QPointer<HeldKeys> keys;
    if (!keys) {
        keys = new HeldKeys;
        if (QCoreApplication* app = QCoreApplication::instance()) {
            keys->setParent(app);
            app->installEventFilter(keys);
            app->installNativeEventFilter(keys);
        }
    }
    return *keys;
}

HeldKeys::Guard HeldKeys::Open(QWidget* box)
{
    Guard before = guard_;
    guard_ = Guard{box, down_};
    return before;
}

void HeldKeys::Close(const Guard& before)
{
    guard_ = before;
    // A key released while the closed box stood over this one is no longer
    // held: its next press is the learner's.
    std::erase_if(guard_.heldAtOpen, [this](qint64 id) { return down_.count(id) == 0; });
    // The press that answered the message has done its work: its repeats,
    // and those of any other key still down, go to no control.
    keptAfterClose_.insert(down_.begin(), down_.end());
    keptAfterClose_.insert(pressedInMessage_.begin(), pressedInMessage_.end());
    pressedInMessage_.clear();
}

void HeldKeys::Pressed(qint64 id)
{
    down_.insert(id);
}

void HeldKeys::Released(qint64 id, quint64 time)
{
    down_.erase(id);
    guard_.heldAtOpen.erase(id);
    released_[id] = time;
}

bool HeldKeys::IsRepeat(qint64 id, const QKeyEvent* press) const
{
    // Where the X server's events are read, they alone say which press is
    // a repeat: the toolkit judges a press by the releases it saw, and
    // marks the next press of a key held until it repeated, then released
    // while another program had the keyboard, as a repeat.
    if (native_ && press->nativeScanCode() != 0) {
        const auto r = repeats_.find(id);
        return r != repeats_.end() && r->second.count(press->timestamp()) > 0;
    }
    if (press->isAutoRepeat()) return true;
    const auto r = released_.find(id);
    return press->timestamp() != 0 && r != released_.end() && r->second == press->timestamp();
}

void HeldKeys::NativePressed(qint64 id, quint64 time)
{
    // A repeat: a press of a key down, or a release and a press at one time.
    // The X server's events are read ahead of the toolkit's: several
    // repeats may be read before the toolkit hands on the first, so each
    // one's time is kept until the toolkit has handed on a later press.
    const auto r = released_.find(id);
    if (down_.count(id) > 0 || (r != released_.end() && r->second == time)) {
        std::set<quint64>& times = repeats_[id];
        times.insert(time);
        if (times.size() > MaxRepeatsAhead) times.erase(times.begin());
    }
    Pressed(id);
}

void HeldKeys::HandedOn(qint64 id, quint64 time)
{
    const auto r = repeats_.find(id);
    if (r == repeats_.end()) return;
    r->second.erase(r->second.begin(), r->second.lower_bound(time));
    if (r->second.empty()) repeats_.erase(r);
}

bool HeldKeys::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
#ifdef QUOREL_X11
    if (eventType != "xcb_generic_event_t" || !message) return false;
    const auto* ev = static_cast<const xcb_generic_event_t*>(message);
    const uint8_t type = ev->response_type & 0x7f;
    if (type == XCB_KEY_PRESS || type == XCB_KEY_RELEASE) native_ = true;
    if (type == XCB_KEY_PRESS) {
        const auto* k = static_cast<const xcb_key_press_event_t*>(message);
        NativePressed(k->detail, k->time);
    } else if (type == XCB_KEY_RELEASE) {
        const auto* k = static_cast<const xcb_key_release_event_t*>(message);
        Released(k->detail, k->time);
    }
#else
    Q_UNUSED(eventType);
    Q_UNUSED(message);
#endif
    return false; // only watched: the toolkit handles every event as before
}

bool HeldKeys::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // A key released while another program had the keyboard is never seen
    // here: a key counts as held only while the program has the keyboard,
    // for the message open now as for the program.
    if (type == QEvent::ApplicationDeactivate) {
        down_.clear();
        guard_.heldAtOpen.clear();
        pressedInMessage_.clear();
        keptAfterClose_.clear();
    }
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
    const auto* e = static_cast<const QKeyEvent*>(event);
    const qint64 id = KeyId(e);
    // Where the X server's own events are read, they alone say what is
    // down: the toolkit hands on its events later, a press after the X
    // server's release of the same key may already have been read.
    const bool counted = !(native_ && e->nativeScanCode() != 0);
    if (type == QEvent::KeyRelease) {
        if (counted && !e->isAutoRepeat()) Released(id, e->timestamp());
        // A release of a key held across a message's closing (a repeat's
        // or the last) ends no press a control saw.
        return keptAfterClose_.count(id) > 0;
    }
    const bool repeat = IsRepeat(id, e);
    // Of the toolkit's events, a press of a key already down is one too.
    const bool held = repeat || (counted && down_.count(id) > 0);
    const bool keep = repeat || guard_.heldAtOpen.count(id) > 0;
    if (counted) Pressed(id);
    else HandedOn(id, e->timestamp());
    if (keptAfterClose_.count(id) > 0) {
        if (held) return true;
        keptAfterClose_.erase(id); // pressed afresh: the learner's
    }
    if (guard_.box) pressedInMessage_.insert(id);
    if (!guard_.box || !keep) return false;
    auto* w = qobject_cast<QWidget*>(watched);
    // Swallowed: the message stays for the learner to answer.
    return w && (w == guard_.box || guard_.box->isAncestorOf(w));
}
