#include "ui/window/SettingsSaving.h"

#include "settings/Preferences.h"
#include "ui/layout/WndMain.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

namespace SettingsSaving {

namespace {

// Lives as long as its window: a learner's act anywhere in the program
// starts the timer, unless it runs already, so that a stream of clicks
// still saves a moment after the first.
class Watcher : public QObject {
public:
    explicit Watcher(WndMain& w) : QObject(&w), window_(w)
    {
        setObjectName(QStringLiteral("quorelSettingsSaving"));
        timer_.setSingleShot(true);
        timer_.setInterval(DelayMs);
        connect(&timer_, &QTimer::timeout, this, [this] {
            // A message on the screen is a question being answered: the
            // save waits until it is gone.
            if (QApplication::activeModalWidget()) {
                timer_.start();
                return;
            }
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
        if (Preferences::ProgramOK && !timer_.isActive()) timer_.start();
    }

    WndMain& window_;
    QTimer timer_;
};

Watcher* watcherOf(WndMain& w) { return w.findChild<Watcher*>(QStringLiteral("quorelSettingsSaving"), Qt::FindDirectChildrenOnly); }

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

void SaveNow(WndMain& w)
{
    const auto before = Preferences::CustomListNames;
    Preferences::WritePreferences();
    if (Preferences::CustomListNames == before) return;
    // The lists of a file that could be read again joined the run's.
    w.SortCustomLists();
    if (w.ThisScreen == Screen::CustomLists) w.UpdateCLScreen();
}

} // namespace SettingsSaving
