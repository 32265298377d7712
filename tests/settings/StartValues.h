#pragma once
// Puts every settings global back to its value at process start, so each
// test begins from the same state whatever ran before it.

#include "settings/Preferences.h"
#include "ui/messages/Messages.h"
#include "settings/SettingsCodec.h"

inline void ResetToStartValues()
{
    using namespace Preferences;
    TenseGroups.fill(false);
    Tenses.fill(false);
    Pronouns.fill(false);
    VerbTypes.fill(false);
    LinkVerbs.fill(false);
    VerbTestIdx = WordGameIdx = XWordIdx = GridSizeIdx = 0;
    nFreeWords = nSearchWords = PrintIdx = 0;
    AutoCheck = false;
    ChooseMainFont(14);
    FormHeight = FormWidth = FormTop = FormLeft = 0;
    ShowOverview = NoShowVOS = false;
    CustomListNames.fill(QString());
    for (auto& list : CustomLists)
        list.fill(false);
    nCustomLists = 0;
    CustomListNo = 0;
    CustomListSelected = false;
    CustomListMode = 0;
    CustomChanges = false;
    ProgramOK = false;
    EnterOptions = false;
    MsgResult = false;
    SetScreenAreaSource({});
    SetDesktopAreaSource({});
    SetWindowGeometrySource({});
    SetHomeFolder(QString());
    SetFileFailureHook({});
    SetMessageHook({});
}
