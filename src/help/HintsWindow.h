#pragma once
// What the two help windows share: a row of buttons ("Prev", "Close help",
// the page caption, "Typing accents", "Next") above a read-only text field
// that holds the page, the layout of that row, the laying out of a page into
// the two fields, and the window's activation.
//
// Activation: a help window counts as active while it is shown, wherever
// the keyboard is: it becomes active when help opens and inactive when help
// closes or is hidden. While active it follows the main window's screen.
// Help never takes the keyboard, so typing carries on in the main window
// while help shows.

#include "help/HelpModel.h"

#include <QFont>
#include <QPointer>
#include <QWidget>

#include <array>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

class HintsWindow : public QWidget {
    Q_OBJECT
public:
    // Controls, created in the window's own order.
    QPlainTextEdit* edHints = nullptr;
    QLineEdit* edHead = nullptr;
    QPushButton* bnClose = nullptr;
    QPushButton* bnAccent = nullptr;
    std::array<QToolButton*, 2> bnPrevNext{}; // 0 "Prev", 1 "Next"
    QWidget* HintsCanvas = nullptr;           // never shown; its font measures the captions

    // Turns this window to help page `page` and shows it.
    virtual void GetHints(int page) = 0;
    // Lays the page model out into edHead and edHints.
    void ShowHints(const HelpModel::PageModel& model);

    // The window's events; public so that tests can raise them.
    virtual void Event_Activate() = 0;
    virtual void Event_Deactivate();
    virtual void Event_Close();
    virtual void Event_Resized();
    virtual void bnPrevNext_Action(int index) = 0;
    virtual void bnAccent_Action() = 0;
    virtual void bnClose_Action();

protected:
    explicit HintsWindow(bool small);

    // Creates one control of the row; the windows call these in their own order.
    void CreateHints();
    void CreateHead(bool focusRing);
    void CreateClose();
    void CreateAccent();
    void CreatePrevNext(int index);
    void CreateCanvas();

    // The font whose size measures the button captions.
    virtual QFont MeasureFont() const = 0;

    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void followShowing();
    void handBackKeyboard();
    void fitHead();
    const bool small_;
    bool active_ = false;
};

// The one instance of a help window class: null until it is made, and again
// once the main window that owns it is gone.
template <class Window>
QPointer<Window>& HelpInstance()
{
    static QPointer<Window> instance;
    return instance;
}

// Gives the main window the size of `g`, then its place (two steps, as a
// window manager takes them most reliably), its smallest height set first:
// to that height where it is below the smallest window's, for the while;
// else back to the smallest window's.
void SetMainGeometry(const QRect& g);
// Gives the main window its saved size and then its saved place: the
// height and top it had when help opened, and the width and left where
// opening help changed them, or the window the learner asked for since
// (GiveBackOnClosing); then the smallest size it had before help opened
// (KeepMinimumForClosing); maximised again where the learner had it so
// (MaximiseOnClosing); unmaximised later, it gets that size and place again.
void RestoreMainWindow();
// Ends what RestoreMainWindow set up for the next unmaximise (help opened
// again takes the window as it stands).
void ForgetLearnersWindow();
// The state (maximised or full screen, or none) RestoreMainWindow gives the
// main window back: help set it aside to make the window smaller.
void MaximiseOnClosing(Qt::WindowStates state);
// True when RestoreMainWindow maximises the window again.
bool MaximisedOnClosing();
// The main window's geometry and smallest size when help opened:
// RestoreMainWindow gives the size back, and the geometry where the learner
// has not changed it (else it keeps the window on the screen).
void KeepForClosing(const QRect& window, const QSize& least);
// The geometry RestoreMainWindow gives the main window, for one at `now`.
QRect MainWithoutHelp(const QRect& now);
// Has RestoreMainWindow give the main window `g`, the one the learner asked
// for while help was open.
void GiveBackOnClosing(const QRect& g);
// True when a help window other than `except` is shown.
bool OtherHelpShown(const HintsWindow* except);
