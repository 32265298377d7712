#pragma once
// The verb list's go-to box at work: the verb its text finds, the box's look
// when it finds none, and the letters typed with the focus in the list.

#include "ui/shell/Graphics.h"

#include <QString>

class WndMain;

namespace ConjGoTo {

// The go-to box's background while its text finds no verb; white otherwise.
constexpr Color NotFound = 0xFFC4C4;
constexpr Color Found = 0xFFFFFF;

// The box's text changed: the list selects the row it finds, fourth from the
// top; a text that finds nothing leaves the selection where it was, and the
// box shows that it found nothing.
void Typed(WndMain& w);

// The box's look for whether its text found a verb.
void ShowFound(WndMain& w, bool found);

// A key typed with the focus in the verb list: a letter, an apostrophe or a
// double quote goes to the box, which takes the focus, starting a fresh text
// after a pause in the typing (a desktop's list type-ahead) and going on
// the text typed just before otherwise. Returns whether it took the key.
bool ListKey(WndMain& w, const QString& key);

} // namespace ConjGoTo
