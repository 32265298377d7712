/*
 * Defines the settings globals that the screens share and the logic that fills them on a first
 * run. Init takes an area, by default from ScreenArea, picks one of four window sizes with a
 * matching font, centres the window and resets the practice selections. MainFont is what gets
 * drawn, while two private values remember the learner's own size, so a fit can shrink the text
 * and later undo it.
 */
#include "settings/Preferences.h"
#include "settings/SettingsCodec.h"

#include <algorithm>

namespace Preferences {

std::array<bool, 4> TenseGroups{};
std::array<bool, 17> Tenses{};
std::array<bool, 6> Pronouns{};
std::array<bool, 12> VerbTypes{};
std::array<bool, 10> LinkVerbs{};

int VerbTestIdx = 0;
int WordGameIdx = 0;
int XWordIdx = 0;
int GridSizeIdx = 0;
int nFreeWords = 0;
int nSearchWords = 0;
int PrintIdx = 0;
bool AutoCheck = false;

int MainFont = 14;
int FormHeight = 0;
int FormWidth = 0;
int FormTop = 0;
int FormLeft = 0;
bool ShowOverview = false;
bool NoShowVOS = false;

std::array<QString, CustomListSlots> CustomListNames;
std::array<std::array<bool, CustomListWidth>, CustomListSlots> CustomLists{};
int nCustomLists = 0;
int CustomListNo = 0;
bool CustomListSelected = false;
int CustomListMode = 0;
bool CustomChanges = false;

bool ProgramOK = false;
bool EnterOptions = false;
bool MsgResult = false;
RandomGen RndNum;

namespace {
// The learner's text size while the fit draws smaller, and the size the
// fit last gave MainFont (0: MainFont is the learner's own).
int chosenFont = 14;
int fittedFont = 0;

std::function<QRect()>& screenAreaSource()
{
    // A function-local static is built on first call, so a setter may run during the start-up of
    // another source file.
    static std::function<QRect()> source;
    return source;
}

std::function<QRect()>& desktopAreaSource()
{
    static std::function<QRect()> source;
    return source;
}
} // namespace

void SetScreenAreaSource(std::function<QRect()> source)
{
    screenAreaSource() = std::move(source);
}

void SetDesktopAreaSource(std::function<QRect()> source)
{
    desktopAreaSource() = std::move(source);
}

QRect ScreenArea()
{
    // A set screen source wins outright: its rectangle is returned even when empty, whereas the
    // desktop's must be valid.
    if (screenAreaSource())
        return screenAreaSource()();
    if (desktopAreaSource()) {
        const QRect desktop = desktopAreaSource()();
        if (desktop.isValid())
            return desktop;
    }
    return QRect(0, 0, 1024, 768);
}

void ChooseMainFont(int size)
{
    MainFont = size;
    chosenFont = size;
    // Without this reset, choosing exactly the size last fitted would look like the fit's own
    // value, and LearnerFont would return the older choice.
    fittedFont = 0;
}

int LearnerFont()
{
    // MainFont set since the last fit, by anyone, is the size to keep.
    return fittedFont != 0 && MainFont == fittedFont ? chosenFont : MainFont;
}

void FitMainFont(int fontMax)
{
    // Must be read before MainFont is overwritten. With a learner size of 16, a limit of 12 draws
    // at 12 and remembers 16; a later limit of 20 brings back 16.
    const int wanted = LearnerFont();
    MainFont = std::min(wanted, fontMax);
    chosenFont = wanted;
    fittedFont = MainFont;
}

bool CustomListUnsaved(const QString& typedName)
{
    if (CustomChanges) return true;
    // Outside mode 1 the name to compare with is empty, so typing anything but blanks counts as
    // unsaved.
    const QString opened = CustomListMode == 1 ? ChosenListName(CustomListNames, CustomListNo) : QString();
    return typedName.trimmed() != opened;
}

void Init()
{
    Init(ScreenArea());
}

void Init(const QRect& availableArea)
{
    const int h = availableArea.height();
    const int w = availableArea.width();
    // Both dimensions must reach a step: 1920 x 660 fails here on height and gets the 900 x 628
    // window.
    if (h >= 700 && w >= 1000) {
        FormHeight = 678;
        FormWidth = 1000;
        ChooseMainFont(16);
    } else if (h >= 650 && w >= 900) {
        FormHeight = 628;
        FormWidth = 900;
        ChooseMainFont(15);
    } else if (h >= 600 && w >= 800) {
        FormHeight = 578;
        FormWidth = 800;
        ChooseMainFont(14);
    } else {
        FormHeight = 558;
        FormWidth = 800;
        ChooseMainFont(14);
    }
    // Centred; an odd difference is halved towards zero, and a screen
    // smaller than the window puts it above or left of the area (the
    // window clamps it when it applies the geometry).
    FormTop = availableArea.top() + (h - FormHeight) / 2;
    // For the 1024 x 768 fallback, top is (768 - 678) / 2 = 45 and left is (1024 - 1000) / 2 = 12.
    FormLeft = availableArea.left() + (w - FormWidth) / 2;

    ShowOverview = true;
    NoShowVOS = true;

    TenseGroups.fill(false);
    Pronouns.fill(true);
    for (int i = 0; i < static_cast<int>(VerbTypes.size()); ++i)
        VerbTypes[i] = !(i == 4 || i == 5 || i == 11);
    Tenses.fill(false);
    Tenses[16] = true;
    LinkVerbs.fill(false);
    LinkVerbs[0] = true;

    VerbTestIdx = 0;
    XWordIdx = 0;
    WordGameIdx = 0;
    AutoCheck = false;
    // The index starts at 1, not 0, giving an 11 x 11 grid.
    GridSizeIdx = 1;
    nFreeWords = 15;
    nSearchWords = 15;
}

QString GridSizeCaption(int gridSizeIdx)
{
    const int side = 9 + 2 * gridSizeIdx;
    // One arg call replaces both %1 markers, so index 5 gives "19 x 19".
    return QStringLiteral("%1 x %1").arg(side);
}

} // namespace Preferences
