// Drawing the setup page and its spinner boxes, and stepping the spinners.

#include "ui/layout/ControlGeometry.h"
#include "ui/layout/WndMain.h"

#include "settings/Preferences.h"
#include "ui/pages/setup/SetupPage.h"
#include "ui/pages/setup/SpinnerModel.h"
#include "ui/shell/Graphics.h"
#include "ui/window/LearnerSize.h"
#include "ui/window/MainTextSize.h"

#include <QFontMetrics>

namespace {

constexpr Color kBorder = 0x4C4C4C;
constexpr Color kBackground = 0xE6E6E6;

// The length of the output array decides how many controls are read, so M must not exceed the N
// controls of the array.
template <class T, int N, std::size_t M>
void Sizes(std::array<QSize, M>& out, const ControlArray<T, N>& in)
{
    for (std::size_t i = 0; i < M; ++i)
        out[i] = SizeOf(in(int(i)));
}

// Turns a placement back into its widget. Popup and Start are single controls and ignore the
// index. Place uses the result without a null test, so a new SetupCtl value needs its own case
// here.
Control* ControlOf(WndMain& w, SetupCtl c, int i)
{
    switch (c) {
    case SetupCtl::Tense: return w.vt0cbTense(i);
    case SetupCtl::LinkVerb: return w.vt0cbLV(i);
    case SetupCtl::Pronoun: return w.vt0cbPronoun(i);
    case SetupCtl::VerbType: return w.vt0cbVerbTypes(i);
    case SetupCtl::ListRadio: return w.vt0rbList(i);
    case SetupCtl::Popup: return w.vt0pmCustomLists;
    case SetupCtl::TestRadio: return w.vt0rbTest(i);
    case SetupCtl::XWordRadio: return w.vt0rbXWord(i);
    case SetupCtl::SpinCanvas: return w.SpinCanvas(i);
    case SetupCtl::Spinner: return w.Spinner(i);
    case SetupCtl::Start: return w.vt0bnStart;
    }
    return nullptr;
}

// Painting and stepping both take their values from here, so a box shows the same number that its
// next step starts from.
SpinnerValues CurrentSpinnerValues(const WndMain& w)
{
    SpinnerValues v;
    v.nFreeWords = Preferences::nFreeWords;
    v.GridSizeIdx = Preferences::GridSizeIdx;
    v.nSearchWords = Preferences::nSearchWords;
    v.XWordIdx = Preferences::XWordIdx;
    // The text-size boxes show and step the learner's own size, in the
    // window the learner made.
    v.MainFont = LearnerSize::Font(w);
    v.FontMax = LearnerSize::FontMax(w);
    return v;
}

} // namespace

// Reads the widgets' sizes as they stand, so the refresh has to size the controls before this
// gives the right layout. Nothing is moved here.
SetupLayout SetupPage::Compute(const WndMain& w)
{
    const QFontMetrics fm(TextFont(Preferences::MainFont));
    SetupLayoutInput in;
    in.mode = ModeFromFlags(w.VerbTests, w.LinkVerbs, w.Crosswords, w.WordGames);
    in.page = QRect(w.Pages->Left(), w.Pages->Top(), w.Pages->Width(), w.Pages->Height());
    in.th = fm.height();
    in.headHeight = w.HeadHeight;
    in.tenseGroups = Preferences::TenseGroups;
    // The metrics are captured by value, so the stored function does not depend on a reference to
    // the local.
    in.stringWidth = [fm](const QString& s) { return fm.horizontalAdvance(s); };
    in.tense14 = SizeOf(w.vt0cbTense(14));
    Sizes(in.linkVerbs, w.vt0cbLV);
    Sizes(in.verbTypes, w.vt0cbVerbTypes);
    Sizes(in.listRadios, w.vt0rbList);
    in.popup = SizeOf(w.vt0pmCustomLists);
    Sizes(in.testRadios, w.vt0rbTest);
    // The refresh changes this caption with the mode, so it is read from the widget and not from a
    // fixed text.
    in.testCaption1 = w.vt0rbTest(1)->Caption();
    Sizes(in.xwordRadios, w.vt0rbXWord);
    Sizes(in.spinCanvas, w.SpinCanvas);
    Sizes(in.spinner, w.Spinner);
    in.start = SizeOf(w.vt0bnStart);
    return LayOutSetupPage(in);
}

SetupLayout SetupPage::Place(WndMain& w)
{
    // The canvas covers the panel exactly. Draws are in canvas coordinates and placements in
    // window coordinates, so the two differ by the panel's top left corner.
    w.vt0Canvas->SetBounds(w.Pages->Left(), w.Pages->Top(), w.Pages->Width(), w.Pages->Height());
    const SetupLayout l = Compute(w);
    for (const SetupPlacement& p : l.placements) {
        Control* c = ControlOf(w, p.ctl, p.index);
        // Only the position changes. Because the sizes are passed back as they were, the next
        // Compute starts from the same sizes, and placing again on each paint does not make the
        // controls drift or grow.
        c->SetBounds(p.left, p.top, c->Width(), c->Height());
    }
    if (l.placesTestGroup) {
        // The radios inside keep their window positions across the move.
        std::array<QPoint, 4> radios;
        // Read after the placements above and before the container moves, so these are the radios'
        // new positions. Reading them after the move could pick up a shift caused by the
        // container.
        for (int i = 0; i < w.vt0rbTest.Count; ++i)
            radios[std::size_t(i)] = QPoint(w.vt0rbTest(i)->Left(), w.vt0rbTest(i)->Top());
        w.vt0gbTest->SetBounds(l.testGroup.x(), l.testGroup.y(), l.testGroup.width(), l.testGroup.height());
        for (int i = 0; i < w.vt0rbTest.Count; ++i) {
            RadioButton* r = w.vt0rbTest(i);
            r->SetBounds(radios[std::size_t(i)].x(), radios[std::size_t(i)].y(), r->Width(), r->Height());
        }
    }
    return l;
}

// Places the controls again and draws from the very layout that placed them, so boxes, texts and
// controls agree even if the window has changed since the last refresh. The background goes first,
// then the draws in list order, since later ones cover earlier ones.
void WndMain::vt0Canvas_Paint(Graphics& g)
{
    const SetupLayout l = SetupPage::Place(*this);
    g.SetForeColor(kBackground);
    g.FillRect(0, 0, l.frame.W, l.frame.H);
    g.SetForeColor(Color(0));
    g.SetTextSize(Preferences::MainFont);
    for (const SetupDraw& d : l.draws) {
        if (d.kind == SetupDraw::Box) {
            const bool titled = !d.text.isEmpty();
            DrawBox(g, d.x, d.y, d.w, d.h, kBorder, d.filled ? ColorBox : Color(0), d.text,
                    titled ? HeadHeight : 0);
        } else {
            // Set again for each string, so that it comes out black whatever colour the drawing
            // before it left.
            g.SetForeColor(Color(0));
            g.DrawString(d.text, d.x, d.y);
        }
    }
}

// ---- Spinner boxes ------------------------------------------------------------

void WndMain::SpinCanvas_Paint(int index, Graphics& g)
{
    const SpinnerValues v = CurrentSpinnerValues(*this);
    // The text size has to be set before the measuring below, because the field is fitted to the
    // height and widths that g reports.
    g.SetTextSize(Preferences::MainFont);
    const QString value = SpinnerValueText(index, v);
    const QString label = SpinnerLabel(index);
    const SpinnerDrawing d = PlanSpinnerDrawing(SpinCanvas(index)->Width(), SpinCanvas(index)->Height(),
                                                Spinner(index)->Width(), g.TextHeight(), g.StringWidth(value),
                                                g.StringWidth(label));
    g.SetForeColor(Color(0xFFFFFF));
    g.FillRect(d.fieldLeft, d.fieldTop, d.fieldWidth, d.fieldHeight);
    g.SetForeColor(Color(0));
    g.DrawRect(d.fieldLeft, d.fieldTop, d.fieldWidth, d.fieldHeight);
    g.DrawString(value, d.valueLeft, d.baseline);
    g.DrawString(label, d.labelLeft, d.baseline);
}

namespace {

// Applies one arrow click: the model works out the new values, the settings take them, and then
// the widgets follow. For example, box 1 stepped up from grid size 2 stores 3, sets XWordIdx to 1
// and switches on crossword radio 1.
void Step(WndMain& w, int index, bool up)
{
    const SpinnerStep s = StepSpinner(index, up, CurrentSpinnerValues(w));
    Preferences::nFreeWords = s.values.nFreeWords;
    Preferences::GridSizeIdx = s.values.GridSizeIdx;
    Preferences::nSearchWords = s.values.nSearchWords;
    Preferences::XWordIdx = s.values.XWordIdx;
    // When a radio is named, its index equals the XWordIdx just stored, so the button and the
    // setting agree. It is -1 for the text-size boxes, and for box 2 while choice 3 is active.
    if (s.radioOn >= 0)
        w.vt0rbXWord(s.radioOn)->SetValue(true);
    if (s.textSizeStep) {
        // The learner's choice, drawn as large as the window as it stands holds.
        Preferences::ChooseMainFont(s.values.MainFont);
        MainTextSize::FitAndShow(w);
    }
    w.SpinCanvas(index)->Refresh();
}

} // namespace

void WndMain::Spinner_Down(int index) { Step(*this, index, false); }

void WndMain::Spinner_Up(int index) { Step(*this, index, true); }
