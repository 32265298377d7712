#pragma once
// What the two help windows share: a row of buttons ("Prev", "Close help",
// the page caption, "Typing accents", "Next") above a read-only text field
// that holds the page, the layout of that row (in a narrow pane the
// buttons stack and the caption takes a row of its own, on two lines where
// one would need a size under 10 pixels), the laying out of a page into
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

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

class HintsWindow : public QWidget {
    Q_OBJECT
public:
    // Controls, created in the window's own order.
    QPlainTextEdit* edHints = nullptr;
    QLabel* edHead = nullptr;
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
    void CreateHead();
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
    // The caption's size, and lines, for its field; returns the height it
    // needs: more than the field's where the field, on a row of its own,
    // takes it on two lines.
    int fitHead(bool ownRow);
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

// True when a help window other than `except` is shown.
bool OtherHelpShown(const HintsWindow* except);
