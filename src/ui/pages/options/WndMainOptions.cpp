// The options page (`Screen::Options`): tense groups, vosotros, the overview at
// start, the window size presets, the text size and the way to the verb
// search, each on its titled panel. Every choice goes into the settings at
// once; the settings file takes them when the program closes.

#include "ui/layout/WndMain.h"

#include "settings/Preferences.h"
#include "ui/pages/options/OptionsLayout.h"
#include "ui/pages/options/PageControls.h"
#include "ui/shell/Graphics.h"
#include "ui/shell/WindowFit.h"
#include "ui/window/LearnerSize.h"

#include <QFontMetrics>

namespace {

using PageControls::MoveTo;
using PageControls::SizeOf;

constexpr Color kPageColour = 0xE6E6E6;

Options::PageLayout Compute(const WndMain& w)
{
    const QFontMetrics fm(TextFont(Preferences::MainFont));
    Options::PageInput in;
    in.page = PageControls::PageRect(w);
    in.th = fm.height();
    in.headHeight = w.HeadHeight;
    in.stringWidth = [fm](const QString& s) { return fm.horizontalAdvance(s); };
    for (int i = 0; i < w.op0cbTenseGroups.Count; ++i) in.groups[std::size_t(i)] = SizeOf(w.op0cbTenseGroups(i));
    for (int i = 0; i < w.op0rbScreen.Count; ++i) in.radios[std::size_t(i)] = SizeOf(w.op0rbScreen(i));
    in.notVos = SizeOf(w.op0cbNotVos);
    in.overview = SizeOf(w.op0cbOverview);
    in.search = SizeOf(w.op0bnSearch);
    in.spinCanvas = SizeOf(w.SpinCanvas(3));
    in.spinner = SizeOf(w.Spinner(3));
    in.sizeNote = PageControls::CutSizeNote(w);
    in.heldSpinner = PageControls::HeldSpinner(w.Spinner(3));
    return Options::LayOutPage(in);
}

void Place(WndMain& w, const Options::PageLayout& l)
{
    PageControls::SetBounds(w.op0Canvas, PageControls::PageRect(w));
    for (int i = 0; i < w.op0cbTenseGroups.Count; ++i) MoveTo(w.op0cbTenseGroups(i), l.groups[std::size_t(i)]);
    for (int i = 0; i < w.op0rbScreen.Count; ++i) MoveTo(w.op0rbScreen(i), l.radios[std::size_t(i)]);
    MoveTo(w.op0cbNotVos, l.notVos);
    MoveTo(w.op0cbOverview, l.overview);
    MoveTo(w.op0bnSearch, l.search);
    MoveTo(w.SpinCanvas(3), l.spinCanvas);
    MoveTo(w.Spinner(3), l.spinner);
}

} // namespace

void WndMain::UpdateOPScreen()
{
    const int size = Preferences::MainFont;
    op0Canvas->SetTextSize(size);
    const QFontMetrics fm(TextFont(size));
    auto fit = [&](Control* c, const QString& caption, int extraW) {
        PageControls::SizeToCaption(c, caption, fm, size, extraW, 2);
    };
    for (int i = 0; i < op0cbTenseGroups.Count; ++i) {
        fit(op0cbTenseGroups(i), op0cbTenseGroups(i)->Caption(), 20);
        op0cbTenseGroups(i)->SetValue(Preferences::TenseGroups[std::size_t(i)]);
    }
    fit(op0cbNotVos, op0cbNotVos->Caption(), 20);
    op0cbNotVos->SetValue(Preferences::NoShowVOS);
    for (int i = 0; i < op0rbScreen.Count; ++i) fit(op0rbScreen(i), op0rbScreen(i)->Caption(), 20);

    // The button of the window's size, or none for any other size: the
    // learner's, not one help made for a while.
    const QRect chosen = LearnerSize::Window(*this);
    const int preset = WindowFit::PresetIndex(chosen.height(), chosen.width());
    if (preset >= 0) {
        op0rbScreen(preset)->SetValue(true);
    } else {
        for (int i = 0; i < op0rbScreen.Count; ++i) op0rbScreen(i)->SetValue(false);
    }

    SpinCanvas(3)->SetWidth(Spinner(3)->Width() + fm.horizontalAdvance(QStringLiteral("  Font Size 22 ")));
    SpinCanvas(3)->SetTextSize(size);
    fit(op0cbOverview, op0cbOverview->Caption(), 20);
    op0cbOverview->SetValue(Preferences::ShowOverview);
    fit(op0bnSearch, op0bnSearch->Caption(), 100);
    // Placed now, so that the controls stand right before the next paint.
    Place(*this, Compute(*this));
}

void WndMain::op0Canvas_Paint(Graphics& g)
{
    const Options::PageLayout l = Compute(*this);
    Place(*this, l);
    const QRect page = PageControls::PageRect(*this);
    g.SetForeColor(kPageColour);
    g.FillRect(0, 0, page.width(), page.height());
    g.SetForeColor(Color(0));
    g.SetBold(false);
    g.SetTextSize(Preferences::MainFont);
    for (const SettingsPanels::Panel& p : l.panels)
        DrawBox(g, p.rect.x(), p.rect.y(), p.rect.width(), p.rect.height(), Color(0), ColorBox, p.title,
                HeadHeight);
    g.SetForeColor(Color(0));
    for (const QLine& s : l.separators) g.DrawLine(s.x1(), s.y1(), s.x2(), s.y2());
    for (const SettingsPanels::Text& t : l.texts) g.DrawString(t.text, t.x, t.baseline);
}

void WndMain::op0cbTenseGroups_Action(int index)
{
    // Only the group: the tenses chosen on the setup page stay as they are.
    if (index < 0 || index > 3) return;
    Preferences::TenseGroups[std::size_t(index)] = op0cbTenseGroups(index)->Value();
}

void WndMain::op0cbNotVos_Action() { Preferences::NoShowVOS = op0cbNotVos->Value(); }

void WndMain::op0cbOverview_Action() { Preferences::ShowOverview = op0cbOverview->Value(); }

void WndMain::op0rbScreen_Action(int index)
{
    if (index < 0 || index > 2) return;
    PageControls::ApplySizePreset(*this, index);
    op0Canvas->Refresh();
}

void WndMain::op0bnSearch_Action()
{
    ShowScreen(Screen::VerbSearch);
    // The learner types the word next.
    vtEdit(TextBox::Search)->setFocus();
}
