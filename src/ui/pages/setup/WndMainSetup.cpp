// The practice setup page: its refresh for the four modes, the handlers that
// write the learner's choices into the settings, and Start.

#include "ui/layout/WndMain.h"

#include "generate/GenerationState.h"
#include "generate/SetupSelection.h"
#include "generate/VerbTestData.h"
#include "settings/Preferences.h"
#include "ui/messages/Messages.h"
#include "ui/pages/setup/SetupLayout.h"
#include "ui/pages/setup/SetupModel.h"
#include "ui/pages/setup/SetupPage.h"
#include "ui/pages/setup/SpinnerModel.h"
#include "ui/shell/Generation.h"
#include "ui/shell/Graphics.h"
#include "ui/window/KeptWork.h"

#include <QFontMetrics>

namespace {

SetupMode CurrentMode(const WndMain& w)
{
    return ModeFromFlags(w.VerbTests, w.LinkVerbs, w.Crosswords, w.WordGames);
}

template <class T>
void Show(T* c, const SetupBox& b)
{
    c->SetVisible(b.Visible);
    c->SetEnabled(b.Enabled);
}

} // namespace

// Brings every control of the page in line with the mode and the stored settings. The plan is
// computed once at the start, then each group of controls is shown, sized and ticked from it.
// Sizes must be final before Place at the end, because the layout is built from them. Besides the
// widgets, it also writes the custom-list number and, in crossword mode, the repaired puzzle
// counts back to the settings.
void WndMain::UpdateMainScreen()
{
    const SetupMode mode = CurrentMode(*this);
    const SetupPlan p = PlanSetupPage(mode, StoredSetupSettings());
    const int font = Preferences::MainFont;
    const QFontMetrics fm(TextFont(font));
    const int th = fm.height();
    // Measures the caption the control has at the moment of the call, so a new caption must be set
    // first. A caption 100 wide with text height 18 gives a control of 120 by 20.
    auto captionSized = [&](auto* c) {
        c->SetTextSize(font);
        c->SetWidth(fm.horizontalAdvance(c->Caption()) + 20);
        c->SetHeight(th + 2);
    };

    for (int i = 0; i < vt0cbTense.Count; ++i) {
        CheckBox* b = vt0cbTense(i);
        b->SetTextSize(font);
        // Visibility is set before the tick because vt0cbTense_Action looks at it: a tense that is
        // unticked only because the mode hides it must not be stored as the learner's choice.
        b->SetVisible(p.boxes.vt0cbTense(i).Visible);
        if (b->Visible())
            captionSized(b);
        b->SetValue(p.boxes.vt0cbTense(i).Value);
    }

    for (int i = 0; i < vt0cbLV.Count; ++i) {
        CheckBox* b = vt0cbLV(i);
        const SetupBox& s = p.boxes.vt0cbLV(i);
        b->SetVisible(s.Visible);
        // Hidden linked-verb boxes keep their old tick and size.
        if (s.Visible) {
            captionSized(b);
            b->SetValue(s.Value);
            b->SetEnabled(true);
        }
    }

    for (int i = 0; i < vt0cbPronoun.Count; ++i) {
        CheckBox* b = vt0cbPronoun(i);
        const SetupBox& s = p.boxes.vt0cbPronoun(i);
        Show(b, s);
        if (s.Visible)
            captionSized(b);
        b->SetValue(s.Value);
    }

    for (int i = 0; i < vt0rbList.Count; ++i) {
        vt0rbList(i)->SetVisible(p.vt0rbList(i).Visible);
        if (p.vt0rbList(i).Visible)
            captionSized(vt0rbList(i));
    }

    vt0pmCustomLists->SetVisible(p.popup.Visible);
    if (p.popup.Visible) {
        vt0pmCustomLists->SetTextSize(font);
        // Uses the width of the first list radio, so the loop that sizes those radios has to run
        // before this.
        vt0pmCustomLists->SetWidth(2 * vt0rbList(0)->Width());
        vt0pmCustomLists->SetHeight(th + 6);
        // Refilling the rows reports changes of the chosen row: keep the
        // learner's list through it.
        const int remembered = Preferences::CustomListNo;
        vt0pmCustomLists->DeleteAllRows();
        // Bounded by the slot count as well, so a stored number of lists larger than the name
        // array cannot read past its end.
        for (int k = 0; k < Preferences::nCustomLists && k < Preferences::CustomListSlots; ++k)
            vt0pmCustomLists->AddRow(Preferences::CustomListNames[std::size_t(k)]);
        const int listNo = NormalisedListNo(remembered, Preferences::nCustomLists);
        // With no list at all the pop-up has no row to choose.
        vt0pmCustomLists->SetListIndex(listNo < vt0pmCustomLists->ListCount() ? listNo : -1);
        // Stored after the row is chosen, so it replaces whatever vt0pmCustomLists_Change wrote
        // during the refill. With no lists the pop-up has row -1 while the setting holds 0.
        Preferences::CustomListNo = listNo;
        vt0pmCustomLists->SetEnabled(p.popup.Enabled);
    }

    for (int i = 0; i < vt0cbVerbTypes.Count; ++i) {
        CheckBox* b = vt0cbVerbTypes(i);
        Show(b, p.boxes.vt0cbVerbTypes(i));
        // Hidden boxes are sized too, because the layout input takes the sizes of all twelve.
        captionSized(b);
        b->SetValue(p.boxes.vt0cbVerbTypes(i).Value);
    }
    vt0rbList(p.listChoice)->SetValue(true);

    for (int i = 0; i < vt0rbTest.Count; ++i) {
        vt0rbXWord(i)->SetVisible(p.boxes.vt0rbXWord(i).Visible);
        if (p.boxes.vt0rbXWord(i).Visible)
            captionSized(vt0rbXWord(i));
        vt0rbTest(i)->SetVisible(p.boxes.vt0rbTest(i).Visible);
        // Crossword mode plans no captions here, so the radios keep the ones from the mode before.
        if (!p.testCaptions[std::size_t(i)].isEmpty())
            vt0rbTest(i)->SetCaption(p.testCaptions[std::size_t(i)]);
    }
    if (p.testChoice >= 0)
        vt0rbTest(p.testChoice)->SetValue(true);
    if (p.xwordChoice >= 0)
        vt0rbXWord(p.xwordChoice)->SetValue(true);
    // The container of the test radios lies over the crossword layout's
    // verb-type boxes: it goes with its radios.
    vt0gbTest->SetVisible(p.testGroupVisible);

    // Done before the spinner canvases are refreshed or stepped, so they start from counts inside
    // their ranges. The other modes leave the stored counts untouched.
    if (mode == SetupMode::Crosswords) {
        const PuzzleCounts c = RepairPuzzleCounts(
            {Preferences::GridSizeIdx, Preferences::nFreeWords, Preferences::nSearchWords});
        Preferences::GridSizeIdx = c.GridSizeIdx;
        Preferences::nFreeWords = c.nFreeWords;
        Preferences::nSearchWords = c.nSearchWords;
    }

    for (int i = 0; i <= 2; ++i) {
        SpinCanvas(i)->SetVisible(p.spinnersVisible);
        Spinner(i)->SetVisible(p.spinnersVisible);
        if (p.spinnersVisible) {
            // The width comes from a fixed sample text and not from the current value, so the box
            // does not change its width as the learner steps through the values.
            SpinCanvas(i)->SetWidth(Spinner(i)->Width()
                                    + fm.horizontalAdvance(QString::fromLatin1(SetupTexts::SpinnerMeasure)));
            // Its base height, or its text and a margin at large text.
            SpinCanvas(i)->SetHeight(SpinnerCanvasHeight(th));
            SpinCanvas(i)->SetTextSize(font);
        }
    }

    // Kept apart from the loop above so that the measuring sees the new captions. All four are
    // sized, shown or not, since the layout reads each of them.
    for (int i = 0; i < vt0rbTest.Count; ++i)
        captionSized(vt0rbTest(i));

    vt0bnStart->SetCaption(p.startCaption);
    vt0bnStart->SetTextSize(font);
    vt0bnStart->SetWidth(fm.horizontalAdvance(p.startCaption) + 68);
    vt0bnStart->SetHeight(th + 6);

    // Place the controls now, so that they stand right before the next paint.
    SetupPage::Place(*this);
    vt0Canvas->Refresh();
}

// ---- Selections ---------------------------------------------------------------

void WndMain::vt0cbTense_Action(int index)
{
    if (vt0cbTense(index)->Visible())
        Preferences::Tenses[std::size_t(index)] = vt0cbTense(index)->Value();
}

void WndMain::vt0cbPronoun_Action(int index)
{
    if (vt0cbPronoun(index)->Visible())
        Preferences::Pronouns[std::size_t(index)] = vt0cbPronoun(index)->Value();
}

void WndMain::vt0cbVerbTypes_Action(int index)
{
    if (vt0cbVerbTypes(index)->Visible())
        Preferences::VerbTypes[std::size_t(index)] = vt0cbVerbTypes(index)->Value();
}

void WndMain::vt0cbLV_Action(int index)
{
    if (vt0cbLV(index)->Visible())
        Preferences::LinkVerbs[std::size_t(index)] = vt0cbLV(index)->Value();
}

// Makes the chosen radio the only one ticked, then stores its index under the setting of the
// current mode. The same four radios serve tests and word games, so each keeps its own remembered
// choice; in crossword mode nothing is stored.
void WndMain::vt0rbTest_Action(int index)
{
    for (int k = 0; k < vt0rbTest.Count; ++k)
        if (k != index && vt0rbTest(k)->Value())
            vt0rbTest(k)->SetValue(false);
    if (VerbTests || LinkVerbs)
        Preferences::VerbTestIdx = index;
    else if (WordGames)
        Preferences::WordGameIdx = index;
}

void WndMain::vt0rbXWord_Action(int index)
{
    for (int k = 0; k < vt0rbXWord.Count; ++k)
        if (k != index)
            vt0rbXWord(k)->SetValue(false);
    Preferences::XWordIdx = index;
}

// Switches between the verb-type boxes and the custom-list pop-up, which are enabled in
// opposition. Box 0 is set first, and its state is then copied to the other boxes and reversed for
// the pop-up.
void WndMain::vt0rbList_Action(int index)
{
    if (index == 0) {
        vt0cbVerbTypes(0)->SetEnabled(true);
        Preferences::CustomListSelected = false;
    } else {
        vt0cbVerbTypes(0)->SetEnabled(false);
        Preferences::CustomListSelected = true;
    }
    const bool on = vt0cbVerbTypes(0)->Enabled();
    for (int i = 1; i < vt0cbVerbTypes.Count; ++i)
        vt0cbVerbTypes(i)->SetEnabled(on);
    vt0pmCustomLists->SetEnabled(!on);
}

void WndMain::vt0pmCustomLists_Change()
{
    // This is the row index as the pop-up reports it, and can be -1 when no row is chosen.
    // CustomListMissing treats a negative number as no list.
    Preferences::CustomListNo = vt0pmCustomLists->ListIndex();
}

// ---- Start ----------------------------------------------------------------------

namespace {

// Copies the widgets' present state, including Visible and Enabled, so the selection holds what
// the learner sees and not what the settings say.
template <int N, class T>
void Read(SetupBoxes<N>& out, const ControlArray<T, N>& in)
{
    for (int i = 0; i < N; ++i) {
        out(i).Value = in(i)->Value();
        out(i).Visible = in(i)->Visible();
        out(i).Enabled = in(i)->Enabled();
    }
}

// Returns the first ticked radio, or -1 when none is ticked; StartScreen takes -1 as no choice for
// tests and word games.
template <class T, int N>
int Chosen(const ControlArray<T, N>& radios)
{
    for (int i = 0; i < N; ++i)
        if (radios(i)->Value())
            return i;
    return -1;
}

} // namespace

// Checks the choice, fills the shared selection from the widgets, runs the generation, and changes
// the screen only when all of that has succeeded. The two early returns come before the selection
// is touched, so they have nothing to put back.
void WndMain::vt0bnStart_Action()
{
    const SetupMode mode = CurrentMode(*this);
    if (CustomListMissing(mode, Preferences::CustomListSelected, Preferences::CustomListNo,
                          Preferences::nCustomLists)) {
        Preferences::MsgResult = Preferences::OKCancelMessage(QStringLiteral("Error - No custom list"),
                                                              QStringLiteral("There is no custom list selected"),
                                                              false);
        return;
    }
    const int screen = StartScreen(mode, Chosen(vt0rbTest), Chosen(vt0rbXWord));
    if (screen < 0)
        return;
    // Radios 2 and 3 both count as word search, matching the screen StartScreen gives them.
    const bool wordSearch = mode == SetupMode::Crosswords && !vt0rbXWord(0)->Value() && !vt0rbXWord(1)->Value();

    // The work left elsewhere lives in the arrays a new start writes: the new
    // selection is checked (every refusal and question of the start) and
    // made first, and only then is the learner asked to drop the old work.
    // Until the new activity really begins, all of it can go back.
    VerbTestData::GenerationState before(VerbTestData::GenerationState::Scope::WithSetUp);
    // Must come before the first write to CurrentSelection, or Restore would bring back the new
    // selection in place of the old one.
    before.Take();
    SetupSelection& sel = CurrentSelection();
    Read(sel.vt0cbTense, vt0cbTense);
    Read(sel.vt0cbPronoun, vt0cbPronoun);
    Read(sel.vt0cbVerbTypes, vt0cbVerbTypes);
    Read(sel.vt0cbLV, vt0cbLV);
    Read(sel.vt0rbTest, vt0rbTest);
    Read(sel.vt0rbXWord, vt0rbXWord);
    sel.VerbTests = mode == SetupMode::VerbTests;
    sel.LinkVerbs = mode == SetupMode::LinkVerbs;
    sel.Crosswords = mode == SetupMode::Crosswords;
    sel.WordGames = mode == SetupMode::WordGames;
    sel.WordSearch = wordSearch;
    sel.CustomListSelected = Preferences::CustomListSelected;
    sel.CustomListNo = Preferences::CustomListNo;
    sel.nFreeWords = Preferences::nFreeWords;
    sel.nSearchWords = Preferences::nSearchWords;
    sel.GridSizeIdx = Preferences::GridSizeIdx;

    // The calls run from left to right and stop at the first false: the learner is asked about the
    // old work only once both generation steps have succeeded. A false from any of the three puts
    // the earlier state back and leaves the page open.
    if (!Generation::SetUp() || !Generation::NewActivity() || !KeptWork::ConfirmReplace(*this)) {
        before.Restore();
        return;
    }

    // From here on the start is certain, so the state of the running activity may be changed.
    SelectedVTRow = 0;
    // WordSearch is set before the screen changes and the crossword is built, so code that runs
    // then finds the new kind of puzzle. Other modes leave it as it was.
    if (mode == SetupMode::Crosswords)
        WordSearch = wordSearch;
    ShowScreen(screen);
    if (mode == SetupMode::Crosswords)
        CreateCWBack();
    // Three of the word games share this update; match words only needs its selected row reset.
    if (ThisScreen == Screen::ScrambledWords || ThisScreen == Screen::CodeWords || ThisScreen == Screen::SelectLetters)
        UpdateWG1Screen(true);
    if (ThisScreen == Screen::MatchWords)
        SelectedRow = 0; // a new match-words board shows its first prompt
}
