#include "ui/window/PageScroll.h"

#include "ui/layout/WndMain.h"
#include "ui/shell/WindowFit.h"

#include <QApplication>
#include <QLineEdit>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <utility>

namespace PageScroll {

namespace {

// One line of the wheel or the scroll bar's arrows.
constexpr int kLine = 20;
// The scroll bars' width, as their look below draws them.
constexpr int kBar = WindowFit::ScrollBarWidth;
const QString kName = QStringLiteral("PageScroller");

// A handle clearly darker than its groove, and arrows at both ends: the
// style's own light grey handle in a light grey groove is hard to see.
const char* const kBarLook = R"(
QScrollBar { background: #E0E0E0; border: none; }
QScrollBar:vertical { width: 14px; margin: 14px 0 14px 0; }
QScrollBar:horizontal { height: 14px; margin: 0 14px 0 14px; }
QScrollBar::handle { background: #707070; border-radius: 4px; }
QScrollBar::handle:hover, QScrollBar::handle:pressed { background: #505050; }
QScrollBar::handle:vertical { min-height: 24px; margin: 1px 2px; }
QScrollBar::handle:horizontal { min-width: 24px; margin: 2px 1px; }
QScrollBar::add-page, QScrollBar::sub-page { background: none; }
QScrollBar::add-line, QScrollBar::sub-line { background: #CCCCCC; subcontrol-origin: margin; }
QScrollBar::add-line:vertical { height: 14px; subcontrol-position: bottom; }
QScrollBar::sub-line:vertical { height: 14px; subcontrol-position: top; }
QScrollBar::add-line:horizontal { width: 14px; subcontrol-position: right; }
QScrollBar::sub-line:horizontal { width: 14px; subcontrol-position: left; }
QScrollBar::up-arrow { width: 0; height: 0; border-left: 4px solid transparent; border-right: 4px solid transparent; border-bottom: 5px solid #303030; }
QScrollBar::down-arrow { width: 0; height: 0; border-left: 4px solid transparent; border-right: 4px solid transparent; border-top: 5px solid #303030; }
QScrollBar::left-arrow { width: 0; height: 0; border-top: 4px solid transparent; border-bottom: 4px solid transparent; border-right: 5px solid #303030; }
QScrollBar::right-arrow { width: 0; height: 0; border-top: 4px solid transparent; border-bottom: 4px solid transparent; border-left: 5px solid #303030; }
)";

QScrollBar* MakeBar(Qt::Orientation o, const QString& name, WndMain& w)
{
    auto* bar = new QScrollBar(o, &w);
    bar->setObjectName(name);
    bar->setStyleSheet(QString::fromLatin1(kBarLook));
    bar->setFocusPolicy(Qt::NoFocus);
    bar->setSingleStep(kLine);
    bar->hide();
    return bar;
}

// Sets a bar's range, page and value without its signal; shows it where
// `place` is a rectangle, hides it (at 0) where it is null.
void Fit(QScrollBar* bar, const QRect& place, int range, int page, int value)
{
    {
        const QSignalBlocker quiet(bar);
        bar->setRange(0, range);
        bar->setPageStep(page);
        bar->setValue(value);
    }
    if (place.isNull()) {
        bar->hide();
        return;
    }
    bar->setGeometry(place);
    bar->raise();
    bar->show();
}

// The scroll bars and what the page's scrolling watches, made the first
// time the page scrolls; a child of the main window.
class Scroller : public QObject {
public:
    explicit Scroller(WndMain& w)
        : QObject(&w), w_(w), pages_(w.Pages.get()), bar_(MakeBar(Qt::Vertical, QStringLiteral("PageScrollBar"), w)),
          barX_(MakeBar(Qt::Horizontal, QStringLiteral("PageScrollBarX"), w))
    {
        setObjectName(kName);
        connect(bar_, &QScrollBar::valueChanged, this, [this] { w_.ResizeTop(); });
        connect(barX_, &QScrollBar::valueChanged, this, [this] { w_.ResizeTop(); });
        connect(w.Pages.get(), &QStackedWidget::currentChanged, this, [this] { showAnew(); });
    }

    ~Scroller() override { qApp->removeEventFilter(this); }

    int scroll() const { return place_.range > 0 ? bar_->value() : 0; }
    int scrollX() const { return place_.rangeX > 0 ? barX_->value() : 0; }

    void scrollTo(int scroll) { bar_->setValue(std::clamp(scroll, 0, place_.range)); }

    // A page shown anew starts at its top left, where the learner begins
    // reading it; only a box to type in that takes the keyboard there is
    // brought into view (a button that takes it need not be).
    void showAnew()
    {
        if (!scrolls()) return;
        anew_ = true;
        bar_->setValue(0);
        barX_->setValue(0);
        revealSoon();
    }

    void follow(const WindowFit::PagePlace& place)
    {
        const bool began = !scrolls() && (place.range > 0 || place.rangeX > 0);
        place_ = place;
        Fit(bar_, place.scrollBar, place.range, place.view.height(), place.scroll);
        Fit(barX_, place.scrollBarX, place.rangeX, place.view.width(), place.scrollX);
        if (!scrolls()) {
            pages_->clearMask();
            qApp->removeEventFilter(this);
            return;
        }
        // Only the part in view shows and takes the pointer; the rest of
        // the panel stands behind the bar or past the window's edges.
        pages_->setMask(QRegion(place.scrollX, place.scroll, place.view.width(), place.view.height()));
        if (began) {
            qApp->installEventFilter(this);
            // A window opening too small for its page shows the page anew;
            // one made too small for it (help opening under it) keeps in
            // view the control the learner left the keyboard in.
            if (w_.isVisible()) revealSoon();
            else showAnew();
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::FocusIn:
            // Only a key the learner pressed (Tab, or one a page answers by
            // moving the keyboard on) brings the control it moved the focus
            // to into view. A click gives the focus to what is under the
            // pointer: the page stays still under it. The window made active
            // gives it back where it was, the page as the learner left it.
            // And a page's own refill, which hides, shows and focuses its
            // controls, leaves the page where the learner scrolled it.
            if (keying_ && onPage(watched)) revealSoon();
            break;
        case QEvent::KeyPress:
            // Any key pressed in the window: the focus it moves is the
            // learner's, until the key has been dealt with.
            if (watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == &w_) keyPressed();
            if (watched == w_.focusWidget() && onPage(watched)) revealSoon();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            // Kept in view as the page moves it (the next question's answer
            // box on another row) where it stood wholly in view. One the
            // learner has scrolled part or all of out of view stays so,
            // however the page lays it out anew: a page placed again at
            // each scroll may move it by a pixel, and bringing it back would
            // undo the learner's scrolling.
            if (watched == w_.focusWidget() && onPage(watched) && wasWhollyInView(static_cast<QWidget*>(watched), e))
                revealSoon();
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
    bool scrolls() const { return place_.range > 0 || place_.rangeX > 0; }

    bool onPage(QObject* o) const
    {
        return pages_ && o->isWidgetType() && pages_->isAncestorOf(static_cast<QWidget*>(o));
    }

    // Whether the whole of a control stood in view before this move or
    // resize.
    bool wasWhollyInView(const QWidget* c, const QEvent* e) const
    {
        QRect before = c->geometry();
        if (e->type() == QEvent::Move) before.moveTopLeft(static_cast<const QMoveEvent*>(e)->oldPos());
        else before.setSize(static_cast<const QResizeEvent*>(e)->oldSize());
        const QRect onPanel(c->parentWidget()->mapTo(pages_, before.topLeft()), before.size());
        return QRect(place_.scrollX, place_.scroll, place_.view.width(), place_.view.height()).contains(onPanel);
    }

    bool wheel(const QWheelEvent& e)
    {
        // A mouse wheel's notch scrolls as many lines as the desktop sets,
        // as Qt's own scroll bars do: the pixel distance some X servers
        // attach to a notch is a small fraction of that. A touchpad's pixel
        // distance is the finger's own.
        const bool touchpad = e.deviceType() == QInputDevice::DeviceType::TouchPad;
        const auto pixels = [touchpad](int pixel, int angle) {
            return touchpad && pixel != 0 ? pixel : angle * QApplication::wheelScrollLines() * kLine / 120;
        };
        int dy = pixels(e.pixelDelta().y(), e.angleDelta().y());
        int dx = pixels(e.pixelDelta().x(), e.angleDelta().x());
        // A page that scrolls only sideways takes the wheel sideways.
        if (place_.range == 0 && dx == 0) std::swap(dx, dy);
        const QPoint before(barX_->value(), bar_->value());
        bar_->setValue(std::clamp(bar_->value() - dy, 0, place_.range));
        barX_->setValue(std::clamp(barX_->value() - dx, 0, place_.rangeX));
        return QPoint(barX_->value(), bar_->value()) != before;
    }

    // A key the learner pressed is being dealt with until the events at
    // hand are done.
    void keyPressed()
    {
        if (keying_) return;
        keying_ = true;
        QTimer::singleShot(0, this, [this] { keying_ = false; });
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
        const bool anew = std::exchange(anew_, false);
        QWidget* f = w_.focusWidget();
        if (!scrolls() || !pages_ || !f || !f->isVisible() || !pages_->isAncestorOf(f)) return;
        if (anew && !qobject_cast<QLineEdit*>(f)) return;
        const QRect r(f->mapTo(pages_, QPoint(0, 0)), f->size());
        barX_->setValue(
            WindowFit::ScrollToShow(barX_->value(), place_.rangeX, place_.view.width(), r.left(), r.right() + 1));
        scrollTo(WindowFit::ScrollToShow(bar_->value(), place_.range, place_.view.height(), r.top(), r.bottom() + 1));
    }

    WndMain& w_;
    QPointer<QWidget> pages_;
    QScrollBar* bar_;
    QScrollBar* barX_;
    WindowFit::PagePlace place_;
    bool pending_ = false;
    bool anew_ = false;   // the page was shown anew since the last reveal
    bool keying_ = false; // a key the learner pressed is being dealt with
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

int ScrollX(const WndMain& w)
{
    const Scroller* s = Find(w);
    return s ? s->scrollX() : 0;
}

int BarWidth(const WndMain&) { return kBar; }

void ShowAnew(WndMain& w)
{
    if (Scroller* s = Find(w)) s->showAnew();
}

void Follow(WndMain& w, const WindowFit::PagePlace& place)
{
    Scroller* s = Find(w);
    if (!s && place.range == 0 && place.rangeX == 0) return;
    if (!s) s = new Scroller(w);
    s->follow(place);
}

} // namespace PageScroll
