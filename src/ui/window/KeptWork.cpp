#include "ui/window/KeptWork.h"

#include "engine/VerbList.h"
#include "settings/Preferences.h"
#include "ui/messages/Messages.h"
#include "ui/layout/WndMain.h"
#include "ui/shell/TopBarLayout.h"

#include <array>
#include <map>

namespace KeptWork {

namespace {

constexpr int AnswerBoxes = TextBox::Answer + 1; // the grid's rows and the one-at-a-time box

// What other screens may change while the work waits: the answers typed
// (the page switch empties the boxes), the grid row last worked on, and the
// verbs the activity draws from, which the custom-list editor and the print
// selection filter again for their own lists. How far the work had come is
// noted as it is left: nothing changes it while it waits, and a new start
// makes its activity in the same arrays before it asks about this one.
struct Kept {
    int screen = -1;
    WorkStage stage = WorkStage::NotBegun;
    std::array<QString, AnswerBoxes> answers;
    int selectedRow = 0;
    VerbList::PerVerb<bool> verbs{};
};

// One record per window; a window gone takes its record with it.
Kept& KeptFor(const WndMain& w)
{
    static std::map<const WndMain*, Kept> kept;
    const auto [it, fresh] = kept.try_emplace(&w);
    if (fresh) {
        const WndMain* key = &w;
        QObject::connect(&w, &QObject::destroyed, [key] { kept.erase(key); });
    }
    return it->second;
}

} // namespace

int AreaOf(int screen)
{
    switch (screen) {
    case Screen::VerbTestOne:
    case Screen::VerbTestGrid: return 0;
    case Screen::LinkedOne:
    case Screen::LinkedGrid: return 1;
    case Screen::FreeCrossword:
    case Screen::StandardCrossword:
    case Screen::WordSearch: return 3;
    case Screen::ScrambledWords:
    case Screen::MatchWords:
    case Screen::CodeWords:
    case Screen::SelectLetters: return 4;
    default: return -1;
    }
}

QString NameOf(int screen)
{
    switch (screen) {
    case Screen::VerbTestOne:
    case Screen::VerbTestGrid: return QStringLiteral("verb test");
    case Screen::LinkedOne:
    case Screen::LinkedGrid: return QStringLiteral("linked verbs test");
    case Screen::FreeCrossword:
    case Screen::StandardCrossword: return QStringLiteral("crossword");
    case Screen::WordSearch: return QStringLiteral("word search");
    case Screen::ScrambledWords:
    case Screen::MatchWords:
    case Screen::CodeWords:
    case Screen::SelectLetters: return QStringLiteral("word game");
    default: return QString();
    }
}

Question QuestionFor(int screen, const QString& areaCaption)
{
    const QString work = NameOf(screen);
    const QString cr(QChar(13));
    return {QStringLiteral("Confirmation : Start without finishing the %1 ?").arg(work),
            QStringLiteral("Press 'O.K.' to start and drop the %1 you left unfinished.").arg(work) + cr + cr
                + QStringLiteral("Press 'Cancel' to cancel the start request; the '%1' button at the top takes "
                                 "you back to the %2.")
                      .arg(areaCaption, work)};
}

Question CloseQuestionFor(int screen)
{
    const QString work = NameOf(screen);
    const QString cr(QChar(13));
    return {QStringLiteral("Confirmation : Exit program without finishing the %1 ?").arg(work),
            QStringLiteral("Press 'O.K.' to close the program without finishing the %1.").arg(work) + cr + cr
                + QStringLiteral("Press 'Cancel' to cancel the exit request")};
}

WorkStage Stage(const WndMain& w, int screen)
{
    switch (AreaOf(screen)) {
    case 0:
    case 1: return w.VerbTestStage(screen);
    case 3: return w.PuzzleStage(screen);
    case 4: return w.WordGameStage(screen);
    default: return WorkStage::NotBegun;
    }
}

void Leave(WndMain& w)
{
    if (AreaOf(w.ThisScreen) < 0) return;
    Kept& k = KeptFor(w);
    k.stage = Stage(w, w.ThisScreen);
    // Finished work is not work to come back to: its area opens on its
    // first screen again.
    if (k.stage == WorkStage::Finished) {
        k.screen = -1;
        return;
    }
    k.screen = w.ThisScreen;
    for (int i = 0; i < AnswerBoxes; ++i) k.answers[std::size_t(i)] = w.vtEdit(i)->Text();
    k.selectedRow = w.SelectedVTRow;
    k.verbs = VerbList::InThis;
}

bool Resume(WndMain& w, int area)
{
    Kept& k = KeptFor(w);
    if (k.screen < 0 || AreaOf(k.screen) != area) return false;
    const int screen = k.screen;
    k.screen = -1;
    VerbList::InThis = k.verbs;
    w.ShowScreen(screen);

    // The page switch emptied the answer boxes of the page: what the learner
    // had typed goes back, with the row they were on.
    const bool grid = Screen::IsGrid(w.ThisScreen);
    const bool single = Screen::IsOneAtATime(w.ThisScreen);
    for (int i = 0; i < AnswerBoxes; ++i) {
        if ((grid && TextBox::IsGridRow(i)) || (single && i == TextBox::Answer)) {
            EditField* box = w.vtEdit(i);
            box->SetText(k.answers[std::size_t(i)]);
            box->setCursorPosition(int(box->Text().size()));
        }
    }
    w.SelectedVTRow = k.selectedRow;
    if (Screen::IsPuzzle(w.ThisScreen)) {
        w.CreateCWBack();
        w.cw1Canvas->Refresh();
    }
    w.SetTheFocus();
    return true;
}

bool ConfirmReplace(WndMain& w)
{
    Kept& k = KeptFor(w);
    if (k.screen < 0) return true;
    if (k.stage != WorkStage::Begun) {
        k.screen = -1;
        return true;
    }
    const TopBar::Button* b = TopBar::ButtonFor(AreaOf(k.screen));
    const Question q = QuestionFor(k.screen, b ? QString::fromLatin1(b->caption) : QString());
    Preferences::MsgResult = Preferences::OKCancelMessage(q.message, q.explanation, true);
    if (!Preferences::MsgResult) return false;
    k.screen = -1;
    return true;
}

bool ConfirmClose(WndMain& w)
{
    // The work on the screen, or else the work kept: there is one at a time.
    const Kept& k = KeptFor(w);
    const bool shown = AreaOf(w.ThisScreen) >= 0;
    const int screen = shown ? w.ThisScreen : k.screen;
    if (screen < 0 || (shown ? Stage(w, screen) : k.stage) != WorkStage::Begun) return true;
    const Question q = CloseQuestionFor(screen);
    Preferences::MsgResult = Preferences::OKCancelMessage(q.message, q.explanation, true);
    return Preferences::MsgResult;
}

int KeptScreen(const WndMain& w) { return KeptFor(w).screen; }

} // namespace KeptWork
