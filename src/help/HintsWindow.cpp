#include "help/HintsWindow.h"

#include "help/HelpPlacement.h"
#include "help/LearnersWindow.h"
#include "settings/Preferences.h"
#include "ui/layout/WndMain.h"
#include "ui/shell/AppInfo.h"
#include "ui/shell/Pictures.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QWindow>

#include <algorithm>

namespace {
const QColor kPage(0xF2, 0xF2, 0xF2);
const QColor kHead(0xF0, 0xF0, 0xF0);
} // namespace

HintsWindow::HintsWindow(bool small)
    // Neither window takes the keyboard: typing carries on in the main
    // window while help shows.
    : QWidget(wndMain(), Qt::Dialog | Qt::WindowDoesNotAcceptFocus | (small ? Qt::CustomizeWindowHint | Qt::WindowTitleHint : Qt::FramelessWindowHint)),
      small_(small)
{
    setWindowTitle(QStringLiteral("Hints"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The small window may be made lower, to leave the learner's work
    // visible (HelpPlacement::LeastSmallHeight).
    setMinimumSize(64, small ? HelpPlacement::LeastSmallHeight : 64);
    setMaximumSize(32000, 32000);
    QPalette p = palette();
    p.setColor(QPalette::Window, kPage);
    setPalette(p);
    setAutoFillBackground(true);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] { handBackKeyboard(); });
}

void HintsWindow::CreateHints()
{
    edHints = new QPlainTextEdit(this);
    edHints->setObjectName(QStringLiteral("edHints"));
    edHints->setReadOnly(true);
    edHints->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    edHints->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edHints->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    edHints->setFrameShape(QFrame::StyledPanel);
    edHints->setAttribute(Qt::WA_MacShowFocusRect, false);
    QPalette p = edHints->palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    edHints->setPalette(p);
}

void HintsWindow::CreateHead(bool focusRing)
{
    edHead = new QLineEdit(QStringLiteral("Header"), this);
    edHead->setObjectName(QStringLiteral("edHead"));
    edHead->setReadOnly(true);
    edHead->setFrame(false);
    edHead->setAlignment(Qt::AlignCenter);
    edHead->setAttribute(Qt::WA_MacShowFocusRect, focusRing);
    if (!focusRing) edHead->setFocusPolicy(Qt::NoFocus);
    QFont f = edHead->font();
    f.setBold(true);
    f.setUnderline(true);
    edHead->setFont(f);
    QPalette p = edHead->palette();
    p.setColor(QPalette::Base, kHead);
    p.setColor(QPalette::Text, Qt::black);
    edHead->setPalette(p);
}

void HintsWindow::CreateClose()
{
    bnClose = new QPushButton(QStringLiteral("Close help"), this);
    bnClose->setObjectName(QStringLiteral("bnClose"));
    bnClose->setAutoDefault(false);
    connect(bnClose, &QPushButton::clicked, this, [this] { bnClose_Action(); });
}

void HintsWindow::CreateAccent()
{
    bnAccent = new QPushButton(QStringLiteral("Typing accents"), this);
    bnAccent->setObjectName(QStringLiteral("bnAccent"));
    bnAccent->setAutoDefault(false);
    connect(bnAccent, &QPushButton::clicked, this, [this] { bnAccent_Action(); });
}

void HintsWindow::CreatePrevNext(int index)
{
    auto* b = new QToolButton(this);
    const QPixmap& pic = index == 0 ? A1L() : A1R();
    b->setIcon(QIcon(pic));
    b->setIconSize(PictureSize(pic));
    b->setObjectName(QStringLiteral("bnPrevNext%1").arg(index));
    b->setText(index == 0 ? QStringLiteral("Prev") : QStringLiteral("Next"));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // "Next" carries its arrow at the right, after the caption.
    if (index == 1) b->setLayoutDirection(Qt::RightToLeft);
    b->setFocusPolicy(Qt::NoFocus);
    QFont f = b->font();
    f.setPixelSize(12);
    b->setFont(f);
    connect(b, &QToolButton::clicked, this, [this, index] { bnPrevNext_Action(index); });
    bnPrevNext[index] = b;
}

void HintsWindow::CreateCanvas()
{
    HintsCanvas = new QWidget(this);
    HintsCanvas->setObjectName(QStringLiteral("HintsCanvas"));
    HintsCanvas->resize(28, 20);
    HintsCanvas->setFocusPolicy(Qt::NoFocus);
    HintsCanvas->hide();
}

void HintsWindow::ShowHints(const HelpModel::PageModel& model)
{
    edHints->hide();
    edHead->setText(model.ThisCaption);
    edHints->setPlainText(QString());
    edHints->setPlainText(HelpModel::HintsText(model));
    fitHead();
    edHints->show();
    edHints->verticalScrollBar()->setValue(0);
    edHints->viewport()->update();
}

void HintsWindow::fitHead()
{
    // A caption wider than its field is drawn smaller until it fits, so
    // that the learner always reads the whole of it.
    QFont f = edHead->font();
    int size = AppInfo::TextPixels;
    const int room = edHead->width() - 6;
    f.setPixelSize(size);
    while (size > 8 && QFontMetrics(f).horizontalAdvance(edHead->text()) > room) f.setPixelSize(--size);
    if (edHead->font() != f) edHead->setFont(f);
    edHead->setCursorPosition(0);
}

void HintsWindow::Event_Deactivate()
{
    wndMain()->HintsShowing = OtherHelpShown(this);
}

void HintsWindow::Event_Close()
{
    WndMain* m = wndMain();
    m->HintsShowing = OtherHelpShown(this);
    RestoreMainWindow();
    m->SetTheFocus();
}

void HintsWindow::bnClose_Action()
{
    close();
}

void HintsWindow::Event_Resized()
{
    const QFontMetricsF fm(MeasureFont());
    HelpPlacement::RowInput in;
    in.W = width();
    in.H = height();
    in.prevPicture = PictureSize(A1L());
    in.nextPicture = PictureSize(A1R());
    in.prevCaption = fm.horizontalAdvance(bnPrevNext[0]->text());
    in.nextCaption = fm.horizontalAdvance(bnPrevNext[1]->text());
    in.closeCaption = fm.horizontalAdvance(bnClose->text());
    in.accentCaption = fm.horizontalAdvance(bnAccent->text());
    in.small = small_;
    const HelpPlacement::Row r = HelpPlacement::LayoutRow(in);
    auto place = [](QWidget* w, const QRect& g) {
        if (w->geometry() != g) w->setGeometry(g);
    };
    place(bnPrevNext[0], r.prev);
    place(edHints, r.hints);
    QFont f = edHints->font();
    if (f.pixelSize() != Preferences::MainFont) {
        f.setPixelSize(Preferences::MainFont);
        edHints->setFont(f);
    }
    place(bnPrevNext[1], r.next);
    place(bnClose, r.close);
    place(bnAccent, r.accent);
    place(edHead, r.head);
    fitHead();
    edHead->update();
    edHints->viewport()->update();
}

void HintsWindow::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    Event_Resized();
}

void HintsWindow::closeEvent(QCloseEvent* e)
{
    QWidget::closeEvent(e);
    Event_Close();
}

void HintsWindow::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    followShowing();
}

void HintsWindow::hideEvent(QHideEvent* e)
{
    QWidget::hideEvent(e);
    followShowing();
}

void HintsWindow::followShowing()
{
    // The window's own visibility, not the screen's: a window hidden along
    // with a minimised main window stays open.
    const bool now = isVisible();
    if (now == active_) return;
    active_ = now;
    if (now) Event_Activate();
    else Event_Deactivate();
}

void HintsWindow::handBackKeyboard()
{
    // Where the platform gives help the keyboard all the same, hand it back.
    // Some platforms let no program move activation between its windows.
    QWidget* mainWindow = parentWidget();
    if (!mainWindow || QGuiApplication::focusWindow() != windowHandle()) return;
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) mainWindow->activateWindow();
}

bool OtherHelpShown(const HintsWindow* except)
{
    const QList<HintsWindow*> windows = wndMain()->findChildren<HintsWindow*>(Qt::FindDirectChildrenOnly);
    for (const HintsWindow* h : windows)
        if (h != except && h->isVisible()) return true;
    return false;
}
