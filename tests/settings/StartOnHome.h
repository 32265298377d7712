#pragma once
// The moment before a start of the program reads its settings: every
// settings global back at its start value, the settings file looked for
// under `home`, a work area of 1000 x 700 below a panel of 22.

#include "StartValues.h"

#include <QRect>
#include <QString>

inline void StartOnHome(const QString& home)
{
    ResetToStartValues();
    Preferences::SetHomeFolder(home);
    Preferences::SetScreenAreaSource([] { return QRect(0, 22, 1000, 700); });
}
