/*
 * Builds two composite controls on Qt widgets: a pair of arrow buttons whose clicks run the up and
 * down hooks, and a stack of pages shown one at a time. ApplyOwn takes the properties particular
 * to each control and answers false for a name it does not handle. PagePanel makes its pages from
 * PanelCount, so that property has to come before a Value that selects one of them.
 */
#include "ui/layout/ControlSupport.h"

#include "ui/shell/ControlsReady.h"

// --- UpDownArrows ------------------------------------------------------------

UpDownArrows::UpDownArrows(int index, QWidget* parent)
    : QWidget(parent), Control(this, Kind::UpDownArrows, index), up_(new QToolButton(this)),
      down_(new QToolButton(this))
{
    setFocusPolicy(Qt::NoFocus);
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {up_, down_}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setIconSize(QSize(7, 7));
    }
    connect(up_, &QToolButton::clicked, this, [this] {
        if (Hooks.up)
            Hooks.up();
    });
    connect(down_, &QToolButton::clicked, this, [this] {
        if (Hooks.down)
            Hooks.down();
    });
}

bool UpDownArrows::ApplyOwn(const QByteArray& n, const PropValue& v)
{
    if (n != "AcceptFocus")
        return false;
    setFocusPolicy(v.Bool() ? Qt::StrongFocus : Qt::NoFocus);
    return true;
}

void UpDownArrows::resizeEvent(QResizeEvent*)
{
    // The lower button takes the odd pixel: a height of 21 gives 10 above and 11 below.
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    down_->setGeometry(0, half, width(), height() - half);
}

// --- PagePanel ---------------------------------------------------------------

PagePanel::PagePanel(int index, QWidget* parent)
    : QStackedWidget(parent), Control(this, Kind::PagePanel, index)
{
    setFrameShape(QFrame::NoFrame);
}

void PagePanel::SetValue(int v)
{
    // A page's controls exist before it shows.
    ControlsReady::EnsurePage(v);
    if (v >= 0 && v < count())
        setCurrentIndex(v);
    // Runs even when v names no page or the page already showing; setting the Value property does
    // not run it.
    if (Hooks.change)
        Hooks.change();
}

void PagePanel::RaiseOpen()
{
    if (opened_)
        return;
    // Set before the hook runs, so a nested call returns at once.
    opened_ = true;
    if (Hooks.open)
        Hooks.open();
}

bool PagePanel::ApplyOwn(const QByteArray& n, const PropValue& v)
{
    if (n == "PanelCount") {
        while (count() < v.Int()) {
            auto* page = new QWidget;
            page->setObjectName(QStringLiteral("page%1").arg(count()));
            addWidget(page);
        }
    } else if (n == "Value") {
        if (v.Int() < 0 || v.Int() >= count())
            return false;
        setCurrentIndex(v.Int());
    } else {
        return false;
    }
    return true;
}
