#include "ui/shell/DialogsOnScreen.h"

#include "settings/Preferences.h"
#include "ui/shell/OnceSoon.h"
#include "ui/shell/WindowFrame.h"
#include "ui/shell/WindowOnScreen.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QLayout>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QVariant>
#include <QVBoxLayout>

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
    // A request of the program's may still be on its way to the window
    // manager (the one for the size the screen had a moment ago, before
    // the manager's task bar took its part of the new one), and the
    // manager's own move, answered first, can have the dialog within the
    // new area meanwhile: the earlier request would then land last, past
    // the area. So the program asks again wherever it last asked for
    // another place, even where the dialog stands where it should.
    const char* asked = "quorelDialogAskedAt";
    const QVariant before = window->property(asked);
    if (kept != now || (before.isValid() && before.toRect() != kept)) {
        window->setProperty(asked, kept);
        PutAt(window, kept, PutAgain::EvenWhereItStands);
    }
    return kept;
}

namespace {

// The room the area leaves a window's content inside its frame.
QSize Room(const QWidget* window, const QRect& area)
{
    const QMargins frame = WindowFrame(window);
    return {area.width() - frame.left() - frame.right(), area.height() - frame.top() - frame.bottom()};
}

const QString kScrollName = QStringLiteral("DialogScroll");

// The dialog's content moved into a scroll area that fills it, where the
// area cannot hold the content's least size; once for a dialog. Its row of
// buttons (O.K., Cancel) at the foot stays outside, always in view.
void ScrollWhereTooLarge(QWidget* dialog, const QRect& area)
{
    if (!dialog->layout() || dialog->findChild<QScrollArea*>(kScrollName, Qt::FindDirectChildrenOnly)) return;
    const QSize least = dialog->minimumSizeHint();
    const QSize room = Room(dialog, area);
    if (least.width() <= room.width() && least.height() <= room.height()) return;
    QLayout* old = dialog->layout();
    QDialogButtonBox* buttons = nullptr;
    if (QLayoutItem* last = old->count() > 0 ? old->itemAt(old->count() - 1) : nullptr)
        if ((buttons = qobject_cast<QDialogButtonBox*>(last->widget()))) old->removeWidget(buttons);
    auto* content = new QWidget;
    content->setLayout(old); // takes the layout and its widgets
    auto* scroll = new QScrollArea(dialog);
    scroll->setObjectName(kScrollName);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    auto* layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    if (buttons) {
        // Spaced from the content as they were, the content's margin at
        // the foot theirs.
        const QMargins m = old->contentsMargins();
        buttons->setContentsMargins(m.left(), 0, m.right(), m.bottom());
        old->setContentsMargins(m.left(), m.top(), m.right(), 0);
        layout->setSpacing(old->spacing());
        layout->addWidget(buttons);
    }
    // The least size was the old layout's; the new one is the scroll
    // area's, and FitToContent's. Wider by the scroll bar where the area
    // has room for it, so that the content keeps its width.
    dialog->setMinimumSize(0, 0);
    const int bar = scroll->verticalScrollBar()->sizeHint().width();
    const int wide = std::max(dialog->width(), content->minimumSizeHint().width()) + bar;
    dialog->resize(QSize(wide, dialog->height()).boundedTo(room));
}

// What the dialog holds besides its scroll area, in height: the buttons
// below it and the space above them.
int BesidesScroll(QWidget* dialog, const QScrollArea* scroll)
{
    const QLayout* layout = dialog->layout();
    int rest = layout->contentsMargins().top() + layout->contentsMargins().bottom();
    for (int i = 0; i < layout->count(); ++i)
        if (const QWidget* w = layout->itemAt(i)->widget(); w && w != scroll) rest += layout->spacing() + w->sizeHint().height();
    return rest;
}

// A dialog whose content scrolls made as tall as its content asks, no
// taller than the area: its content grown or shrunk (a part of it shown or
// hidden) scrolls no more than the area makes it, and leaves no empty
// space. Its width stays. It is kept no smaller than that, where the area
// allows, by its least size, which the window manager keeps too: no
// narrower than the content's least width with the scroll bar beside it
// (the content scrolls only up and down), and no shorter than the content
// with its buttons.
void FitToContent(QWidget* dialog, QScrollArea* scroll, const QRect& area)
{
    const QSize room = Room(dialog, area);
    const QWidget* content = scroll->widget();
    const int bar = scroll->verticalScrollBar()->sizeHint().width();
    const QSize least(content->minimumSizeHint().width() + bar, content->sizeHint().height() + BesidesScroll(dialog, scroll));
    dialog->setMinimumSize(least.boundedTo(room));
    dialog->resize(QSize(std::max(dialog->width(), least.width()), least.height()).boundedTo(room));
}

// Watches a dialog's showing and resizing, and the size its content asks
// once it scrolls, and brings it within the work area once the events at
// hand are done with.
class OnScreenWatch : public QObject {
public:
    explicit OnScreenWatch(QWidget* dialog)
        : QObject(dialog), dialog_(dialog), soon_(this, [this] { Place(); })
    {
        setObjectName(QStringLiteral("DialogOnScreenWatch"));
        dialog->installEventFilter(this);
        PlaceWhenFramed(dialog, [this] { soon_.Request(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type t = event->type();
        if ((watched == dialog_ && (t == QEvent::Show || t == QEvent::Resize))
            || (watched == content_ && t == QEvent::LayoutRequest))
            soon_.Request();
        return false;
    }

private:
    void Place()
    {
        if (!dialog_->isVisible()) return;
        const QRect area = Preferences::ScreenArea();
        ScrollWhereTooLarge(dialog_, area);
        auto* scroll = dialog_->findChild<QScrollArea*>(kScrollName, Qt::FindDirectChildrenOnly);
        if (scroll && scroll->widget() != content_) {
            content_ = scroll->widget();
            content_->installEventFilter(this);
            asked_ = {};
        }
        // Fitted when the content asks for another size or the room the
        // area leaves it changes (another area, or the window manager's
        // frame come), not when the learner sizes the dialog.
        if (content_ && (content_->sizeHint() != asked_ || Room(dialog_, area) != room_)) {
            asked_ = content_->sizeHint();
            room_ = Room(dialog_, area);
            FitToContent(dialog_, scroll, area);
        }
        KeepWithin(dialog_, area);
    }

    QWidget* dialog_;
    QPointer<QWidget> content_; // what scrolls, once it does
    QSize asked_;               // the size it asked for when last fitted
    QSize room_;                // the room it was last fitted to
    OnceSoon soon_;
};

} // namespace

void KeepDialogOnScreen(QWidget* dialog)
{
    if (!dialog->findChild<QObject*>(QStringLiteral("DialogOnScreenWatch"), Qt::FindDirectChildrenOnly))
        new OnScreenWatch(dialog);
}
