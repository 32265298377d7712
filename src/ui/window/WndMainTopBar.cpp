// The top button bar, the page panel's place below it and the title band
// that stands in for the bar during the first-run overview.

#include "ui/layout/WndMain.h"

#include "settings/Preferences.h"
#include "ui/messages/Messages.h"
#include "ui/shell/Graphics.h"
#include "ui/shell/HelpHooks.h"
#include "ui/window/KeptWork.h"
#include "ui/window/PageScroll.h"
#include "ui/shell/Pictures.h"
#include "ui/shell/TopBarLayout.h"
#include "ui/shell/WindowFit.h"

#include <algorithm>

void WndMain::ResizeTop()
{
    // Open help's pane takes the window's foot; the bar and the page have
    // the rest.
    const int pane = std::clamp(HelpHooks::PaneHeight(), 0, height());
    const int H = height() - pane;
    const TopBar::Layout l = TopBar::LayoutFor(width(), H);
    for (int i = 0; i < TopBar::ButtonCount; ++i) {
        if (!TopBar::ButtonFor(i)) continue;
        const QRect& r = l.buttons[i];
        TopBtn(i)->SetBounds(r.left(), r.top(), r.width(), r.height());
        TopBtn(i)->SetTextSize(TopBar::CaptionSize);
    }
    // A window shorter or narrower than its smallest size scrolls the page
    // under the bar.
    const WindowFit::PagePlace page = WindowFit::PlacePage(width(), H, l.pages.top(), PageScroll::Scroll(*this),
                                                           PageScroll::BarWidth(*this), PageScroll::ScrollX(*this));
    Pages->SetBounds(page.panel.left(), page.panel.top(), page.panel.width(), page.panel.height());
    PageScroll::Follow(*this, page);
    TopCanvas->SetBounds(l.titleBand.left(), l.titleBand.top(), l.titleBand.width(), l.titleBand.height());
    if (pane > 0) HelpHooks::PanePlaced(QRect(0, H, width(), pane));
}

void WndMain::TopBtn_Paint(int index, Graphics& g)
{
    const TopBar::Button* b = TopBar::ButtonFor(index);
    if (!b) return;
    const int Wb = TopBtn(index)->Width();
    const int Hb = TopBtn(index)->Height();
    const bool active = index == ThisBtn;
    if (active) {
        g.SetForeColor(Color(0x0080FF));
        g.FillRect(0, 0, Wb, Hb);
        g.SetForeColor(Color(0x000080));
        g.DrawRect(0, 0, Wb, Hb);
        g.SetForeColor(Color(0xFFFFFF));
        g.SetBold(true);
    } else {
        g.SetForeColor(Color(0xFFFFFF));
        g.FillRect(0, 0, Wb, Hb);
        g.SetForeColor(Color(0));
        g.SetBold(false);
        g.DrawLine(0, Hb - 1, Wb, Hb - 1);
    }
    const QPixmap& pic = TopBar::ButtonPicture(index, active);
    g.DrawPicture(pic, TopBar::Centred(Wb, PictureWidth(pic)), 6);
    // Smaller captions where the window is narrower than the smallest.
    const int size = TopBar::CaptionSizeFor(Wb, [&g](int s) {
        g.SetTextSize(s);
        g.SetBold(true);
        int widest = 0;
        for (int i = 0; i < TopBar::ButtonCount; ++i)
            if (const TopBar::Button* other = TopBar::ButtonFor(i))
                widest = std::max(widest, g.StringWidth(QString::fromLatin1(other->caption)));
        return widest;
    });
    g.SetBold(active);
    g.SetTextSize(size);
    const QString caption = QString::fromLatin1(b->caption);
    g.DrawString(caption, TopBar::Centred(Wb, g.StringWidth(caption)), Hb - 8);
}

bool WndMain::TopBtn_MouseDown(int index, int, int)
{
    const TopBar::Button* b = TopBar::ButtonFor(index);
    if (!b) return false;
    // Help moves to no other screen: the list being edited stays as it is,
    // so there is nothing to ask.
    if (index == TopBar::HelpIndex) {
        HelpHooks::OpenHelp();
        return false;
    }
    if (ThisScreen == Screen::ListEditor && Preferences::CustomListUnsaved(vtEdit(TextBox::ListName)->Text())) {
        const QString cr(QChar(13));
        const bool ok = Preferences::OKCancelMessage(
            QStringLiteral("Confirmation : Move screen without saving changes ?"),
            QStringLiteral("Press 'O.K.' to move to a different screen without saving the changes.") + cr + cr
                + QStringLiteral("Press 'Cancel' to cancel the move screen request"),
            true);
        if (!ok) return false;
    }
    KeptWork::Leave(*this);
    const int old = ThisBtn;
    ThisBtn = -1;
    if (old >= 0) TopBtn(old)->Refresh();

    // A practice area's button makes its mode the one mode on; the others
    // leave the mode as it was.
    if (b->mode != TopBar::Mode::Unchanged) {
        VerbTests = b->mode == TopBar::Mode::VerbTests;
        LinkVerbs = b->mode == TopBar::Mode::LinkVerbs;
        Crosswords = b->mode == TopBar::Mode::Crosswords;
        WordGames = b->mode == TopBar::Mode::WordGames;
    }
    ThisBtn = index;
    if (!KeptWork::Resume(*this, index)) {
        ShowScreen(b->screen);
    }
    TopBtn(index)->Refresh();
    return false;
}

void WndMain::TopCanvas_Paint(Graphics& g)
{
    // Over the top bar, as wide as the window: the page panel below may be
    // scrolled under it.
    const QRect band = TopBar::LayoutFor(width(), height()).titleBand;
    TopCanvas->SetBounds(band.left(), band.top(), band.width(), band.height());
    const int Wc = TopCanvas->Width();
    const int Hc = TopCanvas->Height();
    g.SetForeColor(Color(0xFFFBBA));
    g.FillRect(0, 0, Wc, Hc);
    g.SetForeColor(Color(0));
    g.SetBold(false);
    g.SetTextSize(Preferences::MainFont);
    const int TH = g.TextHeight();
    if (OverviewNo == 0) {
        const QString title = QStringLiteral("Quorel Spanish verb program - Overview");
        const double y0 = (Hc - TH) / 2.0;
        g.DrawString(title, int((Wc - g.StringWidth(title)) / 2.0), int(y0 + TH - 2));
    } else {
        const QString one = QStringLiteral("Select all required parameters to be used throughout the program");
        const QString two = QStringLiteral("These parameters can be modified at any time in the 'Options' screen.");
        const double y0 = (Hc - 2.0 * TH) / 3.0;
        g.DrawString(one, int((Wc - g.StringWidth(one)) / 2.0), int(y0 + TH - 2));
        g.DrawString(two, int((Wc - g.StringWidth(two)) / 2.0), int((y0 + TH) * 2 - 2));
    }
}
