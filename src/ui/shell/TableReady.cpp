#include "ui/shell/TableReady.h"

#include "engine/VerbList.h"
#include "generate/xwords/XWords.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace TableReady {
namespace {

enum class State { Idle, Wanted, Building, Ready };
State state = State::Idle;

// Runs the build once after the watched window's first paint has gone out.
class FirstPaintWatch : public QObject {
public:
    explicit FirstPaintWatch(QWidget* window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // After this paint is flushed to the screen, not within it.
            QTimer::singleShot(0, this, [this] {
                Ensure();
                deleteLater();
            });
        }
        return false;
    }
};

// How long an open window that is never painted (minimised, on a screen
// that is off) waits before the table is built all the same.
constexpr int kUnpaintedDelayMs = 400;

} // namespace

void BuildAfterFirstPaint(QWidget* window)
{
    state = State::Wanted;
    auto* watch = new FirstPaintWatch(window);
    QTimer::singleShot(kUnpaintedDelayMs, watch, [] { Ensure(); });
}

void Ensure()
{
    if (state != State::Wanted) return;
    state = State::Building;
    // The order the table's steps rely on: the records, every form, the
    // persons of third-person-only verbs, the rule texts.
    XWords::Init();
    VerbList::InitVerbs();
    VerbList::FillVerbs();
    VerbList::Del3rdPerson();
    VerbList::InitRegStrs();
    state = State::Ready;
}

bool IsReady()
{
    return state == State::Ready;
}

} // namespace TableReady
