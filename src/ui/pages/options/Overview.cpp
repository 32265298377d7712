// The first-run overview (`Screen::Overview`): step 0 explains the program, step 1
// asks a new learner for the main settings; Continue moves on and finally
// opens the verb-test setup page with the top bar.

#include "ui/layout/WndMain.h"

#include "settings/Preferences.h"
#include "ui/messages/Messages.h"
#include "ui/pages/options/OverviewLayout.h"
#include "ui/pages/options/PageControls.h"
#include "ui/shell/Graphics.h"
#include "ui/shell/TextSizes.h"
#include "ui/shell/TopBarLayout.h"
#include "ui/shell/WindowFit.h"
#include "ui/window/PageScroll.h"

#include <QFontMetrics>

#include <algorithm>

namespace {

using PageControls::MoveTo;
using PageControls::PageRect;
using PageControls::SizeOf;

int WidthAt(int size, const QString& s) { return TextSizes::Width(size, s); }
int HeightAt(int size) { return TextSizes::Height(size); }

Overview::Step0Layout Step0For(const WndMain& w)
{
    const QRect page = PageRect(w);
    return Overview::LayOutStep0(page.width(), page.height(), w.ovbnContinue->Height(), Preferences::MainFont,
                                 WidthAt, HeightAt);
}

Overview::Step1Layout Step1For(const WndMain& w)
{
    Overview::Step1Input in;
    in.page = PageRect(w);
    in.th = HeightAt(Preferences::MainFont);
    in.headHeight = w.HeadHeight;
    in.stringWidth = [](const QString& s) { return WidthAt(Preferences::MainFont, s); };
    for (int i = 0; i < w.ovcb.Count; ++i) in.boxes[std::size_t(i)] = SizeOf(w.ovcb(i));
    for (int i = 0; i < w.ovrb.Count; ++i) in.radios[std::size_t(i)] = SizeOf(w.ovrb(i));
    in.spinCanvas = SizeOf(w.SpinCanvas(4));
    in.spinner = SizeOf(w.Spinner(4));
    in.continueButton = SizeOf(w.ovbnContinue);
    in.sizeNote = PageControls::CutSizeNote(w);
    in.heldSpinner = PageControls::HeldSpinner(w.Spinner(4));
    return Overview::LayOutStep1(in);
}

// Puts the canvas on the page and the step's controls where the drawing
// expects them. Positions only change when they differ, so painting never
// loops.
void Place(WndMain& w, const Overview::Step0Layout* s0, const Overview::Step1Layout* s1)
{
    const QRect page = PageRect(w);
    w.ovCanvas->SetBounds(page.left(), page.top(), page.width(), page.height());
    if (s1) {
        for (int i = 0; i < w.ovcb.Count; ++i) MoveTo(w.ovcb(i), s1->boxes[std::size_t(i)]);
        for (int i = 0; i < w.ovrb.Count; ++i) MoveTo(w.ovrb(i), s1->radios[std::size_t(i)]);
        MoveTo(w.SpinCanvas(4), s1->spinCanvas);
        MoveTo(w.Spinner(4), s1->spinner);
    }
    if (w.ovbnContinue->Visible())
        MoveTo(w.ovbnContinue, Overview::ContinuePosition(page, SizeOf(w.ovbnContinue), s0 ? s0->top : 0));
}

void PlaceForStep(WndMain& w)
{
    if (w.OverviewNo == 0) {
        const Overview::Step0Layout s0 = Step0For(w);
        Place(w, &s0, nullptr);
    } else {
        const Overview::Step1Layout s1 = Step1For(w);
        Place(w, nullptr, &s1);
    }
}

void SizeToCaption(Control* c, const QString& caption, const QFontMetrics& fm, int extraW, int extraH)
{
    PageControls::SizeToCaption(c, caption, fm, Preferences::MainFont, extraW, extraH);
}

} // namespace

void WndMain::UpdateOVScreen()
{
    // The window's own limit, as the resize handling and the options page
    // find it: both font-size boxes offer the same sizes.
    FontMax = TextSizes::WindowFontMax(std::max(width(), WindowFit::MinWidth), Pages->Height());
    if (FontMax < Preferences::MainFont) Preferences::FitMainFont(FontMax);
    const QFontMetrics fm(TextFont(Preferences::MainFont));

    ovbnContinue->SetVisible(true);
    SizeToCaption(ovbnContinue, ovbnContinue->Caption(), fm, 60, 6);

    const bool settings = OverviewNo == 1;
    for (int i = 0; i < ovcb.Count; ++i) {
        CheckBox* b = ovcb(i);
        b->SetVisible(settings);
        if (!settings) continue;
        if (i <= 3) b->SetValue(Preferences::TenseGroups[std::size_t(i)]);
        else if (i == 4) b->SetValue(Preferences::NoShowVOS);
        else b->SetValue(Preferences::ShowOverview);
        SizeToCaption(b, b->Caption(), fm, 20, 2);
    }
    // Which size is chosen follows the window: the resize handling sets it.
    for (int i = 0; i < ovrb.Count; ++i) {
        RadioButton* r = ovrb(i);
        r->SetVisible(settings);
        if (settings) SizeToCaption(r, r->Caption(), fm, 20, 2);
    }
    SpinCanvas(4)->SetVisible(ovcb(0)->Visible());
    Spinner(4)->SetVisible(ovcb(0)->Visible());

    if (!settings) {
        PlaceForStep(*this);
        return;
    }
    SpinCanvas(4)->SetWidth(Spinner(4)->Width() + fm.horizontalAdvance(QStringLiteral("  Font Size 22 ")));
    SpinCanvas(4)->SetTextSize(Preferences::MainFont);
    SpinCanvas(4)->Refresh();
    PlaceForStep(*this);
    ovCanvas->Refresh();
}

void WndMain::ovCanvas_Paint(Graphics& g)
{
    const QRect page = PageRect(*this);
    const int W = page.width();
    const int H = page.height();
    g.SetForeColor(ColorBox);
    g.FillRect(0, 0, W, H);
    g.SetForeColor(Color(0));
    g.DrawLine(0, 0, W, 0);
    g.SetBold(false);
    g.SetTextSize(Preferences::MainFont);

    if (OverviewNo == 0) {
        const Overview::Step0Layout l = Step0For(*this);
        Place(*this, &l, nullptr);
        // The lowered size is for this drawing only.
        g.SetTextSize(l.size);
        for (const auto& line : l.lines) g.DrawString(line.text, line.x, line.baseline);
        return;
    }

    const Overview::Step1Layout l = Step1For(*this);
    Place(*this, nullptr, &l);
    g.SetForeColor(ColorBox);
    for (const Overview::Panel& p : l.panels) g.FillRect(p.rect.x(), p.rect.y(), p.rect.width(), p.rect.height());
    g.SetForeColor(Color(0));
    for (const Overview::Panel& p : l.panels) g.DrawRect(p.rect.x(), p.rect.y(), p.rect.width(), p.rect.height());
    for (const Overview::Panel& p : l.panels)
        DrawAll(g, 0, 0, p.title, Color(0xFFFBBA), 1, 1, p.rect.y(), p.rect.x(), HeadHeight, p.rect.width() - 1);
    g.SetForeColor(Color(0));
    for (const QLine& s : l.separators) g.DrawLine(s.x1(), s.y1(), s.x2(), s.y2());
    for (const auto& t : l.texts) g.DrawString(t.text, t.x, t.baseline);
}

void WndMain::ovcb_Action(int index)
{
    const bool v = ovcb(index)->Value();
    if (index <= 3) {
        // Ticking a group selects all its tenses; clearing it leaves them.
        Preferences::TenseGroups[std::size_t(index)] = v;
        for (int code : Overview::GroupTenseCodes()[std::size_t(index)]) Preferences::Tenses[std::size_t(code)] = true;
    } else if (index == 4) {
        Preferences::NoShowVOS = v;
    } else {
        Preferences::ShowOverview = v;
    }
}

void WndMain::ovrb_Action(int index)
{
    PageControls::ApplySizePreset(*this, index);
    ovCanvas->Refresh();
}

void WndMain::ovbnContinue_Action()
{
    if (OverviewNo == 0 && Preferences::EnterOptions) {
        // The settings step is a page of its own: it starts at its top.
        PageScroll::ShowAnew(*this);
        OverviewNo = 1;
        TopCanvas->Refresh();
        UpdateOVScreen();
        ovCanvas->Refresh();
        return;
    }
    if (OverviewNo == 1 && !ovcb(0)->Value() && !ovcb(1)->Value() && !ovcb(2)->Value() && !ovcb(3)->Value()) {
        Preferences::MsgResult = Preferences::OKCancelModal(
            QStringLiteral("There are no verb tenses selected"),
            QStringLiteral("Please select one or more of the verb tense groups on the left of the screen, "
                           "depending on your current level of expertise"),
            false);
        return;
    }
    // The overview is over: the program starts as it does when none is needed.
    // What a start that asked for it had set there is no change of the
    // learner's to a settings file it could not read.
    if (Preferences::EnterOptions) Preferences::ForcedOverviewDone();
    TopCanvas->SetVisible(false);
    for (int i = 0; i < TopBar::ButtonCount; ++i)
        if (TopBar::ButtonFor(i)) TopBtn(i)->SetVisible(true);
    Preferences::ProgramOK = true;
    ShowScreen(Screen::VerbTestSetup);
}
