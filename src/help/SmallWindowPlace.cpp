#include "help/SmallWindowPlace.h"

#include "generate/GameBoards.h"
#include "generate/VerbTestData.h"
#include "generate/xwords/XWords.h"
#include "help/HelpPageView.h"
#include "help/WndHintsSmall.h"
#include "settings/Preferences.h"
#include "ui/layout/WndMain.h"
#include "ui/pages/crossword/WordSearchPlay.h"
#include "ui/shell/WindowFrame.h"
#include "ui/shell/WindowOnScreen.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <array>

// The small window's frame once it has been shown; until then none, and
// the placement takes the main window's for it.
QMargins SmallFrame()
{
    return HelpInstance<WndHintsSmall>() ? WindowFrame(wndHintsSmall()) : QMargins();
}

// The small window where a plan puts it, the page scrolled first as far as
// the plan says, so that what the learner works on comes clear of it.
// Across, its frame is kept within the work area: the plan puts it within
// the main window, whose side borders may run past the area's edges.
void PlaceSmall(WndMain* m, const HelpPlacement::Plan& plan)
{
    if (plan.scroll != 0)
        if (auto* bar = m->findChild<QScrollBar*>(QStringLiteral("PageScrollBar"), Qt::FindDirectChildrenOnly))
            bar->setValue(bar->value() + plan.scroll);
    const QRect area = Preferences::ScreenArea();
    const QMargins frame = SmallFrame();
    QRect g = plan.help;
    g.setWidth(std::min(g.width(), area.width() - frame.left() - frame.right()));
    g.moveLeft(std::clamp(g.left(), area.left() + frame.left(), area.right() - frame.right() - g.width() + 1));
    // Asked of the window system too where the window stands elsewhere
    // than the toolkit records (a request a busy window manager dropped).
    PutAt(wndHintsSmall(), g);
}

// The small window placed where help's plan for the page `view` puts it.
void PlaceSmallFor(WndMain* m, const HelpPlacement::PageView& view)
{
    PlaceSmall(m, HelpPlacement::PlanSmall(m->geometry(), Preferences::ScreenArea(), WindowFrame(m), SmallFrame(), view));
}

namespace {

// The dialog or message box open that the learner must answer first (it
// blocks the main window); null where none.
QWidget* OpenDialog()
{
    QWidget* dialog = QApplication::activeModalWidget();
    return dialog && dialog->isVisible() && dialog != HelpInstance<WndHintsSmall>() ? dialog : nullptr;
}

// Watches a dialog the small window is held back for: once the dialog
// has closed (hidden, or gone without that) and its answer has been acted
// on (the events at hand done with), the small window is placed for the
// page as it then stands and shown, or held back again for another dialog
// still open.
class AfterTheDialog : public QObject {
public:
    AfterTheDialog(QWidget* dialog, WndMain* m) : QObject(dialog), main_(m)
    {
        setObjectName(Name());
        dialog->installEventFilter(this);
    }
    ~AfterTheDialog() override { Soon(main_); }

    static QString Name() { return QStringLiteral("SmallHelpAfterTheDialog"); }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Hide) Soon(main_);
        return false;
    }

private:
    static void Soon(const QPointer<WndMain>& main)
    {
        if (!qApp || !main) return;
        QTimer::singleShot(0, qApp, [main] {
            WndHintsSmall* small = HelpInstance<WndHintsSmall>();
            if (!main || !small || !small->waiting) return;
            if (!OpenDialog()) PlaceSmallFor(main, HelpPageView::Of(*main));
            ShowSmall(main);
        });
    }

    QPointer<WndMain> main_;
};

} // namespace

void ShowSmall(WndMain* m)
{
    WndHintsSmall* small = wndHintsSmall();
    if (QWidget* dialog = OpenDialog()) {
        if (small->isVisible()) return;
        small->waiting = true;
        if (!dialog->findChild<AfterTheDialog*>(AfterTheDialog::Name(), Qt::FindDirectChildrenOnly))
            new AfterTheDialog(dialog, m);
        return;
    }
    small->show();
    small->raise();
}

// The small window placed anew for the frame the window manager gives it:
// it was placed with the main window's frame before it first showed.
void PlaceSmallWhenFramed(WndMain* m)
{
    static QPointer<WndHintsSmall> watched;
    if (watched == wndHintsSmall()) return;
    watched = wndHintsSmall();
    PlaceWhenFramed(watched, [m] {
        if (SmallHintsShown()) PlaceSmallFor(m, HelpPageView::Of(*m));
    });
}

namespace {

// The small window moved off the new screen's main buttons and the
// learner's new work when it lies over one of them, the page scrolled
// where the work lies out of its view; elsewhere it stays where it is.
void KeepMainButtonsVisible(WndMain* m)
{
    WndHintsSmall* small = wndHintsSmall();
    const HelpPlacement::PageView view = HelpPageView::Of(*m);
    if (!HelpPlacement::CoversAMainButton(small->geometry(), SmallFrame(), view)
        && !HelpPlacement::CoversTheWork(small->geometry(), SmallFrame(), view) && !HelpPlacement::WorkOutOfView(view))
        return;
    PlaceSmallFor(m, view);
}

// The learner has scrolled the page: the small window moves off a main
// button or the work the scroll brought under it, made shorter where need
// be; the page itself is never scrolled back, the scroll is the learner's.
void FollowTheScroll(WndMain* m)
{
    const HelpPlacement::PageView view = HelpPlacement::AsScrolled(HelpPageView::Of(*m));
    const QRect small = wndHintsSmall()->geometry();
    if (!HelpPlacement::CoversAMainButton(small, SmallFrame(), view)
        && !HelpPlacement::CoversTheWork(small, SmallFrame(), view))
        return;
    PlaceSmallFor(m, view);
}

} // namespace

// The small window looked at again once the page has drawn itself anew.
void KeepMainButtonsVisibleSoon(WndMain* m)
{
    QTimer::singleShot(0, m, [m] {
        if (SmallHintsShown()) KeepMainButtonsVisible(m);
    });
}

// The small window placed for a page just shown, as opening help on it
// places it: after the page has been laid out, scrolled back to its top
// where it is shown anew and to the box that takes the keyboard (each
// asked for before this, so done before it); the page is then the
// learner's to scroll.
void PlaceSmallForTheNewPageSoon(WndMain* m)
{
    QTimer::singleShot(0, m, [m] {
        if (SmallHintsShown()) PlaceSmallFor(m, HelpPageView::Of(*m));
    });
}

namespace {

// What the learner works on changes within a page too: the next question
// of a test, another box of the grid taking the keyboard, another word
// selected in a puzzle, another cell or word taken in a word game. The
// page's canvases are watched for it as they paint (the learner's
// scrolling paints them too, and leaves the small window where it is), and
// the keyboard as it moves.
class WorkWatch : public QObject {
public:
    explicit WorkWatch(WndMain* m) : QObject(m), window_(m)
    {
        setObjectName(QStringLiteral("HelpWorkWatch"));
        for (QWidget* canvas : {static_cast<QWidget*>(m->vt1Canvas), static_cast<QWidget*>(m->cw1Canvas),
                                static_cast<QWidget*>(m->wg1Canvas), static_cast<QWidget*>(m->wg2Canvas)})
            canvas->installEventFilter(this);
        if (auto* bar = m->findChild<QScrollBar*>(QStringLiteral("PageScrollBar"), Qt::FindDirectChildrenOnly))
            connect(bar, &QScrollBar::valueChanged, this, [this] {
                if (WndMain* main = Main(); main && SmallHintsShown()) FollowTheScroll(main);
            });
        connect(qApp, &QApplication::focusChanged, this, [this] {
            if (SmallHintsShown()) Notice();
        });
        // The grid's boxes as they are clicked into (a window not active
        // has its focus moved without a word).
        for (int i = 0; i < TextBox::GridRows; ++i) m->vtEdit(i)->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (!SmallHintsShown()) return false;
        if (e->type() == QEvent::Paint && !qobject_cast<QLineEdit*>(watched)) Notice();
        // Once the press has moved the focus.
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::FocusIn)
            QTimer::singleShot(0, this, [this] { Notice(); });
        return false;
    }

private:
    // The main window; null once its own part is destroyed (the focus
    // leaves it, and its children go, while the QWidget part closes).
    WndMain* Main() const { return qobject_cast<WndMain*>(window_); }

    // The small window looked at again where the work has changed.
    void Notice()
    {
        WndMain* m = Main();
        if (!m) return;
        const XWords::CrosswordSelection& s = XWords::Selection();
        const GameBoards& b = Boards();
        // A word search's selected cell is where a drag starts, not a word
        // being worked, unless it waits for the click on the word's end.
        const bool cells = !m->WordSearch || WordSearchPlay::StartWaiting();
        Work now;
        now.screen = m->ThisScreen;
        now.question = VerbTestData::ShowTestNo;
        // Only a grid's row moves the work with the box typed in; another
        // box (a list's name, the go-to box) is no new work, and a page the
        // learner scrolled away from it stays where it is.
        now.box = TextBox::IsGridRow(m->SelectedVTRow) ? m->SelectedVTRow : 0;
        for (int i = 0; i < TextBox::GridRows; ++i)
            if (m->focusWidget() == m->vtEdit(i)) now.box = i;
        if (cells) now.cell = {s.SelectedCol, s.SelectedRow};
        now.word = {s.SelectedClueCol, s.SelectedClueRow, s.SelectedAcross};
        now.game = {b.FromCol, b.FromRow, b.WordWorked};
        if (!(now == last_)) KeepMainButtonsVisibleSoon(m);
        last_ = now;
    }

    // What the learner works on, as far as it moves the work on the page.
    struct Work {
        int screen = 0;
        int question = 0;                   // a test's question
        int box = 0;                        // the grid's answer box taking the keyboard
        std::array<int, 2> cell = {-1, -1}; // a puzzle's selected cell
        std::array<int, 3> word = {};       // a crossword's selected word, and which way
        std::array<int, 3> game = {};       // a word game's cell, and the word worked
        bool operator==(const Work&) const = default;
    };

    QWidget* window_;
    Work last_;
};

} // namespace

void WatchTheWork(WndMain* m)
{
    if (!m->findChild<QObject*>(QStringLiteral("HelpWorkWatch"), Qt::FindDirectChildrenOnly)) new WorkWatch(m);
}
