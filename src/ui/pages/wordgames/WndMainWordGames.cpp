// The six-word page of scrambled words, code words and select letters: its
// refresh (which places the page), its page buttons and the buttons beside
// each word. The games' rules are in ScrambledWords, CodeWords and
// SelectLetters; the placement in WordGamePage; the paint and the clicks in
// WndMainWordGamePaint.cpp.

#include "ui/layout/WndMain.h"

#include "generate/VerbTestData.h"
#include "settings/Preferences.h"
#include "ui/pages/wordgames/GameButtons.h"
#include "ui/pages/wordgames/ScrambledWords.h"
#include "ui/pages/wordgames/WordGamePage.h"

using WordGamePage::Apply;
using WordGamePage::Ruler;

// With newGame false only the sizes and the placement are renewed, and the selection, the marks
// and the buttons' visibility stay; a click that turns a word into another spelled form relies on
// this. Placement comes last because it depends on the sizes and on MaxLen.
void WndMain::UpdateWG1Screen(bool newGame)
{
    const int size = Preferences::MainFont;
    const Ruler ruler(size);
    const int textH = ruler.Height();
    const bool scrambled = ThisWordGame == 0;
    wg1Canvas->SetTextSize(size);

    auto size2 = [&](Control* c, int width, int height) {
        c->SetTextSize(size);
        c->SetWidth(width);
        c->SetHeight(height);
    };
    // The keyboard stays off the buttons while the board is played: Space
    // or Return on the board must not press one.
    for (int i = 0; i < wg1bn.Count; ++i) wg1bn(i)->setFocusPolicy(Qt::NoFocus);
    const int pageW = ruler.Width(wg1bn(0)->Caption()) + 40;
    for (int i : {0, 1}) size2(wg1bn(i), pageW, textH + 6);
    // Buttons 2 and 3 are hidden in scrambled words, where each word has buttons of its own. Their
    // height is copied from button 0, which must be sized first.
    if (!scrambled) {
        const int checkW = ruler.Width(wg1bn(3)->Caption()) + 40;
        for (int i : {3, 2}) size2(wg1bn(i), checkW, wg1bn(0)->Height());
    }
    const int wordCheckW = ruler.Width(wg1bnCheck(0)->Caption()) + 40;
    const int detailsW = ruler.Width(wg1bnDetails(0)->Caption()) + 40;
    const int showEngW = ruler.Width(wg1bnShowEng(0)->Caption()) + 40;
    for (int k = 0; k < wg1bnShowEng.Count; ++k) {
        if (scrambled) {
            // Clue and Fill take the width of Check's caption, so that the three make an even row.
            size2(wg1bnCheck(k), wordCheckW, textH + 4);
            size2(wg1bnClue(k), wordCheckW, textH + 4);
            size2(wg1bnFill(k), wordCheckW, textH + 4);
        }
        size2(wg1bnDetails(k), detailsW, textH + 6);
        size2(wg1bnShowEng(k), showEngW, textH + 6);
    }

    // MaxLen[0] counts letters and MaxLen[1] pixels: answers of 5 and 7 letters give 7. All six
    // entries are read even in a shorter test; an empty answer adds nothing, but an empty prompt
    // still counts its four x's.
    MaxLen[0] = 0;
    MaxLen[1] = 0;
    for (int k = 0; k < 6; ++k) {
        MaxLen[0] = std::max(MaxLen[0], int(VerbTestData::Answer[std::size_t(k)].size()));
        MaxLen[1] = std::max(MaxLen[1], ruler.Width(VerbTestData::EngTrans[std::size_t(k)] + QStringLiteral("xxxx")));
    }

    // No word is selected at first, so no details row is drawn. The paint draws a clue box only
    // where the Details button is visible, so hiding that button also hides the English.
    if (newGame) {
        SelectedRow = -1;
        wg1bn(2)->SetVisible(!scrambled);
        wg1bn(3)->SetVisible(!scrambled);
        for (int k = 0; k < wg1bnShowEng.Count; ++k) {
            CheckIt[std::size_t(k)] = false;
            wg1bnCheck(k)->SetVisible(scrambled);
            wg1bnClue(k)->SetVisible(scrambled);
            wg1bnFill(k)->SetVisible(scrambled);
            wg1bnDetails(k)->SetVisible(false);
            wg1bnShowEng(k)->SetVisible(true);
        }
    }
    WordGamePage::PlaceSixWord(*this);
}

void WndMain::wg1bn_Action(int index)
{
    using namespace VerbTestData;
    GameButtons::Acts acts;
    acts.screen = ThisWordGame == 0 ? Screen::ScrambledWords
        : ThisWordGame == 2         ? Screen::CodeWords
                                    : Screen::SelectLetters;
    acts.start = [this] { UpdateWG1Screen(true); };
    // Solves the whole board: answers, English, used letters and legend. Every word is then marked
    // as checked and the last one is selected.
    acts.fill = [this] {
        for (int j = 0; j < 6; ++j) {
            const int n = int(std::min<qsizetype>(Answer[std::size_t(j)].size(), 41));
            for (int i = 0; i < n; ++i) Show1[std::size_t(j)][std::size_t(i)] = Answer[std::size_t(j)].mid(i, 1);
        }
        WordGamePage::ShowAllEnglish(*this);
        // A leading dash marks a letter as used. Keeping just the last character stops dashes from
        // piling up: "a" and "-a" both become "-a".
        for (auto& row : Show3)
            for (QString& cell : row) cell = QStringLiteral("-") + cell.right(1);
        // Select letters: every letter of the bottom grid now stands above.
        if (ThisWordGame == 3)
            for (auto& row : Show2)
                for (QString& cell : row)
                    if (!cell.isEmpty()) cell = QStringLiteral("-") + cell.right(1);
        // Codes count from 1, so entry 0 of the legend is left alone.
        for (int c = 1; c <= nCodes && c < int(Show4.size()); ++c) Show4[std::size_t(c)] = Scrambled[std::size_t(c)];
        SelectedRow = 5;
        CheckIt.fill(true);
    };
    acts.check = [this] { CheckIt.fill(true); };
    acts.board = wg1Canvas;
    GameButtons::Press(*this, index, acts);
}

// Swaps the button for Details, whose visibility makes the paint draw the clue, and selects the
// word so that its details show at once.
void WndMain::wg1bnShowEng_Action(int index)
{
    wg1bnShowEng(index)->SetVisible(false);
    wg1bnDetails(index)->SetVisible(true);
    SelectedRow = index;
    wg1Canvas->Refresh();
}

// The repaint also disables this Details button and enables that of the word selected before.
void WndMain::wg1bnDetails_Action(int index)
{
    SelectedRow = index;
    wg1Canvas->Refresh();
}

void WndMain::wg1bnClue_Action(int index)
{
    Apply(*this, ScrambledWords::Clue(Boards(), VerbTestData::Answer, index));
}

void WndMain::wg1bnFill_Action(int index)
{
    Apply(*this, ScrambledWords::Fill(Boards(), VerbTestData::Answer, index));
}

// Only the flag is set; the paint compares the letters with the answer, so letters placed later
// are coloured too.
void WndMain::wg1bnCheck_Action(int index)
{
    CheckIt[std::size_t(index)] = true;
    wg1Canvas->Refresh();
}
