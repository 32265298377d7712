#pragma once
// The docked help window: a pane that hangs under the main window, as wide
// as it (or, on a screen too short for that, a column beside it, as high as
// it), and follows it when it moves or changes size, never covering it;
// once the window stands still, both are placed again as opening help
// places them. Its one instance also holds the program's help page model,
// which the small help window borrows, also while this window is hidden.

#include "help/HintsWindow.h"

#include <QMargins>
#include <QRect>

#include <algorithm>
#include <vector>

class QTimer;

class WndHints : public HintsWindow {
    Q_OBJECT
public:
    WndHints();

    HelpModel::PageModel model;
    // The size in which HintsCanvas measures captions: the toolkit's default
    // until the first activation of either help window, then the main text size.
    QFont canvasFont;
    // The pane's height as help placed it under the main window (200, 150,
    // or 130 where the window's page scrolls), or its width as help placed
    // it beside the main window; the other is 0. Where the main window has
    // moved, the pane may stand elsewhere for a while, and smaller.
    int paneHeight = 200;
    int paneColumn = 0;

    // ThisHintsIdx := page, then GetHintText and ShowHints.
    void GetHints(int page) override;
    void GetHintText();
    void ShowHints();

    void Event_Activate() override;
    void Event_Close() override;
    void bnPrevNext_Action(int index) override;
    void bnAccent_Action() override;

    // The main window's geometry as help last asked for it, or accepted it
    // where it stood; any other comes from the learner or the window
    // manager (HelpWindows::PlaceAgain tells which).
    QRect Asked() const { return asked_; }
    void Asked(const QRect& main) { asked_ = main; }
    // True from the moment help takes the main window out of the maximised
    // state until it has stood still once afterwards.
    bool Unmaximising() const { return unmaximising_; }
    void Unmaximising(bool on) { unmaximising_ = on; }
    // Windows the main window passes through on its way to where help
    // asked, which a window manager may show late, each for a while: the
    // new size at the old place (help asks for the size first), and the
    // window from before a maximise help undid. None since help opened; the
    // latest few are kept.
    void Passing(const QRect& main)
    {
        if (!main.isValid()) return;
        if (passing_.size() >= 16) passing_.erase(passing_.begin());
        passing_.push_back(main);
    }
    bool PassedThrough(const QRect& main) const
    {
        return std::find(passing_.begin(), passing_.end(), main) != passing_.end();
    }
    void ForgetPassing() { passing_.clear(); }
    // How often help has asked again for a place it did not get.
    int Asks() const { return asks_; }
    void Asks(int n) { asks_ = n; }

    // The pane beside the main window as the window stands now: under it,
    // above it or beside it, never over it (HelpPlacement::PlacePane).
    void PlaceBeside();
    // HelpWindows::PlaceAgain once the main window has stood still a
    // moment from now, whether or not it moves meanwhile.
    void LookAgainSoon();
    // True while a placement waits for the main window to stand still.
    bool Placing() const;

protected:
    QFont MeasureFont() const override { return canvasFont; }
    bool eventFilter(QObject* watched, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    // What the pane follows: the main window's geometry, its frame (which a
    // window manager may change with no event reaching the window, as when
    // it gives the borders back to a window leaving the maximised state)
    // and its state.
    struct Look {
        QRect geometry;
        QMargins frame;
        Qt::WindowStates state;
        friend bool operator==(const Look&, const Look&) = default;
    };
    // Looks at the main window: where it changed since the last look, the
    // pane follows it at once, and the two are placed again once it has
    // stood still a moment (a drag is not fought step by step).
    void lookAtMainWindow();
    QRect asked_;
    bool unmaximising_ = false;
    std::vector<QRect> passing_;
    int asks_ = 0;
    Look seen_;
    QTimer* still_ = nullptr;
    QTimer* looks_ = nullptr;
};

// The one docked help window, created hidden on first use.
WndHints* wndHints();
// True when the instance exists (it is never created by asking this).
bool HintsExist();
