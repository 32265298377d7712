#pragma once
// The kinds of control the main window is built from, the events they raise,
// and the index a control carries when it belongs to no control array.

#include <climits>

enum class Kind {
    Window, // the main window's own block
    BevelButton,
    Canvas,
    CheckBox,
    EditField,
    Listbox,
    PagePanel,
    PopupMenu,
    PushButton,
    RadioButton,
    StaticText,
    UpDownArrows,
};

// Index of a control outside any control array.
constexpr int kNoIndex = INT_MIN;

enum class Event {
    Action,
    MouseDown,
    Paint,
    KeyDown,
    TextChange,
    Change,
    Down,
    Up,
    GotFocus,
    Open,
    MouseUp,
    MouseDrag,
};

const char* KindName(Kind k);
const char* EventName(Event e);
