#include "ui/window/SettingsSaving.h"

#include "settings/Preferences.h"
#include "ui/messages/Messages.h"
#include "ui/layout/WndMain.h"
#include "ui/window/MainTextSize.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>

namespace SettingsSaving {

namespace {

// Lives as long as its window: a learner's act anywhere in the program
// (re)starts the timer for the save that SaveDue sets.
class Watcher : public QObject {
    Q_OBJECT
public:
    explicit Watcher(WndMain& w) : QObject(&w), window_(w)
    {
        setObjectName(QStringLiteral("quorelSettingsSaving"));
        clock_.start();
        timer_.setSingleShot(true);
        connect(&timer_, &QTimer::timeout, this, [this] {
            // A message on the screen is a question being answered: the
            // save waits until it is gone.
            if (QApplication::activeModalWidget()) {
                timer_.start(DelayMs);
                return;
            }
            burst_ = false;
            SaveNow(window_);
        });
        qApp->installEventFilter(this);
    }

    int lastScreen = -1;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonRelease:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
            changed();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            if (watched == &window_) changed();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void changed()
    {
        if (!Preferences::ProgramOK) return;
        const qint64 now = clock_.elapsed();
        if (!burst_) firstAct_ = now;
        burst_ = true;
        timer_.start(int(std::max<qint64>(0, SaveDue(firstAct_, now) - now)));
    }

    WndMain& window_;
    QTimer timer_;
    QElapsedTimer clock_;
    bool burst_ = false; // acts not saved yet
    qint64 firstAct_ = 0;
};

// The watcher itself: the cast checks the type, not only the name.
Watcher* watcherOf(WndMain& w) { return w.findChild<Watcher*>(QString(), Qt::FindDirectChildrenOnly); }

} // namespace

void Watch(WndMain& w)
{
    if (!watcherOf(w)) new Watcher(w);
}

void ScreenShown(WndMain& w)
{
    Watcher* watcher = watcherOf(w);
    if (!watcher) return;
    const int left = watcher->lastScreen;
    watcher->lastScreen = w.ThisScreen;
    if (left != w.ThisScreen && (left == Screen::Options || left == Screen::Overview)) SaveNow(w);
}

void ShowSettingsTaken(WndMain& w)
{
    if (!Preferences::TakeSettingsFromFile()) return;
    // The text size the file gives, as large as the window holds, as a
    // step of the learner's own would draw it.
    MainTextSize::FitAndShow(w);
    for (int i = 0; i < w.SpinCanvas.Count; ++i) w.SpinCanvas(i)->Refresh();
    w.TopCanvas->Refresh();
}

void SaveNow(WndMain& w)
{
    const auto names = Preferences::CustomListNames;
    const auto lists = std::make_unique<decltype(Preferences::CustomLists)>(Preferences::CustomLists);
    Preferences::WritePreferences();
    if (Preferences::CustomListNames != names || Preferences::CustomLists != *lists) {
        // Lists of the file joined the run's.
        w.SortCustomLists();
        if (w.ThisScreen == Screen::CustomLists) w.UpdateCLScreen();
    }
    ShowSettingsTaken(w);
    // What was joined is told once, after the page change or the act that
    // saved; a save that failed is told at the next list save or at close.
    QMetaObject::invokeMethod(
        &w, [] {
            QString message, explanation;
            if (Preferences::TakeReadNotice(message, explanation))
                Preferences::MsgResult = Preferences::OKCancelMessage(message, explanation, false);
        },
        Qt::QueuedConnection);
}

} // namespace SettingsSaving

#include "SettingsSaving.moc"
