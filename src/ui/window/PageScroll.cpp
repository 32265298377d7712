#include "ui/window/PageScroll.h"

#include "ui/layout/WndMain.h"
#include "ui/shell/WindowFit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>

namespace PageScroll {

namespace {

// One line of the wheel or the scroll bar's arrows.
constexpr int kLine = 20;
const QString kName = QStringLiteral("PageScroller");

// The scroll bar and what the page's scrolling watches, made the first
// time the page scrolls; a child of the main window.
class Scroller : public QObject {
public:
    explicit Scroller(WndMain& w) : QObject(&w), w_(w), pages_(w.Pages.get()), bar_(new QScrollBar(Qt::Vertical, &w))
    {
        setObjectName(kName);
        bar_->setObjectName(QStringLiteral("PageScrollBar"));
        bar_->setFocusPolicy(Qt::NoFocus);
        bar_->setSingleStep(kLine);
        bar_->hide();
        connect(bar_, &QScrollBar::valueChanged, this, [this] { w_.ResizeTop(); });
        // A page shown anew starts at its top, and shows the control that
        // takes the keyboard.
        connect(w.Pages.get(), &QStackedWidget::currentChanged, this, [this] {
            if (place_.range == 0) return;
            bar_->setValue(0);
            revealSoon();
        });
    }

    ~Scroller() override { qApp->removeEventFilter(this); }

    int scroll() const { return place_.range > 0 ? bar_->value() : 0; }

    void scrollTo(int scroll) { bar_->setValue(std::clamp(scroll, 0, place_.range)); }

    void follow(const WindowFit::PagePlace& place)
    {
        const bool began = place_.range == 0 && place.range > 0;
        place_ = place;
        if (place.range == 0) {
            bar_->hide();
            const QSignalBlocker quiet(bar_);
            bar_->setValue(0);
            pages_->clearMask();
            qApp->removeEventFilter(this);
            return;
        }
        {
            const QSignalBlocker quiet(bar_);
            bar_->setRange(0, place.range);
            bar_->setPageStep(place.view.height());
            bar_->setValue(place.scroll);
        }
        bar_->setGeometry(place.scrollBar);
        bar_->raise();
        bar_->show();
        // Only the part below the bar shows and takes the pointer; the rest
        // of the panel stands behind the bar.
        pages_->setMask(QRegion(0, place.scroll, place.panel.width(), place.view.height()));
        if (began) {
            qApp->installEventFilter(this);
            // The control with the focus, once the page is laid out anew.
            revealSoon();
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::FocusIn:
            // A click gives the focus to what is under the pointer: the page
            // stays still under it.
            if (static_cast<QFocusEvent*>(e)->reason() != Qt::MouseFocusReason && onPage(watched)) revealSoon();
            break;
        case QEvent::KeyPress:
        case QEvent::Move:
        case QEvent::Resize:
            if (watched == w_.focusWidget() && onPage(watched)) revealSoon();
            break;
        case QEvent::Wheel:
            // Reaches the panel where the control under the pointer has left it.
            if (watched == pages_) return wheel(*static_cast<QWheelEvent*>(e));
            break;
        default:
            break;
        }
        return false;
    }

private:
    bool onPage(QObject* o) const
    {
        return pages_ && o->isWidgetType() && pages_->isAncestorOf(static_cast<QWidget*>(o));
    }

    bool wheel(const QWheelEvent& e)
    {
        const int dy = !e.pixelDelta().isNull() ? e.pixelDelta().y()
                                                : e.angleDelta().y() * QApplication::wheelScrollLines() * kLine / 120;
        const int before = bar_->value();
        scrollTo(before - dy);
        return bar_->value() != before;
    }

    void revealSoon()
    {
        if (pending_) return;
        pending_ = true;
        QTimer::singleShot(0, this, [this] { reveal(); });
    }

    // The window's control with the focus (whether the window is active or
    // not) brought into view.
    void reveal()
    {
        pending_ = false;
        QWidget* f = w_.focusWidget();
        if (place_.range == 0 || !pages_ || !f || !f->isVisible() || !pages_->isAncestorOf(f)) return;
        const QRect r(f->mapTo(pages_, QPoint(0, 0)), f->size());
        scrollTo(WindowFit::ScrollToShow(bar_->value(), place_.range, place_.view.height(), r.top(), r.bottom() + 1));
    }

    WndMain& w_;
    QPointer<QWidget> pages_;
    QScrollBar* bar_;
    WindowFit::PagePlace place_;
    bool pending_ = false;
};

Scroller* Find(const WndMain& w)
{
    return dynamic_cast<Scroller*>(w.findChild<QObject*>(kName, Qt::FindDirectChildrenOnly));
}

} // namespace

int Scroll(const WndMain& w)
{
    const Scroller* s = Find(w);
    return s ? s->scroll() : 0;
}

int BarWidth(const WndMain& w) { return w.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &w); }

void Follow(WndMain& w, const WindowFit::PagePlace& place)
{
    Scroller* s = Find(w);
    if (!s && place.range == 0) return;
    if (!s) s = new Scroller(w);
    s->follow(place);
}

void ScrollTo(WndMain& w, int scroll)
{
    if (Scroller* s = Find(w)) s->scrollTo(scroll);
}

} // namespace PageScroll
