#include "help/HintsWindow.h"

#include "help/HelpPlacement.h"
#include "settings/Preferences.h"
#include "ui/layout/WndMain.h"
#include "ui/shell/AppInfo.h"
#include "ui/shell/Pictures.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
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
    // The pane is part of the main window, along its foot; the small
    // window is a window of its own. Neither takes the keyboard: typing
    // carries on in the page while help shows.
    : QWidget(wndMain(), small ? Qt::Dialog | Qt::WindowDoesNotAcceptFocus | Qt::CustomizeWindowHint | Qt::WindowTitleHint : Qt::Widget),
      small_(small)
{
    setWindowTitle(QStringLiteral("Hints"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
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
    edHints->setFocusPolicy(Qt::NoFocus);
    QPalette p = edHints->palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    edHints->setPalette(p);
}

void HintsWindow::CreateHead()
{
    edHead = new QLabel(QStringLiteral("Header"), this);
    edHead->setObjectName(QStringLiteral("edHead"));
    edHead->setAlignment(Qt::AlignCenter);
    // The page's caption, read only: help never takes the keyboard.
    edHead->setAttribute(Qt::WA_MacShowFocusRect, false);
    edHead->setFocusPolicy(Qt::NoFocus);
    edHead->setTextInteractionFlags(Qt::NoTextInteraction);
    QFont f = edHead->font();
    f.setBold(true);
    f.setUnderline(true);
    edHead->setFont(f);
    edHead->setAutoFillBackground(true);
    QPalette p = edHead->palette();
    p.setColor(QPalette::Window, kHead);
    p.setColor(QPalette::WindowText, Qt::black);
    edHead->setPalette(p);
}

void HintsWindow::CreateClose()
{
    bnClose = new QPushButton(QStringLiteral("Close help"), this);
    bnClose->setObjectName(QStringLiteral("bnClose"));
    bnClose->setAutoDefault(false);
    bnClose->setFocusPolicy(Qt::NoFocus);
    connect(bnClose, &QPushButton::clicked, this, [this] { bnClose_Action(); });
}

void HintsWindow::CreateAccent()
{
    bnAccent = new QPushButton(QStringLiteral("Typing accents"), this);
    bnAccent->setObjectName(QStringLiteral("bnAccent"));
    bnAccent->setAutoDefault(false);
    bnAccent->setFocusPolicy(Qt::NoFocus);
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
    // Another caption may need another size, or two lines.
    Event_Resized();
    edHints->show();
    edHints->verticalScrollBar()->setValue(0);
    edHints->viewport()->update();
}

int HintsWindow::fitHead(bool ownRow)
{
    // A caption wider than its field is drawn smaller until it fits, so
    // that the learner always reads the whole of it. On a row of its own
    // (a narrow pane beside the main window) a caption that would need a
    // size under kLeastOneLine goes on two lines instead, as large as they
    // hold it.
    constexpr int kLeastOneLine = 10;
    constexpr int kLeast = 8;
    const QString text = edHead->text();
    const int room = edHead->width() - 6;
    QFont f = edHead->font();
    const auto fits = [&](int size, int lines) {
        f.setPixelSize(size);
        const QFontMetrics fm(f);
        const int flags = Qt::AlignCenter | (lines > 1 ? Qt::TextWordWrap : 0);
        const QRect drawn = fm.boundingRect(QRect(0, 0, room, 10000), flags, text);
        return fm.horizontalAdvance(text) <= room * lines && drawn.width() <= room && drawn.height() <= lines * fm.lineSpacing();
    };
    const int largest = AppInfo::TextPixels;
    int size = largest;
    while (size > kLeast && !fits(size, 1)) --size;
    const bool two = ownRow && size < kLeastOneLine;
    if (two) {
        size = largest;
        while (size > kLeast && !fits(size, 2)) --size;
    }
    f.setPixelSize(size);
    if (edHead->font() != f) edHead->setFont(f);
    edHead->setWordWrap(two);
    return two ? std::max(edHead->height(), 2 * QFontMetrics(f).lineSpacing() + 4) : edHead->height();
}

void HintsWindow::Event_Deactivate()
{
    // Hidden with its main window as that goes, help asks nothing of it.
    if (auto* m = qobject_cast<WndMain*>(parentWidget())) m->HintsShowing = OtherHelpShown(this);
}

void HintsWindow::Event_Close()
{
    WndMain* m = wndMain();
    m->HintsShowing = OtherHelpShown(this);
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
    // The caption on a row of its own may take a second line, the text
    // below moved down for it.
    const bool ownRow = r.head.top() > r.prev.bottom();
    const int headHeight = fitHead(ownRow);
    if (headHeight > r.head.height()) {
        const int more = headHeight - r.head.height();
        place(edHead, r.head.adjusted(0, 0, 0, more));
        place(edHints, r.hints.adjusted(0, more, 0, 0));
    }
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
    if (!isWindow() || !mainWindow || !windowHandle() || QGuiApplication::focusWindow() != windowHandle()) return;
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) mainWindow->activateWindow();
}

bool OtherHelpShown(const HintsWindow* except)
{
    const QWidget* main = except->parentWidget();
    if (!main) return false;
    const QList<HintsWindow*> windows = main->findChildren<HintsWindow*>(Qt::FindDirectChildrenOnly);
    for (const HintsWindow* h : windows)
        if (h != except && h->isVisible()) return true;
    return false;
}
